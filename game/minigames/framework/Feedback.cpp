/*
 * Passes each sound or haptic to the installed function pointer and does nothing for one left
 * null, so a port may be partly filled.
 */
#include "game/minigames/framework/Feedback.h"

namespace Managers {
namespace {

// A local static, so the port exists whenever it is first used, even during start-up.
Feedback::Port& Installed() {
    static Feedback::Port port;
    return port;
}

} // namespace

void Feedback::Play(std::string_view sound) {
    if (Installed().Play != nullptr) {
        Installed().Play(sound);
    }
}

void Feedback::PlayWithHaptic(std::string_view sound) {
    if (Installed().PlayWithHaptic != nullptr) {
        Installed().PlayWithHaptic(sound);
    }
}

void Feedback::Vibrate(Haptics::HapticTypes hapticType, bool ignoreTimeScale) {
    if (Installed().Vibrate != nullptr) {
        Installed().Vibrate(hapticType, ignoreTimeScale);
    }
}

void Feedback::Install(const Port& port) { Installed() = port; }

} // namespace Managers
