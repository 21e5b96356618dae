/*
 * Builds the whole chest room in code: the looks first, then the camera, scenery, keys, placement
 * points, chests and buttons, and last the manager, which is handed pointers to them. The parts
 * hang under one root and share one layer, to which the room's camera is masked. Keys and chests
 * move by animators whose clips find child objects by name, so the names given here and in the
 * controllers must agree. The root is left inactive at the end, so the room starts closed.
 */
#include "game/meta/chestroom/ChestRoomTemplate.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/meta/chestroom/ChestBehaviour.h"
#include "game/meta/chestroom/ChestOpeningMetaMiniGameManager.h"
#include "game/meta/chestroom/ChestRoomAutoplay.h"
#include "game/meta/chestroom/ChestRoomLooks.h"
#include "game/meta/chestroom/KeyBehaviour.h"
#include "game/meta/chestroom/RewardedChestBehaviour.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/KindStage.h"
#include "game/ui/ScreenWidgets.h"

#include <fmt/format.h>
#include <memory>

namespace GameMechBehaviours::MetaMiniGames::ChestOpening {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::GameObject;
using Engine::Vec2;
using Engine::Vec3;
using Engine::Vec4;
using GameMechBehaviours::MiniGames::KindStage;
using Shape = ChestRoomLooks::Shape;
using Look = ChestRoomLooks::Look;

// Far from the levels (at the origin) and the floating items (x 500).
constexpr Vec3 RoomOrigin{-500.0f, 0.0f, 0.0f};
// Used for the clip's length and for the last keys of both its curves, so that "Opened" comes when
// lid and chest have come to rest.
constexpr float ChestOpenSeconds = 0.45f;

// Carries what each part needs, so that the calls below give only what differs. It holds
// references and must not outlive the scene or the looks.
struct Builder {
    Engine::Scene& Scene;
    ChestRoomLooks& Looks;
    int Layer = 0;

    // The layer is set on each object here, because the room's camera draws and picks by that
    // layer; an object left on another one would not show.
    GameObject& Child(GameObject& parent, const std::string& name, const Vec3& position) const {
        GameObject& object = Scene.CreateObject(name, &parent);
        object.Layer = Layer;
        object.GetTransform().SetLocalPosition(position);
        return object;
    }
    // The box and disc meshes are one unit in size, so scale reads as the part's size. Parts are
    // hung on unscaled objects rather than on each other, since a parent's scale would stretch its
    // children.
    GameObject& Part(GameObject& parent, const std::string& name, const Vec3& position, const Vec3& scale, Shape shape,
                     Look look) const {
        GameObject& object = Child(parent, name, position);
        object.GetTransform().SetLocalScale(scale);
        object.AddComponent<Engine::MeshRenderer>(&Looks.MeshOf(shape), &Looks.MaterialOf(look));
        return object;
    }
    Engine::TextMesh& Label(GameObject& parent, const std::string& name, const Vec3& position, const std::string& text,
                            float size, const Engine::Color& color) const {
        GameObject& object = Child(parent, name, position);
        auto& label = object.AddComponent<Engine::TextMesh>();
        label.SetText(text);
        label.SetSize(size);
        label.SetColor(color);
        // The outline grows with the letters: size 0.45 gets 0.054.
        label.SetOutline(size * 0.12f, UI::Widgets::Palette().TextOutline);
        return label;
    }
};

// "Closed" holds the lid shut; "Open" swings it back with a little jump of
// the chest and reports "Opened" at its end, then holds it open.
std::shared_ptr<const AnimatorController> ChestController() {
    auto closed = std::make_shared<AnimationClip>();
    closed->Name = "Closed";
    closed->Length = 0.1f;
    // "LidPivot" is the child that BuildChest makes, and the empty path is the animated object
    // itself. This clip writes both of the values that "Open" moves, so playing it from the middle
    // of an opening puts lid and scale back.
    closed->Animate("LidPivot", AnimationClip::Property::LocalEulerAngles, AnimationCurve::Constant(Vec4(0.0f)));
    closed->Animate("", AnimationClip::Property::LocalScale, AnimationCurve::Constant(Vec4(1.0f, 1.0f, 1.0f, 0.0f)));
    auto open = std::make_shared<AnimationClip>();
    open->Name = "Open";
    open->Length = ChestOpenSeconds;
    // The lid first dips 8 degrees the other way, as if gathering strength, then swings back to
    // 115 degrees.
    open->Animate("LidPivot", AnimationClip::Property::LocalEulerAngles,
                  AnimationCurve({{0.0f, Vec4(0.0f)}, {0.12f, Vec4(-8.0f, 0.0f, 0.0f, 0.0f)}, {ChestOpenSeconds, Vec4(115.0f, 0.0f, 0.0f, 0.0f)}},
                                 AnimationCurve::Interpolation::Smooth));
    // Low and wide at 0.12 seconds, tall and narrow at 0.3, and back to even at the end.
    open->Animate("", AnimationClip::Property::LocalScale,
                  AnimationCurve({{0.0f, Vec4(1.0f, 1.0f, 1.0f, 0.0f)},
                                  {0.12f, Vec4(1.12f, 0.88f, 1.12f, 0.0f)},
                                  {0.3f, Vec4(0.95f, 1.1f, 0.95f, 0.0f)},
                                  {ChestOpenSeconds, Vec4(1.0f, 1.0f, 1.0f, 0.0f)}},
                                 AnimationCurve::Interpolation::Smooth));
    // The time is a share of the clip, so 1.0 is its end at 0.45 seconds. BaseChestBehaviour pays
    // on exactly this tag; with another spelling the chest would wait for FinishOpening.
    open->AddEvent(1.0f, "Opened");
    auto controller = std::make_shared<AnimatorController>();
    // "Open" can be reached only from "Closed", and no transition leads back: ResetLooks plays
    // "Closed" directly.
    controller->AddState({.Name = "Closed", .Clip = closed})
        .AddState({.Name = "Open", .Clip = open})
        .AddParameter({.Name = "Open", .Type = AnimatorController::ParameterType::Trigger})
        .AddTransition({.From = "Closed", .To = "Open", .Conditions = {{.Parameter = "Open"}}});
    return controller;
}

// "Use" lifts the key out of its slot and shrinks it away; "Reset" pops it
// back in, then rests in "Idle".
std::shared_ptr<const AnimatorController> KeyController() {
    auto idle = std::make_shared<AnimationClip>();
    idle->Name = "Idle";
    idle->Length = 1.6f;
    idle->Loop = true;
    // The pulse starts and ends at 0.9, so the loop repeats without a jump.
    idle->Animate("Key", AnimationClip::Property::LocalScale,
                  AnimationCurve({{0.0f, Vec4(0.9f, 0.9f, 1.0f, 0.0f)}, {0.8f, Vec4(1.0f, 1.0f, 1.0f, 0.0f)}, {1.6f, Vec4(0.9f, 0.9f, 1.0f, 0.0f)}},
                                 AnimationCurve::Interpolation::Smooth));
    // Position and turn are held here because "Use" changes both.
    idle->Animate("Key", AnimationClip::Property::LocalPosition, AnimationCurve::Constant(Vec4(0.0f, 0.0f, -0.06f, 0.0f)));
    idle->Animate("Key", AnimationClip::Property::LocalEulerAngles, AnimationCurve::Constant(Vec4(0.0f, 0.0f, 20.0f, 0.0f)));
    auto use = std::make_shared<AnimationClip>();
    use->Name = "Use";
    use->Length = 0.4f;
    // Swells to 1.35 in the first 0.15 seconds, then shrinks to nothing in the remaining 0.25.
    use->Animate("Key", AnimationClip::Property::LocalScale,
                 AnimationCurve({{0.0f, Vec4(1.0f, 1.0f, 1.0f, 0.0f)}, {0.15f, Vec4(1.35f, 1.35f, 1.0f, 0.0f)}, {0.4f, Vec4(0.0f, 0.0f, 1.0f, 0.0f)}}));
    // Sinks by 0.5 while the curve below turns it from 20 to 200 degrees, half a turn.
    use->Animate("Key", AnimationClip::Property::LocalPosition,
                 AnimationCurve({{0.0f, Vec4(0.0f, 0.0f, -0.06f, 0.0f)}, {0.4f, Vec4(0.0f, -0.5f, -0.06f, 0.0f)}}));
    use->Animate("Key", AnimationClip::Property::LocalEulerAngles,
                 AnimationCurve({{0.0f, Vec4(0.0f, 0.0f, 20.0f, 0.0f)}, {0.4f, Vec4(0.0f, 0.0f, 200.0f, 0.0f)}}));
    auto reset = std::make_shared<AnimationClip>();
    reset->Name = "Reset";
    reset->Length = 0.35f;
    // Overshoots to 1.25 and settles at 0.9, the size at which "Idle" begins, so the change of
    // clip does not show.
    reset->Animate("Key", AnimationClip::Property::LocalScale,
                   AnimationCurve({{0.0f, Vec4(0.0f, 0.0f, 1.0f, 0.0f)}, {0.22f, Vec4(1.25f, 1.25f, 1.0f, 0.0f)}, {0.35f, Vec4(0.9f, 0.9f, 1.0f, 0.0f)}},
                                  AnimationCurve::Interpolation::Smooth));
    reset->Animate("Key", AnimationClip::Property::LocalPosition, AnimationCurve::Constant(Vec4(0.0f, 0.0f, -0.06f, 0.0f)));
    reset->Animate("Key", AnimationClip::Property::LocalEulerAngles, AnimationCurve::Constant(Vec4(0.0f, 0.0f, 20.0f, 0.0f)));
    auto controller = std::make_shared<AnimatorController>();
    // The transitions with an empty From can start from whichever state is playing, so a key can
    // be given back without first returning to "Idle". "Reset" needs no trigger to move on: it
    // goes to "Idle" when its clip ends.
    controller->AddState({.Name = "Idle", .Clip = idle})
        .AddState({.Name = "Use", .Clip = use})
        .AddState({.Name = "Reset", .Clip = reset})
        .AddParameter({.Name = "Use", .Type = AnimatorController::ParameterType::Trigger})
        .AddParameter({.Name = "Reset", .Type = AnimatorController::ParameterType::Trigger})
        .AddTransition({.From = "", .To = "Use", .Conditions = {{.Parameter = "Use"}}})
        .AddTransition({.From = "", .To = "Reset", .Conditions = {{.Parameter = "Reset"}}})
        .AddTransition({.From = "Reset", .To = "Idle", .HasExitTime = true, .ExitTime = 1.0f});
    return controller;
}

// Builds one chest with the given behaviour type. The front faces negative z, towards the camera.
// The behaviour is added after the label, burst, animator and detector, because its links point at
// all four.
template <typename Chest>
Chest& BuildChest(const Builder& b, GameObject& parent, const std::string& name, bool mega,
                  const std::shared_ptr<const AnimatorController>& controller) {
    const Look body = mega ? Look::Purple : Look::Wood;
    GameObject& root = b.Child(parent, name, Vec3(0.0f));
    // The chest stands on its origin: the body is 0.76 high, so its centre is at 0.38.
    b.Part(root, "Body", Vec3(0.0f, 0.38f, 0.0f), Vec3(1.3f, 0.76f, 0.9f), Shape::Box, body);
    // Reaches from 0.61 to 0.83, so the heap rises a little over the body's rim at 0.76 and shows
    // once the lid is back.
    b.Part(root, "Coins", Vec3(0.0f, 0.72f, 0.0f), Vec3(1.1f, 0.22f, 0.75f), Shape::Sphere, Look::Coins);
    for (float x : {-0.42f, 0.42f}) {
        // The body's front is at -0.45 and the band's at -0.48, so the band stands out instead of
        // flickering in the same plane.
        b.Part(root, "Band", Vec3(x, 0.38f, -0.46f), Vec3(0.12f, 0.78f, 0.04f), Shape::Box, Look::Gold);
    }
    b.Part(root, "Lock", Vec3(0.0f, 0.62f, -0.49f), Vec3(0.24f, 0.28f, 0.06f), Shape::Box, Look::Gold);
    // The hinge lies on the body's upper back edge: y 0.76, and z 0.45 is half of the depth of
    // 0.9. The lid is set 0.45 forward of it, so turning the pivot swings the lid about that edge.
    GameObject& pivot = b.Child(root, "LidPivot", Vec3(0.0f, 0.76f, 0.45f));
    b.Part(pivot, "Lid", Vec3(0.0f, 0.15f, -0.45f), Vec3(1.34f, 0.3f, 0.94f), Shape::Box,
           mega ? Look::Purple : Look::DarkWood);
    for (float x : {-0.42f, 0.42f}) {
        // Each band is 0.02 higher and deeper than the lid, which leaves 0.01 showing on each
        // side.
        b.Part(pivot, "LidBand", Vec3(x, 0.15f, -0.45f), Vec3(0.12f, 0.32f, 0.96f), Shape::Box, Look::Gold);
    }
    if (mega) {
        b.Label(root, "VideoTag", Vec3(0.0f, 0.3f, -0.52f), "VIDEO", 0.22f, UI::Widgets::Palette().Art.LightGold);
    }
    // Hung on the root and not on the pivot, so the number stays upright as the lid turns. It is
    // hidden until the chest reports "Opened".
    Engine::TextMesh& amount = b.Label(root, "Amount", Vec3(0.0f, 1.35f, -0.6f), "0", 0.42f, UI::Widgets::Palette().Art.LightGold);
    amount.Owner().SetActive(false);

    GameObject& burstObject = b.Child(root, "CoinBurst", Vec3(0.0f, 0.85f, 0.0f));
    // Turns the emitter's z axis upwards, so the coins leave through the open top.
    burstObject.GetTransform().SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
    auto& burst = burstObject.AddComponent<Engine::ParticleEmitter>();
    // With no rate and no play on awake, coins come only from the Emit call, 24 at a time, and the
    // limit of 48 has room for two bursts. World space keeps flying coins from following the
    // chest's jump.
    burst.SetSettings({.Duration = 1.0f, .Looping = false, .PlayOnAwake = false, .RateOverTime = 0.0f,
                       .LifetimeMin = 0.6f, .LifetimeMax = 1.0f, .StartSpeedMin = 2.5f, .StartSpeedMax = 4.5f,
                       .ConeAngle = 35.0f, .GravityModifier = 0.9f, .StartSize = 0.28f, .StartColor = Engine::Colors::White,
                       .EndSizeMultiplier = 0.6f, .Space = Engine::ParticleEmitter::SimulationSpace::World, .MaxParticles = 48,
                       .UnscaledTime = true});
    burstObject.AddComponent<Engine::ParticleRenderer>().Sprite = b.Looks.CoinSprite();

    // One box takes the taps for the whole chest. It spans y from -0.05 to 1.15, which covers the
    // closed lid's top at 1.06, and is a little wider than the body to make tapping easy.
    auto& collider = root.AddComponent<Engine::BoxCollider>();
    collider.SetSize(Vec3(1.45f, 1.2f, 1.0f));
    collider.SetCenter(Vec3(0.0f, 0.55f, 0.0f));
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(controller);
    // In scaled time the clip would stand still while the time scale is 0, and the "Opened" event
    // with it.
    animator.SetUpdateMode(Engine::Animator::UpdateMode::UnscaledTime);
    auto& detector = root.AddComponent<Utilities::AnimEventTriggerDetector>();
    auto& chest = root.AddComponent<Chest>();
    chest.SetLinks({.MoneyAmountText = &amount, .Animator = &animator, .AnimEventTriggerDetector = &detector, .Burst = &burst});
    if (mega) {
        root.GetTransform().SetLocalScale(Vec3(1.12f));
    }
    return chest;
}

} // namespace

ChestOpeningMetaMiniGameManager& BuildChestRoom(Engine::Scene& scene, GameObject* parent, const ChestRoomOptions& options) {
    const int layer = scene.Layers().Add("ChestRoom");
    GameObject& root = scene.CreateObject("ChestOpeningMetaMiniGame", parent);
    root.Layer = layer;
    root.GetTransform().SetPosition(RoomOrigin);
    auto& looks = root.AddComponent<ChestRoomLooks>();
    // Has to run before the first Part call, which takes its mesh and material from the looks.
    looks.Prepare();
    const Builder b{scene, looks, layer};

    // The room's camera draws over the floating items (it clears the
    // screen) and picks before every level camera.
    auto& camera = KindStage::Camera(root, {.Name = "ChestRoomCamera",
                                            .Position = Vec3(0.0f, 2.2f, -11.0f),
                                            .Target = RoomOrigin + Vec3(0.0f, -0.2f, 0.0f),
                                            .Depth = 6.0f,
                                            .Background = Engine::Color::FromHex(0x1a1030),
                                            .CullingMask = Engine::LayerRegistry::Mask(layer),
                                            .EventMask = Engine::LayerRegistry::Mask(layer)});
    // This object comes from KindStage and not from Child, so its layer is set by hand.
    camera.Owner().Layer = layer;

    b.Part(root, "Vault", Vec3(0.0f, 0.0f, 5.0f), Vec3(26.0f, 22.0f, 1.0f), Shape::Quad, Look::Backdrop);
    b.Part(root, "Floor", Vec3(0.0f, -4.6f, 1.0f), Vec3(12.0f, 0.3f, 9.0f), Shape::Box, Look::DarkWood);

    // The keys sit in a row of sockets under the title, which stays below
    // the money counter's floating "+N" and clear of the sound button.
    const auto& palette = UI::Widgets::Palette().Art;
    b.Label(root, "Title", Vec3(0.0f, 2.5f, -0.2f), "Open the chests!", 0.45f, palette.LightGold);
    std::vector<KeyBehaviour*> keys;
    // One controller serves all three keys; each slot has its own animator to play it.
    const auto keyController = KeyController();
    for (int i = 0; i < 3; ++i) {
        // Slots 0, 1 and 2 stand at x -1.1, 0 and 1.1, centred under the title.
        GameObject& slot = b.Child(root, fmt::format("KeySlot{}", i), Vec3(-1.1f + 1.1f * static_cast<float>(i), 1.75f, -0.2f));
        GameObject& socket = b.Part(slot, "Socket", Vec3(0.0f), Vec3(0.8f, 0.06f, 0.8f), Shape::Disc, Look::Socket);
        // The disc is a flat cylinder standing along y; the quarter turn brings its round face to
        // the camera.
        socket.GetTransform().SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
        // The clips look for the name "Key" under the slot. The z of -0.06 is the one they hold,
        // in front of the socket, whose half thickness is 0.03.
        b.Part(slot, "Key", Vec3(0.0f, 0.0f, -0.06f), Vec3(0.7f, 0.7f, 1.0f), Shape::Quad, Look::Key);
        auto& animator = slot.AddComponent<Engine::Animator>();
        animator.SetController(keyController);
        animator.SetUpdateMode(Engine::Animator::UpdateMode::UnscaledTime);
        auto& key = slot.AddComponent<KeyBehaviour>();
        key.SetAnimator(&animator);
        // Pushed from left to right, which is the display order in which the manager looks for a
        // usable key.
        keys.push_back(&key);
    }

    // Three rows of three placement points.
    std::vector<GameObject*> points;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Numbered row by row: row 1, column 2 is "ChestParent5", at x 2.05 and y -1.9.
            points.push_back(&b.Child(root, fmt::format("ChestParent{}", row * 3 + column),
                                      Vec3(-2.05f + 2.05f * static_cast<float>(column), -1.9f * static_cast<float>(row), 0.0f)));
        }
    }
    std::vector<BaseChestBehaviour*> chests;
    const auto chestController = ChestController();
    // The chests are all built on this one spot; their places in the grid are the points above.
    GameObject& store = b.Child(root, "Chests", Vec3(0.0f));
    // Eight ordinary chests and the rewarded one below make nine, one for each point. A change to
    // either count needs the other changed too.
    for (int i = 0; i < 8; ++i) {
        chests.push_back(&BuildChest<ChestBehaviour>(b, store, fmt::format("Chest{}", i), false, chestController));
    }
    chests.push_back(&BuildChest<RewardedChestBehaviour>(b, store, "RewardedChest", true, chestController));

    // The two buttons on the room's own canvas, under the screens' canvas.
    GameObject& canvasObject = b.Child(root, "ChestRoomCanvas", Vec3(0.0f));
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    canvas.SortOrder = 5;
    canvas.MatchWidthOrHeight = 0.0f;
    // Both buttons are anchored to the bottom centre, this one 190 units above the other.
    UI::Widgets::ButtonParts watch = UI::Widgets::MakeButton(canvasObject, "WatchRewardedButton",
                                                             {.Anchor = Vec2(0.5f, 0.0f), .Position = Vec2(0.0f, 330.0f),
                                                              .Size = Vec2(640.0f, 170.0f)},
                                                             palette.Green, "+3 Keys (Video)", 76.0f);
    UI::Widgets::ButtonParts leave = UI::Widgets::MakeButton(canvasObject, "NoThanksButton",
                                                             {.Anchor = Vec2(0.5f, 0.0f), .Position = Vec2(0.0f, 140.0f),
                                                              .Size = Vec2(460.0f, 120.0f)},
                                                             palette.DarkGreen, "No Thanks", 64.0f);

    auto& room = root.AddComponent<ChestOpeningMetaMiniGameManager>();
    // The three lists are moved into the links, so the local ones must not be used after this.
    room.SetLinks({.Chests = std::move(chests),
                   .ChestParents = std::move(points),
                   .KeyBehaviours = std::move(keys),
                   .WatchRewardedButton = watch.Button,
                   .NoThanksButton = leave.Button,
                   .RoomCamera = &camera});
    // Resetting and filling work on the linked chests and keys, so they come after SetLinks.
    room.ResetGame();
    room.FillRandom();
    if (options.Bots) {
        root.AddComponent<ChestRoomAutoplay>();
    }
    // Hidden only when complete; the manager's Open shows it.
    root.SetActive(false);
    return room;
}

} // namespace GameMechBehaviours::MetaMiniGames::ChestOpening
