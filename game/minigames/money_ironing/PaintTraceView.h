#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Engine {
class PaintableSurface;
class Texture;
} // namespace Engine

namespace IroningMoneyMiniGame {

// Shows the iron's trace: copies the surface's paint into a texture on the
// renderer of this object whenever the paint changed.
class PaintTraceView : public Engine::Component {
public:
    ~PaintTraceView() override;
    void SetSurface(Engine::PaintableSurface* surface);
    const Engine::Texture* TraceTexture() const { return _texture.get(); }

protected:
    void LateUpdate() override;

private:
    Engine::PaintableSurface* _surface = nullptr;
    std::unique_ptr<Engine::Texture> _texture;
};

} // namespace IroningMoneyMiniGame
