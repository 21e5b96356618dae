#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// The shredder: the paper bits of its effect take the look of the layer's counterfeit.
class FindTheOddShredderBehaviour : public Engine::Component {
public:
    // Editor link, not owned.
    void SetRenderers(std::vector<Engine::Renderer*> renderers) { _particles = std::move(renderers); }
    void SetMoneyMaterials(const Engine::Material* material);

private:
    std::vector<Engine::Renderer*> _particles;
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
