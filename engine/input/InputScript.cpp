/*
 * Reads timed input events from JSON and hands them out as playback reaches them. Parse checks
 * each event and passes it to Add, which files it by frame or by time and numbers it in order of
 * arrival. TakeDue sorts what is waiting if something was added, takes what is due from both
 * lists, and merges it back into arrival order. An index into each list marks how far it has been
 * taken.
 */
#include "engine/input/InputScript.h"

#include <algorithm>

#include "engine/json/Json.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// The match is exact, case included, and an unknown word leaves the output untouched.
bool ParseKind(const std::string& text, InputScriptEvent::Kind& out) {
    using Kind = InputScriptEvent::Kind;
    if (text == "press") { out = Kind::Press; return true; }
    if (text == "move") { out = Kind::Move; return true; }
    if (text == "release") { out = Kind::Release; return true; }
    if (text == "pause") { out = Kind::Pause; return true; }
    if (text == "resume") { out = Kind::Resume; return true; }
    if (text == "network") { out = Kind::Network; return true; }
    return false;
}

} // namespace

Result<InputScript> InputScript::Parse(std::string_view text, std::string_view sourceName) {
    // Scripts can be long: each event is read and let go as the text is
    // parsed, so only the events themselves are kept.
    InputScript script;
    // An empty string means the event was accepted; anything else is the error message, prefixed
    // with the source name and the event's index.
    const auto readEvent = [&](const Json& item, std::size_t i) -> std::string {
        const std::string where = fmt::format("{}: event {}", sourceName, i);
        if (!item.is_object()) {
            return where + ": expected an object";
        }
        auto kindText = JsonUtil::GetString(item, "kind", where);
        if (!kindText) {
            return kindText.ErrorMessage();
        }
        InputScriptEvent event;
        if (!ParseKind(kindText.Value(), event.EventKind)) {
            return fmt::format("{}: unknown event kind \"{}\"", where, kindText.Value());
        }
        // When both are given the frame wins and the time is not even read. Zero is valid for
        // either.
        if (item.contains("frame")) {
            auto frame = JsonUtil::GetInt(item, "frame", where);
            if (!frame || frame.Value() < 0) {
                return where + ": \"frame\" must be a whole number from 0";
            }
            event.Frame = frame.Value();
        } else if (item.contains("time")) {
            auto time = JsonUtil::GetNumber(item, "time", where);
            if (!time || time.Value() < 0.0) {
                return where + ": \"time\" must be a number of seconds from 0";
            }
            event.Time = time.Value();
        } else {
            return where + ": needs a \"frame\" or a \"time\"";
        }
        using Kind = InputScriptEvent::Kind;
        // Only pointer events need a position; coordinates on other kinds are ignored. The pointer
        // id is optional and keeps its default when left out.
        if (event.EventKind == Kind::Press || event.EventKind == Kind::Move || event.EventKind == Kind::Release) {
            auto x = JsonUtil::GetNumber(item, "x", where);
            auto y = JsonUtil::GetNumber(item, "y", where);
            if (!x || !y) {
                return !x ? x.ErrorMessage() : y.ErrorMessage();
            }
            event.Position = Vec2(static_cast<float>(x.Value()), static_cast<float>(y.Value()));
            if (item.contains("pointer")) {
                auto pointer = JsonUtil::GetInt(item, "pointer", where);
                if (!pointer || pointer.Value() < 0) {
                    return where + ": \"pointer\" must be a whole number from 0";
                }
                event.Pointer = pointer.Value();
            }
        }
        if (event.EventKind == Kind::Network) {
            auto value = JsonUtil::GetString(item, "value", where);
            if (!value || (value.Value() != "none" && value.Value() != "carrier" && value.Value() != "wifi")) {
                return where + ": \"value\" must be \"none\", \"carrier\" or \"wifi\"";
            }
            event.Value = value.Value();
        }
        script.Add(std::move(event));
        return std::string();
    };
    auto read = JsonUtil::ReadArrayElements(text, sourceName, "input events", readEvent);
    // Events accepted before the failing one are discarded with the local script, so a caller
    // never gets part of a script.
    if (!read) {
        return Result<InputScript>::Error(read.ErrorMessage());
    }
    return Result<InputScript>::Ok(std::move(script));
}

Result<InputScript> InputScript::Load(const std::filesystem::path& file) {
    auto text = JsonUtil::ReadFile(file);
    if (!text) {
        return Result<InputScript>::Error(text.ErrorMessage());
    }
    return Parse(text.Value(), file.string());
}

// The sign of Frame picks the list, so an event meant to run by time must keep a negative Frame.
// One counter numbers both lists, which lets TakeDue interleave them again. Adding is allowed
// after playback has started.
void InputScript::Add(InputScriptEvent event) {
    std::vector<Pending>& pending = event.Frame >= 0 ? _byFrame : _byTime;
    pending.push_back(Pending{.Order = _added++, .Event = std::move(event)});
    _sorted = false;
}

void InputScript::SortPending() {
    // Sorting starts at the first event not yet taken, because those before it have been moved
    // from and must stay in front of the index. A late addition for a frame already passed sorts
    // to the front of the rest and comes out on the next TakeDue.
    std::stable_sort(_byFrame.begin() + static_cast<std::ptrdiff_t>(_nextByFrame), _byFrame.end(),
                     [](const Pending& a, const Pending& b) { return a.Event.Frame < b.Event.Frame; });
    std::stable_sort(_byTime.begin() + static_cast<std::ptrdiff_t>(_nextByTime), _byTime.end(),
                     [](const Pending& a, const Pending& b) { return a.Event.Time < b.Event.Time; });
    _sorted = true;
}

// Erasing shifts all that remains, so it waits until over 1024 events and more than half the list
// are taken. With 1025 taken, a list of 2000 is trimmed to 975, while one of 3000 is left alone.
// The index must return to zero with the erase, or waiting events would be skipped.
void InputScript::DropTaken(std::vector<Pending>& pending, std::size_t& next) {
    // The taken front is let go now and then, not on every frame.
    if (next > 1024 && next * 2 > pending.size()) {
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(next));
        next = 0;
    }
}

// Takes everything up to the given frame and time, so events on skipped frames arrive late and are
// not lost. Each event is returned once.
std::vector<InputScriptEvent> InputScript::TakeDue(std::int64_t frame, double time) {
    if (!_sorted) {
        SortPending();
    }
    std::vector<Pending> due;
    while (_nextByFrame < _byFrame.size() && _byFrame[_nextByFrame].Event.Frame <= frame) {
        due.push_back(std::move(_byFrame[_nextByFrame++]));
    }
    // The small tolerance keeps rounding in a summed clock from holding an event back for another
    // call.
    while (_nextByTime < _byTime.size() && _byTime[_nextByTime].Event.Time <= time + 1e-9) {
        due.push_back(std::move(_byTime[_nextByTime++]));
    }
    DropTaken(_byFrame, _nextByFrame);
    DropTaken(_byTime, _nextByTime);
    // Arrival order wins over due order within one call: if an event for frame 10 was added before
    // one for frame 5 and both are due, frame 10's comes first. The numbers are unique, so an
    // unstable sort is enough.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) { return a.Order < b.Order; });
    std::vector<InputScriptEvent> events;
    events.reserve(due.size());
    for (Pending& pending : due) {
        events.push_back(std::move(pending.Event));
    }
    return events;
}

} // namespace Engine
