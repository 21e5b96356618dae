/*
 * Builds the shredding scene in code. Build makes the camera with its tap target, the shredder,
 * the back net, the stack of notes and the tutorial hand, gathers pointers to them in one Links
 * value and gives that to the manager near the end. The notes receive the same throw, entry and
 * border objects, so manager and notes work on one set of points. The controller functions make
 * the animations, whose clips name their targets, so the names Body, Case and Visual must match
 * the objects made in Build.
 */
#include "game/minigames/sms_shredding/SMSMiniGameTemplate.h"

#include "engine/animation/Animator.h"
#include "engine/render/SceneKit.h"
#include "engine/app/Context.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/ProceduralArt.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/minigames/framework/KindBot.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/PlayObject.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/sms_shredding/SMSMiniGameInvisButton.h"
#include "game/minigames/sms_shredding/SMSMiniGameManager.h"
#include "game/minigames/sms_shredding/SMSMoneyBehaviour.h"
#include "game/minigames/sms_shredding/SMSShredderData.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/sms_shredding/SMSShreddingBot.h"

#include <cmath>
#include <fmt/format.h>
#include <memory>

namespace SMSMiniGame {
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

// One step for each note is enough: the manager raises the level by at most one per lost note, and
// only while another note is still to come.
constexpr int EnlargeSteps = MaxMoneyCount;
constexpr float SlideHeight = 3.05f;
constexpr float SlideDepth = 2.6f;
constexpr float SlideReach = 2.1f;

// Keeps the note faces alive as long as the mini-game's objects.
class SMSArtHolder : public Engine::Component {
public:
    std::vector<std::unique_ptr<Engine::Texture>> Textures;
};

// The defaults suit solid, lit parts; flat colours, the see-through net and the note faces
// override what they need.
struct LookDesc {
    Engine::Material::Shading Shading = Engine::Material::Shading::Lit;
    Engine::Material::Blend Blend = Engine::Material::Blend::Opaque;
    bool DoubleSided = false;
};

// Gives the object a mesh and a material of its own, so a change to one object's colour cannot
// show up on another. It adds no collider, so what is built with it is for show until Trigger or a
// collider is added.
Engine::MeshRenderer& Look(GameObject& object, Engine::Mesh mesh, const Color& color, const LookDesc& desc = {}) {
    auto& renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer.SetOwnedMesh(std::make_unique<Engine::Mesh>(std::move(mesh)));
    auto material = std::make_unique<Engine::Material>();
    material->Kind = desc.Shading;
    material->BlendMode = desc.Blend;
    material->DoubleSided = desc.DoubleSided;
    material->MainColor = color;
    renderer.SetOwnedMaterial(std::move(material));
    return renderer;
}

GameObject& Block(GameObject& parent, const char* name, const Vec3& at, const Vec3& size, const Color& color) {
    GameObject& object = SceneKit::Child(parent, name, at);
    Look(object, Engine::Primitives::RoundedBox({.Size = size, .Radius = 0.06f}), color);
    return object;
}

// A trigger reports contact without blocking movement, which is what the tap target, the casing's
// edge and the net need.
Engine::BoxCollider& Trigger(GameObject& object, const Vec3& size) {
    auto& collider = object.AddComponent<Engine::BoxCollider>();
    collider.SetSize(size);
    collider.SetIsTrigger(true);
    return collider;
}

// Clip keys are Vec4 whatever they drive; a scale fills three parts and leaves the fourth at 0.
Vec4 Scale(float x, float y, float z) { return Vec4(x, y, z, 0.0f); }

// Each step grows less than the one before, so the mouth stays narrower
// than the slide and a note can always still be missed.
float EnlargedScale(int level) { return 1.0f + 0.8f * (1.0f - std::pow(0.7f, static_cast<float>(level))); }

// The shredder body grows a step with each lost note and shakes while it cuts.
std::shared_ptr<const AnimatorController> ShredderController() {
    auto controller = std::make_shared<AnimatorController>();
    auto idle = std::make_shared<AnimationClip>();
    idle->Name = "Idle";
    idle->Length = 0.1f;
    // Holds the casing at the height of 1.3 where Build places it, so going back to Idle also
    // undoes the shake. The Shredding clip starts and ends at this same point, which lets it loop
    // without a jump. If the casing moves in Build, both clips must follow.
    idle->Animate("Case", Property::LocalPosition, AnimationCurve::Constant(Vec4(0.0f, 1.3f, 0.0f, 0.0f)));
    controller->AddState({.Name = "Idle", .Clip = idle});

    auto shred = std::make_shared<AnimationClip>();
    shred->Name = "Shredding";
    shred->Length = 0.12f;
    shred->Loop = true;
    shred->Animate("Case", Property::LocalPosition,
                   AnimationCurve({{0.0f, Vec4(0.0f, 1.3f, 0.0f, 0.0f)},
                                   {0.03f, Vec4(0.04f, 1.32f, 0.0f, 0.0f)},
                                   {0.06f, Vec4(0.0f, 1.3f, 0.0f, 0.0f)},
                                   {0.09f, Vec4(-0.04f, 1.32f, 0.0f, 0.0f)},
                                   {0.12f, Vec4(0.0f, 1.3f, 0.0f, 0.0f)}}));
    controller->AddState({.Name = "Shredding", .Clip = shred});
    controller->AddParameter({.Name = "MoneyShredStart", .Type = AnimatorController::ParameterType::Trigger});
    controller->AddParameter({.Name = "MoneyShredEnd", .Type = AnimatorController::ParameterType::Trigger});
    // Cutting has no named source state, so it can also begin while the shredder is in an Enlarge
    // state, which has no way back to Idle of its own. Only Shredding returns to Idle.
    controller->AddTransition({.From = "", .To = "Shredding", .Conditions = {{.Parameter = "MoneyShredStart"}}});
    controller->AddTransition({.From = "Shredding", .To = "Idle", .Conditions = {{.Parameter = "MoneyShredEnd"}}});

    // Each step has a state, a trigger and a clip that share one name, such as Enlarge1.
    // EnlargedScale gives 1.0, 1.24 and 1.408 for levels 0, 1 and 2 and nears 1.8, so a border
    // 0.95 from the centre stays within 1.71, short of the 2.1 where the slide starts.
    for (int level = 1; level <= EnlargeSteps; ++level) {
        const std::string name = fmt::format("Enlarge{}", level);
        const float from = EnlargedScale(level - 1);
        const float to = EnlargedScale(level);
        auto grow = std::make_shared<AnimationClip>();
        grow->Name = name;
        grow->Length = 0.4f;
        // Width and depth take the full growth, the height only 40 percent of it: step 1 ends at
        // 1.24 by 1.096 by 1.24. The key at 0.25 seconds overshoots the width by 6 percent, to
        // about 1.31, before it settles.
        grow->Animate("Body", Property::LocalScale,
                      AnimationCurve({{0.0f, Scale(from, from, from)},
                                      {0.25f, Scale(to * 1.06f, to * 0.96f, to)},
                                      {0.4f, Scale(to, 1.0f + (to - 1.0f) * 0.4f, to)}},
                                     AnimationCurve::Interpolation::Smooth));
        controller->AddState({.Name = name, .Clip = grow});
        controller->AddParameter({.Name = name, .Type = AnimatorController::ParameterType::Trigger});
        controller->AddTransition({.From = "", .To = name, .Conditions = {{.Parameter = name}}});
    }
    controller->SetDefaultState("Idle");
    return controller;
}

// A caught note puffs away in the net, or crumples against the shredder.
std::shared_ptr<const AnimatorController> MoneyController() {
    auto controller = std::make_shared<AnimatorController>();
    auto idle = std::make_shared<AnimationClip>();
    idle->Name = "Idle";
    idle->Length = 0.1f;
    // The clips drive the Visual child and not the note itself, so the note's own transform stays
    // free for its movement across the scene.
    idle->Animate("Visual", Property::LocalScale, AnimationCurve::Constant(Scale(1.0f, 1.0f, 1.0f)));
    controller->AddState({.Name = "Idle", .Clip = idle});

    auto puf = std::make_shared<AnimationClip>();
    puf->Name = "Puf";
    puf->Length = 0.35f;
    // Swells to 1.35 and then shrinks to nothing. The note's object is still active after that;
    // the manager switches it off later, from FinishStage.
    puf->Animate("Visual", Property::LocalScale,
                 AnimationCurve({{0.0f, Scale(1.0f, 1.0f, 1.0f)},
                                 {0.12f, Scale(1.35f, 1.35f, 1.35f)},
                                 {0.35f, Scale(0.0f, 0.0f, 0.0f)}}));
    controller->AddState({.Name = "Puf", .Clip = puf});

    auto crumble = std::make_shared<AnimationClip>();
    crumble->Name = "Crumble";
    crumble->Length = 0.3f;
    crumble->Animate("Visual", Property::LocalScale,
                     AnimationCurve({{0.0f, Scale(1.0f, 1.0f, 1.0f)}, {0.3f, Scale(0.45f, 0.5f, 0.8f)}}));
    // The first key repeats the 90 degree tilt that Build gives Visual, so the note does not jump
    // when the clip begins. Change the two together.
    crumble->Animate("Visual", Property::LocalEulerAngles,
                     AnimationCurve({{0.0f, Vec4(90.0f, 0.0f, 0.0f, 0.0f)}, {0.3f, Vec4(110.0f, 25.0f, 30.0f, 0.0f)}}));
    controller->AddState({.Name = "Crumble", .Clip = crumble});

    controller->AddParameter({.Name = "Puf", .Type = AnimatorController::ParameterType::Trigger});
    controller->AddParameter({.Name = "Crumble", .Type = AnimatorController::ParameterType::Trigger});
    // Neither Puf nor Crumble leads back to Idle, since the manager's index only moves forward
    // during a level and a note is played once.
    controller->AddTransition({.From = "", .To = "Puf", .Conditions = {{.Parameter = "Puf"}}});
    controller->AddTransition({.From = "", .To = "Crumble", .Conditions = {{.Parameter = "Crumble"}}});
    controller->SetDefaultState("Idle");
    return controller;
}

// A file that cannot be read or parsed gives an empty list. The scene is still built, and the
// manager then fails the level at its start instead of waiting for notes.
std::vector<SMSMiniGameLevels> ReadLevels(Engine::Log& log) {
    auto levels = LoadSMSMiniGameLevels(DefaultSMSMiniGameLevelsFile(), MaxMoneyCount);
    if (!levels) {
        log.Error(fmt::format("SMSMiniGame: level data not loaded: {}", levels.ErrorMessage()));
        return {};
    }
    return std::move(levels).Value();
}

void Build(GameObject& root, const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    Engine::Scene& scene = root.GetScene();
    Engine::Log& log = scene.Ctx().GetLog();
    const Engine::Art::Palette palette;
    auto& art = root.AddComponent<SMSArtHolder>();
    auto& manager = root.AddComponent<SMSMiniGameManager>();
    // Filled in as the parts are made and moved into the manager further down, so a link set after
    // that move would not reach it.
    SMSMiniGameManager::Links links;

    auto& camera = KindStage::Camera(root, {.Name = "SMSGameCamera",
                                            .Position = Vec3(0.0f, 7.8f, -3.9f),
                                            .Target = Vec3(0.0f, 2.0f, 3.9f),
                                            .FieldOfView = 64.0f,
                                            .Background = Color::FromHex(0x35506b)});
    GameObject& cameraObject = camera.Owner();
    links.SmsGameCamera = &camera;

    // The tap target: a thin trigger just in front of the lens, wider than
    // the view, so any press on the screen lands on it first.
    GameObject& button = SceneKit::Child(cameraObject, "SMSMiniGameInvisButton", Vec3(0.0f, 0.0f, 1.0f));
    // With a 64 degree view, one side of the picture spans about 1.25 at distance 1, so a 6 by 6
    // target leaves plenty of room for wide screens.
    Trigger(button, Vec3(6.0f, 6.0f, 0.02f));
    button.AddComponent<InputControllers::InputEventHandler>();
    button.AddComponent<SMSMiniGameInvisButton>().SetManager(&manager);

    KindStage::Light(
        root, {.Position = Vec3(0.0f, 6.0f, 0.0f), .EulerAngles = Vec3(55.0f, -25.0f, 0.0f), .Intensity = 1.05f});

    GameObject& floor = SceneKit::Child(root, "Floor", Vec3(0.0f, 0.0f, 4.0f));
    Look(floor, Engine::Primitives::Plane({.Size = Engine::Vec2(16.0f, 18.0f)}), palette.Wood);
    Block(root, "Desk", Vec3(0.0f, 0.05f, 1.4f), Vec3(7.0f, 0.1f, 2.6f), palette.DarkWood);

    // The shredder: its body is what grows; the mouth, its borders and the
    // entry and end points ride on it.
    GameObject& shredderObject = SceneKit::Child(root, "Shredder", Vec3(0.0f, 0.0f, 4.0f));
    auto& shredderAnim = shredderObject.AddComponent<Engine::Animator>();
    shredderAnim.SetController(ShredderController());
    auto& shredder = shredderObject.AddComponent<SMSShredderData>();
    shredder.SetAnimator(&shredderAnim);
    // Body is the object the Enlarge clips scale, so whatever must grow with the shredder hangs
    // below it. Case, one level further down, is the part that shakes, so the mouth, borders and
    // counter hold still while a note is cut.
    GameObject& body = SceneKit::Child(shredderObject, "Body", Vec3(0.0f, 0.0f, 0.0f));
    GameObject& casing = Block(body, "Case", Vec3(0.0f, 1.3f, 0.0f), Vec3(3.0f, 2.6f, 1.6f), Color::FromHex(0x3c4450));
    Block(casing, "Band", Vec3(0.0f, 0.75f, -0.8f), Vec3(3.02f, 0.3f, 0.04f), palette.Gold);
    Block(casing, "Foot", Vec3(0.0f, -1.25f, 0.0f), Vec3(3.2f, 0.12f, 1.8f), Color::FromHex(0x23272e));
    // The casing's top is at 2.6. Centred at 2.61 and 0.04 thick, the mouth reaches up to 2.63 and
    // shows as a dark slot.
    GameObject& mouth = SceneKit::Child(body, "Mouth", Vec3(0.0f, 2.61f, 0.0f));
    // The sliding note must stop over the mouth; a tap anywhere stops it.
    mouth.AddComponent<GameMechBehaviours::MiniGames::PlayObject>();
    Look(mouth, Engine::Primitives::Box({.Size = Vec3(1.9f, 0.04f, 0.38f)}), Color::FromHex(0x0b0d10),
         {.Shading = Engine::Material::Shading::UnlitColor});
    // The borders stand at half the mouth's width of 1.9. They ride on Body, so one growth step
    // moves them from 0.95 to about 1.18 and the range for a good tap widens with the mouth that
    // is seen.
    GameObject& left = SceneKit::Child(body, "LeftBorder", Vec3(-0.95f, 2.62f, 0.0f));
    GameObject& right = SceneKit::Child(body, "RightBorder", Vec3(0.95f, 2.62f, 0.0f));
    for (GameObject* border : {&left, &right}) {
        Look(*border, Engine::Primitives::Cylinder({.Radius = 0.07f, .Height = 0.16f}), palette.Red);
    }
    shredder.LeftSuccessBorder = &left;
    shredder.RightSuccessBorder = &right;
    // A note goes in at 3.2, above the mouth, and ends at 0.9, inside the casing. The tilt goes
    // from 80 to 90 degrees between the two points.
    GameObject& entry = SceneKit::Child(body, "ShredderInitialTransform", Vec3(0.0f, 3.2f, 0.0f));
    entry.GetTransform().SetLocalEulerAngles(Vec3(80.0f, 0.0f, 0.0f));
    GameObject& end = SceneKit::Child(body, "ShredderEndTransorm", Vec3(0.0f, 0.9f, 0.0f));
    end.GetTransform().SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    // The casing's front is at -0.8 and the gold band reaches -0.82, so -0.83 keeps the digits
    // just in front of both.
    GameObject& counter = SceneKit::Child(body, "TextRemain", Vec3(0.0f, 1.35f, -0.83f));
    auto& text = counter.AddComponent<Engine::TextMesh>();
    text.SetSize(0.9f);
    text.SetOutline(0.05f, Color::FromHex(0x101418));
    text.SetColor(palette.LightGold);
    // The edge a mistimed note crashes into: the front of the casing.
    GameObject& edge = SceneKit::Child(shredderObject, "ShredderEdge", Vec3(0.0f, 1.65f, 0.0f));
    edge.Tag = "Shredder";
    Trigger(edge, Vec3(3.0f, 3.3f, 1.6f));

    links.ShredderInitialTransform = &entry;
    links.ShredderEndTransorm = &end;
    links.ShredderLeftBorder = &left;
    links.ShredderRightBorder = &right;
    links.TextRemain = &text;
    links.ShredderTransform = &shredderObject;
    links.Shredder = &shredder;

    // The back net catches the notes that fly past.
    GameObject& net = SceneKit::Child(root, "BackNet", Vec3(0.0f, 2.0f, 7.6f));
    net.Tag = "BackNet";
    // Much larger than the mesh that is seen, 14 by 6 against 9 by 3.6, so a note that flies wide
    // of the net is still met.
    Trigger(net, Vec3(14.0f, 6.0f, 1.2f));
    GameObject& mesh = SceneKit::Child(net, "Mesh", Vec3(0.0f, 0.4f, 0.3f));
    Look(mesh, Engine::Primitives::Quad({.Size = Engine::Vec2(9.0f, 3.6f)}), Color::FromHex(0xd9ebff, 0.35f),
         {.Shading = Engine::Material::Shading::UnlitColor,
          .Blend = Engine::Material::Blend::Transparent,
          .DoubleSided = true});
    for (float x : {-4.5f, 4.5f}) {
        Block(net, "Post", Vec3(x, 0.0f, 0.3f), Vec3(0.16f, 4.2f, 0.16f), palette.White);
    }
    Block(net, "Bar", Vec3(0.0f, 2.2f, 0.3f), Vec3(9.2f, 0.14f, 0.14f), palette.White);

    GameObject& throwPoint = SceneKit::Child(root, "InitialThrowPosition", Vec3(-SlideReach, SlideHeight, SlideDepth));
    links.InitialThrowPosition = &throwPoint;

    // The notes wait in a stack on the desk, the first on top.
    auto noteController = MoneyController();
    auto normalCurve = [](float t) { return Engine::Evaluate(Engine::Ease::OutQuad, t); };
    auto bounceCurve = [](float t) { return Engine::Evaluate(Engine::Ease::OutBack, t); };
    GameObject& moneys = SceneKit::Child(root, "Moneys", Vec3(0.0f, 0.0f, 0.0f));
    const int values[] = {100, 50, 20, 100, 10, 50};
    for (int i = 0; i < MaxMoneyCount; ++i) {
        // The first note lies highest and each later one 0.035 lower. The last is at 0.155, just
        // above the desk's top at 0.1.
        const float height = 0.12f + 0.035f * static_cast<float>(MaxMoneyCount - i);
        GameObject& note = SceneKit::Child(moneys, "Money", Vec3(-1.6f, height, 1.3f));
        note.Name = fmt::format("Money{}", i);
        // Turns each note by a fixed amount between -10 and 10 degrees, so the stack looks untidy
        // but is the same on each build: the first four get -10, 6, 1 and -4.
        note.GetTransform().SetLocalEulerAngles(Vec3(0.0f, static_cast<float>((i * 37) % 21 - 10), 0.0f));
        auto& body = note.AddComponent<Engine::Rigidbody>();
        // Kinematic, so gravity does not pull the waiting notes down and code decides where they
        // go.
        body.SetType(Engine::Rigidbody::BodyType::Kinematic);
        auto& collider = note.AddComponent<Engine::BoxCollider>();
        collider.SetSize(Vec3(0.5f, 0.1f, 0.3f));
        // Starts disabled, so a note in the stack touches no trigger. The note gets a pointer to
        // this collider in its links.
        collider.SetEnabled(false);
        auto& anim = note.AddComponent<Engine::Animator>();
        anim.SetController(noteController);
        GameObject& visual = SceneKit::Child(note, "Visual", Vec3(0.0f, 0.0f, 0.0f));
        visual.AddComponent<GameMechBehaviours::MiniGames::PlayObject>();
        visual.GetTransform().SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
        auto& face = Look(visual, Engine::Primitives::Quad({.Size = Engine::Vec2(1.5f, 0.75f)}), palette.White,
                          {.Shading = Engine::Material::Shading::UnlitTexture, .DoubleSided = true});
        // The values repeat after six notes, while the seed differs for each note, so two notes of
        // 100 do not share a seed.
        const auto value = values[static_cast<std::size_t>(i) % std::size(values)];
        art.Textures.push_back(Engine::Art::BanknoteTexture(
            {.Value = value, .Seed = static_cast<std::uint32_t>(i + 1)}, 192, 96, palette));
        // The renderer is given a plain pointer, so the texture has to outlive it. The holder on
        // the root owns it, and growth of the vector moves only the owning pointers, not the
        // textures.
        face.SetTexture(art.Textures.back().get());
        auto& money = note.AddComponent<GameMechBehaviours::GameItems::SMSMoneyBehaviour>();
        money.SetLinks({.Anim = &anim,
                        .TweenCurveBounce = bounceCurve,
                        .TweenCurveNormal = normalCurve,
                        .Collider = &collider});
        // These are the objects the manager and the shredder hold too. Since the borders ride on
        // Body, a note can read their grown positions without being told of the growth.
        money.SetPoints({.ShredderPosition = &shredderObject,
                         .InitialThrowTransform = &throwPoint,
                         .InitialShredderMoneyTransform = &entry,
                         .EndShredderTransform = &end,
                         .LeftBorder = &left,
                         .RightBorder = &right});
        note.SetActive(false);
        // The order of this list is the order of play, and the manager activates the first
        // moneyCount entries when a level starts.
        links.MoneysList.push_back(&money);
    }
    links.MiniGameLevels = ReadLevels(log);
    using Hand = GameMechBehaviours::Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    // The manager shows phase 0, so the tap on the mouth must stay first in this list. From and to
    // are the same object because the hand taps in place.
    auto& tutorial = root.AddComponent<GameMechBehaviours::Tutorial::EasyTutorialHandler>();
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Click,
                                     .FromObject = &mouth,
                                     .ToObject = &mouth}});
    links.TutorialHandler = &tutorial;
    manager.SetLinks(std::move(links));

    GameMechBehaviours::MiniGames::KindBot::AddTo<SMSShreddingBot>(root, options.Bots);
}

} // namespace

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const GameMechBehaviours::MiniGames::CatalogOptions& options) {
    // The options are captured by value because the template runs Build later, when the caller's
    // object may be gone.
    return {.GameType = Managers::MiniGameTypes::SMSMiniGame,
            .Template = Engine::Template{"SMSMiniGame", [options](GameObject& root) { Build(root, options); }}};
}

} // namespace SMSMiniGame
