/*
 * Times a transition with an empty tween as long as its longest particle and calls Close when it
 * ends; opening again first cancels the running timer, so an old one can't close the new showing.
 */
#include "game/ui/TransitionParticleUI.h"

#include "engine/app/Context.h"
#include "engine/scene/GameObject.h"

namespace UI::Transition {

void TransitionParticleUI::OnBeforeOpen(const std::any& /*parameters*/) {
    if (_tweenWrapper.HasActiveTween()) {
        _tweenWrapper.Cancel(false);
    }
}

void TransitionParticleUI::OnAfterOpen(const std::any& /*parameters*/) {
    Engine::TweenHandle tween = Ctx().Tweens().Value(0.0f, 1.0f, MaxParticleLifeTime(), [](float) {});
    tween.SetIgnoreTimeScale(true).SetOwner(Owner()).SetOnComplete([this] { Close(); });
    _tweenWrapper = Utilities::TweenWrapper(Ctx().Tweens(), tween, &Owner());
}

} // namespace UI::Transition
