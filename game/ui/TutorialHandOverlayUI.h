#pragma once

#include "engine/core/Math.h"
#include "engine/events/Subscription.h"
#include "game/core/TutorialHand.h"
#include "game/minigames/framework/TweenWrapper.h"
#include "game/ui/OverlayUI.h"

#include <utility>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
class Graphic;
class RectTransform;
} // namespace Engine

namespace UI::Overlays {

// The drawn hand that shows what to do: it taps on a point or drags from one
// point to another, following world positions through the level's camera,
// in a loop until it is hidden. The overlay stays open; the hand inside it
// is shown and hidden.
class TutorialHandOverlayUI : public OverlayUI, public TutorialHand {
public:
    static constexpr float DragPause = 1.0f;
    static constexpr const char* LoopTypeOutOfRange = "Hand loop type is out of range";

    struct Links {
        Engine::RectTransform* HandTransform = nullptr;
        std::vector<Engine::Graphic*> HandGraphics;
    };

    TutorialHandOverlayUI() : OverlayUI(OverlayTypes::TutorialHandOverlayUI) {}
    void SetLinks(Links links);
    const Links& GetLinks() const { return _links; }
    bool IsHandShown() const;

    void DoHandMovement(const HandMovementData& data) override;
    void HideHand() override;
    void OnRewardedGameOpening();
    void OnRewardedGameClosed();

protected:
    // The hand hides while the chest room is shown.
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& /*parameters*/) override {}
    void OnAfterOpen(const std::any& /*parameters*/) override {}
    void OnBeforeClose() override { CancelMovement(); }
    void OnAfterClose() override {}

private:
    // One leg from one point to the other; a drag presses at its start and
    // lifts at its end.
    Engine::TweenHandle Movement(const Engine::Vec2& from, const Engine::Vec2& to, bool drag);
    void StartLoop(const Engine::Vec2& from, const Engine::Vec2& to, bool drag, float pause, bool swap);
    void CancelMovement();
    Engine::Vec2 ToOverlay(const Engine::Camera& camera, const Engine::Vec3& world) const;
    Engine::Vec2 OverlaySize() const;
    // Mirrors the hand (left to right near the right edge, upside down near
    // the bottom) so that all of it stays on the screen at both ends of its
    // gesture; returns both ends, moved in only where the hand would not fit.
    std::pair<Engine::Vec2, Engine::Vec2> FitOnScreen(const Engine::Vec2& from, const Engine::Vec2& to);
    // "TutorialHandShown" with the hand's and its target's screen rectangles.
    void TraceShown(const HandMovementData& data) const;

    Links _links;
    // The hand as drawn upright: where its fingertip is and its pictures' parts.
    Engine::Vec2 _uprightPivot{0.5f};
    std::vector<Engine::Vec4> _uprightSprites;
    float _time = 1.0f;
    Utilities::TweenWrapper _tweenWrapper;
    std::vector<Engine::Subscription> _roomSubscriptions;
    // Bumped on every new movement or hide, so that a stale loop stops.
    int _generation = 0;
};

} // namespace UI::Overlays
