#pragma once

#include <functional>
#include <string_view>

namespace Managers {

// Calls of the level flow into pieces that join later, each a replaceable
// handler: the ad facade's interstitial request (TL_AdUtility.ShowInterstitialAd)
// and the tutorial hand (TutorialManager.HideHand, EasyTutorialHandler
// ShowTutorial/Finish). With no handler installed a call is only traced.
class GameHooks {
public:
    using InterstitialHandler = std::function<void(std::string_view placement)>;
    using TutorialStepHandler = std::function<void(int step, float delay)>;
    using ActionHandler = std::function<void()>;

    GameHooks() = delete;

    static void ShowInterstitialAd(std::string_view placement);
    static void HideTutorialHand();
    static void ShowTutorial(int step, float delay);
    static void FinishTutorial();

    static void SetInterstitialHandler(InterstitialHandler handler);
    static void SetHideHandHandler(ActionHandler handler);
    static void SetTutorialHandlers(TutorialStepHandler show, ActionHandler finish);
    // The trace every call writes when no handler takes it (nullptr: none).
    static void SetTraceSink(std::function<void(std::string_view event, int value)> sink);
    static void Reset();
};

} // namespace Managers
