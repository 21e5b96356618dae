#pragma once

#include "app/FrameStats.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <chrono>
#include <vector>

namespace App {

// Tells the run's frame statistics which level kind is being played, and
// when the first level became playable.
class FrameStatsProbe : public Engine::Component {
public:
    // Shown over, or watching, a paused game.
    bool RunsWhilePaused() const override { return true; }
    FrameStatsProbe(FrameStats& stats, std::chrono::steady_clock::time_point processStart)
        : _stats(stats), _processStart(processStart) {}

protected:
    void Start() override;
    void OnDestroy() override { _subscriptions.clear(); }

private:
    FrameStats& _stats;
    std::chrono::steady_clock::time_point _processStart;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace App
