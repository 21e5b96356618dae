#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

class DifferenceToTapTrigger;

// One place where the fake note differs from the real one: a tap area and
// a mark on each note, and a white ring on each that marks it found.
class DiffereceToTap : public Engine::Component {
public:
    // Editor links, set by the level template; none is owned.
    struct Links {
        // The tutorial phase that points at this difference.
        int index = 0;
        std::vector<DifferenceToTapTrigger*> diffToTapTriggers;
        std::vector<Engine::Animator*> findAnimators;
        std::vector<Engine::GameObject*> whiteRings;
    };
    void SetLinks(Links links) { _links = std::move(links); }

    int Index() const { return _links.index; }
    const std::vector<DifferenceToTapTrigger*>& DiffToTapTriggers() const { return _links.diffToTapTriggers; }

    // Rings shown and the marks flashed: the player found it.
    void FindingAnimation();
    // The marks flashed only: a hint, or the opening look.
    void FindingAnimationStart();
    void SetActiveWhiteRings(bool shown);
    // Every tap area of the difference on or off.
    void SetTriggersActive(bool on);

private:
    Links _links;
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
