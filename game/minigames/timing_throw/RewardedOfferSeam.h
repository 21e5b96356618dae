#pragma once

#include "engine/events/Event.h"

#include <functional>

namespace TimingThrowMoney {

// Stands in for the rewarded-option popup (its opening through the screen
// manager and its two buttons) until the screens are in. A mini-game
// subscribes to the two button events and calls ChangeToRewardedOptionPopup.
// With no popup installed the offer is declined at once: NoThanksClicked
// is raised, so a level that offers a second chance still fails cleanly.
class RewardedOfferSeam {
public:
    RewardedOfferSeam() = delete;

    static inline Engine::Event<> WatchRewardedButtonClicked;
    static inline Engine::Event<> NoThanksClicked;

    static void ChangeToRewardedOptionPopup();
    // The screen that shows the popup; it raises one of the button events
    // later. nullptr: no popup.
    static void SetPopupOpener(std::function<void()> opener);
    static bool HasPopup();
    // Drops the opener and every subscription (tests).
    static void Reset();

private:
    static inline std::function<void()> _opener;
};

} // namespace TimingThrowMoney
