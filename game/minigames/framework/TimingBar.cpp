/*
 * Builds a tap-timing bar out of flat quads and runs its rounds. BuildVisual creates the objects
 * and stores them in the links, which the other methods test for null before touching. Enable
 * resets the round, plays the opening clip, and starts the sweep and the wait for a tap only from
 * that clip's callback. The hit test compares the indicator's local x with _currentPercentage, not
 * with the green sprite, so SetNewPercentage writes both together to keep what is seen and what is
 * hit in agreement.
 */
#include "game/minigames/framework/SceneClips.h"
#include "game/minigames/framework/TimingBar.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneKit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/framework/NamedAnimation.h"
#include "game/minigames/framework/PlayObject.h"
#include "game/minigames/framework/SweepReach.h"

#include <algorithm>

namespace GameMechBehaviours::MiniGames {
namespace {

using Engine::AnimationClip;
using Engine::AnimationCurve;
using Engine::AnimatorController;
using Engine::Vec3;
using Utilities::SceneClips;

constexpr auto Key = &SceneClips::Key;

// The bar springs open sideways and folds shut the same way.
std::shared_ptr<const AnimatorController> BarController(float visualScale) {
    using Interpolation = AnimationCurve::Interpolation;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState(SceneClips::State(AnimationClip::Make("Idle", 1.0f)));
    auto enable = AnimationClip::Make("On_Enable", 0.25f);
    // The keys are full scales rather than factors, so visualScale goes into each of them. At a
    // visualScale of 2, x runs from 0 to 2.16 at 0.18 s and settles at 2.
    enable->Animate("", AnimationClip::Property::LocalScale,
                    AnimationCurve({{0.0f, Key(Vec3(0.0f, visualScale, visualScale))},
                                    {0.18f, Key(Vec3(visualScale * 1.08f, visualScale, visualScale))},
                                    {0.25f, Key(Vec3(visualScale))}},
                                   Interpolation::Smooth));
    controller->AddState(SceneClips::State(enable));
    auto disable = AnimationClip::Make("On_Disable", 0.2f);
    // Starts at the scale On_Enable ends on, so closing an open bar shows no jump.
    disable->Animate("", AnimationClip::Property::LocalScale,
                     AnimationCurve::FromTo(0.2f, Key(Vec3(visualScale)), Key(Vec3(0.0f, visualScale, visualScale)),
                                            Interpolation::Smooth));
    controller->AddState(SceneClips::State(disable));
    return controller;
}

} // namespace

void TimingBar::BuildVisual(Engine::SceneKit& kit, float visualScale) {
    using Engine::SceneKit;
    const Engine::Mesh& quad = kit.Keep(Engine::Primitives::Quad());
    const Engine::Material& frame = kit.Unlit(Engine::Color::FromHex(0x20302a), "BarFrame");
    const Engine::Material& back = kit.Unlit(Engine::Color::FromHex(0xe0433a), "BarBack");
    const Engine::Material& greenPaint = kit.Unlit(Engine::Color::FromHex(0x36c46b), "BarGreen");
    const Engine::Material& needle = kit.Unlit(Engine::Color::FromHex(0xffffff), "BarIndicator");

    Engine::GameObject& visual = SceneKit::Child(Owner(), "Visual", Vec3(0.0f), Vec3(0.0f), Vec3(visualScale));
    auto& animator = visual.AddComponent<Engine::Animator>();
    animator.SetController(BarController(visualScale));
    // The span is 11.6, which makes the frame 12.5 wide and the back 12, leaving a 0.25 border at
    // each side. The z offsets step from 0.06 for the frame to -0.04 for the indicator so that the
    // overlapping quads do not share a depth.
    const float span = IndicatorRightX - IndicatorLeftX;
    SceneKit::Shape(visual, "Frame", quad, frame, Vec3(0.0f, 0.0f, 0.06f), Vec3(0.0f), Vec3(span + 0.9f, 2.0f, 1.0f));
    SceneKit::Shape(visual, "Back", quad, back, Vec3(0.0f, 0.0f, 0.03f), Vec3(0.0f), Vec3(span + 0.4f, 1.5f, 1.0f));
    // The green sprite is sized in its own units (GreenBarMaxWidth at 100 %);
    // this scale maps them onto the indicator's range so that what shows
    // green is exactly where a tap hits.
    Engine::GameObject& greenScale = SceneKit::Child(visual, "GreenBarScale", Vec3(0.0f), Vec3(0.0f),
                                                     Vec3(span / GreenBarMaxWidth, 1.0f, 1.0f));
    // The x scale of 1 is a placeholder; SetNewPercentage overwrites it with the zone's width.
    Engine::GameObject& green =
        SceneKit::Shape(greenScale, "GreenBar", quad, greenPaint, Vec3(0.0f), Vec3(0.0f), Vec3(1.0f, 1.5f, 1.0f)).Owner();
    // An empty parent carries outline and needle, so one tween on its x moves both.
    Engine::GameObject& indicator = SceneKit::Child(visual, "Indicator", Vec3(IndicatorLeftX, 0.0f, -0.04f));
    SceneKit::Shape(indicator, "Outline", quad, frame, Vec3(0.0f, 0.0f, 0.01f), Vec3(0.0f), Vec3(0.55f, 2.6f, 1.0f));
    SceneKit::Shape(indicator, "Needle", quad, needle, Vec3(0.0f), Vec3(0.0f), Vec3(0.3f, 2.4f, 1.0f));
    SetLinks({.Visual = &visual, .Indicator = &indicator, .GreenBar = &green, .Animator = &animator});
    // A tap anywhere plays; the bar and its green zone are what the player watches.
    visual.AddComponent<PlayObject>();
    green.AddComponent<PlayObject>();
    visual.SetActive(false);
}

// Hides at once without the closing clip, unlike Disable. A sweep still held is left for the next
// Enable to cancel.
void TimingBar::HideBar() {
    WaitingForInput = false;
    if (_links.Visual != nullptr) {
        _links.Visual->SetActive(false);
    }
}

bool TimingBar::IsShown() const { return _links.Visual != nullptr && _links.Visual->ActiveSelf(); }

// Starts a round from any earlier state. The wait flag stays false while the bar springs open, so
// code that checks it can tell an early tap from a real one.
void TimingBar::Enable(float percent) {
    WaitingForInput = false;
    // Must come before the position reset, or a sweep still running would move the indicator away
    // from the left end again.
    CancelIndicator();
    SetNewPercentage(percent);
    if (_links.Indicator != nullptr) {
        Engine::Transform& indicator = _links.Indicator->GetTransform();
        Engine::Vec3 position = indicator.LocalPosition();
        // The sweep runs from wherever the indicator stands to the right end, so it has to start
        // at the left end to cover the whole bar.
        position.x = IndicatorLeftX;
        indicator.SetLocalPosition(position);
    }
    if (_links.Visual != nullptr) {
        _links.Visual->SetActive(true);
    }
    // The clip is played on behalf of this component, whose object stays active, and not of the
    // Visual, which gets switched off.
    Utilities::NamedAnimation::PlayAnimationNamed(*this, "On_Enable", _links.Animator, [this] {
        StartIndicatorMovement();
        WaitingForInput = true;
    });
}

// Takes percent and stores a fraction: 45 becomes 0.45, 120 becomes 1 and -5 becomes 0. The
// fraction is stored even without a green object, because the hit test needs only that.
void TimingBar::SetNewPercentage(float percent) {
    // A width outside the bar would make the zone cover more than the bar.
    _currentPercentage = std::clamp(percent / 100.0f, 0.0f, 1.0f);
    if (_links.GreenBar != nullptr) {
        Engine::Transform& green = _links.GreenBar->GetTransform();
        Engine::Vec3 scale = green.LocalScale();
        // At 60 % this gives 9.11, which the parent's scale of 11.6 / 15.18982 turns into 6.96, or
        // 3.48 to each side. GreenRightX gives the same 0.6 * 5.8 = 3.48.
        scale.x = _currentPercentage * GreenBarMaxWidth;
        green.SetLocalScale(scale);
    }
}

void TimingBar::StartIndicatorMovement() {
    if (_links.Indicator == nullptr) {
        return;
    }
    // Repeated here because a derived bar can restart the movement without going through Enable.
    CancelIndicator();
    auto& tweens = Ctx().Tweens();
    Engine::TweenHandle handle = tweens.MoveLocalAxis(*_links.Indicator, Engine::TweenScheduler::Axis::X,
                                                      IndicatorRightX, IndicatorTravelTime);
    // Linear easing keeps the speed constant, which GreenReach relies on. With the ping-pong, a
    // full trip there and back takes 1 s.
    handle.SetEase(Engine::Ease::Linear).SetLoopPingPong();
    _tween = Utilities::TweenWrapper(tweens, handle, _links.Indicator);
}

// Keeps the tween held, so the indicator stays where it was until the sweep is cancelled or
// replaced.
void TimingBar::PauseIndicator() { _tween.Pause(); }

// Passing false ends the tween without running its completion callback.
void TimingBar::CancelIndicator() { _tween.Cancel(false); }

// The Visual is hidden only in the clip's callback, since hiding it first would cut the closing
// off. WaitingForInput and the indicator's tween are left as they are.
void TimingBar::Disable() {
    Utilities::NamedAnimation::PlayAnimationNamed(*this, "On_Disable", _links.Animator, [this] {
        if (_links.Visual != nullptr) {
            _links.Visual->SetActive(false);
        }
    });
}

float TimingBar::IndicatorX() const {
    return _links.Indicator != nullptr ? _links.Indicator->GetTransform().LocalPosition().x : IndicatorLeftX;
}

// The speed is 11.6 / 0.5 = 23.2 units a second, so a frame of 1/60 s moves the indicator about
// 0.39 units.
float TimingBar::GreenReach(float frameSeconds) {
    return SweepReach::Of((IndicatorRightX - IndicatorLeftX) / IndicatorTravelTime, frameSeconds);
}

// Both ends count as hits. At 60 % with a reach of r, x hits from -3.48 - r to 3.48 + r, where r
// follows the current frame's length.
bool TimingBar::IsIndicatorInGreen() const {
    const float x = IndicatorX();
    const float reach = GreenReach(static_cast<float>(Ctx().GetTime().DeltaTime()));
    return GreenLeftX() - reach <= x && x <= GreenRightX() + reach;
}

} // namespace GameMechBehaviours::MiniGames
