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

    void Add(InputScriptEvent event);
    // Removes and returns the events due by this frame and time, in the
    // order they were added. Looks only at the events that fall due, so a
    // long script costs nothing per frame for its far future.
    std::vector<InputScriptEvent> TakeDue(std::int64_t frame, double time);
    bool IsEmpty() const { return Size() == 0; }
    std::size_t Size() const { return (_byFrame.size() - _nextByFrame) + (_byTime.size() - _nextByTime); }

private:
    struct Pending {
        std::size_t Order = 0;
        InputScriptEvent Event;
    };
    void SortPending();
    static void DropTaken(std::vector<Pending>& pending, std::size_t& next);

    // Frame-keyed and time-keyed events apart, each sorted by when it is due
    // (ties in the order added) from its cursor on.
    std::vector<Pending> _byFrame;
    std::vector<Pending> _byTime;
    std::size_t _nextByFrame = 0;
    std::size_t _nextByTime = 0;
    std::size_t _added = 0;
    bool _sorted = true;
};

} // namespace Engine
