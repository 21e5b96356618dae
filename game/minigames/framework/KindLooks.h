#pragma once

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneKit.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace GameMechBehaviours::MiniGames {

// The looks of a kind whose materials are all tinted as they are needed.
enum class NoLooks { Count };

// A kind's looks: the meshes and materials of its scene named by its own
// Shape and Look enums (each ending in Count), kept by the scene kit on the
// template's root, and the one way to make a part drawn with them. The kind
// fills Shapes and Looks in Fill, which Prepare (or the first part) calls
// once; a kind's looks holds nothing else but what is its own (a sprite, a
// mesh a tier).
template <typename ShapeKey, typename LookKey = NoLooks>
class KindLooks : public Engine::SceneKit {
public:
    // Builds everything once, before the first part; cheap to call again.
    void Prepare() {
        if (!_prepared) {
            _prepared = true;
            Fill();
        }
    }

    // A child of parent that only carries a renderer of the shape and look.
    Engine::GameObject& Part(Engine::GameObject& parent, std::string_view name, ShapeKey shape, LookKey look,
                             const Engine::Vec3& localPosition, const Engine::Vec3& scale,
                             const Engine::Vec3& eulerAngles = Engine::Vec3(0.0f)) {
        Prepare();
        return SceneKit::Shape(parent, name, Shapes[shape], Looks[look], localPosition, eulerAngles, scale).Owner();
    }

    // Gives an object made elsewhere a renderer of the shape and look.
    void Dress(Engine::GameObject& object, ShapeKey shape, LookKey look) {
        Prepare();
        object.AddComponent<Engine::MeshRenderer>(&Shapes[shape], &Looks[look]);
    }

    // The kit's plain colours, written as 0xRRGGBB as the kinds' palettes are.
    using SceneKit::Lit;
    using SceneKit::Unlit;
    Engine::Material& Lit(std::uint32_t rgb, std::string name, bool rim = false) {
        return Lit(Engine::Color::FromHex(rgb), std::move(name), rim);
    }
    Engine::Material& Unlit(std::uint32_t rgb, std::string name) {
        return Unlit(Engine::Color::FromHex(rgb), std::move(name));
    }

    // One plain colour, lit or not, for looks tinted as they are needed:
    // asked again, the same material.
    const Engine::Material& Plain(const Engine::Color& color, bool lit = true) {
        return Tinted(color, nullptr, lit ? Engine::Material::Shading::Lit : Engine::Material::Shading::UnlitColor);
    }

    // A picture with clear parts, seen from either side (a badge, a key
    // icon on a turning tile).
    Engine::Material& Decal(const Engine::Texture* texture, std::string name) {
        Engine::Material& decal = Textured(texture, std::move(name), Engine::Material::Shading::UnlitTexture,
                                           Engine::Material::Blend::Transparent);
        decal.DoubleSided = true;
        return decal;
    }

    // What Fill kept, for a renderer made or changed elsewhere.
    const Engine::Mesh& MeshOf(ShapeKey shape) const { return Shapes[shape]; }
    const Engine::Material& MaterialOf(LookKey look) const { return Looks[look]; }

protected:
    virtual void Fill() = 0;

    Table<ShapeKey, Engine::Mesh> Shapes;
    Table<LookKey, Engine::Material> Looks;

private:
    bool _prepared = false;
};

} // namespace GameMechBehaviours::MiniGames
