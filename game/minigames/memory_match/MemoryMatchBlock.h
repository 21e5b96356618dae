#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
class Collider;
class GameObject;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::MemoryMatch {

class MemoryMatchController;

// A covered block with a banknote under its lid. A pointer-down on its
// collider is its tap; the controller decides what the tap does.
class MemoryMatchBlock : public Engine::Component {
public:
    // Editor links, not owned.
    struct Links {
        Engine::GameObject* BlockModel = nullptr;
        Engine::Animator* BlockAnimator = nullptr; // plays MemoryMatchClips::Block
        Engine::Collider* BoxCollider = nullptr;
    };
    void SetLinks(const Links& links) { _links = links; }
    // The controller that instantiated the block's level; not owned.
    void SetController(MemoryMatchController* controller) { _controller = controller; }
    void SetMatchId(int id) { matchId = id; }
    int MatchId() const { return matchId; }

    void BlockOpen();
    void SetActiveInput(bool on);
    bool IsInputActive() const;
    void ClearBlockFromOpenedList();
    void ClearBlockFromRemainList();
    void ShowAnimation();
    void PickingAnimation();
    void CloseAnimation();
    void NotMatchAnimation();

protected:
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    Links _links;
    MemoryMatchController* _controller = nullptr;
    int matchId = 50;
};

} // namespace GameMechBehaviours::MiniGames::MemoryMatch
