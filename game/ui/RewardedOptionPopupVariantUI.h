#pragma once

#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class Image;
} // namespace Engine
namespace Utilities {
class AnimEventTriggerDetector;
}

namespace UI::Popups {

// The look of the second-chance offer: a retry button that asks for a
// rewarded video and a decline button, with a countdown that declines by
// itself. Its animation (here played in code) enables the buttons when it
// has shown ("OnEnableFinished") and declines when the countdown runs out
// ("CountdownEnded").
class RewardedOptionPopupVariantUI : public Engine::Component {
public:
    static constexpr float OpeningSeconds = 0.4f;
    static constexpr float CountdownSeconds = 5.0f;

    Engine::Event<> RetryButtonClicked;
    Engine::Event<> NoThanksButtonClicked;

    struct Links {
        Engine::Button* RetryButton = nullptr;
        Engine::Button* NoThanksButton = nullptr;
        Engine::Image* CountdownRing = nullptr;
        // The video sign on the retry button: bright while a rewarded video
        // is ready, greyed while none is.
        Engine::Image* VideoSign = nullptr;
        Utilities::AnimEventTriggerDetector* AnimEventTriggerDetector = nullptr;
    };
    void SetLinks(const Links& links) { _links = links; }
    const Links& GetLinks() const { return _links; }

    // What creation does; safe to call again.
    void Bind();
    void OnAnimEventOccured(const std::string& tag);
    void OnNoThanksClicked();
    void OnRetryButtonClicked();

protected:
    void Awake() override { Bind(); }
    void Start() override { ShowVideoSign(); }
    void Update() override;

private:
    void SetButtonsInteractable(bool interactable);
    void ShowVideoSign();
    void Send(const std::string& tag);

    Links _links;
    bool _bound = false;
    bool _closing = false;
    bool _enableSent = false;
    bool _countdownSent = false;
    float _elapsed = 0.0f;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace UI::Popups
