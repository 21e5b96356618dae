/*
 * Films one layer from above into a texture and shows it on a tool's disc. Configure must run
 * first: it makes the texture, the camera and the material, and remembers the disc's own material.
 * LateUpdate then decides each frame whether the view shows, lets Show switch camera and material
 * together, and aims the camera where the player's sight through the disc meets the surface.
 */
#include "game/minigames/framework/ToolView.h"

#include "engine/app/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace GameMechBehaviours::GameItems {

ToolView::ToolView() = default;
// Defined here, where RenderTexture and Material are complete types, because the unique_ptr
// members need that to delete them.
ToolView::~ToolView() = default;

void ToolView::Configure(Settings settings, Engine::Camera* viewer) {
    _settings = std::move(settings);
    _viewer = viewer;
    auto created = Engine::RenderTexture::Create(_settings.TextureSize, _settings.TextureSize,
                                                 Engine::RenderTexture::DepthBuffer::Depth16);
    // On failure _camera and _material stay null, so LateUpdate returns early and the disc keeps
    // its own look.
    if (!created) {
        Ctx().GetLog().Error("ToolView: " + created.ErrorMessage());
        return;
    }
    _texture = std::move(created).Value();
    Engine::GameObject& cameraObject = Owner().CreateChild("ToolViewCamera");
    _camera = &cameraObject.AddComponent<Engine::Camera>();
    _camera->Orthographic = true;
    // A radius of 0.5 at magnification 2 gives 0.25, so a smaller patch fills the same disc. The
    // floor of 0.01 prevents a division by zero.
    _camera->OrthographicSize = _settings.DiscRadius / std::max(0.01f, _settings.Magnification);
    _camera->NearClip = 0.05f;
    _camera->FarClip = 20.0f;
    _camera->CullingMask = _settings.CullingMask;
    _camera->Clear = Engine::Camera::ClearMode::SolidColor;
    _camera->Background = _settings.Background;
    // Filmed before the cameras that show the disc.
    _camera->Depth = -10.0f;
    _camera->TargetTexture = _texture.get();
    _camera->SetEnabled(false);
    _material = std::make_unique<Engine::Material>(Engine::Material{
        .Name = "ToolView",
        .Kind = Engine::Material::Shading::UnlitTexture,
        .BlendMode = Engine::Material::Blend::Transparent,
        .MainTexture = _texture.get(),
    });
    if (_settings.Disc != nullptr) {
        // Taken before the first Show, while the disc still wears its own material.
        _ownMaterial = _settings.Disc->GetMaterial();
    }
}

// Acts only on a change, so LateUpdate can call it every frame.
void ToolView::Show(bool show) {
    if (show == _showing) {
        return;
    }
    _showing = show;
    if (_camera != nullptr) {
        _camera->SetEnabled(show);
    }
    if (_settings.Disc != nullptr && _material != nullptr) {
        _settings.Disc->SetMaterial(show ? _material.get() : _ownMaterial);
    }
}

// LateUpdate stops running once disabled, so the disc gets its own material back here.
void ToolView::OnDisable() { Show(false); }

void ToolView::LateUpdate() {
    Engine::MeshRenderer* disc = _settings.Disc;
    if (disc == nullptr || _camera == nullptr || _viewer == nullptr) {
        return;
    }
    const bool shown = disc->Owner().ActiveInHierarchy() && (!_settings.ShowWhile || _settings.ShowWhile());
    Show(shown);
    if (!shown) {
        return;
    }
    // The player's line of sight through the disc's centre, down to the notes.
    const Engine::Transform& discTransform = disc->GetTransform();
    const Engine::Vec3 centre = discTransform.Position();
    Engine::Vec3 sight = centre - _viewer->GetTransform().Position();
    _lookedAt = centre;
    // A level or upward sight never meets the surface, so the spot then stays straight below the
    // disc's centre.
    if (sight.y < -1e-4f) {
        // Scales the sight to drop 1 unit: (0.5, -2, 0) becomes (0.25, -1, 0), and a disc 1 unit
        // above the surface looks 0.25 further along x.
        sight /= -sight.y;
        _lookedAt = centre + sight * (centre.y - _settings.SurfaceHeight);
    }
    _lookedAt.y = _settings.SurfaceHeight;
    // Straight down, turned with the disc so that the picture keeps the
    // disc's own axes (its texture runs along x and z).
    const Engine::Vec3 forward = discTransform.Forward();
    // Only the heading is taken from the disc, so tilting the tool does not tilt the camera.
    const float yaw = std::atan2(forward.x, forward.z) * Engine::MathUtil::Rad2Deg;
    Engine::Transform& cameraTransform = _camera->GetTransform();
    cameraTransform.SetPosition(_lookedAt + Engine::Vec3(0.0f, 5.0f, 0.0f));
    // The right-hand rotation applies first: the camera is pitched to face down, then turned about
    // the vertical.
    cameraTransform.SetRotation(Engine::MathUtil::EulerToQuat(Engine::Vec3(0.0f, yaw, 0.0f)) *
                                Engine::MathUtil::EulerToQuat(Engine::Vec3(90.0f, 0.0f, 0.0f)));
}

} // namespace GameMechBehaviours::GameItems
