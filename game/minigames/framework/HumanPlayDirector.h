#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "game/minigames/framework/HumanPlayProfiles.h"

#include <vector>

namespace Engine {
class Context;
}

namespace Utilities {

// The human-like bot's coach: at each level it gives the pointer's
// HumanTouch the casual player's settings for that level's kind, and
// writes them to the trace ("HumanTouchSettings"). Does nothing while the
// pointer has no HumanTouch.
class HumanPlayDirector : public Engine::Component {
public:
    void SetProfiles(HumanPlayProfiles profiles) { _profiles = std::move(profiles); }

    // For a bot about to decide: true when a human-like finger plays and
    // this decision is to come out wrong (traced "HumanWrongChoice").
    static bool ChoosesWrong(Engine::Context& context);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _subscriptions.clear(); }

private:
    void Apply();

    HumanPlayProfiles _profiles;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Utilities
