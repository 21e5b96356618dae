/*
 * Builds the whole merge scene in code: table, camera, wads, suitcase and manager. MakePrefab
 * loads the levels once and keeps them in a build function, which runs BuildTable for each table
 * that is set up. BuildTable creates the parts from the looks, gathers pointers to them and gives
 * them to the manager in one SetLinks call. The order of wads and suitcase places matters, because
 * the manager finds both by index.
 */
#include "game/minigames/merge_money/MergeMoneyTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/render/SceneKit.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/merge_money/FakeDeckBehaviour.h"
#include "game/minigames/merge_money/MergeMoneyAutoplay.h"
#include "game/minigames/merge_money/MergeMoneyDeckBehaviour.h"
#include "game/minigames/merge_money/MergeMoneyLevels.h"
#include "game/minigames/merge_money/MergeMoneyLooks.h"
#include "game/minigames/merge_money/MergeMoneyMiniGameManager.h"

#include <fmt/format.h>

namespace MergeMoneyMiniGame {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using GameMechBehaviours::GameItems::MergeMoneyDeckBehaviour;
using GameMechBehaviours::MiniGames::CatalogOptions;
using GameMechBehaviours::MiniGames::KindStage;
using Shape = MergeMoneyLooks::Shape;
using Look = MergeMoneyLooks::Look;

// A wad lies with its long side across the table; its pivot is on the
// table, under its middle.
constexpr Vec3 WadSize{1.5f, 0.36f, 0.76f};
// The layers share the wad's height, so more of them makes thinner notes and not a taller wad.
constexpr int NoteLayers = 4;
constexpr float ColumnX = 1.12f;
// Three rows and two columns give the six spots a stage needs. A larger WadsPerStage needs more
// rows, as BuildWad would otherwise read past this array.
constexpr float RowZ[3] = {-2.75f, -1.45f, -0.15f};
constexpr Vec3 SuitCasePosition{0.0f, 0.0f, 1.75f};
constexpr float SuitCaseFloor = 0.12f;
constexpr Vec3 LidOpen{100.0f, 0.0f, 0.0f}; // standing open behind the case
// 60 percent of the finish delay, 0.48 of 0.8 seconds, so the lid is down before the game
// finishes.
constexpr float LidShutSeconds = MergeMoneyMiniGameManager::FinishDelay * 0.6f;

// The rotation decides where the label faces: wads turn it by 90 degrees about X and the lid by
// -90.
Engine::TextMesh& Text(GameObject& parent, const char* name, const Vec3& localPosition, const Vec3& euler,
                       float size) {
    GameObject& label = SceneKit::Child(parent, name, localPosition);
    label.GetTransform().SetLocalEulerAngles(euler);
    auto& text = label.AddComponent<Engine::TextMesh>();
    text.SetSize(size);
    text.SetColor(Engine::Colors::White);
    text.SetOutline(0.05f, Color::FromHex(0x20302a));
    return text;
}

// The notes of a wad, stacked a little untidily, and the band round them.
struct WadLooks {
    std::vector<Engine::Renderer*> Notes;
    Engine::Renderer* Band = nullptr;
    Engine::TextMesh* Label = nullptr;
};

// Serves both the wads on the table and those in the suitcase, so the two look alike. A layer is
// 0.36 / 4 = 0.09 high, and the notes sit at 0.045, 0.135, 0.225 and 0.315. Each fills 92 percent
// of its layer, which leaves a thin gap between them.
WadLooks BuildWadMeshes(GameObject& container, MergeMoneyLooks& looks, bool withLabel) {
    WadLooks wad;
    const float layer = WadSize.y / static_cast<float>(NoteLayers);
    for (int i = 0; i < NoteLayers; ++i) {
        // Even layers move to one side and odd ones to the other, with a matching turn of 1.5
        // degrees below.
        const float shift = (i % 2 == 0 ? 1.0f : -1.0f) * 0.025f;
        Engine::Renderer& notes =
            SceneKit::Shape(container, "Notes", looks.MeshOf(Shape::Box), looks.MaterialOf(Look::Note),
                            Vec3(shift, layer * (static_cast<float>(i) + 0.5f), -shift * 0.6f), Vec3(0.0f),
                            Vec3(WadSize.x, layer * 0.92f, WadSize.z));
        notes.Owner().GetTransform().SetLocalEulerAngles(Vec3(0.0f, (i % 2 == 0 ? 1.5f : -1.5f), 0.0f));
        wad.Notes.push_back(&notes);
    }
    // The band is 0.05 larger than the wad in height and depth, so it stands out 0.025 on each
    // side instead of sharing a surface with the notes. Its material is that of 2 only until the
    // manager sets the real one.
    wad.Band = &SceneKit::Shape(container, "Holder", looks.MeshOf(Shape::Box), *looks.Bands()[0],
                                Vec3(0.0f, WadSize.y * 0.5f, 0.0f), Vec3(0.0f),
                                Vec3(0.56f, WadSize.y + 0.05f, WadSize.z + 0.05f));
    // The label lies at 0.40, just above the band's top at 0.385. Suitcase wads go without one,
    // and their Label stays null.
    if (withLabel) {
        wad.Label = &Text(container, "Value", Vec3(0.0f, WadSize.y + 0.04f, 0.0f), Vec3(90.0f, 0.0f, 0.0f), 0.36f);
    }
    return wad;
}

// A wad's "Double": it swells as the other wad joins it, and its new band
// shows at the top of the swell.
std::shared_ptr<const Engine::AnimatorController> WadClips() {
    // The clip finds its target by name, so MeshContainers must match the child that BuildWad
    // creates.
    auto clip = Utilities::SceneClips::Pop("Double", "MeshContainers", Vec3(1.0f), 1.25f, 1,
                                           MergeMoneyDeckBehaviour::DoubleDuration);
    clip->AddEvent(0.4f, "DoubleMaterials");
    return Utilities::SceneClips::Controller({{"Double", clip}});
}

// Even indexes go left and odd ones right, two to a row: index 3 lands at x 1.12 in the middle
// row, z -1.45. The index is also the wad's position in the stage data. The shadow is a child of
// the table and not of the wad, so it stays behind when the wad is dragged.
MergeMoneyDeckBehaviour& BuildWad(GameObject& table, int index, MergeMoneyLooks& looks) {
    const Vec3 spot((index % 2 == 0) ? -ColumnX : ColumnX, 0.0f, RowZ[index / 2]);
    GameObject& wadObject = SceneKit::Child(table, "Deck", spot);
    wadObject.Name = fmt::format("Deck{}", index);
    wadObject.AddComponent<InputControllers::InputEventHandler>();
    auto& collider = wadObject.AddComponent<Engine::BoxCollider>();
    // Reaches 0.05 past the wad on each side. The centre is raised by half the height because the
    // pivot is at the wad's foot.
    collider.SetSize(Vec3(WadSize.x + 0.1f, WadSize.y + 0.1f, WadSize.z + 0.1f));
    collider.SetCenter(Vec3(0.0f, WadSize.y * 0.5f, 0.0f));
    // Built for the first wad and then shared by the others, also on later tables, so the clips
    // must hold nothing that belongs to one wad.
    static const auto wadClips = WadClips();
    auto& animator = Utilities::SceneClips::Attach(wadObject, wadClips);
    // The meshes hang on a child so that the swell scales them alone and leaves the collider on
    // the wad itself unchanged.
    GameObject& meshes = SceneKit::Child(wadObject, "MeshContainers", Vec3(0.0f));
    const WadLooks wad = BuildWadMeshes(meshes, looks, true);
    auto& deck = wadObject.AddComponent<MergeMoneyDeckBehaviour>();
    deck.SetLinks({.Holder = wad.Band,
                   .MoneyMeshes = wad.Notes,
                   .Anim = &animator,
                   .MeshContainers = &meshes,
                   .Collider = &collider,
                   .Label = wad.Label});
    // A soft shadow marks each wad's place on the felt.
    looks.Part(table, "Spot", Shape::RoundedBox, Look::Shadow, spot + Vec3(0.0f, 0.006f, 0.0f),
               Vec3(WadSize.x + 0.2f, 0.01f, WadSize.z + 0.2f));
    return deck;
}

// Carries the parts the manager needs from BuildSuitCase to BuildTable. Places is in stage order.
struct SuitCase {
    Engine::Animator* Animator = nullptr;
    std::vector<FakeDeckBehaviour*> Places;
    Engine::Renderer* GoalBadge = nullptr;
    Engine::TextMesh* GoalBadgeText = nullptr;
    Engine::TextMesh* GoalText = nullptr;
};

SuitCase BuildSuitCase(GameObject& root, MergeMoneyLooks& looks) {
    SuitCase suitCase;
    GameObject& caseObject = SceneKit::Child(root, "SuitCase", SuitCasePosition);
    constexpr float Width = 3.5f;
    constexpr float Depth = 1.9f;
    constexpr float WallHeight = 0.62f;
    looks.Part(caseObject, "Bottom", Shape::Box, Look::Leather, Vec3(0.0f, SuitCaseFloor * 0.5f, 0.0f),
               Vec3(Width, SuitCaseFloor, Depth));
    // Covers the floor from 0.12 to 0.13, and the first layer of wads rests at that upper height.
    looks.Part(caseObject, "Lining", Shape::Box, Look::Lining, Vec3(0.0f, SuitCaseFloor + 0.005f, 0.0f),
               Vec3(Width - 0.16f, 0.01f, Depth - 0.16f));
    const struct {
        Vec3 Position, Scale;
    } walls[] = {
        {Vec3(0.0f, WallHeight * 0.5f, -Depth * 0.5f), Vec3(Width, WallHeight, 0.08f)},
        {Vec3(0.0f, WallHeight * 0.5f, Depth * 0.5f), Vec3(Width, WallHeight, 0.08f)},
        {Vec3(-Width * 0.5f, WallHeight * 0.5f, 0.0f), Vec3(0.08f, WallHeight, Depth)},
        {Vec3(Width * 0.5f, WallHeight * 0.5f, 0.0f), Vec3(0.08f, WallHeight, Depth)},
    };
    for (const auto& wall : walls) {
        looks.Part(caseObject, "Wall", Shape::RoundedBox, Look::Leather, wall.Position, wall.Scale);
    }
    // Brass corners and the two locks on the front.
    for (float x : {-0.9f, 0.9f}) {
        looks.Part(caseObject, "Lock", Shape::RoundedBox, Look::Brass,
                   Vec3(x, WallHeight - 0.1f, -Depth * 0.5f - 0.05f), Vec3(0.3f, 0.16f, 0.05f));
    }

    // The lid stands open behind the case, hinged on its back edge; the
    // "Exit" clip swings it shut.
    GameObject& lid = SceneKit::Child(caseObject, "Lid", Vec3(0.0f, WallHeight, Depth * 0.5f));
    // The same angle from which the Exit clip starts, so the lid does not jump when the clip
    // begins.
    lid.GetTransform().SetLocalEulerAngles(LidOpen);
    // Once shut at the win, the lid stays shut.
    suitCase.Animator = &Utilities::SceneClips::Attach(
        caseObject, Utilities::SceneClips::Controller(
                        {{"Exit", Utilities::SceneClips::Move("Exit", "Lid", Engine::AnimationClip::Property::LocalEulerAngles,
                                                              LidOpen, Vec3(0.0f), LidShutSeconds)}},
                        {"Exit"}));
    // The lid's origin is its hinge, so the shell is moved forward by half the depth. Turned to
    // zero, it then covers the case from back to front.
    looks.Part(lid, "Shell", Shape::RoundedBox, Look::DarkLeather, Vec3(0.0f, 0.08f, -Depth * 0.5f),
               Vec3(Width, 0.16f, Depth));
    looks.Part(lid, "Handle", Shape::RoundedBox, Look::Brass, Vec3(0.0f, 0.2f, -Depth + 0.05f),
               Vec3(0.9f, 0.08f, 0.12f));
    // The goal, on the inside of the lid, faces the player: "3x" and a band
    // of the goal's colour with its value.
    const Vec3 inside(0.0f, -0.01f, -Depth * 0.5f);
    // The open lid is turned 100 degrees about X and the text -90, which leaves it 10 degrees from
    // upright. A change to LidOpen tilts the goal text too.
    suitCase.GoalText = &Text(lid, "GoalText", inside + Vec3(-0.75f, 0.0f, 0.0f), Vec3(-90.0f, 0.0f, 0.0f), 0.62f);
    // Starts with the band of 2; the manager puts on the goal's band when a level is dealt.
    suitCase.GoalBadge = &SceneKit::Shape(lid, "GoalBadge", looks.MeshOf(Shape::RoundedBox), *looks.Bands()[0],
                                          inside + Vec3(0.55f, 0.0f, 0.0f), Vec3(0.0f), Vec3(1.15f, 0.04f, 0.7f));
    suitCase.GoalBadgeText =
        &Text(lid, "GoalValue", inside + Vec3(0.55f, -0.03f, 0.0f), Vec3(-90.0f, 0.0f, 0.0f), 0.48f);

    // One place per stage: two by two, then a second layer on top.
    for (int i = 0; i < MaxStagesPerLevel; ++i) {
        // Place 5 is slot 1 of layer 1: x 0.82, z -0.42, and one wad height above the lining, at
        // 0.49.
        const int layer = i / 4;
        const int slot = i % 4;
        const Vec3 place((slot % 2 == 0) ? -0.82f : 0.82f, SuitCaseFloor + 0.01f + WadSize.y * static_cast<float>(layer),
                         (slot / 2 == 0) ? -0.42f : 0.42f);
        GameObject& placeObject = SceneKit::Child(caseObject, "FakeDeck", place);
        placeObject.Name = fmt::format("FakeDeck{}", i);
        // Turns of -4, 0 and 4 degrees repeat along the places, so the wads do not lie in a
        // perfect grid.
        placeObject.GetTransform().SetLocalEulerAngles(Vec3(0.0f, static_cast<float>(i % 3 - 1) * 4.0f, 0.0f));
        GameObject& container = SceneKit::Child(placeObject, "Container", Vec3(0.0f));
        const WadLooks wad = BuildWadMeshes(container, looks, false);
        auto& fake = placeObject.AddComponent<FakeDeckBehaviour>();
        fake.SetLinks(wad.Band, &container);
        // Only the container is switched off. The place object above it stays active, and it is
        // the one the manager hands to a flying wad as its destination.
        container.SetActive(false);
        suitCase.Places.push_back(&fake);
    }
    return suitCase;
}

// Takes the levels by value, since it moves them into the manager and the caller must keep its own
// set for the next table.
void BuildTable(GameObject& root, MergeMoneyLevels levelData, CatalogOptions::Autoplay bots,
                const std::string& loadError) {
    // A load error is only reported; the table is built all the same with the levels passed in.
    if (!loadError.empty()) {
        root.GetScene().Ctx().GetLog().Error(fmt::format("MergeMoney: {}; the built-in level plays", loadError));
    }
    auto& manager = root.AddComponent<MergeMoneyMiniGameManager>();
    auto& looks = root.AddComponent<MergeMoneyLooks>();
    // Must run before any part is made: the band links start as null, and the wads and the goal
    // badge dereference the first of them.
    looks.Prepare();

    // Looking this far up the table keeps the open lid's target below the HUD band.
    auto& camera = KindStage::Camera(root, {.Name = "MergeMoneyCamera",
                                            .Position = Vec3(0.0f, 10.2f, -7.4f),
                                            .Target = Vec3(0.0f, 0.0f, 1.05f),
                                            .FieldOfView = 47.0f,
                                            .Background = Color::FromHex(0x155e3a)});

    GameObject& table = SceneKit::Child(root, "Table", Vec3(0.0f));
    looks.Part(table, "Felt", Shape::RoundedBox, Look::Table, Vec3(0.0f, -0.2f, 0.0f), Vec3(6.4f, 0.4f, 8.6f));
    looks.Part(table, "Rim", Shape::RoundedBox, Look::TableRim, Vec3(0.0f, -0.45f, 0.0f), Vec3(6.8f, 0.4f, 9.0f));

    std::vector<MergeMoneyDeckBehaviour*> decks;
    // The position in this list decides which face value of a stage a wad receives.
    for (int i = 0; i < WadsPerStage; ++i) {
        decks.push_back(&BuildWad(table, i, looks));
    }
    SuitCase suitCase = BuildSuitCase(root, looks);
    // Goal wads rise over the case's front edge before they drop in.
    GameObject& waypoint = SceneKit::Child(root, "InitialSequence", SuitCasePosition + Vec3(0.0f, 2.1f, -1.3f));
    // The waypoint is at z 0.45, a little in front of the case's front edge at 0.8, and 2.1 above
    // the table. Its tilt is part of the pose the manager offers through InitialSequenceTransform.
    waypoint.GetTransform().SetLocalEulerAngles(Vec3(-25.0f, 0.0f, 8.0f));

    std::array<const Engine::Material*, 8> holders = looks.Bands();
    // Comes after the parts are built, as it passes pointers to them. The decks, levels and places
    // are moved out, so the local copies must not be used below.
    manager.SetLinks({.DecksList = std::move(decks),
                      .Holders = holders,
                      .MergeMoneyCamera = &camera,
                      .LevelsList = std::move(levelData.Levels),
                      .GoalText = suitCase.GoalText,
                      .GoalBadge = suitCase.GoalBadge,
                      .GoalBadgeText = suitCase.GoalBadgeText,
                      .SuitCaseAnim = suitCase.Animator,
                      .FakeDeckTransforms = std::move(suitCase.Places),
                      .InitialSequenceTransform = &waypoint});

    GameMechBehaviours::MiniGames::KindBot::AddTo<MergeMoneyAutoplay>(root, bots);
}

} // namespace

// For levels the caller already has, so there is no load error to pass on. The build function
// keeps its own copy and hands a fresh one to each table, which lets one template be built many
// times.
Engine::Template MakeTemplate(MergeMoneyLevels levels, CatalogOptions::Autoplay bots) {
    return {.Name = "MergeMoney",
            .Build = [levels = std::move(levels), bots](GameObject& root) { BuildTable(root, levels, bots, {}); }};
}

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    // The file is read once, when the catalog is built; a level that cannot
    // be read says so each time the table is set up.
    auto levels = MergeMoneyLevels::Load(MergeMoneyLevels::DefaultFile());
    // Empty on success, which is how BuildTable knows that there is nothing to report.
    std::string error = levels ? std::string() : levels.ErrorMessage();
    // The failure is replaced by the built-in level here, so the build function has levels to play
    // in both cases.
    MergeMoneyLevels data = levels ? std::move(levels).Value() : MergeMoneyLevels::Fallback();
    return {.GameType = Managers::MiniGameTypes::MergeMoney,
            .Template = {.Name = "MergeMoney",
                         .Build = [data = std::move(data), bots = options.Bots, error](GameObject& root) {
                             // The captured data is copied and not moved, so a second table gets
                             // the full levels too.
                             BuildTable(root, data, bots, error);
                         }}};
}

} // namespace MergeMoneyMiniGame
