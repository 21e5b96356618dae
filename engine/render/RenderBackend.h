#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Material;
class Mesh;
class QuadBatch;
class RenderTexture;
class Texture;

// The GPU behind one interface: the GL ES 3 backend, or the null backend
// headless runs use so they never make a GL call. The render system decides
// what to draw and in which order; a backend only carries it out.
class RenderBackend {
public:
    struct PixelRect {
        int X = 0;
        int Y = 0;
        int Width = 0;
        int Height = 0;
    };
    struct PassState {
        Mat4 View{1.0f};
        Mat4 Projection{1.0f};
        Vec3 CameraPosition{0.0f};
        Vec3 LightDirection{0.0f, -1.0f, 0.0f}; // the way the light travels
        Color LightColor = Colors::White;
        Color Ambient{0.4f, 0.4f, 0.45f, 1.0f};
    };
    // One drawn copy of a mesh. Copies of the same mesh with the same
    // material and texture next to each other go in one instanced call.
    struct Instance {
        Mat4 Model{1.0f};
        Color Tint = Colors::White;
    };

    virtual ~RenderBackend() = default;

    virtual bool IsNull() const = 0;
    // Binds a render texture (nullptr: the screen of the given size) and
    // sets the viewport inside it.
    virtual void BeginTarget(RenderTexture* target, int screenWidth, int screenHeight, const PixelRect& viewport) = 0;
    virtual void Clear(bool color, bool depth, const Color& clearColor) = 0;
    virtual void BeginPass(const PassState& pass) = 0;
    virtual void BindMaterial(const Material& material) = 0;
    // The pass's instances, once per camera before its draws.
    virtual void UploadInstances(const std::vector<Instance>& instances) = 0;
    // Draws count copies of the mesh, from instance first of the upload.
    virtual void DrawMesh(const Mesh& mesh, const Texture* texture, std::uint32_t first, std::uint32_t count) = 0;
    // Quads through the given matrix: screen pixels for the UI (no depth
    // test), or the camera's view-projection for world quads (depth-tested,
    // no depth writes).
    virtual void DrawQuads(const QuadBatch& batch, const Mat4& projection, bool depthTest) = 0;
    // Copies a target's pixels (nullptr: the screen) bottom row first.
    virtual bool ReadPixels(RenderTexture* target, int width, int height, std::vector<std::uint8_t>& rgba) = 0;
    virtual void EndFrame() {}
    // Waits until the GPU has drawn everything asked so far (for timing).
    virtual void Finish() {}
};

} // namespace Engine
