/*
 * Plays one duel as a series of rounds. Init picks the level, enables its first dial and connects
 * taps; a tap reaches Slap, which locks input and starts SlapRoutine. That routine stops the
 * needle, turns the returned key into lost hearts and score, waits for the animation, and then
 * ends the game, offers a second chance or enables the next dial. Health drops at once while the
 * hearts vanish later in routines of their own, so the counters, not the visible hearts, decide
 * the outcome.
 */
#include "game/minigames/money_slap/MoneySlapMinigameController.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/money_slap/CharactersController.h"
#include "game/minigames/money_slap/DialFace.h"
#include "game/minigames/money_slap/Indicator.h"
#include "game/minigames/money_slap/InputField.h"
#include "game/minigames/money_slap/MoneySlapMinigame.h"
#include "game/minigames/framework/LevelFile.h"

namespace GameMechBehaviours::MiniGames::MoneySlap {

// skinDictionary points at the vectors inside _links, so it is filled only after the move. The
// heart's scale is read here, before a tween can shrink it, for Retry to restore.
void MoneySlapMinigameController::SetLinks(Links links) {
    _links = std::move(links);
    skinDictionary = {{0, &_links.SkinToActivate0}, {1, &_links.SkinToActivate1}, {2, &_links.SkinToActivate2}};
    if (_links.CharacterHearts[0] != nullptr) {
        _heartScale = _links.CharacterHearts[0]->GetTransform().LocalScale();
    }
}

void MoneySlapMinigameController::Awake() { _instance = this; }

void MoneySlapMinigameController::OnDestroy() {
    // A newer controller may have taken the slot already, and the old one must not clear it.
    if (_instance == this) {
        _instance = nullptr;
    }
}

// Expects a fresh controller: each call adds two more subscriptions, and health and the slap count
// are not reset.
void MoneySlapMinigameController::Init(int levelIndex) {
    SetLevel(levelIndex);
    ShowTutorialHand();
    if (_links.IndicatorItem != nullptr) {
        _links.IndicatorItem->EnableIndicator(0);
    }
    if (_links.InputArea != nullptr) {
        _subscriptions.push_back(
            _links.InputArea->PointerClick.Subscribe([this](const Engine::PointerEvent& e) { Slap(e); }));
        _subscriptions.push_back(
            _links.InputArea->PointerClick.Subscribe([this](const Engine::PointerEvent& e) { CloseTutorial(e); }));
    }
    if (_links.IndicatorItem != nullptr) {
        _links.IndicatorItem->ResumeIndicator();
    }
}

void MoneySlapMinigameController::SetLevel(int levelIndex) {
    const int count = static_cast<int>(_links.Levels.size());
    if (count == 0) {
        Ctx().GetLog().Error("MoneySlap: no levels; playing the built-in one");
        _links.Levels.push_back(MoneySlapLevels::Fallback());
    }
    _playedLevel = Utilities::LevelFile::WrapIndex(levelIndex, static_cast<int>(_links.Levels.size()));
    const MoneySlapLevel& level = _links.Levels[static_cast<std::size_t>(_playedLevel)];

    // A Skin outside 0 to 2 matches no entry and leaves every set hidden.
    for (const auto& [skin, objects] : skinDictionary) {
        for (Engine::GameObject* object : *objects) {
            if (object != nullptr) {
                object->SetActive(skin == level.Skin);
            }
        }
    }
    Indicator* indicator = _links.IndicatorItem;
    if (indicator == nullptr) {
        return;
    }
    // Despite its name, needleSpeed receives the time of one sweep, so a larger value means a
    // slower needle.
    indicator->needleSpeed = level.IndicatorTime;
    std::vector<IndicatorValues>& list = indicator->IndicatorValuesList();
    // The dial objects the template made beyond this level's dials stay hidden.
    if (list.size() > level.Dials.size()) {
        for (std::size_t i = level.Dials.size(); i < list.size(); ++i) {
            list[i].SetActiveIndicator(false);
        }
        // From here the list is never longer than Dials, so Dials[i] below stays in range. With 6
        // faces and 3 dials, faces 3 to 5 are hidden and dropped.
        list.resize(level.Dials.size());
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].SetThresholds(level.Dials[i]);
        list[i].SetActiveIndicator(false);
        if (list[i].indicatorImage != nullptr) {
            if (auto* face = list[i].indicatorImage->GetComponent<DialFace>()) {
                face->Paint(list[i]);
            }
        }
    }
}

void MoneySlapMinigameController::Slap(const Engine::PointerEvent& /*pointer*/) {
    if (_resolving || _finished || _links.InputArea == nullptr || !_links.InputArea->inputAllowed) {
        return;
    }
    // Closed at once, so a second tap in the same frame is not a second slap.
    _links.InputArea->inputAllowed = false;
    _resolving = true;
    StartRoutine(SlapRoutine());
}

void MoneySlapMinigameController::ShowTutorialHand() {
    if (_links.EasyTutorialHandler != nullptr) {
        _links.EasyTutorialHandler->ShowTutorial(0, TutorialDelay);
    }
}

void MoneySlapMinigameController::CloseTutorial(const Engine::PointerEvent& /*pointer*/) {
    if (_links.EasyTutorialHandler != nullptr) {
        _links.EasyTutorialHandler->Finish();
    }
}

Engine::Routine MoneySlapMinigameController::SlapRoutine() {
    // Without an indicator the slap counts as a miss.
    const std::string key = _links.IndicatorItem != nullptr ? _links.IndicatorItem->StopIndicatorWithReturnKey() : "Red";
    // Raised before the next EnableIndicator call, which takes it to pick the dial: 0 in Init, 1
    // after the first slap.
    ++_slapCounter;
    Managers::VibrationManager::Vibrate(Haptics::HapticTypes::Selection, false);
    Ctx().Trace().Write("MoneySlap", {{"slap", _slapCounter}, {"key", key}});

    int score = 0;
    if (key == "Green") {
        // The heart's delay starts now but the slap animation only after the one-second wait
        // below, so the heart begins to shrink about 1 second into the animation, or about 2.3
        // seconds into it after a miss.
        LoseHearts(_enemyHealth, 2, _links.EnemyHearts, _enemyHeartRoutines, 2.0f);
        score = GreenScore;
    } else if (key == "Yellow") {
        LoseHearts(_enemyHealth, 1, _links.EnemyHearts, _enemyHeartRoutines, 2.0f);
        score = YellowScore;
    } else {
        LoseHearts(_characterHealth, 2, _links.CharacterHearts, _characterHeartRoutines, 3.3f);
        score = RedScore;
    }
    GetScore(score);
    co_await Engine::Wait::Seconds{1.0};
    // The dial stays while the slap plays, its needle where the tap stopped
    // it, until the next round's dial takes its place.
    SlapAnimation(key);
    if (CharactersController* characters = _links.CharController) {
        co_await Engine::Wait::Until{[characters] { return characters->animationFinished; }};
    }
    _resolving = false;

    // A slap costs hearts on one side only, so both sides cannot run out together. Health can end
    // below zero, hence the test for <= 0.
    if (_enemyHealth <= 0) {
        FinishMiniGame(true);
    } else if (_characterHealth <= 0) {
        SecondChange();
    } else if (_links.IndicatorItem != nullptr) {
        _links.IndicatorItem->EnableIndicator(_slapCounter);
        _links.IndicatorItem->ResumeIndicator();
    }
}

void MoneySlapMinigameController::LoseHearts(int& health, int lost, std::array<Engine::GameObject*, 3>& hearts,
                                              std::array<Engine::RoutineHandle, 3>& routines, float delay) {
    // With health 3 and lost 2, the hearts at index 2 and 1 fall. With health 1 and lost 2, the
    // heart at index 0 falls, i = 0 is skipped, and health ends at -1.
    for (int i = health; i > health - lost; --i) {
        if (i > 0 && i <= static_cast<int>(hearts.size()) && hearts[static_cast<std::size_t>(i - 1)] != nullptr) {
            routines[static_cast<std::size_t>(i - 1)] = StartRoutine(HeartDamage(hearts[static_cast<std::size_t>(i - 1)], delay));
        }
    }
    health -= lost;
}

Engine::Routine MoneySlapMinigameController::HeartDamage(Engine::GameObject* heart, float delay) {
    co_await Engine::Wait::Seconds{delay};
    // The tween lasts as long as the wait after it, so the heart is switched off only once it has
    // shrunk to nothing.
    Ctx().Tweens().Scale(*heart, Engine::Vec3(0.0f), 1.0f).SetEase(Engine::Ease::InOutBack);
    co_await Engine::Wait::Seconds{1.0};
    heart->SetActive(false);
}

void MoneySlapMinigameController::SlapAnimation(const std::string& key) {
    if (_links.CharController != nullptr) {
        _links.CharController->StartRoutine(_links.CharController->SlapSequence(key));
    }
}

void MoneySlapMinigameController::GetScore(int value) {
    if (_links.MoneySlapMiniGame != nullptr) {
        _links.MoneySlapMiniGame->GainScore(value);
    }
}

void MoneySlapMinigameController::FinishMiniGame(bool isSuccessful) {
    if (_finished) {
        return;
    }
    _finished = true;
    _offer.Cancel();
    if (_links.InputArea != nullptr) {
        _links.InputArea->inputAllowed = false;
    }
    if (_links.IndicatorItem != nullptr) {
        _links.IndicatorItem->PauseIndicator();
    }
    if (_links.MoneySlapMiniGame != nullptr) {
        _links.MoneySlapMiniGame->FinishMiniGame(isSuccessful);
    }
}

void MoneySlapMinigameController::SecondChange() {
    _offer.Offer(RewardedPlacement, {.Restart = [this] { Retry(); }, .Fail = [this] { FinishMiniGame(false); }},
                 {.Log = &Ctx().GetLog(),
                  .NoPopupNote = "MoneySlap: no rewarded-option popup; the second chance is declined",
                  .NoVideoWarning = "MoneySlap: no rewarded ad ready; the level fails"});
}

void MoneySlapMinigameController::CancelSecondChance() { _offer.Cancel(); }

void MoneySlapMinigameController::Retry() {
    // The falling hearts may still be running when the reward comes at once;
    // they are stopped, or they would hide the hearts just given back.
    for (std::size_t i = 0; i < 2; ++i) {
        // Only hearts 0 and 1 return, to match the health of 2 set below. The routine and the
        // tween are stopped before the scale is set, since a running tween would go on shrinking
        // the heart.
        StopRoutine(_characterHeartRoutines[i]);
        _characterHeartRoutines[i] = {};
        if (Engine::GameObject* heart = _links.CharacterHearts[i]) {
            Ctx().Tweens().CancelOwner(heart->Id());
            heart->SetActive(true);
            heart->GetTransform().SetLocalScale(_heartScale);
        }
    }
    // Enemy health and the slap count stay as they were, so the duel goes on at the next dial
    // instead of starting over.
    _characterHealth = 2;
    ShowTutorialHand();
    Ctx().Trace().Write("MoneySlapSecondChance", {{"hearts", _characterHealth}});
    if (_links.IndicatorItem != nullptr) {
        _links.IndicatorItem->EnableIndicator(_slapCounter);
        _links.IndicatorItem->ResumeIndicator();
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneySlap
