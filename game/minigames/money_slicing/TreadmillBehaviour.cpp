/*
 * Runs the strip of notes past the cutting line and decides what becomes of each. Update moves the
 * notes, adds new ones at the back and gives up a leading note that has run too far. A tap brakes
 * the belt and starts the guillotine, whose Cut event judges the leading note and whose
 * AnimFinished event lets the belt run again. _moneysOnTheBelt is kept in belt order, front note
 * first, and the two lists fed by the line's trigger tell whether a body or a seam is under the
 * blade.
 */
#include "game/minigames/money_slicing/TreadmillBehaviour.h"

#include "engine/animation/Animator.h"
#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/input/PointerEvent.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/EasyTutorialHandler.h"
#include "game/core/VibrationManager.h"
#include "game/minigames/framework/CollisionDetector.h"
#include "game/minigames/framework/InputEventHandler.h"
#include "game/minigames/money_slicing/GuillotineBehaviour.h"
#include "game/minigames/money_slicing/MoneyBehaviour.h"
#include "game/minigames/money_slicing/MoneySlicingMiniGameManager.h"
#include "game/minigames/money_slicing/MoneyTrioBehaviour.h"

#include <algorithm>
#include <cmath>

namespace GameMechBehaviours::MiniGames::MoneySlicing {
namespace {

using Managers::VibrationManager;
using Haptics::HapticTypes;
using ObjectHandle = Engine::Handle<Engine::GameObject>;

void Remove(std::vector<ObjectHandle>& list, const Engine::GameObject& object) {
    const ObjectHandle handle = object.GetHandle();
    list.erase(std::remove(list.begin(), list.end(), handle), list.end());
}

} // namespace

Engine::Vec3 TreadmillBehaviour::SliceLinePosition() const {
    return _links.SliceLine != nullptr ? _links.SliceLine->GetTransform().Position() : Engine::Vec3(0.0f);
}

// Takes the level's settings from the manager's static template, so the manager must have chosen
// it before this runs. The direction and the overrun point are worked out once here; moving the
// entry, the end or the line later does not change them.
void TreadmillBehaviour::Awake() {
    const MoneySlicingMiniGameManager::NotePrefab& prefab = MoneySlicingMiniGameManager::MoneyPrefab();
    _moneyBehaviourPrefab = prefab.Template;
    _links.TargetMoneyCount = prefab.TargetMoneyCount;
    _links.OnBeltMovementSpeedMultiplier = prefab.SpeedMultiplier;
    // Only the bundles the level's notes need are on the table.
    const std::size_t needed = static_cast<std::size_t>((_links.TargetMoneyCount + 2) / 3);
    for (std::size_t i = needed; i < _links.TrioBehaviours.size(); ++i) {
        _links.TrioBehaviours[i]->Owner().SetActive(false);
    }
    // Shrinks the list but does not grow it: resizing one that is too short would fill it with
    // null pointers.
    if (_links.TrioBehaviours.size() > needed) {
        _links.TrioBehaviours.resize(needed);
    }
    if (_links.GuillotineParticleSystemRenderer != nullptr) {
        _links.GuillotineParticleSystemRenderer->Sprite = prefab.Sprite;
    }
    if (_links.LineRenderer != nullptr) {
        _defaultLineColor = _links.LineRenderer->MainColor;
    }
    if (!_links.TrioBehaviours.empty()) {
        _trioSubscription = _links.TrioBehaviours.front()->Filled.Subscribe([this] { OnTrioFilled(); });
    }
    if (_links.LineDetector != nullptr) {
        _subscriptions.push_back(
            _links.LineDetector->TriggerEntered.Subscribe([this](Engine::Collider& other) { OnLineEnter(other); }));
        _subscriptions.push_back(
            _links.LineDetector->TriggerExited.Subscribe([this](Engine::Collider& other) { OnLineExit(other); }));
    }
    if (_links.Guillotine != nullptr) {
        _subscriptions.push_back(_links.Guillotine->Cut.Subscribe([this] { OnCut(); }));
        _animFinishedSubscription = _links.Guillotine->AnimFinished.Subscribe([this] { OnAnimFinished(); });
    }
    if (_links.TouchArea != nullptr) {
        _subscriptions.push_back(_links.TouchArea->PointerDowned.Subscribe(
            [this](const Engine::PointerEvent& event) { OnPointerDowned(event); }));
    }
    _defaultBeltSpeed = _beltSpeed;
    // CreateMoneys divides by the width, so it is kept above zero.
    _moneyWidth = std::max(0.01f, prefab.Width);

    Engine::Scene& scene = GetScene();
    _seperationLayer = scene.Layers().NameToLayer("Shredder");
    const int moneyLayer = scene.Layers().NameToLayer("Money");
    _acceptableLayers = 0;
    for (int layer : {moneyLayer, _seperationLayer}) {
        if (layer >= 0) {
            _acceptableLayers |= Engine::LayerRegistry::Mask(layer);
        }
    }
    if (_links.MoneyInitPointTransform != nullptr && _links.BeltEndPointTransform != nullptr) {
        const Engine::Vec3 d = glm::normalize(_links.BeltEndPointTransform->GetTransform().Position() -
                                              _links.MoneyInitPointTransform->GetTransform().Position());
        // d has length 1, so the gap is not scaled by the speed. For a belt running along -z with
        // the line at z 0 and a gap of 1.3, the point lies at z -1.3.
        _corruptionPosition = SliceLinePosition() + d * _links.GapToLiveAfterSliceLine;
        _direction = d * _links.OnBeltMovementSpeedMultiplier;
        if (_links.Animator != nullptr) {
            _links.Animator->SetSpeed(_links.OnBeltMovementSpeedMultiplier);
        }
    }
}

void TreadmillBehaviour::Update() {
    if (_links.Animator != nullptr) {
        _links.Animator->SetFloat("Speed", _beltSpeed);
    }
    if (_beltSpeed > 0.0f) {
        _velocity = _direction * _beltSpeed * Ctx().GetTime().DeltaTime();
        MoveMoneys();
    }
    CreateMoneys();
    CheckOverrun();
    if (_moneysOnTheBelt.empty() && _initedMoneyCount >= _links.TargetMoneyCount) {
        _ignoreInput = true;
        // A guillotine still in motion would otherwise reach OnAnimFinished, which starts the belt
        // and takes taps again.
        _animFinishedSubscription.Reset();
        Ctx().Trace().Write("MoneySlicingBeltEmpty", {{"notes", _initedMoneyCount}});
        // Disabled before the event goes out, so NoMoneysLeft is not raised again on the next
        // frame. With Update off, the slats have to be stopped here.
        SetEnabled(false);
        if (_links.Animator != nullptr) {
            _links.Animator->SetFloat("Speed", 0.0f);
        }
        NoMoneysLeft.Raise();
    }
}

void TreadmillBehaviour::MoveMoneys() {
    for (MoneyBehaviour* money : _moneysOnTheBelt) {
        Engine::Transform& transform = money->GetTransform();
        transform.SetPosition(transform.Position() + _velocity);
    }
}

void TreadmillBehaviour::CreateMoneys() {
    if (_initedMoneyCount >= _links.TargetMoneyCount || _links.MoneyInitPointTransform == nullptr) {
        return;
    }
    const Engine::Vec3 entry = _links.MoneyInitPointTransform->GetTransform().Position();
    if (_moneysOnTheBelt.empty()) {
        CreateMoney(entry);
        return;
    }
    // Measured from the back note's joint to the entry: with a width of 1, a distance of 0.4 adds
    // nothing and 2.3 adds two notes. They are set at the joint rather than at the entry, so a
    // long frame leaves no gap in the strip.
    const float distance = glm::length(_moneysOnTheBelt.back()->NextMoneyPlacementPosition() - entry);
    // Counted once per frame, and never past the level's notes.
    const int n = std::min(static_cast<int>(std::floor(distance / _moneyWidth)),
                           _links.TargetMoneyCount - _initedMoneyCount);
    for (int i = 0; i < n; ++i) {
        CreateMoney(_moneysOnTheBelt.back()->NextMoneyPlacementPosition());
    }
}

MoneyBehaviour& TreadmillBehaviour::CreateMoney(const Engine::Vec3& position) {
    Engine::Scene& scene = GetScene();
    scene.BeginBuild();
    Engine::GameObject& object = scene.Instantiate(_moneyBehaviourPrefab, _links.MoneyContainer);
    // Switched off before the build ends and on again once it is placed, turned and counted, so
    // the note does not show or touch the line at a wrong spot.
    object.SetActive(false);
    scene.EndBuild();
    object.GetTransform().SetPosition(position);
    // Faces back up the belt, since a note's body lies along its forward axis behind the pivot;
    // the front edge then leads.
    object.GetTransform().SetRotation(Engine::MathUtil::LookRotation(-_direction, Engine::Vectors::Up));
    auto* money = object.GetComponent<MoneyBehaviour>();
    assert(money != nullptr);
    _moneysOnTheBelt.push_back(money);
    ++_initedMoneyCount;
    object.SetActive(true);
    return *money;
}

void TreadmillBehaviour::CheckOverrun() {
    if (_moneysOnTheBelt.empty()) {
        return;
    }
    MoneyBehaviour& leading = *_moneysOnTheBelt.front();
    // Before the limit this vector points against the travel, at an angle near 180 degrees; beyond
    // it the angle falls towards 0. A vector of almost no length has no usable angle, so that
    // frame is passed over.
    _calculationVector = leading.SlicablePointPosition() - _corruptionPosition;
    if (glm::length(_calculationVector) < 1e-5f ||
        Engine::MathUtil::Angle(_calculationVector, _direction) >= OverrunAngle) {
        return;
    }
    // The last note has no successor to be cut from, so running past the line puts it into a
    // bundle instead of ruining it.
    const bool last = _moneysOnTheBelt.size() == 1 && _initedMoneyCount >= _links.TargetMoneyCount;
    TakeLeadingMoney();
    if (!last) {
        leading.Corrupt();
        VibrationManager::Vibrate(HapticTypes::MediumImpact, false);
    } else {
        PlaceIntoTrio(leading);
        VibrationManager::Vibrate(HapticTypes::Success, false);
    }
}

MoneyBehaviour* TreadmillBehaviour::TakeLeadingMoney() {
    if (_moneysOnTheBelt.empty()) {
        return nullptr;
    }
    MoneyBehaviour* leading = _moneysOnTheBelt.front();
    _moneysOnTheBelt.erase(_moneysOnTheBelt.begin());
    return leading;
}

void TreadmillBehaviour::PlaceIntoTrio(MoneyBehaviour& money) {
    if (_links.TrioBehaviours.empty()) {
        // Too few bundles for the level's notes: the note still counts.
        Ctx().GetLog().Error("TreadmillBehaviour: no bundle left for a note");
        MoneyTrioBehaviour::MoneyPlaced.Raise();
        money.Owner().SetActive(false);
        GetScene().Destroy(money.Owner());
        return;
    }
    _links.TrioBehaviours.front()->PlaceMoney(money);
}

// Runs inside PlaceMoney of the bundle that has just filled, so that bundle leaves the list but is
// not destroyed. The next one, if there is one, becomes the target for later notes.
void TreadmillBehaviour::OnTrioFilled() {
    _trioSubscription.Reset();
    if (!_links.TrioBehaviours.empty()) {
        _links.TrioBehaviours.erase(_links.TrioBehaviours.begin());
    }
    if (!_links.TrioBehaviours.empty()) {
        _trioSubscription = _links.TrioBehaviours.front()->Filled.Subscribe([this] { OnTrioFilled(); });
    }
}

bool TreadmillBehaviour::IsAcceptable(const Engine::GameObject& object) const {
    return object.Layer >= 0 && (Engine::LayerRegistry::Mask(object.Layer) & _acceptableLayers) != 0;
}

void TreadmillBehaviour::OnLineEnter(Engine::Collider& other) {
    Engine::GameObject& object = other.Owner();
    if (!IsAcceptable(object)) {
        return;
    }
    if (object.Layer == _seperationLayer) {
        _separationsLineOnLine.push_back(object.GetHandle());
        UpdateLineColor();
    } else {
        _moneysOnLine.push_back(object.GetHandle());
    }
}

void TreadmillBehaviour::OnLineExit(Engine::Collider& other) {
    Engine::GameObject& object = other.Owner();
    if (!IsAcceptable(object)) {
        return;
    }
    if (object.Layer == _seperationLayer) {
        Remove(_separationsLineOnLine, object);
        UpdateLineColor();
    } else {
        Remove(_moneysOnLine, object);
    }
}

void TreadmillBehaviour::UpdateLineColor() {
    if (_separationsLineOnLine.empty()) {
        if (_links.LineRenderer != nullptr) {
            _links.LineRenderer->MainColor = _defaultLineColor;
        }
        FinishTutorial();
        return;
    }
    if (_links.LineRenderer != nullptr) {
        _links.LineRenderer->MainColor = _links.OnLineColor;
    }
    // The tapping hint comes back with each new seam until the first clean cut.
    if (!_correctCutOccured) {
        if (_links.EasyTutorialHandler != nullptr) {
            _links.EasyTutorialHandler->ShowTutorial(0, 0.0f);
        }
    }
}

void TreadmillBehaviour::FinishTutorial() {
    if (_links.EasyTutorialHandler != nullptr) {
        _links.EasyTutorialHandler->Finish();
    }
}

// A tap starts the blade but does not judge the cut: OnCut does that by what is on the line at its
// moment, and the belt may still be braking. Further taps are ignored until OnAnimFinished.
void TreadmillBehaviour::OnPointerDowned(const Engine::PointerEvent& event) {
    if (_ignoreInput || event.PointerId != 0) {
        return;
    }
    _ignoreInput = true;
    Managers::SoundManager::PlayWithHaptic(Managers::Sounds::Cut);
    VibrationManager::Vibrate(HapticTypes::LightImpact, false);
    if (_links.Guillotine != nullptr) {
        _links.Guillotine->PlayGuillotineAnimation();
    }
    FinishTutorial();
    // Both tweens write _beltSpeed, so one still speeding up has to end before braking starts from
    // the current value.
    _resumeTweenWrapper.Cancel(false);
    auto tween = Ctx().Tweens()
                     .Value(_beltSpeed, 0.0f, BrakeDuration, [this](float value) { _beltSpeed = value; })
                     .SetOwner(Owner());
    _stopTweenWrapper = Utilities::TweenWrapper(Ctx().Tweens(), tween, &Owner());
}

void TreadmillBehaviour::OnCut() {
    // With no note body on the line the blade hits nothing: no flecks, and no note is taken.
    if (_moneysOnLine.empty()) {
        return;
    }
    if (_links.Particles != nullptr) {
        _links.Particles->SetActive(false);
        _links.Particles->SetActive(true);
    }
    MoneyBehaviour* money = TakeLeadingMoney();
    if (money == nullptr) {
        return;
    }
    // A seam on the line means the blade meets the joint behind the leading note, which comes off
    // whole; otherwise it went through the body.
    if (!_separationsLineOnLine.empty()) {
        _correctCutOccured = true;
        Ctx().Trace().Write("MoneySlicingCut", {{"clean", true}});
        PlaceIntoTrio(*money);
        VibrationManager::Vibrate(HapticTypes::Success, false);
    } else {
        Ctx().Trace().Write("MoneySlicingCut", {{"clean", false}});
        money->Corrupt();
        // Taken off the list directly, so that a ruined note cannot make the next cut seem to hit
        // something.
        Remove(_moneysOnLine, money->Owner());
        VibrationManager::Vibrate(HapticTypes::Warning, false);
    }
}

// Speeds the belt up from whatever braking has left to the speed it had on waking. Taps count
// again at once, before full speed is reached.
void TreadmillBehaviour::OnAnimFinished() {
    _stopTweenWrapper.Cancel(false);
    auto tween = Ctx().Tweens()
                     .Value(_beltSpeed, _defaultBeltSpeed, BrakeDuration, [this](float value) { _beltSpeed = value; })
                     .SetOwner(Owner());
    _resumeTweenWrapper = Utilities::TweenWrapper(Ctx().Tweens(), tween, &Owner());
    _ignoreInput = false;
}

} // namespace GameMechBehaviours::MiniGames::MoneySlicing
