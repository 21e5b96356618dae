#pragma once

#include "engine/events/Subscription.h"
#include "game/core/RateUsPrompt.h"
#include "game/ui/OverlayUI.h"

#include <vector>

namespace Engine {
class Button;
class GameObject;
} // namespace Engine

namespace UI::Overlays {

// The rate-us prompt. Each offer is counted in the device store; the prompt
// opens on the first offer and then on every X-th (remote config), at most
// MaxShowCount times, and never again once the player chose to rate.
class AndroidRateUs : public OverlayUI, public RateUsPrompt {
public:
    static constexpr const char* StateKey = "__RATEUSANDROID__";
    static constexpr const char* AttemptCountKey = "__RATEUSANDROIDATTEMPTCOUNT__";
    static constexpr const char* ShowCountKey = "__RATEUSANDROIDSHOWCOUNT__";
    enum class State { MayOffer = 0, Rated = 1, ShownMaximum = 2 };
    // Three asks are enough: more starts to feel like nagging.
    static constexpr int DefaultMaxShowCount = 3;
    static constexpr float OpeningSeconds = 0.35f;
    static constexpr float EndingSeconds = 0.3f;

    struct Links {
        Engine::Button* NoThanksButton = nullptr;
        Engine::Button* RateButton = nullptr;
        Engine::GameObject* Card = nullptr;
        int MaxShowCount = DefaultMaxShowCount;
    };

    AndroidRateUs() : OverlayUI(OverlayTypes::AndroidRateUsOverlayUI) {}
    void SetLinks(const Links& links) { _links = links; }
    const Links& GetLinks() const { return _links; }
    // True between the end of the opening animation and a choice.
    bool IsReady() const { return IsOpen() && _ready; }

    void Enable() override;
    void Disable();
    void OnRateUsClicked();
    void OnNoThanksClicked();

protected:
    void OnInitialize() override;
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override;
    void OnAfterClose() override {}

private:
    void Animate(bool opening);

    Links _links;
    bool _ready = false;
    bool _ending = false;
    Engine::Subscription _noThanks;
    Engine::Subscription _rate;
};

} // namespace UI::Overlays
