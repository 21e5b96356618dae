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
#include "game/minigames/framework/InputPositionUtil.h"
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
    _releaseTargetPosition = GetTransform().Position();
    _targetMovementPosition = _releaseTargetPosition;
    _positionYUp = _releaseTargetPosition.y + POSITION_Y_OFFSET;
    if (_meshContainer != nullptr) {
        _initialRotation = _meshContainer->GetTransform().LocalEulerAngles();
    }
}

void IronBehaviour::OnDestroy() {
    if (_turn != 0) {
        Ctx().Tweens().Cancel(_turn);
    }
}

void IronBehaviour::Turn(const Engine::Vec3& euler) {
    if (_meshContainer == nullptr) {
        return;
    }
    if (_turn != 0) {
        Ctx().Tweens().Cancel(_turn);
    }
    _turn = Ctx().Tweens().RotateLocal(*_meshContainer, euler, TurnDuration).Id();
}

void IronBehaviour::OnObjectSelected(const Engine::PointerEvent& /*event*/) {
    _held = true;
    _lastUv.reset();
    if (_steamEffect != nullptr) {
Managers::SoundManager::Play(Managers::Sounds::Steam);
        _steamEffect->Play();
    }
    Turn(_selectedRotation);
}

void IronBehaviour::OnObjectDragged(const Engine::PointerEvent& event) {
    ironDragged.Raise();
    if (const Engine::Camera* camera = IroningMoneyMiniGameManager::Camera()) {
        _targetMovementPosition =
            Utilities::InputPositionUtil::ScreenToWorldPosition(event.ScreenPosition, *camera, _positionYUp);
    }
    const bool medium = Ctx().GetRandom().Range(0, 2) == 0;
    Managers::VibrationManager::Vibrate(medium ? Haptics::HapticTypes::MediumImpact : Haptics::HapticTypes::LightImpact,
                                        false);
}

void IronBehaviour::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    _held = false;
    _lastUv.reset();
    if (_steamEffect != nullptr) {
        _steamEffect->Stop();
    }
    _targetMovementPosition = _releaseTargetPosition;
    Turn(_initialRotation);
    // Only the note on the board counts: a texel count over every surface
    // of the scene would carry paint over from notes already on the pile.
    const Engine::PaintableSurface* surface = IroningMoneyMiniGameManager::ActiveSurface();
    if (surface != nullptr && surface->CountOf(_color) > IroningMoneyMiniGame::IroningMoneyMiniGameManager::FullPaintTexels()) {
        MoneyFullyIroned.Raise(true);
    }
}

void IronBehaviour::Paint() {
    Engine::PaintableSurface* surface = IroningMoneyMiniGameManager::ActiveSurface();
    if (surface == nullptr || !surface->IsActiveAndEnabled()) {
        _lastUv.reset();
        return;
    }
    const std::optional<Engine::Vec2> uv = surface->WorldToUv(GetTransform().Position());
    if (!uv) {
        _lastUv.reset();
        return;
    }
    const Engine::PaintableSurface::Brush brush{.Paint = _color, .Radius = SoleRadius};
    surface->PaintStroke(_lastUv.value_or(*uv), *uv, brush);
    _lastUv = uv;
}

void IronBehaviour::Update() {
    const float dt = Ctx().GetTime().DeltaTime();
    GetTransform().SetPosition(
        Engine::MathUtil::SmoothDamp(GetTransform().Position(), _targetMovementPosition, velocity, _smoothDampTime, dt));
    if (_held) {
        Paint();
    }
}

} // namespace GameMechBehaviours::GameItems
