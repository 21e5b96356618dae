/*
 * Times the entrance with a delayed call that starts on enable and is cancelled on disable;
 * _playing holds its id, and 0 means none is pending.
 */
#include "game/minigames/framework/DeckEntranceClip.h"

#include "engine/app/Context.h"
#include "game/minigames/framework/AnimEventTriggerDetector.h"

namespace Utilities {

void DeckEntranceClip::OnEnable() {
    _playing = Ctx().Tweens()
                   .DelayedCall(Owner(), Duration,
                                [this] {
                                    // Cleared before the event goes out, so a listener that
                                    // disables the deck doesn't make OnDisable cancel the call now
                                    // running.
                                    _playing = 0;
                                    if (_detector != nullptr) {
                                        _detector->OnAnimEvent(std::string("MoneyEntranceCompleted"));
                                    }
                                })
                   .Id();
}

void DeckEntranceClip::OnDisable() {
    if (_playing != 0) {
        Ctx().Tweens().Cancel(_playing);
        _playing = 0;
    }
}

} // namespace Utilities
