#pragma once

#include "engine/core/Color.h"

#include <string>

namespace Engine {

class Texture;

// How a surface is shaded. Shared by every renderer that points at it;
// a renderer changes its own colour or texture with SetColor/SetTexture
// without touching the others.
class Material {
public:
    enum class Shading { UnlitColor, UnlitTexture, Lit };
    enum class Blend { Opaque, Transparent, Additive };

    std::string Name;
    Shading Kind = Shading::Lit;
    Blend BlendMode = Blend::Opaque;
    Color MainColor = Colors::White;
    // Not owned; nullptr draws plain colour. Used by UnlitTexture and Lit.
    const Texture* MainTexture = nullptr;
    // A light edge where the surface turns away from the camera (Lit only).
    bool Rim = false;
    Color RimColor = Colors::White;
    float RimPower = 3.0f;
    bool DoubleSided = false;

    bool IsTransparent() const { return BlendMode != Blend::Opaque; }
    bool IsLit() const { return Kind == Shading::Lit; }
    bool UsesTexture() const { return Kind != Shading::UnlitColor && MainTexture != nullptr; }
};

} // namespace Engine
