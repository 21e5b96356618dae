/*
 * Builds the mini-game's scene in code: camera, light, table, note layers, shredder and money
 * stack. MakePrefab stores the level list in a build function; when that runs, Build adds the
 * components and gathers pointers to them in one Links value. The looks are prepared first,
 * because every shape takes its mesh and material from them. The links go to the manager only at
 * the end, when all the parts exist, and the bot setting is applied after that.
 */
#include "game/minigames/find_the_odd/FindTheOddTemplate.h"

#include "engine/app/Context.h"
#include "engine/render/SceneKit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/find_the_odd/FindTheOddClips.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/find_the_odd/FindTheOddBot.h"
#include "game/minigames/find_the_odd/FindTheOddDeckBehaviour.h"
#include "game/minigames/find_the_odd/FindTheOddLevel.h"
#include "game/minigames/find_the_odd/FindTheOddLooks.h"
#include "game/minigames/find_the_odd/FindTheOddMiniGameManager.h"
#include "game/minigames/find_the_odd/FindTheOddMoneyBehaviour.h"
#include "game/minigames/find_the_odd/FindTheOddShredderBehaviour.h"
#include "game/minigames/find_the_odd/FindTheOddStackBehaviour.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/framework/InputEventHandler.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::FindTheOdd {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using Shape = FindTheOddLooks::Shape;

// The glow colours of the layers, in the order of LayerColorTypes.
constexpr std::array<std::uint32_t, 5> LayerGlows{0x3ddc6e, 0x3aa0ff, 0xd2561c, 0xffa630, 0xa050e0};

// Note slots of a layer: two columns, three rows, top row first.
Vec3 SlotPosition(int slot) {
    // Even slots go left and odd ones right: slot 3 lands at x 0.9 in the middle row, z 1.6 - 1.05
    // = 0.55.
    const float x = (slot % 2 == 0) ? -0.9f : 0.9f;
    // The division must stay an integer one, done before the cast; as a float, slot 3 would sit
    // one and a half rows down, out of line with slot 2.
    const float z = 1.6f - 1.05f * static_cast<float>(slot / 2);
    return Vec3(x, 0.0f, z);
}

// The note object holds the collider, input handler, animator and behaviour, while the mesh and
// the glows are its children. The behaviour gets its links by value, so they must be filled before
// SetLinks.
FindTheOddMoneyBehaviour& BuildNote(GameObject& layer, FindTheOddLooks& looks, int slot) {
    GameObject& note = SceneKit::Child(layer, fmt::format("Money{}", slot), SlotPosition(slot));
    note.AddComponent<InputControllers::InputEventHandler>();
    // Columns are 1.8 apart and rows 1.05, so the boxes leave a gap of 0.3 both ways. Their height
    // of 0.12 is more than the 0.07 step between layers, so boxes of neighbouring layers overlap;
    // this works because only the current layer takes taps.
    note.AddComponent<Engine::BoxCollider>().SetSize(Vec3(1.5f, 0.12f, 0.75f));
    // Made on the first call only; later notes attach the same clips.
    static const auto noteClips = FindTheOddClips::Note();
    auto& animator = Utilities::SceneClips::Attach(note, noteClips);
    FindTheOddMoneyBehaviour::Links links;
    GameObject& mesh = SceneKit::Child(note, "Mesh", Vec3(0.0f, 0.02f, 0.0f));
    links.Mesh =
        &mesh.AddComponent<Engine::MeshRenderer>(&looks.MeshOf(Shape::Note), looks.NoteMaterial(Engine::Colors::White));
    links.MoneyAnim = &animator;
    // The index ties name, glow colour and ColorEffects slot together, and SetData looks the slot
    // up by colour number. Keep this order equal to LayerGlows and LayerColorTypes, with a name
    // for each entry.
    const char* names[] = {"ParticleGreen", "ParticleBlue", "ParticleDarkOrange", "ParticleOrange", "ParticlePurple"};
    for (std::size_t c = 0; c < LayerGlows.size(); ++c) {
        auto& glow =
            SceneKit::Shape(note, names[c], looks.MeshOf(Shape::Box), looks.Plain(Color::FromHex(LayerGlows[c]), false),
                            Vec3(0.0f, -0.01f, 0.0f), Vec3(0.0f), Vec3(1.66f, 0.02f, 0.9f));
        // Off from the start, so no glow shows until SetData picks one.
        glow.Owner().SetActive(false);
        links.ColorEffects[c] = &glow.Owner();
    }
    auto& money = note.AddComponent<FindTheOddMoneyBehaviour>();
    money.SetLinks(links);
    return money;
}

void Build(GameObject& root, const Engine::Result<FindTheOddLevelList>& levels, CatalogOptions::Autoplay bots) {
    Engine::Scene& scene = root.GetScene();
    root.Name = "FindTheOdd";
    // Must come before the camera: TransformPoint below uses the root's place in the world, and
    // without the offset the camera would aim 100 units to the side.
    root.GetTransform().SetPosition(Vec3(WorldOffsetX, 0.0f, 0.0f));
    auto& looks = root.AddComponent<FindTheOddLooks>();
    looks.Prepare();
    auto& manager = root.AddComponent<FindTheOddMiniGameManager>();
    FindTheOddMiniGameManager::Links links;
    links.Looks = &looks;
    if (levels) {
        // The result is read through a const reference, so the list is copied and a later build
        // still finds it whole.
        manager.SetLevels(levels.Value().Levels, levels.Value().ScoreAmount);
    } else {
        scene.Ctx().GetLog().Error(levels.ErrorMessage());
    }

    auto& camera = KindStage::Camera(root, {.Name = "FindTheOddCamera",
                                            .Position = Vec3(0.0f, 11.5f, -5.2f),
                                            .Target = root.GetTransform().TransformPoint(Vec3(0.0f, 0.0f, 0.4f)),
                                            .FieldOfView = 50.0f,
                                            .Depth = 1.0f,
                                            .Background = Color::FromHex(0x24483a)});
    links.FindTheOddCamera = &camera;
    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    // The single phase names no note, because the counterfeit's slot depends on the level being
    // played.
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Click,
                                     .LoopType = Managers::TutorialManager::LoopType::Normal,
                                     .Time = 0.6f}});
    links.TutorialHandler = &tutorial;
    KindStage::Light(root, {.Position = Vec3(0.0f, 8.0f, -3.0f), .EulerAngles = Vec3(60.0f, 20.0f, 0.0f)});

    // A box 0.3 high centred at -0.15 puts the table top at local height 0, the level the shredder
    // and the stack stand on.
    SceneKit::Shape(root, "Table", looks.MeshOf(Shape::Box), looks.Plain(Color::FromHex(0x9a5b2c)),
                    Vec3(0.0f, -0.15f, -0.2f), Vec3(0.0f), Vec3(7.0f, 0.3f, 9.0f));
    SceneKit::Shape(root, "Felt", looks.MeshOf(Shape::Box), looks.Plain(Color::FromHex(0x1d6b45)),
                    Vec3(0.0f, 0.01f, 0.55f), Vec3(0.0f), Vec3(4.4f, 0.02f, 3.6f));
    GameObject& title = SceneKit::Child(root, "Title", Vec3(0.0f, 0.3f, 3.0f));
    // The camera looks down at about 64 degrees (11.5 down over 5.6 forward), so a tilt of 66
    // turns the text almost squarely to it.
    title.GetTransform().SetLocalEulerAngles(Vec3(66.0f, 0.0f, 0.0f));
    auto& text = title.AddComponent<Engine::TextMesh>();
    text.SetText("Tap the fake note!");
    text.SetSize(0.55f);
    text.SetOutline(0.04f, Color::FromHex(0x20302a));

    // The layers, the top one highest; each lower one peeks out beneath.
    for (int i = 0; i < FindTheOddLevelList::MaxLayers; ++i) {
        // Index 0 gets the greatest height and the last layer 0.06. With three layers the heights
        // would be 0.20, 0.13 and 0.06.
        const float height = 0.06f + 0.07f * static_cast<float>(FindTheOddLevelList::MaxLayers - 1 - i);
        GameObject& layerObject = SceneKit::Child(root, fmt::format("Layer{}", i), Vec3(0.0f, height, 0.0f));
        auto& layer = layerObject.AddComponent<FindTheOddStackBehaviour>();
        for (int slot = 0; slot < FindTheOddLevelList::NotesPerLayer; ++slot) {
            // Slot order matters, since the counterfeit is given as a 1-based position in this
            // list: position 3 is slot 2, the left note of the middle row.
            layer.moneysList.push_back(&BuildNote(layerObject, looks, slot));
        }
        links.LayersObjectsList.push_back(&layer);
    }

    // The shredder, bottom left.
    GameObject& shredderObject = SceneKit::Child(root, "Shredder", Vec3(-1.5f, 0.0f, -2.6f));
    // The clips are built from the shredder's local position, so it must already stand in its
    // final place; moving it later would leave them with the old one.
    links.ShredderAnimator = &Utilities::SceneClips::Attach(
        shredderObject, FindTheOddClips::Shredder(shredderObject.GetTransform().LocalPosition()));
    SceneKit::Shape(shredderObject, "Body", looks.MeshOf(Shape::RoundedBox), looks.Plain(Color::FromHex(0x4a5560)),
                    Vec3(0.0f, 0.5f, 0.0f), Vec3(0.0f), Vec3(2.0f, 1.0f, 1.1f));
    SceneKit::Shape(shredderObject, "Slot", looks.MeshOf(Shape::Box), looks.Plain(Color::FromHex(0x111418)),
                    Vec3(0.0f, 1.0f, 0.0f), Vec3(0.0f), Vec3(1.7f, 0.04f, 0.2f));
    // The body's front face is at z -0.55, so the lamp at -0.56 just shows in front of it. The
    // quarter turn points the flat end of the cylinder forward.
    SceneKit::Shape(shredderObject, "Light", looks.MeshOf(Shape::Cylinder),
                    looks.Plain(Color::FromHex(0xe0433a), false), Vec3(0.7f, 0.7f, -0.56f), Vec3(0.0f),
                    Vec3(0.16f, 0.02f, 0.16f))
        .Owner()
        .GetTransform()
        .SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    auto& fake = SceneKit::Shape(shredderObject, "ShredderFakeMoney", looks.MeshOf(Shape::Note),
                                 *looks.NoteMaterial(Engine::Colors::White), Vec3(0.0f, 1.05f, 0.25f), Vec3(0.0f),
                                 Vec3(0.9f, 1.0f, 0.9f));
    links.ShredderFakeMoney = &fake;
    std::vector<Engine::Renderer*> bits;
    // Six strips run from x -0.6 to 0.6, the odd ones 0.08 further forward: strip 1 lies at x
    // -0.36, z -0.83.
    for (int b = 0; b < 6; ++b) {
        auto& bit = SceneKit::Shape(
            shredderObject, fmt::format("Strip{}", b), looks.MeshOf(Shape::Box),
            *looks.NoteMaterial(Engine::Colors::White),
            Vec3(-0.6f + 0.24f * static_cast<float>(b), 0.05f, -0.75f - 0.08f * static_cast<float>(b % 2)), Vec3(0.0f),
            Vec3(0.12f, 0.03f, 0.5f));
        bits.push_back(&bit);
    }
    auto& shredder = shredderObject.AddComponent<FindTheOddShredderBehaviour>();
    shredder.SetRenderers(std::move(bits));
    links.Shredder = &shredder;
    // Set 0.2 above the slot, so the counterfeit arrives over the opening and not inside the body.
    GameObject& shredPoint = SceneKit::Child(shredderObject, "MoneyToShredPoint", Vec3(0.0f, 1.2f, 0.0f));
    links.MoneyToShredInitialTransform = &shredPoint.GetTransform();

    // The money stack, bottom right.
    GameObject& stackObject = SceneKit::Child(root, "MoneyStack", Vec3(1.5f, 0.0f, -2.6f));
    auto& stackAnimator = Utilities::SceneClips::Attach(stackObject, FindTheOddClips::Stack());
    auto& detector = stackObject.AddComponent<Utilities::AnimEventTriggerDetector>();
    // This must be the same animator that goes into the links, because a found layer waits for the
    // end event of the stack's animation.
    detector.Listen(stackAnimator);
    links.MoneyStackAnimator = &stackAnimator;
    links.DeckingEndDetector = &detector;
    SceneKit::Shape(stackObject, "Tray", looks.MeshOf(Shape::RoundedBox), looks.Plain(Color::FromHex(0xb7831a)),
                    Vec3(0.0f, 0.06f, 0.0f), Vec3(0.0f), Vec3(1.9f, 0.12f, 1.1f));
    std::vector<Engine::Renderer*> deckNotes;
    for (int n = 0; n < 5; ++n) {
        auto& note = SceneKit::Shape(stackObject, fmt::format("DeckMoney{}", n), looks.MeshOf(Shape::Note),
                                     *looks.NoteMaterial(Engine::Colors::White),
                                     Vec3(0.0f, 0.14f + 0.045f * static_cast<float>(n), 0.0f), Vec3(0.0f), Vec3(1.0f));
        deckNotes.push_back(&note);
    }
    // The top note of the pile, at height 0.14 + 4 * 0.045 = 0.32. Take it before the vector is
    // moved into the deck, as back() needs a filled vector.
    links.MoneyDeckFakeMoney = deckNotes.back();
    auto& deck = stackObject.AddComponent<FindTheOddDeckBehaviour>();
    deck.SetRenderers(std::move(deckNotes));
    links.Deck = &deck;
    // Stands 0.13 above the top note; SendToDeckThis adds its threshold to this height.
    GameObject& deckPoint = SceneKit::Child(stackObject, "MoneyToDeckPoint", Vec3(0.0f, 0.45f, 0.0f));
    links.MoneyToDeckInitialTransform = &deckPoint.GetTransform();

    manager.SetLinks(std::move(links));
    GameMechBehaviours::MiniGames::KindBot::AddTo<FindTheOddBot>(root, bots);
}

} // namespace

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    return MakePrefab(options, FindTheOddLevelList::Load(FindTheOddLevelList::DefaultFile()));
}

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options,
                                                           Engine::Result<FindTheOddLevelList> levels) {
    // Copied out because the build function may run after the caller's options are gone; the
    // lambda holds its own copies of this and the levels.
    const CatalogOptions::Autoplay bots = options.Bots;
    return {
        .GameType = Managers::MiniGameTypes::FindTheOdd,
        .Template = {.Name = "FindTheOdd", .Build = [levels, bots](GameObject& root) { Build(root, levels, bots); }}};
}

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
