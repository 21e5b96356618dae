/*
 * Builds the suitcase game's scene in code and wraps it in a prefab. MakePrefab obtains the
 * levels, and the prefab's callback then runs Build on a root object: first the looks, the game
 * and its controller, then the camera, the suitcase, the waiting spots, the slots and the items.
 * Pointers to what is made gather in one Links struct, which goes to the controller once it is
 * filled. Item i, slot i and trigger id i + 1 belong together. Clips find what they move by child
 * name, so object names and clip paths must change together.
 */
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/render/SceneKit.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/fit_in_the_suitcase/DragObject.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcase.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseAutoplay.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseController.h"
#include "game/minigames/fit_in_the_suitcase/FitInTheSuitcaseLooks.h"
#include "game/minigames/fit_in_the_suitcase/ObjectToFit.h"
#include "game/minigames/fit_in_the_suitcase/SuitcaseTrigger.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/SceneClips.h"

#include <fmt/format.h>
#include <initializer_list>
#include <memory>

namespace FitInTheSuitcaseMiniGame {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using GameMechBehaviours::MiniGames::KindStage;
using Shape = FitInTheSuitcaseLooks::Shape;
using Look = FitInTheSuitcaseLooks::Look;
using Property = AnimationClip::Property;
using Utilities::SceneClips;
using Autoplay = GameMechBehaviours::MiniGames::CatalogOptions::Autoplay;

// Slots, spots and items are all counted by this, and each Links array is indexed up to it.
constexpr int ItemCount = FitInTheSuitcaseLevels::ItemCount;
// The suitcase lies on the table, its nine slots in three rows.
constexpr float SlotSpacingX = 1.35f;
// Shared by the suitcase and the slot rows. The slots hang from the root, not from the suitcase,
// so this constant is what keeps them inside it.
constexpr float SuitcaseCentreZ = 1.3f;
constexpr float SlotSpacingZ = 1.0f;
// Height of an item's origin once placed; the lining's top is at 0.11.
constexpr float PlacedY = 0.27f;
// The waiting spots in front of it, nearest row first.
constexpr float SpotSpacingX = 1.45f;
// The suitcase's front edge is at 1.3 - 1.75 = -0.45, so the first row waits one unit in front of
// it.
constexpr float FirstSpotZ = -1.45f;
constexpr float SpotSpacingZ = 1.25f;
constexpr float WaitingY = 0.2f;
// 14 degrees past upright, so the open lid leans back, away from the slots.
constexpr float LidOpenDegrees = 104.0f;
constexpr const char* SlotLayer = "SuitcaseSlots";

Vec3 Lid(float degrees) { return Vec3(degrees, 0.0f, 0.0f); }

// The controllers below are built by hand rather than by SceneClips'
// trigger controller: each rests in a clip that holds its pose, a trigger
// fired again while its clip plays does not start it over, and a clip once
// played holds its last pose.

// Each trigger plays its own state (named after it) from any other.
void PlayedFromAnyState(AnimatorController& controller, std::initializer_list<const char*> triggers) {
    // An empty From stands for any state. The one name serves as parameter, condition and target,
    // so it must equal the name of a clip added as a state.
    for (const char* trigger : triggers) {
        controller.AddParameter({.Name = trigger, .Type = AnimatorController::ParameterType::Trigger});
        controller.AddTransition({.From = "", .To = trigger, .Conditions = {{.Parameter = trigger}}});
    }
}

// The lid: shut by default, opening on "Enter", shutting on "Exit".
std::shared_ptr<const AnimatorController> SuitcaseController() {
    auto controller = std::make_shared<AnimatorController>();
    auto closed = AnimationClip::Make("Closed", 1.0f);
    closed->Animate("LidHinge", Property::LocalEulerAngles, AnimationCurve::Constant(SceneClips::Key(Lid(0.0f))));
    controller->AddState(SceneClips::State(closed));
    auto enter = AnimationClip::Make("Enter", 0.7f);
    // The lid swings past its rest to 110 degrees at 0.5 s, then settles back to 104.
    enter->Animate("LidHinge", Property::LocalEulerAngles,
                   SceneClips::Curve(
                       {{0.0f, Lid(0.0f)}, {0.5f, Lid(LidOpenDegrees + 6.0f)}, {0.7f, Lid(LidOpenDegrees)}}));
    controller->AddState(SceneClips::State(enter));
    auto exit = AnimationClip::Make("Exit", 0.8f);
    // Starts at the angle where "Enter" ends, so the lid does not jump when it shuts after a full
    // opening.
    exit->Animate("LidHinge", Property::LocalEulerAngles,
                  SceneClips::Curve({{0.0f, Lid(LidOpenDegrees)}, {0.45f, Lid(0.0f)}}));
    // The empty path is the suitcase itself. Its scale holds until the lid lands at 0.45 s, then
    // it squashes and recovers. Placed items are children of the root, so this squash does not
    // reach them.
    exit->Animate("", Property::LocalScale,
                  SceneClips::Curve(
                      {{0.0f, Vec3(1.0f)}, {0.45f, Vec3(1.0f)}, {0.58f, Vec3(1.06f, 0.9f, 1.06f)}, {0.8f, Vec3(1.0f)}}));
    controller->AddState(SceneClips::State(exit));
    PlayedFromAnyState(*controller, {"Enter", "Exit"});
    controller->SetDefaultState("Closed");
    return controller;
}

// An item's look: it pops up on "Appear" and settles with a squash on "Place".
std::shared_ptr<const AnimatorController> ItemController() {
    auto controller = std::make_shared<AnimatorController>();
    auto idle = AnimationClip::Make("Idle", 1.0f);
    idle->Animate("Visual", Property::LocalScale, AnimationCurve::Constant(SceneClips::Key(Vec3(1.0f))));
    controller->AddState(SceneClips::State(idle));
    auto appear = AnimationClip::Make("Appear", 0.4f);
    // Starts at 0.001 rather than zero, which keeps the scale invertible, and overshoots to 1.15
    // before it settles at full size.
    appear->Animate("Visual", Property::LocalScale,
                    SceneClips::Curve({{0.0f, Vec3(0.001f)}, {0.25f, Vec3(1.15f)}, {0.4f, Vec3(1.0f)}}));
    controller->AddState(SceneClips::State(appear));
    auto place = AnimationClip::Make("Place", 0.45f);
    // The first 0.3 s hold still, as long as ObjectToFit::SnapDuration, so a "Place" fired
    // together with a snap squashes just as the item arrives. Change the two together.
    place->Animate("Visual", Property::LocalScale,
                   SceneClips::Curve(
                       {{0.0f, Vec3(1.0f)}, {0.3f, Vec3(1.0f)}, {0.37f, Vec3(1.14f, 0.75f, 1.14f)}, {0.45f, Vec3(1.0f)}}));
    controller->AddState(SceneClips::State(place));
    PlayedFromAnyState(*controller, {"Appear", "Place"});
    return controller;
}

// Rows run from the back of the suitcase to the front, columns from left to right. Item 0 lands at
// x -1.35, z 2.3, item 4 at the suitcase's centre and item 8 at x 1.35, z 0.3. Expects an item
// from 0 to 8.
Vec3 SlotPosition(int item) {
    const int row = item / 3;
    const int column = item % 3;
    return Vec3(SlotSpacingX * static_cast<float>(column - 1), PlacedY,
                SuitcaseCentreZ + SlotSpacingZ * static_cast<float>(1 - row));
}

// Spot 0 is at x 0, z -1.45. Spot 4 is in row 1 and takes Columns[1], so it is at x -1.45, z -2.7.
// The spot must not be negative, since it indexes Columns.
Vec3 SpotPosition(int spot) {
    // Each row fills from its middle out, so a short level sits centred.
    static constexpr int Columns[] = {0, -1, 1};
    const int row = spot / 3;
    return Vec3(SpotSpacingX * static_cast<float>(Columns[spot % 3]), WaitingY,
                FirstSpotZ - SpotSpacingZ * static_cast<float>(row));
}

// The open suitcase: floor, lining, four walls, clasps, and the lid on its
// hinge at the back edge. Returns the suitcase object, which the animator
// is on.
GameObject& Suitcase(GameObject& root, FitInTheSuitcaseLooks& looks) {
    // Outer measures. Inside the walls 2.11 is left on either side of the centre and 1.61 to front
    // and back, enough for the outer slots at 1.35 and 1.0 plus half an item of about 1.0 x 0.8.
    constexpr float Width = 4.5f;
    constexpr float Depth = 3.5f;
    constexpr float WallHeight = 0.42f;
    constexpr float Wall = 0.14f;
    GameObject& suitcase = SceneKit::Child(root, "Suitcase", Vec3(0.0f, 0.0f, SuitcaseCentreZ));
    looks.Part(suitcase, "Floor", Shape::Box, Look::Shell, Vec3(0.0f, 0.05f, 0.0f), Vec3(Width, 0.1f, Depth));
    // Lies on the floor's top at 0.1 and ends at 0.11; the slots' dark shapes are placed just
    // above that.
    looks.Part(suitcase, "Lining", Shape::Box, Look::Lining, Vec3(0.0f, 0.105f, 0.0f),
               Vec3(Width - 2.0f * Wall, 0.01f, Depth - 2.0f * Wall));
    // Walls are moved in by half their thickness, so their outer faces line up with the floor's
    // edge.
    looks.Part(suitcase, "FrontWall", Shape::Box, Look::Shell,
               Vec3(0.0f, WallHeight * 0.5f, -Depth * 0.5f + Wall * 0.5f), Vec3(Width, WallHeight, Wall));
    looks.Part(suitcase, "BackWall", Shape::Box, Look::Shell, Vec3(0.0f, WallHeight * 0.5f, Depth * 0.5f - Wall * 0.5f),
               Vec3(Width, WallHeight, Wall));
    for (float side : {-1.0f, 1.0f}) {
        looks.Part(suitcase, "SideWall", Shape::Box, Look::Shell,
                   Vec3(side * (Width * 0.5f - Wall * 0.5f), WallHeight * 0.5f, 0.0f), Vec3(Wall, WallHeight, Depth));
    }
    // A little larger than the wall it caps, so that their faces do not coincide and flicker.
    looks.Part(suitcase, "Rim", Shape::Box, Look::Trim, Vec3(0.0f, WallHeight, -Depth * 0.5f + Wall * 0.5f),
               Vec3(Width + 0.02f, 0.04f, Wall + 0.02f));
    for (float side : {-1.0f, 1.0f}) {
        // Sunk 0.01 into the front wall, with the remaining 0.05 standing out.
        looks.Part(suitcase, "Clasp", Shape::RoundedBox, Look::Gold,
                   Vec3(side * 1.3f, WallHeight * 0.6f, -Depth * 0.5f - 0.02f), Vec3(0.34f, 0.2f, 0.06f));
    }
    looks.Part(suitcase, "Handle", Shape::RoundedBox, Look::Trim, Vec3(0.0f, WallHeight * 0.5f, -Depth * 0.5f - 0.1f),
               Vec3(1.1f, 0.12f, 0.16f));

    // The lid, hinged at the top of the back wall; shut it lies over the
    // base, open it stands up behind it.
    GameObject& hinge = SceneKit::Child(suitcase, "LidHinge", Vec3(0.0f, WallHeight, Depth * 0.5f));
    // Lid parts are set half a depth in front of the hinge, so turning the hinge swings them about
    // the back edge instead of their own middle.
    looks.Part(hinge, "LidShell", Shape::Box, Look::Shell, Vec3(0.0f, 0.09f, -Depth * 0.5f), Vec3(Width, 0.18f, Depth));
    // Hangs just under the shell, from 0 down to -0.01; the straps take the next 0.01 below it, so
    // the layers do not cut into each other.
    looks.Part(hinge, "LidLining", Shape::Box, Look::Lining, Vec3(0.0f, -0.005f, -Depth * 0.5f),
               Vec3(Width - 2.0f * Wall, 0.01f, Depth - 2.0f * Wall));
    for (float side : {-1.0f, 1.0f}) {
        looks.Part(hinge, "LidStrap", Shape::Box, Look::Trim, Vec3(side * 1.1f, -0.015f, -Depth * 0.5f),
                   Vec3(0.14f, 0.01f, Depth - 0.4f));
    }
    // Corners sit 0.12 in from the edges, at x 2.13 either side and z -0.12 and -3.38. Being 0.3
    // wide, they stand out 0.03 past the shell.
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {0.0f, 1.0f}) {
            looks.Part(hinge, "Corner", Shape::RoundedBox, Look::Gold,
                       Vec3(x * (Width * 0.5f - 0.12f), 0.1f, -0.12f - z * (Depth - 0.24f)), Vec3(0.3f, 0.2f, 0.3f));
        }
    }
    // The animator must sit on the suitcase, because the clips' paths "" and "LidHinge" are taken
    // from its object.
    suitcase.AddComponent<Engine::Animator>().SetController(SuitcaseController());
    return suitcase;
}

void Build(GameObject& root, const std::vector<FitInTheSuitcaseLevel>& levels, Autoplay bots) {
    Engine::Scene& scene = root.GetScene();
    auto& looks = root.AddComponent<FitInTheSuitcaseLooks>();
    // Comes before the first Part, DressItem and MaterialOf calls, which draw on the prepared
    // meshes and materials.
    looks.Prepare();
    auto& miniGame = root.AddComponent<FitInTheSuitcase>();
    auto& controller = root.AddComponent<FitInTheSuitcaseController>();
    // The game and its controller hold pointers to each other; both are components of the same
    // root.
    miniGame.SetController(&controller);
    controller.SetMiniGame(&miniGame);
    controller.SetLevelList(levels);

    FitInTheSuitcaseController::Links links;
    // A press goes to the item under the finger, never to a slot's trigger.
    const int slotLayer = scene.Layers().Add(SlotLayer);
    auto& camera = KindStage::Camera(root, {.Name = "FitInTheSuitcaseCamera",
                                            .Position = Vec3(0.0f, 11.0f, -7.0f),
                                            .Target = Vec3(0.0f, 0.0f, 0.9f),
                                            .FieldOfView = 52.0f,
                                            .Background = Engine::Color::FromHex(0x3a2a20),
                                            .EventMask = ~Engine::LayerRegistry::Mask(slotLayer)});
    links.MiniGameCamera = &camera;

    KindStage::Light(root, {.Position = Vec3(0.0f, 8.0f, -3.0f), .Target = Vec3(1.0f, 0.0f, 1.5f)});

    looks.Part(root, "Table", Shape::Plane, Look::Table, Vec3(0.0f, 0.0f, 8.0f), Vec3(1.0f));
    GameObject& suitcase = Suitcase(root, looks);
    links.SuitcaseAnimator = suitcase.GetComponent<Engine::Animator>();

    // One controller serves the animators of all items; it is const, so they can share it.
    auto itemController = ItemController();
    // Made before the items, because each item's links take a waiting spot.
    for (int spot = 0; spot < ItemCount; ++spot) {
        links.WaitingSpots[static_cast<std::size_t>(spot)] =
            &SceneKit::Child(root, fmt::format("WaitingSpot{}", spot), SpotPosition(spot));
    }
    for (int i = 0; i < ItemCount; ++i) {
        const Vec3 slotPosition = SlotPosition(i);
        // The slot: the item's dark shape pressed into the lining, its
        // trigger, its ghost and the point the item settles at.
        GameObject& slotObject =
            SceneKit::Child(root, fmt::format("Slot{}", i), Vec3(slotPosition.x, 0.3f, slotPosition.z));
        slotObject.Layer = slotLayer;
        auto& trigger = slotObject.AddComponent<Engine::BoxCollider>();
        // An item's collider is 1.0 x 0.75, so it touches a slot while their centres are under 0.8
        // apart in x and 0.6 in z. Slots are 1.35 and 1.0 apart: a placed item stays clear of its
        // neighbours, but one dragged between two slots can touch both, so the ids have to tell
        // them apart. The height of 2.0 lets a lifted item still meet the slot.
        trigger.SetSize(Vec3(0.6f, 2.0f, 0.45f));
        trigger.SetIsTrigger(true);
        // Ids start at 1, so the default 0 of a trigger or an item matches no slot built here.
        slotObject.AddComponent<SuitcaseTrigger>().triggerId = i + 1;
        // Ends up at height 0.12, a hair above the lining. Flattened to a twentieth and widened by
        // a tenth, it shows as a dark outline around the placed item.
        GameObject& shape = SceneKit::Child(slotObject, "Shape", Vec3(0.0f, -0.18f, 0.0f));
        shape.GetTransform().SetLocalScale(Vec3(1.1f, 0.05f, 1.1f));
        looks.DressItem(shape, i, &looks.MaterialOf(Look::Slot));
        // The 0.3 taken off is the slot object's own height, so the ghost stands exactly where the
        // item will settle. The scale of 1.04 keeps its surface just outside the item's.
        GameObject& ghost = SceneKit::Child(slotObject, "Ghost", Vec3(0.0f, PlacedY - 0.3f, 0.0f));
        ghost.GetTransform().SetLocalScale(Vec3(1.04f));
        looks.DressItem(ghost, i, &looks.MaterialOf(Look::Ghost));
        ghost.SetActive(false);
        GameObject& placed = SceneKit::Child(root, fmt::format("PlacedLocation{}", i), slotPosition);
        links.Slots[static_cast<std::size_t>(i)] = &slotObject;
        // The settled position at height 0.27, not the slot object's own at 0.3.
        links.Cells[static_cast<std::size_t>(i)] = slotPosition;

        // Items start inside the suitcase, in keeping with ObjectToFit's placed being true by
        // default.
        GameObject& item = SceneKit::Child(root, fmt::format("Item{}", i), slotPosition);
        auto& body = item.AddComponent<Engine::Rigidbody>();
        // Kinematic and without gravity, so physics neither drops nor pushes the item while it
        // waits, is dragged or snaps.
        body.SetType(Engine::Rigidbody::BodyType::Kinematic);
        body.SetUseGravity(false);
        item.AddComponent<Engine::BoxCollider>().SetSize(Vec3(1.0f, 0.5f, 0.75f));
        // The clips of ItemController look this child up by name below the item, which carries the
        // animator.
        GameObject& visual = SceneKit::Child(item, "Visual", Vec3(0.0f));
        looks.DressItem(visual, i);
        auto& animator = item.AddComponent<Engine::Animator>();
        animator.SetController(itemController);
        auto& objectToFit = item.AddComponent<ObjectToFit>();
        objectToFit.SetLinks({.TriggerId = i + 1,
                              .PlacedLocation = &placed,
                              .UnplacedLocation = links.WaitingSpots[static_cast<std::size_t>(i)],
                              .Ghost = &ghost,
                              .Animator = &animator,
                              .Visual = &visual});
        item.AddComponent<DragObject>().SetLinks(&objectToFit, &camera);
        links.ObjectToFits[static_cast<std::size_t>(i)] = &objectToFit;
    }

    using Tutorial = GameMechBehaviours::Tutorial::EasyTutorialHandler;
    auto& tutorial = root.AddComponent<Tutorial>();
    // The level fills in the first item's way when it starts.
    tutorial.SetTutorialPhases({Tutorial::HandMovementDataWithTransforms{
        .RenderingCamera = &camera,
        .HandActionType = Managers::TutorialManager::HandActionType::Drag,
        .LoopType = Managers::TutorialManager::LoopType::Normal,
        .Time = 1.0f}});
    links.EasyTutorialHandler = &tutorial;
    // Handed over only now, when each pointer gathered above has been set.
    controller.SetLinks(links);

    if (bots != Autoplay::Off) {
        // Nothing can be lost here: playing to fail, the bot first drops
        // each item on a wrong slot, then puts it right.
        root.AddComponent<FitInTheSuitcaseAutoplay>().SetMode(bots);
    }
}

// The callback captures bots by value, because it can run after this function has returned. The
// levels are moved into the prefab, which passes them back to Build.
Managers::MiniGameSystemManager::MiniGamePrefab Prefab(Autoplay bots, std::vector<FitInTheSuitcaseLevel> list,
                                                       std::string loadError) {
    return GameMechBehaviours::MiniGames::KindPrefab(
        Managers::MiniGameTypes::SuitCaseInPlacement, "FitInTheSuitcase", std::move(list), std::move(loadError),
        [bots](GameObject& root, const std::vector<FitInTheSuitcaseLevel>& levels) { Build(root, levels, bots); });
}

} // namespace

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    auto loaded = FitInTheSuitcaseLevels::Load(FitInTheSuitcaseLevels::DefaultFile());
    // An unreadable file does not stop the game: the prefab gets the single fallback level and a
    // message that names the cause. After a good load the message stays empty.
    if (!loaded) {
        return Prefab(options.Bots, {FitInTheSuitcaseLevels::Fallback()},
                      fmt::format("FitInTheSuitcase: {}; playing the built-in level", loaded.ErrorMessage()));
    }
    return Prefab(options.Bots, std::move(loaded).Value(), {});
}

// Takes the caller's levels as they are, without reading the file, so there is no load error to
// pass on.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options,
                                                           std::vector<FitInTheSuitcaseLevel> levels) {
    return Prefab(options.Bots, std::move(levels), {});
}

} // namespace FitInTheSuitcaseMiniGame
