#pragma once

#include "engine/render/Texture.h"

namespace Engine {

// A texture cameras draw into (a frame buffer on the GPU). Its pixels live
// only on the GPU; RenderSystem::ReadPixels copies them back.
class RenderTexture : public Texture {
public:
    enum class DepthBuffer { None, Depth16, Depth24 };

    static Result<std::unique_ptr<RenderTexture>> Create(int width, int height, DepthBuffer depth = DepthBuffer::Depth24);

    DepthBuffer Depth() const { return _depth; }
    bool IsRenderTarget() const override { return true; }

private:
    RenderTexture(int width, int height, DepthBuffer depth) : Texture(width, height, false), _depth(depth) {}

    DepthBuffer _depth;
};

} // namespace Engine
