#pragma once

#include "engine/events/Subscription.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
struct Template;
}

namespace UI::Popups {

// The second-chance pattern a failing mini-game follows, in one place:
// open the rewarded-option popup, decline (button or countdown) -> Fail,
// retry -> show a rewarded video under the mini-game's own placement, and
// Restart only on a REWARD result for that placement; any other result, or
// no video to show, -> Fail. Exactly one of the two actions runs per offer.
// With no screen manager the offer is declined at once, so the level fails
// cleanly. The owner calls Cancel before it is deactivated.
class SecondChanceOffer {
public:
    struct Actions {
        std::function<void()> Restart;
        std::function<void()> Fail;
    };

    void Offer(const std::string& placement, Actions actions, const Engine::Template* variant = nullptr);
    void Cancel();
    bool IsPending() const { return _pending; }

private:
    void Resolve(bool rewarded);

    std::string _placement;
    Actions _actions;
    bool _pending = false;
    bool _waitingForVideo = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace UI::Popups
