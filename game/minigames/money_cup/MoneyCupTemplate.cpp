#include "game/minigames/money_cup/MoneyCupTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/render/SceneKit.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/minigames/framework/PlayObject.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/money_cup/Level.h"
#include "game/minigames/money_cup/MoneyCupAutoplay.h"
#include "game/minigames/money_cup/MoneyCupLevels.h"
#include "game/minigames/money_cup/MoneyCupLooks.h"
#include "game/minigames/money_cup/MoneyCupMiniGame.h"
#include "game/minigames/money_cup/MoneyCupMiniGameController.h"
#include "game/minigames/money_cup/Suitcase.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MoneyCup {
namespace {

using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using Shape = MoneyCupLooks::Shape;
using Look = MoneyCupLooks::Look;

// Used both to build the level's animator controller and as the Level's animKey; the two have to
// agree for the shuffle to be found.
constexpr const char* ShuffleKey = "Shuffle";

// A suitcase lying on the table, lid on top hinged at the back, the handle
// towards the camera. Under "Visual" so the clips can rock it.
void CaseModel(GameObject& root, MoneyCupLooks& looks, bool withCash) {
    GameObject& visual = SceneKit::Child(root, "Visual", Vec3(0.0f));
    // Hangs on the root, not on "Visual", so the shadow stays flat on the table while the case
    // rocks.
    looks.Part(root, "Shadow", Shape::Box, Look::Shadow, Vec3(0.0f, 0.004f, 0.0f), Vec3(1.1f, 0.004f, 0.8f));
    looks.Part(visual, "Case", Shape::Rounded, Look::Leather, Vec3(0.0f, 0.25f, 0.0f), Vec3(1.0f, 0.5f, 0.7f));
    // The case body ends at 0.25 + 0.25 = 0.5. This plate spans 0.497 to 0.507, so its face lies
    // just above the leather and still below the closed lid's top.
    looks.Part(visual, "Inside", Shape::Box, Look::Inside, Vec3(0.0f, 0.502f, 0.0f), Vec3(0.88f, 0.01f, 0.58f));
    looks.Part(visual, "Band", Shape::Box, Look::DarkLeather, Vec3(0.0f, 0.25f, 0.0f), Vec3(1.02f, 0.08f, 0.72f));
    looks.Part(visual, "Handle", Shape::Box, Look::DarkLeather, Vec3(0.0f, 0.32f, -0.39f), Vec3(0.32f, 0.07f, 0.07f));
    // The hinge sits on the top back edge of the case: height 0.5, and half the 0.7 depth. The lid
    // is shifted by -0.35 to lie centred over the case again, so turning the hinge swings it about
    // that edge. The clasps are children of the hinge too and rise with the lid.
    GameObject& hinge = SceneKit::Child(visual, "LidHinge", Vec3(0.0f, 0.5f, 0.35f));
    looks.Part(hinge, "Lid", Shape::Rounded, Look::Leather, Vec3(0.0f, 0.03f, -0.35f), Vec3(1.0f, 0.08f, 0.7f));
    for (float x : {-0.3f, 0.3f}) {
        looks.Part(hinge, "Clasp", Shape::Box, Look::Gold, Vec3(x, 0.0f, -0.71f), Vec3(0.1f, 0.08f, 0.03f));
    }
    if (withCash) {
        GameObject& cash = SceneKit::Child(visual, "Cash", Vec3(0.0f, 0.4f, 0.0f));
        looks.Dress(cash, Shape::Note, Look::Cash);
        // Every pickable case gets this note, the wrong ones included, so it has to start hidden.
        // Which case wins depends on isSuccess, not on the note being there.
        cash.SetActive(false);
    }
}

// One level: the stand-ins that play the shuffle ("Rig"), the money they
// start with, and the pickable suitcases that replace them on the places
// the shuffle ends in.
void BuildLevel(GameObject& root, const MoneyCupLevel& level, MoneyCupLooks& looks) {
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(MoneyCupLooks::LevelController(level, ShuffleKey));
    auto& data = root.AddComponent<Level>();
    data.SetAnimator(&animator);
    data.animKey = ShuffleKey;
    data.startAnimTime = MoneyCupLevels::ShuffleTime(level);

    GameObject& rig = SceneKit::Child(root, "Rig", Vec3(0.0f));
    for (int i = 0; i < level.Suitcases; ++i) {
        GameObject& standIn = SceneKit::Child(rig, "Case", Vec3(MoneyCupLooks::PlaceX(i, level.Suitcases), 0.0f, 0.0f));
        standIn.Name = fmt::format("Case{}", i);
        // Followed by eye through the shuffle, before the pickable cases take their places.
        standIn.AddComponent<GameMechBehaviours::MiniGames::PlayObject>();
        CaseModel(standIn, looks, false);
    }
    // Starts 1.7 above the suitcase at level.Money, the place before the shuffle; the clip drops
    // it in from there.
    GameObject& money = SceneKit::Child(
        rig, "Money", Vec3(MoneyCupLooks::PlaceX(level.Money, level.Suitcases), MoneyCupLooks::MoneyDropHeight, 0.0f));
    money.AddComponent<GameMechBehaviours::MiniGames::PlayObject>();
    looks.Part(money, "Stack", Shape::Note, Look::Cash, Vec3(0.0f), Vec3(1.0f));
    looks.Part(money, "Band", Shape::Box, Look::Gold, Vec3(0.0f), Vec3(0.08f, 0.13f, 0.31f));
    data.objectsToDisable.push_back(&rig);

    GameObject& pickable = SceneKit::Child(root, "Suitcases", Vec3(0.0f));
    // The place after all swaps, unlike level.Money. If the money starts at place 0 and the swaps
    // leave it at place 2, then Suitcase2 is the right one.
    const int moneyPlace = MoneyCupLevels::FinalMoneyPlace(level);
    for (int i = 0; i < level.Suitcases; ++i) {
        GameObject& object =
            SceneKit::Child(pickable, "Suitcase", Vec3(MoneyCupLooks::PlaceX(i, level.Suitcases), 0.0f, 0.0f));
        object.Name = fmt::format("Suitcase{}", i);
        CaseModel(object, looks, true);
        auto& collider = object.AddComponent<Engine::BoxCollider>();
        // A bit larger than the model, so that the handle counts as well: the box reaches z =
        // -0.45, the handle's front z = -0.425.
        collider.SetSize(Vec3(1.1f, 0.8f, 0.9f));
        collider.SetCenter(Vec3(0.0f, 0.3f, 0.0f));
        auto& caseAnimator = object.AddComponent<Engine::Animator>();
        caseAnimator.SetController(looks.SuitcaseController());
        auto& suitcase = object.AddComponent<Suitcase>();
        suitcase.SetAnimator(&caseAnimator);
        suitcase.isSuccess = i == moneyPlace;
        data.suitcases.push_back(&suitcase);
        if (suitcase.isSuccess) {
            data.trueSuitcaseTransform = &object;
        }
    }
    // Hidden at first, since both rows share the same places and would overlap. The rig in
    // objectsToDisable and this object in objectToEnable are the two sides of the later exchange.
    pickable.SetActive(false);
    data.objectToEnable = &pickable;
}

void BuildTable(GameObject& root, const std::vector<MoneyCupLevel>& levelList, const CatalogOptions& options) {
    auto& game = root.AddComponent<MoneyCupMiniGame>();
    auto& looks = root.AddComponent<MoneyCupLooks>();
    looks.Prepare();

    auto& camera = KindStage::Camera(root, {.Name = "MoneyCupCamera",
                                            .Position = Vec3(0.0f, 6.6f, -5.6f),
                                            .Target = Vec3(0.0f, 0.2f, 0.1f),
                                            .FieldOfView = 60.0f,
                                            .Background = Engine::Color::FromHex(0x3b2a4d)});
    KindStage::Light(root, {.Position = Vec3(0.0f, 8.0f, -5.0f), .EulerAngles = Vec3(50.0f, -20.0f, 0.0f)});

    // The card table: green felt in a wooden frame.
    looks.Part(root, "Felt", Shape::Box, Look::Felt, Vec3(0.0f, -0.05f, 0.8f), Vec3(6.4f, 0.1f, 5.6f));
    // The felt runs from z = -2.0 to 3.6 with its top at 0. The rims are centred on those edges
    // and reach 0.06, slightly above the cloth.
    looks.Part(root, "RimFront", Shape::Rounded, Look::Wood, Vec3(0.0f, -0.02f, -2.0f), Vec3(6.7f, 0.16f, 0.2f));
    looks.Part(root, "RimBack", Shape::Rounded, Look::Wood, Vec3(0.0f, -0.02f, 3.6f), Vec3(6.7f, 0.16f, 0.2f));
    for (float x : {-3.25f, 3.25f}) {
        looks.Part(root, "RimSide", Shape::Rounded, Look::Wood, Vec3(x, -0.02f, 0.8f), Vec3(0.2f, 0.16f, 5.8f));
    }
    // Closes the front below the rim: it spans -2.3 to -0.1, and the rim's underside is at -0.1.
    looks.Part(root, "Apron", Shape::Box, Look::Wood, Vec3(0.0f, -1.2f, -2.0f), Vec3(6.7f, 2.2f, 0.2f));

    GameObject& controllerObject = SceneKit::Child(root, "MoneyCupMiniGameController", Vec3(0.0f));
    GameObject& anchor = SceneKit::Child(controllerObject, "TutorialTarget", Vec3(0.0f));
    auto& tutorial = controllerObject.AddComponent<Tutorial::EasyTutorialHandler>();
    using Hand = Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    // A single phase, the one StartTutorial shows as index 0. Both ends name the anchor, so the
    // hand taps in place; StartTutorial later moves the anchor and swaps FromObject for the
    // suitcase.
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Click,
                                     .FromObject = &anchor,
                                     .ToObject = &anchor}});
    auto& controller = controllerObject.AddComponent<MoneyCupMiniGameController>();
    std::vector<Engine::Template> prefabs;
    for (std::size_t i = 0; i < levelList.size(); ++i) {
        // The order of the list is kept, because the controller picks a template by its index.
        // Nothing of the level is built yet.
        prefabs.push_back(LevelTemplate(levelList[i], looks));
        prefabs.back().Name = fmt::format("MoneyCupLevel{}", i);
    }
    controller.SetLinks({.miniGame = &game,
                         .miniGameCamera = &camera,
                         .levels = std::move(prefabs),
                         .easyTutorialHandler = &tutorial,
                         .tutorialToTransform = &anchor});
    // The links go both ways: the controller reports scores and results to the game, and the game
    // reaches the controller through this pointer. Both live under the same root.
    game.SetController(&controller);

    if (options.Bots != CatalogOptions::Autoplay::Off) {
        root.AddComponent<MoneyCupAutoplay>().SetLinks(&controller, options.Bots);
    }
}

} // namespace

// The level is captured by value, so the template doesn't depend on the list it came from. The
// looks are captured as a pointer, so copies share one set of meshes and materials instead of
// making their own.
Engine::Template LevelTemplate(const MoneyCupLevel& level, MoneyCupLooks& looks) {
    MoneyCupLooks* looksLink = &looks;
    return {.Name = "MoneyCupLevel",
            .Build = [level, looksLink](GameObject& levelRoot) { BuildLevel(levelRoot, level, *looksLink); }};
}

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    // Not a structured binding: the browser build's compiler cannot capture one.
    auto chosen = Utilities::LevelFile::OrFallback(MoneyCupLevels::Load(MoneyCupLevels::DefaultFile()),
                                                   MoneyCupLevels::Fallback());
    // The template is "CupMoney"; its load error has always said "MoneyCup".
    std::string error = chosen.Error.empty() ? std::string() : fmt::format("MoneyCup: {}", chosen.Error);
    // Levels and error are moved out, so chosen is used up here. The builder keeps its own copy of
    // options, which stays valid after this function returns.
    return KindPrefab(Managers::MiniGameTypes::CupMoney, "CupMoney", std::move(chosen.Levels), std::move(error),
                      [options](GameObject& root, const std::vector<MoneyCupLevel>& levels) {
                          BuildTable(root, levels, options);
                      });
}

} // namespace GameMechBehaviours::MiniGames::MoneyCup
