#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "sdk/ads/AdPresenter.h"

#include <functional>

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine

namespace Sdk {

// A full-screen simulated ad: the creative, a countdown in real (unscaled)
// time and a close button. A rewarded ad can be closed at any time, but
// only one watched to the end of its countdown counts as watched; an
// interstitial's close button appears once its countdown is over. Closing
// reports once and destroys the overlay's object.
class AdOverlay : public Engine::Component {
public:
    // Shown over, or watching, a paused game.
    bool RunsWhilePaused() const override { return true; }
    // Builds the overlay as a new root object of the scene; the scene owns it.
    static AdOverlay& Create(Engine::Scene& scene, const IAdPresenter::AdShow& show,
                             std::function<void(IAdPresenter::AdEnd)> closed);

    double RemainingSeconds() const { return _remaining; }
    bool IsCountdownOver() const { return _remaining <= 0.0; }
    IAdPresenter::AdShow Show() const { return _show; }
    Engine::Button& CloseButton() const { return *_close; }
    const Engine::Text& CountdownLabel() const { return *_countdown; }

protected:
    void Update() override;

private:
    void Close();
    void ShowCountdown();

    IAdPresenter::AdShow _show;
    std::function<void(IAdPresenter::AdEnd)> _closed;
    double _remaining = 0.0;
    Engine::Button* _close = nullptr;
    Engine::GameObject* _closeObject = nullptr;
    Engine::Text* _countdown = nullptr;
    Engine::Subscription _closeClicked;
};

} // namespace Sdk
