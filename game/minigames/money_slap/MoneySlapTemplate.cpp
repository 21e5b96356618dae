/*
 * Builds the duel's scene tree in code and wires its components together. MakePrefab loads the
 * levels and hands over a callback; when that runs, BuildDuel fills the given root with the
 * camera, stage, duellists, hearts, dial, tap area and controller. Objects are made before the
 * components that link to them, because SetLinks takes pointers into the tree. The dial faces, the
 * needle and the opponent's outfits start inactive, since which of them show depends on the level
 * and the round.
 */
#include "game/minigames/money_slap/MoneySlapTemplate.h"

#include "engine/app/Context.h"
#include "engine/render/SceneKit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/framework/PlayObject.h"
#include "game/minigames/money_slap/CharactersController.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/money_slap/DialFace.h"
#include "game/minigames/money_slap/Indicator.h"
#include "game/minigames/money_slap/InputField.h"
#include "game/minigames/money_slap/MoneySlapAutoplay.h"
#include "game/minigames/money_slap/MoneySlapLooks.h"
#include "game/minigames/money_slap/MoneySlapMinigame.h"
#include "game/minigames/money_slap/MoneySlapMinigameController.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MoneySlap {
namespace {

using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using Shape = MoneySlapLooks::Shape;
using Look = MoneySlapLooks::Look;

// A duellist standing at x, facing the other: body parts under a pivot at
// the feet (so a hit leans the whole figure) and a raised arm holding a note.
struct Duellist {
    CharactersController::Character Character;
    GameObject* Body = nullptr;
};
// facing is 1 for the figure looking toward +x and -1 for its mirror image. It flips the eyes, the
// arm's side and the arm's tilt, so the eyes, at 0.14 and -0.06 times facing, sit shifted toward
// the opponent.
Duellist MakeDuellist(GameObject& stage, const char* name, float x, float facing, Look shirt, MoneySlapLooks& looks) {
    GameObject& root = SceneKit::Child(stage, name, Vec3(x, 0.0f, 0.0f));
    root.AddComponent<PlayObject>();
    GameObject& body = SceneKit::Child(root, "Body", Vec3(0.0f));
    looks.Part(body, "Torso", Shape::Capsule, shirt, Vec3(0.0f, 0.95f, 0.0f), Vec3(0.9f, 0.75f, 0.7f));
    looks.Part(body, "Head", Shape::Sphere, Look::Skin, Vec3(0.0f, 2.05f, 0.0f), Vec3(0.78f));
    looks.Part(body, "Eye", Shape::Sphere, Look::Dark, Vec3(0.14f * facing, 2.12f, -0.33f), Vec3(0.09f));
    looks.Part(body, "Eye", Shape::Sphere, Look::Dark, Vec3(-0.06f * facing, 2.12f, -0.36f), Vec3(0.09f));
    GameObject& arm = SceneKit::Child(body, "Arm", Vec3(0.45f * facing, 1.45f, -0.2f));
    const Vec3 armAngles(0.0f, 0.0f, 20.0f * facing);
    arm.GetTransform().SetLocalEulerAngles(armAngles);
    looks.Part(arm, "Sleeve", Shape::Box, shirt, Vec3(0.0f, 0.35f, 0.0f), Vec3(0.22f, 0.8f, 0.22f));
    looks.Part(arm, "Hand", Shape::Sphere, Look::Skin, Vec3(0.0f, 0.8f, 0.0f), Vec3(0.24f));
    looks.Part(arm, "Note", Shape::Quad, Look::Note, Vec3(0.0f, 1.15f, -0.05f), Vec3(0.5f, 0.9f, 1.0f))
        .GetTransform()
        .SetLocalEulerAngles(Vec3(0.0f, 0.0f, 90.0f));
    return {.Character = {.Animator = &Utilities::SceneClips::Attach(root, CharactersController::Clips(facing, armAngles))},
            .Body = &body};
}

std::array<GameObject*, 3> Hearts(GameObject& stage, const char* name, float x, MoneySlapLooks& looks) {
    GameObject& row = SceneKit::Child(stage, name, Vec3(x, 3.05f, -0.3f));
    row.AddComponent<PlayObject>();
    std::array<GameObject*, 3> hearts{};
    // The hearts sit at x -0.5, 0 and 0.5 in the row. The controller takes the highest index
    // first, so the one at 0.5 falls first for both duellists.
    for (int i = 0; i < 3; ++i) {
        hearts[static_cast<std::size_t>(i)] =
            &looks.Part(row, "Heart", Shape::Quad, Look::Heart, Vec3(-0.5f + 0.5f * static_cast<float>(i), 0.0f, 0.0f),
                        Vec3(0.45f));
        hearts[static_cast<std::size_t>(i)]->Name = fmt::format("Heart{}", i);
    }
    return hearts;
}

void BuildDuel(GameObject& root, const std::vector<MoneySlapLevel>& levelList, const CatalogOptions& options) {
    auto& game = root.AddComponent<MoneySlapMinigame>();
    auto& looks = root.AddComponent<MoneySlapLooks>();
    // The parts below take their meshes and materials from looks, so this has to come first.
    looks.Prepare();

    auto& camera =
        KindStage::Camera(root, {.Name = "MoneySlapCamera", .Position = Vec3(0.0f, 1.4f, -8.0f), .FieldOfView = 58.0f});
    GameObject& cameraObject = camera.Owner();

    GameObject& stage = SceneKit::Child(root, "Stage", Vec3(0.0f));
    looks.Part(stage, "Floor", Shape::Floor, Look::Floor, Vec3(0.0f, 0.0f, 3.0f), Vec3(1.0f));
    looks.Part(stage, "Backdrop", Shape::Quad, Look::Backdrop, Vec3(0.0f, 3.0f, 4.0f), Vec3(14.0f, 10.0f, 1.0f));
    // The rug is 0.02 high and centred at 0.01, so its top lies just above the floor and the two
    // surfaces do not flicker.
    looks.Part(stage, "Rug", Shape::Box, Look::Purple, Vec3(0.0f, 0.01f, 0.0f), Vec3(4.2f, 0.02f, 1.6f));

    const Duellist player = MakeDuellist(stage, "Player", -1.3f, 1.0f, Look::PlayerShirt, looks);
    const Duellist enemy = MakeDuellist(stage, "Enemy", 1.3f, -1.0f, Look::EnemyShirt, looks);
    // The opponent's looks per level: a banker, a masked robber, a tycoon.
    std::vector<GameObject*> banker{
        &looks.Part(*enemy.Body, "Tie", Shape::Box, Look::Gold, Vec3(0.0f, 1.25f, -0.36f), Vec3(0.14f, 0.5f, 0.05f)),
        &looks.Part(*enemy.Body, "Glasses", Shape::Box, Look::Dark, Vec3(0.0f, 2.12f, -0.37f),
                    Vec3(0.5f, 0.1f, 0.05f))};
    std::vector<GameObject*> robber{&looks.Part(*enemy.Body, "Mask", Shape::Cylinder, Look::Dark,
                                                Vec3(0.0f, 2.12f, -0.05f), Vec3(0.82f, 0.16f, 0.82f)),
                                    &looks.Part(*enemy.Body, "Beanie", Shape::Sphere, Look::Dark,
                                                Vec3(0.0f, 2.35f, 0.0f), Vec3(0.72f, 0.35f, 0.72f))};
    // The hat runs from y 2.40 to 2.90 and so rests on the brim, whose top is 2.38 + 0.02 = 2.40.
    // The band is 0.02 wider than the hat, so it shows around it.
    std::vector<GameObject*> tycoon{
        &looks.Part(*enemy.Body, "HatBrim", Shape::Cylinder, Look::Dark, Vec3(0.0f, 2.38f, 0.0f),
                    Vec3(0.9f, 0.04f, 0.9f)),
        &looks.Part(*enemy.Body, "Hat", Shape::Cylinder, Look::Dark, Vec3(0.0f, 2.65f, 0.0f), Vec3(0.55f, 0.5f, 0.55f)),
        &looks.Part(*enemy.Body, "HatBand", Shape::Cylinder, Look::Gold, Vec3(0.0f, 2.45f, 0.0f),
                    Vec3(0.57f, 0.08f, 0.57f)),
        &looks.Part(*enemy.Body, "Chain", Shape::Box, Look::Gold, Vec3(0.0f, 1.55f, -0.33f), Vec3(0.5f, 0.08f, 0.05f))};
    // SetLevel later shows one set by the level's Skin: 0 for banker, 1 for robber, 2 for tycoon.
    for (GameObject* object : banker) object->SetActive(false);
    for (GameObject* object : robber) object->SetActive(false);
    for (GameObject* object : tycoon) object->SetActive(false);

    auto& characters = stage.AddComponent<CharactersController>();
    characters.SetLinks(player.Character, enemy.Character);

    const std::array<GameObject*, 3> playerHearts = Hearts(stage, "PlayerHearts", -1.3f, looks);
    const std::array<GameObject*, 3> enemyHearts = Hearts(stage, "EnemyHearts", 1.3f, looks);

    // The dial sits low and near the camera, big enough to read on a phone.
    GameObject& dial = SceneKit::Child(root, "Indicator", Vec3(0.0f, -0.35f, -3.0f));
    dial.AddComponent<PlayObject>();
    // The console's front face is at z -2.95, just behind the dial at -3. Its top edge at y 0.445
    // is covered by the trim, which spans 0.41 to 0.49.
    looks.Part(root, "Console", Shape::Box, Look::Dark, Vec3(0.0f, -1.03f, -2.85f), Vec3(6.0f, 2.95f, 0.2f));
    looks.Part(root, "ConsoleTrim", Shape::Box, Look::Gold, Vec3(0.0f, 0.45f, -2.9f), Vec3(6.0f, 0.08f, 0.25f));
    constexpr float DialWidth = 2.6f;
    constexpr float DialHeight = DialWidth * DialFace::TextureHeight / DialFace::TextureWidth;
    // A face is centred on the dial, so its bottom edge is half a height down, and the pivot goes
    // the PivotFromBottom share above that edge. With a height of 2 and a share of 0.1 it would
    // sit at -0.8, which is 0.2 above the edge at -1. The small negative z keeps the needle in
    // front of the face.
    GameObject& pivot =
        SceneKit::Child(dial, "NeedlePivot", Vec3(0.0f, -DialHeight * (0.5f - DialFace::PivotFromBottom), -0.02f));
    // Half of 88 is 44, so the needle starts 44 degrees to one side of upright, and a full sweep
    // across ends 44 degrees to the other.
    pivot.GetTransform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, MoneySlapLevels::SweepDegrees * 0.5f));
    GameObject& startPos = SceneKit::Child(pivot, "IndicatorStartPos", Vec3(0.0f));
    GameObject& needle = SceneKit::Child(pivot, "Needle", Vec3(0.0f));
    // The shaft is 0.84 of the dial's height long and centred at 0.42, so it starts at the pivot
    // and ends at the tip. Turning the needle object then swings it around its base.
    looks.Part(needle, "Shaft", Shape::Box, Look::Needle, Vec3(0.0f, DialHeight * 0.42f, 0.0f),
               Vec3(0.06f, DialHeight * 0.84f, 0.04f));
    looks.Part(needle, "Tip", Shape::Sphere, Look::Gold, Vec3(0.0f, DialHeight * 0.84f, 0.0f), Vec3(0.12f));
    looks.Part(needle, "Hub", Shape::Sphere, Look::Gold, Vec3(0.0f), Vec3(0.18f));
    std::vector<IndicatorValues> dials;
    // MaxDials faces are made up front because the level is chosen only later; SetLevel drops
    // those it does not need. They all share one place and one needle.
    for (int i = 0; i < MoneySlapLevels::MaxDials; ++i) {
        GameObject& face = SceneKit::Child(dial, "DialFace", Vec3(0.0f));
        face.Name = fmt::format("DialFace{}", i);
        face.GetTransform().SetLocalScale(Vec3(DialWidth, DialHeight, 1.0f));
        face.AddComponent<DialFace>().SetMesh(&looks.MeshOf(Shape::Quad));
        face.SetActive(false);
        dials.push_back({.indicatorImage = &face, .indicatorNeedle = &needle});
    }
    needle.SetActive(false);

    // The tap area covers the screen just in front of the camera.
    GameObject& tapArea = SceneKit::Child(cameraObject, "InputField", Vec3(0.0f, 0.0f, 1.0f));
    // One unit from the camera a 58-degree view is about 1.11 units across (2 x tan 29), so 4 by 4
    // reaches well past the screen edges. As a child of the camera, the area moves with it.
    tapArea.AddComponent<Engine::BoxCollider>().SetSize(Vec3(4.0f, 4.0f, 0.02f));
    auto& inputField = tapArea.AddComponent<InputField>();

    auto& indicator = dial.AddComponent<Indicator>();
    indicator.SetLinks({.Needle = &needle, .IndicatorStartPos = &startPos, .IndicatorValuesList = std::move(dials),
                        .Input = &inputField});

    GameObject& controllerObject = SceneKit::Child(root, "MoneySlapMinigameController", Vec3(0.0f));
    auto& controller = controllerObject.AddComponent<MoneySlapMinigameController>();
    using Hand = Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = controllerObject.AddComponent<Tutorial::EasyTutorialHandler>();
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Click,
                                     .FromObject = &dial,
                                     .ToObject = &dial}});
    // Levels is copied, so the controller can add the fallback level without changing the caller's
    // list. The links must be in place before Init, which reads them.
    controller.SetLinks({
        .MoneySlapMiniGame = &game,
        .MiniGameCamera = &camera,
        .IndicatorItem = &indicator,
        .InputArea = &inputField,
        .CharController = &characters,
        .SkinToActivate0 = std::move(banker),
        .SkinToActivate1 = std::move(robber),
        .SkinToActivate2 = std::move(tycoon),
        .CharacterHearts = playerHearts,
        .EnemyHearts = enemyHearts,
        .Levels = levelList,
        .EasyTutorialHandler = &tutorial,
    });
    // There is no canvas, so MiniGameCanvas returns null for this game.
    game.SetLinks(nullptr, &controller);

    if (options.Bots != CatalogOptions::Autoplay::Off) {
        root.AddComponent<MoneySlapAutoplay>().SetLinks(&controller, options.Bots);
    }
}

} // namespace

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    // The level file is read here, when the prefab is made, not inside the callback that builds
    // the duel. The lambda copies options, so it does not depend on the caller's object staying
    // alive.
    return LoadedKindPrefab(Managers::MiniGameTypes::MoneySlap, "MoneySlap", MoneySlapLevels::Load(MoneySlapLevels::DefaultFile()),
                            MoneySlapLevels::Fallback(),
                            [options](GameObject& root, const std::vector<MoneySlapLevel>& levels) { BuildDuel(root, levels, options); });
}

} // namespace GameMechBehaviours::MiniGames::MoneySlap
