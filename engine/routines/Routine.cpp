/*
 * Passes control between nested routines and their scheduler entry. Entry->Current names the
 * innermost suspended routine, the one to resume next; awaiting a child moves it down, and the
 * child's end moves it back up.
 */
#include "engine/routines/Routine.h"

#include "engine/routines/RoutineScheduler.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> finished) noexcept {
    promise_type& promise = finished.promise();
    RoutineEntry* entry = promise.Entry;
    if (entry == nullptr) {
        return std::noop_coroutine();
    }
    // A failed child must not resume its caller, so an exception ends the whole chain.
    if (!promise.Parent || entry->Failed) {
        entry->Finished = true;
        return std::noop_coroutine();
    }
    // A nested routine ended: its caller goes on at once.
    entry->Current = promise.Parent;
    return promise.Parent;
}

// Rethrows to read the message. Returning normally lets the coroutine reach its final suspend,
// where the Failed flag is checked.
void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (Entry != nullptr && Entry->Scheduler != nullptr) {
        Entry->Scheduler->ReportException(*Entry, what);
    }
}

std::coroutine_handle<> Routine::await_suspend(HandleType parent) noexcept {
    RoutineEntry* entry = parent.promise().Entry;
    _handle.promise().Entry = entry;
    _handle.promise().Parent = parent;
    if (entry != nullptr) {
        entry->Current = _handle;
    }
    // Returning the handle starts the child at once without a trip through the scheduler.
    return _handle;
}

void WaitAwaiter::await_suspend(Routine::HandleType routine) noexcept {
    RoutineEntry* entry = routine.promise().Entry;
    if (entry != nullptr && entry->Scheduler != nullptr) {
        entry->Current = routine;
        entry->Scheduler->SetWait(*entry, *this);
    }
}

} // namespace Engine
