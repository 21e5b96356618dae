#pragma once

#include "engine/core/Math.h"
#include "engine/render/SceneKit.h"

#include <string_view>

namespace GameMechBehaviours::MiniGames {

// A kind's looks: the meshes and materials of its scene named by its own
// Shape and Look enums (each ending in Count), kept by the scene kit on the
// template's root, and the one way to make a part drawn with them. The kind
// fills Shapes and Looks in Fill, which Prepare (or the first part) calls
// once.
template <typename ShapeKey, typename LookKey>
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

protected:
    virtual void Fill() = 0;

    Table<ShapeKey, Engine::Mesh> Shapes;
    Table<LookKey, Engine::Material> Looks;

private:
    bool _prepared = false;
};

} // namespace GameMechBehaviours::MiniGames
