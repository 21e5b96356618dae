/*
 * Carries one banknote from its starting place to the shredder, to the stack or back again.
 * SetData dresses and resets the note with input off; once it is enabled, a drag only moves a
 * target, and Update eases the note after that target, reports its place between two borders and
 * stores what a release would do. A release runs that stored action, which sets a new target and,
 * for shredder or stack, a callback. Update runs the callback on arrival, and there input goes off
 * and the outcome's event is raised.
 */
#include "game/minigames/framework/MoneyBehaviour.h"

#include "game/minigames/framework/Feedback.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "game/minigames/framework/AssetsManager.h"
#include "game/minigames/framework/FieldInPlay.h"
#include "engine/render/MeshRenderer.h"
#include "engine/animation/Animator.h"
#include "game/minigames/framework/GameFieldLooks.h"
#include "game/minigames/framework/InputPositionUtil.h"
#include "game/minigames/framework/MoneyStackBehaviour.h"
#include "game/minigames/framework/ShredderBehaviour.h"

#include <cmath>

namespace GameMechBehaviours::GameItems {

// The events are static and shared by all notes, so this drops the subscribers of every note, not
// those of one.
void MoneyBehaviour::ClearEvents() {
    MoneyMoved.Clear();
    MoneyShredded.Clear();
    MoneyPlacedToStack.Clear();
}

void MoneyBehaviour::Awake() {
    PlayerInputBase::Awake();
    _smoothDampTime = 0.1f;
    // The starting pose is read before a drag or a level moves the note. Position is kept in world
    // space and rotation in local space, and each must be written back through the matching
    // setter.
    _initialMoneyPosition = GetTransform().Position();
    _initialMoneyRotation = GetTransform().LocalEulerAngles();
    _targetMovementPosition = _initialMoneyPosition;
    // Height at which a dragged note is carried: one that starts at y 0.1 travels at 0.95.
    _positionY = _initialMoneyPosition.y + POSITION_Y_OFFSET;
    if (_links.MeshContainer != nullptr) {
        _meshInitialLocalPosition = _links.MeshContainer->GetTransform().LocalPosition();
        _meshInitialLocalRotation = _links.MeshContainer->GetTransform().LocalRotation();
    }
}

void MoneyBehaviour::Start() {
    PlayerInputBase::Start();
    ComputeDropBorders();
}

// Each border lies 35 % of the gap inward from its side. With the shredder at x -2 and the stack
// at x 2 the gap is 4 and d is 1.4, so the borders are -0.6 and 0.6. The sums take the shredder to
// be on the side of the smaller x. While a link is absent nothing is stored and a later call tries
// again.
void MoneyBehaviour::ComputeDropBorders() {
    if (_links.Shredder == nullptr || _links.MoneyStack == nullptr) {
        return;
    }
    const float shredderX = _links.Shredder->GetTransform().Position().x;
    const float stackX = _links.MoneyStack->GetTransform().Position().x;
    const float d = std::abs(stackX - shredderX) * 0.5f * 0.7f;
    _dropMoneyLeftBorder = shredderX + d;
    _dropMoneyRightBorder = stackX - d;
    _bordersKnown = true;
}

void MoneyBehaviour::SetData(std::optional<MoneyTypes> type) { SetData(type, NoteDetails{}); }

void MoneyBehaviour::SetData(std::optional<MoneyTypes> type, const NoteDetails& details) {
    // Tweens of the note's last trip are cancelled first; a shredder flight still under way would
    // otherwise go on moving the reused note and hide it at its end.
    _rotateTweenWrapper.Cancel(false);
    _shredTweenWrapper.Cancel(false);
    if (!type) {
        // Hidden, in the looks every note is built with.
        _value = NoteDetails::DefaultValue;
        _doodleMaterial.clear();
        _fakeUVMaterial.clear();
        _moneyType = MoneyTypes::Ok;
        DressFields();
        Owner().SetActive(false);
        return;
    }
    SetEnabled(false);
    _moveCallback = nullptr;
    _targetMovementPosition = _initialMoneyPosition;
    _moneyType = *type;
    _value = details.Value;
    HideAllFields();
    auto show = [](Engine::GameObject* field) {
        if (field != nullptr) {
            field->SetActive(true);
        }
    };
    switch (*type) {
    case MoneyTypes::Fake:
        _fakeUVMaterial = details.Look.empty() ? Managers::AssetsManager::GetRandomFakeUVMaterial() : details.Look;
        show(_links.FakeUVField);
        show(_links.MagnifiedNormalField);
        break;
    case MoneyTypes::Doodled:
        _doodleMaterial = details.Look.empty() ? Managers::AssetsManager::GetRandomDoodleMaterial() : details.Look;
        show(_links.UVField);
        show(_links.MagnifiedDoodleField);
        break;
    case MoneyTypes::Ok:
        show(_links.UVField);
        show(_links.MagnifiedNormalField);
        break;
    default:
        // Game logic never throws: a value outside the set leaves the note hidden.
        Ctx().GetLog().Error("MoneyBehaviour.SetData: money type out of range");
        Owner().SetActive(false);
        return;
    }
    DressFields();
    // Zero is the note's place on its parent, while the movement target set above is the world
    // position read in Awake.
    GetTransform().SetLocalPosition(Engine::Vectors::Zero);
    GetTransform().SetLocalEulerAngles(_initialMoneyRotation);
    // SmoothDamp carries this speed from frame to frame, so a leftover would push the fresh note
    // off its place.
    velocity = Engine::Vec3(0.0f);
    if (_links.MeshContainer != nullptr) {
        _links.MeshContainer->GetTransform().SetLocalPosition(_meshInitialLocalPosition);
        _links.MeshContainer->GetTransform().SetLocalRotation(_meshInitialLocalRotation);
    }
    if (_links.Animator != nullptr) {
        _links.Animator->SetTrigger("Idle");
    }
    Owner().SetActive(true);
}

void MoneyBehaviour::DressFields() {
    if (_links.Looks == nullptr) {
        return;
    }
    using Look = Utilities::GameFieldLooks::NoteLook;
    // The fields this note's type hides keep the plain looks of a 100.
    auto dress = [this](Engine::GameObject* field, Look look, bool shown, const std::string& variant) {
        if (field == nullptr) {
            return;
        }
        if (auto* renderer = field->GetComponent<Engine::MeshRenderer>()) {
            renderer->SetMaterial(&_links.Looks->NoteMaterial(look, shown ? _value : NoteDetails::DefaultValue,
                                                              shown ? variant : std::string()));
        }
    };
    // A fake note of 50 gets its 50 on the face, the normal magnified field and the fake UV field;
    // the genuine UV field and the doodle field are hidden for it and are dressed as a 100 without
    // a variant.
    const bool doodled = _moneyType == MoneyTypes::Doodled;
    const bool fake = _moneyType == MoneyTypes::Fake;
    dress(_links.Face, Look::Face, true, {});
    dress(_links.MagnifiedNormalField, Look::Face, !doodled, {});
    dress(_links.UVField, Look::UvGenuine, !fake, {});
    dress(_links.MagnifiedDoodleField, Look::Doodled, doodled, _doodleMaterial);
    dress(_links.FakeUVField, Look::UvFake, fake, _fakeUVMaterial);
}

// The face is left out, as it shows for every type; SetData then turns on the two fields its type
// needs.
void MoneyBehaviour::HideAllFields() {
    for (Engine::GameObject* field :
         {_links.MagnifiedDoodleField, _links.MagnifiedNormalField, _links.UVField, _links.FakeUVField}) {
        if (field != nullptr) {
            field->SetActive(false);
        }
    }
}

// A new call replaces the waiting callback without running it, so one trip at most is pending.
void MoneyBehaviour::MoveToPosition(const Engine::Vec3& target, std::function<void()> onMoved) {
    _targetMovementPosition = target;
    _moveCallback = std::move(onMoved);
}

void MoneyBehaviour::Update() {
    // Links may be set after Start, so the borders are tried each frame until both ends are known.
    if (!_bordersKnown) {
        ComputeDropBorders();
    }
    Engine::Transform& transform = GetTransform();
    // The note's own position counts, not the finger's, and it is read before this frame's step.
    // With borders -0.6 and 0.6, x 0.3 reports 0.5, and x 0.9 is clamped to 1.
    const float p = transform.Position().x;
    const float t = Engine::MathUtil::LerpUnclamped(
        -1.0f, 1.0f, Engine::MathUtil::Clamp01(Engine::MathUtil::InverseLerp(_dropMoneyLeftBorder, _dropMoneyRightBorder, p)));
    MoneyMoved.Raise(t);
    // Exact comparison works here because clamping gives exactly 0 or 1 at and beyond a border,
    // which maps to exactly -1 or 1.
    if (t == -1.0f) {
        _dropAction = DropAction::ToShredder;
    } else if (t == 1.0f) {
        _dropAction = DropAction::ToStack;
    } else {
        _dropAction = DropAction::Back;
    }
    transform.SetPosition(Engine::MathUtil::SmoothDamp(transform.Position(), _targetMovementPosition, velocity,
                                                       _smoothDampTime, Ctx().GetTime().DeltaTime()));
    // Easing only creeps up on its target, so coming within ArrivalDistance counts as arrival.
    if (_moveCallback && glm::distance(transform.Position(), _targetMovementPosition) < ArrivalDistance) {
        // The callback is taken out of the member before it runs, so it runs once and may itself
        // start another move without that being erased afterwards.
        auto callback = std::move(_moveCallback);
        _moveCallback = nullptr;
        callback();
    }
}

void MoneyBehaviour::OnObjectSelected(const Engine::PointerEvent& /*event*/) {
    if (!Enabled()) {
        return;
    }
    Managers::Feedback::PlayWithHaptic(Managers::Sounds::PickUp);
    Managers::Feedback::Vibrate(Haptics::HapticTypes::LightImpact, false);
}

void MoneyBehaviour::OnObjectDragged(const Engine::PointerEvent& event) {
    if (!Enabled()) {
        return;
    }
    if (Engine::Camera* camera = Utilities::FieldInPlay::GameFieldCamera()) {
        _targetMovementPosition = Utilities::InputPositionUtil::ScreenToWorldPosition(event.ScreenPosition, *camera, _positionY);
    }
}

void MoneyBehaviour::OnObjectReleased(const Engine::PointerEvent& /*event*/) {
    if (!Enabled()) {
        return;
    }
    Managers::Feedback::Play(Managers::Sounds::Drop);
    // The action was chosen in the last Update from where the note was, so a note still lagging
    // behind a quick finger can go back although the finger is past the border.
    RunDropAction();
}

void MoneyBehaviour::RunDropAction() {
    switch (_dropAction) {
    case DropAction::Back: DropBack(); break;
    case DropAction::ToShredder: DropToShredder(); break;
    case DropAction::ToStack: DropToStack(); break;
    }
}

void MoneyBehaviour::DropBack() {
    _moveCallback = nullptr;
    _targetMovementPosition = _initialMoneyPosition;
}

void MoneyBehaviour::RotateTo(const Engine::GameObject& point, float duration) {
    const Engine::Quat exact = point.GetTransform().Rotation();
    Engine::TweenHandle tween = Ctx().Tweens().Rotate(Owner(), point.GetTransform().EulerAngles(), duration);
    const Engine::Handle<Engine::GameObject> self = Owner().GetHandle();
    // The tween turns by Euler angles, so the exact rotation is set at the end. The handle, unlike
    // a plain pointer, yields null if the note is gone by then.
    tween.SetOnComplete([self, exact] {
        if (Engine::GameObject* note = self.Get()) {
            note->GetTransform().SetRotation(exact);
        }
    });
    _rotateTweenWrapper = Utilities::TweenWrapper(Ctx().Tweens(), tween, &Owner());
}

void MoneyBehaviour::DropToShredder() {
    Environment::ShredderBehaviour* shredder = _links.Shredder;
    if (shredder == nullptr || shredder->AnimationStartPoint() == nullptr || shredder->AnimationEndPoint() == nullptr) {
        DropBack();
        return;
    }
    RotateTo(*shredder->AnimationStartPoint(), 0.1f);
    // The end point was checked at release but is used only on arrival, so it and the shredder
    // must last until then.
    MoveToPosition(shredder->AnimationStartPoint()->GetTransform().Position(), [this, shredder] {
        _rotateTweenWrapper.Cancel(true);
        const Engine::Handle<Engine::GameObject> self = Owner().GetHandle();
        Engine::TweenHandle flight =
            Ctx().Tweens().Move(Owner(), shredder->AnimationEndPoint()->GetTransform().Position(), 1.5f);
        flight.SetOnComplete([self] {
            if (Engine::GameObject* note = self.Get()) {
                note->SetActive(false);
            }
        });
        _shredTweenWrapper = Utilities::TweenWrapper(Ctx().Tweens(), flight, &Owner());
        // True stands for a note that belonged here, that is, one doodled or fake.
        shredder->StartShredding(_moneyType != MoneyTypes::Ok);
        SetEnabled(false);
        // Raised as the note enters the shredder, 1.5 seconds before its flight ends and hides it;
        // listeners must not take it for hidden yet.
        MoneyShredded.Raise(_moneyType);
    });
}

void MoneyBehaviour::DropToStack() {
    Environment::MoneyStackBehaviour* stack = _links.MoneyStack;
    if (stack == nullptr || stack->AnimationStartPoint() == nullptr) {
        DropBack();
        return;
    }
    // The stack reacts at release, while the note is still on its way; the event waits for the
    // arrival.
    stack->AddMoney(_moneyType == MoneyTypes::Ok);
    // A slower glide for this trip only, put back to 0.1 in the callback.
    _smoothDampTime = 0.15f;
    RotateTo(*stack->AnimationStartPoint(), 0.1f);
    MoveToPosition(stack->AnimationStartPoint()->GetTransform().Position(), [this] {
        SetEnabled(false);
        MoneyPlacedToStack.Raise(_moneyType);
        _smoothDampTime = 0.1f;
        Owner().SetActive(false);
    });
}

} // namespace GameMechBehaviours::GameItems
