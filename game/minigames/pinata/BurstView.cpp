/*
 * Copies the state of live particles onto a fixed list of mesh pieces, once per LateUpdate and
 * also on enable. Piece i shows particle i; pieces beyond the live count shrink to zero size, and
 * particles beyond the list are not drawn.
 */
#include "game/minigames/pinata/BurstView.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace GameMechBehaviours::MiniGames::Pinata {

void BurstView::LateUpdate() {
    const int alive = _emitter != nullptr ? _emitter->ParticleCount() : 0;
    for (int i = 0; i < static_cast<int>(_pieces.size()); ++i) {
        Engine::MeshRenderer* piece = _pieces[static_cast<std::size_t>(i)];
        Engine::Transform& transform = piece->Owner().GetTransform();
        if (i >= alive) {
            transform.SetLocalScale(Engine::Vectors::Zero);
            continue;
        }
        transform.SetPosition(_emitter->ParticlePosition(i));
        // Each particle keeps its own tumble for its whole life.
        const auto serial = static_cast<float>(_emitter->ParticleSerial(i) % 360u);
        // Serial 10 starts at 370 degrees and turns 190 degrees a second, so at age 0.5 it stands
        // at 465.
        const float spin = serial * 37.0f + _emitter->ParticleAge(i) * (180.0f + serial);
        transform.SetLocalEulerAngles(Engine::Vec3(0.0f, 0.0f, spin));
        transform.SetLocalScale(Engine::Vec3(_emitter->ParticleSize(i)));
        piece->SetColor(_emitter->ParticleColor(i));
    }
}

} // namespace GameMechBehaviours::MiniGames::Pinata
