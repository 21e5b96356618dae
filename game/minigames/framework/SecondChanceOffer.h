#pragma once

#include "engine/events/Subscription.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Log;
struct Template;
} // namespace Engine

namespace GameMechBehaviours::MiniGames {

// The second chance a failing mini-game offers, in one place: open the
// rewarded-option popup (through RewardedOptionSeam, with the mini-game's
// own variant or the default one); decline (button or countdown) ->
// Decline, or Fail when the mini-game has no decline of its own; retry ->
// show a rewarded video under the mini-game's own placement. A REWARD
// result for that placement -> Restart; any other result for it, or no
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

    struct Options {
        // The mini-game's own look of the popup; null: the default one.
        const Engine::Template* Variant = nullptr;
        // Where an offer with no popup to open is noted, and a retry with
        // no video to show reported, and how (an empty text: not at all).
        Engine::Log* Log = nullptr;
        std::string NoPopupNote;
        std::string NoVideoWarning;
    };

    void Offer(const std::string& placement, Actions actions);
    void Offer(const std::string& placement, Actions actions, Options options);
    void Cancel();
    bool IsPending() const { return _pending; }

private:
    enum class Outcome { Rewarded, Failed, Declined };
    void Resolve(Outcome outcome);

    std::string _placement;
    Actions _actions;
    Options _options;
    bool _pending = false;
    bool _waitingForVideo = false;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace GameMechBehaviours::MiniGames
