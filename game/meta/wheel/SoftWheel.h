#pragma once

#include "game/meta/wheel/Wheel.h"

namespace Engine {
class Material;
class Renderer;
class TextMesh;
} // namespace Engine

namespace GameMechBehaviours::MetaGames::Wheel {

// The free wheel, with its counter of free spins left.
class SoftWheel : public Wheel {
public:
    Engine::TextMesh* _remainingText = nullptr;
    Engine::Renderer* _meshRenderer = nullptr;
    const Engine::Material* _greenMat = nullptr;
    const Engine::Material* _whiteMat = nullptr;

    // Shows "left/right"; the backing turns white once no spin is left.
    void SetRemainingText(int left, int right);
};

} // namespace GameMechBehaviours::MetaGames::Wheel
