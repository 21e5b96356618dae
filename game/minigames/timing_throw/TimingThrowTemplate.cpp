/*
 * Builds the timing throw's scene in code: animator controllers, camera, light, shredder, tray,
 * rolls, bar, counter and tutorial hand. MakePrefab loads the levels and wraps Build in a
 * callback; Build fills one Links value as the objects come into being and gives it to the manager
 * just before the build closes. Clips and objects use the same position constants, so the tray,
 * the rolls and the shredder stand where their clips start. Clip and event names are plain
 * strings, so a rename here must be repeated wherever the name is used.
 */
#include "game/minigames/timing_throw/TimingThrowTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/render/SceneKit.h"
#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "game/core/EasyTutorialHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/framework/PlayObject.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/TimingBarAutoplay.h"
#include "game/minigames/framework/TimingBarButton.h"
#include "game/minigames/framework/TimingBarLevels.h"
#include "game/minigames/timing_throw/AnimationEventRelay.h"
#include "game/minigames/timing_throw/ThrowableRollBehaviour.h"
#include "game/minigames/timing_throw/TimingThrowBar.h"
#include "game/minigames/timing_throw/TimingThrowLooks.h"
#include "game/minigames/timing_throw/TimingThrowRollMiniGameManager.h"

#include <array>
#include <fmt/format.h>
#include <memory>

namespace TimingThrowMoney {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using GameMechBehaviours::MiniGames::KindStage;
using GameMechBehaviours::MiniGames::TimingBarAutoplay;
using GameMechBehaviours::MiniGames::TimingBarButton;
using GameMechBehaviours::MiniGames::TimingBarLevel;
using GameMechBehaviours::MiniGames::TimingBarLevels;
using Utilities::SceneClips;
using Look = TimingThrowLooks::Look;
using Shape = TimingThrowLooks::Shape;
using Interpolation = AnimationCurve::Interpolation;

// Places in the tray's space (the tray rests at TrayPosition once it is in).
const Vec3 TrayPosition(0.0f, 0.0f, -2.0f);
// Seven units to the right of the resting place; the tray is created here and its entrance clip
// starts here, so it does not jump when the clip begins.
const Vec3 TrayEntranceStart(7.0f, 0.0f, -2.0f);
// In the tray's space, so with the tray at rest it is (0, 1.3, -1) in the root's space.
const Vec3 ThrowPoint(0.0f, 1.3f, 1.0f);
// In the root's space, unlike ThrowPoint; Mouth converts it for the roll clips.
const Vec3 ShredderPosition(0.0f, 0.0f, 4.5f);
// Must stay equal to the top of the "Body" box, which is centred at 0.9 and 1.8 high: 0.9 + 0.9 =
// 1.8.
constexpr float ShredderTop = 1.8f;
const Vec3 CameraPosition(0.0f, 6.8f, -7.6f);
// Looking down at the tray and the shredder behind it.
constexpr float CameraPitch = 28.4f;
// Sets both the number of rise clips and the number of rolls built; keep it equal to the manager's
// NormalRollCount.
constexpr int RollCount = 6;
constexpr float RollSpacing = 0.8f;
// The tray's top is at 0.2 and half of a roll's 0.5 thickness is 0.25, so a roll at 0.45 lies on
// the tray.
constexpr float RollRestHeight = 0.45f;

constexpr auto Key = &SceneClips::Key;
// Spreads the rolls evenly about the tray's middle: index 0 gives x = -2.0, index 5 gives -2.0 +
// 0.8 * 5 = 2.0.
Vec3 Slot(int rollIndex) { return Vec3(-2.0f + RollSpacing * static_cast<float>(rollIndex), RollRestHeight, 0.0f); }
// The shredder's mouth in the tray's space.
Vec3 Mouth(float height) { return ShredderPosition - TrayPosition + Vec3(0.0f, height, 0.0f); }

// The rolls share one controller: an idle default that poses nothing, the
// six rises from their slots, the throw into the shredder and six ways of
// falling short.
std::shared_ptr<const AnimatorController> RollController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(SceneClips::State(AnimationClip::Make("Idle", 1.0f)));
    // Each slot needs its own rise because the clip writes absolute local positions. Clip names
    // count from 1, so the roll at index 0 rises with "Money_Roll_Rise_1".
    for (int i = 0; i < RollCount; ++i) {
        const Vec3 slot = Slot(i);
        auto rise = AnimationClip::Make(fmt::format("Money_Roll_Rise_{}", i + 1), 0.6f);
        // Halfway the roll is at half its slot's x and 0.5 above the throw point: from slot 0 it
        // passes (-1, 1.8, 0.5). All six paths end at ThrowPoint, where the success and fail clips
        // begin, so the change of clip shows no jump.
        rise->Animate("", AnimationClip::Property::LocalPosition,
                      AnimationCurve({{0.0f, Key(slot)},
                                      {0.3f, Key(Vec3(slot.x * 0.5f, ThrowPoint.y + 0.5f, 0.5f))},
                                      {0.6f, Key(ThrowPoint)}},
                                     Interpolation::Smooth));
        // A whole turn ends in the same pose as the zero rotation the throw clips start from.
        rise->Animate("", AnimationClip::Property::LocalEulerAngles,
                      AnimationCurve::FromTo(0.6f, Key(Vec3(0.0f)), Key(Vec3(0.0f, 0.0f, 360.0f)), Interpolation::Smooth));
        rise->AddEvent(1.0f, "ReadyToThrow");
        controller->AddState(SceneClips::State(rise));
    }
    auto success = AnimationClip::Make("Money_Roll_Success", 1.0f);
    // With the tray at rest the mouth is 6.5 ahead in its space (4.5 + 2.0). The roll hovers at
    // height 2.3 over the slot, then drops to 1.2, which is inside the body and out of sight.
    success->Animate("", AnimationClip::Property::LocalPosition,
                     AnimationCurve({{0.0f, Key(ThrowPoint)},
                                     {0.45f, Key(Vec3(0.0f, 3.6f, 3.6f))},
                                     {0.8f, Key(Mouth(ShredderTop + 0.5f))},
                                     {1.0f, Key(Mouth(ShredderTop - 0.6f))}},
                                    Interpolation::Smooth));
    // One and a half turns, finished at 0.8 when the roll is above the mouth, so it no longer
    // spins while it drops in.
    success->Animate("", AnimationClip::Property::LocalEulerAngles,
                     AnimationCurve::FromTo(0.8f, Key(Vec3(0.0f)), Key(Vec3(-540.0f, 0.0f, 0.0f))));
    success->AddEvent(0.85f, "SuccessAnimCompleted");
    controller->AddState(SceneClips::State(success));

    // Peak, an optional knock against the shredder, and where it lands.
    struct Fall {
        Vec3 Peak;
        Vec3 Knock;
        bool Knocks;
        Vec3 Land;
        Vec3 Tumble;
    };
    // Positions are in the tray's space, where the shredder's front face is at z = 5.8 (6.5 -
    // 0.7). Every landing has a smaller z, so the roll ends up in front of it. The first knock
    // works out at (0, 1, 5.6), just before that face; the second at (-1.5, 2, 5.9), by the top
    // left edge.
    const std::array<Fall, 6> falls{{
        {Vec3(-0.5f, 2.7f, 2.5f), Vec3(0.0f), false, Vec3(-1.3f, 0.25f, 3.6f), Vec3(300.0f, 40.0f, 0.0f)},
        {Vec3(0.5f, 2.5f, 2.4f), Vec3(0.0f), false, Vec3(1.4f, 0.25f, 3.3f), Vec3(-280.0f, -30.0f, 0.0f)},
        {Vec3(0.0f, 3.1f, 3.4f), Mouth(1.0f) - Vec3(0.0f, 0.0f, 0.9f), true, Vec3(0.3f, 0.25f, 4.6f),
         Vec3(420.0f, 10.0f, 0.0f)},
        {Vec3(0.0f, 1.9f, 1.8f), Vec3(0.0f), false, Vec3(0.0f, 0.25f, 2.6f), Vec3(200.0f, 0.0f, 0.0f)},
        {Vec3(-0.3f, 3.4f, 4.2f), Mouth(ShredderTop + 0.2f) - Vec3(1.5f, 0.0f, 0.6f), true, Vec3(-2.1f, 0.25f, 5.4f),
         Vec3(380.0f, 80.0f, 0.0f)},
        {Vec3(0.3f, 3.2f, 4.0f), Vec3(0.0f), false, Vec3(2.2f, 0.25f, 5.0f), Vec3(-360.0f, 60.0f, 0.0f)},
    }};
    for (std::size_t k = 0; k < falls.size(); ++k) {
        const Fall& fall = falls[k];
        // The names run from 1 to 6, like the manager's initial _failAnimIndexes; a new fall needs
        // its number added there as well.
        auto clip = AnimationClip::Make(fmt::format("Money_Roll_Fail_{}", k + 1), 1.1f);
        std::vector<Engine::Keyframe> keys{{0.0f, Key(ThrowPoint)}, {0.4f, Key(fall.Peak)}};
        // Rows that do not knock hold a zero Knock, which must not become a key: it would pull the
        // roll back to the tray's origin in mid-flight. At 0.65 the key falls between peak and
        // landing, so the times stay in rising order.
        if (fall.Knocks) {
            keys.push_back({0.65f, Key(fall.Knock)});
        }
        keys.push_back({1.0f, Key(fall.Land)});
        // The repeated landing key holds the roll still for the last 0.1, after the tumble has
        // ended at 1.0.
        keys.push_back({1.1f, Key(fall.Land)});
        clip->Animate("", AnimationClip::Property::LocalPosition, AnimationCurve(std::move(keys), Interpolation::Smooth));
        clip->Animate("", AnimationClip::Property::LocalEulerAngles,
                      AnimationCurve::FromTo(1.0f, Key(Vec3(0.0f)), Key(fall.Tumble)));
        controller->AddState(SceneClips::State(clip));
    }
    return controller;
}

// The shredder shudders as a roll goes in.
std::shared_ptr<const AnimatorController> ShredderController() {
    auto shred = AnimationClip::Make("Shred", 0.6f);
    shred->Animate("", AnimationClip::Property::LocalScale,
                   AnimationCurve({{0.0f, Key(Vec3(1.0f))},
                                   {0.1f, Key(Vec3(1.06f, 0.93f, 1.06f))},
                                   {0.25f, Key(Vec3(0.97f, 1.04f, 0.97f))},
                                   {0.4f, Key(Vec3(1.03f, 0.98f, 1.03f))},
                                   {0.6f, Key(Vec3(1.0f))}},
                                  Interpolation::Smooth));
    // The track replaces the whole local position, so each sideways shake is added to
    // ShredderPosition; bare offsets would move the shredder to the root's origin.
    shred->Animate("", AnimationClip::Property::LocalPosition,
                   AnimationCurve({{0.0f, Key(ShredderPosition)},
                                   {0.15f, Key(ShredderPosition + Vec3(0.06f, 0.0f, 0.0f))},
                                   {0.3f, Key(ShredderPosition - Vec3(0.06f, 0.0f, 0.0f))},
                                   {0.45f, Key(ShredderPosition + Vec3(0.03f, 0.0f, 0.0f))},
                                   {0.6f, Key(ShredderPosition)}}));
    return SceneClips::Controller({{"Shred", shred}});
}

std::shared_ptr<const AnimatorController> TrayController() {
    auto controller = std::make_shared<AnimatorController>();
    auto entrance = AnimationClip::Make("Entrance", 0.9f);
    entrance->Animate("", AnimationClip::Property::LocalPosition,
                      AnimationCurve::FromTo(0.9f, Key(TrayEntranceStart), Key(TrayPosition), Interpolation::Smooth));
    // Build passes the same event name to the tray's AnimationEventRelay; change both together.
    entrance->AddEvent(1.0f, "EntranceEnded");
    controller->AddState(SceneClips::State(entrance));
    return controller;
}

TimingThrowBar& BuildBar(GameObject& canvas, SceneKit& kit) {
    // Square to the camera.
    GameObject& barObject =
        SceneKit::Child(canvas, "TimingThrowBar", Vec3(0.0f, 4.0f, 2.2f), Vec3(CameraPitch, 0.0f, 0.0f));
    auto& bar = barObject.AddComponent<TimingThrowBar>();
    bar.BuildVisual(kit, 0.36f);
    return bar;
}

// The animator goes out through the reference, which lets Build have its Links field filled
// directly.
void BuildShredder(GameObject& root, TimingThrowLooks& looks, Engine::Animator*& animator) {
    GameObject& shredder = SceneKit::Child(root, "Shredder", ShredderPosition);
    shredder.AddComponent<GameMechBehaviours::MiniGames::PlayObject>();
    looks.Part(shredder, "Body", Shape::Box, Look::ShredderBody, Vec3(0.0f, 0.9f, 0.0f), Vec3(2.8f, 1.8f, 1.4f));
    // Reaches slightly above the body's top, from 1.79 to 1.83, so the dark slot is not buried in
    // the box. The stripe stands out from the front face at -0.7 in the same way.
    looks.Part(shredder, "Slot", Shape::Box, Look::ShredderSlot, Vec3(0.0f, ShredderTop + 0.01f, 0.0f),
               Vec3(2.2f, 0.04f, 0.35f));
    looks.Part(shredder, "Stripe", Shape::Box, Look::Stripe, Vec3(0.0f, 1.55f, -0.71f), Vec3(2.6f, 0.12f, 0.02f));
    looks.Part(shredder, "Foot", Shape::Box, Look::ShredderSlot, Vec3(0.0f, 0.05f, 0.0f), Vec3(3.0f, 0.1f, 1.6f));
    animator = &shredder.AddComponent<Engine::Animator>();
    animator->SetController(ShredderController());
}

using Bots = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay;

// The order follows the dependencies: the camera comes before the button, the tray before the
// rolls, and the bar before the tutorial hand and the autoplay, which both need it.
void Build(GameObject& root, const std::vector<TimingBarLevel>& levels, Bots bots) {
    Engine::Scene& scene = root.GetScene();
    scene.BeginBuild();
    auto& manager = root.AddComponent<TimingThrowRollMiniGameManager>();
    auto& looks = root.AddComponent<TimingThrowLooks>();
    looks.Prepare();
    TimingThrowRollMiniGameManager::Links links;
    links.Levels = levels;
    links.BarPercentages = TimingBarLevels::ForIndex(levels, 0).BarPercentages;

    auto& camera = KindStage::Camera(root, {.Name = "TimingThrowRollCamera",
                                            .Position = CameraPosition,
                                            .EulerAngles = Vec3(CameraPitch, 0.0f, 0.0f),
                                            .Background = Engine::Color::FromHex(0x2f5d4a)});
    GameObject& cameraObject = camera.Owner();
    links.TimingThrowRollCamera = &camera;
    KindStage::Light(root,
                     {.Position = Vec3(0.0f, 8.0f, -4.0f), .EulerAngles = Vec3(50.0f, 20.0f, 0.0f), .Intensity = 0.8f});

    // The button hangs on the camera, but the bar it serves does not exist yet; SetBar joins them
    // further down.
    auto& invisButton = TimingBarButton::AddTo(cameraObject, "TimingThrowInvisButton");

    looks.Part(root, "Floor", Shape::Plane, Look::Floor, Vec3(0.0f, 0.0f, 3.0f), Vec3(16.0f, 1.0f, 22.0f));
    looks.Part(root, "Wall", Shape::Box, Look::Wall, Vec3(0.0f, 4.0f, 8.0f), Vec3(16.0f, 8.0f, 0.2f));
    BuildShredder(root, looks, links.ShredderAnim);

    GameObject& tray = SceneKit::Child(root, "MoneyContainer", TrayEntranceStart);
    looks.Part(tray, "Tray", Shape::Box, Look::Tray, Vec3(0.0f, 0.1f, 0.0f), Vec3(5.4f, 0.2f, 1.3f));
    auto& trayAnimator = tray.AddComponent<Engine::Animator>();
    trayAnimator.SetController(TrayController());
    auto& detector = tray.AddComponent<Utilities::AnimEventTriggerDetector>();
    // Ties the tray's animator to the detector by event name; the manager receives that detector
    // as EntranceAnimEnded.
    tray.AddComponent<AnimationEventRelay>().SetLinks(&trayAnimator, &detector, "EntranceEnded");
    links.MoneyContainerAnim = &trayAnimator;
    links.EntranceAnimEnded = &detector;
    // A child of the tray, so the throwing point travels in with it.
    links.RollThrowPosition = &SceneKit::Child(tray, "RollThrowPosition", ThrowPoint);
    // Built once and shared by all the rolls, each of which has its own Animator.
    const auto rollController = RollController();
    for (int i = 0; i < RollCount; ++i) {
        GameObject& rollObject = SceneKit::Child(tray, "Roll", Slot(i));
        rollObject.Name = fmt::format("Roll{}", i + 1);
        // The animator moves the roll object while the visible parts hang on this child, so the
        // behaviour can handle the mesh apart from the animated motion.
        GameObject& mesh = SceneKit::Child(rollObject, "Mesh", Vec3(0.0f));
        // Lying across the tray: the cylinder's axis along x.
        looks.Part(mesh, "Paper", Shape::Cylinder, Look::Roll, Vec3(0.0f), Vec3(0.5f, 0.66f, 0.5f),
                   Vec3(0.0f, 0.0f, 90.0f));
        // Slightly thicker than the paper, 0.53 against 0.5, so the band shows around it.
        looks.Part(mesh, "Band", Shape::Cylinder, Look::Band, Vec3(0.0f), Vec3(0.53f, 0.14f, 0.53f),
                   Vec3(0.0f, 0.0f, 90.0f));
        auto& rollAnimator = rollObject.AddComponent<Engine::Animator>();
        rollAnimator.SetController(rollController);
        auto& roll = rollObject.AddComponent<ThrowableRollBehaviour>();
        roll.SetLinks(&rollAnimator, &mesh);
        // The list order is the slot order: entry i lies in Slot(i) and belongs to rise clip i +
        // 1.
        links.RollList.push_back(&roll);
        // Rolls start inactive, so the tray shows none until they are activated.
        rollObject.SetActive(false);
    }

    GameObject& canvas = SceneKit::Child(root, "TimingThrowRollCanvas", Vec3(0.0f));
    links.TimingThrowRollCanvas = &canvas;
    TimingThrowBar& bar = BuildBar(canvas, looks);
    links.Bar = &bar;
    invisButton.SetBar(&bar);
    // The starting text agrees with the manager's initial 0 hits of 3. At 0.75 before the
    // shredder's centre the label clears the stripe, whose front is at 0.72.
    links.TextRemain = &SceneKit::Label(
        canvas, "TextRemain",
        {.Text = "0/3", .Size = 0.9f, .OutlineWidth = 0.06f, .OutlineColor = Engine::Color::FromHex(0x20302a)},
        ShredderPosition + Vec3(0.0f, 0.8f, -0.75f));

    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    // Both ends are the green zone, so the hand clicks in one place instead of travelling.
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Click,
                                     .FromObject = bar.GreenZone(),
                                     .ToObject = bar.GreenZone()}});
    links.TutorialHandler = &tutorial;
    // The links are moved out here, so every field must be filled before this line and none read
    // after it.
    manager.SetLinks(std::move(links));
    TimingBarAutoplay::AddTo(root, bar, camera, bots);
    scene.EndBuild();
}

} // namespace

std::filesystem::path LevelFile() { return Utilities::LevelFile::AssetPath("timing_throw.json"); }

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    // Copied because the callback can run after the options reference has gone; the lambda holds
    // the value, not the reference.
    const Bots bots = options.Bots;
    return GameMechBehaviours::MiniGames::LoadedKindPrefab(
        Managers::MiniGameTypes::ThrowMoneyOnTime, "TimingThrowRoll", TimingBarLevels::Load(LevelFile()),
        TimingBarLevels::BuiltInLevel(),
        [bots](GameObject& root, const std::vector<TimingBarLevel>& levels) { Build(root, levels, bots); });
}
} // namespace TimingThrowMoney
