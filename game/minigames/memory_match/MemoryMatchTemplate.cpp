/*
 * Builds the memory-match scene in code. MakePrefab wraps the loaded boards in a template; when
 * that is built, Build adds the looks, mini-game, controller, camera, table and piles, collects
 * pointers in one Links value and hands it to the controller. The boards are not laid out there:
 * each becomes a LevelTemplate that the controller instantiates when it deals, and BuildBlock then
 * makes the blocks. The looks must be prepared first, since piles and blocks take their meshes and
 * materials from them.
 */
#include "game/minigames/memory_match/MemoryMatchTemplate.h"

#include "engine/app/Context.h"
#include "engine/render/SceneKit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/PileClips.h"
#include "game/minigames/framework/PlayObject.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/memory_match/MemoryMatchClips.h"
#include "game/minigames/memory_match/MemoryMatchBlock.h"
#include "game/minigames/memory_match/MemoryMatchBot.h"
#include "game/minigames/memory_match/MemoryMatchController.h"
#include "game/minigames/memory_match/MemoryMatchLevel.h"
#include "game/minigames/memory_match/MemoryMatchLooks.h"
#include "game/minigames/memory_match/MemoryMatchMinigame.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MemoryMatch {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using Shape = MemoryMatchLooks::Shape;

// A block is 1.25 wide and 0.9 deep, so these cell sizes leave a gap of 0.15 between neighbours
// both ways.
constexpr float CellWidth = 1.4f;
constexpr float CellDepth = 1.05f;
constexpr float BoardCentreZ = 0.9f;
// MemoryMatchBoardList::MaxBlocks is 16, which makes 8 pairs, so a pile has a note for each match
// even if all pairs share one denomination.
constexpr int PileNotes = 8;

MemoryMatchBlock& BuildBlock(GameObject& level, MemoryMatchLooks& looks, int matchId, const Vec3& position, int index) {
    GameObject& object = SceneKit::Child(level, fmt::format("Block{}", index), position);
    auto& collider = object.AddComponent<Engine::BoxCollider>();
    // With its centre at 0.2 the box spans y from -0.05 to 0.45, which covers the point 0.3 above
    // the block where the bot taps. It sits on the block object, so it doesn't move with the
    // shaking model.
    collider.SetSize(Vec3(1.25f, 0.5f, 0.9f));
    collider.SetCenter(Vec3(0.0f, 0.2f, 0.0f));
    static const auto blockClips = MemoryMatchClips::Block();
    auto& animator = Utilities::SceneClips::Attach(object, blockClips);
    GameObject& model = SceneKit::Child(object, "BlockModel", Vec3(0.0f));
    // Watched while its collider is off, through the peeks and the reveals.
    model.AddComponent<PlayObject>();
    SceneKit::Shape(model, "Base", looks.MeshOf(Shape::RoundedBox), looks.Plain(Color::FromHex(0x3a2a1e)),
                    Vec3(0.0f, 0.05f, 0.0f), Vec3(0.0f), Vec3(1.25f, 0.1f, 0.9f));
    SceneKit::Shape(model, "Money", looks.MeshOf(Shape::Note), *looks.NoteMaterial(matchId), Vec3(0.0f, 0.12f, 0.0f),
                    Vec3(0.0f), Vec3(1.0f));
    SceneKit::Label(model, "Value",
                    {.Text = std::to_string(matchId),
                     .Size = 0.32f,
                     .OutlineWidth = 0.32f * 0.08f,
                     .OutlineColor = Color::FromHex(0x20302a)},
                    Vec3(0.0f, 0.14f, 0.0f), Vec3(90.0f, 0.0f, 0.0f));
    // The lid turns about its back edge.
    GameObject& hinge = SceneKit::Child(model, "LidHinge", Vec3(0.0f, 0.2f, 0.45f));
    // The hinge is at z 0.45, half the lid's depth of 0.9, and the lid is shifted by -0.45 to
    // centre it over the block again. The mark hangs on the hinge too, so it turns with the lid.
    SceneKit::Shape(hinge, "Lid", looks.MeshOf(Shape::RoundedBox), looks.Plain(Color::FromHex(0xf7c531)),
                    Vec3(0.0f, 0.0f, -0.45f), Vec3(0.0f), Vec3(1.25f, 0.1f, 0.9f));
    SceneKit::Label(hinge, "Mark",
                    {.Text = "?", .Size = 0.5f, .OutlineWidth = 0.5f * 0.08f, .OutlineColor = Color::FromHex(0x20302a)},
                    Vec3(0.0f, 0.06f, -0.45f), Vec3(90.0f, 0.0f, 0.0f));
    auto& block = object.AddComponent<MemoryMatchBlock>();
    block.SetLinks({.BlockModel = &model, .BlockAnimator = &animator, .BoxCollider = &collider});
    block.SetMatchId(matchId);
    return block;
}

// The board is copied into the lambda because the level is built later, after Build has returned.
// looks is only a pointer, so the component on the root has to be alive whenever a level is built.
Engine::Template LevelTemplate(const MemoryMatchBoard& board, int index, MemoryMatchLooks* looks) {
    return {.Name = fmt::format("MemoryMatchLevel{}", index), .Build = [board, looks](GameObject& root) {
                auto& level = root.AddComponent<MemoryMatchLevel>();
                const int columns = board.Columns;
                // Rounds up so that a partly filled last row counts: 5 blocks in 2 columns give (5
                // + 1) / 2 = 3 rows.
                const int rows = (static_cast<int>(board.blocks.size()) + columns - 1) / columns;
                for (std::size_t i = 0; i < board.blocks.size(); ++i) {
                    const int column = static_cast<int>(i) % columns;
                    const int row = static_cast<int>(i) / columns;
                    // Centres the grid on x 0 and BoardCentreZ, with row 0 farthest from the
                    // camera. For 2 columns and 2 rows, x is -0.7 or 0.7, row 0 is at z 0.9 +
                    // 0.525 = 1.425 and row 1 at 0.375.
                    const Vec3 position(
                        (static_cast<float>(column) - 0.5f * static_cast<float>(columns - 1)) * CellWidth, 0.0f,
                        BoardCentreZ + (0.5f * static_cast<float>(rows - 1) - static_cast<float>(row)) * CellDepth);
                    level.blocks.push_back(&BuildBlock(root, *looks, board.blocks[i], position, static_cast<int>(i)));
                }
            }};
}

void Build(GameObject& root, const Engine::Result<MemoryMatchBoardList>& boards, CatalogOptions::Autoplay bots) {
    Engine::Scene& scene = root.GetScene();
    root.Name = "MemoryMatch";
    root.GetTransform().SetPosition(Vec3(WorldOffsetX, 0.0f, 0.0f));
    auto& looks = root.AddComponent<MemoryMatchLooks>();
    looks.Prepare();
    auto& minigame = root.AddComponent<MemoryMatchMinigame>();
    GameObject& controllerObject = SceneKit::Child(root, "Controller", Vec3(0.0f));
    auto& controller = controllerObject.AddComponent<MemoryMatchController>();
    minigame.SetController(&controller);
    MemoryMatchController::Links links;
    links.minigame = &minigame;
    if (boards) {
        for (std::size_t i = 0; i < boards.Value().Levels.size(); ++i) {
            links.levels.push_back(LevelTemplate(boards.Value().Levels[i], static_cast<int>(i), &looks));
        }
    } else {
        // The scene is still built, but with no levels, and the controller then ends the game as
        // won when asked to deal.
        scene.Ctx().GetLog().Error(boards.ErrorMessage());
    }

    // The target goes through TransformPoint because the root has been moved by WorldOffsetX.
    auto& camera = KindStage::Camera(root, {.Name = "MemoryMatchCamera",
                                            .Position = Vec3(0.0f, 12.0f, -5.6f),
                                            .Target = root.GetTransform().TransformPoint(Vec3(0.0f, 0.0f, 0.5f)),
                                            .FieldOfView = 50.0f,
                                            .Depth = 1.0f,
                                            .Background = Color::FromHex(0x2b3a55)});
    links.minigameCamera = &camera;
    KindStage::Light(root, {.Position = Vec3(0.0f, 8.0f, -3.0f), .EulerAngles = Vec3(60.0f, -20.0f, 0.0f)});

    SceneKit::Shape(root, "Table", looks.MeshOf(Shape::Box), looks.Plain(Color::FromHex(0x9a5b2c)),
                    Vec3(0.0f, -0.15f, -0.3f), Vec3(0.0f), Vec3(7.5f, 0.3f, 9.5f));
    SceneKit::Shape(root, "Felt", looks.MeshOf(Shape::Box), looks.Plain(Color::FromHex(0x1d6b45)),
                    Vec3(0.0f, 0.01f, BoardCentreZ), Vec3(0.0f), Vec3(6.0f, 0.02f, 4.6f));
    SceneKit::Label(root, "Title",
                    {.Text = "Match the same money!",
                     .Size = 0.45f,
                     .OutlineWidth = 0.45f * 0.08f,
                     .OutlineColor = Color::FromHex(0x20302a)},
                    Vec3(0.0f, 0.3f, 3.55f), Vec3(66.0f, 0.0f, 0.0f));

    // The loop index fills MoneyPositions and MoneyAnimators in the order of Denominations, which
    // the controller relies on to find a pile. The x positions run from -2.4 for 50 through 0 for
    // 200 to 2.4 for 1000.
    for (std::size_t i = 0; i < MemoryMatchController::Denominations.size(); ++i) {
        const int id = MemoryMatchController::Denominations[i];
        GameObject& pile = SceneKit::Child(root, fmt::format("Money{}Pos", id),
                                           Vec3(-2.4f + 1.2f * static_cast<float>(i), 0.0f, -2.6f));
        SceneKit::Shape(pile, "Tray", looks.MeshOf(Shape::RoundedBox), looks.Plain(Color::FromHex(0xb7831a)),
                        Vec3(0.0f, 0.04f, 0.0f), Vec3(0.0f), Vec3(1.05f, 0.08f, 0.65f));
        for (int n = 0; n < PileNotes; ++n) {
            auto& note = SceneKit::Shape(
                pile, fmt::format("PileNote{}", n), looks.MeshOf(Shape::Note), *looks.NoteMaterial(id),
                Vec3(0.0f, 0.1f + 0.04f * static_cast<float>(n), 0.0f), Vec3(0.0f), Vec3(0.88f, 1.0f, 1.0f));
            // Notes start hidden and are stacked 0.04 apart, a little more than their thickness of
            // 0.03; a match asks the pile for its next one.
            note.Owner().SetActive(false);
        }
        SceneKit::Label(pile, "Value",
                        {.Text = std::to_string(id),
                         .Size = 0.3f,
                         .OutlineWidth = 0.3f * 0.08f,
                         .OutlineColor = Color::FromHex(0x20302a)},
                        Vec3(0.0f, 0.2f, -0.6f), Vec3(66.0f, 0.0f, 0.0f));
        static const auto pileClips = Utilities::PileClips::Controller({{"AddMoney", Utilities::PileClips::GrowClip()}});
        auto& animator = Utilities::SceneClips::Attach(pile, pileClips);
        links.MoneyPositions[i] = &pile.GetTransform();
        links.MoneyAnimators[i] = &animator;
    }
    // The two points are 1.4 apart, so a matched pair, each block 1.25 wide, meets side by side
    // without overlapping.
    links.middlePointToMove1 = &SceneKit::Child(root, "MiddlePoint1", Vec3(-0.7f, 1.6f, -1.0f)).GetTransform();
    links.middlePointToMove2 = &SceneKit::Child(root, "MiddlePoint2", Vec3(0.7f, 1.6f, -1.0f)).GetTransform();
    links.tutorialTransFrom = &SceneKit::Child(root, "TutorialFrom", Vec3(0.0f)).GetTransform();
    links.tutorialTransTo = &SceneKit::Child(root, "TutorialTo", Vec3(0.0f)).GetTransform();
    using Hand = Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<Tutorial::EasyTutorialHandler>();
    // The phase has no objects yet, because no block exists at this point; the controller fills in
    // FromObject and ToObject after the preview.
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Click,
                                     .LoopType = Managers::TutorialManager::LoopType::PingPong}});
    links.easyTutorialHandler = &tutorial;
    // links is moved away here, so it must be complete before this line.
    controller.SetLinks(std::move(links));

    GameMechBehaviours::MiniGames::KindBot::AddTo<MemoryMatchBot>(root, bots);
}

} // namespace

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    // The boards are read now, when the prefab is made, and not each time it is built.
    return MakePrefab(options, MemoryMatchBoardList::Load(MemoryMatchBoardList::DefaultFile()));
}

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options,
                                                           Engine::Result<MemoryMatchBoardList> boards) {
    // Only the Bots value is captured, so the template doesn't depend on options staying alive.
    const CatalogOptions::Autoplay bots = options.Bots;
    return {
        .GameType = Managers::MiniGameTypes::MemoryMatch,
        .Template = {.Name = "MemoryMatch", .Build = [boards, bots](GameObject& root) { Build(root, boards, bots); }}};
}

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
