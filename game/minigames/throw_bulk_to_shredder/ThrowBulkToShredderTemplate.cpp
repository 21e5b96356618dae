/*
 * Builds the mini-game's scene in code and wires its components together. MakePrefab loads the
 * levels and passes on Build as the function that fills the root. Build works in an order where
 * what a SetLinks call needs already exists: the controller is added early because the flying
 * bundle points at it, but gets its own links near the end. Sizes shared between pictures,
 * colliders and the bot come from the constants at the top, so that they change together.
 */
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredderTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/render/SceneKit.h"
#include "engine/app/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/core/EasyTutorialHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/throw_bulk_to_shredder/BulkContainer.h"
#include "game/minigames/throw_bulk_to_shredder/BulkPositionsController.h"
#include "game/minigames/throw_bulk_to_shredder/BulkThrowed.h"
#include "game/minigames/throw_bulk_to_shredder/ParabolaController.h"
#include "game/minigames/throw_bulk_to_shredder/RouteControl.h"
#include "game/minigames/throw_bulk_to_shredder/ShredTrigger.h"
#include "game/minigames/throw_bulk_to_shredder/ShredderPositionController.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkAutoplay.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkLevels.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkLooks.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredder.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredderController.h"

#include <fmt/format.h>
#include <memory>

namespace ThrowBulk {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using GameMechBehaviours::MiniGames::KindStage;
using Utilities::SceneClips;
using Look = ThrowBulkLooks::Look;
using Shape = ThrowBulkLooks::Shape;
using Interpolation = AnimationCurve::Interpolation;
using Bots = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay;

// The hand throws from here; stations are floor spots measured from below it.
const Vec3 StartPoint(0.0f, 1.0f, 0.0f);
// The camera stands 3.6 behind the hand and looks down about 21 degrees: its line of sight drops
// from 3.4 to 0.4 over 7.8 along z.
const Vec3 CameraPosition(0.0f, 3.4f, -3.6f);
const Vec3 CameraTarget(0.0f, 0.4f, 4.2f);
// Places the body, the slot, the mouth trigger and the height the bot aims at, so they stay in
// step when it changes.
constexpr float ShredderHeight = 0.9f;
const Vec3 ShredderSize(1.1f, ShredderHeight, 0.8f);
const Vec3 BulkSize(0.42f, 0.14f, 0.22f);
constexpr int PileCount = ThrowBulkToShredderController::FirstThrowLimit;
constexpr float PileSpacing = 0.48f;
// From the next bundle towards the lens: lower on the screen.
const Vec3 TutorialPullBack(0.0f, -0.1f, -0.35f);

constexpr auto Key = &SceneClips::Key;

// The shredder squashes and springs back as a bundle goes in.
std::shared_ptr<const AnimatorController> ShredderController() {
    // Width grows as height shrinks, 1.08 against 0.9, and the reverse on the rebound. The first
    // and last keys are both 1, so the shredder ends at the size it began with.
    auto shred = AnimationClip::Make("Shred", 0.6f);
    shred->Animate("", AnimationClip::Property::LocalScale,
                   AnimationCurve({{0.0f, Key(Vec3(1.0f))},
                                   {0.1f, Key(Vec3(1.08f, 0.9f, 1.08f))},
                                   {0.25f, Key(Vec3(0.96f, 1.05f, 0.96f))},
                                   {0.4f, Key(Vec3(1.03f, 0.98f, 1.03f))},
                                   {0.6f, Key(Vec3(1.0f))}},
                                  Interpolation::Smooth));
    return SceneClips::Controller({{"Shred", shred}});
}

// A missed bundle swells and shrinks away.
std::shared_ptr<const AnimatorController> BulkController() {
    auto disappear = AnimationClip::Make("Disappear", 0.4f);
    disappear->Animate("", AnimationClip::Property::LocalScale,
                       AnimationCurve({{0.0f, Key(Vec3(1.0f))}, {0.12f, Key(Vec3(1.15f))}, {0.4f, Key(Vec3(0.0f))}},
                                      Interpolation::Smooth));
    return SceneClips::Controller({{"Disappear", disappear}});
}

// A bundle of counterfeit notes with its paper band.
void BundleLook(GameObject& parent, ThrowBulkLooks& looks) {
    looks.Part(parent, "Notes", Shape::Box, Look::Bundle, Vec3(0.0f), BulkSize);
    // The band is 0.02 larger than the notes in height and depth, so it stands out 0.01 on each
    // side and shares no face with them, which would flicker.
    looks.Part(parent, "Band", Shape::Box, Look::Band, Vec3(0.0f), Vec3(0.08f, BulkSize.y + 0.02f, BulkSize.z + 0.02f));
}

// Turns (x, z) spots into floor points at y 0: [0.8, 5] becomes (0.8, 0, 5). Levels keep their
// order, since the controller picks one by index.
std::vector<std::vector<Vec3>> Stations(const std::vector<ThrowBulkLevel>& levels) {
    std::vector<std::vector<Vec3>> stations;
    for (const ThrowBulkLevel& level : levels) {
        std::vector<Vec3> spots;
        for (const Engine::Vec2& spot : level.Stations) {
            spots.emplace_back(StartPoint.x + spot.x, 0.0f, StartPoint.z + spot.y);
        }
        stations.push_back(std::move(spots));
    }
    return stations;
}

void Build(GameObject& root, const std::vector<ThrowBulkLevel>& levels, Bots bots) {
    Engine::Scene& scene = root.GetScene();
    scene.BeginBuild();
    auto& game = root.AddComponent<ThrowBulkToShredder>();
    auto& looks = root.AddComponent<ThrowBulkLooks>();
    looks.Prepare();
    auto& controller = root.AddComponent<ThrowBulkToShredderController>();

    // The target is given in world space, so the root's own position is added and the view stays
    // right wherever the root stands.
    auto& camera = KindStage::Camera(root, {.Name = "MiniGameCamera",
                                            .Position = CameraPosition,
                                            .Target = root.GetTransform().Position() + CameraTarget,
                                            .FieldOfView = 56.0f,
                                            .Background = Engine::Color::FromHex(0x3a4652)});
    GameObject& cameraObject = camera.Owner();
    KindStage::Light(root,
                     {.Position = Vec3(0.0f, 7.0f, -3.0f), .EulerAngles = Vec3(55.0f, 20.0f, 0.0f), .Intensity = 0.9f});

    looks.Part(root, "Floor", Shape::Plane, Look::Floor, Vec3(0.0f, 0.0f, 4.0f), Vec3(12.0f, 1.0f, 16.0f));
    looks.Part(root, "Backdrop", Shape::Quad, Look::Backdrop, Vec3(0.0f, 3.0f, 9.5f), Vec3(16.0f, 7.0f, 1.0f));
    // The floor catches every throw that misses.
    GameObject& missArea = SceneKit::Child(root, "MissArea", Vec3(0.0f, -0.25f, 4.0f));
    auto& missCollider = missArea.AddComponent<Engine::BoxCollider>();
    // Half the 0.5 height equals the 0.25 the area is sunk by, so its top lies level with the
    // floor. It reaches beyond the visible floor by 1 on each side along x and by 2 along z.
    missCollider.SetSize(Vec3(14.0f, 0.5f, 20.0f));
    missCollider.SetIsTrigger(true);
    missArea.AddComponent<BulkContainer>();

    // The table with the row of bundles waiting, front bundle nearest the hand.
    looks.Part(root, "Table", Shape::Box, Look::Table, Vec3(-0.2f, 0.4f, -0.3f), Vec3(3.2f, 0.8f, 0.8f));
    // The table top is at 0.8 and half a bundle is 0.07, so 0.87 rests the bundles on it. Six
    // bundles 0.48 apart run from x 0.96 to -1.44, within the table's 1.4 to -1.8.
    GameObject& pile = SceneKit::Child(root, "BulkPositions", Vec3(0.96f, 0.87f, -0.3f));
    std::vector<GameObject*> bulks;
    for (int i = 0; i < PileCount; ++i) {
        GameObject& bulk = SceneKit::Child(pile, "Bulk", Vec3(-PileSpacing * static_cast<float>(i), 0.0f, 0.0f));
        bulk.Name = fmt::format("Bulk{}", i);
        // Turned a quarter, a bundle takes 0.22 of the row instead of 0.42, leaving 0.26 to the
        // next.
        bulk.GetTransform().SetLocalEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
        BundleLook(bulk, looks);
        bulks.push_back(&bulk);
    }
    // The tutorial hand pulls back from the next bundle towards the player,
    // the pull that aims a throw.
    GameObject& pullBack = SceneKit::Child(root, "PullBackPoint");
    // Taken from the first bundle's world position, so this point follows if the pile is placed
    // elsewhere. With the root at the origin it lands at (0.96, 0.77, -0.65).
    pullBack.GetTransform().SetPosition(bulks.front()->GetTransform().Position() + TutorialPullBack);
    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Drag,
                                     .FromObject = bulks.front(),
                                     .ToObject = &pullBack,
                                     .LoopType = Managers::TutorialManager::LoopType::Normal}});
    auto& pileController = pile.AddComponent<BulkPositionsController>();
    // The list is moved away here, so what reads its first bundle has to come before this line.
    pileController.SetLinks(std::move(bulks), PileSpacing);

    // The shredder and its mouth.
    GameObject& shredder = SceneKit::Child(root, "Shredder", Vec3(0.0f, 0.0f, 4.0f));
    // The squash plays on this child alone. The mouth trigger hangs on the shredder itself, so it
    // moves along from station to station but keeps its size while the body wobbles.
    GameObject& shredderVisual = SceneKit::Child(shredder, "Visual", Vec3(0.0f));
    looks.Part(shredderVisual, "Body", Shape::Box, Look::ShredderBody, Vec3(0.0f, ShredderHeight * 0.5f, 0.0f), ShredderSize);
    // Lifted by 0.005 and 0.02 thick, the slot shows 0.015 above the body's top instead of sharing
    // its face.
    looks.Part(shredderVisual, "Slot", Shape::Box, Look::ShredderSlot, Vec3(0.0f, ShredderHeight + 0.005f, 0.0f),
               Vec3(ShredderSize.x * 0.8f, 0.02f, ShredderSize.z * 0.55f));
    looks.Part(shredderVisual, "Stripe", Shape::Box, Look::Stripe, Vec3(0.0f, ShredderHeight * 0.75f, -ShredderSize.z * 0.5f),
               Vec3(ShredderSize.x * 0.95f, 0.1f, 0.02f));
    looks.Part(shredderVisual, "Foot", Shape::Box, Look::ShredderSlot, Vec3(0.0f, 0.04f, 0.0f),
               Vec3(ShredderSize.x * 1.08f, 0.08f, ShredderSize.z * 1.08f));
    auto& shredderAnimator = shredderVisual.AddComponent<Engine::Animator>();
    shredderAnimator.SetController(ShredderController());
    // Centred at 0.85 and 0.3 high, the trigger spans 0.7 to 1.0. It begins 0.1 above the body's
    // top, so a bundle coming down meets it before the body, and the bot's aim height of 0.9 lies
    // inside it.
    GameObject& mouth = SceneKit::Child(shredder, "ShredTrigger", Vec3(0.0f, ShredderHeight - 0.05f, 0.0f));
    auto& mouthCollider = mouth.AddComponent<Engine::BoxCollider>();
    mouthCollider.SetSize(Vec3(ShredderSize.x * 0.85f, 0.3f, ShredderSize.z * 0.8f));
    mouthCollider.SetIsTrigger(true);
    GameObject& shreddedPos = SceneKit::Child(shredder, "MoneyShreddedPos", Vec3(0.0f, ShredderHeight * 0.4f, 0.0f));
    auto& shredTrigger = mouth.AddComponent<ShredTrigger>();
    shredTrigger.SetLinks(&shredderAnimator, &shreddedPos);
    auto& shredderPositions = root.AddComponent<ShredderPositionController>();
    // A single station to start with; the controller's Init replaces it when the level list is not
    // empty.
    shredderPositions.SetLinks(&shredder, {Vec3(0.0f, 0.0f, 4.0f)});

    // The guide points: start at the hand, middle and end placed by the aim.
    GameObject& parabolaRoot = SceneKit::Child(root, "ParabolaRoot", StartPoint);
    GameObject& start = SceneKit::Child(parabolaRoot, "0_StartPoint", Vec3(0.0f));
    GameObject& mid = SceneKit::Child(parabolaRoot, "1_MidPoint", Vec3(0.0f, 0.5f, 1.0f));
    GameObject& end = SceneKit::Child(parabolaRoot, "2_EndPoint", Vec3(0.0f, -1.0f, 2.0f));
    GameObject& dots = SceneKit::Child(root, "GuideDots", Vec3(0.0f));
    ThrowBulkLooks* looksPtr = &looks;
    // The template keeps a pointer to the looks, so it must not outlive the root that owns them.
    const Engine::Template dot{.Name = "GuideDot", .Build = [looksPtr](GameObject& dotRoot) {
                                   looksPtr->Part(dotRoot, "Dot", Shape::Sphere, Look::Dot, Vec3(0.0f), Vec3(0.09f));
                               }};

    // The bundle in flight: moved by its parabola, caught by triggers.
    GameObject& bulkObject = SceneKit::Child(root, "BulkThrowed", StartPoint);
    auto& body = bulkObject.AddComponent<Engine::Rigidbody>();
    // Kinematic, so gravity and collisions do not pull the bundle off the arc it is moved along.
    body.SetType(Engine::Rigidbody::BodyType::Kinematic);
    bulkObject.AddComponent<Engine::BoxCollider>().SetSize(BulkSize);
    // The picture is a child so that it can be hidden or shrunk while the collider and scripts on
    // the parent stay as they are.
    GameObject& model = SceneKit::Child(bulkObject, "BulkModel", Vec3(0.0f));
    BundleLook(model, looks);
    auto& bulkAnimator = model.AddComponent<Engine::Animator>();
    bulkAnimator.SetController(BulkController());
    model.SetActive(false);
    auto& parabola = bulkObject.AddComponent<ParabolaController>();
    parabola.SetLinks({.ParabolaRoot = &parabolaRoot, .ParabolaPointObject = dot, .DotParent = &dots, .ParabolaPointCount = 14});
    auto& bulkThrowed = bulkObject.AddComponent<BulkThrowed>();
    // The idle rotation is the quarter turn of the waiting bundles, so the model lies as they do;
    // the thrown one adds a tilt and a full turn about z.
    bulkThrowed.SetLinks({.BulkModel = &model,
                          .BulkAnimator = &bulkAnimator,
                          .Parabola = &parabola,
                          .Controller = &controller,
                          .IdleRotation = Vec3(0.0f, 90.0f, 0.0f),
                          .ThrowedRotation = Vec3(-20.0f, 90.0f, 360.0f)});

    auto& route = root.AddComponent<RouteControl>();
    route.SetLinks({.StartPoint = &start, .MidPoint = &mid, .EndPoint = &end, .Parabola = &parabola,
                    .Bulk = &bulkThrowed, .Pile = &pileController});

    // The score over the room, facing the camera.
    GameObject& canvas = SceneKit::Child(root, "ThrowBulkCanvas", Vec3(0.0f));
    // Stands at z 9.4, just in front of the backdrop at 9.5. The text given here is replaced when
    // Init writes the counters.
    auto& text = SceneKit::Label(
        canvas, "TextRemain",
        {.Text = "0/3", .Size = 0.95f, .OutlineWidth = 0.06f, .OutlineColor = Engine::Color::FromHex(0x20302a)},
        Vec3(0.0f, 1.35f, 9.4f));

    auto& input = InputControllers::InputEventHandler::CoverScreen(cameraObject, "InputEventHandler");

    controller.SetLinks({.miniGame = &game,
                         .inputEventHandler = &input,
                         .easyTutorialHandler = &tutorial,
                         .textRemain = &text,
                         .miniGameCamera = &camera,
                         .bulkPositionsController = &pileController,
                         .shredderPositionController = &shredderPositions,
                         .routeControl = &route,
                         .shredTrigger = &shredTrigger,
                         .LevelStations = Stations(levels)});
    game.SetLinks(&controller, &canvas);

    if (bots != Bots::Off) {
        // The bot gets the same start point and height the scene is built with, so the arcs it
        // works out fit what is on screen. With bots off the component is not added at all.
        root.AddComponent<ThrowBulkAutoplay>().SetLinks(
            {.Controller = &controller,
             .Route = &route,
             .Bulk = &bulkThrowed,
             .Shredder = &shredderPositions,
             .StartPoint = StartPoint,
             .MouthHeight = ShredderHeight},
            bots);
    }
    scene.EndBuild();
}

} // namespace

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    // Copied out so that the build function keeps the value and not a reference to the options,
    // which may be gone by the time it runs.
    const Bots bots = options.Bots;
    // Load and Fallback both run before the call is entered, so the build function receives
    // finished levels and never touches the file.
    return GameMechBehaviours::MiniGames::LoadedKindPrefab(
        Managers::MiniGameTypes::ThrowBulkToShredder, "ThrowBulkToShredder",
        ThrowBulkLevels::Load(ThrowBulkLevels::DefaultFile()), ThrowBulkLevels::Fallback(),
        [bots](GameObject& root, const auto& levels) { Build(root, levels, bots); });
}

} // namespace ThrowBulk
