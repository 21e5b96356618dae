#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class MeshRenderer;
class ParticleEmitter;
} // namespace Engine

namespace GameMechBehaviours::MiniGames::Pinata {

// Shows the particles of the emitter beside it with a fixed set of small
// meshes, one per particle: the renderer draws meshes, not particles. The
// pieces are made once with the burst, so a frame allocates nothing.
class BurstView : public Engine::Component {
public:
    void SetPieces(Engine::ParticleEmitter* emitter, std::vector<Engine::MeshRenderer*> pieces) {
        _emitter = emitter;
        _pieces = std::move(pieces);
    }

protected:
    void LateUpdate() override;
    void OnEnable() override { LateUpdate(); }

private:
    Engine::ParticleEmitter* _emitter = nullptr;
    std::vector<Engine::MeshRenderer*> _pieces;
};

} // namespace GameMechBehaviours::MiniGames::Pinata
