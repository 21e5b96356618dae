#pragma once

#include "engine/scene/Component.h"

namespace App {

// Tells the game's sounds when the game is covered: the application is
// paused, or a shown ad or the consent dialog is over it. Checked every
// frame after the game's own updates, so a cover that begins in a frame
// silences that frame's sound already.
class AudioLinks : public Engine::Component {
public:
    // It silences the paused game, so it runs while the game is paused.
    bool RunsWhilePaused() const override { return true; }

protected:
    void LateUpdate() override;

private:
    bool _covered = false;
};

} // namespace App
