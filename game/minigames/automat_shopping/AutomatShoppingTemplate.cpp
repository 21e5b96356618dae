/*
 * Builds the vending machine scene in code and wraps it as a mini-game prefab. Both MakePrefab
 * overloads go through Prefab, which packs a level list, an error text and a builder that calls
 * Build on the root object. Build makes the machine, the trigger and the note piles as children of
 * that root and notes the objects the manager needs in one Links value. The order matters: the
 * looks are prepared before a part is made, and the links are handed over once they are filled in.
 */
#include "game/minigames/automat_shopping/AutomatShoppingTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/render/SceneKit.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/app/Context.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/automat_shopping/AutomatMachineClips.h"
#include "game/minigames/automat_shopping/AutomatMoneyBehaviour.h"
#include "game/minigames/automat_shopping/AutomatShoppingAutoplay.h"
#include "game/minigames/automat_shopping/AutomatShoppingLooks.h"
#include "game/minigames/automat_shopping/AutomatShoppingMiniGameManager.h"
#include "game/minigames/automat_shopping/AutomatStackBehaviour.h"
#include "game/minigames/automat_shopping/AutomatStackContainerBehaviour.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"

#include <fmt/format.h>
#include <memory>

namespace AutomatShoppingMiniGame {
namespace {

using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using GameMechBehaviours::GameItems::AutomatMoneyBehaviour;
using GameMechBehaviours::GameItems::AutomatStackBehaviour;
using GameMechBehaviours::GameItems::AutomatStackContainerBehaviour;
using GameMechBehaviours::MiniGames::KindStage;
using Shape = AutomatShoppingLooks::Shape;
using Look = AutomatShoppingLooks::Look;

// The note boxes reach from z -1.3 to -0.5, well short of the trigger, which begins at z 1.0, so a
// note at rest does not touch it.
constexpr float PileZ = -0.9f;
// A note's box is 1.6 wide, which leaves about 0.4 between neighbouring places.
constexpr float PileSpacing = 2.0f;
constexpr int ScoreAmount = 100;

// Puts the text on a child of its own and returns the component, so Build can keep a pointer to
// it. The outline grows with the size: 0.5 gives 0.03. The label shows "0" until its text is set
// again.
Engine::TextMesh& Label(GameObject& parent, const char* name, const Vec3& localPosition, float size) {
    GameObject& object = SceneKit::Child(parent, name, localPosition);
    auto& text = object.AddComponent<Engine::TextMesh>();
    text.SetSize(size);
    text.SetOutline(size * 0.06f, Engine::Colors::Black);
    text.SetText("0");
    return text;
}

// Makes PileSize notes of one value under the given place. The loop goes from the bottom up and
// the list keeps that order, which SetMoneyBehaviours expects: the last entry is the top note.
AutomatStackBehaviour& Pile(GameObject& place, int value, AutomatShoppingLooks& looks) {
    GameObject& pileObject = SceneKit::Child(place, fmt::format("Pile{}", value), Engine::Vectors::Zero);
    auto& pile = pileObject.AddComponent<AutomatStackBehaviour>();
    std::vector<AutomatMoneyBehaviour*> notes;
    for (int i = 0; i < PileSize; ++i) {
        // Slightly turned each, like a pile put down by hand.
        GameObject& slot =
            SceneKit::Child(pileObject, fmt::format("Slot{}", i), Vec3(0.0f, 0.03f * static_cast<float>(i), 0.0f));
        // Gives whole degrees from -4 to 4 without a random source, so a pile looks the same in
        // each run: notes 0, 1, 2 and 3 turn by -4, 3, 1 and -1.
        slot.GetTransform().SetLocalEulerAngles(Vec3(0.0f, static_cast<float>((i * 7) % 9) - 4.0f, 0.0f));
        // Height and turn belong to the slot, so the note's own resting pose is simply zero
        // relative to its parent.
        GameObject& noteObject = SceneKit::Child(slot, fmt::format("Money{}", i), Engine::Vectors::Zero);
        noteObject.AddComponent<InputControllers::InputEventHandler>();
        noteObject.AddComponent<Engine::MeshRenderer>(&looks.MeshOf(Shape::Note), &looks.NoteFace(value));
        auto& body = noteObject.AddComponent<Engine::Rigidbody>();
        // Kinematic and without gravity, the notes stay where code puts them. Their boxes are 0.1
        // high on slots only 0.03 apart and so overlap; dynamic bodies would push each other off
        // the pile.
        body.SetType(Engine::Rigidbody::BodyType::Kinematic);
        body.SetUseGravity(false);
        noteObject.AddComponent<Engine::BoxCollider>().SetSize(Vec3(1.6f, 0.1f, 0.8f));
        notes.push_back(&noteObject.AddComponent<AutomatMoneyBehaviour>());
    }
    pile.SetMoneyBehaviours(std::move(notes));
    return pile;
}

// Fills the root with the whole scene. The manager gets its levels near the start but its links
// near the end, because the links point at objects made in between.
void Build(GameObject& root, const std::vector<AutomatShoppingLevel>& levels,
           GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots) {
    auto& looks = root.AddComponent<AutomatShoppingLooks>();
    // Has to come before the Part, MeshOf and MaterialOf calls below, and before Pile, which draws
    // on the same looks.
    looks.Prepare();
    auto& manager = root.AddComponent<AutomatShoppingMiniGameManager>();
    manager.SetLevels(levels);
    AutomatShoppingMiniGameManager::Links links;
    links.ScoreAmount = ScoreAmount;

    looks.Part(root, "Floor", Shape::Floor, Look::FloorTiles, Vec3(0.0f, -0.06f, 2.0f), Vec3(1.0f));

    auto& camera = KindStage::Camera(root, {.Name = "AutomatShoppingCamera",
                                            .Position = Vec3(0.0f, 8.6f, -6.8f),
                                            .Target = Vec3(0.0f, 2.6f, 1.2f),
                                            .Background = Engine::Color::FromHex(0xf3e7cf)});
    links.AutomatShoppingCamera = &camera;

    // The machine stands behind the piles, its front facing the player.
    GameObject& machine = SceneKit::Child(root, "Automat", Vec3(0.0f, 0.0f, 3.4f));
    auto& animator = root.AddComponent<Engine::Animator>();
    // The animator sits on the root and not on the machine, so the controller is given the
    // machine's place under the root. The machine must therefore exist at its final position by
    // now.
    animator.SetController(AutomatMachineClips::Controller(machine.GetTransform().LocalPosition()));
    links.SceneAnimator = &animator;
    looks.Part(machine, "Body", Shape::Box, Look::MachineRed, Vec3(0.0f, 2.3f, 0.0f), Vec3(4.6f, 4.6f, 1.6f));
    looks.Part(machine, "Base", Shape::Box, Look::Trim, Vec3(0.0f, 0.1f, -0.1f), Vec3(4.8f, 0.3f, 1.8f));
    // The body is 1.6 deep, so its front face is at local z -0.8. The front parts use slightly
    // smaller z values, -0.81 to -0.9, to lie in layers before it and not inside it.
    looks.Part(machine, "WindowFrame", Shape::Box, Look::Trim, Vec3(-0.6f, 3.0f, -0.81f), Vec3(2.9f, 2.3f, 0.05f));
    GameObject& window = SceneKit::Child(machine, "Window", Vec3(-0.6f, 3.0f, -0.9f));
    looks.Part(window, "Glass", Shape::Box, Look::Glass, Vec3(0.0f, 0.0f, -0.02f), Vec3(2.7f, 2.1f, 0.02f));
    looks.Part(window, "Shelf", Shape::Box, Look::Trim, Vec3(0.0f, -0.75f, 0.0f), Vec3(2.6f, 0.08f, 0.3f));

    // The star and both stones are centred on the same spot of the window. The star is a flat
    // quad, moved 0.05 towards the player, which also puts it in front of the glass at -0.02.
    GameObject& star = SceneKit::Child(window, "YellowStar", Vec3(0.0f, 0.05f, -0.05f));
    star.GetTransform().SetLocalScale(Vec3(1.4f));
    star.AddComponent<Engine::MeshRenderer>(&looks.MeshOf(Shape::Quad), &looks.MaterialOf(Look::Star));
    links.YellowStar = &star;
    GameObject& green = SceneKit::Child(window, "GreenDiamond", Vec3(0.0f, 0.05f, 0.0f));
    // The stretch is on the "Stone" child, so the linked parent keeps its own scale free of it.
    looks.Part(green, "Stone", Shape::Gem, Look::GreenGem, Engine::Vectors::Zero, Vec3(1.1f, 1.3f, 1.1f));
    links.GreenDiamond = &green;
    GameObject& white = SceneKit::Child(window, "WhiteDiamond", Vec3(0.0f, 0.05f, 0.0f));
    looks.Part(white, "Stone", Shape::Gem, Look::WhiteGem, Engine::Vectors::Zero, Vec3(1.1f, 1.3f, 1.1f));
    links.WhiteDiamond = &white;

    // The price tag under the window and the display beside it.
    looks.Part(machine, "PriceTagPlate", Shape::Box, Look::Tag, Vec3(-0.6f, 1.45f, -0.82f), Vec3(1.6f, 0.6f, 0.05f));
    // The plate's front is at z -0.845, so at -0.9 the text stands clear of it.
    links.CurrentPriceTagText = &Label(machine, "PriceTag", Vec3(-0.6f, 1.45f, -0.9f), 0.5f);
    looks.Part(machine, "DisplayPanel", Shape::Box, Look::Screen, Vec3(1.55f, 3.6f, -0.82f), Vec3(1.2f, 0.7f, 0.05f));
    links.InsertedMoneyText = &Label(machine, "InsertedMoney", Vec3(1.55f, 3.6f, -0.9f), 0.5f);
    looks.Part(machine, "SlotPlate", Shape::Box, Look::Trim, Vec3(1.55f, 2.5f, -0.82f), Vec3(1.2f, 0.5f, 0.05f));
    looks.Part(machine, "Slot", Shape::Box, Look::Slot, Vec3(1.55f, 2.5f, -0.86f), Vec3(1.0f, 0.08f, 0.04f));

    // Start and end differ only in z, -1.0 against 0.2, so the way between them is a straight
    // push: from 0.2 in front of the machine's face to 1.0 behind it, still inside the body.
    GameObject& mouth = SceneKit::Child(machine, "InsertMoneyInitialTransform", Vec3(1.55f, 2.5f, -1.0f));
    mouth.GetTransform().SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
    links.InsertMoneyInitialTransform = &mouth;
    GameObject& end = SceneKit::Child(machine, "InsertMoneyEndTransform", Vec3(1.55f, 2.5f, 0.2f));
    end.GetTransform().SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
    links.InsertMoneyEndTransform = &end;

    // Dragging a note onto the green pad in front of the machine puts it in.
    GameObject& trigger = SceneKit::Child(root, "MachineTrigger", Vec3(0.0f, 0.0f, 1.7f));
    trigger.Tag = AutomatMoneyBehaviour::MachineTag;
    auto& triggerBox = trigger.AddComponent<Engine::BoxCollider>();
    triggerBox.SetSize(Vec3(4.6f, 1.2f, 1.4f));
    // As a trigger it reports an overlap but does not stop the note from entering.
    triggerBox.SetIsTrigger(true);
    looks.Part(trigger, "Pad", Shape::Box, Look::Pad, Vec3(0.0f, -0.04f, 0.0f), Vec3(4.6f, 0.02f, 1.4f));
    links.MachineTrigger = &trigger;

    // The addresses of the three link fields let one loop fill them. Index s sets the field, the
    // position and the side together: 0, 1 and 2 give x -2, 0 and 2. The cast needs Side to number
    // its places in this same order.
    AutomatStackContainerBehaviour** places[] = {&links.LeftMoneyStack, &links.MidMoneyStack, &links.RightMoneyStack};
    for (int s = 0; s < 3; ++s) {
        GameObject& placeObject = SceneKit::Child(root, fmt::format("StackPlace{}", s),
                                                  Vec3(PileSpacing * static_cast<float>(s - 1), 0.0f, PileZ));
        auto& place = placeObject.AddComponent<AutomatStackContainerBehaviour>();
        // The four piles of a place are all built at its origin, one inside the other.
        place.SetLinks({
            .Price10Stack = &Pile(placeObject, 10, looks),
            .Price20Stack = &Pile(placeObject, 20, looks),
            .Price50Stack = &Pile(placeObject, 50, looks),
            .Price100Stack = &Pile(placeObject, 100, looks),
            .PlaceSide = static_cast<Side>(s),
        });
        *places[s] = &place;
    }
    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Drag,
                                     .LoopType = Managers::TutorialManager::LoopType::Normal}});
    links.TutorialHandler = &tutorial;
    // Must follow the loop and the tutorial, which set the last pointers in this local value.
    manager.SetLinks(links);

    GameMechBehaviours::MiniGames::KindBot::AddTo<AutomatShoppingAutoplay>(root, bots);
}

} // namespace

namespace {

// The builder runs after this function has returned, so it holds its own copy of bots. The levels
// do not go into the capture; they come back to the builder as its second argument.
Managers::MiniGameSystemManager::MiniGamePrefab Prefab(GameMechBehaviours::MiniGames::CatalogOptions::Autoplay bots,
                                                       std::vector<AutomatShoppingLevel> list, std::string loadError) {
    return GameMechBehaviours::MiniGames::KindPrefab(
        Managers::MiniGameTypes::AutomatShopping, "AutomatShopping", std::move(list), std::move(loadError),
        [bots](GameObject& root, const std::vector<AutomatShoppingLevel>& levels) { Build(root, levels, bots); });
}

} // namespace

// A failed load still gives a prefab: the list is empty and the loader's message travels with it.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    auto loaded = AutomatShoppingLevels::Load(AutomatShoppingLevels::DefaultFile());
    if (!loaded) {
        return Prefab(options.Bots, {}, loaded.ErrorMessage());
    }
    return Prefab(options.Bots, std::move(loaded).Value(), {});
}

// Reads no file, so the error text stays empty even when the given list is empty.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options,
                                                           std::vector<AutomatShoppingLevel> levels) {
    return Prefab(options.Bots, std::move(levels), {});
}

} // namespace AutomatShoppingMiniGame
