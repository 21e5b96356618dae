/*
 * Records haptic calls in memory and in the event trace instead of driving a motor; Play and
 * CancelVibration work without Initialize, which only sets a flag and traces.
 */
#include "sdk/haptics/LocalHaptics.h"
#include "engine/core/RecentHistory.h"

#include "engine/log/EventTrace.h"

#include <string>

namespace Haptics {

void LocalHaptics::Initialize() {
    _initialized = true;
    _trace.Write("HapticsInitialized");
}

void LocalHaptics::Play(HapticTypes type) {
    Engine::AppendRecent(_played, type);
    _trace.Write("HapticPlayed", {{"kind", std::string(HapticTypeName(type))}});
}

void LocalHaptics::CancelVibration() {
    ++_cancelCount;
    _trace.Write("VibrationCancelled");
}

} // namespace Haptics
