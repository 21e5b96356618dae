/*
 * Mirrors a paint surface in a texture: SetSurface creates the texture at the surface's size, and
 * LateUpdate copies the pixels when they are marked dirty.
 */
#include "game/minigames/money_ironing/PaintTraceView.h"

#include "engine/app/Context.h"
#include "engine/painting/PaintableSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <cstring>

namespace IroningMoneyMiniGame {

// Defined here because destroying the unique_ptr needs the full Texture type, which the header
// only declares.
PaintTraceView::~PaintTraceView() = default;

void PaintTraceView::SetSurface(Engine::PaintableSurface* surface) {
    _surface = surface;
    if (_surface == nullptr) {
        return;
    }
    auto created = Engine::Texture::Create(_surface->Width(), _surface->Height());
    if (!created) {
        return;
    }
    _texture = std::move(created).Value();
    if (auto* renderer = GetComponent<Engine::Renderer>()) {
        renderer->SetTexture(_texture.get());
    }
}

void PaintTraceView::LateUpdate() {
    if (_surface == nullptr || _texture == nullptr || !_surface->IsTextureDirty()) {
        return;
    }
    // Both are RGBA rows from the bottom (v = 0) up.
    const auto& pixels = _surface->Pixels();
    auto& target = _texture->Pixels();
    // Surface pixels count as four bytes each: 200 x 100 = 20,000 pixels need 80,000 bytes.
    if (target.size() == pixels.size() * 4) {
        std::memcpy(target.data(), pixels.data(), target.size());
        _texture->MarkChanged();
    }
    _surface->ClearTextureDirty();
}

} // namespace IroningMoneyMiniGame
