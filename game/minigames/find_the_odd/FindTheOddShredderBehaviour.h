#pragma once

#include "engine/render/RendererSet.h"
#include "engine/scene/Component.h"

#include <vector>

namespace GameMechBehaviours::MiniGames::FindTheOdd {

// The shredder: the paper bits of its effect take the look of the layer's counterfeit.
class FindTheOddShredderBehaviour : public Engine::Component {
public:
    // Editor link, not owned.
    void SetRenderers(std::vector<Engine::Renderer*> renderers) { _particles = Engine::RendererSet(std::move(renderers)); }
    void SetMoneyMaterials(const Engine::Material* material) { _particles.SetMaterial(material); }

private:
    Engine::RendererSet _particles;
};

} // namespace GameMechBehaviours::MiniGames::FindTheOdd
