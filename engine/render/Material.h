#pragma once

#include "engine/core/Color.h"

#include <memory>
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

    // A lit plain colour: the everyday look of the game's toy-like objects.
    static std::unique_ptr<Material> LitColor(const Color& color, std::string name, bool rim = false) {
        auto material = std::make_unique<Material>();
        material->Name = std::move(name);
        material->Kind = Shading::Lit;
        material->MainColor = color;
        material->Rim = rim;
        return material;
    }
    // White under the texture, shaded and blended as asked.
    static std::unique_ptr<Material> WithTexture(const Texture* texture, std::string name,
                                                 Shading shading = Shading::UnlitTexture, Blend blend = Blend::Opaque) {
        auto material = std::make_unique<Material>();
        material->Name = std::move(name);
        material->Kind = shading;
        material->BlendMode = blend;
        material->MainTexture = texture;
        return material;
    }

    bool IsTransparent() const { return BlendMode != Blend::Opaque; }
    bool IsLit() const { return Kind == Shading::Lit; }
    bool UsesTexture() const { return Kind != Shading::UnlitColor && MainTexture != nullptr; }
};

} // namespace Engine
