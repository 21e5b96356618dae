/*
 * Builds the duellists' clips and plays a slap result as a timed chain of triggers, sounds and
 * haptics. The names Clips gives its entries are the trigger names SlapSequence sends, so both
 * have to change together. SlapSequence picks one of three chains by its key and holds
 * animationFinished false until the last wait is over, which lets a caller wait for the whole
 * exchange.
 */
#include "game/minigames/money_slap/CharactersController.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/SceneClips.h"


namespace GameMechBehaviours::MiniGames::MoneySlap {
namespace {

using Managers::VibrationManager;
using Haptics::HapticTypes;

} // namespace

// Both are copied, so the caller's Character objects need not live on, but the animators they
// point to must.
void CharactersController::SetLinks(Character player, Character enemy) {
    _player = player;
    _enemy = enemy;
}

std::shared_ptr<const Engine::AnimatorController> CharactersController::Clips(float facing,
                                                                              const Engine::Vec3& armAngles) {
    using Property = Engine::AnimationClip::Property;
    using Utilities::SceneClips;
    const auto swing = [&](const char* name, float degrees) {
        // The facing flips the sign, so both duellists swing towards each other: a hard swing
        // turns -110 degrees about z for facing 1 and +110 for facing -1.
        return SceneClips::Nudge(name, "Body/Arm", Property::LocalEulerAngles, armAngles,
                                 Engine::Vec3(0.0f, 0.0f, -degrees * facing), 1, SlapSeconds);
    };
    const auto lean = [&](const char* name, float degrees) {
        // The sign is opposite to the swing's, so the body tips away from the blow: +28 degrees
        // for a hard hit at facing 1, -28 at facing -1.
        return SceneClips::Nudge(name, "Body", Property::LocalEulerAngles, Engine::Vec3(0.0f),
                                 Engine::Vec3(0.0f, 0.0f, degrees * facing), 1, DamageSeconds);
    };
    return SceneClips::Controller({{"SlapGreen", swing("SlapGreen", HardSwingDegrees)},
                                   {"SlapYellow", swing("SlapYellow", SwingDegrees)},
                                   {"SlapRed", swing("SlapRed", SwingDegrees)},
                                   {"DamageGreen", lean("DamageGreen", HardLeanDegrees)},
                                   {"DamageYellow", lean("DamageYellow", LeanDegrees)},
                                   {"DamageRed", lean("DamageRed", DodgeDegrees)}});
}

// A duellist without an animator is passed over; the sequence keeps its sounds and timing.
void CharactersController::Trigger(const Character& character, const char* trigger) {
    if (character.Animator != nullptr) {
        character.Animator->SetTrigger(trigger);
    }
}

// The key is taken by value, so the coroutine owns its copy and the caller's string need not
// outlive the waits.
Engine::Routine CharactersController::SlapSequence(std::string key) {
    animationFinished = false;
    if (key == "Green") {
        Trigger(_player, "SlapGreen");
        // Sound, haptic and damage wait for the arm to come round, so the blow and the reaction
        // fall together. The whole green chain takes 0.2 + 2.0 = 2.2 seconds.
        co_await Engine::Wait::Seconds{0.2};
        Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Slap);
        VibrationManager::Vibrate(HapticTypes::Success, false);
        Trigger(_enemy, "DamageGreen");
        co_await Engine::Wait::Seconds{2.0};
    } else if (key == "Yellow") {
        Trigger(_player, "SlapYellow");
        // The softer slap lands later than the green one, 0.4 seconds after its trigger, and the
        // chain lasts 2.4 seconds.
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
        // The answer reuses the hard green clips with the roles swapped. It starts 0.1 + 1.5 = 1.6
        // seconds in, hits the player at 1.8 and the chain ends at 3.8.
        Trigger(_enemy, "SlapGreen");
        co_await Engine::Wait::Seconds{0.2};
        Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Slap);
        VibrationManager::Vibrate(HapticTypes::Success, false);
        Trigger(_player, "DamageGreen");
        co_await Engine::Wait::Seconds{2.0};
    }
    // Every branch ends here after its last wait, so the flag also covers the time the reaction
    // needs to play out.
    animationFinished = true;
}

} // namespace GameMechBehaviours::MiniGames::MoneySlap
