/*
 * Fills the framework's Feedback port with small forwarding functions, so code using the port
 * reaches the sound and vibration managers. The functions capture nothing, so installing them
 * again changes nothing.
 */
#include "game/core/FeedbackLink.h"

#include "game/core/SoundManager.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/Feedback.h"

namespace Managers {

void FeedbackLink::Install() {
    Feedback::Install({
        .Play = [](std::string_view sound) { SoundManager::Play(sound); },
        .PlayWithHaptic = [](std::string_view sound) { SoundManager::PlayWithHaptic(sound); },
        .Vibrate = [](Haptics::HapticTypes hapticType, bool ignoreTimeScale) {
            VibrationManager::Vibrate(hapticType, ignoreTimeScale);
        },
    });
}

} // namespace Managers
