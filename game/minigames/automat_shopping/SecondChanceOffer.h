#pragma once

#include "engine/events/Event.h"

#include <functional>

namespace AutomatShoppingMiniGame {

// The rewarded-option popup as this mini-game uses it: it opens it and
// listens to its two buttons. The screens install the opener once the popup
// exists (UIManager.ChangeToPopup(RewardedOptionPopup)); until then no
// popup is present and Open declines the offer at once, as a player
// pressing "No thanks" would, so a lost level still fails cleanly.
class SecondChanceOffer {
public:
    SecondChanceOffer() = delete;

    static inline Engine::Event<> WatchRewardedButtonClicked;
    static inline Engine::Event<> NoThanksClicked;

    static void SetPopupOpener(std::function<void()> open) { _open = std::move(open); }
    static bool HasPopup() { return static_cast<bool>(_open); }
    static void Open() {
        if (_open) {
            _open();
        } else {
            NoThanksClicked.Raise();
        }
    }
    static void Reset() {
        _open = nullptr;
        WatchRewardedButtonClicked.Clear();
        NoThanksClicked.Clear();
    }

private:
    static inline std::function<void()> _open;
};

} // namespace AutomatShoppingMiniGame
