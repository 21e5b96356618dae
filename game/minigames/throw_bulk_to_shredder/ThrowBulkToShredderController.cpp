/*
 * Runs a round of throws from its start to a win, a loss or a second chance. Init resets the
 * counters, subscribes to the pointer and gives the pile, the shredder and the aim their starting
 * state. After that SetScore and SetFail count the throws and lead to ControlWinLoose, which ends
 * the round or opens the offer, while AllowNextThrow decides whether another throw may start.
 * These paths share _finished and _offerOpen: while either is set, presses and outcome checks are
 * ignored.
 */
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredderController.h"

#include "engine/app/Context.h"
#include "engine/render/TextMesh.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/throw_bulk_to_shredder/BulkPositionsController.h"
#include "game/minigames/throw_bulk_to_shredder/InputManager.h"
#include "game/minigames/throw_bulk_to_shredder/RouteControl.h"
#include "game/minigames/throw_bulk_to_shredder/ShredderPositionController.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkToShredder.h"

#include <fmt/format.h>

namespace {

// The action is copied into the coroutine, so a lambda passed as a temporary is still there when
// the wait ends.
template <typename Action>
Engine::Routine After(float seconds, Action action) {
    co_await Engine::Wait::Seconds{seconds};
    action();
}

// Closing waits for the end of the frame so that whatever handles the release in this frame still
// finds the input open.
Engine::Routine AtEndOfFrame(RouteControl* route) {
    co_await Engine::Wait::EndOfFrame{};
    route->closeAllInputs = true;
}

// The hand shows after 2 seconds and stays at least 4 more; from then on it goes as soon as
// InputManager reports that it is handling.
Engine::Routine TutorialHand(GameMechBehaviours::Tutorial::EasyTutorialHandler* hand) {
    if (hand == nullptr) {
        co_return;
    }
    co_await Engine::Wait::Seconds{ThrowBulkToShredderController::TutorialDelay};
    hand->ShowTutorial(0, 0.0f);
    co_await Engine::Wait::Seconds{ThrowBulkToShredderController::TutorialHold};
    co_await Engine::Wait::Until{[] { return ThrowBulk::InputManager::Handling(); }};
    hand->Finish();
}

} // namespace

void ThrowBulkToShredderController::Awake() { _instance = this; }

// The offer's callbacks capture this object, so the offer is cancelled before it goes. The
// instance is cleared only if it is still this one, since a later Awake may have put another
// controller there.
void ThrowBulkToShredderController::OnDestroy() {
    _offer.Cancel();
    if (_instance == this) {
        _instance = nullptr;
    }
}

void ThrowBulkToShredderController::Init(int levelIndex) {
    _scoreCounter = 0;
    _throwCounter = 0;
    _finished = false;
    _offerOpen = false;
    UpdateLabel();
    if (_links.miniGame != nullptr) {
        _links.miniGame->StartMiniGame();
    }
    // Handles from an earlier Init are dropped first, so the list holds one pair however often a
    // round starts.
    _subscriptions.clear();
    if (_links.inputEventHandler != nullptr) {
        _subscriptions.push_back(_links.inputEventHandler->PointerDowned.Subscribe(
            [this](const Engine::PointerEvent& pointer) { StartInput(pointer); }));
        _subscriptions.push_back(_links.inputEventHandler->PointerUpped.Subscribe(
            [this](const Engine::PointerEvent& pointer) { EndInput(pointer); }));
    }
    _throwLimit = FirstThrowLimit;
    if (_links.bulkPositionsController != nullptr) {
        _links.bulkPositionsController->ResetCounter();
        _links.bulkPositionsController->SetBulks(FirstThrowLimit);
    }
    if (ThrowBulk::ShredderPositionController* shredder = _links.shredderPositionController) {
        // The level picks the shredder's stations; the index wraps round
        // the authored levels.
        const int count = static_cast<int>(_links.LevelStations.size());
        // With 5 levels, index 7 plays level 2. A negative index or an empty list gives 0, and the
        // empty case is tested first to keep the modulo from dividing by zero.
        _playedLevel = count == 0 || levelIndex < 0 ? 0 : levelIndex % count;
        if (count > 0) {
            shredder->shredderPositions = _links.LevelStations[static_cast<std::size_t>(_playedLevel)];
        }
        shredder->Init();
    }
    if (_links.routeControl != nullptr) {
        _links.routeControl->closeAllInputs = true;
        _links.routeControl->inputAllowed = true;
    }
    StartRoutine(TutorialHand(_links.easyTutorialHandler));
}

void ThrowBulkToShredderController::UpdateLabel() {
    if (_links.textRemain != nullptr) {
        _links.textRemain->SetText(fmt::format("{}/{}", _scoreCounter, _scoreTarget));
    }
}

void ThrowBulkToShredderController::SetScore() {
    if (_links.miniGame != nullptr) {
        _links.miniGame->GainScore(ScorePerHit);
    }
    ++_scoreCounter;
    ++_throwCounter;
    UpdateLabel();
    Ctx().Trace().Write("ThrowBulkHit", {{"score", _scoreCounter}, {"throws", _throwCounter}});
    if (_links.shredderPositionController != nullptr) {
        _links.shredderPositionController->MoveNext();
    }
    // The hit is counted now but judged 2.2 seconds later; a miss is judged at once.
    StartRoutine(After(CheckDelay, [this] { ControlWinLoose(); }));
}

void ThrowBulkToShredderController::SetFail() {
    ++_throwCounter;
    Ctx().Trace().Write("ThrowBulkMiss", {{"score", _scoreCounter}, {"throws", _throwCounter}});
    ControlWinLoose();
}

void ThrowBulkToShredderController::ControlWinLoose() {
    // One outcome per round: a hit's delayed check and a miss's check may
    // both come after the last throw.
    if (_finished || _offerOpen) {
        return;
    }
    // The score is tested first, so a third hit on the sixth throw wins although the throws have
    // run out as well.
    if (_scoreCounter >= _scoreTarget) {
        Win();
    } else if (_throwCounter >= _throwLimit) {
        if (_links.routeControl != nullptr) {
            _links.routeControl->closeAllInputs = true;
        }
        _offerOpen = true;
        Ctx().Trace().Write("SecondChanceOffered", {{"kind", std::string("ThrowBulkToShredder")}});
        _offer.Offer(RewardedPlacement, {.Restart = [this] { Retry(); },
                                         .Fail = [this] {
                                             _offerOpen = false;
                                             _finished = true;
                                             if (_links.miniGame != nullptr) {
                                                 _links.miniGame->FinishMiniGame(false);
                                             }
                                         }});
    }
}

void ThrowBulkToShredderController::Win() {
    if (_finished) {
        return;
    }
    _finished = true;
    if (_links.routeControl != nullptr) {
        _links.routeControl->closeAllInputs = true;
    }
    if (_links.miniGame != nullptr) {
        _links.miniGame->FinishMiniGame(true);
    }
}

void ThrowBulkToShredderController::Retry() { StartRoutine(After(RetryDelay, [this] { RetryLoad(); })); }

// The score carries over: with 2 of 3 already in, one hit in the 3 new throws wins. The throw
// counter must go back to 0, since 6 used throws against the new limit of 3 would bring the offer
// straight back.
void ThrowBulkToShredderController::RetryLoad() {
    _throwCounter = 0;
    _throwLimit = SecondChanceThrowLimit;
    if (_links.bulkPositionsController != nullptr) {
        _links.bulkPositionsController->SetBulks(SecondChanceThrowLimit);
        _links.bulkPositionsController->ResetCounter();
    }
    // The offer counts as open until here, so presses and late checks during the retry delay
    // change nothing.
    _offerOpen = false;
    if (_links.routeControl != nullptr) {
        _links.routeControl->inputAllowed = true;
        _links.routeControl->inputBegan = false;
    }
    Ctx().Trace().Write("ThrowBulkSecondChance", {{"score", _scoreCounter}, {"throws", _throwLimit}});
}

void ThrowBulkToShredderController::AllowNextThrow() {
    if (_links.routeControl == nullptr) {
        return;
    }
    // No throw beyond the round's bundles, and none once the target is met.
    _links.routeControl->inputAllowed =
        !_finished && !_offerOpen && _scoreCounter < _scoreTarget && _throwCounter < _throwLimit;
}

void ThrowBulkToShredderController::StartInput(const Engine::PointerEvent& /*pointer*/) {
    if (_finished || _offerOpen || _links.routeControl == nullptr) {
        return;
    }
    _links.routeControl->closeAllInputs = false;
}

void ThrowBulkToShredderController::EndInput(const Engine::PointerEvent& /*pointer*/) {
    if (_links.routeControl != nullptr) {
        StartRoutine(AtEndOfFrame(_links.routeControl));
    }
}
