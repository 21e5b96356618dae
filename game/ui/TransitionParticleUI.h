#pragma once

#include "game/minigames/framework/TweenWrapper.h"
#include "game/ui/BaseUI.h"
#include "game/ui/ScreenKeys.h"

namespace UI::Transition {

// A particle effect over the screens that closes itself once its longest
// particle has died. It counts real time, so it also plays while the game
// is paused.
class TransitionParticleUI : public BaseUI {
public:
    explicit TransitionParticleUI(TransitionParticleTypes type) : _type(type) {}
    TransitionParticleTypes TransitionType() const { return _type; }
    virtual float MaxParticleLifeTime() const = 0;

protected:
    void OnBeforeOpen(const std::any& parameters) override;
    void OnAfterOpen(const std::any& parameters) override;
    void OnBeforeClose() override {}
    void OnAfterClose() override {}

private:
    TransitionParticleTypes _type;
    Utilities::TweenWrapper _tweenWrapper;
};

} // namespace UI::Transition
