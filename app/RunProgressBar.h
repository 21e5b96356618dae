#pragma once

#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace App {

// A one-line progress bar on stderr for long headless runs at a terminal:
// levels done (of how many, when known), the level kind being played, and
// simulated and wall time. Redrawn at most five times a second of wall time.
// Only added when stderr is a terminal, so piped runs stay quiet.
class RunProgressBar : public Engine::Component {
public:
    // Shown over, or watching, a paused game.
    bool RunsWhilePaused() const override { return true; }
    explicit RunProgressBar(std::optional<int> levels, std::FILE* out = stderr) : _levels(levels), _out(out) {}

    // The line itself, without the carriage return; width is the bar's.
    static std::string Format(int done, std::optional<int> total, const std::string& kind, double simulatedSeconds,
                              double wallSeconds, int width = 24);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Draw();

    std::optional<int> _levels;
    std::FILE* _out;
    int _done = 0;
    std::string _kind = "-";
    std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point _lastDraw{};
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace App
