/*
 * Runs one round of the pinata game, from the first tap to the reported win. Init picks the goal
 * for the level, clears the round's counters and subscribes to ObjectToHit::OnHit; each hit then
 * goes through GetScore, which updates the model, haptics and bar before it tests for the win. Win
 * drops the subscription and reports the finish after a delay. Timed work runs in routines, while
 * Update only measures the time since the last hit.
 */
#include "game/minigames/pinata/PinataMiniGameController.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "game/core/EasyTutorialHandler.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/pinata/ObjectToHit.h"
#include "game/minigames/pinata/PinataMiniGameManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace GameMechBehaviours::MiniGames::Pinata {

using Haptics::HapticTypes;

void PinataMiniGameController::Awake() { _instance = this; }

void PinataMiniGameController::OnDestroy() {
    // A newer controller may already have taken over in Awake; destroying the older one must not
    // clear it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void PinataMiniGameController::Init(int levelIndex) {
    if (_links.HitObject != nullptr) {
        _links.HitObject->SetObjectToHit(0);
    }
    if (_links.ScoreGoals.empty()) {
        Ctx().GetLog().Error("Pinata: no score goals, one hit wins");
        _scoreGoal = 1;
    } else {
        const int count = static_cast<int>(_links.ScoreGoals.size());
        // The second modulo keeps negative indices in range. With three goals, level 7 plays goal
        // 1, and level -1 gives (-1 + 3) % 3 = 2.
        const int index = ((levelIndex % count) + count) % count;
        if (index != levelIndex) {
            Ctx().GetLog().Info(fmt::format("Pinata: level index {} plays goal {}", levelIndex, index));
        }
        // The loader refuses goals below one, but a hand-built list may not.
        _scoreGoal = std::max(1, _links.ScoreGoals[static_cast<std::size_t>(index)]);
        // The power list may be shorter than the goal list; such a level leaves the pinata's
        // current power alone.
        if (_links.HitObject != nullptr && static_cast<std::size_t>(index) < _links.HitPowers.size()) {
            _links.HitObject->SetHitPower(_links.HitPowers[static_cast<std::size_t>(index)]);
        }
    }
    _score = 0;
    _won = false;
    _vibrationSeverity = 0;
    _sinceHit = 0.0f;
    _currentFillAmount = 0.0f;
    _targetFillAmount = 0.0f;
    if (_links.BarImage != nullptr) {
        _links.BarImage->SetFillAmount(0.0f);
    }
    StartRoutine(ShowTutorialLater());
    // The old subscription goes first, or a second Init would make each hit count twice.
    _hitSubscriptions.clear();
    _hitSubscriptions.push_back(ObjectToHit::OnHit.Subscribe([this] { GetScore(); }));
}

Engine::Routine PinataMiniGameController::ShowTutorialLater() {
    co_await Engine::Wait::Seconds{1.0};
    // A hit within the first second shows the player needs no hint, so the tutorial stays away.
    if (!_clicked && !_won) {
        StartTutorial();
    }
}

void PinataMiniGameController::Update() { Control(); }

void PinataMiniGameController::Control() { _sinceHit += static_cast<float>(Ctx().GetTime().DeltaTime()); }

void PinataMiniGameController::GetScore() {
    if (_won) {
        return;
    }
    ++_score;
    if (!_clicked) {
        _clicked = true;
        FinishTutorial();
    }
    // These steps read the score raised above, and the win test comes last so the winning hit
    // still gets its sound, haptic and bar fill.
    ChangeObjectToHit();
    VibrateWithSeverity();
    UpdateScoreBar();
    if (_score >= _scoreGoal) {
        Win();
    }
}

void PinataMiniGameController::ChangeObjectToHit() {
    ObjectToHit* pinata = _links.HitObject;
    if (pinata == nullptr) {
        return;
    }
    const float score = static_cast<float>(_score);
    const float goal = static_cast<float>(_scoreGoal);
    // With a goal of 8 the limits are 2.64 and 5.28, so hit 3 shows model 1 and hit 6 shows model
    // 2. A hit moves at most one model on, so a goal of 1 stops at model 1.
    if (pinata->currentObjectToHitIndex == 0 && score > goal * 0.33f) {
        pinata->SetObjectToHit(1);
    } else if (pinata->currentObjectToHitIndex == 1 && score > goal * 0.66f) {
        pinata->SetObjectToHit(2);
    }
}

void PinataMiniGameController::VibrateWithSeverity() {
    // A hit after a pause starts gently again: left to the reset below
    // alone, it would still play the strength of the last run.
    if (_sinceHit > QuickHitSeconds) {
        _vibrationSeverity = 0;
    }
    ++_vibrationSeverity;
    HapticTypes haptic = HapticTypes::MediumImpact;
    if (_vibrationSeverity >= 9) {
        haptic = HapticTypes::HeavyImpact;
    } else if (_vibrationSeverity < 5) {
        haptic = HapticTypes::LightImpact;
    }
    Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Pop, 1.0f, haptic == HapticTypes::HeavyImpact ? 0.8f : haptic == HapticTypes::LightImpact ? 1.2f : 1.0f);
    Managers::VibrationManager::Vibrate(haptic, false);
    // A quick hit counts twice, once before the haptic is chosen and once here. After a pause,
    // quick hits play at strengths 1, 1, 3, 5, 7 and 9, so the fourth is the first medium one and
    // the sixth the first heavy one.
    if (_sinceHit <= QuickHitSeconds) {
        ++_vibrationSeverity;
    } else {
        _vibrationSeverity = 0;
    }
    _sinceHit = 0.0f;
}

void PinataMiniGameController::UpdateScoreBar() {
    // Init keeps the goal at one or more, so this cannot divide by zero.
    _targetFillAmount = static_cast<float>(_score) / static_cast<float>(_scoreGoal);
    // A quick hit restarts the fill from wherever the bar stands now.
    if (_barRoutine) {
        StopRoutine(_barRoutine);
    }
    _currentFillAmount = _links.BarImage != nullptr ? _links.BarImage->FillAmount() : _currentFillAmount;
    _barRoutine = StartRoutine(FillBar(_currentFillAmount, _targetFillAmount));
}

Engine::Routine PinataMiniGameController::FillBar(float from, float to) {
    float elapsed = 0.0f;
    while (elapsed < ScoreBarTime) {
        co_await Engine::Wait::FixedStep{};
        elapsed += Ctx().GetTime().FixedDeltaTime();
        _currentFillAmount = Engine::MathUtil::Lerp(from, to, elapsed / ScoreBarTime);
        if (_links.BarImage != nullptr) {
            _links.BarImage->SetFillAmount(_currentFillAmount);
        }
    }
    // The last fixed step can carry elapsed past ScoreBarTime, so the bar is set to the exact
    // target here.
    _currentFillAmount = to;
    if (_links.BarImage != nullptr) {
        _links.BarImage->SetFillAmount(to);
    }
    // Clearing the handle tells UpdateScoreBar that there is no fill left to stop.
    _barRoutine = {};
}

void PinataMiniGameController::Win() {
    if (_won) {
        return;
    }
    _won = true;
    _hitSubscriptions.clear();
    if (_tutorialShowing) {
        FinishTutorial();
    }
    if (_links.MiniGame != nullptr) {
        _links.MiniGame->GainScore(WinScore);
    }
    if (_links.HitObject != nullptr) {
        _links.HitObject->FinishAnim();
    }
    StartRoutine(FinishLater());
}

Engine::Routine PinataMiniGameController::FinishLater() {
    // The delay leaves the finish animation time to play before the mini-game is reported as
    // finished.
    co_await Engine::Wait::Seconds{WinDelay};
    if (_links.MiniGame != nullptr) {
        _links.MiniGame->FinishMiniGame(true);
    }
}

void PinataMiniGameController::StartTutorial() {
    if (_links.EasyTutorialHandler == nullptr) {
        return;
    }
    _tutorialShowing = true;
    _links.EasyTutorialHandler->ShowTutorial(0, 0.0f);
}

void PinataMiniGameController::FinishTutorial() {
    _tutorialShowing = false;
    if (_links.EasyTutorialHandler != nullptr) {
        _links.EasyTutorialHandler->Finish();
    }
}

} // namespace GameMechBehaviours::MiniGames::Pinata
