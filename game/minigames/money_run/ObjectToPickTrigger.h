#pragma once

#include "game/minigames/money_run/RunTrigger.h"

namespace Engine {
class GameObject;
}

namespace GameMechBehaviours::MiniGames::MoneyRun {

// A money item on the track. Where it lay, and under what, is noted on its
// first frame so a death can put it back.
class ObjectToPickTrigger : public RunTrigger {
public:
    Engine::Vec3 startPos{0.0f};
    Engine::GameObject* parentTransform = nullptr;
    bool IsRecorded() const { return _recorded; }
    void Record();

protected:
    void Start() override { Record(); }

private:
    bool _recorded = false;
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
