/*
 * Builds the whole mini-game in code. MakePrefab takes the loaded mazes and wraps Build, which
 * puts the looks, camera, input pane, tutorial and controller under one root and turns each maze
 * into a level template. A template's builder runs later, when the controller instantiates it, and
 * draws on the root's looks and camera through plain pointers, so both must still exist then. It
 * makes the doors before the pickups, because the pickups are linked to finished doors.
 */
#include "game/minigames/wobble_money/WobbleMoneyTemplate.h"

#include "engine/app/Context.h"
#include "engine/render/SceneKit.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/wobble_money/CharacterMain.h"
#include "game/minigames/wobble_money/DoorAnim.h"
#include "game/minigames/wobble_money/DoorNormal.h"
#include "game/minigames/wobble_money/FinishTrigger.h"
#include "game/minigames/wobble_money/InputContainer.h"
#include "game/minigames/wobble_money/KeyTrigger.h"
#include "game/minigames/wobble_money/LeanChaseRigidbody.h"
#include "game/minigames/wobble_money/MoneyTrigger.h"
#include "engine/animation/Animator.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/wobble_money/WobbleMoneyClips.h"
#include "game/minigames/wobble_money/WobbleMoneyAutoplay.h"
#include "game/minigames/wobble_money/WobbleMoneyLevel.h"
#include "game/minigames/wobble_money/WobbleMoneyLooks.h"
#include "game/minigames/wobble_money/WobbleMoneyMinigame.h"
#include "game/minigames/wobble_money/WobbleMoneyMinigameController.h"

#include <fmt/format.h>
#include <map>

namespace GameMechBehaviours::MiniGames::WobbleMoney {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using Shape = WobbleMoneyLooks::Shape;
using Look = WobbleMoneyLooks::Look;
using Cell = WobbleMoneyMaze::Cell;

// The character's middle; the finger's plane lies at this height.
constexpr float CharacterHeight = 0.35f;
// Shared by walls, doors and triggers. The controller's MazeWallHeight repeats this number to
// frame the camera, so change both together, or the wall tops may leave the frame.
constexpr float WallHeight = 0.8f;
// The character's capsule has a radius of 0.25, so it touches a pickup when its middle is within
// 0.3 + 0.25 = 0.55 of the pickup's along a row or column. From the middle of the next cell, one
// unit away, it does not.
constexpr float PickupSide = 0.6f;
constexpr float SwingDegrees = 100.0f;

// Adds a square trigger that stands on the object's origin. Its centre is raised by 0.4, so it
// spans heights 0 to 0.8 and meets the character's capsule, which spans 0 to 0.7.
Engine::BoxCollider& Trigger(GameObject& object, float side) {
    auto& collider = object.AddComponent<Engine::BoxCollider>();
    collider.SetSize(Vec3(side, WallHeight, side));
    collider.SetCenter(Vec3(0.0f, WallHeight * 0.5f, 0.0f));
    collider.SetIsTrigger(true);
    return collider;
}

// The outer object carries the body, capsule, animator and scripts, with its origin at the
// capsule's middle. The drawn figure hangs below it in "Visual", whose origin is back on the
// floor, so the figure can be scaled or animated without changing the collider.
CharacterMain& BuildCharacter(GameObject& level, const Vec3& position, Engine::Camera* camera,
                              WobbleMoneyLooks& looks) {
    GameObject& object = SceneKit::Child(level, "Character", position + Vec3(0.0f, CharacterHeight, 0.0f));
    auto& body = object.AddComponent<Engine::Rigidbody>();
    // The body moves in a flat plane: without gravity and with y frozen it keeps the height it is
    // placed at, and frozen rotation stops bumps against walls from tipping it over.
    body.SetUseGravity(false);
    body.SetConstraints(Engine::Rigidbody::Constraint::FreezePositionY | Engine::Rigidbody::Constraint::FreezeRotation);
    // Once the finger lifts the character coasts a little and stops.
    body.SetDrag(4.0f);
    auto& capsule = object.AddComponent<Engine::CapsuleCollider>();
    // The capsule is 0.5 wide, which leaves 0.25 on each side in a passage one unit wide. The
    // drawn body is wider, 0.42 * 1.5 = 0.63, so it can come closer to a wall than the collider
    // does.
    capsule.SetRadius(0.25f);
    capsule.SetHeight(0.7f);

    // Drawn larger than its body, so it reads at phone size.
    GameObject& visual = SceneKit::Child(object, "Visual", Vec3(0.0f, -CharacterHeight, 0.0f));
    visual.GetTransform().SetLocalScale(Vec3(1.5f));
    const Engine::Material* suit = &looks.Plain(Color::FromHex(0x2f5fa8));
    SceneKit::Shape(visual, "Body", looks.MeshOf(Shape::Capsule), *suit, Vec3(0.0f, 0.32f, 0.0f), Vec3(0.0f),
                    Vec3(0.42f, 0.2f, 0.36f))
        .Owner();
    SceneKit::Shape(visual, "Head", looks.MeshOf(Shape::Sphere), looks.Plain(Color::FromHex(0xffd3b0)),
                    Vec3(0.0f, 0.72f, 0.0f), Vec3(0.0f), Vec3(0.34f))
        .Owner();
    SceneKit::Shape(visual, "Hat", looks.MeshOf(Shape::Cylinder), looks.Plain(Color::FromHex(0x1d2226)),
                    Vec3(0.0f, 0.92f, 0.0f), Vec3(0.0f), Vec3(0.26f, 0.08f, 0.26f))
        .Owner();
    SceneKit::Shape(visual, "Nose", looks.MeshOf(Shape::Sphere), looks.Plain(Color::FromHex(0xf0a080)),
                    Vec3(0.0f, 0.72f, 0.17f), Vec3(0.0f), Vec3(0.08f))
        .Owner();
    GameObject& suitcase =
        SceneKit::Shape(visual, "Suitcase", looks.MeshOf(Shape::RoundedBox), looks.Plain(Color::FromHex(0x7a4a22)),
                        Vec3(0.3f, 0.22f, 0.0f), Vec3(0.0f), Vec3(0.1f, 0.24f, 0.3f))
            .Owner();
    // Both suitcases are built now and sit in nearly the same place; the fuller one starts hidden,
    // and CharacterMain gets links to both.
    GameObject& full =
        SceneKit::Shape(visual, "SuitcaseFull", looks.MeshOf(Shape::RoundedBox), looks.Plain(Color::FromHex(0xf2b51c)),
                        Vec3(0.33f, 0.26f, 0.0f), Vec3(0.0f), Vec3(0.16f, 0.32f, 0.4f))
            .Owner();
    // As a child of the scaled case, the note is placed in shares of the case's size: 0.5 along x
    // is its outer face. It is also hidden and shown together with the case.
    SceneKit::Shape(full, "Note", looks.MeshOf(Shape::Box), looks.Plain(Color::FromHex(0x2fa35f), false),
                    Vec3(0.5f, 0.0f, 0.0f), Vec3(0.0f), Vec3(0.1f, 0.5f, 0.7f))
        .Owner();
    full.SetActive(false);

    // The clips are made from the visual's resting position, so it has to be placed before this
    // line; moving it later would not update them.
    auto& animator = Utilities::SceneClips::Attach(object, WobbleMoneyClips::Character(visual.GetTransform().LocalPosition()));
    auto& character = object.AddComponent<CharacterMain>();
    character.SetLinks(
        {.characterRigidbdoy = &body, .characterAnimator = &animator, .suitcase = &suitcase, .suitcaseFull = &full});
    auto& chase = object.AddComponent<LeanChaseRigidbody>();
    chase.SetRigidbody(&body);
    // This height equals the body's frozen y, so a point under the finger is found in the plane
    // the character moves in. Using the floor instead would shift the target along the tilted
    // sight line.
    chase.ScreenDepth = {.Camera = camera, .Height = CharacterHeight};
    // Turns toward where it goes over a few frames instead of snapping.
    chase.RotationDampening = 10.0f;
    return character;
}

// The returned door script sits on the outer object, which stays put; the parts that move are its
// children, a gate or two hinges. Working in the door's own space lets the same measures serve
// both directions of passage.
IDoor& BuildDoor(GameObject& level, const WobbleMoneyMaze& maze, const Cell& cell, WobbleMoneyLooks& looks) {
    const char letter = maze.At(cell);
    GameObject& door =
        SceneKit::Child(level, fmt::format("Door{}", letter), WobbleMoneyLevel::LocalCellCentre(maze, cell));
    // Built for a way through that runs up and down; turned for one across.
    if (!maze.DoorRunsVertically(cell)) {
        // The parts are laid out along x to close a gap between left and right walls. The quarter
        // turn lays them along z, between walls above and below.
        door.GetTransform().SetLocalEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
    }
    const Engine::Material* paint = &looks.Plain(WobbleMoneyLooks::DoorTint(letter));
    if (maze.TypeOf(letter) == WobbleMoneyMaze::DoorType::Slide) {
        GameObject& gate = SceneKit::Child(door, "Gate", Vec3(0.0f));
        // Kinematic, so the gate goes where its animation puts it and the character cannot push it
        // aside.
        gate.AddComponent<Engine::Rigidbody>().SetType(Engine::Rigidbody::BodyType::Kinematic);
        auto& collider = gate.AddComponent<Engine::BoxCollider>();
        collider.SetSize(Vec3(1.0f, WallHeight, 0.2f));
        // The gate's origin is on the floor, so its collider and bars are raised by half their
        // height to stand on it.
        collider.SetCenter(Vec3(0.0f, WallHeight * 0.5f, 0.0f));
        SceneKit::Shape(gate, "Bars", looks.MeshOf(Shape::RoundedBox), *paint, Vec3(0.0f, WallHeight * 0.5f, 0.0f),
                        Vec3(0.0f), Vec3(1.0f, WallHeight, 0.2f))
            .Owner();
        auto& animator = Utilities::SceneClips::Attach(gate, WobbleMoneyClips::Gate(gate.GetTransform().LocalPosition()));
        auto& doorAnim = door.AddComponent<DoorAnim>();
        // The name has to match what the gate's clips define.
        doorAnim.SetLinks(&animator, "Open");
        return doorAnim;
    }
    std::array<GameObject*, 2> hinges{};
    for (int side = 0; side < 2; ++side) {
        const float sign = side == 0 ? -1.0f : 1.0f;
        // The hinges stand on the cell's edges and each leaf reaches to the middle. For side 0 the
        // hinge is at -0.5 and the leaf's centre 0.25 to its right, so the leaf covers -0.5 to 0;
        // side 1 mirrors it and covers 0 to 0.5.
        GameObject& hinge = SceneKit::Child(door, side == 0 ? "Door1" : "Door2", Vec3(0.5f * sign, 0.0f, 0.0f));
        hinge.AddComponent<Engine::Rigidbody>().SetType(Engine::Rigidbody::BodyType::Kinematic);
        GameObject& leaf =
            SceneKit::Shape(hinge, "Leaf", looks.MeshOf(Shape::RoundedBox), *paint,
                            Vec3(-0.25f * sign, WallHeight * 0.5f, 0.0f), Vec3(0.0f), Vec3(0.5f, WallHeight, 0.12f))
                .Owner();
        // The collider is on the leaf, below the hinge's kinematic body, so it turns with the
        // hinge and clears the way as the door opens.
        leaf.AddComponent<Engine::BoxCollider>();
        hinges[static_cast<std::size_t>(side)] = &hinge;
    }
    auto& swing = door.AddComponent<DoorNormal>();
    swing.SetLinks(hinges[0], hinges[1], SwingDegrees);
    return swing;
}

// The colour tag under a pickup that opens a door.
void DoorTag(GameObject& pickup, char door, WobbleMoneyLooks& looks) {
    // Plain '$' money opens nothing and gets no tag. The disc is 0.7 wide, a little more than the
    // 0.6 of a note, so its rim shows around the bundle.
    if (door != '\0') {
        SceneKit::Shape(pickup, "DoorTag", looks.MeshOf(Shape::Cylinder),
                        looks.Plain(WobbleMoneyLooks::DoorTint(door), false), Vec3(0.0f, 0.02f, 0.0f), Vec3(0.0f),
                        Vec3(0.7f, 0.01f, 0.7f))
            .Owner();
    }
}

// The builder holds its own copy of the maze, since it runs after the list given to Build may be
// gone. The index is used for the name alone.
Engine::Template LevelTemplate(const WobbleMoneyMaze& maze, int levelIndex, WobbleMoneyLooks* looks,
                               Engine::Camera* camera) {
    return {.Name = fmt::format("WobbleMoneyLevel{}", levelIndex), .Build = [maze, looks, camera](GameObject& root) {
                auto& level = root.AddComponent<WobbleMoneyLevel>();
                // The controller reads this copy to size the camera's view.
                level.Maze = maze;
                // The slab is 0.1 thick and centred at -0.05, so its top is at height 0, where the
                // walls and pickups stand.
                SceneKit::Shape(root, "Floor", looks->MeshOf(Shape::Box), looks->Plain(Color::FromHex(0xe9dcc0)),
                                Vec3(0.0f, -0.05f, 0.0f), Vec3(0.0f),
                                Vec3(static_cast<float>(maze.ColumnCount()), 0.1f, static_cast<float>(maze.RowCount())))
                    .Owner();
                // Doors get a pass of their own, as a pickup may come earlier in the rows than its
                // door. With 'a' in row 1 and 'A' in row 4, a single pass would link the money to
                // an empty list. Doors of the same letter share one entry.
                std::map<char, std::vector<IDoor*>> doors;
                for (int r = 0; r < maze.RowCount(); ++r) {
                    for (int c = 0; c < maze.ColumnCount(); ++c) {
                        const Cell cell{r, c};
                        if (WobbleMoneyMaze::IsDoor(maze.At(cell))) {
                            doors[maze.At(cell)].push_back(&BuildDoor(root, maze, cell, *looks));
                        }
                    }
                }
                // The first pickup on the walking route becomes the target of the drag hint. If
                // the route meets no pickup, the exit is used.
                const auto firstGoal = [&maze]() {
                    const auto route = WobbleMoneyLevels::Route(maze);
                    for (const Cell& cell : route) {
                        if (WobbleMoneyMaze::IsItem(maze.At(cell))) {
                            return cell;
                        }
                    }
                    return maze.Find('E');
                }();
                for (int r = 0; r < maze.RowCount(); ++r) {
                    for (int c = 0; c < maze.ColumnCount(); ++c) {
                        const Cell cell{r, c};
                        const char symbol = maze.At(cell);
                        const Vec3 at = WobbleMoneyLevel::LocalCellCentre(maze, cell);
                        // Set for the exit and the pickups only, so a wall or the character can
                        // never become the first goal.
                        GameObject* placed = nullptr;
                        if (symbol == '#') {
                            GameObject& wall =
                                SceneKit::Shape(root, fmt::format("Wall{}_{}", r, c), looks->MeshOf(Shape::RoundedBox),
                                                looks->Plain(Color::FromHex(0x3b6e4f)),
                                                at + Vec3(0.0f, WallHeight * 0.5f, 0.0f), Vec3(0.0f),
                                                Vec3(1.0f, WallHeight, 1.0f))
                                    .Owner();
                            wall.AddComponent<Engine::BoxCollider>();
                        } else if (symbol == 'S') {
                            level.Character = &BuildCharacter(root, at, camera, *looks);
                        } else if (symbol == 'E') {
                            GameObject& exit = SceneKit::Child(root, "Exit", at);
                            SceneKit::Shape(exit, "Mat", looks->MeshOf(Shape::Box),
                                            looks->Plain(Color::FromHex(0x3ddc6e), false), Vec3(0.0f, 0.01f, 0.0f),
                                            Vec3(0.0f), Vec3(0.95f, 0.02f, 0.95f))
                                .Owner();
                            // Turned 90 degrees about x to lie flat, just above the mat, whose top
                            // is at 0.02.
                            SceneKit::Label(exit, "Sign",
                                            {.Text = "EXIT",
                                             .Size = 0.28f,
                                             .OutlineWidth = 0.28f * 0.08f,
                                             .OutlineColor = Color::FromHex(0x20302a)},
                                            Vec3(0.0f, 0.05f, 0.0f), Vec3(90.0f, 0.0f, 0.0f));
                            // With the capsule's radius added, the exit is touched from 0.35 +
                            // 0.25 = 0.6 along a row or column, just before the character's middle
                            // enters the cell.
                            Trigger(exit, 0.7f);
                            exit.AddComponent<FinishTrigger>();
                            placed = &exit;
                        } else if (WobbleMoneyMaze::IsMoney(symbol)) {
                            GameObject& money = SceneKit::Child(root, fmt::format("Money{}_{}", r, c), at);
                            DoorTag(money, maze.DoorOpenedBy(symbol), *looks);
                            GameObject& bundle = SceneKit::Child(money, "Bundle", Vec3(0.0f, 0.05f, 0.0f));
                            // The notes are 0.05 thick and 0.055 apart, with centres at 0.03,
                            // 0.085 and 0.14, so a thin gap keeps their faces from touching.
                            for (int n = 0; n < 3; ++n) {
                                SceneKit::Shape(bundle, fmt::format("Note{}", n), looks->MeshOf(Shape::NoteBox),
                                                looks->MaterialOf(Look::Note),
                                                Vec3(0.0f, 0.03f + 0.055f * static_cast<float>(n), 0.0f), Vec3(0.0f),
                                                Vec3(1.0f))
                                    .Owner();
                            }
                            // The band covers heights 0 to 0.18 and so wraps the whole stack,
                            // which ends at 0.165. It is also slightly deeper than the notes, 0.32
                            // against 0.3.
                            SceneKit::Shape(bundle, "Band", looks->MeshOf(Shape::Box),
                                            looks->Plain(Color::FromHex(0xf2b51c), false), Vec3(0.0f, 0.09f, 0.0f),
                                            Vec3(0.0f), Vec3(0.12f, 0.18f, 0.32f))
                                .Owner();
                            // The clip starts from the bundle's resting place. The colour tag and
                            // the trigger belong to the outer object and do not hang on the
                            // bundle.
                            auto& animator = Utilities::SceneClips::Attach(
                                money, WobbleMoneyClips::Money(bundle.GetTransform().LocalPosition()));
                            auto& collider = Trigger(money, PickupSide);
                            auto& trigger = money.AddComponent<MoneyTrigger>();
                            MoneyTrigger::Links links{.moneyAnimator = &animator, .boxCollider = &collider};
                            if (const char door = maze.DoorOpenedBy(symbol); door != '\0') {
                                // Money opens all doors of its letter: with two 'A' cells, 'a' is
                                // linked to both. The list is copied, so other money with the same
                                // letter gets it too. A letter without doors gives an empty list.
                                links.doorToUnlocks = doors[door];
                            }
                            trigger.SetLinks(std::move(links));
                            placed = &money;
                        } else if (WobbleMoneyMaze::IsKey(symbol)) {
                            GameObject& holder = SceneKit::Child(root, fmt::format("Key{}_{}", r, c), at);
                            const char door = maze.DoorOpenedBy(symbol);
                            DoorTag(holder, door, *looks);
                            // The key's model is a separate child, raised above the floor, while
                            // the tag, animator and trigger stay on the holder.
                            GameObject& key = SceneKit::Child(holder, "Key", Vec3(0.0f, 0.25f, 0.0f));
                            const Engine::Material* gold = &looks->Plain(Color::FromHex(0xf7c531));
                            SceneKit::Shape(key, "Bow", looks->MeshOf(Shape::Ring), *gold, Vec3(-0.12f, 0.0f, 0.0f),
                                            Vec3(0.0f), Vec3(0.22f, 0.3f, 0.22f))
                                .Owner();
                            SceneKit::Shape(key, "Blade", looks->MeshOf(Shape::Box), *gold, Vec3(0.1f, 0.0f, 0.0f),
                                            Vec3(0.0f), Vec3(0.26f, 0.05f, 0.06f))
                                .Owner();
                            SceneKit::Shape(key, "Bit", looks->MeshOf(Shape::Box), *gold, Vec3(0.2f, 0.0f, 0.05f),
                                            Vec3(0.0f), Vec3(0.05f, 0.05f, 0.1f))
                                .Owner();
                            auto& animator = Utilities::SceneClips::Attach(
                                holder, WobbleMoneyClips::Key(key.GetTransform().LocalPosition()));
                            auto& collider = Trigger(holder, PickupSide);
                            // A key is linked to one door, the first of its letter in reading
                            // order. The check comes first because operator[] would add an empty
                            // list, and front() must not be called on that.
                            IDoor* opened = doors.contains(door) ? doors[door].front() : nullptr;
                            holder.AddComponent<KeyTrigger>().SetLinks(
                                {.keyDoor = opened, .key = &key, .keyAnimator = &animator, .keyCollider = &collider});
                            placed = &holder;
                        }
                        if (placed != nullptr && cell == firstGoal) {
                            level.FirstGoal = placed;
                        }
                    }
                }
            }};
}

void Build(GameObject& root, const std::vector<WobbleMoneyMaze>& list,
           CatalogOptions::Autoplay bots) {
    root.Name = "WobbleMoney";
    // Set before the camera is made, because the camera's target is worked out from the root's
    // position with TransformPoint.
    root.GetTransform().SetPosition(Vec3(WorldOffsetX, 0.0f, 0.0f));
    auto& looks = root.AddComponent<WobbleMoneyLooks>();
    // Has to come before the first mesh or material is asked for.
    looks.Prepare();
    auto& minigame = root.AddComponent<WobbleMoneyMinigame>();

    // Straight down, a little tilted, with room under the game panel.
    auto& camera = KindStage::Camera(root, {.Name = "WobbleMoneyCamera",
                                            .Position = Vec3(0.0f, 15.0f, -2.0f),
                                            .Target = root.GetTransform().TransformPoint(Vec3(0.0f, 0.0f, 0.9f)),
                                            .FieldOfView = 50.0f,
                                            .Depth = 1.0f,
                                            .Background = Color::FromHex(0x2b3a55)});
    // The camera's place is a starting point: the controller's Init later changes its distance to
    // fit the maze but keeps this tilt.
    GameObject& cameraObject = camera.Owner();
    KindStage::Light(root, {.Position = Vec3(0.0f, 8.0f, -3.0f), .EulerAngles = Vec3(60.0f, -25.0f, 0.0f)});
    // Presses anywhere on the screen land on this pane just in front of the lens.
    GameObject& pane = SceneKit::Child(cameraObject, "InputContainer", Vec3(0.0f, 0.0f, 1.0f));
    // One unit from the lens a 50 degree view is about 0.93 across, so a pane 4 wide and high
    // covers wide screens too. As the camera's child it follows when the view is reframed.
    pane.AddComponent<Engine::BoxCollider>().SetSize(Vec3(4.0f, 4.0f, 0.02f));
    auto& input = pane.AddComponent<InputContainer>();

    // The ground's top is at -0.1, exactly the underside of the maze's floor, so the two slabs do
    // not overlap.
    SceneKit::Shape(root, "Ground", looks.MeshOf(Shape::Box), looks.Plain(Color::FromHex(0x7fb069)),
                    Vec3(0.0f, -0.2f, 0.0f), Vec3(0.0f), Vec3(14.0f, 0.2f, 20.0f))
        .Owner();

    // Mazes are instantiated as children of this object, so its position at the root's origin
    // places them in the camera's view.
    GameObject& controllerObject = SceneKit::Child(root, "Controller", Vec3(0.0f));
    auto& controller = controllerObject.AddComponent<WobbleMoneyMinigameController>();
    auto& tutorial = controllerObject.AddComponent<Tutorial::EasyTutorialHandler>();
    // The mini-game and the controller point at each other, so both must exist before either is
    // linked.
    minigame.SetLinks(&controller, nullptr);

    WobbleMoneyMinigameController::Links links{.minigame = &minigame,
                                               .minigameCamera = &camera,
                                               .levels = {},
                                               .easyTutorialHandler = &tutorial,
                                               .inputContainer = &input};
    // Templates keep the order of the mazes, as Init picks one by index. Nothing of a maze is
    // built here.
    for (std::size_t i = 0; i < list.size(); ++i) {
        links.levels.push_back(LevelTemplate(list[i], static_cast<int>(i), &looks, &camera));
    }
    controller.SetLinks(std::move(links));

    GameMechBehaviours::MiniGames::KindBot::AddTo<WobbleMoneyAutoplay>(root, bots);
}

} // namespace

// The file is read during this call, not when the prefab is built. A failed load is passed on as
// it is, for the overload below to handle.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    return MakePrefab(options, WobbleMoneyLevels::Load(WobbleMoneyLevels::DefaultFile()));
}

// Takes mazes that are already loaded, so a caller can supply its own list or a failed result. The
// built-in fallback maze goes along with it.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options,
                                                           Engine::Result<std::vector<WobbleMoneyMaze>> levels) {
    // Copied out because the lambda runs later, when the caller's options may no longer exist.
    const CatalogOptions::Autoplay bots = options.Bots;
    return LoadedKindPrefab(Managers::MiniGameTypes::WobbleMoney, "WobbleMoney", std::move(levels),
                            WobbleMoneyLevels::Fallback(),
                            [bots](GameObject& root, const std::vector<WobbleMoneyMaze>& list) { Build(root, list, bots); });
}

} // namespace GameMechBehaviours::MiniGames::WobbleMoney
