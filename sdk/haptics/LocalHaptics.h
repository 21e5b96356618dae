#pragma once

#include "sdk/haptics/HapticsLibrary.h"

#include <vector>

namespace Engine {
class EventTrace;
}

namespace Haptics {

// A desktop has no vibration motor: every call goes to the event trace
// ("HapticsInitialized", "HapticPlayed" with its kind, "VibrationCancelled")
// and is counted, so tests and bots can see what a phone would have felt.
class LocalHaptics : public HapticsLibrary {
public:
    explicit LocalHaptics(Engine::EventTrace& trace) : _trace(trace) {}

    void Initialize() override;
    void Play(HapticTypes type) override;
    void CancelVibration() override;

    bool IsInitialized() const { return _initialized; }
    const std::vector<HapticTypes>& Played() const { return _played; }
    int CancelCount() const { return _cancelCount; }

private:
    Engine::EventTrace& _trace;
    std::vector<HapticTypes> _played;
    int _cancelCount = 0;
    bool _initialized = false;
};

} // namespace Haptics
