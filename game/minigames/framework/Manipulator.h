#pragma once

#include "engine/scene/Component.h"

namespace GameMechBehaviours::MiniGames {

class MiniGameManager;

// For trying a mini-game outside the level flow: when created, it activates
// the linked mini-game with the set level index.
class Manipulator : public Engine::Component {
public:
    void SetTarget(MiniGameManager* miniGame, int levelIndex) {
        _miniGame = miniGame;
        _levelIndex = levelIndex;
    }

protected:
    void Awake() override;

private:
    MiniGameManager* _miniGame = nullptr;
    int _levelIndex = 0;
};

} // namespace GameMechBehaviours::MiniGames
