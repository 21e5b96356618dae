#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Animator;
}

namespace SMSMiniGame {

// The shredder's animations: running while a note is cut, and one step
// bigger for every lost note ("Enlarge1", "Enlarge2", ...).
class SMSShredderData : public Engine::Component {
public:
    // Editor markers of the mouth; the game reads the manager's borders.
    Engine::GameObject* LeftSuccessBorder = nullptr;
    Engine::GameObject* RightSuccessBorder = nullptr;

    void SetAnimator(Engine::Animator* anim) { _anim = anim; }

    void StartShredding();
    void EndShredding();
    void Enlarge(int level);

    // The trigger fired last, or empty.
    const std::string& LastTrigger() const { return _lastTrigger; }

private:
    void Fire(const std::string& trigger);

    Engine::Animator* _anim = nullptr;
    std::string _lastTrigger;
};

} // namespace SMSMiniGame
