#pragma once

#include "engine/render/RenderBackend.h"

namespace Engine {

// Does nothing; the render system still counts what it would have drawn.
class NullRenderBackend final : public RenderBackend {
public:
    bool IsNull() const override { return true; }
    void BeginTarget(RenderTexture*, int, int, const PixelRect&) override {}
    void Clear(bool, bool, const Color&) override {}
    void BeginPass(const PassState&) override {}
    void BindMaterial(const Material&) override {}
    void DrawMesh(const Mesh&, const MeshDraw&) override {}
    void DrawQuads(const QuadBatch&, const Mat4&, bool) override {}
    bool ReadPixels(RenderTexture*, int, int, std::vector<std::uint8_t>&) override { return false; }
};

} // namespace Engine
