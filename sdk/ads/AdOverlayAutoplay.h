#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Sdk {

// Plays the ad overlay or consent dialog on its object as a patient player
// would, by queued pointer input only: it watches an ad to the end of its
// countdown and then taps its close button, and answers the consent dialog
// with the answer it is given.
class AdOverlayAutoplay : public Engine::Component {
public:
    // Shown over, or watching, a paused game.
    bool RunsWhilePaused() const override { return true; }
    void SetConsents(bool consents) { _consents = consents; }

protected:
    void Update() override;

private:
    bool _consents = true;
    // The press waiting for its release on the next frame.
    std::optional<Engine::Vec2> _pressed;
};

} // namespace Sdk
