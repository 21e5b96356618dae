#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

namespace UI {
class ScreenFlow;
}

namespace Managers {

// Offers the rate-us prompt at the end of every level from
// GameConfig::ShowRateUsAfterLevel on, successful or not; the prompt keeps
// its own cadence and counters.
class RateUsManager : public Engine::Component {
public:
    // Offers the screens' rate-us prompt (none: nothing is offered).
    void Initialize(UI::ScreenFlow* screens);
    void OnLevelSessionCompleted(bool isSuccessful);

private:
    Engine::Subscription _levelCompleted;
    UI::ScreenFlow* _screens = nullptr;
};

} // namespace Managers
