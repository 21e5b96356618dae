#pragma once

#include "engine/events/Subscription.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
struct Template;
}

namespace GameMechBehaviours::MiniGames {

// The second chance a failing mini-game offers, in one place: open the
// rewarded-option popup (through RewardedOptionSeam, with the mini-game's
// own variant or the default one); decline (button or countdown) ->
// Decline, or Fail when the mini-game has no decline of its own; retry ->
// show a rewarded video under the mini-game's own placement, and Restart
// only on a REWARD result for that placement; any other result, or no
// video to show, -> Fail. Exactly one action runs per offer. With no popup
// to open the offer is declined at once, so the level fails cleanly. The
// owner calls Cancel before it is deactivated.
class SecondChanceOffer {
public:
    struct Actions {
        std::function<void()> Restart;
        std::function<void()> Fail;
        // A decline that is not a plain Fail (for example one that lets the
        // closing popup play out first).
        std::function<void()> Decline;
    };

    void Offer(const std::string& placement, Actions actions, const Engine::Template* variant = nullptr);
    void Cancel();
    bool IsPending() const { return _pending; }

private:
    enum class Outcome { Rewarded, Failed, Declined };
    void Resolve(Outcome outcome);

    std::string _placement;
    Actions _actions;
    bool _pending = false;
    bool _waitingForVideo = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames
