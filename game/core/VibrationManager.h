#pragma once

#include "game/minigames/framework/TweenWrapper.h"
#include "sdk/haptics/HapticTypes.h"

#include <vector>

namespace Engine {
class Context;
}
namespace Haptics {
class HapticsLibrary;
}

namespace Managers {

// The one gate for haptics: honours the player's vibration setting and
// plays at most one haptic per GateTime seconds, as a single haptic, a
// repeat for some seconds, or a pattern that runs until released.
class VibrationManager {
public:
    using HapticTypes = Haptics::HapticTypes;
    static constexpr float GateTime = 0.1f;

    VibrationManager() = delete;

    // Start-up links the context (tweens, randomness) and the haptics
    // library; both must outlive the link, which Reset drops.
    static void SetUp(Engine::Context& context, Haptics::HapticsLibrary& haptics);
    static void Reset();
    // The library's own preparation (start-up calls it once on creation).
    static void InitializeHaptics();

    static void Vibrate(HapticTypes hapticType, bool ignoreTimeScale);
    static void TriggerVibrationForSeconds(HapticTypes hapticType, float seconds, float frequency, bool ignoreTimeScale);
    static void TriggerVibration(const std::vector<HapticTypes>& hapticType, bool isRandom, float frequency,
                                 bool ignoreTimeScale);
    static void ReleaseVibration();

    // The library itself, for the few haptics played past the gate; nullptr
    // before SetUp.
    static Haptics::HapticsLibrary* Library() { return _haptics; }

    static bool IsGateClosed() { return _androidVibrating; }
    static bool HasRunningLoop();

private:
    static bool IsVibrationOn();
    static void StartLoop(std::vector<HapticTypes> kinds, bool isRandom, float frequency, bool ignoreTimeScale);
    static void PlayThroughGate(HapticTypes hapticType, bool ignoreTimeScale);

    static inline bool _androidVibrating = false;
    static inline Utilities::TweenWrapper _tweenWrapper;
    static inline Engine::Context* _context = nullptr;
    static inline Haptics::HapticsLibrary* _haptics = nullptr;
};

} // namespace Managers
