/*
 * Turns pointer input into an iron that glides after the finger and paints the active note beneath
 * it. Selecting grabs the tool and starts the steam, and dragging only moves the aim. Update does
 * the moving and, while the tool is held, the painting, so paint lands where the iron really is
 * and not where the finger is. Releasing counts the painted texels and raises MoneyFullyIroned
 * when there are enough.
 */
#include "game/minigames/money_ironing/IronBehaviour.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/painting/PaintableSurface.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/money_ironing/IroningMoneyMiniGameManager.h"

namespace GameMechBehaviours::GameItems {

using IroningMoneyMiniGame::IroningMoneyMiniGameManager;

void IronBehaviour::SetLinks(const Links& links) {
    _smoothDampTime = links.SmoothDampTime;
    _meshContainer = links.MeshContainer;
    _steamEffect = links.SteamEffect;
    _color = links.PaintColor;
}

void IronBehaviour::Awake() {
    PlayerInputBase::Awake();
    // Gets the mesh container as SetLinks left it, so the links have to be set before Awake;
    // otherwise it is null here.
    _tool.Rest(GetTransform(), _meshContainer);
}

void IronBehaviour::OnObjectSelected(const Engine::PointerEvent& /*event*/) {
    // Forgetting the last point makes each grab begin a new stroke, not a line from where the iron
    // was last lifted.
    _lastUv.reset();
    if (_steamEffect != nullptr) {
Managers::SoundManager::Play(Managers::Sounds::Steam);
        _steamEffect->Play();
    }
    _tool.Grab(Ctx(), _meshContainer);
}

void IronBehaviour::OnObjectDragged(const Engine::PointerEvent& event) {
    ironDragged.Raise();
    _tool.Drag(event, IroningMoneyMiniGameManager::Camera());
    const bool medium = Ctx().GetRandom().Range(0, 2) == 0;
    Managers::VibrationManager::Vibrate(medium ? Haptics::HapticTypes::MediumImpact : Haptics::HapticTypes::LightImpact,
                                        false);
}

void IronBehaviour::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    _lastUv.reset();
    if (_steamEffect != nullptr) {
        _steamEffect->Stop();
    }
    _tool.Release(Ctx(), _meshContainer);
    // Only the note on the board counts: a texel count over every surface
    // of the scene would carry paint over from notes already on the pile.
    const Engine::PaintableSurface* surface = IroningMoneyMiniGameManager::ActiveSurface();
    // The count must exceed the limit: with a limit of 16500, 16500 texels are not enough and
    // 16501 are. Below that no event is raised, and the paint stays for the next pass.
    if (surface != nullptr && surface->CountOf(_color) > IroningMoneyMiniGame::IroningMoneyMiniGameManager::FullPaintTexels()) {
        MoneyFullyIroned.Raise(true);
    }
}

void IronBehaviour::Paint() {
    Engine::PaintableSurface* surface = IroningMoneyMiniGameManager::ActiveSurface();
    if (surface == nullptr || !surface->IsActiveAndEnabled()) {
        // Breaks the stroke when no note can be painted, so the next note does not get a line
        // starting at a point on the former one.
        _lastUv.reset();
        return;
    }
    const std::optional<Engine::Vec2> uv = surface->WorldToUv(GetTransform().Position());
    // Off the note there is no uv. Coming back on starts afresh, with no streak between the exit
    // and entry points.
    if (!uv) {
        _lastUv.reset();
        return;
    }
    const Engine::PaintableSurface::Brush brush{.Paint = _color, .Radius = SoleRadius};
    // The first point of a stroke is joined to itself and leaves one dab. Later frames join the
    // previous point to the new one, say (0.2, 0.5) to (0.3, 0.5), so a fast move leaves no gaps.
    surface->PaintStroke(_lastUv.value_or(*uv), *uv, brush);
    _lastUv = uv;
}

void IronBehaviour::Update() {
    // Runs whether or not the iron is held, and before Paint, which reads the position just set.
    _tool.Follow(GetTransform(), velocity, _smoothDampTime, Ctx().GetTime().DeltaTime());
    if (_tool.IsHeld()) {
        Paint();
    }
}

} // namespace GameMechBehaviours::GameItems
