#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {
class Camera;
class GameObject;
class Material;
class MeshRenderer;
class RenderTexture;
} // namespace Engine

namespace GameMechBehaviours::GameItems {

// What a hand tool shows of the note under it, only inside its disc (the UV
// lamp's lit spot, the glass's lens). A camera straight above the spot the
// player looks at through the disc films one layer (the notes' hidden
// looks) into a texture of its own, which the disc then shows: so the look
// appears where the disc is and nowhere else, upright and the right way
// round whatever the tool's turn. Magnification above 1 shows a smaller
// patch filling the same disc.
class ToolView : public Engine::Component {
public:
    struct Settings {
        // A disc renderer of this world radius in its object's xz plane.
        Engine::MeshRenderer* Disc = nullptr;
        float DiscRadius = 0.5f;
        // The height of the notes' faces, where the player's line of sight
        // through the disc is followed down to.
        float SurfaceHeight = 0.03f;
        float Magnification = 1.0f;
        std::uint32_t CullingMask = 0;
        // Where the layer shows nothing (clear: the disc's own look shows).
        Engine::Color Background = Engine::Colors::Clear;
        int TextureSize = 256;
        // While false the disc keeps its own material and nothing is filmed;
        // empty: whenever the disc is shown.
        std::function<bool()> ShowWhile;
    };

    ToolView();
    ~ToolView() override;

    // The viewer is the camera the player sees the tool through.
    void Configure(Settings settings, Engine::Camera* viewer);

    bool IsShowing() const { return _showing; }
    Engine::Camera* ViewCamera() const { return _camera; }
    // The spot on the notes' plane the disc shows now.
    const Engine::Vec3& LookedAt() const { return _lookedAt; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Show(bool show);

    Settings _settings;
    Engine::Camera* _viewer = nullptr;
    Engine::Camera* _camera = nullptr;
    std::unique_ptr<Engine::RenderTexture> _texture;
    std::unique_ptr<Engine::Material> _material;
    const Engine::Material* _ownMaterial = nullptr;
    Engine::Vec3 _lookedAt{0.0f};
    bool _showing = false;
};

} // namespace GameMechBehaviours::GameItems
