/*
 * Lets haptics out through one flag that closes when a haptic plays and reopens by a delayed call,
 * so single haptics and repeating loops share the same limit. A loop is a tween kept in the one
 * wrapper, and starting another cancels it first. Sounds are asked for before the vibration
 * setting is looked at, so they are heard with vibration off.
 */
#include "game/core/VibrationManager.h"

#include "engine/app/Context.h"
#include "game/minigames/framework/AssetsManager.h"
#include "game/core/FeedbackLink.h"
#include "game/core/GameDataManager.h"
#include "game/core/SoundManager.h"
#include "sdk/haptics/HapticsLibrary.h"

#include <memory>

namespace Managers {

void VibrationManager::SetUp(Engine::Context& context, Haptics::HapticsLibrary& haptics) {
    _context = &context;
    _haptics = &haptics;
    _androidVibrating = false;
    _tweenWrapper = {};
    FeedbackLink::Install();
}

void VibrationManager::Reset() {
    // The loop's tween lives in the context's scheduler, so it is cancelled while the link still
    // stands.
    if (_context != nullptr) {
        _tweenWrapper.Cancel(false);
    }
    _context = nullptr;
    _haptics = nullptr;
    _androidVibrating = false;
    _tweenWrapper = {};
}

void VibrationManager::InitializeHaptics() {
    if (_haptics != nullptr) {
        _haptics->Initialize();
    }
}

// True also means that the context is linked, which the callers then use without a check.
bool VibrationManager::IsVibrationOn() { return _context != nullptr && GameDataManager::IsVibrateEnabled(); }

// Asks the scheduler as well as the wrapper, so an id whose tween is gone does not count as a
// running loop.
bool VibrationManager::HasRunningLoop() {
    return _context != nullptr && _tweenWrapper.HasActiveTween() && _context->Tweens().IsTweening(_tweenWrapper.Id());
}

void VibrationManager::PlayThroughGate(HapticTypes hapticType, bool ignoreTimeScale) {
    _androidVibrating = true;
    if (_haptics != nullptr) {
        _haptics->Play(hapticType);
    }
    // With GateTime 0.1, a haptic at 0 seconds shuts out one at 0.05. When the time scale is
    // honoured and is 0, the gate stays closed.
    _context->Tweens().DelayedCall(GateTime, [] { _androidVibrating = false; }).SetIgnoreTimeScale(ignoreTimeScale);
}

void VibrationManager::Vibrate(HapticTypes hapticType, bool ignoreTimeScale) {
    // Every haptic is heard as well, whatever the vibration setting.
    SoundManager::PlayHaptic(hapticType);
    if (!IsVibrationOn() || _androidVibrating) {
        return;
    }
    PlayThroughGate(hapticType, ignoreTimeScale);
}

void VibrationManager::TriggerVibrationForSeconds(HapticTypes hapticType, float seconds, float frequency,
                                                  bool ignoreTimeScale) {
    SoundManager::PlayHapticLoopFor(seconds, ignoreTimeScale);
    if (!IsVibrationOn()) {
        return;
    }
    // StartLoop overwrites the wrapper, so the old loop must end while its handle is still held.
    _tweenWrapper.Cancel(false);
    StartLoop({hapticType}, false, frequency, ignoreTimeScale);
    // Stop only this loop: a later loop started within the seconds must
    // not be cut short by this timer.
    const Engine::TweenId loop = _tweenWrapper.Id();
    _context->Tweens()
        .DelayedCall(seconds, [loop] {
            if (_context != nullptr) {
                _context->Tweens().Cancel(loop);
            }
        })
        .SetIgnoreTimeScale(ignoreTimeScale);
}

void VibrationManager::TriggerVibration(const std::vector<HapticTypes>& hapticType, bool isRandom, float frequency,
                                        bool ignoreTimeScale) {
    if (!IsVibrationOn()) {
        SoundManager::PlayHapticLoop();
        return;
    }
    // This also stops the loop sound, so the sound has to start after it.
    ReleaseVibration();
    SoundManager::PlayHapticLoop();
    // An empty list gives the sound alone; the loop below needs at least one kind to pick from.
    if (hapticType.empty()) {
        return;
    }
    StartLoop(hapticType, isRandom, frequency, ignoreTimeScale);
}

void VibrationManager::ReleaseVibration() {
    SoundManager::StopHapticLoop();
    // A loop started before the player turned vibration off still ends
    // here; with vibration off and nothing running there is nothing to do.
    if (!IsVibrationOn() && !HasRunningLoop()) {
        return;
    }
    _tweenWrapper.Cancel(false);
    if (_haptics != nullptr) {
        _haptics->CancelVibration();
    }
    _androidVibrating = false;
}

void VibrationManager::StartLoop(std::vector<HapticTypes> kinds, bool isRandom, float frequency, bool ignoreTimeScale) {
    // On the heap, so that the callback keeps its place in the pattern from one call to the next.
    auto next = std::make_shared<std::size_t>(0);
    Engine::TweenHandle tween =
        _context->Tweens().Value(0.0f, 1.0f, frequency > 0.0f ? frequency : GateTime, [kinds, isRandom, next](float) {
            if (_context == nullptr) {
                return;
            }
            // Turned off while the loop runs: it stops, and so does the motor.
            if (!GameDataManager::IsVibrateEnabled()) {
                ReleaseVibration();
                return;
            }
            if (_androidVibrating) {
                return;
            }
            HapticTypes kind = kinds.front();
            if (isRandom) {
                kind = kinds[static_cast<std::size_t>(_context->GetRandom().Range(0, static_cast<int>(kinds.size())))];
            } else {
                // Kinds A and B play as A, B, A. A call that finds the gate closed has returned
                // above and uses up no step.
                kind = kinds[*next % kinds.size()];
                ++*next;
            }
            // The gate reopens in game time, whatever the loop counts in.
            PlayThroughGate(kind, false);
        });
    tween.SetLoopRestart(-1).SetIgnoreTimeScale(ignoreTimeScale);
    Engine::GameObject* owner = AssetsManager::OwnerObject();
    if (owner != nullptr) {
        tween.SetOwner(*owner);
    }
    _tweenWrapper = Utilities::TweenWrapper(_context->Tweens(), tween, owner);
}

} // namespace Managers
