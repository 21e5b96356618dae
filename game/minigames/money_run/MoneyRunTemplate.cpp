/*
 * Assembles the whole run in code: runner, camera, drag area, controller and tutorial are made
 * once by BuildRun, while the track is made later, when the controller calls its levelBuilder.
 * MakePrefab supplies the levels and wraps BuildRun as the function that fills a root. BuildRun
 * prepares the looks before anything is drawn with them, builds the runner, and then links the
 * parts to each other by plain pointers. The z axis is the running direction throughout, with the
 * start at 0, the finish at the level's Length and the track's surface at height 0.
 */
#include "game/minigames/money_run/MoneyRunTemplate.h"

#include "engine/animation/AnimationClip.h"
#include "engine/render/SceneKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Context.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/minigames/framework/PlayObject.h"
#include "game/minigames/money_run/FinishTrigger.h"
#include "game/minigames/money_run/InputArea.h"
#include "game/minigames/money_run/MoneyRunAutoplay.h"
#include "game/minigames/money_run/MoneyRunLevels.h"
#include "game/minigames/money_run/MoneyRunLooks.h"
#include "game/minigames/money_run/MoneyRunMiniGame.h"
#include "game/minigames/money_run/MoneyRunMiniGameController.h"
#include "game/minigames/money_run/ObjectToPickTrigger.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/money_run/PlayerCamera.h"
#include "game/minigames/money_run/PlayerCharacter.h"
#include "game/minigames/money_run/ShredderTrigger.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MoneyRun {
namespace {

using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using Shape = MoneyRunLooks::Shape;
using Look = MoneyRunLooks::Look;
using L = MoneyRunLevels;

// Where the camera sits relative to the runner, and how far it looks down.
const Vec3 CameraOffset(0.0f, 3.6f, -5.4f);
// A positive pitch looks down, so the camera behind and above the runner sees the track ahead of
// it.
constexpr float CameraPitch = 17.0f;
// One stacked bundle's height on the runner's back.
constexpr float BundleHeight = 0.16f;

// A bundle of notes: a green block with a note on top and a gold band.
void Bundle(GameObject& item, MoneyRunLooks& looks) {
    // The block is centred at half its height, 0.08, so the bundle's origin is at its underside
    // and bundles can be stacked in steps of BundleHeight.
    looks.Part(item, "Block", Shape::RoundedBox, Look::Bundle, Vec3(0.0f, BundleHeight * 0.5f, 0.0f),
               Vec3(0.78f, BundleHeight, 0.4f));
    // The note floats 0.005 above the block, at 0.165, because two faces at the same height would
    // flicker. The band below reaches 0.08 + 0.09 = 0.17 and so still crosses over the note.
    GameObject& top = looks.Part(item, "Face", Shape::Quad, Look::Note, Vec3(0.0f, BundleHeight + 0.005f, 0.0f),
                                 Vec3(0.76f, 0.38f, 1.0f));
    // The quad stands upright by itself. Turned by 90 degrees it lies flat, and its 0.38 height
    // becomes its depth.
    top.GetTransform().SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    looks.Part(item, "Band", Shape::Box, Look::Band, Vec3(0.0f, BundleHeight * 0.5f, 0.0f),
               Vec3(0.12f, BundleHeight + 0.02f, 0.42f));
}

// A trigger box standing on the track under `object`, `half` its half size.
void TriggerBox(GameObject& object, const Vec3& half) {
    auto& box = object.AddComponent<Engine::BoxCollider>();
    // The collider takes full sizes, hence the doubling. Its centre is then raised by half the
    // height so that the box stands on the object's origin: a half height of 0.5 gives a box from
    // 0 to 1.
    box.SetSize(half * 2.0f);
    box.SetCenter(Vec3(0.0f, half.y, 0.0f));
    box.SetIsTrigger(true);
}

void BuildTrack(GameObject& level, const MoneyRunLevel& data, MoneyRunLooks& looks) {
    // These two values stretch the track 3 units behind the start and 11 beyond the finish. For a
    // Length of 100 the track is 114 long with its middle at 54, so it runs from -3 to 111.
    // Changing one without the other shifts both ends.
    const float length = data.Length + 14.0f;
    const float middle = data.Length * 0.5f + 4.0f;
    // The ground's top is at -0.2, level with the track's underside, so the two surfaces never
    // share a height. It reaches 15 units further than the track at either end.
    looks.Part(level, "Ground", Shape::Box, Look::Ground, Vec3(0.0f, -0.3f, middle), Vec3(40.0f, 0.2f, length + 30.0f));
    looks.Part(level, "Track", Shape::Box, Look::Track, Vec3(0.0f, -0.1f, middle),
               Vec3(L::TrackHalfWidth * 2.0f, 0.2f, length));
    for (float side : {-1.0f, 1.0f}) {
        // Half the rail's width, 0.12, is added to the track's half width, so the rail's inner
        // face meets the track's edge and takes no room from the lane.
        looks.Part(level, "Rail", Shape::Box, Look::Rail, Vec3(side * (L::TrackHalfWidth + 0.12f), 0.05f, middle),
                   Vec3(0.24f, 0.3f, length));
    }
    // Marks are 1.2 long and start every 3 units, which leaves gaps of 1.8. For a Length of 100
    // they sit at 1, 4 and so on up to 106, still on the track.
    for (float z = 1.0f; z < data.Length + 8.0f; z += 3.0f) {
        looks.Part(level, "LaneMark", Shape::Box, Look::TrackLine, Vec3(0.0f, 0.005f, z), Vec3(0.1f, 0.01f, 1.2f));
    }

    for (std::size_t i = 0; i < data.MoneyItems.size(); ++i) {
        const auto& money = data.MoneyItems[i];
        GameObject& item = SceneKit::Child(level, "Money", Vec3(money.X, 0.02f, money.Z));
        // The index from the level's list goes into the name, so an object can be traced back to
        // its entry: the first is Money0.
        item.Name = fmt::format("Money{}", i);
        Bundle(item, looks);
        item.AddComponent<ObjectToPickTrigger>();
        item.AddComponent<PlayObject>();
        TriggerBox(item, Vec3(L::MoneyHalfSize, 0.5f, L::MoneyHalfSize));
    }

    for (std::size_t i = 0; i < data.Shredders.size(); ++i) {
        const auto& shredder = data.Shredders[i];
        GameObject& object = SceneKit::Child(level, "Shredder", Vec3(shredder.X, 0.0f, shredder.Z));
        object.Name = fmt::format("Shredder{}", i);
        const float w = shredder.Width;
        const float d = L::ShredderDepth;
        // The body is 0.7 high and centred at 0.35, so it stands on the track. Width comes from
        // the level, while depth is the same for all shredders.
        looks.Part(object, "Body", Shape::RoundedBox, Look::Shredder, Vec3(0.0f, 0.35f, 0.0f), Vec3(w, 0.7f, d));
        // The warning band sits 0.01 in front of the face at negative z, the side the runner comes
        // from.
        looks.Part(object, "Stripe", Shape::Quad, Look::Hazard, Vec3(0.0f, 0.3f, -d * 0.5f - 0.01f),
                   Vec3(w * 0.96f, 0.22f, 1.0f));
        looks.Part(object, "Slot", Shape::Box, Look::Dark, Vec3(0.0f, 0.71f, 0.0f), Vec3(w * 0.85f, 0.03f, 0.16f));
        // Rows of teeth on the rollers in the slot.
        const int teeth = std::max(2, static_cast<int>(w / 0.22f));
        for (int t = 0; t < teeth; ++t) {
            // Spreads the teeth evenly over 84 percent of the width, each in the middle of its
            // share. With a width of 1.0 and 4 teeth, x is -0.315, -0.105, 0.105 and 0.315, so the
            // row stays centred and inside the slot.
            const float x = -w * 0.42f + w * 0.84f * (static_cast<float>(t) + 0.5f) / static_cast<float>(teeth);
            for (float row : {-0.09f, 0.09f}) {
                looks.Part(object, "Tooth", Shape::Box, Look::Blade, Vec3(x, 0.77f, row), Vec3(0.1f, 0.12f, 0.06f))
                    .GetTransform()
                    .SetLocalEulerAngles(Vec3(0.0f, 0.0f, 45.0f));
            }
        }
        object.AddComponent<ShredderTrigger>();
        object.AddComponent<PlayObject>();
        // The trigger covers the body's full width and depth, and at a height of 1 it stands above
        // the 0.7 body.
        TriggerBox(object, Vec3(w * 0.5f, 0.5f, d * 0.5f));
    }

    GameObject& finish = SceneKit::Child(level, "Finish", Vec3(0.0f, 0.0f, data.Length));
    looks.Part(finish, "Strip", Shape::Box, Look::Finish, Vec3(0.0f, 0.01f, 0.0f),
               Vec3(L::TrackHalfWidth * 2.0f, 0.02f, 0.9f));
    for (float side : {-1.0f, 1.0f}) {
        looks.Part(finish, "Post", Shape::Cylinder, Look::Rail, Vec3(side * (L::TrackHalfWidth + 0.3f), 1.3f, 0.0f),
                   Vec3(0.18f, 2.6f, 0.18f));
    }
    // The banner is as wide as the distance between the axes of the two posts: each post stands
    // 0.3 outside the track, hence the added 0.6.
    looks.Part(finish, "Banner", Shape::Quad, Look::Banner, Vec3(0.0f, 2.45f, 0.0f),
               Vec3(L::TrackHalfWidth * 2.0f + 0.6f, 0.8f, 1.0f));
    finish.AddComponent<FinishTrigger>();
    // The trigger reaches 1 unit past the track on both sides, so the runner meets it wherever it
    // is steered. It is 0.6 deep along the running direction.
    TriggerBox(finish, Vec3(L::TrackHalfWidth + 1.0f, 0.5f, 0.3f));
}

// The runner, facing +z: a figure under a model object (hidden when it is
// shredded), the anchor of the bundle stack on its back, the burst it goes
// up in and the point the camera follows.
// Standing, and running: legs and arms swing in turn and the body bobs.
std::shared_ptr<const Engine::AnimatorController> RunnerController() {
    using Engine::AnimationClip;
    using Engine::AnimationCurve;
    using Engine::AnimatorController;
    using Engine::Vec4;
    // Built on the first call and then shared by every runner. It is const, so one runner cannot
    // change the clips of another.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        constexpr float Stride = 0.42f;
        // One swing goes from the angle to its opposite at half a stride and back again. The first
        // and last keys are equal, so the loop has no jump. Yaw and roll stay constant, which lets
        // an arm keep its outward tilt.
        auto swing = [](float degrees, float yaw, float roll) {
            return AnimationCurve({{0.0f, Vec4(degrees, yaw, roll, 0.0f)},
                                   {Stride * 0.5f, Vec4(-degrees, yaw, roll, 0.0f)},
                                   {Stride, Vec4(degrees, yaw, roll, 0.0f)}},
                                  AnimationCurve::Interpolation::Smooth);
        };
        auto idle = std::make_shared<AnimationClip>();
        idle->Name = "Idle";
        idle->Length = 1.0f;
        idle->Loop = true;
        // Idle sets the same properties that Run moves. Without these constant curves a limb could
        // stay where the run left it. The paths start below the runner and must match the object
        // names used in Runner.
        for (const char* path : {"CharacterModel/Body/HipL", "CharacterModel/Body/HipR"}) {
            idle->Animate(path, AnimationClip::Property::LocalEulerAngles, AnimationCurve::Constant(Vec4(0.0f)));
        }
        idle->Animate("CharacterModel/Body/ShoulderL", AnimationClip::Property::LocalEulerAngles,
                      AnimationCurve::Constant(Vec4(0.0f, 0.0f, -12.0f, 0.0f)));
        idle->Animate("CharacterModel/Body/ShoulderR", AnimationClip::Property::LocalEulerAngles,
                      AnimationCurve::Constant(Vec4(0.0f, 0.0f, 12.0f, 0.0f)));
        idle->Animate("CharacterModel/Body", AnimationClip::Property::LocalPosition,
                      AnimationCurve::Constant(Vec4(0.0f)));
        auto run = std::make_shared<AnimationClip>();
        run->Name = "Run";
        run->Length = Stride;
        run->Loop = true;
        // The two hips get opposite signs, and so do the shoulders. Each arm also opposes the leg
        // on its own side: at time 0 the left hip is at 35 and the left shoulder at -40.
        run->Animate("CharacterModel/Body/HipL", AnimationClip::Property::LocalEulerAngles, swing(35.0f, 0.0f, 0.0f));
        run->Animate("CharacterModel/Body/HipR", AnimationClip::Property::LocalEulerAngles, swing(-35.0f, 0.0f, 0.0f));
        run->Animate("CharacterModel/Body/ShoulderL", AnimationClip::Property::LocalEulerAngles,
                     swing(-40.0f, 0.0f, -12.0f));
        run->Animate("CharacterModel/Body/ShoulderR", AnimationClip::Property::LocalEulerAngles,
                     swing(40.0f, 0.0f, 12.0f));
        // The body rises twice in a stride, once for each step. The peaks of 0.08 come at 0.105
        // and 0.315 seconds, when the legs pass each other, and the body is lowest when they are
        // furthest apart.
        run->Animate("CharacterModel/Body", AnimationClip::Property::LocalPosition,
                     AnimationCurve({{0.0f, Vec4(0.0f)},
                                     {Stride * 0.25f, Vec4(0.0f, 0.08f, 0.0f, 0.0f)},
                                     {Stride * 0.5f, Vec4(0.0f)},
                                     {Stride * 0.75f, Vec4(0.0f, 0.08f, 0.0f, 0.0f)},
                                     {Stride, Vec4(0.0f)}},
                                    AnimationCurve::Interpolation::Smooth));
        auto built = std::make_shared<AnimatorController>();
        // States and parameters are tied together by name, so the strings in the transitions must
        // equal those given here. Walk leads to Run and Stop leads to Idle.
        built->AddState({.Name = "Idle", .Clip = idle})
            .AddState({.Name = "Run", .Clip = run})
            .AddParameter({.Name = "Walk", .Type = AnimatorController::ParameterType::Trigger})
            .AddParameter({.Name = "Stop", .Type = AnimatorController::ParameterType::Trigger})
            .AddTransition({.From = "", .To = "Run", .Conditions = {{.Parameter = "Walk"}}})
            .AddTransition({.From = "", .To = "Idle", .Conditions = {{.Parameter = "Stop"}}})
            .SetDefaultState("Idle");
        return built;
    }();
    return controller;
}

// What BuildRun still needs from the finished runner. Both pointers refer to things inside the
// root's object tree and own nothing.
struct RunnerParts {
    PlayerCharacter* Character = nullptr;
    GameObject* CameraTarget = nullptr;
};

// Builds the runner with its origin between its feet. Model, bundle stack, burst and camera point
// are separate children, so the model can be switched off without the others.
RunnerParts Runner(GameObject& root, MoneyRunLooks& looks) {
    GameObject& runner = SceneKit::Child(root, "PlayerCharacter", Vec3(0.0f));
    GameObject& model = SceneKit::Child(runner, "CharacterModel", Vec3(0.0f));
    GameObject& body = SceneKit::Child(model, "Body", Vec3(0.0f));
    looks.Part(body, "Torso", Shape::Capsule, Look::Shirt, Vec3(0.0f, 1.05f, 0.0f), Vec3(0.62f, 0.34f, 0.42f));
    looks.Part(body, "Head", Shape::Sphere, Look::Skin, Vec3(0.0f, 1.72f, 0.0f), Vec3(0.46f));
    looks.Part(body, "Cap", Shape::Sphere, Look::Rail, Vec3(0.0f, 1.86f, 0.04f), Vec3(0.48f, 0.16f, 0.5f));
    for (float side : {-1.0f, 1.0f}) {
        // Legs and arms hang from pivots at the hip and the shoulder, so the
        // run swings them.
        GameObject& hip = SceneKit::Child(body, side < 0.0f ? "HipL" : "HipR", Vec3(side * 0.16f, 0.76f, 0.0f));
        // The leg is 0.76 long and hangs from a pivot at 0.76, so it ends at the ground. The
        // shoe's underside is at -0.76 from the pivot and lands on the same level.
        looks.Part(hip, "Leg", Shape::RoundedBox, Look::Trousers, Vec3(0.0f, -0.38f, 0.0f), Vec3(0.2f, 0.76f, 0.22f));
        looks.Part(hip, "Shoe", Shape::RoundedBox, Look::Dark, Vec3(0.0f, -0.71f, 0.06f), Vec3(0.22f, 0.1f, 0.32f));
        GameObject& shoulder =
            SceneKit::Child(body, side < 0.0f ? "ShoulderL" : "ShoulderR", Vec3(side * 0.4f, 1.34f, 0.0f));
        // The same tilt as in the clips, -12 on the left and 12 on the right, so the arms do not
        // jump when the animator takes over.
        shoulder.GetTransform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, side * 12.0f));
        looks.Part(shoulder, "Arm", Shape::RoundedBox, Look::Shirt, Vec3(0.0f, -0.26f, 0.0f),
                   Vec3(0.16f, 0.56f, 0.16f));
    }
    auto& animator = runner.AddComponent<Engine::Animator>();
    animator.SetController(RunnerController());
    // The bundles ride on a tray on the runner's back and pile up from it.
    looks.Part(body, "Tray", Shape::RoundedBox, Look::Rail, Vec3(0.0f, 0.78f, -0.36f), Vec3(0.82f, 0.05f, 0.44f));
    // The anchor is one bundle below 0.8, at 0.64, so one step of pickedObjectSize up from it
    // comes to the tray's top. It hangs from the runner and not from Body, so it does not follow
    // the bobbing.
    GameObject& stack = SceneKit::Child(runner, "PickedObjectsStartTrans", Vec3(0.0f, 0.8f - BundleHeight, -0.36f));

    GameObject& burst = SceneKit::Child(runner, "DieParticle", Vec3(0.0f, 1.2f, -0.4f));
    // Turns the local z axis upwards, the opposite of the camera's positive pitch, which looks
    // down.
    burst.GetTransform().SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
    auto& emitter = burst.AddComponent<Engine::ParticleEmitter>();
    // With a rate of 0 all particles come from the single burst at time 0. Its 56 particles fit
    // under the limit of 64; a larger burst needs a higher limit too.
    emitter.SetSettings({.Duration = 0.6f,
                         .Looping = false,
                         .PlayOnAwake = true,
                         .RateOverTime = 0.0f,
                         .Bursts = {{.Time = 0.0f, .Count = 56}},
                         .LifetimeMin = 0.7f,
                         .LifetimeMax = 1.2f,
                         .StartSpeedMin = 3.0f,
                         .StartSpeedMax = 6.0f,
                         .ConeAngle = 70.0f,
                         .GravityModifier = 0.9f,
                         .StartSize = 0.34f,
                         .StartColor = Engine::Color::FromHex(0xc4f2b8),
                         .EndSizeMultiplier = 0.4f,
                         .ColorOverLifetime = true,
                         .EndColor = Engine::Color::FromHex(0x2fa35f),
                         .MaxParticles = 64});
    burst.AddComponent<Engine::ParticleRenderer>();
    // Left inactive while the run is built; the character gets the object as dieParticle below.
    burst.SetActive(false);

    GameObject& follow = SceneKit::Child(runner, "PlayerCameraTrans", CameraOffset);

    // A kinematic body: the runner is moved by its own code, and the body
    // carries its box into the track's triggers.
    runner.AddComponent<Engine::Rigidbody>().SetType(Engine::Rigidbody::BodyType::Kinematic);
    auto& box = runner.AddComponent<Engine::BoxCollider>();
    box.SetSize(Vec3(L::RunnerHalfWidth * 2.0f, 2.0f, L::RunnerHalfWidth * 2.0f));
    // The box is 2 high and centred at 1, so it reaches from the feet to just above the cap.
    box.SetCenter(Vec3(0.0f, 1.0f, 0.0f));
    auto& character = runner.AddComponent<PlayerCharacter>();
    character.characterAnimator = &animator;
    character.dieParticle = &burst;
    character.characterModel = &model;
    character.pickedObjectsStartTrans = &stack;
    character.pickedObjectSize = Vec3(0.0f, BundleHeight, 0.0f);
    // Limits the runner's centre so that its box ends at the track's edge. With half widths of 2
    // and 0.25, for example, the centre may go to 1.75 on either side.
    character.xClampBorder = L::TrackHalfWidth - L::RunnerHalfWidth;
    return {.Character = &character, .CameraTarget = &follow};
}

void BuildRun(GameObject& root, const std::vector<MoneyRunLevel>& levelList, const CatalogOptions& options) {
    auto& game = root.AddComponent<MoneyRunMiniGame>();
    auto& looks = root.AddComponent<MoneyRunLooks>();
    // Has to come before Runner, which already takes meshes and materials from these tables.
    looks.Prepare();

    const RunnerParts runner = Runner(root, looks);
    PlayerCharacter& character = *runner.Character;

    // The camera starts at the same offset as the point it follows, because the runner stands at
    // the root's origin. The first follow step therefore has no distance to cover.
    auto& camera = KindStage::Camera(root, {.Name = "MoneyRunCamera",
                                            .Position = CameraOffset,
                                            .EulerAngles = Vec3(CameraPitch, 0.0f, 0.0f),
                                            .FieldOfView = 62.0f,
                                            .Background = Engine::Color::FromHex(0x8fd3f4)});
    GameObject& cameraObject = camera.Owner();
    auto& playerCamera = cameraObject.AddComponent<PlayerCamera>();
    playerCamera.playerCameraTrans = runner.CameraTarget;

    // The drag area fills the screen just in front of the camera.
    GameObject& dragArea = SceneKit::Child(cameraObject, "InputArea", Vec3(0.0f, 0.0f, 1.0f));
    // As a child of the camera the area moves along with it. At a distance of 1, a view of 62
    // degrees is about 2 * tan(31) = 1.2 across, so 4 by 4 leaves ample room for wide screens.
    dragArea.AddComponent<Engine::BoxCollider>().SetSize(Vec3(4.0f, 4.0f, 0.02f));
    auto& inputArea = dragArea.AddComponent<InputArea>();

    GameObject& controllerObject = SceneKit::Child(root, "MoneyRunMiniGameController", Vec3(0.0f));
    auto& controller = controllerObject.AddComponent<MoneyRunMiniGameController>();
    controller.minigame = &game;
    controller.playerCharacter = &character;
    // The hand drags the runner aside, the way steering goes, and back.
    GameObject& steerTo = SceneKit::Child(character.Owner(), "TutorialSteerTo", Vec3(character.xClampBorder, 0.0f, 0.0f));
    using Hand = Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = controllerObject.AddComponent<Tutorial::EasyTutorialHandler>();
    // The only phase, and so the index 0 that the controller asks for. Both ends of the hand's
    // path belong to the runner, from its origin to the rightmost position steering allows.
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Drag,
                                     .FromObject = &character.Owner(),
                                     .ToObject = &steerTo,
                                     .LoopType = Managers::TutorialManager::LoopType::PingPong}});
    controller.easyTutorialHandler = &tutorial;
    controller.minigameCamera = &camera;
    controller.inputArea = &inputArea;
    // The controller gets its own copy, so it can add a level to an empty list without touching
    // the caller's.
    controller.levels = levelList;
    MoneyRunLooks* looksLink = &looks;
    // The lambda keeps a pointer to the looks, which sit on the root, while the controller that
    // owns the lambda is a child of that root. It runs only when Init calls it, long after this
    // function has returned.
    controller.levelBuilder = [looksLink](GameObject& parent, const MoneyRunLevel& level) {
        BuildTrack(parent, level, *looksLink);
    };
    inputArea.controller = &controller;
    character.controller = &controller;
    // The run has no canvas of its own, so MiniGameCanvas returns null.
    game.SetLinks(nullptr, &controller);

    // Added last, when the controller it steers has all its links. With bots off, the component is
    // not created at all.
    if (options.Bots != CatalogOptions::Autoplay::Off) {
        root.AddComponent<MoneyRunAutoplay>().SetLinks(&controller, options.Bots);
    }
}

} // namespace

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    return LoadedKindPrefab(Managers::MiniGameTypes::MoneyRun, "MoneyRun", MoneyRunLevels::Load(MoneyRunLevels::DefaultFile()),
                            MoneyRunLevels::Fallback(),
                            [options](GameObject& root, const std::vector<MoneyRunLevel>& levels) { BuildRun(root, levels, options); });
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
