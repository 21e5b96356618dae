#pragma once

#include "engine/events/Event.h"

#include <functional>
#include <string>

namespace PinMiniGame {

// Where the pin puzzle offers its second chance. The rewarded-option popup
// opens through the opener and answers with one of its two buttons. Until
// the popup is part of the game there is no opener, and the offer is
// declined at once, so the lost level fails cleanly.
class PinRewardedOption {
public:
    PinRewardedOption() = delete;

    static inline Engine::Event<> WatchButtonClicked;
    static inline Engine::Event<> NoThanksButtonClicked;

    static void SetOpener(std::function<void()> opener) { _opener = std::move(opener); }
    static void Open();
    // TL_AdUtility::ShowRewardedAd unless a test puts its own ad in.
    static bool ShowRewardedAd(const std::string& placement);
    static void SetAdShower(std::function<bool(const std::string&)> shower) { _adShower = std::move(shower); }
    static void Reset();

private:
    static inline std::function<void()> _opener;
    static inline std::function<bool(const std::string&)> _adShower;
};

} // namespace PinMiniGame
