/*
 * Runs routines cooperatively, one stretch at a time. Start links a routine to an entry and runs
 * it to its first wait; SetWait records that wait, and the frame, physics and end-of-frame passes
 * resume the entries whose wait is over. Finished entries stay in the list, marked, until Compact
 * removes them outside any pass, so the passes can walk by index while routines start or stop
 * others.
 */
#include "engine/routines/RoutineScheduler.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace Engine {
namespace {
// Sums of 1/60 s steps are not exact; a wait that is due "now" must not slip a frame.
constexpr double TimeTolerance = 1e-7;
} // namespace

RoutineScheduler::~RoutineScheduler() { StopAll(); }

// Returns after the routine's first stretch, so the handle may already belong to a finished one.
// An invalid routine gives an empty handle.
RoutineHandle RoutineScheduler::Start(Routine routine, std::uint64_t ownerId) {
    if (!routine.IsValid()) {
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->Id = _nextId++;
    entry->OwnerId = ownerId;
    entry->Scheduler = this;
    entry->Current = routine.Handle();
    // Must be set before Resume: the awaiters reach the scheduler through this pointer.
    routine.Handle().promise().Entry = entry.get();
    entry->Top = std::move(routine);
    // The entry lives on the heap, so this reference stays good when the routine starts others and
    // _entries grows.
    RoutineEntry& ref = *entry;
    _entries.push_back(std::move(entry));
    Resume(ref);
    return RoutineHandle{ref.Id};
}

// Running blocks re-entry and tells Stop that the coroutine is executing. Its frames are destroyed
// here, after resume() has returned, because a coroutine may not be destroyed while it runs.
void RoutineScheduler::Resume(RoutineEntry& entry) {
    if (entry.Finished || entry.Stopped || entry.Running || !entry.Current) {
        return;
    }
    entry.Running = true;
    entry.Current.resume();
    entry.Running = false;
    if (entry.Finished || entry.Stopped || entry.Failed) {
        entry.Finished = true;
        entry.Condition = nullptr;
        entry.Current = {};
        entry.Top = Routine(); // destroys the whole chain of frames
    }
}

void RoutineScheduler::SetWait(RoutineEntry& entry, const WaitAwaiter& wait) {
    entry.WaitKind = wait.WaitKind;
    entry.SuspendedFrame = _time.FrameCount();
    entry.Condition = wait.Condition;
    switch (wait.WaitKind) {
    case WaitAwaiter::Kind::Frames:
        // At least one frame: from frame 10, a count of 3 is due in frame 13 and a count of 0 in
        // frame 11.
        entry.WaitFrame = _time.FrameCount() + std::max<std::int64_t>(1, static_cast<std::int64_t>(wait.Amount));
        break;
    case WaitAwaiter::Kind::GameTime: entry.WaitUntil = _time.TimeSinceStart() + wait.Amount; break;
    case WaitAwaiter::Kind::RealTime: entry.WaitUntil = _time.UnscaledTime() + wait.Amount; break;
    default: break;
    }
}

void RoutineScheduler::ReportException(RoutineEntry& entry, const std::string& what) {
    entry.Failed = true;
    _log.Exception("Routine stopped by an exception: " + what);
}

// A suspended routine is torn down at once. A running one, such as a routine stopping itself, is
// just marked: it runs on to its next suspension, then Resume cleans up, and IsRunning stays true
// until then.
void RoutineScheduler::Stop(RoutineHandle handle) {
    for (auto& entry : _entries) {
        if (entry->Id == handle.Id && !entry->Finished) {
            entry->Stopped = true;
            if (!entry->Running) {
                entry->Finished = true;
                entry->Condition = nullptr;
                entry->Current = {};
                entry->Top = Routine();
            }
        }
    }
}

void RoutineScheduler::StopOwnedBy(std::uint64_t ownerId) {
    // Owner 0 stands for no owner, so it must not match the entries that have none.
    if (ownerId == 0) {
        return;
    }
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        RoutineEntry& entry = *_entries[i];
        if (entry.OwnerId == ownerId && !entry.Finished) {
            Stop(RoutineHandle{entry.Id});
        }
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Stop(RoutineHandle{_entries[i]->Id});
    }
    // Erasing during a pass would shift entries under its index and shrink the list below its
    // saved count.
    if (_passDepth == 0) {
        Compact();
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const auto& e) { return e->Id == handle.Id && !e->Finished; });
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->Finished; }));
}

bool RoutineScheduler::IsDue(RoutineEntry& entry) const {
    // Holds a wait back to a later frame than the one it began in, so Seconds{0} does not resume
    // in the same frame.
    const bool laterFrame = _time.FrameCount() > entry.SuspendedFrame;
    switch (entry.WaitKind) {
    case WaitAwaiter::Kind::Frames: return _time.FrameCount() >= entry.WaitFrame;
    case WaitAwaiter::Kind::GameTime: return laterFrame && _time.TimeSinceStart() + TimeTolerance >= entry.WaitUntil;
    case WaitAwaiter::Kind::RealTime: return laterFrame && _time.UnscaledTime() + TimeTolerance >= entry.WaitUntil;
    // Without a condition, Until never comes due, while While is due on the next frame.
    case WaitAwaiter::Kind::Until: return laterFrame && entry.Condition && entry.Condition();
    case WaitAwaiter::Kind::While: return laterFrame && (!entry.Condition || !entry.Condition());
    // EndOfFrame and FixedStep waits are resumed by passes of their own.
    default: return false;
    }
}

void RoutineScheduler::ResumeFrame() {
    ++_passDepth;
    // Fixed before the loop: routines started during the pass have already run their first stretch
    // in Start and wait for a later pass.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_entries[i];
        if (!entry.Finished && IsDue(entry)) {
            Resume(entry);
        }
    }
    if (--_passDepth == 0) {
        Compact();
    }
}

// Has no frame check, so two physics steps in one frame resume a routine twice if it waits again.
// Finished entries are left for a later Compact.
void RoutineScheduler::ResumeFixedStep() {
    ++_passDepth;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_entries[i];
        if (!entry.Finished && entry.WaitKind == WaitAwaiter::Kind::FixedStep) {
            Resume(entry);
        }
    }
    --_passDepth;
}

void RoutineScheduler::ResumeEndOfFrame() {
    ++_passDepth;
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& entry = *_entries[i];
        if (!entry.Finished && entry.WaitKind == WaitAwaiter::Kind::EndOfFrame) {
            Resume(entry);
        }
    }
    if (--_passDepth == 0) {
        Compact();
    }
}

// Keeps an entry that is still inside Resume, which reads it again once the coroutine returns.
void RoutineScheduler::Compact() {
    std::erase_if(_entries, [](const auto& e) { return e->Finished && !e->Running; });
}

} // namespace Engine
