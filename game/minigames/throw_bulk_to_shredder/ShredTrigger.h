#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class GameObject;
} // namespace Engine

namespace ThrowBulk {

// The shredder's mouth: a bundle that drops in here is shredded.
class ShredTrigger : public Engine::Component {
public:
    void SetLinks(Engine::Animator* animator, Engine::GameObject* moneyShreddedPos) {
        this->animator = animator;
        this->moneyShreddedPos = moneyShreddedPos;
    }
    void ShredAnim();

    Engine::Animator* animator = nullptr;
    // Where a caught bundle sinks to before it disappears.
    Engine::GameObject* moneyShreddedPos = nullptr;
};

} // namespace ThrowBulk
