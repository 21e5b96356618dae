/*
 * Builds the mini-game's scene in code under one root object and links its components to each
 * other. MakePrefab loads the levels and wraps Build, which makes the looks, camera, pipe, note
 * stream, sack, touch area and tutorial, then gives their pointers to the manager. The order
 * matters: a component is linked only after the ones it points to exist. In play the stream hangs
 * from the animated pipe, its notes drop into a volume at the sack's mouth, and the sack reacts
 * with clips defined here.
 */
#include "game/minigames/fill_the_sack/FillTheSackTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/render/SceneKit.h"
#include "engine/app/Context.h"
#include "engine/particles/ParticleCounterVolume.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/minigames/framework/PlayObject.h"
#include "game/minigames/fill_the_sack/BGButtonEventHandler.h"
#include "game/minigames/fill_the_sack/CollectMoneyMiniGameManager.h"
#include "game/minigames/fill_the_sack/FillTheSackAutoplay.h"
#include "game/minigames/fill_the_sack/FillTheSackLevels.h"
#include "game/minigames/fill_the_sack/FillTheSackLooks.h"
#include "game/minigames/fill_the_sack/MoneyPour.h"
#include "game/minigames/fill_the_sack/MoneySack.h"
#include "game/minigames/fill_the_sack/ParticleCollider.h"
#include "game/minigames/fill_the_sack/PipePours.h"
#include "game/minigames/framework/InputEventHandler.h"

#include <fmt/format.h>
#include <memory>

namespace FillTheSack {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using GameMechBehaviours::MiniGames::KindStage;
using Utilities::SceneClips;
using Look = FillTheSackLooks::Look;
using Shape = FillTheSackLooks::Shape;
using Interpolation = AnimationCurve::Interpolation;
using Bots = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay;

// Used both to place the pipe and in each key of its pour clips; with two different values the
// pipe would jump when a pour starts.
constexpr float NozzleHeight = 2.55f;
constexpr float SackHeight = 0.62f;
constexpr float SackRadius = 0.3f;
// At least 2, because the mounds are spread by dividing by FillCount - 1. It need not match the
// six score steps: MoneySack works with fill lists of other lengths.
constexpr int FillCount = 6;
// High enough that the pipe's nozzle, where the pour starts, shows below the HUD band.
const Vec3 CameraPosition(0.0f, 3.05f, -4.4f);
const Vec3 CameraTarget(0.0f, 1.85f, 0.0f);
const Vec3 TutorialSlide(1.0f, 0.0f, 0.0f);

constexpr auto Key = &SceneClips::Key;

// The pipe rests over the middle until the pour; each pour state walks the
// nozzle along its keys and holds the last one while the notes land.
std::shared_ptr<const AnimatorController> PipeController() {
    auto controller = std::make_shared<AnimatorController>();
    // Idle has no curves, so the pipe stays where Build put it.
    controller->AddState(SceneClips::State(AnimationClip::Make("Idle", 1.0f)));
    for (const PipePour& pour : PipePours::All()) {
        // The clip takes the pour's name, the same one a level's animName is checked against, so
        // the two cannot drift apart.
        auto clip = AnimationClip::Make(std::string(pour.Name), PipePours::StateLength(pour));
        std::vector<Engine::Keyframe> keys;
        for (const PipePour::Key& key : pour.Keys) {
            // Only x varies. The key sets the full local position, so the height has to be given
            // too, or the pipe would drop to the floor.
            keys.push_back({key.Time, Key(Vec3(key.X, NozzleHeight, 0.0f))});
        }
        clip->Animate("", AnimationClip::Property::LocalPosition, AnimationCurve(std::move(keys)));
        controller->AddState(SceneClips::State(clip));
    }
    return controller;
}

// The sack's reactions play on its visual, so they never fight the follow
// movement of the sack itself.
std::shared_ptr<const AnimatorController> SackController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(SceneClips::State(AnimationClip::Make("Idle", 1.0f)));
    // MoneySack asks for these states by their text, so renaming one means changing both places.
    auto feedback = AnimationClip::Make("Bucket_feedback", 0.22f);
    // Starts and ends at scale 1, so it can play again note after note without leaving the sack
    // deformed.
    feedback->Animate("", AnimationClip::Property::LocalScale,
                      AnimationCurve({{0.0f, Key(Vec3(1.0f))},
                                      {0.08f, Key(Vec3(1.08f, 0.9f, 1.08f))},
                                      {0.22f, Key(Vec3(1.0f))}},
                                     Interpolation::Smooth));
    controller->AddState(SceneClips::State(feedback));
    auto completed = AnimationClip::Make("Bucket_completed", 0.9f);
    completed->Animate("", AnimationClip::Property::LocalPosition,
                       AnimationCurve({{0.0f, Key(Vec3(0.0f))},
                                       {0.3f, Key(Vec3(0.0f, 0.45f, 0.0f))},
                                       {0.55f, Key(Vec3(0.0f))},
                                       {0.7f, Key(Vec3(0.0f, 0.12f, 0.0f))},
                                       {0.9f, Key(Vec3(0.0f))}},
                                      Interpolation::Smooth));
    // A full 360 degrees ends at the angle it began with, so the badge faces the player again.
    completed->Animate("", AnimationClip::Property::LocalEulerAngles,
                       AnimationCurve::FromTo(0.55f, Key(Vec3(0.0f)), Key(Vec3(0.0f, 360.0f, 0.0f)), Interpolation::Smooth));
    controller->AddState(SceneClips::State(completed));
    auto fail = AnimationClip::Make("Bucket_levelfail", 1.0f);
    // Rocks to both sides, then tips to 28 degrees and settles at 24. Unlike the other two
    // reactions it does not return to rest: the sack ends tilted and, by the scale curve below,
    // flattened to 0.82 of its height.
    fail->Animate("", AnimationClip::Property::LocalEulerAngles,
                  AnimationCurve({{0.0f, Key(Vec3(0.0f))},
                                  {0.15f, Key(Vec3(0.0f, 0.0f, 12.0f))},
                                  {0.3f, Key(Vec3(0.0f, 0.0f, -12.0f))},
                                  {0.45f, Key(Vec3(0.0f, 0.0f, 8.0f))},
                                  {0.7f, Key(Vec3(0.0f, 0.0f, 28.0f))},
                                  {1.0f, Key(Vec3(0.0f, 0.0f, 24.0f))}},
                                 Interpolation::Smooth));
    fail->Animate("", AnimationClip::Property::LocalScale,
                  AnimationCurve({{0.0f, Key(Vec3(1.0f))}, {1.0f, Key(Vec3(1.05f, 0.82f, 1.05f))}}, Interpolation::Smooth));
    controller->AddState(SceneClips::State(fail));
    return controller;
}

struct Sack {
    MoneySack* Component = nullptr;
    Engine::ParticleCounterVolume* Mouth = nullptr;
};

Sack BuildSack(GameObject& root, FillTheSackLooks& looks) {
    GameObject& sackObject = SceneKit::Child(root, "MoneySack", Vec3(0.0f));
    GameObject& visual = SceneKit::Child(sackObject, "Visual", Vec3(0.0f));
    // Slid by a drag anywhere: the sack is what the player moves under the pour.
    visual.AddComponent<GameMechBehaviours::MiniGames::PlayObject>();
    auto& animator = visual.AddComponent<Engine::Animator>();
    animator.SetController(SackController());
    const float d = SackRadius * 2.0f;
    // Centred at half its height, so the base rests on the floor at 0 and the top is at 0.62.
    looks.Part(visual, "Body", Shape::Cylinder, Look::Sack, Vec3(0.0f, SackHeight * 0.5f, 0.0f), Vec3(d, SackHeight, d));
    looks.Part(visual, "Belly", Shape::Sphere, Look::Sack, Vec3(0.0f, SackHeight * 0.42f, 0.0f),
               Vec3(d * 1.12f, SackHeight * 0.9f, d * 1.12f));
    looks.Part(visual, "Rim", Shape::Torus, Look::SackRim, Vec3(0.0f, SackHeight, 0.0f), Vec3(d * 1.02f, 1.0f, d * 1.02f));
    looks.Part(visual, "Mouth", Shape::Cylinder, Look::SackMouth, Vec3(0.0f, SackHeight + 0.005f, 0.0f),
               Vec3(d * 0.92f, 0.01f, d * 0.92f));
    // Negative z is the side facing the camera; 0.339 puts the badge clear of the body's 0.3
    // radius.
    looks.Part(visual, "Badge", Shape::Quad, Look::SackBadge, Vec3(0.0f, SackHeight * 0.45f, -SackRadius * 1.13f),
               Vec3(0.34f));
    std::vector<GameObject*> fills;
    for (int i = 0; i < FillCount; ++i) {
        // Mounds of notes piling up from inside the mouth to a heap above it.
        const float t = static_cast<float>(i) / static_cast<float>(FillCount - 1);
        // From i 0 to 5 the centre rises from 0.63 to 0.88, the width shrinks from 0.54 to 0.48
        // and the thickness grows from 0.06 to 0.11. Each mound is turned 37 degrees further than
        // the one below, so their note patterns do not line up.
        GameObject& fill = looks.Part(visual, "FillingMoney", Shape::Sphere, Look::Fill,
                                      Vec3(0.0f, SackHeight + 0.01f + 0.05f * static_cast<float>(i), 0.0f),
                                      Vec3(d * (0.9f - 0.1f * t), 0.06f + 0.05f * t, d * (0.9f - 0.1f * t)),
                                      Vec3(0.0f, 37.0f * static_cast<float>(i), 0.0f));
        fill.Name = fmt::format("FillingMoney{}", i);
        fills.push_back(&fill);
    }
    auto& sack = sackObject.AddComponent<MoneySack>();
    // Called after the mounds are in place, since SetLinks sorts them by height and hides them.
    sack.SetLinks({.Animator = &animator, .FillingMoneys = std::move(fills)});

    // Notes count as caught once they drop into the mouth; they vanish in it.
    GameObject& mouthObject = SceneKit::Child(sackObject, "MouthVolume", Vec3(0.0f, SackHeight - 0.05f, 0.0f));
    // The volume is a child of the sack and not of its visual, so it follows the slide while the
    // squash of a reaction leaves its size and height alone.
    auto& mouth = mouthObject.AddComponent<Engine::ParticleCounterVolume>();
    mouth.Size = Vec3(d * 0.95f, 0.3f, d * 0.95f);
    mouth.KillOnEnter = true;
    return {.Component = &sack, .Mouth = &mouth};
}

void Build(GameObject& root, std::vector<CollectMoneyLevelData> levels, Bots bots) {
    Engine::Scene& scene = root.GetScene();
    scene.BeginBuild();
    auto& manager = root.AddComponent<CollectMoneyMiniGameManager>();
    auto& looks = root.AddComponent<FillTheSackLooks>();
    // Must come before the first Part call and before NoteSprite is read, which is null until the
    // looks are filled.
    looks.Prepare();

    auto& camera = KindStage::Camera(root, {.Name = "MainCamera",
                                            .Position = CameraPosition,
                                            .Target = root.GetTransform().Position() + CameraTarget,
                                            .FieldOfView = 48.0f,
                                            .Background = Engine::Color::FromHex(0x123d2b)});
    GameObject& cameraObject = camera.Owner();
    KindStage::Light(root,
                     {.Position = Vec3(0.0f, 6.0f, -4.0f), .EulerAngles = Vec3(50.0f, 25.0f, 0.0f), .Intensity = 0.9f});

    looks.Part(root, "Backdrop", Shape::Quad, Look::Backdrop, Vec3(0.0f, 1.6f, 1.6f), Vec3(4.4f, 5.4f, 1.0f));
    looks.Part(root, "Floor", Shape::Plane, Look::Floor, Vec3(0.0f, 0.0f, 0.0f), Vec3(6.0f, 1.0f, 4.0f));
    looks.Part(root, "FloorStripe", Shape::Box, Look::Stripe, Vec3(0.0f, 0.005f, 0.0f), Vec3(1.9f, 0.01f, 0.08f));

    // The pipe comes down from the ceiling; the nozzle is the pipe's origin.
    GameObject& pipe = SceneKit::Child(root, "Pipe", Vec3(0.0f, NozzleHeight, 0.0f));
    looks.Part(pipe, "Tube", Shape::Cylinder, Look::Pipe, Vec3(0.0f, 1.1f, 0.0f), Vec3(0.2f, 2.0f, 0.2f));
    looks.Part(pipe, "Nozzle", Shape::Cylinder, Look::Pipe, Vec3(0.0f, 0.08f, 0.0f), Vec3(0.3f, 0.18f, 0.3f))
        .AddComponent<GameMechBehaviours::MiniGames::PlayObject>();
    looks.Part(pipe, "NozzleRim", Shape::Torus, Look::PipeRim, Vec3(0.0f, 0.0f, 0.0f), Vec3(0.3f, 1.0f, 0.3f));
    auto& pipeAnimator = pipe.AddComponent<Engine::Animator>();
    pipeAnimator.SetController(PipeController());

    GameObject& streamObject = SceneKit::Child(pipe, "MoneyParticles", Vec3(0.0f, -0.02f, 0.0f));
    // The particle system throws along its forward axis: turned to point down.
    streamObject.GetTransform().SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    auto& stream = streamObject.AddComponent<Engine::ParticleEmitter>();
    // Rate 0 and no play on awake keep the emitter silent by itself; the notes come from
    // MoneyPour's Emit calls. World space lets notes already in the air fall on freely while the
    // pipe moves. The lifetime must cover the drop from 2.53 to the mouth's centre at 0.57: even
    // the slowest note, 1.4 units a second for 1.4 seconds, covers about 1.96 before gravity adds
    // to it. The particle limit equals the largest count a level may have, so a full pour fits.
    stream.SetSettings({.Duration = 1.0f,
                        .Looping = false,
                        .PlayOnAwake = false,
                        .RateOverTime = 0.0f,
                        .LifetimeMin = 1.4f,
                        .LifetimeMax = 1.4f,
                        .StartSpeedMin = 1.4f,
                        .StartSpeedMax = 1.6f,
                        .ConeAngle = 4.0f,
                        .GravityModifier = 1.0f,
                        .StartSize = 0.16f,
                        .Space = Engine::ParticleEmitter::SimulationSpace::World,
                        .MaxParticles = FillTheSackLevels::MaxParticleCount});
    streamObject.AddComponent<Engine::ParticleRenderer>().Sprite = looks.NoteSprite();
    auto& pour = streamObject.AddComponent<MoneyPour>();
    pour.SetEmitter(&stream);

    const Sack sack = BuildSack(root, looks);
    streamObject.AddComponent<ParticleCollider>().SetLinks(sack.Component, &stream, sack.Mouth);

    InputControllers::InputEventHandler::CoverScreen(cameraObject, "BGButton")
        .Owner()
        .AddComponent<BGButtonEventHandler>()
        .SetLinks(sack.Component, &camera);

    // The tutorial hand slides the bucket to one side and back, as a drag does.
    GameObject& slideTo = SceneKit::Child(root, "BucketSlideTo");
    // A child of the root and not of the sack, so the hand's goal stays put while the sack is
    // dragged; the start point is the sack itself.
    slideTo.GetTransform().SetPosition(sack.Component->GetTransform().Position() + TutorialSlide);
    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Drag,
                                     .FromObject = &sack.Component->Owner(),
                                     .ToObject = &slideTo,
                                     .LoopType = Managers::TutorialManager::LoopType::PingPong}});

    // Needs the pointers made above, so it stays below them. The levels are moved into the manager
    // and must not be read after this.
    manager.SetLinks({.MainCamera = &camera,
                      .PipeAnimator = &pipeAnimator,
                      .Sack = sack.Component,
                      .Pour = &pour,
                      .EasyTutorialHandler = &tutorial,
                      .LevelData = std::move(levels)});
    if (bots != Bots::Off) {
        // The bot gets the mouth's height, 0.62, and with its look-ahead of 0.35 aims at the
        // lowest note above 0.97.
        root.AddComponent<FillTheSackAutoplay>().SetLinks(sack.Component, &stream, SackHeight, bots);
    }
    scene.EndBuild();
}

} // namespace

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    // Copied out because the lambda outlives this call, while options is only a reference.
    const Bots bots = options.Bots;
    // The file is read during this call; Build runs later for the root it is given and takes its
    // own copy of the levels, which it may then move from.
    return GameMechBehaviours::MiniGames::LoadedKindPrefab(
        Managers::MiniGameTypes::FillTheSack, "FillTheSack", FillTheSackLevels::Load(FillTheSackLevels::DefaultFile()),
        FillTheSackLevels::Fallback(), [bots](GameObject& root, const auto& levels) { Build(root, levels, bots); });
}

} // namespace FillTheSack
