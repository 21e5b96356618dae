/*
 * Runs one hint at a time, with _tutorialFinished as the gate: ShowTutorial closes it and starts
 * the routine, which reopens it after its wait or, for an infinite hint, leaves that to
 * FinishTutorial.
 */
#include "game/minigames/find_the_differences/TutorialController.h"

#include "game/core/EasyTutorialHandler.h"

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

void TutorialController::ShowTutorial(int index, float durationTime, bool infinite) {
    if (!_tutorialFinished) {
        return;
    }
    // Closed before the routine starts, so a second request is turned away at once.
    _tutorialFinished = false;
    StartRoutine(HintRoutine(index, durationTime, infinite));
}

Engine::Routine TutorialController::HintRoutine(int index, float durationTime, bool infinite) {
    if (tutorialHandler != nullptr) {
        tutorialHandler->ShowWithCustomCamera(index, _camera, ShowDelay);
    }
    // The wait runs from the request: a durationTime of 2 gives 3 seconds.
    co_await Engine::Wait::Seconds{durationTime + ExtraHold};
    if (!infinite) {
        if (tutorialHandler != nullptr) {
            tutorialHandler->Finish();
        }
        _tutorialFinished = true;
    }
}

void TutorialController::FinishTutorial() {
    // Stopped first, so that an old wait cannot end a later hint early.
    StopAllRoutines();
    if (tutorialHandler != nullptr) {
        tutorialHandler->Finish();
    }
    _tutorialFinished = true;
}

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
