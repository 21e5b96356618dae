#pragma once

#include "engine/events/Event.h"

#include "services/ads/TL_AdUtility.h"

#include <functional>
#include <string>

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
    // The game ad action behind the watch button; tests put a double here.
    using AdShower = std::function<bool(const std::string& placement)>;
    static void SetAdShower(AdShower show) { _showAd = std::move(show); }
    static bool ShowRewardedAd(const std::string& placement) {
        return _showAd ? _showAd(placement) : Vesperline::TransportLayer::TL_AdUtility::ShowRewardedAd(placement);
    }

    static void Reset() {
        _open = nullptr;
        _showAd = nullptr;
        WatchRewardedButtonClicked.Clear();
        NoThanksClicked.Clear();
    }

private:
    static inline std::function<void()> _open;
    static inline AdShower _showAd;
};

} // namespace AutomatShoppingMiniGame
