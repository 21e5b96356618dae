/*
 * Builds the wheel level's scene: two wheels, three buttons, camera, backdrop, tutorial hand and,
 * on request, the autoplay. MakePrefab loads the payouts and hands them to BuildRoom, which
 * readies the shared looks, builds each wheel with BuildWheel and each button with Button, and
 * links them all to the manager once they exist. The animation clips find states and children by
 * name, so those names must agree across the code. The camera stands at z -16, so a smaller z is
 * nearer the player.
 */
#include "game/meta/wheel/WheelOfFortuneTemplate.h"

#include "engine/animation/AnimationClip.h"
#include "engine/render/SceneKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/app/Context.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/meta/wheel/RewardedWheel.h"
#include "game/meta/wheel/Slice.h"
#include "game/meta/wheel/SoftWheel.h"
#include "game/meta/wheel/Wheel3DButton.h"
#include "game/meta/wheel/WheelOfFortuneAutoplay.h"
#include "game/meta/wheel/WheelOfFortuneLevels.h"
#include "game/meta/wheel/UprightLabel.h"
#include "game/meta/wheel/WheelOfFortuneLooks.h"
#include "game/meta/wheel/WheelOfFortuneManager.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/framework/KindPrefab.h"
#include "game/minigames/framework/KindStage.h"
#include "game/minigames/framework/Particles.h"

#include <cmath>
#include <fmt/format.h>

namespace GameMechBehaviours::MetaGames::Wheel {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::GameObject;
using Engine::SceneKit;
using Engine::Vec3;
using Engine::Vec4;
using GameMechBehaviours::MiniGames::KindStage;
using Shape = WheelOfFortuneLooks::Shape;
using Look = WheelOfFortuneLooks::Look;

// Shared by both wheels, which take turns on this spot.
const Vec3 WheelCentre(0.0f, 0.2f, 0.0f);

Engine::TextMesh& Label(GameObject& parent, const char* name, const Vec3& localPosition, const std::string& text,
                        float size, const Engine::Color& color) {
    GameObject& object = SceneKit::Child(parent, name, localPosition);
    auto& label = object.AddComponent<Engine::TextMesh>();
    label.SetText(text);
    label.SetSize(size);
    label.SetColor(color);
    // The outline grows with the text: size 0.75 gets one of 0.06.
    label.SetOutline(size * 0.08f, Engine::Color::FromHex(0x20302a));
    return label;
}

// Makes a clip with a single scale curve. Each key is a time in seconds and a scale in x, y and z;
// the fourth number is left at 0.
std::shared_ptr<AnimationClip> ScaleClip(const char* name, float length, std::vector<Engine::Keyframe> keys) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = name;
    clip->Length = length;
    clip->Animate("", AnimationClip::Property::LocalScale, AnimationCurve(std::move(keys)));
    return clip;
}

// The buttons pop in, shrink away and bounce when pressed.
std::shared_ptr<const AnimatorController> ButtonController() {
    // Built for the first button and then shared by the rest, which is why it is handed out as
    // const.
    static const std::shared_ptr<const AnimatorController> controller = [] {
        const Vec4 one(1.0f, 1.0f, 1.0f, 0.0f);
        const Vec4 none(0.0f);
        auto built = std::make_shared<AnimatorController>();
        // The Enable, Disable and Click names must match the default names in Wheel3DButton, which
        // plays its states by name. Button_Enable grows from 0 to 1.12 at 0.25 seconds and settles
        // at 1 by 0.35; Button_Disable ends at 0, and Button_Click dips to 0.88 and comes back to
        // full size.
        built->AddState({.Name = "Button_Idle", .Clip = ScaleClip("Button_Idle", 0.1f, {{0.0f, one}})})
            .AddState({.Name = "Button_Enable",
                       .Clip = ScaleClip("Button_Enable", 0.35f,
                                         {{0.0f, none}, {0.25f, Vec4(1.12f, 1.12f, 1.12f, 0.0f)}, {0.35f, one}})})
            .AddState({.Name = "Button_Disable", .Clip = ScaleClip("Button_Disable", 0.3f, {{0.0f, one}, {0.3f, none}})})
            .AddState({.Name = "Button_Click",
                       .Clip = ScaleClip("Button_Click", 0.25f,
                                         {{0.0f, one}, {0.1f, Vec4(0.88f, 0.88f, 0.88f, 0.0f)}, {0.25f, one}})})
            .AddParameter({.Name = "Direction", .Type = AnimatorController::ParameterType::Float, .DefaultValue = 1.0f})
            .SetDefaultState("Button_Idle");
        return built;
    }();
    return controller;
}

// A light band sweeping across the mega wheel's face.
std::shared_ptr<const AnimatorController> MegaWheelController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto idle = std::make_shared<AnimationClip>();
        idle->Name = "Mega_Wheel_Idle";
        idle->Length = 0.1f;
        // Holds the band switched off while nothing plays. The path is the name of the child
        // BuildRoom adds to the mega wheel, so renaming one means renaming the other.
        idle->Animate("Shine", AnimationClip::Property::Active, AnimationCurve::Constant(Vec4(0.0f)));
        auto shine = std::make_shared<AnimationClip>();
        shine->Name = RewardedWheel::ShineState;
        shine->Length = 0.9f;
        // The key at 0.89 repeats the on value, so the change to off falls in the last hundredth
        // of a second and is not spread over the sweep.
        shine->Animate("Shine", AnimationClip::Property::Active,
                       AnimationCurve({{0.0f, Vec4(1.0f, 0.0f, 0.0f, 0.0f)}, {0.89f, Vec4(1.0f, 0.0f, 0.0f, 0.0f)},
                                       {0.9f, Vec4(0.0f)}}));
        // A vertical band crossing the face, as tall as the face is where it
        // crosses, so it never shows beyond the rim.
        std::vector<Engine::Keyframe> place;
        std::vector<Engine::Keyframe> size;
        constexpr int Steps = 8;
        // The band's centre stops at 3.0, short of the 3.4 radius, which keeps the square root
        // below well above zero and leaves the band some height at both ends.
        constexpr float Reach = WheelOfFortuneLooks::SliceRadius - 0.4f;
        for (int i = 0; i <= Steps; ++i) {
            const float t = 0.9f * static_cast<float>(i) / Steps;
            // Nine keys carry the band from -3 to 3 in steps of 0.75.
            const float x = -Reach + 2.0f * Reach * static_cast<float>(i) / Steps;
            const float r = WheelOfFortuneLooks::SliceRadius;
            place.push_back({t, Vec4(x, 0.0f, -0.12f, 0.0f)});
            // The height is the circle's chord at x, less 0.3: 6.5 in the middle, and at x = 3 the
            // root of 11.56 - 9 is 1.6, so 2.9. Place and size use the same key times, so the
            // height fits the spot throughout the sweep.
            size.push_back({t, Vec4(0.7f, 2.0f * std::sqrt(r * r - x * x) - 0.3f, 1.0f, 0.0f)});
        }
        shine->Animate("Shine", AnimationClip::Property::LocalPosition, AnimationCurve(std::move(place)));
        shine->Animate("Shine", AnimationClip::Property::LocalScale, AnimationCurve(std::move(size)));
        auto built = std::make_shared<AnimatorController>();
        built->AddState({.Name = "Mega_Wheel_Idle", .Clip = idle})
            .AddState({.Name = RewardedWheel::ShineState, .Clip = shine})
            .AddParameter({.Name = "Direction", .Type = AnimatorController::ParameterType::Float, .DefaultValue = 1.0f})
            .SetDefaultState("Mega_Wheel_Idle");
        return built;
    }();
    return controller;
}

Wheel3DButton& Button(GameObject& root, const char* name, const Vec3& position, const Vec3& size, Look paint,
                      const std::string& text, float textSize, WheelOfFortuneLooks& looks) {
    GameObject& object = SceneKit::Child(root, name, position);
    looks.Part(object, "Face", Shape::Box, paint, Vec3(0.0f), size);
    // Half the depth brings the text to the front of the face and 0.02 more lifts it clear: a
    // button 0.4 deep has its label at -0.22. Further back, the face would hide it.
    Label(object, "Label", Vec3(0.0f, 0.0f, -size.z * 0.5f - 0.02f), text, textSize, Engine::Colors::White);
    auto& collider = object.AddComponent<Engine::BoxCollider>();
    // The same size as the face, so the area that takes a touch is the area the player sees.
    collider.SetSize(size);
    object.AddComponent<InputControllers::InputEventHandler>();
    object.AddComponent<Engine::Animator>().SetController(ButtonController());
    return object.AddComponent<Wheel3DButton>();
}

GameObject& Burst(GameObject& parent, const Engine::Color& from, const Engine::Color& to) {
    GameObject& particles = SceneKit::Child(parent, "Particles", Vec3(0.0f, 0.0f, -0.6f));
    // Half a turn about x reverses the local z axis, so that it points at the camera.
    particles.GetTransform().SetLocalEulerAngles(Vec3(180.0f, 0.0f, 0.0f));
    // With a rate of zero the single burst is the only source: 40 particles at time 0, within the
    // limit of 64.
    particles.AddComponent<Engine::ParticleEmitter>().SetSettings({.Duration = 0.6f,
                                                                   .Looping = false,
                                                                   .PlayOnAwake = true,
                                                                   .RateOverTime = 0.0f,
                                                                   .Bursts = {{.Time = 0.0f, .Count = 40}},
                                                                   .LifetimeMin = 0.8f,
                                                                   .LifetimeMax = 1.3f,
                                                                   .StartSpeedMin = 3.0f,
                                                                   .StartSpeedMax = 6.0f,
                                                                   .ConeAngle = 80.0f,
                                                                   .GravityModifier = 0.8f,
                                                                   .StartSize = 0.3f,
                                                                   .StartColor = from,
                                                                   .EndSizeMultiplier = 0.4f,
                                                                   .ColorOverLifetime = true,
                                                                   .EndColor = to,
                                                                   .MaxParticles = 64});
    particles.AddComponent<Engine::ParticleRenderer>();
    particles.AddComponent<Utilities::Particles>();
    // Kept off while the room is built, so the burst is held back until something switches the
    // object on.
    particles.SetActive(false);
    return particles;
}

// One wheel: six slices on a rotating disc, a rim, a hub and the pointer at
// the top; slice i is centred 120 - 60 i degrees round from +x, so a spin
// that ends at -30 - 60 r degrees leaves slice (6 - r) mod 6 under the
// pointer.
template <typename WheelType>
WheelType& BuildWheel(GameObject& root, const char* name, const std::array<int, 6>& amounts,
                      const std::array<Look, 2>& slicePaints, Look rim, WheelOfFortuneLooks& looks) {
    constexpr float R = WheelOfFortuneLooks::SliceRadius;
    GameObject& object = SceneKit::Child(root, name, WheelCentre);
    // Whatever turns hangs under this child. The pointer, the collider and later the counter or
    // title hang on the outer object and stay still.
    GameObject& spinning = SceneKit::Child(object, "WheelObject", Vec3(0.0f));
    // The disc's axis is y, so a quarter turn about x makes it face the camera. The middle scale
    // value is therefore its thickness, 0.2, and the other two its width, 7.3, which leaves a
    // border of 0.25 round the slices. Its front lies at z 0.02, just behind the slices at -0.01.
    looks
        .Part(spinning, "Backing", Shape::Disc, rim, Vec3(0.0f, 0.0f, 0.12f),
              Vec3(2.0f * R + 0.5f, 0.2f, 2.0f * R + 0.5f))
        .GetTransform()
        .SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    std::array<Slice*, Wheel::SliceCount> slices{};
    for (int i = 0; i < Wheel::SliceCount; ++i) {
        GameObject& sliceObject = SceneKit::Child(spinning, "Slice", Vec3(0.0f, 0.0f, -0.01f));
        sliceObject.Name = fmt::format("Slice{}", i);
        // The sector mesh points along +y, which is 90 degrees, hence the -90: slice 0 is turned
        // by 30 and ends up centred on 120, slice 1 by -30 and on 60. Before a spin the pointer,
        // at 90, is thus on the border between the two; a turn of -30 brings slice 0 under it.
        sliceObject.GetTransform().SetLocalEulerAngles(Vec3(0.0f, 0.0f, 120.0f - 60.0f * static_cast<float>(i) - 90.0f));
        // Six is even, so the two paints alternate all the way round and slices 5 and 0 differ as
        // well.
        looks.Dress(sliceObject, Shape::Sector, slicePaints[static_cast<std::size_t>(i % 2)]);
        // The text sits at 0.64 of the radius, where the sector is wide enough for it.
        // UprightLabel is given the outer object, which does not turn with the disc, as its
        // reference.
        Label(sliceObject, "Amount", Vec3(0.0f, R * 0.64f, -0.03f), std::to_string(amounts[static_cast<std::size_t>(i)]),
              0.62f, Engine::Colors::White)
            .Owner()
            .AddComponent<UprightLabel>()
            .SetStanding(object.GetTransform());
        auto& slice = sliceObject.AddComponent<Slice>();
        // Taken from the same entry as the label, so the amount shown and the amount held by the
        // slice agree.
        slice._money = amounts[static_cast<std::size_t>(i)];
        // Near enough the camera to read, low enough to show whole.
        slice.SetShowPositions(Vec3(0.0f, -1.2f, -8.0f), Vec3(0.0f, 8.0f, -8.0f));
        // The index here is the slice's place on the wheel. The spin picks its slice by angle, so
        // the order must stay the one used for the rotations above.
        slices[static_cast<std::size_t>(i)] = &slice;
    }
    looks.Part(spinning, "Rim", Shape::Torus, rim, Vec3(0.0f, 0.0f, -0.05f), Vec3(2.0f * R + 0.2f))
        .GetTransform()
        .SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    for (int i = 0; i < Wheel::SliceCount; ++i) {
        // The pegs mark the borders, not the centres: slice 0 spans 90 to 150 degrees and slice 1
        // spans 30 to 90, so the first peg is at 90 and the next at 30. The factor turns degrees
        // into radians.
        const float a = (90.0f - 60.0f * static_cast<float>(i)) * 0.0174532924f;
        looks
            .Part(spinning, "Peg", Shape::Disc, Look::Hub,
                  Vec3(std::cos(a) * (R + 0.08f), std::sin(a) * (R + 0.08f), -0.12f), Vec3(0.22f))
            .GetTransform()
            .SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    }
    // Covers the point where the six tips meet; its front, at z -0.22, stands out from the slices.
    looks.Part(spinning, "Hub", Shape::Disc, Look::Hub, Vec3(0.0f, 0.0f, -0.12f), Vec3(1.0f, 0.2f, 1.0f))
        .GetTransform()
        .SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));
    // The pointer stays put above the wheel, tip down.
    looks.Part(object, "Pointer", Shape::Cone, Look::Pointer, Vec3(0.0f, R + 0.3f, -0.35f), Vec3(1.0f, 1.2f, 0.35f))
        .GetTransform()
        .SetLocalEulerAngles(Vec3(0.0f, 0.0f, 180.0f));
    // On the outer object, so the touch area keeps still while the disc turns. It is a square of
    // 6.8 each way, so touches just outside the round edge at the corners count too.
    auto& collider = object.AddComponent<Engine::BoxCollider>();
    collider.SetSize(Vec3(2.0f * R, 2.0f * R, 0.3f));
    object.AddComponent<InputControllers::InputEventHandler>();
    // The component type is all that the template parameter changes; both wheels get the same
    // geometry.
    auto& wheel = object.AddComponent<WheelType>();
    wheel.WheelObject = &spinning;
    wheel.Slices = slices;
    return wheel;
}

void BuildRoom(GameObject& root, const WheelOfFortuneConfig& config, const MiniGames::CatalogOptions& options) {
    auto& manager = root.AddComponent<WheelOfFortuneManager>();
    auto& looks = root.AddComponent<WheelOfFortuneLooks>();
    // Comes before the first part is made, since the parts below take their meshes and materials
    // from these looks.
    looks.Prepare();

    // Raised so the wheel's counter (or title) sits below the HUD band and the
    // buttons still clear the bottom edge.
    auto& camera =
        KindStage::Camera(root, {.Name = "WheelCamera", .Position = Vec3(0.0f, 1.7f, -16.0f), .FieldOfView = 60.0f});
    // The backdrop is 20 units from the camera, where a 60 degree view spans about 23 units; the
    // quad is larger than that both ways.
    looks.Part(root, "Backdrop", Shape::Quad, Look::Backdrop, Vec3(0.0f, 1.0f, 4.0f), Vec3(26.0f, 40.0f, 1.0f));

    auto& soft =
        BuildWheel<SoftWheel>(root, "SoftWheel", config.SoftWheel, {Look::Green, Look::Cream}, Look::Rim, looks);
    soft.Particles = &Burst(soft.Owner(), Engine::Color::FromHex(0x8fd694), Engine::Color::FromHex(0x2fa35f));
    GameObject& counter =
        SceneKit::Child(soft.Owner(), "Counter", Vec3(0.0f, WheelOfFortuneLooks::SliceRadius + 1.45f, -0.2f));
    looks.Part(counter, "Backing", Shape::Box, Look::CounterGreen, Vec3(0.0f), Vec3(2.2f, 1.0f, 0.3f));
    // Relies on the backing being the child added last, so this has to stay ahead of the label,
    // which becomes the last child in its turn.
    soft._meshRenderer = counter.Children().back()->GetComponent<Engine::MeshRenderer>();
    // These materials belong to the looks on the same root; the wheel only points at them.
    soft._greenMat = &looks.MaterialOf(Look::CounterGreen);
    soft._whiteMat = &looks.MaterialOf(Look::CounterWhite);
    // The text is a placeholder: the manager sets the real count before it brings the free wheel
    // in.
    soft._remainingText = &Label(counter, "RemainingText", Vec3(0.0f, 0.0f, -0.2f), "3/3", 0.7f,
                                 Engine::Color::FromHex(0xffe58a));

    auto& mega = BuildWheel<RewardedWheel>(root, "RewardedWheel", config.MegaWheel, {Look::Gold, Look::Ruby},
                                           Look::MegaRim, looks);
    mega.Particles = &Burst(mega.Owner(), Engine::Color::FromHex(0xffe58a), Engine::Color::FromHex(0xf7c531));
    // The name must stay Shine for the clips to find it. Position and size only matter until the
    // sweep plays, as its curves set both.
    GameObject& shine =
        looks.Part(mega.Owner(), "Shine", Shape::Quad, Look::Shine, Vec3(-4.0f, 0.0f, -0.12f), Vec3(0.8f, 7.4f, 1.0f));
    // Off from the start, like the idle state; the sweep's own curve switches it on and off again.
    shine.SetActive(false);
    auto& megaAnimator = mega.Owner().AddComponent<Engine::Animator>();
    megaAnimator.SetController(MegaWheelController());
    mega._animator = &megaAnimator;
    Label(mega.Owner(), "Title", Vec3(0.0f, WheelOfFortuneLooks::SliceRadius + 1.45f, -0.3f), "MEGA WHEEL", 0.8f,
          Engine::Color::FromHex(0xffe58a));

    // This button and the video button overlap, which works because they belong to different
    // phases: the manager sends this one away before it brings in the other two. Those are spaced
    // to show together, the video button reaching down to -5.25 and no thanks up to -5.7.
    auto& turn = Button(root, "TurnButton", Vec3(0.0f, -5.0f, -1.0f), Vec3(3.6f, 1.3f, 0.4f), Look::ButtonGreen, "SPIN",
                        0.75f, looks);
    auto& rewarded = Button(root, "RewardedButton", Vec3(0.0f, -4.6f, -1.0f), Vec3(5.0f, 1.3f, 0.4f), Look::ButtonGold,
                            "WATCH & SPIN", 0.58f, looks);
    auto& noThanks = Button(root, "NoThanksButton", Vec3(0.0f, -6.1f, -1.0f), Vec3(2.8f, 0.8f, 0.3f), Look::ButtonGrey,
                            "No thanks", 0.45f, looks);

    using Hand = Tutorial::EasyTutorialHandler::HandMovementDataWithTransforms;
    auto& tutorial = root.AddComponent<Tutorial::EasyTutorialHandler>();
    // A single phase, found by the manager at index 0. The hand taps in place, so both ends of its
    // movement are the spin button.
    tutorial.SetTutorialPhases({Hand{.RenderingCamera = &camera,
                                     .HandActionType = Managers::TutorialManager::HandActionType::Click,
                                     .FromObject = &turn.Owner(),
                                     .ToObject = &turn.Owner(),
                                     .LoopType = Managers::TutorialManager::LoopType::Normal}});
    // Done last, when everything it points at exists. The manager gets plain pointers and owns
    // none of these; the objects and components belong to the root's tree.
    manager.SetLinks({.SoftWheel = &soft,
                      .RewardedWheel = &mega,
                      .TurnButton = &turn,
                      .NoThanksButton = &noThanks,
                      .RewardedButton = &rewarded,
                      .Camera = &camera,
                      .Tutorial = &tutorial});

    // Any setting but Off adds the bot, and the same value tells it whether to try for the video
    // or decline.
    if (options.Bots != MiniGames::CatalogOptions::Autoplay::Off) {
        root.AddComponent<WheelOfFortuneAutoplay>().SetLinks(&manager, options.Bots);
    }
}

} // namespace

Managers::MiniGameSystemManager::MiniGamePrefab MakePrefab(const MiniGames::CatalogOptions& options) {
    // The payouts are read when the prefab is made, not at each build of the room. The load result
    // goes in unopened beside the fallback amounts, and options is captured by value because the
    // builder may run after the caller's reference has gone.
    return MiniGames::LoadedKindPrefab(Managers::MiniGameTypes::WheelOfFortune, "WheelOfFortune",
                                       WheelOfFortuneLevels::Load(WheelOfFortuneLevels::DefaultFile()),
                                       WheelOfFortuneLevels::Fallback(),
                                       [options](GameObject& root, const WheelOfFortuneConfig& config) {
                                           BuildRoom(root, config, options);
                                       });
}

} // namespace GameMechBehaviours::MetaGames::Wheel
