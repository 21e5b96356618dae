#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <vector>

namespace UI::Popups {

// Links the mini-games' side of the rewarded-option popup (the seam their
// second-chance offers talk to) to the real popup: an offer opens it, with
// the mini-game's variant when it has one, and its two buttons answer the
// offer. The screens carry this component; the links go with it.
class SecondChanceLinks : public Engine::Component {
public:
    void Link();

protected:
    void OnDestroy() override;

private:
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace UI::Popups
