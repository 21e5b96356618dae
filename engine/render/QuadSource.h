#pragma once

namespace Engine {

class Camera;
class QuadBatch;

// Anything that draws many small camera-facing quads in the world
// (particles, painted splats): register it with RenderSystem::AddQuadSource
// and it is asked once per camera, after that camera's transparent meshes,
// for its quads. They are depth-tested against the scene but do not write
// depth, alpha or additive as each run says. The batch is the render
// system's and is reused, so appending does not allocate once it has grown.
class QuadSource {
public:
    virtual ~QuadSource() = default;
    // Append this camera's quads (check camera.Sees(layer) for culling).
    virtual void AppendWorldQuads(const Camera& camera, QuadBatch& batch) = 0;
};

} // namespace Engine
