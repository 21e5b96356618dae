#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

namespace Managers {

// Offers the rate-us prompt at the end of every level from
// GameConfig::ShowRateUsAfterLevel on, successful or not; the prompt keeps
// its own cadence and counters.
class RateUsManager : public Engine::Component {
public:
    void Initialize();
    void OnLevelSessionCompleted(bool isSuccessful);

private:
    Engine::Subscription _levelCompleted;
};

} // namespace Managers
