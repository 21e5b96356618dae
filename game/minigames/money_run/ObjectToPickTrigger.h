#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace GameMechBehaviours::MiniGames::MoneyRun {

// A money item on the track, picked up by the runner that enters its
// trigger collider. Where it lay, and under what, is noted on its first
// frame so a death can put it back.
class ObjectToPickTrigger : public Engine::Component {
public:
    Engine::Vec3 startPos{0.0f};
    Engine::GameObject* parentTransform = nullptr;
    bool IsRecorded() const { return _recorded; }
    void Record();
    // A picked item rides on the runner and touches nothing; back on the
    // track it can be picked again.
    void SetPickable(bool pickable);

protected:
    void Start() override { Record(); }

private:
    bool _recorded = false;
};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
