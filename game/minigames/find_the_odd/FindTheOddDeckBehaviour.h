#pragma once

#include "engine/render/RendererSet.h"
#include "engine/scene/Component.h"

#include <vector>

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// The money stack: its notes take the look of the layer's genuine notes.
class FindTheOddDeckBehaviour : public Engine::Component {
public:
    // Editor link, not owned.
    void SetRenderers(std::vector<Engine::Renderer*> renderers) { _moneysList = Engine::RendererSet(std::move(renderers)); }
    void SetMoneyMaterials(const Engine::Material* material) { _moneysList.SetMaterial(material); }

private:
    Engine::RendererSet _moneysList;
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
