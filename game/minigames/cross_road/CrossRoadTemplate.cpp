/*
 * Assembles the whole mini-game from code: the fixed stage with camera, button and suitcase, and
 * one template for each level. MakePrefab loads the levels and hands over BuildRoad, which makes
 * the stage and wraps each level in a template without building it. BuildLevel runs later, when
 * the manager instantiates the chosen template. The road runs along z, with row r at r times the
 * step length, and cars drive along x. Physics and animators sit on root objects, with the drawn
 * parts under a child named "Visual" that the animation clips look up by that name.
 */
#include "game/minigames/cross_road/CrossRoadTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/render/SceneKit.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/cross_road/CrossRoadAutoplay.h"
#include "game/minigames/cross_road/CrossRoadCamera.h"
#include "game/minigames/cross_road/CrossRoadLevelData.h"
#include "game/minigames/cross_road/CrossRoadLevels.h"
#include "game/minigames/cross_road/CrossRoadLooks.h"
#include "game/minigames/cross_road/CrossRoadMiniGameManager.h"
#include "game/minigames/cross_road/CrossRoadSuitcase.h"
#include "game/minigames/cross_road/RoadButton.h"
#include "game/minigames/cross_road/RoadMoney.h"
#include "game/minigames/cross_road/ShredderCars.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/Particles.h"

#include <fmt/format.h>
#include <iterator>

namespace GameMechBehaviours::MiniGames::CrossRoad {
namespace {

using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using Shape = CrossRoadLooks::Shape;
using Look = CrossRoadLooks::Look;

constexpr float Step = CrossRoadLevels::StepLength;
// Where the camera looks from, relative to the start, and how steeply.
constexpr float CameraHeight = 7.5f;
// From a height of 7.5 the middle of the view meets the ground about 3 units ahead of the camera,
// as 7.5 / tan(68) is roughly 3.03.
constexpr float CameraPitch = 68.0f;
// The road reaches this far to each side, past the cars' turning points.
constexpr float RoadHalfWidth = 7.0f;
// Banknotes are put on this layer and cars are told its number, so both have to get it from the
// same name.
constexpr const char* MoneyLayerName = "RoadMoney";

// A strip across the road whose top lies at y = 0, from z0 to z1.
void Strip(GameObject& parent, const char* name, float z0, float z1, Look paint, CrossRoadLooks& looks,
           float top = 0.0f) {
    // The box is 0.06 thick and its centre lies 0.03 below the wanted top, so the surface ends up
    // exactly at that height. From z0 = 0.3 to z1 = 0.9 it is centred at 0.6 and 0.6 deep.
    looks.Part(parent, name, Shape::Box, paint, Vec3(0.0f, top - 0.03f, 0.5f * (z0 + z1)),
               Vec3(2.0f * RoadHalfWidth, 0.06f, z1 - z0));
}

// The root carries collider, body and animator and is what gets moved; hops and squashes touch
// only the Visual child, so they do not distort the collider.
RoadMoney& BuildMoney(GameObject& levelRoot, int index, const Vec3& position, CrossRoadLooks& looks, int moneyLayer) {
    GameObject& root = SceneKit::Child(levelRoot, "RoadMoney", position);
    root.Name = fmt::format("RoadMoney{}", index);
    root.Layer = moneyLayer;
    // Kinematic, so the body goes where code puts it and neither gravity nor collisions push it.
    root.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    auto& collider = root.AddComponent<Engine::BoxCollider>();
    // At 0.5 by 0.24 this is smaller than the drawn note of 0.64 by 0.32, so a car that only
    // grazes the paper's edge does not count as a hit.
    collider.SetSize(Vec3(2.0f * CrossRoadLevels::MoneyHalfWidth, 0.3f, 2.0f * CrossRoadLevels::MoneyHalfDepth));
    // Half of the 0.3 height, which puts the underside of the collider on the road.
    collider.SetCenter(Vec3(0.0f, 0.15f, 0.0f));
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(looks.MoneyController());
    GameObject& visual = SceneKit::Child(root, "Visual", Vec3(0.0f));
    // Slightly larger than the note, so a rim of 0.01 shows around it. It hangs under Visual and
    // therefore moves with the hop.
    looks.Part(visual, "Shadow", Shape::Box, Look::Shadow, Vec3(0.0f, 0.005f, 0.0f), Vec3(0.66f, 0.005f, 0.34f));
    GameObject& note = SceneKit::Child(visual, "Note", Vec3(0.0f, 0.06f, 0.0f));
    note.GetTransform().SetLocalEulerAngles(Vec3(-12.0f, 0.0f, 0.0f));
    looks.Dress(note, Shape::Note, Look::NoteFace);
    // Two googly eyes at the front edge: the banknote looks where it goes.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& eye =
            looks.Part(note, "Eye", Shape::Sphere, Look::Eye, Vec3(0.09f * side, 0.05f, 0.11f), Vec3(0.11f));
        // A child of the eye, so the numbers are in the eye's scale: 0.5 of 0.11 makes a pupil
        // 0.055 wide.
        looks.Part(eye, "Pupil", Shape::Sphere, Look::Pupil, Vec3(0.0f, 0.15f, 0.3f), Vec3(0.5f));
    }
    auto& money = root.AddComponent<RoadMoney>();
    money.SetLinks(&animator, &collider);
    return money;
}

// Lengths along x follow desc.Length while height and width are fixed, so a longer car stretches
// without outgrowing its row. Row gives the place along the road: row 3 lies at 3 * 0.6 = 1.8.
ShredderCars& BuildCar(GameObject& levelRoot, int index, const CrossRoadCar& desc, CrossRoadLooks& looks,
                       int moneyLayer) {
    const float length = desc.Length;
    GameObject& root =
        SceneKit::Child(levelRoot, "ShredderCar", Vec3(desc.X, 0.0f, static_cast<float>(desc.Row) * Step));
    root.Name = fmt::format("ShredderCar{}", index);
    root.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    auto& trigger = root.AddComponent<Engine::BoxCollider>();
    // Tall, so the car's lean never lifts it over a banknote.
    trigger.SetSize(Vec3(length, 1.4f, 0.44f));
    // Reaches from -0.4 to 1.0 in height. Across the row it is 0.44 deep, so it touches a banknote
    // whose centre is within 0.22 + 0.12 = 0.34 of the row's middle; one resting a full step of
    // 0.6 away is out of reach.
    trigger.SetCenter(Vec3(0.0f, 0.3f, 0.0f));
    // A trigger reports the overlap without pushing the banknote aside.
    trigger.SetIsTrigger(true);
    auto& animator = root.AddComponent<Engine::Animator>();
    animator.SetController(looks.CarController());
    // The model's front (the shredder mouth) is at -x; the lean lifts it,
    // so the whole model sits a little higher for its rear wheels to touch.
    GameObject& visual = SceneKit::Child(root, "Visual", Vec3(0.0f, 0.12f * length, 0.0f));
    const Engine::Material& paint = looks.CarPaint(index);
    GameObject& body = SceneKit::Child(visual, "Body", Vec3(0.0f, 0.3f, 0.0f));
    body.GetTransform().SetLocalScale(Vec3(length, 0.32f, 0.46f));
    // The renderer is added directly because the paint is picked by car number as a material,
    // while Part takes a Look.
    body.AddComponent<Engine::MeshRenderer>(&looks.MeshOf(Shape::Rounded), &paint);
    GameObject& cab = SceneKit::Child(visual, "Cab", Vec3(0.18f * length, 0.54f, 0.0f));
    cab.GetTransform().SetLocalScale(Vec3(0.42f * length, 0.22f, 0.4f));
    cab.AddComponent<Engine::MeshRenderer>(&looks.MeshOf(Shape::Rounded), &paint);
    // Sits exactly on the front face of the cab at any length: the cab's centre at 0.18 less half
    // its 0.42 gives -0.03.
    looks.Part(visual, "Window", Shape::Box, Look::Pupil, Vec3(-0.03f * length, 0.56f, 0.0f),
               Vec3(0.02f, 0.14f, 0.34f));
    looks.Part(visual, "Mouth", Shape::Box, Look::Pupil, Vec3(-0.5f * length, 0.3f, 0.0f), Vec3(0.08f, 0.22f, 0.42f));
    for (int t = 0; t < 4; ++t) {
        // Four teeth side by side at -0.15, -0.05, 0.05 and 0.15, in an upper and a lower row.
        const float z = -0.15f + 0.1f * static_cast<float>(t);
        for (float y : {0.38f, 0.22f}) {
            GameObject& tooth =
                looks.Part(visual, "Tooth", Shape::Box, Look::Teeth, Vec3(-0.5f * length - 0.03f, y, z), Vec3(0.06f));
            // An eighth of a turn about the driving axis stands each cube on its edge, so from the
            // front it looks like a pointed tooth.
            tooth.GetTransform().SetLocalEulerAngles(Vec3(45.0f, 0.0f, 0.0f));
        }
    }
    for (float x : {-1.0f, 1.0f}) {
        for (float z : {-1.0f, 1.0f}) {
            // The wheels sit 0.2 in from each end, at x = -0.4 and 0.4 for a car of 1.2. Their
            // centre height of 0.12 is the radius of the 0.24 wheel, so the underside lies at the
            // height of the Visual origin.
            GameObject& wheel =
                looks.Part(visual, "Wheel", Shape::Cylinder, Look::Tyre,
                           Vec3(x * (0.5f * length - 0.2f), 0.12f, z * 0.23f), Vec3(0.24f, 0.07f, 0.24f));
            // The cylinder stands upright as built; the quarter turn lays its axis across the car
            // so that it can roll along x.
            wheel.GetTransform().SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
        }
    }
    // Shredded paper out of the mouth at every bite.
    GameObject& particles = SceneKit::Child(root, "ShredParticles", Vec3(-0.5f * length, 0.45f, 0.0f));
    // Turned the opposite way to the camera's downward pitch, so the emitter's forward axis points
    // up.
    particles.GetTransform().SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
    auto& emitter = particles.AddComponent<Engine::ParticleEmitter>();
    // With a rate of zero the whole spray comes from the one burst of 24 scraps. World space
    // leaves the paper where it was thrown while the car drives on, and the limit of 64 has room
    // for two bursts at once, 48 scraps.
    emitter.SetSettings({.Duration = 0.6f,
                         .Looping = false,
                         .PlayOnAwake = true,
                         .RateOverTime = 0.0f,
                         .Bursts = {{.Time = 0.0f, .Count = 24}},
                         .LifetimeMin = 0.5f,
                         .LifetimeMax = 0.9f,
                         .StartSpeedMin = 2.0f,
                         .StartSpeedMax = 4.0f,
                         .ConeAngle = 55.0f,
                         .GravityModifier = 1.0f,
                         .StartSize = 0.12f,
                         .StartColor = Engine::Color::FromHex(0x5fc27a),
                         .EndSizeMultiplier = 0.4f,
                         .Space = Engine::ParticleEmitter::SimulationSpace::World,
                         .MaxParticles = 64});
    particles.AddComponent<Engine::ParticleRenderer>();
    particles.AddComponent<Utilities::Particles>();
    // Kept inactive while the level is built, so PlayOnAwake does not throw paper before the car
    // has bitten anything.
    particles.SetActive(false);
    auto& car = root.AddComponent<ShredderCars>();
    car.SetSettings({.GoingLeft = desc.GoingLeft,
                     .AnimTime = desc.AnimTime,
                     .Animator = &animator,
                     .Particles = &particles,
                     .MoneyLayer = moneyLayer});
    return car;
}

// One level: pavement at both ends, asphalt where cars drive (pavement in
// the rows without one, to wait on), the finish line, the queue and the
// cars.
void BuildLevel(GameObject& root, const CrossRoadLevel& level, CrossRoadLooks& looks, int moneyLayer) {
    auto& data = root.AddComponent<CrossRoadLevelData>();
    // Row 0 is the start and row level.Rows the finish, so 4 rows put the finish line at 2.4 with
    // rows 1 to 3 between them.
    const float finishZ = static_cast<float>(level.Rows) * Step;
    // The top lies at -0.05, below asphalt and pavement, so the grass shows only where no strip
    // covers it. It reaches 20 past both the start and the finish.
    looks.Part(root, "Grass", Shape::Box, Look::Grass, Vec3(0.0f, -0.1f, finishZ * 0.5f),
               Vec3(30.0f, 0.1f, finishZ + 40.0f));
    Strip(root, "NearPavement", -4.0f, 0.5f * Step, Look::Pavement, looks);
    // Begins half a step before the finish line, where the last row's strip ends, and runs 3.5
    // past it, which leaves ground for the suitcase standing 1.2 behind the line.
    Strip(root, "FarPavement", finishZ - 0.5f * Step, finishZ + 3.5f, Look::Pavement, looks);
    // One entry more than there are rows, so that a row number is its own index. Each car's Row
    // has to lie in 0..Rows, because it is used here as it is.
    std::vector<bool> carRow(static_cast<std::size_t>(level.Rows + 1), false);
    for (const CrossRoadCar& car : level.Cars) {
        carRow[static_cast<std::size_t>(car.Row)] = true;
    }
    for (int r = 1; r < level.Rows; ++r) {
        const float z = static_cast<float>(r) * Step;
        const bool road = carRow[static_cast<std::size_t>(r)];
        // Asphalt lies 0.01 lower than pavement, so a refuge row looks like a raised island
        // between lanes.
        Strip(root, road ? "Asphalt" : "Refuge", z - 0.5f * Step, z + 0.5f * Step,
              road ? Look::Asphalt : Look::Pavement, looks, road ? -0.01f : 0.0f);
        // Lane dashes between two driven rows, kerbs where the road meets pavement.
        const bool nextRoad = r + 1 < level.Rows && carRow[static_cast<std::size_t>(r + 1)];
        // The nearer of two driven rows draws the dashes on their shared edge, so no edge gets
        // them twice.
        if (road && nextRoad) {
            // Dashes are 0.6 long and start every 1.1, which leaves gaps of 0.5.
            for (float x = -RoadHalfWidth + 0.3f; x < RoadHalfWidth; x += 1.1f) {
                looks.Part(root, "Dash", Shape::Box, Look::Stripe, Vec3(x + 0.3f, 0.0f, z + 0.5f * Step),
                           Vec3(0.6f, 0.01f, 0.05f));
            }
        }
        // Row 0 counts as pavement, so a road that begins in row 1 gets a kerb on its near edge.
        const bool previousRoad = r - 1 >= 1 && carRow[static_cast<std::size_t>(r - 1)];
        if (road && !previousRoad) {
            Strip(root, "Kerb", z - 0.5f * Step - 0.04f, z - 0.5f * Step + 0.04f, Look::Curb, looks, 0.015f);
        }
        if (road && !nextRoad) {
            Strip(root, "Kerb", z + 0.5f * Step - 0.04f, z + 0.5f * Step + 0.04f, Look::Curb, looks, 0.015f);
        }
    }
    GameObject& finish = SceneKit::Child(root, "FinishLine", Vec3(0.0f, 0.0f, finishZ));
    // The checker texture has 16 by 2 fields, so 4.8 by 0.6 gives each field 0.3 by 0.3 and they
    // stay square.
    looks.Part(finish, "Checker", Shape::Box, Look::Finish, Vec3(0.0f, 0.005f, 0.0f), Vec3(4.8f, 0.01f, 0.6f));
    data.FinishLine = &finish;
    // The queue: the first on the start, the others waiting to its left,
    // the line bending back towards the camera.
    const Vec3 queue[] = {Vec3(0.0f),          Vec3(-0.75f, 0.0f, -0.05f), Vec3(-1.5f, 0.0f, -0.1f),
                          Vec3(-2.2f, 0.0f, -0.35f), Vec3(-1.75f, 0.0f, -0.85f), Vec3(-1.0f, 0.0f, -0.9f)};
    // The loop below takes one place per banknote without a check, so raising MaxMoneys without
    // adding places stops the build here. A level's Moneys must stay within that maximum.
    static_assert(std::size(queue) >= CrossRoadLevels::MaxMoneys);
    for (int i = 0; i < level.Moneys; ++i) {
        // The order matters: the manager plays the banknotes in list order and takes the first
        // one's position as the start.
        data.RoadMoneys.push_back(&BuildMoney(root, i, queue[i], looks, moneyLayer));
    }
    for (std::size_t i = 0; i < level.Cars.size(); ++i) {
        // The list index also picks the paint, so the fifth car has the colour of the first.
        data.SheredderCars.push_back(&BuildCar(root, static_cast<int>(i), level.Cars[i], looks, moneyLayer));
    }
}

// The case is built at the root's origin, and the manager moves it behind the finish line once the
// level is known. Its count goes under labelParent instead, so the label does not travel with the
// case.
CrossRoadSuitcase& BuildSuitcase(GameObject& root, GameObject& labelParent, CrossRoadLooks& looks) {
    GameObject& suitcase = SceneKit::Child(root, "CrossRoadSuitcase", Vec3(0.0f));
    auto& animator = suitcase.AddComponent<Engine::Animator>();
    animator.SetController(looks.SuitcaseController());
    GameObject& visual = SceneKit::Child(suitcase, "Visual", Vec3(0.0f));
    looks.Part(visual, "Case", Shape::Rounded, Look::Leather, Vec3(0.0f, 0.22f, 0.0f), Vec3(1.5f, 0.44f, 0.8f));
    // Its underside meets the top of the case at 0.44, so the dark sheet shows above the leather
    // instead of being hidden in it.
    looks.Part(visual, "Inside", Shape::Box, Look::DarkLeather, Vec3(0.0f, 0.445f, 0.0f), Vec3(1.36f, 0.01f, 0.66f));
    for (float x : {-0.45f, 0.45f}) {
        looks.Part(visual, "Strap", Shape::Box, Look::DarkLeather, Vec3(x, 0.22f, -0.41f), Vec3(0.1f, 0.46f, 0.02f));
    }
    // Placed on the upper back edge of the case, so turning it swings the lid about that edge. The
    // lid is offset by -0.4 and so covers the case exactly when the angle is 0.
    GameObject& hinge = SceneKit::Child(visual, "LidHinge", Vec3(0.0f, 0.44f, 0.4f));
    hinge.GetTransform().SetLocalEulerAngles(Vec3(105.0f, 0.0f, 0.0f));
    looks.Part(hinge, "Lid", Shape::Rounded, Look::Leather, Vec3(0.0f, 0.04f, -0.4f), Vec3(1.5f, 0.09f, 0.8f));
    looks.Part(hinge, "Clasp", Shape::Box, Look::Gold, Vec3(0.0f, 0.04f, -0.81f), Vec3(0.2f, 0.07f, 0.04f));
    CrossRoadSuitcase::Links links;
    // The places are 0.34 apart while a banknote is 0.64 wide, so neighbours overlap; each lies
    // 0.02 higher than the one before, which keeps their surfaces from cutting into each other.
    const Vec3 slots[] = {Vec3(-0.34f, 0.47f, -0.04f), Vec3(0.0f, 0.49f, 0.05f), Vec3(0.34f, 0.51f, -0.03f)};
    for (int i = 0; i < CrossRoadSuitcase::SlotCount; ++i) {
        GameObject& slot = SceneKit::Child(visual, "Slot", slots[i]);
        slot.Name = fmt::format("Slot{}", i);
        // Fans the banknotes out at -8, 0 and 8 degrees.
        slot.GetTransform().SetLocalEulerAngles(Vec3(0.0f, -8.0f + 8.0f * static_cast<float>(i), 0.0f));
        links.Positions[static_cast<std::size_t>(i)] = &slot;
    }
    // The count rides with the camera under the game panel, so it reads
    // wherever the suitcase is.
    GameObject& board = SceneKit::Child(labelParent, "CollectedBoard", Vec3(0.6f, 0.95f, 3.0f));
    // Set 0.01 further from the camera than the text, so the plate stays behind the digits.
    looks.Part(board, "Plate", Shape::Quad, Look::Shadow, Vec3(0.0f, 0.0f, 0.01f), Vec3(0.6f, 0.34f, 1.0f));
    GameObject& label = SceneKit::Child(board, "CollectedText", Vec3(0.0f));
    auto& text = label.AddComponent<Engine::TextMesh>();
    // A first value only; the manager writes the count again at each activation.
    text.SetText("0/3");
    text.SetSize(0.26f);
    text.SetColor(Engine::Color::FromHex(0xffe58a));
    text.SetOutline(0.025f, Engine::Color::FromHex(0x17613a));
    links.Text = &text;
    links.Animator = &animator;
    auto& component = suitcase.AddComponent<CrossRoadSuitcase>();
    component.SetLinks(links);
    return component;
}

// Creates the manager first, since the button and the autoplay take its address, but gives it its
// links near the end, when camera, suitcase and templates exist.
void BuildRoad(GameObject& root, const std::vector<CrossRoadLevel>& levelList, const CatalogOptions& options) {
    auto& manager = root.AddComponent<CrossRoadMiniGameManager>();
    auto& looks = root.AddComponent<CrossRoadLooks>();
    // Has to come before the first part is built, because the parts take their meshes and
    // materials from here.
    looks.Prepare();
    auto& tutorial = root.AddComponent<Tutorial::EasyTutorialHandler>();

    auto& camera = KindStage::Camera(root, {.Name = "CrossRoadCamera",
                                            .Position = Vec3(0.0f, CameraHeight, -RoadMoney::CameraBehind),
                                            .EulerAngles = Vec3(CameraPitch, 0.0f, 0.0f),
                                            .FieldOfView = 60.0f,
                                            .Background = Engine::Color::FromHex(0x5fae4e)});
    GameObject& cameraObject = camera.Owner();
    cameraObject.AddComponent<CrossRoadCamera>();
    KindStage::Light(root, {.Position = Vec3(0.0f, 10.0f, -5.0f), .EulerAngles = Vec3(50.0f, 25.0f, 0.0f)});

    // The road button rides with the camera, low on the screen.
    GameObject& button = SceneKit::Child(cameraObject, "RoadButton", Vec3(0.0f, -1.3f, 3.0f));
    looks.Part(button, "Rim", Shape::Cylinder, Look::ButtonRim, Vec3(0.0f, 0.0f, 0.03f), Vec3(0.52f, 0.06f, 0.52f))
        .GetTransform()
        .SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    // The rim is 0.06 thick around z = 0.03, so its front lies at 0; the face sits 0.005 nearer to
    // the camera to be drawn over it. At 0.47 against 0.52 it leaves a ring of 0.025.
    looks.Part(button, "Face", Shape::Quad, Look::Button, Vec3(0.0f, 0.0f, -0.005f), Vec3(0.47f));
    // Wider than the 0.52 rim, so a tap slightly beside the button still counts.
    button.AddComponent<Engine::BoxCollider>().SetSize(Vec3(0.6f, 0.6f, 0.1f));
    button.AddComponent<InputControllers::InputEventHandler>();
    button.AddComponent<RoadButton>().SetManager(&manager);

    using Hand = Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    // Both ends are the button, so the hand taps in one place instead of dragging.
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Click,
                                     .FromObject = &button,
                                     .ToObject = &button}});

    CrossRoadSuitcase& suitcase = BuildSuitcase(root, cameraObject, looks);

    std::vector<Engine::Template> prefabs;
    for (std::size_t i = 0; i < levelList.size(); ++i) {
        // Only wraps the level; its objects are made when the manager instantiates the template,
        // so levels that are not played cost no scene objects.
        prefabs.push_back(LevelTemplate(levelList[i], looks));
        prefabs.back().Name = fmt::format("CrossRoadLevel{}", i);
    }
    manager.SetLinks({.MainCamera = &camera, .LevelPrefabs = std::move(prefabs), .Suitcase = &suitcase});

    if (options.Bots != CatalogOptions::Autoplay::Off) {
        root.AddComponent<CrossRoadAutoplay>().SetLinks(&manager, &button, options.Bots);
    }
}

} // namespace

// The level is copied into the builder, so the caller's list may go away. The looks are held by
// pointer and have to outlive the template and everything built from it, since renderers refer to
// their meshes and materials.
Engine::Template LevelTemplate(const CrossRoadLevel& level, CrossRoadLooks& looks) {
    CrossRoadLooks* looksLink = &looks;
    return {.Name = "CrossRoadLevel", .Build = [level, looksLink](GameObject& levelRoot) {
                // The layer is looked up by name in the scene that receives the level, at the
                // moment of building, so the number fits that scene.
                BuildLevel(levelRoot, level, *looksLink, levelRoot.GetScene().Layers().Add(MoneyLayerName));
            }};
}

// The level file is read once, when the prefab is made, and not again for each root built from it.
// The options are captured by copy because the builder runs after this call has returned.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    return LoadedKindPrefab(Managers::MiniGameTypes::CrossRoad, "CrossRoad", CrossRoadLevels::Load(CrossRoadLevels::DefaultFile()),
                            CrossRoadLevels::Fallback(),
                            [options](GameObject& root, const std::vector<CrossRoadLevel>& levels) { BuildRoad(root, levels, options); });
}

} // namespace GameMechBehaviours::MiniGames::CrossRoad
