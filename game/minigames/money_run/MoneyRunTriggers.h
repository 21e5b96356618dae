#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
}

namespace GameMechBehaviours::MiniGames::MoneyRun {

// The runner's contacts are boxes on the flat track: each trigger keeps its
// half size, and the runner tests its own box against them every frame
// (the track has no bodies, so no physics step is needed for a contact).
class RunTrigger : public Engine::Component {
public:
    Engine::Vec3 HalfExtents{0.5f};

    // True when a box centred at `centre` with half size `half` overlaps
    // this trigger (y is ignored: everything stands on the track).
    bool Overlaps(const Engine::Vec3& centre, const Engine::Vec3& half) const;
};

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

// Marks a shredder; the runner dies on it.
class ShredderTrigger : public RunTrigger {};

// The finish line; the run is won when the runner reaches it.
class FinishTrigger : public RunTrigger {};

} // namespace GameMechBehaviours::MiniGames::MoneyRun
