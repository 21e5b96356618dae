#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// The money stack: its notes take the look of the layer's genuine notes.
class FindTheOddDeckBehaviour : public Engine::Component {
public:
    // Editor link, not owned.
    void SetRenderers(std::vector<Engine::Renderer*> renderers) { _moneysList = std::move(renderers); }
    void SetMoneyMaterials(const Engine::Material* material);

private:
    std::vector<Engine::Renderer*> _moneysList;
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
