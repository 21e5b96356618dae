#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Transform;
}

namespace GameMechBehaviours::MetaGames::Wheel {

// A slice's amount turns with the wheel but stays the right way up to the
// player: after the wheel has moved each frame, it takes the turn of the
// wheel's standing frame (which does not spin), so the value under the
// pointer and the one at the bottom read alike whichever way the wheel stops.
class UprightLabel : public Engine::Component {
public:
    void SetStanding(const Engine::Transform& standing) { _standing = &standing; }
    void LateUpdate() override;

private:
    const Engine::Transform* _standing = nullptr;
};

} // namespace GameMechBehaviours::MetaGames::Wheel
