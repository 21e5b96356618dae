#include "game/minigames/money_cup/Level.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/money_cup/MoneyCupMiniGameController.h"
#include "game/minigames/money_cup/Suitcase.h"

namespace GameMechBehaviours::MiniGames::MoneyCup {

void Level::StartAnimation() {
    if (_animator != nullptr) {
        _animator->SetTrigger(animKey);
    }
    _shuffling = true;
    StartRoutine(ShuffleRoutine());
}

Engine::Routine Level::ShuffleRoutine() {
    Managers::SoundManager::Play(Managers::Sounds::Shuffle);
    // The wait runs on a clock and not on the animator, so startAnimTime has to cover the shuffle
    // clip; the defaults give 3.0 + 0.18 = 3.18 s.
    co_await Engine::Wait::Seconds{startAnimTime + SettleTime};
    if (objectToEnable != nullptr) {
        objectToEnable->SetActive(true);
    }
    if (_animator != nullptr) {
        _animator->SetTrigger(SetIdleTrigger);
    }
    for (Engine::GameObject* object : objectsToDisable) {
        if (object != nullptr) {
            object->SetActive(false);
        }
    }
    _shuffling = false;
    SetSuitcaseShaking();
    co_await Engine::Wait::Seconds{PickDelay};
    if (MoneyCupMiniGameController* controller = MoneyCupMiniGameController::Instance()) {
        controller->isObjectsInteractable = true;
    }
}

void Level::SetSuitcaseShaking() {
    for (Suitcase* suitcase : suitcases) {
        suitcase->SetAnimShaking();
    }
}

void Level::SetSuitcaseIdle() {
    for (Suitcase* suitcase : suitcases) {
        suitcase->SetAnimIdle();
    }
}

} // namespace GameMechBehaviours::MiniGames::MoneyCup
