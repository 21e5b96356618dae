#pragma once

#include "engine/render/QuadBatch.h"
#include "engine/render/QuadSource.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class ParticleEmitter;
class RenderSystem;
class Texture;

// Draws the particles of the emitter on the same object as camera-facing
// quads, each with its own size and colour. Without a render system (a
// headless run) it does nothing.
class ParticleRenderer : public Component, public QuadSource {
public:
    using Blend = QuadBatch::Blend;

    // Not owned; nullptr draws a soft round dot of the particle colour.
    const Texture* Sprite = nullptr;
    Blend BlendMode = Blend::Alpha;

    ParticleRenderer();
    ~ParticleRenderer() override;

    void AppendWorldQuads(const Camera& camera, QuadBatch& batch) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderSystem* _render = nullptr;
    // Made on first use when no sprite is given.
    std::unique_ptr<Texture> _softDot;
};

} // namespace Engine
