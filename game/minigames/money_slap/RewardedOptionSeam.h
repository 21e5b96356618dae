#pragma once

#include "engine/events/Event.h"

#include <functional>
#include <string>

namespace GameMechBehaviours::MiniGames::MoneySlap {

// Where the duel offers its second chance. The rewarded-option popup is not
// in the game yet: until the screens install a presenter, Open reports that
// no popup is present and the duel declines the offer, so the level fails
// cleanly. A presenter shows the popup and later raises WatchClicked or
// NoThanksClicked.
class RewardedOptionSeam {
public:
    // Shows the popup for the placement; false when it could not be shown.
    using Presenter = std::function<bool(const std::string& placement)>;

    RewardedOptionSeam() = delete;

    static void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }
    static bool Open(const std::string& placement) { return _presenter && _presenter(placement); }

    static inline Engine::Event<> WatchClicked;
    static inline Engine::Event<> NoThanksClicked;

    // Drops the presenter and the subscriptions (tests).
    static void Reset() {
        _presenter = nullptr;
        WatchClicked.Clear();
        NoThanksClicked.Clear();
    }

private:
    static inline Presenter _presenter;
};

} // namespace GameMechBehaviours::MiniGames::MoneySlap
