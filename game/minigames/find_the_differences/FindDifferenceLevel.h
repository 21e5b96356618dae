#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace GameMechBehaviours::MiniGames::FindTheDifferences {

class DiffereceToTap;
class TutorialController;

// The root of a level template: the pair of notes, their differences (in
// tutorial-phase order), the money pile the real note lands on and the
// level's tutorial hand. Links only; everything is the level's child.
class FindDifferenceLevel : public Engine::Component {
public:
    std::vector<DiffereceToTap*> differeceToTaps;
    Engine::GameObject* realMoney = nullptr;
    Engine::GameObject* fakeMoney = nullptr;
    Engine::Animator* moneyBulkAnimator = nullptr;
    TutorialController* tutorialController = nullptr;
};

} // namespace GameMechBehaviours::MiniGames::FindTheDifferences
