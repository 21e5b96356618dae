/*
 * Runs one round of paying at the machine, from set-up to the reported result. Activation picks a
 * level, fills the piles and subscribes to the notes' shared events. A note that goes in starts or
 * restarts a count-up of the display, and the end of that count judges the amount. The outcome is
 * held in _state, which stops further notes from counting and keeps the result from being reported
 * twice. Delayed steps run as routines, so deactivating the mini-game stops them together with the
 * count.
 */
#include "game/minigames/automat_shopping/AutomatShoppingMiniGameManager.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/automat_shopping/AutomatMoneyBehaviour.h"
#include "game/minigames/automat_shopping/AutomatStackBehaviour.h"
#include "game/minigames/automat_shopping/AutomatStackContainerBehaviour.h"
#include "game/minigames/framework/RewardedOptionSeam.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace AutomatShoppingMiniGame {

using GameMechBehaviours::GameItems::AutomatMoneyBehaviour;
using Haptics::HapticTypes;
using Managers::VibrationManager;

AutomatShoppingMiniGameManager::AutomatShoppingMiniGameManager() : MiniGameManager(MiniGameTypes::AutomatShopping) {}

// Clears the shared pointer just when it still refers to this object, so a manager destroyed late
// does not erase one that was activated after it.
AutomatShoppingMiniGameManager::~AutomatShoppingMiniGameManager() {
    if (_instance == this) {
        _instance = nullptr;
    }
}

// The event handlers capture this, so the subscriptions are dropped here and cannot call into a
// destroyed manager.
void AutomatShoppingMiniGameManager::OnDestroy() {
    _subscriptions.clear();
    if (_instance == this) {
        _instance = nullptr;
    }
}

// These events are shared by the whole program rather than owned by one manager, so clearing them
// affects whoever is subscribed.
void AutomatShoppingMiniGameManager::ClearEvents() {
    AutomatMoneyBehaviour::ClearEvents();
    GameMechBehaviours::MiniGames::RewardedOptionSeam::Reset();
}

Engine::Camera* AutomatShoppingMiniGameManager::Camera() {
    return _instance != nullptr ? _instance->_links.AutomatShoppingCamera : nullptr;
}

Engine::GameObject* AutomatShoppingMiniGameManager::InsertMoneyEndTransform() {
    return _instance != nullptr ? _instance->_links.InsertMoneyEndTransform : nullptr;
}

Engine::GameObject* AutomatShoppingMiniGameManager::InsertMoneyInitialTransform() {
    return _instance != nullptr ? _instance->_links.InsertMoneyInitialTransform : nullptr;
}

// Changes the stored amount and the display together; the amount is kept even when no text is
// linked.
void AutomatShoppingMiniGameManager::SetInsertedMoneyAmount(int amount) {
    _insertedMoneyAmount = amount;
    if (_links.InsertedMoneyText != nullptr) {
        _links.InsertedMoneyText->SetText(std::to_string(amount));
    }
}

// Returns null for a place that was not linked, so callers check the result.
AutomatShoppingMiniGameManager::AutomatStackContainerBehaviour* AutomatShoppingMiniGameManager::Stack(Side side) const {
    switch (side) {
    case Side::Left: return _links.LeftMoneyStack;
    case Side::Mid: return _links.MidMoneyStack;
    case Side::Right: return _links.RightMoneyStack;
    }
    return nullptr;
}

// The instance is set before the level is built, so the static camera and slot accessors already
// answer while the piles are being filled.
void AutomatShoppingMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    FinishTutorialHand();
    _instance = this;
    InitializeMiniGame(minigameLevelIndex);
}

void AutomatShoppingMiniGameManager::OnJustAfterMiniGameActivated() {
    StartMiniGame();
    if (_automatShoppingLevelsList.empty()) {
        // Nothing to play: end the level instead of leaving it hanging.
        Finish(false);
    }
}

// Stopping the routines also ends a running count before it can clear its own flag, so _counting
// is reset by hand. Pending delayed actions, such as a finish or an offer, are dropped the same
// way.
void AutomatShoppingMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    _subscriptions.clear();
    _offer.Cancel();
    StopAllRoutines();
    _counting = false;
}

void AutomatShoppingMiniGameManager::FinishTutorialHand() {
    if (_links.TutorialHandler != nullptr) {
        _links.TutorialHandler->Finish();
    }
}

// Hides all three items first, so one shown by an earlier level does not stay visible. With an
// empty list it returns before subscribing to anything, and OnJustAfterMiniGameActivated ends the
// round.
void AutomatShoppingMiniGameManager::InitializeMiniGame(int index) {
    for (Engine::GameObject* item : {_links.YellowStar, _links.GreenDiamond, _links.WhiteDiamond}) {
        if (item != nullptr) {
            item->SetActive(false);
        }
    }
    if (_automatShoppingLevelsList.empty()) {
        Ctx().GetLog().Error("AutomatShoppingMiniGameManager: no levels to play");
        return;
    }
    // For five levels, index 7 gives 2. Index -1 gives -1 % 5 = -1, then 4, the last level.
    const int count = static_cast<int>(_automatShoppingLevelsList.size());
    // The level index wraps round the list, negative ones too.
    _currentLevel = _automatShoppingLevelsList[static_cast<std::size_t>(((index % count) + count) % count)];

    const std::pair<AutomatStackContainerBehaviour*, AutomatPriceTypes> places[] = {
        {_links.LeftMoneyStack, _currentLevel.leftStackPrice},
        {_links.MidMoneyStack, _currentLevel.midStackPrice},
        {_links.RightMoneyStack, _currentLevel.rightStackPrice},
    };
    for (const auto& [place, price] : places) {
        if (place != nullptr) {
            place->SetStackObject(price);
        }
    }
    // Going back to Playing is what lets notes count again and lets Finish report once more after
    // an earlier round.
    _paidAmount = 0;
    _pendingSides.clear();
    _state = State::Playing;
    _offer.Cancel();
    _firstInputTaken = false;
    SetInsertedMoneyAmount(0);
    if (_links.CurrentPriceTagText != nullptr) {
        _links.CurrentPriceTagText->SetText(std::to_string(_currentLevel.totalPrice));
    }

    // The handles are kept because dropping them is how the manager stops listening, on
    // deactivation or destruction.
    _subscriptions.push_back(AutomatMoneyBehaviour::moneyPlacedToMachine.Subscribe(
        [this](AutomatPriceTypes price, Side side) { OnMoneyPlacedToMachine(price, side); }));
    _subscriptions.push_back(AutomatMoneyBehaviour::MoneyRaised.Subscribe([this] {
        if (_links.SceneAnimator != nullptr) {
            _links.SceneAnimator->SetTrigger("MoneyRaised");
        }
        VibrationManager::Vibrate(HapticTypes::LightImpact, false);
    }));
    _subscriptions.push_back(AutomatMoneyBehaviour::MoneyReleased.Subscribe([this] {
        if (_links.SceneAnimator != nullptr) {
            _links.SceneAnimator->SetTrigger("MoneyReleased");
        }
    }));
    // The flag limits this to the first touch of a round, so later touches do not finish the hand
    // again.
    _subscriptions.push_back(AutomatMoneyBehaviour::FirstInput.Subscribe([this] {
        if (!_firstInputTaken) {
            _firstInputTaken = true;
            FinishTutorialHand();
        }
    }));

    // Indexed by the numeric value of saledObject, so the order here must follow the SaledObject
    // enum.
    Engine::GameObject* items[] = {_links.YellowStar, _links.GreenDiamond, _links.WhiteDiamond};
    if (Engine::GameObject* item = items[static_cast<int>(_currentLevel.saledObject)]) {
        item->SetActive(true);
    }
    // Comes last because it looks for a top note, which needs the piles to have been set.
    ShowTutorialHand();
}

// Prefers the middle pile, then left, then right, and shows nothing when no pile has a top note.
// The phase's start and end objects are rewritten on each set-up, since they depend on the notes
// now in play.
void AutomatShoppingMiniGameManager::ShowTutorialHand() {
    GameMechBehaviours::Tutorial::EasyTutorialHandler* tutorial = _links.TutorialHandler;
    if (tutorial == nullptr || tutorial->TutorialPhases().empty()) {
        return;
    }
    // The top note of the first pile that has one, pushed into the machine.
    for (AutomatStackContainerBehaviour* place : {_links.MidMoneyStack, _links.LeftMoneyStack, _links.RightMoneyStack}) {
        GameMechBehaviours::GameItems::AutomatStackBehaviour* pile = place != nullptr ? place->ActiveStack() : nullptr;
        if (GameMechBehaviours::GameItems::AutomatMoneyBehaviour* note = pile != nullptr ? pile->TopMostMoney() : nullptr) {
            auto& phase = tutorial->TutorialPhases().front();
            phase.FromObject = &note->Owner();
            phase.ToObject = _links.MachineTrigger;
            tutorial->ShowTutorial(0, TutorialDelay);
            return;
        }
    }
}

void AutomatShoppingMiniGameManager::OnMoneyPlacedToMachine(AutomatPriceTypes price, Side side) {
    if (_state != State::Playing) {
        // The level is already decided; a late note changes nothing.
        return;
    }
    // The new count starts from what the display shows, not from the previous target. If a 50 has
    // counted up to 25 when a 20 goes in, the display runs from 25 to 70 over a fresh half second.
    const int from = _insertedMoneyAmount;
    _paidAmount += Value(price);
    _pendingSides.push_back(side);
    // The stopped count never reaches its judgement, so notes put in quickly are judged once, on
    // their sum. Their sides stay in _pendingSides until then.
    if (_counting) {
        StopRoutine(_countRoutine);
    }
    _counting = true;
    _countRoutine = StartRoutine(CountUp(from, _paidAmount));
}

// Moves in fixed steps over CountUpDuration whatever the sum, so larger amounts count faster. With
// a step of 0.02 s, a count from 0 to 50 gains 0.04 of the way per step and shows 2 first.
Engine::Routine AutomatShoppingMiniGameManager::CountUp(int from, int to) {
    float t = 0.0f;
    while (t < 1.0f) {
        co_await Engine::Wait::FixedStep{};
        t = std::min(1.0f, t + Ctx().GetTime().FixedDeltaTime() / CountUpDuration);
        const float shown = static_cast<float>(from) + static_cast<float>(to - from) * t;
        if (_links.InsertedMoneyText != nullptr) {
            _links.InsertedMoneyText->SetText(std::to_string(static_cast<int>(std::floor(shown))));
        }
        // The display follows the count, the amount is set at the end.
        _insertedMoneyAmount = static_cast<int>(std::floor(shown));
    }
    // Sets the exact whole amount, so the judgement does not rest on a floored float.
    SetInsertedMoneyAmount(to);
    // Cleared before judging, so the manager no longer reports a count in progress when the round
    // is decided.
    _counting = false;
    JudgePayment();
}

// Decides the round from the settled amount: equal wins, above loses, and below loses when no
// further note fits or none is left. Otherwise play goes on in the same state.
void AutomatShoppingMiniGameManager::JudgePayment() {
    const int total = _currentLevel.totalPrice;
    const int amount = _insertedMoneyAmount;
    std::vector<Side> sides;
    // The swap empties the pending list, so these notes are not handled again after the next
    // count.
    sides.swap(_pendingSides);
    if (amount == total) {
        Win();
        return;
    }
    if (amount > total) {
        Lose();
        return;
    }
    // Asks just whether one more note would fit, not whether the rest can be paid exactly. With a
    // price of 80 and piles of 20, 50 and 100, paying 50 leaves 30 and play goes on; another 20
    // leaves 10, which no note fits, and the round is lost.
    const int remainder = total - amount;
    const std::array<int, 3> prices = _currentLevel.Denominations();
    if (std::none_of(prices.begin(), prices.end(), [remainder](int price) { return remainder >= price; })) {
        Lose();
        return;
    }
    // A side appears once per note paid from it, so a pile that gave two notes is updated twice.
    // This has to come before the check below, which reads the top notes.
    for (Side side : sides) {
        if (AutomatStackContainerBehaviour* place = Stack(side)) {
            place->UpdateTopMostMoney();
        }
    }
    // Every pile used up short of the price would leave nothing to drag.
    constexpr std::array<Side, 3> AllSides{Side::Left, Side::Mid, Side::Right};
    const bool anyNoteLeft = std::any_of(AllSides.begin(), AllSides.end(), [this](Side side) {
        AutomatStackContainerBehaviour* place = Stack(side);
        return place != nullptr && place->ActiveStack() != nullptr && place->ActiveStack()->TopMostMoney() != nullptr;
    });
    if (!anyNoteLeft) {
        Lose();
    }
}

// Notes are switched off in the active stack of each place; a missing place or stack is skipped.
void AutomatShoppingMiniGameManager::SwitchOffNotes() {
    for (Side side : {Side::Left, Side::Mid, Side::Right}) {
        AutomatStackContainerBehaviour* place = Stack(side);
        if (place == nullptr || place->ActiveStack() == nullptr) {
            continue;
        }
        for (AutomatMoneyBehaviour* note : place->ActiveStack()->MoneyBehaviours()) {
            // A note held by the finger goes back to its place at once.
            if (note->Enabled() && note->IsControlEnabled()) {
                note->SetData(note->Price(), note->GetSide());
            }
            note->SetEnabled(false);
        }
    }
}

// The state changes first, so a note arriving from here on is ignored. The score is given at once,
// while the finish waits 2.5 seconds after the animation is triggered.
void AutomatShoppingMiniGameManager::Win() {
    _state = State::Won;
    SwitchOffNotes();
    if (_links.SceneAnimator != nullptr) {
        _links.SceneAnimator->SetTrigger("LevelCompleted");
    }
    VibrationManager::Vibrate(HapticTypes::Success, false);
    GainScore(_links.ScoreAmount);
    RunDelayed(FinishDelay, [this] { Finish(true); });
}

// Waits one second before making the offer. Declining takes ScoreAmount off the score and finishes
// after another second, while the fail path finishes directly without that deduction.
void AutomatShoppingMiniGameManager::Lose() {
    _state = State::Lost;
    SwitchOffNotes();
    if (_links.SceneAnimator != nullptr) {
        _links.SceneAnimator->SetTrigger("LevelFailed");
    }
    VibrationManager::Vibrate(HapticTypes::Warning, false);
    RunDelayed(PopupDelay, [this] {
        _offer.Offer(RewardedPlacement,
                     {.Restart =
                          [this] {
                              // Marked finished before restarting, so a finish still to come for
                              // the lost round does nothing.
                              _state = State::Finished;
                              RestartMiniGame();
                          },
                      .Fail = [this] { Finish(false); },
                      .Decline =
                          [this] {
                              GainScore(-_links.ScoreAmount);
                              RunDelayed(DeclineDelay, [this] { Finish(false); });
                          }},
                     {.Log = &Ctx().GetLog(), .NoVideoWarning = "AutomatShoppingMiniGameManager: no rewarded video available"});
    });
}

// The win, the offer's outcomes and the empty level list all end here, and the state check lets
// just the first call through to the framework.
void AutomatShoppingMiniGameManager::Finish(bool success) {
    if (_state == State::Finished) {
        return;
    }
    _state = State::Finished;
    FinishMiniGame(success);
}

// The lambda captures nothing and takes its values as parameters, because those are copied into
// the coroutine's frame. Captures would belong to the temporary lambda, which is gone by the time
// the wait ends.
void AutomatShoppingMiniGameManager::RunDelayed(float seconds, std::function<void()> action) {
    StartRoutine([](float delay, std::function<void()> run) -> Engine::Routine {
        co_await Engine::Wait::Seconds{delay};
        run();
    }(seconds, std::move(action)));
}

} // namespace AutomatShoppingMiniGame
