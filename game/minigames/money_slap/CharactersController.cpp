#include "game/minigames/money_slap/CharactersController.h"

#include "game/core/SoundManager.h"
#include "game/core/Sounds.h"
#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/AnimatorSeam.h"

#include <string_view>

namespace GameMechBehaviours::MiniGames::MoneySlap {
namespace {

using Managers::VibrationManager;
using Haptics::HapticTypes;

} // namespace

void CharactersController::SetLinks(Character player, Character enemy) {
    _player = player;
    _enemy = enemy;
}

void CharactersController::Trigger(const Character& character, const char* trigger) {
    if (character.Animator != nullptr) {
        character.Animator->SetTrigger(trigger);
    }
    // The clips themselves: a swing of the arm for a slap, a lean back for a
    // hit, harder for green.
    auto& tweens = Ctx().Tweens();
    const std::string_view name(trigger);
    const bool hard = name.ends_with("Green");
    if (name.starts_with("Slap") && character.Arm != nullptr) {
        const float swing = (hard ? 110.0f : 80.0f) * character.Facing;
        tweens.RotateLocalAxis(*character.Arm, Engine::TweenScheduler::Axis::Z, -swing, 0.15f)
            .SetEase(Engine::Ease::OutQuad)
            .SetLoopPingPong(2);
    } else if (name.starts_with("Damage") && character.Body != nullptr) {
        const float lean = (hard ? 28.0f : name.ends_with("Yellow") ? 14.0f : 8.0f) * character.Facing;
        tweens.RotateLocalAxis(*character.Body, Engine::TweenScheduler::Axis::Z, lean, 0.18f)
            .SetEase(Engine::Ease::OutBack)
            .SetLoopPingPong(2);
    }
}

Engine::Routine CharactersController::SlapSequence(std::string key) {
    animationFinished = false;
    if (key == "Green") {
        Trigger(_player, "SlapGreen");
        co_await Engine::Wait::Seconds{0.2};
        Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Slap);
        VibrationManager::Vibrate(HapticTypes::Success, false);
        Trigger(_enemy, "DamageGreen");
        co_await Engine::Wait::Seconds{2.0};
    } else if (key == "Yellow") {
        Trigger(_player, "SlapYellow");
        co_await Engine::Wait::Seconds{0.4};
        Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Slap);
        VibrationManager::Vibrate(HapticTypes::MediumImpact, false);
        Trigger(_enemy, "DamageYellow");
        co_await Engine::Wait::Seconds{2.0};
    } else {
        // A miss: the opponent dodges, then slaps back hard.
        Trigger(_enemy, "DamageRed");
        co_await Engine::Wait::Seconds{0.1};
        Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Slap);
        VibrationManager::Vibrate(HapticTypes::LightImpact, false);
        Trigger(_player, "SlapRed");
        co_await Engine::Wait::Seconds{1.5};
        Trigger(_enemy, "SlapGreen");
        co_await Engine::Wait::Seconds{0.2};
        Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Slap);
        VibrationManager::Vibrate(HapticTypes::Success, false);
        Trigger(_player, "DamageGreen");
        co_await Engine::Wait::Seconds{2.0};
    }
    animationFinished = true;
}

} // namespace GameMechBehaviours::MiniGames::MoneySlap
