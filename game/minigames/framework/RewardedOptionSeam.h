#pragma once

#include "engine/events/Event.h"

#include <functional>
#include <string>

namespace Engine {
struct Template;
}

namespace GameMechBehaviours::MiniGames {

// The rewarded-option popup as the mini-games that offer a second chance
// see it (through SecondChanceOffer): they open it, with their own variant
// or the default one, and listen to its two buttons. The screens install
// the opener (UIManager.ChangeToPopup(RewardedOptionPopup)) and forward the
// popup's buttons here; with no opener the offer is declined at once, as a
// player pressing "No thanks" would, so a lost level still fails cleanly.
// One mini-game plays at a time, so the one listening is the one that asked.
class RewardedOptionSeam {
public:
    RewardedOptionSeam() = delete;

    static inline Engine::Event<> WatchButtonClicked;
    static inline Engine::Event<> NoThanksButtonClicked;

    // Opens the popup with the given variant (null: the default one).
    using Opener = std::function<void(const Engine::Template* variant)>;
    static void SetOpener(Opener opener) { _opener = std::move(opener); }
    static bool HasOpener() { return static_cast<bool>(_opener); }
    // Opens the popup; false (and "No thanks" at once) when there is none.
    static bool Open(const Engine::Template* variant = nullptr);

    // The game ad action behind the watch button; tests put a double here.
    using AdShower = std::function<bool(const std::string& placement)>;
    static void SetAdShower(AdShower shower) { _adShower = std::move(shower); }
    static bool ShowRewardedAd(const std::string& placement);

    // Drops the opener, the ad double and every subscription (tests, teardown).
    static void Reset();

private:
    static inline Opener _opener;
    static inline AdShower _adShower;
};

} // namespace GameMechBehaviours::MiniGames
