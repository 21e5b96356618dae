/*
 * Builds the pin puzzle in code, from the root object with its manager, camera and board down to
 * the colliders, meshes and animators of each level. MakePrefab wraps Build in a template; Build
 * reads the level file and adds one template per level to the manager, and each of those runs
 * BuildLevel when it is instantiated. Every level shares the two bale materials held on the
 * mini-game root, so that root has to outlive its levels. The small helpers above BuildLevel make
 * the burst, mesh, placement and animation parts it puts together. Animated objects keep their
 * look under a child called "Visual", the path the clips address.
 */
#include "game/minigames/pin/PinMiniGameTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/render/SceneKit.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/pin/Bottleneck.h"
#include "game/minigames/pin/MoneyBale.h"
#include "game/minigames/pin/Pin.h"
#include "game/minigames/pin/PinBot.h"
#include "game/minigames/pin/PinDropBurst.h"
#include "game/minigames/pin/PinLevels.h"
#include "game/minigames/pin/PinMiniGameLevelData.h"
#include "game/minigames/pin/PinMiniGameManager.h"
#include "game/minigames/pin/PinShredder.h"
#include "game/minigames/pin/PinSuitcase.h"

#include <fmt/format.h>
#include <memory>

namespace PinMiniGame {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::Color;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using Engine::Vec4;
using GameMechBehaviours::MiniGames::KindStage;
using Property = AnimationClip::Property;

// Collider radius of a bale. The drawn box, 0.58 by 0.4 by 0.5, is narrower than the 0.6 diameter
// along each axis.
constexpr float BaleRadius = 0.3f;
// Thickness of walls and bottleneck triggers along z. Centred on z = 0 they reach from -0.4 to
// 0.4, which covers a bale's -0.3 to 0.3.
constexpr float Depth = 0.8f;

// The materials every level instance of this mini-game points at.
class PinLooks : public Engine::Component {
public:
    // Bales receive the addresses of these two materials, so this component must stay alive as
    // long as any level built with it.
    Engine::Material Grey;
    Engine::Material Green;
};

// Confetti thrown up where a bale lands, in the bale's colour; hidden until
// then. The burst component sits on the landing place, which stays active.
PinDropBurst& DropBurst(GameObject& place, const char* name, const Vec3& at, int count, float speed) {
    GameObject& object = SceneKit::Child(place, name, at);
    object.GetTransform().SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f)); // the cone opens upwards
    auto& emitter = object.AddComponent<Engine::ParticleEmitter>();
    // Nothing is emitted over time: one burst at time 0 releases all the particles, and
    // MaxParticles equals the burst count so none are cut off. Speeds spread from 60% of the given
    // value up to all of it, so 3.5 gives 2.1 to 3.5.
    emitter.SetSettings({.Duration = 0.3f,
                         .Looping = false,
                         .PlayOnAwake = false,
                         .RateOverTime = 0.0f,
                         .Bursts = {{.Time = 0.0f, .Count = count}},
                         .LifetimeMin = 0.5f,
                         .LifetimeMax = 0.8f,
                         .StartSpeedMin = speed * 0.6f,
                         .StartSpeedMax = speed,
                         .ConeAngle = 35.0f,
                         .GravityModifier = 1.0f,
                         .StartSize = 0.2f,
                         .EndSizeMultiplier = 0.4f,
                         .ColorOverLifetime = true,
                         .MaxParticles = count});
    object.AddComponent<Engine::ParticleRenderer>();
    object.SetActive(false);
    // Added to the landing place rather than to the hidden child, so a place with two emitters,
    // such as the shredder, carries two of these components.
    auto& burst = place.AddComponent<PinDropBurst>();
    burst.SetEmitter(&emitter);
    return burst;
}

// Gives the object a mesh and a plain coloured material of its own, both owned by the renderer, so
// recolouring one object leaves the others alone. The renderer is returned so that a caller can go
// on to its owner and turn it.
Engine::MeshRenderer& Look(GameObject& object, Engine::Mesh mesh, const Color& color) {
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetOwnedMesh(std::make_unique<Engine::Mesh>(std::move(mesh)));
    auto material = std::make_unique<Engine::Material>();
    material->MainColor = color;
    renderer.SetOwnedMaterial(std::move(material));
    return renderer;
}

// Uses only the centre and angle of the box: the object lies on the plane z = 0 and turns about z.
// The size is not applied as a scale, so callers must pass it to their colliders and meshes
// themselves.
GameObject& Placed(GameObject& parent, const char* name, const PinLevel::Box& box) {
    GameObject& object = SceneKit::Child(parent, name, Vec3(box.Center.x, box.Center.y, 0.0f));
    object.GetTransform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, box.Angle));
    return object;
}

// Curve keys are Vec4; positions and scales leave the fourth component at zero.
Vec4 V(float x, float y, float z) { return Vec4(x, y, z, 0.0f); }

// Makes a controller with two states: "Idle", the default, which holds the property at its rest
// value, and the given state, which runs the clip. The rest value should equal the value the clip
// ends on for that property, or the look jumps when it returns to idle. The passed clip is renamed
// to the state.
std::shared_ptr<const AnimatorController> OneShot(const char* state, std::shared_ptr<AnimationClip> clip, Vec4 rest,
                                                  Property property) {
    auto controller = std::make_shared<AnimatorController>();
    auto idle = std::make_shared<AnimationClip>();
    idle->Name = "Idle";
    idle->Length = 0.1f;
    idle->Animate("Visual", property, AnimationCurve::Constant(rest));
    controller->AddState({.Name = "Idle", .Clip = idle});
    clip->Name = state;
    controller->AddState({.Name = state, .Clip = clip});
    controller->SetDefaultState("Idle");
    return controller;
}

// A squash on landing: at 0.12 s the case is 15% wider and 15% lower, and by 0.35 s it is back to
// full size.
std::shared_ptr<const AnimatorController> SuitcaseController() {
    auto clip = std::make_shared<AnimationClip>();
    clip->Length = 0.35f;
    clip->Animate("Visual", Property::LocalScale,
                  AnimationCurve({{0.0f, V(1, 1, 1)}, {0.12f, V(1.15f, 0.85f, 1)}, {0.35f, V(1, 1, 1)}},
                                 AnimationCurve::Interpolation::Smooth));
    return OneShot(PinSuitcase::DropAnimation, clip, V(1, 1, 1), Property::LocalScale);
}

// A sideways shake: four swings of 0.08 to alternating sides, 0.05 s apart, then 0.2 s to settle
// at the centre.
std::shared_ptr<const AnimatorController> ShredderController() {
    auto clip = std::make_shared<AnimationClip>();
    clip->Length = 0.4f;
    clip->Animate("Visual", Property::LocalPosition,
                  AnimationCurve({{0.0f, V(0, 0, 0)},
                                  {0.05f, V(0.08f, 0, 0)},
                                  {0.1f, V(-0.08f, 0, 0)},
                                  {0.15f, V(0.08f, 0, 0)},
                                  {0.2f, V(-0.08f, 0, 0)},
                                  {0.4f, V(0, 0, 0)}}));
    return OneShot(PinShredder::DropAnimation, clip, V(0, 0, 0), Property::LocalPosition);
}

// The text rises 1.2 units in 0.7 s while its scale pops from 0.5 to 1.1 and settles at 1. Idle
// holds only the position, so the scale track has to end at 1 by itself.
std::shared_ptr<const AnimatorController> MoneyTextController() {
    auto clip = std::make_shared<AnimationClip>();
    clip->Length = 0.7f;
    clip->Animate("Visual", Property::LocalPosition, AnimationCurve::FromTo(0.7f, V(0, 0, 0), V(0, 1.2f, 0)));
    clip->Animate("Visual", Property::LocalScale,
                  AnimationCurve({{0.0f, V(0.5f, 0.5f, 0.5f)}, {0.15f, V(1.1f, 1.1f, 1.1f)}, {0.7f, V(1, 1, 1)}}));
    return OneShot(PinSuitcase::MoneyTextAnimation, clip, V(0, 0, 0), Property::LocalPosition);
}

// Fills an empty level root from one level description. The same description can be built again
// for a restart, since it is only read here and all changing state lives in the new objects.
void BuildLevel(GameObject& root, const PinLevel& level, const PinLooks& looks) {
    Engine::Scene& scene = root.GetScene();
    const Engine::Art::Palette palette;
    const int moneyLayer = scene.Layers().Add(MoneyLayer);
    const int suitcaseLayer = scene.Layers().Add(SuitcaseLayer);
    const int shredderLayer = scene.Layers().Add(ShredderLayer);
    const int pinLayer = scene.Layers().Add(PinLayer);
    // Collects the pins and bales as they are made below.
    auto& data = root.AddComponent<PinMiniGameLevelData>();
    data.WinOrder = level.WinOrder;
    data.FailOrder = level.FailOrder;

    for (const PinLevel::Box& wall : level.Walls) {
        GameObject& object = Placed(root, "Wall", wall);
        // The collider has the full box size with square corners; only the drawn mesh is rounded.
        object.AddComponent<Engine::BoxCollider>().SetSize(Vec3(wall.Size.x, wall.Size.y, Depth));
        Look(object, Engine::Primitives::RoundedBox({.Size = Vec3(wall.Size.x, wall.Size.y, Depth), .Radius = 0.05f}),
             Color::FromHex(0x8fb3d9));
    }
    for (const PinLevel::Box& neck : level.Bottlenecks) {
        GameObject& object = Placed(root, "Bottleneck", neck);
        auto& trigger = object.AddComponent<Engine::BoxCollider>();
        trigger.SetSize(Vec3(neck.Size.x, neck.Size.y, Depth));
        // A trigger without a mesh: bales fall through it, and nothing is drawn.
        trigger.SetIsTrigger(true);
        object.AddComponent<Bottleneck>().SetMoneyLayer(moneyLayer);
    }
    for (std::size_t i = 0; i < level.Pins.size(); ++i) {
        const PinLevel::PinDesc& desc = level.Pins[i];
        // The holder takes the position and angle, so the pin starts at local zero and its box
        // lies along the holder's own x axis.
        GameObject& holder = Placed(root, "PinHolder", desc.Shape);
        holder.Name = fmt::format("PinHolder{}", i);
        GameObject& pinObject = SceneKit::Child(holder, "Pin", Vec3(0.0f));
        pinObject.Layer = pinLayer;
        // Kinematic, so neither gravity nor the weight of resting bales moves the pin; it moves
        // only when code moves it.
        pinObject.AddComponent<Engine::Rigidbody>().SetType(Engine::Rigidbody::BodyType::Kinematic);
        // Deeper than the drawn 0.3, so that it spans the whole depth of a bale.
        pinObject.AddComponent<Engine::BoxCollider>().SetSize(Vec3(desc.Shape.Size.x, desc.Shape.Size.y, 1.0f));
        Look(pinObject,
             Engine::Primitives::RoundedBox({.Size = Vec3(desc.Shape.Size.x, desc.Shape.Size.y, 0.3f), .Radius = 0.08f}),
             palette.Gold);
        // Sits 0.15 beyond the right end of the pin: a pin 2 long has its knob at x = 1.15. As a
        // child of the pin it moves along with it.
        GameObject& knob = SceneKit::Child(pinObject, "Knob", Vec3(0.5f * desc.Shape.Size.x + 0.15f, 0.0f, 0.0f));
        Look(knob, Engine::Primitives::Torus({.Radius = 0.22f, .TubeRadius = 0.07f}), palette.DarkGold)
            .Owner()
            .GetTransform()
            .SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
        pinObject.AddComponent<InputControllers::InputEventHandler>();
        auto& pin = pinObject.AddComponent<Pin>();
        // The target is in world space, and the pull is added without the holder's rotation. A
        // holder at (1, 2) with a pull of (3, 0) gives (4, 2) at any angle, so level data must
        // state pulls in board directions.
        pin.target = holder.GetTransform().Position() + Vec3(desc.Pull.x, desc.Pull.y, 0.0f);
        if (desc.Tutorial) {
            // The hand drags from the pin the way it is pulled out; the
            // level manager gives it the camera when it shows.
            GameObject& pulledTo = SceneKit::Child(root, "PinPullTarget");
            // Set in world space to match the pin's target. It hangs on the level root, not on the
            // pin, so it stays put while the pin moves.
            pulledTo.GetTransform().SetPosition(pin.target);
            using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
            auto& tutorial = pinObject.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
            tutorial.SetTutorialPhases({Hand{.HandActionType = Managers::TutorialManager::HandActionType::Drag,
                                             .FromObject = &pinObject,
                                             .ToObject = &pulledTo,
                                             .LoopType = Managers::TutorialManager::LoopType::Normal}});
            pin.EasyTutorialHandler = &tutorial;
        }
        // Kept in level order, so index i here is the pin under "PinHolder" i.
        data.Pins.push_back(&pin);
    }
    for (std::size_t i = 0; i < level.Bales.size(); ++i) {
        const PinLevel::Bale& desc = level.Bales[i];
        GameObject& object = SceneKit::Child(root, "MoneyBale", Vec3(desc.Position.x, desc.Position.y, 0.0f));
        object.Name = fmt::format("MoneyBale{}", i);
        object.Layer = moneyLayer;
        auto& body = object.AddComponent<Engine::Rigidbody>();
        body.SetMass(1.0f);
        body.SetAngularDrag(0.5f);
        // A sphere, although the bale is drawn as a box, so bales roll off pins and slopes instead
        // of catching on corners.
        object.AddComponent<Engine::SphereCollider>().SetRadius(BaleRadius);
        GameObject& visual = SceneKit::Child(object, "Visual", Vec3(0.0f));
        // Only the mesh is set here; the grey and green materials reach the bale through its links
        // below.
        auto& renderer = visual.AddComponent<Engine::MeshRenderer>();
        renderer.SetOwnedMesh(std::make_unique<Engine::Mesh>(
            Engine::Primitives::RoundedBox({.Size = Vec3(0.58f, 0.4f, 0.5f), .Radius = 0.12f})));
        GameObject& band = SceneKit::Child(visual, "Band", Vec3(0.0f));
        Look(band, Engine::Primitives::Box({.Size = Vec3(0.14f, 0.42f, 0.52f)}), palette.LightGold);
        auto& bale = object.AddComponent<MoneyBale>();
        bale.ThisIsGrey = desc.Grey;
        // The layer indexes are the ones registered above and set on the suitcase, shredder and
        // pins, so they must come from the same scene.
        bale.SetLinks({.GreyMaterial = &looks.Grey,
                       .GreenMaterial = &looks.Green,
                       .SuitcaseLayer = suitcaseLayer,
                       .ShredderLayer = shredderLayer,
                       .PinLayer = pinLayer});
        data.MoneyBaleList.push_back(&bale);
    }

    GameObject& suitcase = Placed(root, "Suitcase", level.Suitcase);
    suitcase.Layer = suitcaseLayer;
    auto& suitcaseTrigger = suitcase.AddComponent<Engine::BoxCollider>();
    suitcaseTrigger.SetSize(Vec3(level.Suitcase.Size.x, level.Suitcase.Size.y, 2.0f));
    // A trigger, so bales enter the suitcase instead of bouncing off it.
    suitcaseTrigger.SetIsTrigger(true);
    // The animator sits on the parent and its clip addresses this child by name. Only the picture
    // is squashed; the trigger keeps its size.
    GameObject& suitcaseVisual = SceneKit::Child(suitcase, "Visual", Vec3(0.0f));
    Look(SceneKit::Child(suitcaseVisual, "Case", Vec3(0.0f, -0.1f, 0.0f)),
         Engine::Primitives::RoundedBox(
             {.Size = Vec3(level.Suitcase.Size.x, level.Suitcase.Size.y * 0.8f, 0.9f), .Radius = 0.12f}),
         palette.Wood);
    Look(SceneKit::Child(suitcaseVisual, "Handle", Vec3(0.0f, level.Suitcase.Size.y * 0.35f, 0.0f)),
         Engine::Primitives::Torus({.Radius = 0.3f, .TubeRadius = 0.06f}), palette.DarkWood)
        .Owner()
        .GetTransform()
        .SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    auto& suitcaseAnim = suitcase.AddComponent<Engine::Animator>();
    suitcaseAnim.SetController(SuitcaseController());
    std::vector<GameObject*> texts;
    // One controller serves all four labels; each label has its own animator.
    auto textController = MoneyTextController();
    // The labels are made up front and handed over hidden, so a drop needs no new objects.
    for (int i = 0; i < 4; ++i) {
        GameObject& label = SceneKit::Child(suitcase, "MoneyText", Vec3(0.0f, 0.6f, -0.8f));
        label.AddComponent<Engine::Animator>().SetController(textController);
        GameObject& visual = SceneKit::Child(label, "Visual", Vec3(0.0f));
        auto& text = visual.AddComponent<Engine::TextMesh>();
        // Fixed text that has to agree with PinMiniGameManager::BaleScore, which is 10.
        text.SetText("+10");
        text.SetSize(0.6f);
        text.SetColor(palette.LightGold);
        text.SetOutline(0.04f, palette.DarkGreen);
        label.SetActive(false);
        texts.push_back(&label);
    }
    auto& suitcaseGoal = suitcase.AddComponent<PinSuitcase>();
    suitcaseGoal.SetLinks(&suitcaseAnim, std::move(texts));
    suitcaseGoal.SetBurst(&DropBurst(suitcase, "Particles", Vec3(0.0f, 0.3f, -0.6f), 14, 3.5f));

    GameObject& shredder = Placed(root, "Shredder", level.Shredder);
    shredder.Layer = shredderLayer;
    auto& shredderTrigger = shredder.AddComponent<Engine::BoxCollider>();
    shredderTrigger.SetSize(Vec3(level.Shredder.Size.x, level.Shredder.Size.y, 2.0f));
    shredderTrigger.SetIsTrigger(true);
    // As with the suitcase, the shake moves this child and leaves the trigger in place.
    GameObject& shredderVisual = SceneKit::Child(shredder, "Visual", Vec3(0.0f));
    Look(SceneKit::Child(shredderVisual, "Body", Vec3(0.0f, -0.1f, 0.0f)),
         Engine::Primitives::RoundedBox(
             {.Size = Vec3(level.Shredder.Size.x, level.Shredder.Size.y * 0.8f, 0.9f), .Radius = 0.08f}),
         Color::FromHex(0x3c4450));
    // About one tooth per 0.25 of width, rounded down but at least two: a width of 1.6 gives 6,
    // and 0.3 gives 2.
    const int teeth = std::max(2, static_cast<int>(level.Shredder.Size.x / 0.25f));
    for (int i = 0; i < teeth; ++i) {
        // Centres each tooth in an equal slice, as a fraction of the width from -0.5 to 0.5. With
        // 8 teeth on a width of 2 the first is at -0.4375, so x = -0.875, and the next follow 0.25
        // apart.
        const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(teeth) - 0.5f;
        Look(SceneKit::Child(shredderVisual, "Tooth",
                             Vec3(x * level.Shredder.Size.x, level.Shredder.Size.y * 0.32f, -0.2f)),
             Engine::Primitives::Cone({.Radius = 0.1f, .Height = 0.25f}), palette.Red);
    }
    auto& shredderAnim = shredder.AddComponent<Engine::Animator>();
    shredderAnim.SetController(ShredderController());
    auto& trap = shredder.AddComponent<PinShredder>();
    trap.SetAnimator(&shredderAnim);
    // Shreds flung up, and a finer dust.
    trap.SetBursts({&DropBurst(shredder, "Shreds", Vec3(0.0f, 0.3f, -0.6f), 16, 4.0f),
                    &DropBurst(shredder, "Dust", Vec3(0.0f, 0.2f, -0.6f), 10, 1.5f)});
}

// Sets up what all levels share. No level is built here; the manager only receives the templates.
void Build(GameObject& root, const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    Engine::Scene& scene = root.GetScene();
    const Engine::Art::Palette palette;
    // Created before the level templates, which keep a reference to it.
    auto& looks = root.AddComponent<PinLooks>();
    looks.Grey.MainColor = Color::FromHex(0x9aa0a6);
    looks.Green.MainColor = palette.Green;
    auto& manager = root.AddComponent<PinMiniGameManager>();

    // The camera sees a little more than the box and sits above its middle,
    // so the box's top (3.9) lies just below the HUD band at the top of the
    // screen and its floor (-4.65) just above the bottom edge.
    auto& camera = KindStage::Camera(root, {.Name = "PinCamera",
                                            .Position = Vec3(0.0f, 1.1f, -12.0f),
                                            .OrthographicSize = 6.0f,
                                            .Background = Color::FromHex(0xf3e3c3)});
    manager.SetMainCamera(&camera);
    KindStage::Light(root, {.Position = Vec3(0.0f, 5.0f, -5.0f), .EulerAngles = Vec3(35.0f, 20.0f, 0.0f)});
    // Lies at z = 0.8, behind the walls, whose backs end at 0.4. It is 13 high and centred on the
    // camera's height, so it covers the 12 units the camera sees from top to bottom.
    Look(SceneKit::Child(root, "Board", Vec3(0.0f, 1.1f, 0.8f)),
         Engine::Primitives::Quad({.Size = Engine::Vec2(7.0f, 13.0f)}), Color::FromHex(0xfff4dc));

    auto levels = LoadPinLevels(DefaultPinLevelsFile());
    // On failure the error is logged and LevelPrefabs stays empty, while the rest of the root is
    // still built.
    if (!levels) {
        scene.Ctx().GetLog().Error(fmt::format("PinMiniGame: level data not loaded: {}", levels.ErrorMessage()));
    } else {
        for (std::size_t i = 0; i < levels.Value().size(); ++i) {
            // Copied because the loaded list ends with this function, while the template keeps its
            // level for later builds.
            const PinLevel level = levels.Value()[i];
            manager.LevelPrefabs.push_back(Engine::Template{
                fmt::format("PinLevel{}", i), [level, &looks](GameObject& levelRoot) { BuildLevel(levelRoot, level, looks); }});
        }
    }
    GameMechBehaviours::MiniGames::KindBot::AddTo<PinBot>(root, options.Bots);
}

} // namespace

// The options are captured by value, since the template runs Build after this call has returned.
Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    return {.GameType = Managers::MiniGameTypes::Pin,
            .Template = Engine::Template{"Pin", [options](GameObject& root) { Build(root, options); }}};
}

} // namespace PinMiniGame
