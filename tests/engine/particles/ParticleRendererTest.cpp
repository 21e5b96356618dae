/*
 * Turns an emitter's live particles into quads for a camera and checks the batch: four vertices
 * per particle, one run for a shared texture and blend mode, and no quads when the camera's
 * culling mask leaves out the object's layer.
 */
#include "HeadlessFixture.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadBatch.h"
#include "engine/scene/GameObject.h"

namespace {

class ParticleRendererTest : public Testing::HeadlessFixture {};

TEST_F(ParticleRendererTest, EachLiveParticleBecomesOneCameraFacingQuadOnVisibleLayersOnly) {
    auto& cameraObject = GetScene().CreateObject("camera");
    // The camera is moved but not turned, so quads that face it are parallel to the xy plane. The
    // depth check on the corners relies on this.
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<Engine::Camera>();

    auto& sparks = GetScene().CreateObject("sparks");
    auto& emitter = sparks.AddComponent<Engine::ParticleEmitter>();
    // With no start on awake and a rate of 0, the manual emission below is the only source of
    // particles.
    emitter.SetSettings({.Looping = false, .PlayOnAwake = false, .RateOverTime = 0.0f, .StartSize = 0.5f,
                         .Space = Engine::ParticleEmitter::SimulationSpace::World});
    auto& drawing = sparks.AddComponent<Engine::ParticleRenderer>();
    drawing.BlendMode = Engine::ParticleRenderer::Blend::Additive;
    emitter.Emit(7);

    Engine::QuadBatch batch;
    drawing.AppendWorldQuads(camera, batch);
    ASSERT_EQ(batch.Vertices().size(), 7u * 4u);
    ASSERT_EQ(batch.Runs().size(), 1u) << "one texture, one blend: one draw call";
    EXPECT_EQ(batch.Runs()[0].BlendMode, Engine::QuadBatch::Blend::Additive);
    // Facing the camera: every corner of a quad lies at the particle's depth.
    const Engine::Vec3 first = emitter.ParticlePosition(0);
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_NEAR(batch.Vertices()[static_cast<std::size_t>(corner)].Position.z, first.z, 1e-4f);
    }

    // The batch keeps earlier quads until it is cleared, so without this the emptiness check would
    // see the first draw.
    batch.Clear();
    camera.CullingMask = ~Engine::LayerRegistry::Mask(sparks.Layer);
    drawing.AppendWorldQuads(camera, batch);
    EXPECT_TRUE(batch.Vertices().empty());
}

} // namespace
