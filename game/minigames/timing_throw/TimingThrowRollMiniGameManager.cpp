/*
 * Runs one level of the timing throw, from the entrance to the win, the loss or the offer of a
 * second chance. Play goes round through events: a roll rises, its arrival enables the bar, the
 * tap starts an animation, and the roll's result either raises the next roll or schedules an
 * ending. Hits are counted towards a goal, while misses narrow the green zone. InitializeMiniGame
 * has to run before each play, since it subscribes to the rolls and resets the counters.
 */
#include "game/minigames/timing_throw/TimingThrowRollMiniGameManager.h"

#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"
#include "game/minigames/timing_throw/ThrowableRollBehaviour.h"
#include "game/minigames/timing_throw/TimingThrowBar.h"

#include <algorithm>
#include <fmt/format.h>

namespace TimingThrowMoney {
namespace {

using Haptics::HapticTypes;
using Managers::VibrationManager;

// The delays from here on are in seconds.
constexpr float TutorialDelay = 1.5f;
constexpr float FinishDelay = 0.5f;
constexpr float NextRollDelay = 1.2f;
constexpr float OfferDelay = 1.0f;
constexpr float DeclineDelay = 0.1f;
constexpr float ShredHapticSeconds = 1.2f;
// The third width, used for the third and every later step of the narrowing.
constexpr int LastPercentageIndex = 2;

// Taking the action as a member pointer lets one routine serve the finish, the offer, the decline
// and the next roll.
Engine::Routine CallLater(float seconds, TimingThrowRollMiniGameManager* self,
                          void (TimingThrowRollMiniGameManager::*action)()) {
    co_await Engine::Wait::Seconds{seconds};
    (self->*action)();
}

} // namespace

TimingThrowRollMiniGameManager::~TimingThrowRollMiniGameManager() {
    // Another manager may have been activated since; only the current one clears the pointer, so
    // destroying an older one does no harm to its successor.
    if (_instance == this) {
        _instance = nullptr;
    }
}

Engine::Camera* TimingThrowRollMiniGameManager::Camera() {
    return _instance != nullptr ? _instance->_links.TimingThrowRollCamera : nullptr;
}

Engine::GameObject* TimingThrowRollMiniGameManager::RollThrowPosition() {
    return _instance != nullptr ? _instance->_links.RollThrowPosition : nullptr;
}

// Returns the shared state to that of a normal start: six rolls, a goal of 3 and no bought chance.
void TimingThrowRollMiniGameManager::ResetStatics() {
    _instance = nullptr;
    _rollCount = NormalRollCount;
    _textRemainRight = 3;
    _secondChanceBought = false;
}

// Stores the hit count as the score too, so the ending checks compare hits with the goal, not
// points.
void TimingThrowRollMiniGameManager::SetTextRemainLeft(int value) {
    _textRemainLeft = value;
    _score = value;
    if (_links.TextRemain != nullptr) {
        _links.TextRemain->SetText(fmt::format("{}/{}", _textRemainLeft, _textRemainRight));
    }
}

// Null once the index has run past the list, so callers must check.
ThrowableRollBehaviour* TimingThrowRollMiniGameManager::CurrentRoll() const {
    if (_rollIndex < 0 || _rollIndex >= static_cast<int>(_links.RollList.size())) {
        return nullptr;
    }
    return _links.RollList[static_cast<std::size_t>(_rollIndex)];
}

void TimingThrowRollMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    _instance = this;
    // The level index picks the bar widths; the play itself is the same.
    if (!_links.Levels.empty()) {
        // Without linked levels, the percentages already in the links stay in use.
        _links.BarPercentages = GameMechBehaviours::MiniGames::TimingBarLevels::ForIndex(_links.Levels, minigameLevelIndex).BarPercentages;
    }
    // Has to come before InitializeMiniGame, which asks for the tutorial hand; the other way
    // round, the new hand would be finished at once.
    FinishTutorialHand();
    InitializeMiniGame();
}

void TimingThrowRollMiniGameManager::FinishTutorialHand() {
    if (_links.TutorialHandler != nullptr) {
        _links.TutorialHandler->Finish();
    }
}

void TimingThrowRollMiniGameManager::OnJustAfterMiniGameActivated() {
    StartMiniGame();
}

void TimingThrowRollMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    // The roll events are static and outlive this manager, and their handlers capture it, so they
    // must not stay subscribed after the level closes.
    _subscriptions.clear();
    _offer.Cancel();
}

void TimingThrowRollMiniGameManager::InitializeMiniGame() {
    // Emptied first, or a restart would subscribe twice and count each roll's result twice.
    _subscriptions.clear();
    _subscriptions.push_back(ThrowableRollBehaviour::RollArrivedThrowPosition.Subscribe([this] { OnRollReady(); }));
    _subscriptions.push_back(ThrowableRollBehaviour::RollArrivedShredPosition.Subscribe([this] { OnRollShredded(); }));
    _subscriptions.push_back(
        ThrowableRollBehaviour::StartGameConditionSetup.Subscribe([this](int amount) { OnRollResult(amount); }));
    if (_links.EntranceAnimEnded != nullptr) {
        _subscriptions.push_back(_links.EntranceAnimEnded->AnimEventOccuredNonParam.Subscribe([this] { OnEntranceDone(); }));
    }

    // A bought second chance plays three rolls once; any other start plays six.
    _rollCount = _secondChanceBought ? SecondChanceRollCount : NormalRollCount;
    // Used up here, so the start after the bonus round is a normal one again.
    _secondChanceBought = false;
    // Never more rolls than the scene has, which keeps the roll index inside the list.
    _rollCount = std::min(_rollCount, static_cast<int>(_links.RollList.size()));
    if (_links.Bar != nullptr) {
        _links.Bar->Initialize(this);
    }
    for (std::size_t i = 0; i < _links.RollList.size(); ++i) {
        if (_links.RollList[i] != nullptr) {
            // Rolls beyond the count are hidden: in a bonus round, only indexes 0 to 2 stay
            // active.
            _links.RollList[i]->Owner().SetActive(static_cast<int>(i) < _rollCount);
        }
    }
    _rollIndex = 0;
    _percentageIndex = 0;
    _score = 0;
    _ending = false;
    _finished = false;
    // Read after the cap above: the full normal count needs 3 hits, any other count needs 2.
    _textRemainRight = _rollCount == NormalRollCount ? 3 : 2;
    // Follows the goal because the label shows both numbers, here 0/3 or 0/2.
    SetTextRemainLeft(0);
    // The tutorial hand's phase 0 comes up once the rolls have settled.
    if (_links.TutorialHandler != nullptr) {
        _links.TutorialHandler->ShowTutorial(0, TutorialDelay);
    }
}

// Raises the first roll; the later ones are raised by the delay in OnRollResult.
void TimingThrowRollMiniGameManager::OnEntranceDone() {
    RiseCurrentRoll();
    if (_links.MoneyContainerAnim != nullptr) {
        _links.MoneyContainerAnim->SetEnabled(false);
    }
}

void TimingThrowRollMiniGameManager::RiseCurrentRoll() {
    if (ThrowableRollBehaviour* roll = CurrentRoll()) {
        roll->SetInitialPosition(_rollIndex);
    }
}

void TimingThrowRollMiniGameManager::OnRollReady() {
    if (_links.Bar == nullptr || _links.BarPercentages.empty()) {
        Ctx().GetLog().Error("TimingThrowRollMiniGameManager: no bar or no bar percentages");
        return;
    }
    // Only the first three widths are used, and a short list ends early.
    const int last = std::min(LastPercentageIndex, static_cast<int>(_links.BarPercentages.size()) - 1);
    // The index counts misses. With widths 60, 45 and 35, no miss gives 60, one gives 45, and two
    // or more give 35. With only two widths, it stops at the second.
    _percentageIndex = std::min(_percentageIndex, last);
    _links.Bar->Enable(static_cast<float>(_links.BarPercentages[static_cast<std::size_t>(_percentageIndex)]));
}

void TimingThrowRollMiniGameManager::OnRollShredded() {
    if (_links.ShredderAnim != nullptr) {
        _links.ShredderAnim->SetTrigger("Shred");
    }
    VibrationManager::TriggerVibrationForSeconds(HapticTypes::MediumImpact, ShredHapticSeconds, 1.0f, false);
}

// Decides what follows a roll once its animation has played out: a win, an offer or the next roll.
// Each branch starts exactly one delayed call.
void TimingThrowRollMiniGameManager::OnRollResult(int amount) {
    // An ending is already on its way, and a late result must not schedule another.
    if (_ending) {
        return;
    }
    GainScore(amount);
    ++_rollIndex;
    // The sign alone tells a miss (-15) from a hit (25). A hit leaves the zone's width as it is,
    // so the bar never gets wider again within a level.
    if (amount < 0) {
        ++_percentageIndex;
    } else {
        // Comes after GainScore so that the score the checks below read is the hit count.
        SetTextRemainLeft(_textRemainLeft + 1);
    }
    if (_rollIndex >= _rollCount) {
        _ending = true;
        if (_score >= _textRemainRight) {
            StartRoutine(CallLater(FinishDelay, this, &TimingThrowRollMiniGameManager::FinishWithSuccess));
        } else {
            StartRoutine(CallLater(OfferDelay, this, &TimingThrowRollMiniGameManager::OfferSecondChance));
        }
    } else if (_score == _textRemainRight) {
        // The goal was met with rolls to spare, as with three hits in the first three of six; the
        // rest are not played.
        _ending = true;
        StartRoutine(CallLater(FinishDelay, this, &TimingThrowRollMiniGameManager::FinishWithSuccess));
    } else if (_rollCount - _rollIndex < _textRemainRight - _textRemainLeft) {
        // The goal is out of reach: after four misses in a row, 2 rolls are left for 3 missing
        // hits. The level ends here instead of playing them.
        _ending = true;
        // Half a second, then the popup's own second.
        StartRoutine(CallLater(FinishDelay + OfferDelay, this, &TimingThrowRollMiniGameManager::OfferSecondChance));
    } else {
        StartRoutine(CallLater(NextRollDelay, this, &TimingThrowRollMiniGameManager::RiseCurrentRoll));
    }
}

void TimingThrowRollMiniGameManager::FinishWithSuccess() { SetFinishConditions(true); }

void TimingThrowRollMiniGameManager::FinishWithFailure() { SetFinishConditions(false); }

void TimingThrowRollMiniGameManager::OfferSecondChance() {
    Ctx().Trace().Write("SecondChanceOffered", {{"kind", std::string("ThrowMoneyOnTime")}});
    _offer.Offer(RewardedPlacement,
                 {.Restart =
                      [this] {
                          _rollCount = SecondChanceRollCount;
                          // Must be set before the restart, because InitializeMiniGame works out
                          // the roll count from this flag.
                          _secondChanceBought = true;
                          RestartMiniGame();
                      },
                  .Fail = [this] { SetFinishConditions(false); },
                  // A decline lets the popup close before the level ends.
                  .Decline = [this] { StartRoutine(CallLater(DeclineDelay, this, &TimingThrowRollMiniGameManager::FinishWithFailure)); }},
                 {.Log = &Ctx().GetLog(), .NoVideoWarning = "TimingThrowRollMiniGameManager: no rewarded video to show"});
}

void TimingThrowRollMiniGameManager::SetFinishConditions(bool success) {
    // Several paths lead here, some after a delay; the first one decides the result and the others
    // are ignored.
    if (_finished) {
        return;
    }
    _finished = true;
    // Back to the normal count, so a bonus round's three rolls do not carry over.
    _rollCount = NormalRollCount;
    FinishMiniGame(success);
}

} // namespace TimingThrowMoney
