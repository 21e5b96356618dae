#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Collider;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

class DiffereceToTap;
class FindDifferencesController;

// The tap area of a difference on one of the two notes: a pointer-down on
// its box collider finds the difference.
class DifferenceToTapTrigger : public Engine::Component {
public:
    // Editor links; not owned.
    void SetLinks(DiffereceToTap* difference, Engine::Collider* collider) {
        diffToTap = difference;
        _collider = collider;
    }
    // Set by the controller that instantiated the level; not owned.
    void SetController(FindDifferencesController* controller) { _controller = controller; }

    DiffereceToTap* DiffToTap() const { return diffToTap; }
    void SetActive(bool on);
    bool IsActive() const;

protected:
    void OnPointerDown(const Engine::PointerEvent& event) override;

private:
    DiffereceToTap* diffToTap = nullptr;
    Engine::Collider* _collider = nullptr;
    FindDifferencesController* _controller = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
