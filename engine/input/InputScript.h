#pragma once

#include "engine/core/Math.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// A timed list of input events for headless runs and tests, read from JSON:
//   [{"frame": 30, "kind": "press", "x": 270, "y": 480},
//    {"time": 1.5, "kind": "release", "x": 270, "y": 480, "pointer": 0},
//    {"frame": 90, "kind": "pause"}, {"frame": 400, "kind": "resume"},
//    {"frame": 10, "kind": "network", "value": "none"}]
// Each event is due at a frame number or at a simulated time in seconds.
// Pointer coordinates are screen pixels, origin bottom-left.
struct InputScriptEvent {
    enum class Kind { Press, Move, Release, Pause, Resume, Network };

    Kind EventKind = Kind::Press;
    std::int64_t Frame = -1; // due on this frame, or
    double Time = -1.0;      // due once the unscaled time reaches this
    int Pointer = 0;
    Vec2 Position{0.0f};
    std::string Value;
};

class InputScript {
public:
    static Result<InputScript> Parse(std::string_view text, std::string_view sourceName);
    static Result<InputScript> Load(const std::filesystem::path& file);

    void Add(InputScriptEvent event) { _events.push_back(std::move(event)); }
    // Removes and returns the events due by this frame and time, in order.
    std::vector<InputScriptEvent> TakeDue(std::int64_t frame, double time);
    bool IsEmpty() const { return _events.empty(); }
    std::size_t Size() const { return _events.size(); }

private:
    std::vector<InputScriptEvent> _events;
};

} // namespace Engine
