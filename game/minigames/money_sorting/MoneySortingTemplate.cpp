/*
 * Builds the money-sorting scene: table, three pile places, a deck of notes, camera, tutorial hand
 * and the optional bot. The levels arrive as a Result, which Prefab passes to KindPrefab together
 * with a build function. Build draws the banknote faces first, then creates the objects that show
 * them, collecting pointers in a Links value that goes to the manager once the scene is complete.
 * Denominations are handled by their index in AllPrices, which the faces, pile objects and note
 * skins share. Piles and skins start hidden and notes start disabled, to be switched on through
 * their components.
 */
#include "game/minigames/money_sorting/MoneySortingTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/render/SceneKit.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/NoteTable.h"
#include "game/minigames/framework/PileClips.h"
#include "game/minigames/money_sorting/MoneySortMiniGameManager.h"
#include "game/minigames/money_sorting/MoneySortingAutoplay.h"
#include "game/minigames/money_sorting/MoneySortingLevels.h"
#include "game/minigames/money_sorting/SortableMoneyBehaviour.h"
#include "game/minigames/money_sorting/SortingAreasBehaviour.h"
#include "game/minigames/money_sorting/SortingMoneyStackBehaviour.h"

#include <array>
#include <fmt/format.h>
#include <memory>

namespace SortingMoneyMiniGame {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Material;
using Engine::SceneKit;
using Engine::Vec3;
using GameMechBehaviours::MiniGames::KindStage;

// The order is a contract: SortableMoneyBehaviour takes skin 0 as 50 and skin 4 as 1000,
// SortingAreasBehaviour expects its stacks the same way, and the tints in Draw follow it by
// position. A new denomination also means enlarging each array declared with 5.
constexpr std::array<PriceTypes, 5> AllPrices{PriceTypes::Price_50, PriceTypes::Price_100, PriceTypes::Price_200,
                                              PriceTypes::Price_500, PriceTypes::Price_1000};
constexpr Vec3 NoteSize{1.5f, 0.03f, 0.75f};
// Distance between the centres of neighbouring pile places. Trays are 1.7 wide, so 1.75 leaves a
// gap of 0.05 between them.
constexpr float PileSpacing = 1.75f;
constexpr float PileDepth = 1.9f;
constexpr float DeckDepth = -1.9f;

// The kit of the scene's meshes, materials and the notes' faces, which the
// looks point at as long as the mini-game lives.
class MoneySortingArt : public SceneKit {
public:
    // The index is a position in AllPrices and must be 0 to 4. The pointer is null until Draw has
    // run.
    const Engine::Texture* Face(int index) const { return _faces[static_cast<std::size_t>(index)]; }
    Engine::MeshRenderer& Shape(GameObject& parent, std::string_view name, Engine::Mesh mesh, Material material,
                                const Vec3& position) {
        return SceneKit::Shape(parent, name, Keep(std::move(mesh)), Paint(std::move(material)), position);
    }
    // Must run before any pile or note is built, since their looks take the pointers from Face at
    // that moment.
    void Draw(const Engine::Font* font) {
        // Each denomination has its own colour, so a player tells the notes
        // apart before reading the numbers.
        constexpr std::array<std::array<std::uint32_t, 3>, 5> tints{{
            {0xe07b2f, 0x8a4310, 0xfbe3cc}, // 50: orange
            {0x2fa35f, 0x17613a, 0xdcf2d6}, // 100: green
            {0x3f7fe0, 0x1d4790, 0xd8e6fb}, // 200: blue
            {0x9a4fd0, 0x55227e, 0xeedcfa}, // 500: purple
            {0xd9a521, 0x7c5a08, 0xfbf0c8}, // 1000: gold
        }};
        for (std::size_t i = 0; i < AllPrices.size(); ++i) {
            Engine::Art::Palette palette;
            palette.Green = Color::FromHex(tints[i][0]);
            palette.DarkGreen = Color::FromHex(tints[i][1]);
            palette.PaleGreen = Color::FromHex(tints[i][2]);
            // Row i of the tints belongs to AllPrices[i], so i = 2 gives a blue 200 note with seed
            // 3. The 256 by 128 texture has the 2:1 shape of NoteSize, 1.5 by 0.75.
            _faces[i] = &Keep(Engine::Art::BanknoteTexture(
                {.Value = static_cast<int>(AllPrices[i]), .Seed = static_cast<std::uint32_t>(i + 1), .ValueFont = font},
                256, 128, palette));
        }
    }

private:
    std::array<const Engine::Texture*, 5> _faces{};
};

// Makes one pile place holding a pile object for each denomination, since the prices of a level
// are not known here; SetStackObject later shows the one that is wanted.
SortingAreasBehaviour& BuildArea(GameObject& container, const char* name, float x, MoneySortingArt& art) {
    GameObject& areaObject = SceneKit::Child(container, name, Vec3(x, 0.0f, 0.0f));
    std::array<SortingMoneyStackBehaviour*, 5> stacks{};
    for (std::size_t i = 0; i < AllPrices.size(); ++i) {
        const int value = static_cast<int>(AllPrices[i]);
        GameObject& pile = SceneKit::Child(areaObject, "Pile", Vec3(0.0f));
        pile.Name = fmt::format("Pile{}", value);
        // A tray under a pile of notes of this value, its value written in
        // front, lying on the table and read from the player's side.
        Utilities::NoteTable::PileLooks(art, pile,
                                        {.TraySize = Vec3(1.7f, 0.1f, 0.95f),
                                         .NotesSize = Vec3(1.5f, 0.3f, 0.75f),
                                         .NotesHeight = 0.25f,
                                         .NotesFace = art.Face(static_cast<int>(i))});
        SceneKit::Label(pile, "Label",
                        {.Text = fmt::format("{}", value),
                         .Size = 0.42f,
                         .OutlineWidth = 0.04f,
                         .OutlineColor = Color::FromHex(0x20302a),
                         .TextColor = Color::FromHex(0xffe58a)},
                        Vec3(0.0f, 0.12f, -0.75f), Vec3(70.0f, 0.0f, 0.0f));
        // Notes fly to this point, 0.42 above the pile's origin. As a child of the pile it follows
        // the pile's movement.
        GameObject& landing = SceneKit::Child(pile, "AnimationStartPoint", Vec3(0.0f, 0.42f, 0.0f));
        auto& animator = pile.AddComponent<Engine::Animator>();
        // The key has to match the trigger name that SortingMoneyStackBehaviour::AddMoney sets.
        animator.SetController(Utilities::PileClips::Controller({{"AddMoney", Utilities::PileClips::AddMoney()}}));
        auto& stack = pile.AddComponent<SortingMoneyStackBehaviour>();
        stack.SetLinks({.Animator = &animator, .AnimationStartPoint = &landing, .AreaType = AllPrices[i]});
        // All five piles stand on the same spot, so they stay hidden until one is chosen.
        pile.SetActive(false);
        stacks[i] = &stack;
    }
    auto& area = areaObject.AddComponent<SortingAreasBehaviour>();
    area.SetStacks(stacks);
    return area;
}

void Build(GameObject& root, const MoneySortingLevels& levels, GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots) {
    auto& art = root.AddComponent<MoneySortingArt>();
    art.Draw(Utilities::NoteTable::ValueFont(root));

    auto& manager = root.AddComponent<MoneySortMiniGameManager>();
    MoneySortMiniGameManager::Links links;
    links.SortingMoneyLevelsList = levels.Levels;
    links.ScoreAmount = levels.ScoreAmount;

    // Looking a little up the table keeps the growing piles below the HUD band.
    auto& camera = KindStage::Camera(root, {.Name = "MoneySortCamera",
                                            .Position = Vec3(0.0f, 8.6f, -5.2f),
                                            .Target = Vec3(0.0f, 0.0f, 0.5f),
                                            .FieldOfView = 50.0f,
                                            .Background = Color::FromHex(0x155e3a)});
    links.MoneySortCamera = &camera;
    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Drag,
                                     .LoopType = Managers::TutorialManager::LoopType::Normal}});
    links.TutorialHandler = &tutorial;

    // Centred at -0.2 with a height of 0.4, the felt has its top at y = 0, the level on which the
    // piles and the deck are placed.
    art.Shape(root, "Table", Engine::Primitives::RoundedBox({.Size = Vec3(6.6f, 0.4f, 7.4f), .Radius = 0.2f}),
              {.Name = "Felt", .MainColor = Color::FromHex(0x2f8f5b)}, Vec3(0.0f, -0.2f, 0.0f));
    // Larger than the felt by 0.4 in width and depth, so 0.2 shows on each side, and its top at
    // -0.25 stays below the felt.
    art.Shape(root, "Rim", Engine::Primitives::RoundedBox({.Size = Vec3(7.0f, 0.4f, 7.8f), .Radius = 0.22f}),
              {.Name = "Wood", .MainColor = Color::FromHex(0x9a5b2c)}, Vec3(0.0f, -0.45f, 0.0f));

    // The three places are children of the animator's object, so one clip on it moves the whole
    // row.
    links.StackContainerAnimator = &Utilities::NoteTable::StackContainer(root, Vec3(0.0f, 0.0f, PileDepth));
    GameObject& container = links.StackContainerAnimator->Owner();
    links.LeftStack = &BuildArea(container, "LeftStack", -PileSpacing, art);
    links.MidStack = &BuildArea(container, "MidStack", 0.0f, art);
    links.RightStack = &BuildArea(container, "RightStack", PileSpacing, art);

    GameObject& deck = Utilities::NoteTable::Deck(root, Vec3(0.0f, 0.0f, DeckDepth));
    art.Shape(deck, "Mat", Engine::Primitives::Box({.Size = Vec3(1.9f, 0.01f, 1.15f)}),
              {.Name = "Mat", .MainColor = Color::FromHex(0x17613a)}, Vec3(0.0f, 0.005f, 0.0f));
    links.MoneyEnteranceAnimEventTriggerDetector = &Utilities::NoteTable::DeckEntrance(deck);
    // One controller serves all the notes; "Idle" is the trigger that SetData sets.
    const auto noteClips = Utilities::PileClips::Controller({{"Idle", Utilities::PileClips::Still("Idle")}});
    // One mesh serves all the skins: 16 notes with 5 skins each make 80 shapes that differ only in
    // their texture.
    const Engine::Mesh& noteMesh = art.Keep(Engine::Primitives::Box({.Size = NoteSize}));
    // The full deck is made whatever the levels ask for; SetData without a type hides a note that
    // is not needed. Heights step by 0.035 for notes 0.03 thick, which keeps 0.005 between
    // neighbours: note 0 lies at 0.03 and note 15 at 0.555.
    for (int i = 0; i < DeckNoteCount; ++i) {
        // Note 0 lies at the bottom; the deck is played from the top down.
        GameObject& noteObject = Utilities::NoteTable::DeckNote(deck, i, 0.03f + 0.035f * static_cast<float>(i),
                                                                Engine::Vec2(NoteSize.x, NoteSize.z));
        auto& animator = noteObject.AddComponent<Engine::Animator>();
        animator.SetController(noteClips);
        SortableMoneyBehaviour::Links noteLinks{.Animator = &animator};
        for (std::size_t p = 0; p < AllPrices.size(); ++p) {
            GameObject& skin =
                SceneKit::Shape(noteObject, "Skin", noteMesh,
                                art.Paint({.Name = "Banknote", .MainTexture = art.Face(static_cast<int>(p))}))
                    .Owner();
            skin.Name = fmt::format("Skin{}", static_cast<int>(AllPrices[p]));
            skin.SetActive(false);
            noteLinks.Skins[p] = &skin;
        }
        auto& note = noteObject.AddComponent<SortableMoneyBehaviour>();
        note.SetLinks(noteLinks);
        // TakesInput refuses a disabled note, so no note can be dragged until something enables
        // it.
        note.SetEnabled(false);
        // Pushed from the bottom up, so the last entry is the top note.
        links.MoneyBehaviours.push_back(&note);
    }
    // The links are moved away here, so whatever fills them has to come before this line.
    manager.SetLinks(std::move(links));

    GameMechBehaviours::MiniGames::KindBot::AddTo<MoneySortingAutoplay>(root, bots);
}

Managers::MiniGameSystemManager::MiniGamePrefab Prefab(Engine::Result<MoneySortingLevels> levels,
                                                       GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots) {
    // A failed Result is passed on unopened. The build function holds its own copy of bots,
    // because it may run after this call has returned.
    return GameMechBehaviours::MiniGames::KindPrefab(
        Managers::MiniGameTypes::MoneySorting, "MoneySorting", std::move(levels),
        [bots](GameObject& root, const MoneySortingLevels& built) { Build(root, built, bots); });
}

} // namespace

// Takes the levels as given, so the caller must already have limited their decks to DeckNoteCount.
Engine::Template MakeTemplate(Engine::Result<MoneySortingLevels> levels,
                              GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots) {
    return Prefab(std::move(levels), bots).Template;
}

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    // The load limit equals the number of notes Build makes, so a loaded level cannot ask for a
    // note that does not exist.
    return Prefab(MoneySortingLevels::Load(MoneySortingLevels::DefaultFile(), DeckNoteCount), options.Bots);
}

} // namespace SortingMoneyMiniGame
