/*
 * Builds the slicing room in code: belt, guillotine, cutting line, bundles, tap area and labels,
 * then hands the behaviours pointers to one another. MakePrefab loads the levels and passes
 * BuildRoom on as the builder; BuildRoom turns each level into a note template, whose own builder
 * calls BuildNote for a single note. Objects are made before the clips and links that read them,
 * so the order of the calls matters. Some parts find each other by name, such as "Slats", "Band"
 * and the layer "Shredder".
 */
#include "game/minigames/money_slicing/MoneySlicingTemplate.h"

#include "engine/app/Context.h"
#include "engine/render/SceneKit.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "engine/animation/Animator.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/framework/CollisionDetector.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/Particles.h"
#include "game/minigames/money_slicing/GuillotineBehaviour.h"
#include "game/minigames/money_slicing/MoneyBehaviour.h"
#include "game/minigames/money_slicing/MoneySlicingAutoplay.h"
#include "game/minigames/money_slicing/MoneySlicingLevels.h"
#include "game/minigames/money_slicing/MoneySlicingLooks.h"
#include "game/minigames/money_slicing/MoneySlicingMiniGameManager.h"
#include "game/minigames/money_slicing/MoneyTrioBehaviour.h"
#include "game/minigames/money_slicing/TreadmillBehaviour.h"

#include <algorithm>
#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MoneySlicing {
namespace {

using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using Shape = MoneySlicingLooks::Shape;
using Look = MoneySlicingLooks::Look;

constexpr float NoteWidth = 1.0f;
constexpr float SlatSpacing = 1.0f;
constexpr int SlatCount = 10;     // from the feeder to the near end of the belt
// The blade's centre rests at 1.35 and its steel is 0.5 high, so the lower edge hangs at 1.10;
// this drop takes it to -0.05, just below the belt's top at -0.01.
constexpr float BladeDrop = 1.15f; // from its rest down to the belt
constexpr float GoalLabelSize = 0.36f;
// Follows from the camera in BuildRoom, which drops 10.5 units over 7.8 forward: atan(10.5 / 7.8)
// is about 53.4 degrees. Moving the camera calls for a new tilt.
constexpr float GoalLabelTilt = 53.0f; // towards the camera, which looks down at the belt

// Gives an object a body that physics does not push, since the belt places notes by setting their
// transforms, and a box for the cutting line's trigger to meet.
void Kinematic(GameObject& object, const Vec3& size, const Vec3& center) {
    object.AddComponent<Engine::Rigidbody>().SetIsKinematic(true);
    auto& collider = object.AddComponent<Engine::BoxCollider>();
    collider.SetSize(size);
    collider.SetCenter(center);
}

// The belt's running clip: the slats move on by one slat spacing a second
// at speed 1, looping, so at "Speed" s they move s units a second.
std::shared_ptr<const Engine::AnimatorController> BeltClips() {
    // The end pose puts a slat where the next one began, so the jump back at the loop does not
    // show. Linear interpolation keeps the speed even; easing would make the slats surge once per
    // loop.
    auto run = Utilities::SceneClips::Move("Run", "Slats", Engine::AnimationClip::Property::LocalPosition, Vec3(0.0f),
                                           Vec3(0.0f, 0.0f, -SlatSpacing), SlatSpacing,
                                           Engine::AnimationCurve::Interpolation::Linear);
    run->Loop = true;
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter({.Name = "Speed", .Type = Engine::AnimatorController::ParameterType::Float});
    // The belt's Update writes its current speed into this parameter, so the slats brake and start
    // again together with the notes.
    controller->AddState({.Name = "Run", .Clip = std::move(run), .SpeedParameter = "Speed"});
    return controller;
}

// One note of the strip: pivot at its front edge, body behind it along its
// forward axis, the seam at its back.
void BuildNote(GameObject& root, MoneySlicingLooks& looks, int value, int moneyLayer, int seamLayer) {
    root.Layer = moneyLayer;
    auto& detector = root.AddComponent<Utilities::AnimEventTriggerDetector>();
    // This box spans z 0.05 to 0.95 and the seam's box 0.95 to 1.05, so they meet without
    // overlapping, and the next note's box starts where the seam's ends. Changing either length
    // shifts the moments at which the line reports a body or a seam.
    Kinematic(root, Vec3(1.8f, 0.06f, NoteWidth * 0.9f), Vec3(0.0f, 0.03f, NoteWidth * 0.5f));
    GameObject& normal = SceneKit::Child(root, "NormalMoney", Vec3(0.0f, 0.03f, NoteWidth * 0.5f));
    normal.AddComponent<Engine::MeshRenderer>(&looks.MeshOf(Shape::Note), &looks.NoteFace(value));
    GameObject& ruined = SceneKit::Child(root, "Ruined", Vec3(0.0f, 0.06f, NoteWidth * 0.5f));
    looks.Part(ruined, "Crumple", Shape::Box, Look::Ruined, Vec3(0.0f), Vec3(1.2f, 0.18f, 0.7f))
        .GetTransform()
        .SetLocalEulerAngles(Vec3(8.0f, 25.0f, -6.0f));
    static const auto ruinClips = MoneyBehaviour::RuinClips();
    detector.Listen(Utilities::SceneClips::Attach(ruined, ruinClips));
    ruined.SetActive(false);
    // The next note's front edge goes here, one NoteWidth behind this one's. The seam stands at
    // the same z; moving one without the other would take the seam off the joint.
    GameObject& next = SceneKit::Child(root, "NextMoneyPlacementPosition", Vec3(0.0f, 0.0f, NoteWidth));
    GameObject& slicable = SceneKit::Child(root, "SlicablePoint", Vec3(0.0f));
    GameObject& seam = SceneKit::Child(root, "Separation", Vec3(0.0f, 0.03f, NoteWidth));
    seam.Layer = seamLayer;
    // The seam counts as on the line while its centre is within 0.2 of the line's: half its own
    // depth, 0.05, plus half the line trigger's, 0.15. At 1.5 units a second that window of 0.4
    // units lasts about 0.27 s.
    Kinematic(seam, Vec3(1.8f, 0.08f, 0.1f), Vec3(0.0f));
    looks.Part(seam, "Dash", Shape::Box, Look::Seam, Vec3(0.0f, 0.015f, 0.0f), Vec3(1.9f, 0.012f, 0.04f));
    auto& money = root.AddComponent<MoneyBehaviour>();
    money.SetLinks({.Collider = root.GetComponent<Engine::BoxCollider>(),
                    .Animator = &ruined,
                    .NextMoneyPlacementPosition = &next,
                    .NormalMoneyObjct = &normal,
                    .AnimEventTriggerDetector = &detector,
                    .SlicablePoint = &slicable});
}

// Lays out one room for the whole list of levels, without being told which will be played. What
// differs between levels goes into the note templates, and the number of bundles follows the
// largest level; the belt trims it when it wakes.
void BuildRoom(GameObject& root, const std::vector<MoneySlicingLevel>& levelList, const CatalogOptions& options) {
    Engine::Scene& scene = root.GetScene();
    // TreadmillBehaviour looks these two layers up by the same names when it wakes; a name changed
    // here alone would make it ignore what crosses the line.
    const int moneyLayer = scene.Layers().Add("Money");
    const int seamLayer = scene.Layers().Add("Shredder");

    auto& manager = root.AddComponent<MoneySlicingMiniGameManager>();
    auto& looks = root.AddComponent<MoneySlicingLooks>();
    looks.Prepare();
    MoneySlicingLooks* looksLink = &looks;
    std::vector<MoneySlicingMiniGameManager::NotePrefab> prefabs;
    int mostNotes = 0;
    for (const MoneySlicingLevel& level : levelList) {
        const int value = level.Value;
        // The builder runs later, when the belt asks for a note, so it copies the value and the
        // layer numbers and keeps a pointer to the looks. That component must still exist whenever
        // a note is built.
        prefabs.push_back({.Template = {.Name = fmt::format("Money{}", value),
                                        .Build = [looksLink, value, moneyLayer, seamLayer](GameObject& note) {
                                            BuildNote(note, *looksLink, value, moneyLayer, seamLayer);
                                        }},
                           .Width = NoteWidth,
                           .Sprite = looks.NoteTexture(value),
                           .TargetMoneyCount = level.TargetMoneyCount,
                           .SpeedMultiplier = level.SpeedMultiplier});
        mostNotes = std::max(mostNotes, level.TargetMoneyCount);
    }

    auto& camera = KindStage::Camera(
        root, {.Name = "MoneySlicingCamera", .Position = Vec3(0.0f, 10.5f, -7.0f), .Target = Vec3(0.0f, 0.0f, 0.8f)});
    GameObject& cameraObject = camera.Owner();
    // As a child of the camera the tap area stays in front of the view. At distance 1 it reaches 2
    // units to each side, about 63 degrees off the axis; a camera seeing wider than that would
    // need a larger box.
    GameObject& tapArea = SceneKit::Child(cameraObject, "TouchArea", Vec3(0.0f, 0.0f, 1.0f));
    tapArea.AddComponent<Engine::BoxCollider>().SetSize(Vec3(4.0f, 4.0f, 0.02f));
    auto& input = tapArea.AddComponent<InputControllers::InputEventHandler>();

    looks.Part(root, "Table", Shape::Plane, Look::Table, Vec3(0.0f, -0.3f, 8.0f), Vec3(3.0f));
    GameObject& belt = SceneKit::Child(root, "Treadmill", Vec3(0.0f));
    looks.Part(belt, "BeltSurface", Shape::Box, Look::Belt, Vec3(0.0f, -0.06f, 1.5f), Vec3(2.3f, 0.1f, 13.0f));
    looks.Part(belt, "RailLeft", Shape::Box, Look::Metal, Vec3(-1.25f, -0.02f, 1.5f), Vec3(0.15f, 0.18f, 13.0f));
    looks.Part(belt, "RailRight", Shape::Box, Look::Metal, Vec3(1.25f, -0.02f, 1.5f), Vec3(0.15f, 0.18f, 13.0f));
    // Dark slats across the belt run with it; the running clip moves them
    // one slat on, looping, at the belt's speed.
    GameObject& slats = SceneKit::Child(belt, "Slats", Vec3(0.0f));
    // The slats stand from z 5 down to z -4. Their undersides lie at -0.006, just above the belt's
    // top at -0.01, so the two surfaces do not flicker against each other.
    for (int i = 0; i < SlatCount; ++i) {
        looks.Part(slats, "Slat", Shape::Box, Look::DarkMetal,
                   Vec3(0.0f, 0.0f, 5.0f - SlatSpacing * static_cast<float>(i)), Vec3(2.3f, 0.012f, 0.12f));
    }
    auto& beltAnimator = Utilities::SceneClips::Attach(belt, BeltClips());
    // The belt takes its direction of travel from the entry and the end, here (0, 0, -1). The end
    // point serves that purpose alone and is not a limit at which notes stop.
    GameObject& entry = SceneKit::Child(belt, "MoneyInitPoint", Vec3(0.0f, 0.0f, 5.0f));
    GameObject& end = SceneKit::Child(belt, "BeltEndPoint", Vec3(0.0f, 0.0f, -4.5f));
    GameObject& container = SceneKit::Child(belt, "MoneyContainer", Vec3(0.0f));
    // The feeder the strip comes out of hides where new notes appear.
    looks.Part(belt, "Feeder", Shape::Box, Look::DarkMetal, Vec3(0.0f, 0.45f, 5.6f), Vec3(2.9f, 1.0f, 1.8f));
    looks.Part(belt, "FeederLip", Shape::Box, Look::Band, Vec3(0.0f, 0.2f, 4.68f), Vec3(2.9f, 0.5f, 0.1f));

    GameObject& line = SceneKit::Child(belt, "SliceLine", Vec3(0.0f, 0.05f, 0.0f));
    auto& trigger = line.AddComponent<Engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    // The trigger is 0.3 deep while the drawn line is 0.07, so a cut slightly off the visible line
    // still counts.
    trigger.SetSize(Vec3(2.2f, 0.4f, 0.3f));
    auto& detector = line.AddComponent<Utilities::CollisionDetector>();
    looks.Part(line, "LineLook", Shape::Box, Look::Line, Vec3(0.0f, 0.04f, 0.0f), Vec3(2.4f, 0.02f, 0.07f));

    GameObject& guillotineObject = SceneKit::Child(root, "Guillotine", Vec3(0.0f, 0.0f, 0.0f));
    looks.Part(guillotineObject, "PostLeft", Shape::Box, Look::Wood, Vec3(-1.5f, 1.2f, 0.0f), Vec3(0.22f, 2.6f, 0.22f));
    looks.Part(guillotineObject, "PostRight", Shape::Box, Look::Wood, Vec3(1.5f, 1.2f, 0.0f), Vec3(0.22f, 2.6f, 0.22f));
    looks.Part(guillotineObject, "Crossbar", Shape::Box, Look::Wood, Vec3(0.0f, 2.5f, 0.0f), Vec3(3.3f, 0.25f, 0.3f));
    GameObject& blade = SceneKit::Child(guillotineObject, "Blade", Vec3(0.0f, 1.35f, 0.0f));
    looks.Part(blade, "Steel", Shape::Box, Look::Blade, Vec3(0.0f), Vec3(2.7f, 0.5f, 0.06f));
    looks.Part(blade, "Weight", Shape::Box, Look::DarkMetal, Vec3(0.0f, 0.45f, 0.0f), Vec3(2.7f, 0.4f, 0.14f));
    auto& guillotineAnimator = Utilities::SceneClips::Attach(
        guillotineObject, GuillotineBehaviour::Clips(blade.GetTransform().LocalPosition(), BladeDrop));
    auto& guillotineEvents = guillotineObject.AddComponent<Utilities::AnimEventTriggerDetector>();
    guillotineEvents.Listen(guillotineAnimator);
    auto& guillotine = guillotineObject.AddComponent<GuillotineBehaviour>();
    guillotine.SetLinks({.Animator = &guillotineAnimator, .AnimEventTriggerDetector = &guillotineEvents});

    // The cut effect: a burst of note flecks, put away by itself.
    GameObject& particles = SceneKit::Child(root, "CutParticles", Vec3(0.0f, 0.2f, 0.0f));
    particles.GetTransform().SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
    auto& emitter = particles.AddComponent<Engine::ParticleEmitter>();
    // With a rate of 0 the 14 flecks at time 0 are the whole effect. The object starts switched
    // off; the belt's OnCut switches it off and on, and PlayOnAwake then starts a fresh burst.
    emitter.SetSettings({.Duration = 0.5f,
                         .Looping = false,
                         .PlayOnAwake = true,
                         .RateOverTime = 0.0f,
                         .Bursts = {{.Time = 0.0f, .Count = 14}},
                         .LifetimeMin = 0.5f,
                         .LifetimeMax = 0.8f,
                         .StartSpeedMin = 2.0f,
                         .StartSpeedMax = 4.0f,
                         .ConeAngle = 50.0f,
                         .GravityModifier = 1.0f,
                         .StartSize = 0.18f,
                         .EndSizeMultiplier = 0.3f,
                         .MaxParticles = 64});
    auto& particleRenderer = particles.AddComponent<Engine::ParticleRenderer>();
    particles.AddComponent<Utilities::Particles>();
    particles.SetActive(false);

    // Bundles beside the belt, right and left in turn, from the front back.
    std::vector<MoneyTrioBehaviour*> trios;
    // Rounds up to bundles of three: 18 notes need 6, 19 need 7, and an empty level list gives
    // none. The 3 has to agree with the number of slots below and with the same sum in
    // TreadmillBehaviour::Awake.
    const int trioCount = (mostNotes + 2) / 3;
    for (int i = 0; i < trioCount; ++i) {
        const bool right = i % 2 == 0;
        // i / 2 is a whole-number division, so a pair shares a row: bundles 0 and 1 stand at z
        // -1.6, 2 and 3 at -0.3. The belt fills the list from its first entry and drops surplus
        // ones from its end.
        GameObject& trioObject = SceneKit::Child(
            root, "MoneyTrio", Vec3(right ? 2.6f : -2.6f, 0.0f, -1.6f + 1.3f * static_cast<float>(i / 2)));
        trioObject.Name = fmt::format("MoneyTrio{}", i);
        looks.Part(trioObject, "Tray", Shape::Box, Look::DarkMetal, Vec3(0.0f, -0.05f, 0.0f), Vec3(2.1f, 0.06f, 1.1f));
        std::vector<GameObject*> slots;
        for (int s = 0; s < 3; ++s) {
            // A note's pivot is its front edge, so a slot at z -0.48 lays a note of length 1 from
            // -0.48 to 0.52, nearly centred on the tray. The height step of 0.035 stacks the
            // notes.
            GameObject& slot =
                SceneKit::Child(trioObject, "Slot", Vec3(0.0f, 0.03f + 0.035f * static_cast<float>(s), -0.48f));
            slot.GetTransform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, 0.0f));
            slots.push_back(&slot);
        }
        GameObject& band =
            looks.Part(trioObject, "Band", Shape::Box, Look::Band, Vec3(0.0f, 0.08f, 0.0f), Vec3(0.35f, 0.14f, 1.02f));
        band.SetActive(false);
        // The bundle's place and the band's size go into the clips as fixed values, so both must
        // be final here; a bundle moved later would still slide from its old place. The clips also
        // find the band by its name and switch it on.
        auto& trioAnimator = Utilities::SceneClips::Attach(
            trioObject, MoneyTrioBehaviour::Clips(trioObject.GetTransform().LocalPosition(),
                                                  band.GetTransform().LocalScale()));
        auto& trioEvents = trioObject.AddComponent<Utilities::AnimEventTriggerDetector>();
        trioEvents.Listen(trioAnimator);
        auto& trio = trioObject.AddComponent<MoneyTrioBehaviour>();
        trio.SetLinks({.Animator = &trioAnimator,
                       .AnimEventTriggerDetector = &trioEvents,
                       .Direction = right ? MoneyTrioBehaviour::MovementDirection::Right
                                          : MoneyTrioBehaviour::MovementDirection::Left,
                       .MoneyParents = std::move(slots)});
        trios.push_back(&trio);
    }

    // The tutorial hand taps the cutting line while a seam is on it.
    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Click,
                                     .FromObject = &line,
                                     .ToObject = &line,
                                     .LoopType = Managers::TutorialManager::LoopType::Normal}});
    auto& treadmill = belt.AddComponent<TreadmillBehaviour>();
    // The multiplier of 1.5 and the 18 notes are starting values, replaced by the chosen level's
    // when the belt wakes. The gap of 1.3 lets a seam, 1 behind its note's front edge, run about
    // 0.3 past the line before the note is given up, shortly after the seam has left the trigger
    // at 0.2.
    treadmill.SetLinks({.Animator = &beltAnimator,
                        .MoneyInitPointTransform = &entry,
                        .BeltEndPointTransform = &end,
                        .MoneyContainer = &container,
                        .SliceLine = &line,
                        .Guillotine = &guillotine,
                        .LineDetector = &detector,
                        .Particles = &particles,
                        .OnBeltMovementSpeedMultiplier = 1.5f,
                        .GapToLiveAfterSliceLine = NoteWidth * 1.3f,
                        .TargetMoneyCount = 18,
                        .GuillotineParticleSystemRenderer = &particleRenderer,
                        .LineRenderer = &looks.LineMaterial(),
                        .OnLineColor = Engine::Color::FromHex(0x3ce07a),
                        .TrioBehaviours = std::move(trios),
                        .TouchArea = &input,
                        .EasyTutorialHandler = &tutorial});

    // What to cut and how much, on the table beside the near end of the
    // belt, clear of the HUD at the top: the rule on the left, the notes
    // bundled so far over the level's notes on the right.
    const Vec3 facingCamera(GoalLabelTilt, 0.0f, 0.0f);
    const Engine::Color labelColor = Engine::Color::FromHex(0xffe58a);
    SceneKit::Label(root, "GoalHint",
                    {.Text = "Cut at\nthe seams", .Size = GoalLabelSize, .OutlineWidth = 0.05f, .TextColor = labelColor},
                    Vec3(-2.3f, 0.05f, -3.9f), facingCamera);
    Engine::TextMesh& goal = SceneKit::Label(
        root, "GoalText", {.Text = "Bundled\n0/18", .Size = GoalLabelSize, .OutlineWidth = 0.05f, .TextColor = labelColor},
        Vec3(2.3f, 0.05f, -3.9f), facingCamera);

    manager.SetLinks({.MiniGameCamera = &camera,
                      .MiniGameCanvas = nullptr,
                      .InputEventHandler = &input,
                      .MoneyPrefabs = std::move(prefabs),
                      .GoalText = &goal});

    if (options.Bots != CatalogOptions::Autoplay::Off) {
        root.AddComponent<MoneySlicingAutoplay>().SetLinks(&treadmill, &input, &camera, options.Bots);
    }
}

} // namespace

// The level file is loaded during this call, while the room is built by the function passed on.
// That function keeps its own copy of options, so it does not depend on the caller's object
// staying alive.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    return LoadedKindPrefab(Managers::MiniGameTypes::MoneySlicing, "MoneySlicing", MoneySlicingLevels::Load(MoneySlicingLevels::DefaultFile()),
                            MoneySlicingLevels::Fallback(),
                            [options](GameObject& root, const std::vector<MoneySlicingLevel>& levels) { BuildRoom(root, levels, options); });
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
