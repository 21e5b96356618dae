/*
 * Runs one round as a chain of animation callbacks: activation sets up the level, the money falls,
 * the box rises and the bar opens. From there the bar drives it through CorrectTap or FalseTap: a
 * hit plays on to the burn and a win, while a miss moves to the next match or, after the last, to
 * the second-chance offer. _currentMatchCount ties the steps together, since it picks both the
 * bar's width and the clip names, so it changes only between matches. Win and loss both end in
 * Finish.
 */
#include "game/minigames/flick_match/ThrowMatchMiniGameManager.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/flick_match/FlickMatchBar.h"
#include "game/minigames/framework/NamedAnimation.h"

#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames {
namespace {

using Haptics::HapticTypes;
using Managers::VibrationManager;
using Utilities::NamedAnimation;

constexpr float TutorialDelay = 2.0f;
constexpr float HeavyImpactDelay = 0.6f;
constexpr float FallbackPercentage = 50.0f;

// Clip names count from 1 while match indices count from 0: index 0 with "Fail" gives
// "Match1_Fail".
std::string MatchState(int matchIndex, const char* suffix) { return fmt::format("Match{}_{}", matchIndex + 1, suffix); }

} // namespace

// The fallback serves index 0 of a level without widths; otherwise the match count set at
// activation keeps the index within the list.
float ThrowMatchMiniGameManager::PercentageOf(int matchIndex) const {
    if (matchIndex < 0 || matchIndex >= static_cast<int>(_links.BarPercentages.size())) {
        Ctx().GetLog().Error("ThrowMatchMiniGameManager: no bar percentage for the match");
        return FallbackPercentage;
    }
    return static_cast<float>(_links.BarPercentages[static_cast<std::size_t>(matchIndex)]);
}

void ThrowMatchMiniGameManager::OnJustBeforeMiniGameActivated(int minigameLevelIndex) {
    // The level index picks the widths (and so the number of matches).
    if (!_links.Levels.empty()) {
        // Overwrites the linked widths, so it must run before they are counted below.
        _links.BarPercentages = GameMechBehaviours::MiniGames::TimingBarLevels::ForIndex(_links.Levels, minigameLevelIndex).BarPercentages;
    }
    if (_links.Bar != nullptr) {
        _links.Bar->Initialize(this);
    }
    _currentMatchCount = 0;
    // A level without widths still has its one match (played at half the bar).
    _allMatchCount = std::max(1, static_cast<int>(_links.BarPercentages.size()));
    // The chosen count needs a controller of its own, so the smaller number wins: 5 widths with 3
    // controllers give 3 matches. The inner max keeps the count at 1 when there are no
    // controllers, where the swap below is skipped.
    _allMatchCount = std::min(_allMatchCount, std::max(1, static_cast<int>(_links.MatchBoxControllers.size())));
    for (std::size_t i = 0; i < _links.Matches.size(); ++i) {
        _links.Matches[i]->SetActive(static_cast<int>(i) < _allMatchCount);
    }
    if (_links.MatchBoxAnimator != nullptr && !_links.MatchBoxControllers.empty()) {
        _links.MatchBoxAnimator->SetController(_links.MatchBoxControllers[static_cast<std::size_t>(_allMatchCount - 1)]);
    }
    _offer.Cancel();
    // Finish reports once per activation; without this reset a replayed level could never end.
    _finished = false;
    // Must come before ShowTutorialHand, which does nothing while the handler is null.
    _easyTutorialHandler = GetComponent<Tutorial::EasyTutorialHandler>();
    ShowTutorialHand();
    _subscriptions.clear();
}

void ThrowMatchMiniGameManager::OnJustAfterMiniGameActivated() {
    StartMiniGame();
    NamedAnimation::PlayAnimationNamed(*this, "MoneyStack_Fall", _links.MoneyStackAnimator, [this] {
        NamedAnimation::PlayAnimationNamed(*this, "MatchBox_Rise", _links.MatchBoxAnimator, [this] { OpenBar(); });
    });
}

void ThrowMatchMiniGameManager::OnJustBeforeMiniGameDeActivated() {
    _subscriptions.clear();
    _offer.Cancel();
    if (_links.Bar != nullptr) {
        _links.Bar->Close();
    }
}

void ThrowMatchMiniGameManager::ShowTutorialHand() {
    if (_easyTutorialHandler != nullptr) {
        _easyTutorialHandler->ShowWithCustomCamera(0, _links.Camera, TutorialDelay);
    }
}

void ThrowMatchMiniGameManager::FinishTutorialHand() {
    if (_easyTutorialHandler != nullptr) {
        _easyTutorialHandler->Finish();
    }
}

void ThrowMatchMiniGameManager::OpenBar() {
    if (_links.Bar != nullptr) {
        _links.Bar->Enable(PercentageOf(_currentMatchCount));
    }
}

void ThrowMatchMiniGameManager::CorrectTap() {
    Managers::SoundManager::Play(Managers::Sounds::Catch);
    FinishTutorialHand();
    if (_links.Bar != nullptr) {
        _links.Bar->Disable();
    }
    // The score, the vibration and the burn wait for the strike clip's callback, and the win is
    // reported only from the burn's.
    NamedAnimation::PlayAnimationNamed(*this, MatchState(_currentMatchCount, "Success"), _links.MatchBoxAnimator, [this] {
        GainScore(HitScore);
        VibrationManager::TriggerVibration({HapticTypes::LightImpact}, false, 1.0f, false);
        Ctx().Tweens().DelayedCall(Owner(), HeavyImpactDelay,
                                   [] { VibrationManager::Vibrate(HapticTypes::HeavyImpact, false); });
        NamedAnimation::PlayAnimationNamed(*this, "MoneyStack_Burn", _links.MoneyStackAnimator, [this] {
            VibrationManager::ReleaseVibration();
            VibrationManager::Vibrate(HapticTypes::Success, false);
            Finish(true);
        });
    });
}

void ThrowMatchMiniGameManager::FalseTap() {
    FinishTutorialHand();
    if (_links.Bar != nullptr) {
        _links.Bar->Disable();
    }
    // The index still names the missed match here; NextMatch raises it in the callback, so a miss
    // on the first of several plays Match1_Fail and then Match2_Rise.
    NamedAnimation::PlayAnimationNamed(*this, MatchState(_currentMatchCount, "Fail"), _links.MatchBoxAnimator,
                                       [this] { NextMatch(); });
}

void ThrowMatchMiniGameManager::NextMatch() {
    ++_currentMatchCount;
    if (_currentMatchCount < _allMatchCount) {
        NamedAnimation::PlayAnimationNamed(*this, MatchState(_currentMatchCount, "Rise"), _links.MatchBoxAnimator, [this] {
            OpenBar();
            ShowTutorialHand();
        });
        return;
    }
    OfferNewBox();
}

void ThrowMatchMiniGameManager::OfferNewBox() {
    Ctx().Trace().Write("SecondChanceOffered", {{"kind", std::string("FlickMatch")}});
    _offer.Offer(RewardedPlacement, {.Restart = [this] { NewBox(); }, .Fail = [this] { Finish(false); }},
                 {.Log = &Ctx().GetLog(), .NoVideoWarning = "ThrowMatchMiniGameManager: no rewarded video to show"});
}

// Goes straight to the first match's idle state and opens the bar without a rise clip; the number
// of matches and their widths stay as activation set them.
void ThrowMatchMiniGameManager::NewBox() {
    // A new box: every match back, from the first.
    _currentMatchCount = 0;
    if (_links.MatchBoxAnimator != nullptr) {
        _links.MatchBoxAnimator->Play("Match1_Idle");
    }
    OpenBar();
    ShowTutorialHand();
}

void ThrowMatchMiniGameManager::Finish(bool success) {
    // Lets only the first result through, so a late callback cannot report the level twice.
    if (_finished) {
        return;
    }
    _finished = true;
    FinishMiniGame(success);
}

} // namespace GameMechBehaviours::MiniGames
