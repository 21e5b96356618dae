#pragma once

#include "engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Log;
class Time;

// Scheduler-side state of one running routine.
struct RoutineEntry {
    std::uint64_t Id = 0;
    std::uint64_t OwnerId = 0;
    Routine Top;
    Routine::HandleType Current;
    WaitAwaiter::Kind WaitKind = WaitAwaiter::Kind::Frames;
    double WaitUntil = 0.0;           // game or real time, by kind
    std::int64_t WaitFrame = 0;       // frame number to resume on
    std::int64_t SuspendedFrame = 0;
    std::function<bool()> Condition;
    RoutineScheduler* Scheduler = nullptr;
    bool Running = false;
    bool Finished = false;
    bool Stopped = false;
    bool Failed = false;
};

// Runs the routines of every component. Routines resume in the order they
// were started; one started while others run waits for its first resume
// until the next pass.
class RoutineScheduler {
public:
    RoutineScheduler(Time& time, Log& log) : _time(time), _log(log) {}
    ~RoutineScheduler();

    // Runs the routine at once until its first wait. ownerId 0: no owner.
    RoutineHandle Start(Routine routine, std::uint64_t ownerId);
    void Stop(RoutineHandle handle);
    void StopOwnedBy(std::uint64_t ownerId);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    int RunningCount() const;

    // Frame loop phases.
    void ResumeFrame();
    void ResumeFixedStep();
    void ResumeEndOfFrame();

    // Called by the awaiters.
    void SetWait(RoutineEntry& entry, const WaitAwaiter& wait);
    void ReportException(RoutineEntry& entry, const std::string& what);

private:
    void Resume(RoutineEntry& entry);
    bool IsDue(RoutineEntry& entry) const;
    void Compact();

    Time& _time;
    Log& _log;
    std::vector<std::unique_ptr<RoutineEntry>> _entries;
    std::uint64_t _nextId = 1;
    int _passDepth = 0;
};

} // namespace Engine
