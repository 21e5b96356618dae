#pragma once

#include "engine/scene/Component.h"
#include "game/minigames/framework/TweenWrapper.h"

#include <functional>

namespace Engine {
class Animator;
class GameObject;
class SceneKit;
} // namespace Engine

namespace GameMechBehaviours::MiniGames {

// The timing bar of the timing mini-games (the throw's and the match's): an
// indicator slides back and forth across it and a green zone sits in the
// middle. Hidden until Enable; Enable plays "On_Enable", then the indicator
// moves and the bar waits for a tap. Each game's bar says what a tap does.
//
// The component sits on an object that stays active; what is shown and
// hidden is the Visual child, so the bar's own routines survive a hide.
class TimingBar : public Engine::Component {
public:
    // The indicator's local x range and the green sprite's width at 100 %.
    static constexpr float IndicatorLeftX = -5.8f;
    static constexpr float IndicatorRightX = 5.8f;
    static constexpr float GreenBarMaxWidth = 15.18982f;
    // One way across the bar.
    static constexpr float IndicatorTravelTime = 0.5f;

    struct Links {
        Engine::GameObject* Visual = nullptr;    // shown while the bar is up
        Engine::GameObject* Indicator = nullptr; // moves along local x
        Engine::GameObject* GreenBar = nullptr;  // its local x scale is the sprite's width
        Engine::Animator* Animator = nullptr;    // "On_Enable", "On_Disable"
    };
    void SetLinks(const Links& links) { _links = links; }

    // Builds the bar's picture under this component's object and links it:
    // a hidden Visual child at visualScale holding the frame, the red back,
    // the green zone and the indicator, with the animator that plays
    // "On_Enable" and "On_Disable". The kit keeps the mesh and materials.
    void BuildVisual(Engine::SceneKit& kit, float visualScale);
    // The green zone, where the tutorial hand taps; null before BuildVisual.
    Engine::GameObject* GreenZone() const { return _links.GreenBar; }

    // What a tap does; the bar's tap target calls it on every press.
    virtual void OnClick() = 0;

    bool WaitingForInput = false;

    // percent: the green zone's width in percent of the whole bar.
    void Enable(float percent);
    void SetNewPercentage(float percent);
    void Disable();
    // Whether a tap now hits the green zone, reaching out on long frames
    // (SweepReach) so that no pass of the indicator steps over it.
    bool IsIndicatorInGreen() const;
    // How far past each end of the green zone a tap still hits, on frames
    // frameSeconds long.
    static float GreenReach(float frameSeconds);

    float CurrentPercentage() const { return _currentPercentage; }
    float IndicatorX() const;
    bool IsShown() const;
    // The green zone's ends in the indicator's local x.
    float GreenLeftX() const { return IndicatorLeftX * _currentPercentage; }
    float GreenRightX() const { return _currentPercentage * IndicatorRightX; }

protected:
    // Hides the bar; the games' Initialize call it.
    void HideBar();
    // A new movement replaces one left paused by a tap, so tweens of old
    // rounds do not pile up on the indicator.
    virtual void StartIndicatorMovement();
    void PauseIndicator();
    void CancelIndicator();

    Links _links;
    float _currentPercentage = 0.0f;
    Utilities::TweenWrapper _tween;
};

} // namespace GameMechBehaviours::MiniGames
