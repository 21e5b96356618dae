#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace App {

// Ends a headless run: after the asked number of completed levels (exit 0),
// or when a level does not end within the time-out (a soft-lock: the trace
// says "SoftLock" and the run exits 3), so that no bot run can hang.
class HeadlessRunMonitor : public Engine::Component {
public:
    // Shown over, or watching, a paused game.
    bool RunsWhilePaused() const override { return true; }
    static constexpr int SoftLockExitCode = 3;

    void Configure(std::optional<int> levels, double levelTimeout);
    int CompletedLevels() const { return _completed; }

protected:
    void Start() override;
    void Update() override;

private:
    std::optional<int> _levels;
    double _levelTimeout = 600.0;
    double _levelStartedAt = 0.0;
    int _completed = 0;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace App
