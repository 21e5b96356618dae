/*
 * Picks what a renderer draws with: its own colour or texture first, then the material's, then
 * white or no texture.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Material.h"

namespace Engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

// Must not be null, as the result is dereferenced. A material owned before is destroyed here.
Material& Renderer::SetOwnedMaterial(std::unique_ptr<Material> material) {
    _ownedMaterial = std::move(material);
    _material = _ownedMaterial.get();
    return *_ownedMaterial;
}

Color Renderer::InstanceColor() const {
    const Color base = _material != nullptr ? _material->MainColor : Colors::White;
    return _color ? *_color : base;
}

const Texture* Renderer::InstanceTexture() const {
    if (_texture != nullptr) {
        return _texture;
    }
    return _material != nullptr ? _material->MainTexture : nullptr;
}

} // namespace Engine
