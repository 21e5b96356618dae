#pragma once

#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/KindBot.h"

namespace Engine {
class GameObject;
}

namespace GameMechBehaviours::MiniGames::MoneyCup {

class MoneyCupMiniGameController;

// Plays the shell game by taps only, as a sharp-eyed player would: it sees
// which suitcase the money drops into, keeps its eyes on that suitcase
// through the shuffle, and taps the suitcase standing where it ended
// (Mode::Win) or another one (Mode::Fail). One tap per try. A human-like
// finger's eyes now and then slip (a wrong choice) as the watched suitcase
// sets off on a swap, and follow the one it swaps with instead.
class MoneyCupAutoplay : public GameMechBehaviours::MiniGames::KindBot {
public:
    // A tap that went unanswered this long is tried again.
    static constexpr int RetryFrames = 30;

    void SetLinks(MoneyCupMiniGameController* controller, Mode mode) {
        _controller = controller;
        SetMode(mode);
    }

protected:
    void LateUpdate() override;

private:
    void Watch();
    void Pick();

    MoneyCupMiniGameController* _controller = nullptr;
    Engine::GameObject* _watched = nullptr;
    Engine::Vec3 _lastSeen{0.0f};
    bool _watchedMoving = false;
    // Where each stand-in stood last frame, to see which ones move.
    std::vector<std::pair<const Engine::GameObject*, Engine::Vec3>> _standIns;
    bool _seen = false;
    int _framesSinceTap = -1;
};

} // namespace GameMechBehaviours::MiniGames::MoneyCup
