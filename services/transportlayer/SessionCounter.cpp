/*
 * Counts sessions and calendar days in the service context's store. Start and a long enough resume
 * both go through SetSessionCount, which saves the number, updates the day count and then raises
 * the event. Without a service context the getters return 0 and the writers do nothing.
 */
#include "services/transportlayer/SessionCounter.h"

#include "engine/app/Context.h"
#include "services/transportlayer/TransportLayer.h"

namespace Vesperline::TransportLayer {
namespace {

constexpr const char* SessionCountKey = "AppSessionCount";
constexpr const char* LastSessionDateKey = "LastSessionDate";
constexpr const char* ConsecutiveDayCountKey = "ConsecutiveDayCount";
constexpr double NewSessionAfterSeconds = 60.0;

} // namespace

int SessionCounter::SessionCount() {
    Engine::Context* context = TransportLayer::ServiceContext();
    return context != nullptr ? context->Store().GetInt(SessionCountKey, 0) : 0;
}

int SessionCounter::ConsecutiveDayCount() {
    Engine::Context* context = TransportLayer::ServiceContext();
    return context != nullptr ? context->Store().GetInt(ConsecutiveDayCountKey, 0) : 0;
}

void SessionCounter::SetSessionCount(int value) {
    Engine::Context* context = TransportLayer::ServiceContext();
    if (context == nullptr) {
        return;
    }
    // Saved before the event is raised, so a subscriber that calls SessionCount sees the new
    // value.
    context->Store().SetInt(SessionCountKey, value);
    DayCountCalculation();
    OnSessionCountChanged.Raise();
}

void SessionCounter::DayCountCalculation() {
    Engine::Context* context = TransportLayer::ServiceContext();
    if (context == nullptr) {
        return;
    }
    Engine::KeyValueStore& store = context->Store();
    const Engine::DateTime now = context->Clock().Now();
    // With no date stored yet, today is written first; the comparison below then finds equal dates
    // and adds no day.
    if (store.GetString(LastSessionDateKey, "None") == "None") {
        store.SetString(LastSessionDateKey, now.ToInvariantString());
    }
    const auto stored = Engine::DateTime::ParseInvariant(store.GetString(LastSessionDateKey, "None"));
    if (!stored) {
        // A damaged date restarts the day count from today rather than failing every run.
        context->GetLog().Warning("SessionCounter - LastSessionDate is not a date; counting from today");
        store.SetString(LastSessionDateKey, now.ToInvariantString());
        return;
    }
    // Compares dates, not elapsed time: 23:50 to 00:10 adds a day, 00:10 to 23:50 does not. One
    // call adds at most one, however many dates lie between.
    if (now.Date() > stored.Value().Date()) {
        store.SetInt(ConsecutiveDayCountKey, store.GetInt(ConsecutiveDayCountKey, 0) + 1);
        store.SetString(LastSessionDateKey, now.ToInvariantString());
    }
}

void SessionCounter::Start() {
    started = true;
    SetSessionCount(SessionCount() + 1);
}

void SessionCounter::OnApplicationPause(bool paused) {
    Engine::Context* context = TransportLayer::ServiceContext();
    if (context == nullptr) {
        return;
    }
    if (paused) {
        pauseTime = context->Clock().Now();
        return;
    }
    // Requires started, because a resume before Start would measure from a pauseTime that may
    // never have been set. Away for 59 seconds counts nothing, 60 counts.
    if (started && Engine::DateTime::SecondsBetween(pauseTime, context->Clock().Now()) >= NewSessionAfterSeconds) {
        SetSessionCount(SessionCount() + 1);
    }
}

void SessionCounter::Reset() {
    OnSessionCountChanged.Clear();
    pauseTime = {};
    started = false;
}

} // namespace Vesperline::TransportLayer
