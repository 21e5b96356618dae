/*
 * Passes ad and tutorial requests to the installed handlers and falls back to a trace where one is
 * absent. All handlers sit in one set shared by the whole program, which the setters fill and
 * Reset empties. A request made before its handler is installed is not kept for later.
 */
#include "game/core/GameHooks.h"

#include <utility>

namespace Managers {
namespace {

struct Handlers {
    GameHooks::InterstitialHandler Interstitial;
    GameHooks::ActionHandler HideHand;
    GameHooks::TutorialStepHandler ShowStep;
    GameHooks::ActionHandler Finish;
    std::function<void(std::string_view, int)> Trace;
};

// Built on first use, so a handler can be installed even during the static initialisation of
// another source file.
Handlers& Installed() {
    static Handlers handlers;
    return handlers;
}

void Trace(std::string_view event, int value) {
    // Calling an empty std::function throws, hence this test and those in the calls below.
    if (Installed().Trace) {
        Installed().Trace(event, value);
    }
}

} // namespace

void GameHooks::ShowInterstitialAd(std::string_view placement) {
    if (Installed().Interstitial) {
        Installed().Interstitial(placement);
    } else {
        Trace("InterstitialRequested", 0);
    }
}

void GameHooks::HideTutorialHand() {
    if (Installed().HideHand) {
        Installed().HideHand();
    } else {
        Trace("TutorialHandHidden", 0);
    }
}

void GameHooks::ShowTutorial(int step, float delay) {
    if (Installed().ShowStep) {
        Installed().ShowStep(step, delay);
    } else {
        Trace("TutorialStepShown", step);
    }
}

void GameHooks::FinishTutorial() {
    if (Installed().Finish) {
        Installed().Finish();
    } else {
        Trace("TutorialFinished", 0);
    }
}

void GameHooks::SetInterstitialHandler(InterstitialHandler handler) { Installed().Interstitial = std::move(handler); }
void GameHooks::SetHideHandHandler(ActionHandler handler) { Installed().HideHand = std::move(handler); }
// Both are replaced together; an empty function for either sends that call back to the trace.
void GameHooks::SetTutorialHandlers(TutorialStepHandler show, ActionHandler finish) {
    Installed().ShowStep = std::move(show);
    Installed().Finish = std::move(finish);
}
void GameHooks::SetTraceSink(std::function<void(std::string_view, int)> sink) { Installed().Trace = std::move(sink); }
// Removes the trace sink too, so until one is set again unhandled calls leave no record.
void GameHooks::Reset() { Installed() = Handlers{}; }

} // namespace Managers
