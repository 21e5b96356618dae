#pragma once

#include "engine/events/Event.h"
#include "engine/time/DateTime.h"

namespace Vesperline::TransportLayer {

// Persistent session and day counting in the device store. Reads the store
// and the UTC clock of the service context (TransportLayer::CreateServices).
class SessionCounter {
public:
    SessionCounter() = delete;

    static int SessionCount();
    // Stores the count, recounts the days and raises OnSessionCountChanged.
    static void SetSessionCount(int value);
    static void DayCountCalculation();
    // One session per run.
    static void Start();
    // A resume after at least 60 seconds away counts a session.
    static void OnApplicationPause(bool paused);
    static int ConsecutiveDayCount();

    static inline Engine::Event<> OnSessionCountChanged;

    // Forgets the run's state (tests).
    static void Reset();

private:
    static inline Engine::DateTime pauseTime;
    static inline bool started = false;
};

} // namespace Vesperline::TransportLayer
