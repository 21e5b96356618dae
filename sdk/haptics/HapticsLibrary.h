#pragma once

#include "sdk/haptics/HapticTypes.h"

namespace Haptics {

// The device's haptics: prepare once, play a kind, stop what is playing.
// How a kind maps to the motor (duration, amplitude) is the backend's.
class HapticsLibrary {
public:
    virtual ~HapticsLibrary() = default;

    virtual void Initialize() = 0;
    virtual void Play(HapticTypes type) = 0;
    virtual void CancelVibration() = 0;
};

} // namespace Haptics
