/*
 * Takes the key balloon from whole to burst and back. A tap goes through OnTappedOnTheItem to Pop,
 * and Pop can also be called directly for a pop outside play. Pop and ResetBubble work on the same
 * state in opposite directions (the flags, the colliders, the floating and the scale), so a change
 * to one usually needs its match in the other.
 */
#include "game/ui/Floating3DRewardedKeyBubbleUIElement.h"

#include "game/core/SoundManager.h"
#include "game/minigames/framework/Sounds.h"
#include "engine/app/Context.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/core/LevelIDs.h"
#include "game/core/LevelManager.h"
#include "services/analytics/TL_AnalyticsUtility.h"

namespace UI {

namespace TL = Vesperline::TransportLayer;

void Floating3DRewardedKeyBubbleUIElement::OnEnable() { ResetBubble(); }

void Floating3DRewardedKeyBubbleUIElement::ResetBubble() {
    // "Reset": the balloon is whole again (a pop still swelling ends here).
    Ctx().Tweens().CancelOwner(Owner().Id());
    // Set after the cancel above: a burst still running would write its own scale over this one.
    Owner().GetTransform().SetLocalScale(Engine::Vec3(1.0f));
    StartFloating();
    if (_links.KeyObject != nullptr) {
        _links.KeyObject->SetActive(true);
    }
    _blocked = false;
    _isInGamePopped = false;
    SetCollidersEnabled(true);
}

void Floating3DRewardedKeyBubbleUIElement::OnTappedOnTheItem() {
    if (_blocked) {
        return;
    }
    _blocked = true;
    Pop(true);
}

void Floating3DRewardedKeyBubbleUIElement::Pop(bool isInGamePop) {
    _isInGamePopped = isInGamePop;
    // Set here as well as in the tap handler, because Pop may be called without a tap.
    _blocked = true;
    if (Managers::LevelManager::HasSession()) {
        const auto& session = Managers::LevelManager::Session();
        TL::TL_AnalyticsUtility::SendEventWithParameters(
            "GD_KeyBalloon_Pop", {{"Level", session.CurrentLevelIndex() + 1},
                                  {"LevelTag", GameMechBehaviours::Level::Enums::LevelIDName(session.CurrentLevelID())},
                                  {"DuringLevel", isInGamePop ? 1 : 0}});
    }
    Ctx().Trace().Write("BubblePopped", {{"bubble", "Key"}, {"duringLevel", isInGamePop}});
    Managers::SoundManager::Play(Managers::Sounds::BubblePop);
    Managers::SoundManager::Play(Managers::Sounds::KeyCollected);
    StopFloating();
    SetCollidersEnabled(false);
    // "Pop": the balloon swells and bursts; the key stays until the keys
    // manager takes it out.
    if (Owner().ActiveInHierarchy()) {
        Engine::Transform* transform = &Owner().GetTransform();
        Ctx().Tweens()
            .Value(0.0f, 1.0f, PopSeconds,
                   [transform](float t) {
                       // The scale grows from 1 to 1.4 by t = 0.4, then shrinks to 0: at t = 0.7
                       // it is 1.4 * 0.3 / 0.6 = 0.7.
                       transform->SetLocalScale(Engine::Vec3(t < 0.4f ? 1.0f + t : std::max(0.0f, 1.4f * (1.0f - t) / 0.6f)));
                   })
            .SetIgnoreTimeScale(true)
            .SetOwner(Owner());
    }
    // Raised while the burst is only starting, so listeners must not expect the balloon to be gone
    // yet; IsInGamePopped is already set for them.
    Popped.Raise(*this);
}

void Floating3DRewardedKeyBubbleUIElement::OnHitToBorder() {} // "Hit": the wobble is in the balloon's look

void Floating3DRewardedKeyBubbleUIElement::SetCollidersEnabled(bool enabled) {
    for (Engine::Collider* collider : _links.Colliders) {
        if (collider != nullptr) {
            collider->SetEnabled(enabled);
        }
    }
}

} // namespace UI
