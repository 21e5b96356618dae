#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <vector>

namespace App {

// Links the second-chance offers of the mini-games that open the
// rewarded-option popup themselves (SMS shredding, pin, timing throw, flick
// match, automat shopping, money slap) to the popup: their
// offer opens it, and its two buttons answer them. The links go with this
// component.
class SecondChanceLinks : public Engine::Component {
public:
    void Link();

protected:
    void OnDestroy() override;

private:
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace App
