#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <vector>

namespace App {

// Links the mini-games' side of the rewarded-option popup (the seam the
// kinds that open the popup themselves talk to) to the real popup: their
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
