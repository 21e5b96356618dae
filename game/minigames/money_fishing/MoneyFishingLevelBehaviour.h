#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace GameMechBehaviours::MiniGames::MoneyFishing {

class MagneticDecksBehaviour;

// What the manager reads of a level.
struct LevelDataWrapper {
    int totalFishCount = 0;
};

// A level: the pond that turns slowly with its banknotes on it.
class MoneyFishingLevelBehaviour : public Engine::Component {
public:
    static constexpr float RotationSpeed = 36.0f; // degrees per second

    void SetLinks(Engine::Transform* rotationAppliedTransform, std::vector<MagneticDecksBehaviour*> decks) {
        _rotationAppliedTransform = rotationAppliedTransform;
        _decks = std::move(decks);
        totalFishCount = static_cast<int>(_decks.size());
    }
    const std::vector<MagneticDecksBehaviour*>& Decks() const { return _decks; }

    // Fills levelData, shows the level and starts the pond turning.
    void StartLevel();
    bool IsStarted() const { return _levelStarted; }

    int totalFishCount = 0;
    LevelDataWrapper levelData;

protected:
    void Update() override;

private:
    Engine::Transform* _rotationAppliedTransform = nullptr;
    std::vector<MagneticDecksBehaviour*> _decks;
    float _rotationSpeed = RotationSpeed;
    bool _levelStarted = false;
};

} // namespace GameMechBehaviours::MiniGames::MoneyFishing
