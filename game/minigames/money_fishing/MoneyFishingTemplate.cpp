/*
 * Builds the whole fishing scene in code: camera, pond, banknotes, suitcases, rod, tutorial hand
 * and, if asked for, the autoplay. MakePrefab loads the level file, or falls back to a small
 * built-in level, and wraps BuildScene in a prefab. BuildScene creates all the levels at once,
 * each hidden on its own object, and gathers pointers in Links, which go to the manager once
 * everything exists. Tags tie a note to its suitcase, and object names such as GreenSuitcase are
 * looked up by the autoplay, so both must stay in step with the other classes.
 */
#include "game/minigames/money_fishing/MoneyFishingTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Context.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/SceneKit.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/framework/CollisionDetector.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/SceneClips.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/money_fishing/CommonFishMoneyBehaviour.h"
#include "game/minigames/framework/PlayObject.h"
#include "game/minigames/money_fishing/LevelCapColliderEnabler.h"
#include "game/minigames/money_fishing/MagneticDecksBehaviour.h"
#include "game/minigames/money_fishing/MoneyFishCollectorInteractionController.h"
#include "game/minigames/money_fishing/MoneyFishingAutoplay.h"
#include "game/minigames/money_fishing/MoneyFishingLevelBehaviour.h"
#include "game/minigames/money_fishing/MoneyFishingMiniGameManager.h"
#include "game/minigames/money_fishing/StickController.h"

#include <fmt/format.h>

#include <cmath>
#include <memory>

namespace GameMechBehaviours::MiniGames::MoneyFishing {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec2;
using Engine::Vec3;
using Utilities::SceneClips;

// The stage sits 200 units up. Its children use positions relative to it, but the camera's target
// has this offset added by hand, so move the stage by changing this constant and not the child's
// position.
constexpr Vec3 StageOrigin{0.0f, 200.0f, 0.0f};
constexpr Vec3 PondCentre{0.0f, 0.1f, 1.1f};
// At the limit of 10 notes, each gets about 0.91 of the ring's circumference (2 x 3.1416 x 1.45 /
// 10), hardly more than its own length of 0.9. A smaller ring or longer notes would need a lower
// MaxNotes.
constexpr float RingRadius = 1.45f;
// Measured from the stage, not from the pond; the pond's own height is taken off where the notes
// are placed.
constexpr float NoteHeight = 0.18f;
// The hook starts at 0.95 - 0.7 = 0.25, just above the notes at 0.18. The ring's nearest point is
// at z 1.1 - 1.45 = -0.35, so the rod rests 1.35 away, beyond the 0.64 that the hook's and a
// note's catch radii span together, and catches nothing before it is dragged.
constexpr Vec3 StickHome{0.0f, 0.95f, -1.7f};
constexpr float HookDrop = 0.7f; // hook below the rod's body, so it skims the notes

// Makes the one controller that all the notes share. Swim is the default state and no transition
// leads back to it, so a note that was hooked or dropped does not start swimming again.
std::shared_ptr<const Engine::AnimatorController> NoteController() {
    using Engine::AnimationClip;
    using Engine::AnimatorController;
    auto swim = AnimationClip::Make("Swim", 1.2f);
    swim->Loop = true;
    // The first and last keys are equal here and in the bobbing curve below, so the loop repeats
    // without a jump.
    swim->Animate("", AnimationClip::Property::LocalEulerAngles,
                  SceneClips::Curve({{0.0f, Vec3(0.0f, -12.0f, 4.0f)}, {0.6f, Vec3(0.0f, 12.0f, -4.0f)}, {1.2f, Vec3(0.0f, -12.0f, 4.0f)}}));
    swim->Animate("", AnimationClip::Property::LocalPosition,
                  SceneClips::Curve({{0.0f, Vec3(0.0f)}, {0.6f, Vec3(0.0f, 0.05f, 0.0f)}, {1.2f, Vec3(0.0f)}}));
    swim->AddEvent(0.0f, "E");
    auto die = AnimationClip::Make("Die", 0.3f);
    // Both curves hold zero, which takes out the sway and bob of Swim and leaves the look straight
    // on its note.
    die->Animate("", AnimationClip::Property::LocalEulerAngles, SceneClips::Curve({{0.0f, Vec3(0.0f)}, {0.3f, Vec3(0.0f, 0.0f, 0.0f)}}));
    die->Animate("", AnimationClip::Property::LocalPosition, SceneClips::Curve({{0.0f, Vec3(0.0f)}}));
    auto drop = AnimationClip::Make("DropSuitcase", 0.4f);
    // Swells to 1.2 and then shrinks to nothing, so the note vanishes without its object being
    // destroyed.
    drop->Animate("", AnimationClip::Property::LocalScale,
                  SceneClips::Curve({{0.0f, Vec3(1.0f)}, {0.15f, Vec3(1.2f)}, {0.4f, Vec3(0.0f)}}));
    auto done = AnimationClip::Make("LevelCompleted", 0.6f);
    // Every note is in a suitcase by then: it stays out of sight.
    done->Animate("", AnimationClip::Property::LocalScale, SceneClips::Curve({{0.0f, Vec3(0.0f)}}));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState({.Name = "Swim", .Clip = swim})
        .AddState({.Name = "Die", .Clip = die})
        .AddState({.Name = "DropSuitcase", .Clip = drop})
        .AddState({.Name = "LevelCompleted", .Clip = done})
        .AddParameter({.Name = "Offset", .Type = AnimatorController::ParameterType::Float})
        .AddParameter({.Name = "Die", .Type = AnimatorController::ParameterType::Trigger})
        .AddParameter({.Name = "DropSuitcase", .Type = AnimatorController::ParameterType::Trigger})
        .AddParameter({.Name = "LevelCompleted", .Type = AnimatorController::ParameterType::Trigger})
        .AddTransition({.From = "", .To = "Die", .Conditions = {{.Parameter = "Die"}}})
        .AddTransition({.From = "", .To = "DropSuitcase", .Conditions = {{.Parameter = "DropSuitcase"}}})
        .AddTransition({.From = "", .To = "LevelCompleted", .Conditions = {{.Parameter = "LevelCompleted"}}})
        .SetDefaultState("Swim");
    return controller;
}

// Both suitcases share this controller. The name LevelCompleted must match the trigger the manager
// sets when the last note is in.
std::shared_ptr<const Engine::AnimatorController> SuitcaseController() {
    using Engine::AnimationClip;
    auto idle = AnimationClip::Make("Idle", 1.0f);
    idle->Animate("", AnimationClip::Property::LocalScale, SceneClips::Curve({{0.0f, Vec3(1.0f)}}));
    auto play = AnimationClip::Make("Play", 0.35f);
    play->Animate("", AnimationClip::Property::LocalScale,
                  SceneClips::Curve({{0.0f, Vec3(1.0f)}, {0.12f, Vec3(1.15f, 0.85f, 1.15f)}, {0.35f, Vec3(1.0f)}}));
    auto done = AnimationClip::Make("LevelCompleted", 0.8f);
    // Loops, so the suitcases go on pulsing until the game finishes.
    done->Loop = true;
    done->Animate("", AnimationClip::Property::LocalScale,
                  SceneClips::Curve({{0.0f, Vec3(1.0f)}, {0.4f, Vec3(1.12f)}, {0.8f, Vec3(1.0f)}}));
    return SceneClips::Controller(std::move(idle), {{"Play", std::move(play)}, {"LevelCompleted", std::move(done)}},
                                             "LevelCompleted");
}

// What all the notes have in common, made once by BuildScene. The mesh and materials belong to the
// scene's SceneKit and are only pointed to here.
struct NoteArt {
    const Engine::Mesh* Note;
    const Engine::Material* Green;
    const Engine::Material* Pink;
    std::shared_ptr<const Engine::AnimatorController> Controller;
};

// Builds one banknote in three layers: the note itself carries the physics body, catch area and
// game logic, Body holds the solid capsule, and Look holds the picture and its Animator. Because
// the clips move Look, their positions near zero do not pull the note off its place on the ring.
MagneticDecksBehaviour& Note(GameObject& pond, int index, FishingDeckTypes skin, const Vec3& position, float heading,
                             const NoteArt& art) {
    GameObject& note = SceneKit::Child(pond, fmt::format("Note{}", index), position, Vec3(0.0f, heading, 0.0f));
    // The suitcase gets its tag from the same function, which is how a note and its suitcase are
    // matched.
    note.Tag = DeckTag(skin);
    auto& body = note.AddComponent<Engine::Rigidbody>();
    // Kinematic and without gravity, so the note is carried round by the turning pond instead of
    // falling or being pushed away.
    body.SetType(Engine::Rigidbody::BodyType::Kinematic);
    body.SetUseGravity(false);
    body.SetAngularDrag(4.0f);
    auto& catchArea = note.AddComponent<Engine::SphereCollider>();
    // Wider than the note's half width of 0.225, so the hook catches it without having to pass
    // over its middle.
    catchArea.SetRadius(0.42f);
    catchArea.SetIsTrigger(true);
    GameObject& bodyObject = SceneKit::Child(note, "Body", Vec3(0.0f));
    auto& capsule = bodyObject.AddComponent<Engine::CapsuleCollider>();
    // Lies along X, the note's long side; its height of 0.9 equals the length of the note's mesh.
    capsule.SetDirection(Engine::CapsuleCollider::Axis::X);
    capsule.SetRadius(0.12f);
    capsule.SetHeight(0.9f);
    GameObject& look =
        SceneKit::Shape(note, "Look", *art.Note, skin == FishingDeckTypes::Green ? *art.Green : *art.Pink, Vec3(0.0f))
            .Owner();
    // Caught by the hook's trigger, not touched: what the player fishes for.
    look.AddComponent<PlayObject>();
    auto& animator = look.AddComponent<Engine::Animator>();
    animator.SetController(art.Controller);
    auto& common = note.AddComponent<CommonFishMoneyBehaviour>();
    // Hands over the parts made above, so they have to exist by now. The pond is passed as the
    // parent the note starts under.
    common.SetLinks({.FishAnimator = &animator,
                     .Collider = &catchArea,
                     .Rigidbody = &body,
                     .CapsuleCollider = &capsule,
                     .ParentObject = &pond});
    auto& deck = note.AddComponent<MagneticDecksBehaviour>();
    deck.SetLinks(&common, skin);
    note.AddComponent<LevelCapColliderEnabler>().SetDeck(&deck);
    return deck;
}

// Assembles everything under root. The order follows the pointers: the camera comes before the rod
// and tutorial that use it, the rod before the tutorial that starts from it, and the manager gets
// its links last.
void BuildScene(GameObject& root, const CatalogOptions& options, const MoneyFishingLevels& levels) {
    // Holds the meshes, textures and materials made below, so they live as long as the root that
    // carries it.
    auto& art = root.AddComponent<SceneKit>();
    auto& manager = root.AddComponent<MoneyFishingMiniGameManager>();
    GameObject& stage = SceneKit::Child(root, "Stage", StageOrigin);
    const Engine::Art::Palette palette;
    MoneyFishingMiniGameManager::Links links;

    // Far enough up the stage that a note at the pond's far edge swims below the HUD band.
    auto& camera = KindStage::Camera(stage, {.Name = "MoneyFishingCamera",
                                             .Position = Vec3(0.0f, 9.0f, -4.6f),
                                             .Target = StageOrigin + Vec3(0.0f, 0.0f, 0.5f),
                                             .FieldOfView = 50.0f,
                                             .Depth = 1.0f,
                                             .Background = Color::FromHex(0x7cc36b)});
    links.MoneyFishingCamera = &camera;
    KindStage::Light(stage,
                     {.Position = Vec3(0.0f, 6.0f, -3.0f), .EulerAngles = Vec3(60.0f, 20.0f, 0.0f), .Intensity = 0.8f});

    const Engine::Mesh& box = art.Keep(Engine::Primitives::Box());
    // Radius and height are 1, so a scale reads directly as a size: the rim below is 2.35 in
    // radius and the water 2.15.
    const Engine::Mesh& disk = art.Keep(Engine::Primitives::Cylinder({.Radius = 1.0f, .Height = 1.0f, .Segments = 48}));
    GameObject& ground = SceneKit::Shape(stage, "Ground", box, art.Lit(Color::FromHex(0x6fb85e)),
                                         Vec3(0.0f, -0.25f, 0.0f), Vec3(0.0f), Vec3(12.0f, 0.5f, 12.0f))
                             .Owner();
    ground.AddComponent<Engine::BoxCollider>();
    SceneKit::Shape(stage, "PondRim", disk, art.Lit(Color::FromHex(0xc9b48a)), PondCentre - Vec3(0.0f, 0.1f, 0.0f), Vec3(0.0f),
          Vec3(2.35f, 0.16f, 2.35f));
    Engine::PixelCanvas ripples(64, 64, Color::FromHex(0x2f8fd6));
    // Draws rings of radius 8, 16 and 24; 32 is left out because it would touch the edge of the
    // 64-pixel canvas.
    for (int r = 8; r < 32; r += 8) {
        ripples.StrokeCircle(Vec2(32.0f), static_cast<float>(r), 1.5f, Color::FromHex(0x5fb4ee));
    }
    const auto& water = art.Keep(ripples.ToTexture());
    SceneKit::Shape(stage, "Water", disk, art.Textured(&water, {}, Engine::Material::Shading::Lit), PondCentre, Vec3(0.0f), Vec3(2.15f, 0.1f, 2.15f));

    const auto& greenNote = art.Keep(Engine::Art::BanknoteTexture({.Value = 100}, 128, 64, palette));
    // A copy with its three greens swapped for pinks, so the same banknote painter draws both
    // colours.
    Engine::Art::Palette pinkPalette = palette;
    pinkPalette.Green = Color::FromHex(0xe8609a);
    pinkPalette.DarkGreen = Color::FromHex(0x9c2a5e);
    pinkPalette.PaleGreen = Color::FromHex(0xfbd9e8);
    const auto& pinkNote = art.Keep(Engine::Art::BanknoteTexture({.Value = 50}, 128, 64, pinkPalette));
    // Twice as long as it is wide, like the 128 by 64 textures, so the print is not stretched.
    NoteArt noteArt{.Note = &art.Keep(Engine::Primitives::Box({.Size = Vec3(0.9f, 0.04f, 0.45f)})),
                    .Green = &art.Textured(&greenNote, {}, Engine::Material::Shading::Lit),
                    .Pink = &art.Textured(&pinkNote, {}, Engine::Material::Shading::Lit),
                    .Controller = NoteController()};

    for (std::size_t l = 0; l < levels.Levels.size(); ++l) {
        GameObject& levelObject = SceneKit::Child(stage, fmt::format("Level{}", l), Vec3(0.0f));
        // An object of its own at the pond's centre: the level turns this transform, and the notes
        // circle that point while the rest of the stage stays still.
        GameObject& pond = SceneKit::Child(levelObject, "Pond", PondCentre);
        std::vector<MagneticDecksBehaviour*> decks;
        const auto& notes = levels.Levels[l].Notes;
        for (std::size_t n = 0; n < notes.size(); ++n) {
            // Spreads the notes evenly: four notes stand at 0, 90, 180 and 270 degrees. The first
            // is at the far side (z +1.45 from the centre) and the second at x +1.45. An empty
            // list skips the loop, so there is no division by zero.
            const float angle = 360.0f * static_cast<float>(n) / static_cast<float>(notes.size());
            const float radians = angle * 3.14159265f / 180.0f;
            // The notes are children of the pond, which is already 0.1 up, so their local height
            // is 0.18 - 0.1 = 0.08.
            const Vec3 position(RingRadius * std::sin(radians), NoteHeight - PondCentre.y, RingRadius * std::cos(radians));
            // Each note swims along the ring, side on to the centre.
            decks.push_back(&Note(pond, static_cast<int>(n), notes[n], position, angle, noteArt));
        }
        auto& level = levelObject.AddComponent<MoneyFishingLevelBehaviour>();
        // Also sets the level's note count from the list, so it agrees with the notes just built.
        level.SetLinks(&pond.GetTransform(), std::move(decks));
        // Hidden until the manager starts the chosen level; otherwise the notes of all the levels
        // would lie on the same ring together.
        levelObject.SetActive(false);
        links.LevelsList.push_back(&level);
    }
    // Lies outside the pond, so a caught note moved under it no longer turns with the water, and
    // it stays visible whatever happens to the pond.
    links.InteractedFishParent = &SceneKit::Child(stage, "CaughtNotes", Vec3(0.0f));

    // The suitcases wait below the pond, one per colour.
    const auto suitcaseController = SuitcaseController();
    for (FishingDeckTypes skin : {FishingDeckTypes::Green, FishingDeckTypes::Pink}) {
        const bool green = skin == FishingDeckTypes::Green;
        // Left for green and right for pink. The trigger areas below end at z -1.7, well short of
        // the swimming notes, whose catch areas reach to about -0.77.
        GameObject& suitcase = SceneKit::Child(stage, green ? "GreenSuitcase" : "PinkSuitcase", Vec3(green ? -1.36f : 1.36f, 0.0f, -2.2f));
        suitcase.Tag = DeckTag(skin);
        // The Animator scales this child and not the suitcase, so the squash and pulse leave the
        // trigger area at its full size.
        GameObject& look = SceneKit::Child(suitcase, "Look", Vec3(0.0f));
        const Color colour = green ? Color::FromHex(0x2fa35f) : Color::FromHex(0xe8609a);
        // Centred at 0.35 with a height of 0.7, the case stands on the ground; the opening at 0.71
        // lies just on its top.
        SceneKit::Shape(look, "Case", box, art.Lit(colour), Vec3(0.0f, 0.35f, 0.0f), Vec3(0.0f), Vec3(1.3f, 0.7f, 0.9f));
        SceneKit::Shape(look, "Opening", box, art.Lit(Color::FromHex(0x20302a)), Vec3(0.0f, 0.71f, 0.0f), Vec3(0.0f),
              Vec3(1.1f, 0.02f, 0.7f));
        SceneKit::Shape(look, "Handle", box, art.Lit(palette.DarkWood), Vec3(0.0f, 0.45f, -0.5f), Vec3(0.0f), Vec3(0.5f, 0.12f, 0.1f));
        look.AddComponent<PlayObject>();
        auto& animator = look.AddComponent<Engine::Animator>();
        animator.SetController(suitcaseController);
        auto& area = suitcase.AddComponent<Engine::BoxCollider>();
        area.SetIsTrigger(true);
        area.SetSize(Vec3(1.3f, 3.0f, 1.0f));
        // A box 3 high centred at 1.5 covers heights 0 to 3, so a note hanging from the hook at
        // about 0.05 is inside it, as is the rod's body above.
        area.SetCenter(Vec3(0.0f, 1.5f, 0.0f));
        // The collector and the manager share this Animator: one plays the reaction to a drop, the
        // other the end of the level.
        suitcase.AddComponent<MoneyFishCollectorInteractionController>().SetCaseAnimator(&animator);
        (green ? links.GreenSuitCaseLevelCompletedAnimator : links.PinkSuitCaseLevelCompletedAnimator) = &animator;
    }

    // The rod: a kinematic body that follows the finger, the joint that
    // holds a caught note, and the hook below it.
    GameObject& stick = SceneKit::Child(stage, "Stick", StickHome);
    auto& stickBody = stick.AddComponent<Engine::Rigidbody>();
    stickBody.SetType(Engine::Rigidbody::BodyType::Kinematic);
    stick.AddComponent<InputControllers::InputEventHandler>();
    auto& grip = stick.AddComponent<Engine::BoxCollider>();
    grip.SetIsTrigger(true);
    grip.SetSize(Vec3(0.9f, 0.5f, 0.9f));
    // Puts the grip at -0.7 + 0.2 = -0.5 below the rod's origin. The autoplay presses exactly 0.5
    // below the rod, so the two have to change together.
    grip.SetCenter(Vec3(0.0f, -HookDrop + 0.2f, 0.0f));
    auto& joint = stick.AddComponent<Engine::ConfigurableJoint>();
    // -0.7 - 0.2 = -0.9, the same point as HookTip (the hook at -0.7 and its tip 0.2 lower), so a
    // note moved to the tip is already where the joint holds it.
    joint.SetAnchor(Vec3(0.0f, -HookDrop - 0.2f, 0.0f));
    GameObject& hook = SceneKit::Child(stick, "Hook", Vec3(0.0f, -HookDrop, 0.0f));
    auto& hookArea = hook.AddComponent<Engine::SphereCollider>();
    hookArea.SetRadius(0.22f);
    hookArea.SetIsTrigger(true);
    // Sits beside the hook's own trigger, apart from the larger grip box on the rod, so touching a
    // note and taking hold of the rod stay separate.
    auto& detector = hook.AddComponent<Utilities::CollisionDetector>();
    GameObject& hookTip = SceneKit::Child(hook, "HookTip", Vec3(0.0f, -0.2f, 0.0f));
    const Engine::Mesh& line = art.Keep(Engine::Primitives::Cylinder({.Radius = 0.02f, .Height = 1.0f, .Segments = 8}));
    const Engine::Mesh& pole = art.Keep(Engine::Primitives::Cylinder({.Radius = 0.06f, .Height = 1.0f, .Segments = 12}));
    // One unit long and centred at -0.2, the line runs from 0.3 above the rod's origin down to
    // -0.7, the centre of the hook.
    SceneKit::Shape(stick, "Line", line, art.Lit(Engine::Colors::White), Vec3(0.0f, -HookDrop * 0.5f + 0.15f, 0.0f), Vec3(0.0f),
          Vec3(1.0f, HookDrop + 0.3f, 1.0f));
    SceneKit::Shape(stick, "Pole", pole, art.Lit(palette.Wood), Vec3(0.0f, 0.45f, -1.1f), Vec3(-60.0f, 0.0f, 0.0f),
          Vec3(1.0f, 2.6f, 1.0f));
    SceneKit::Shape(hook, "Float", art.Keep(Engine::Primitives::Sphere({.Radius = 0.13f})), art.Lit(palette.Red),
          Vec3(0.0f, 0.25f, 0.0f));
    SceneKit::Shape(hook, "HookLook", art.Keep(Engine::Primitives::Torus({.Radius = 0.12f, .TubeRadius = 0.03f})),
          art.Lit(Color::FromHex(0xb9c2c9)), Vec3(0.0f, -0.1f, 0.0f), Vec3(0.0f, 0.0f, 90.0f));
    auto& stickController = stick.AddComponent<StickController>();
    stickController.SetLinks({.CollisionDetector = &detector,
                              .HookTip = &hookTip.GetTransform(),
                              .FishJoint = &joint,
                              .Hook = &hook,
                              .EndPointRigidBody = &stickBody,
                              .Camera = &camera});
    links.Stick = &stickController;
    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    // No target is given here: the manager sets ToObject to the level's first note just before it
    // shows the hand.
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Drag,
                                     .FromObject = &stick,
                                     .LoopType = Managers::TutorialManager::LoopType::Normal}});
    links.TutorialHandler = &tutorial;
    // Links is moved from here, so nothing may read it below.
    manager.SetLinks(std::move(links));

    // Any setting but Off adds the bot, and it plays to win in each case.
    if (options.Bots != CatalogOptions::Autoplay::Off) {
        SceneKit::Child(root, "Autoplay", Vec3(0.0f)).AddComponent<MoneyFishingAutoplay>().SetManager(&manager);
    }
}

// Shared by both MakePrefab functions. The options are captured by copy, so the builder does not
// depend on the caller's object still being there; a load error is passed along with the game's
// name in front.
Managers::MiniGameSystemManager::MiniGamePrefab Prefab(const CatalogOptions& options, MoneyFishingLevels levels,
                                                      std::string loadError) {
    return KindPrefab(Managers::MiniGameTypes::MoneyFishing, "MoneyFishing", std::move(levels),
                      loadError.empty() ? std::string() : fmt::format("Money fishing: {}", loadError),
                      [options](GameObject& root, const MoneyFishingLevels& shared) { BuildScene(root, options, shared); });
}

} // namespace

// For callers that bring their own levels; no file is read.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options, MoneyFishingLevels levels) {
    return Prefab(options, std::move(levels), {});
}

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const CatalogOptions& options) {
    auto levels = MoneyFishingLevels::Load(MoneyFishingLevels::DefaultFile());
    if (!levels) {
        MoneyFishingLevels fallback;
        // One level with a green and a pink note, so the game can still be played when the file
        // cannot be loaded; the error goes along with the prefab.
        fallback.Levels.push_back({{FishingDeckTypes::Green, FishingDeckTypes::Pink}});
        return Prefab(options, std::move(fallback), levels.ErrorMessage());
    }
    return Prefab(options, std::move(levels).Value(), {});
}

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
