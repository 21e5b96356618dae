/*
 * Turns an emitter's live particles into billboards. Enabling registers the component with the
 * render system as a quad source and disabling withdraws it. In between, AppendWorldQuads reads
 * the emitter's state and adds one quad per particle to the batch it is given.
 */
#include "engine/particles/ParticleRenderer.h"

#include "engine/app/Context.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelCanvas.h"
#include "engine/render/Texture.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"

namespace Engine {

// Constructor and destructor are defined here, where Texture is a complete type, because _softDot
// is a unique_ptr to a class the header only forward-declares.
ParticleRenderer::ParticleRenderer() = default;
ParticleRenderer::~ParticleRenderer() = default;

void ParticleRenderer::OnEnable() {
    _render = Ctx().GetSystem<RenderSystem>();
    if (_render != nullptr) {
        _render->AddQuadSource(*this);
    }
}

void ParticleRenderer::OnDisable() {
    if (_render != nullptr) {
        _render->RemoveQuadSource(*this);
        _render = nullptr;
    }
}

void ParticleRenderer::AppendWorldQuads(const Camera& camera, QuadBatch& batch) {
    const ParticleEmitter* emitter = GetComponent<ParticleEmitter>();
    if (emitter == nullptr || !camera.Sees(Owner().Layer)) {
        return;
    }
    const Texture* sprite = Sprite;
    if (sprite == nullptr) {
        if (!_softDot) {
            PixelCanvas dot(32, 32);
            dot.FillCircleGradient(Vec2(16.0f), 15.0f, Colors::White, Colors::White.WithAlpha(0.0f));
            _softDot = dot.ToTexture();
        }
        sprite = _softDot.get();
    }
    const Vec3 right = camera.GetTransform().Right();
    const Vec3 up = camera.GetTransform().Up();
    for (int i = 0; i < emitter->ParticleCount(); ++i) {
        const float size = emitter->ParticleSize(i);
        // Each particle keeps its own tilt for its whole life.
        const float rotation = static_cast<float>(emitter->ParticleSerial(i) % 360u);
        // The tilt follows the serial, not the index, since an index can pass to another particle
        // when one is killed: serial 725 gives 725 % 360 = 5 whichever index it holds.
        batch.AddBillboard(emitter->ParticlePosition(i), right, up, Vec2(size), rotation, emitter->ParticleColor(i),
                           sprite, BlendMode);
    }
}

} // namespace Engine
