/*
 * Reads a list of timed input events from JSON and hands them out as their moment comes. Load
 * reads a file and passes its text to Parse, which checks each entry and adds it to the script.
 * The caller then polls TakeDue with the current frame and time, and each event leaves the script
 * when it is returned.
 */
#include "engine/input/InputScript.h"

#include "engine/json/Json.h"

#include <fmt/format.h>

namespace Engine {
namespace {

// Names match exactly, including case. On an unknown name the output is left untouched and the
// caller reports the error.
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
    auto parsed = JsonUtil::Parse(text, sourceName);
    if (!parsed) {
        return Result<InputScript>::Error(parsed.ErrorMessage());
    }
    const Json& root = parsed.Value();
    if (!root.is_array()) {
        return Result<InputScript>::Error(fmt::format("{}: expected a list of input events", sourceName));
    }
    InputScript script;
    // The first bad entry rejects the whole script, so a caller does not get a partly filled one.
    // Entries are numbered from 0 in the messages.
    for (std::size_t i = 0; i < root.size(); ++i) {
        const Json& item = root[i];
        const std::string where = fmt::format("{}: event {}", sourceName, i);
        if (!item.is_object()) {
            return Result<InputScript>::Error(where + ": expected an object");
        }
        auto kindText = JsonUtil::GetString(item, "kind", where);
        if (!kindText) {
            return Result<InputScript>::Error(kindText.ErrorMessage());
        }
        InputScriptEvent event;
        if (!ParseKind(kindText.Value(), event.EventKind)) {
            return Result<InputScript>::Error(fmt::format("{}: unknown event kind \"{}\"", where, kindText.Value()));
        }
        // An entry is scheduled by frame or by time. If it has both, "frame" wins and "time" is
        // not even read.
        if (item.contains("frame")) {
            auto frame = JsonUtil::GetInt(item, "frame", where);
            // The value may only be read once the result is known to be good, so the order of this
            // test matters. The same holds for the similar checks below.
            if (!frame || frame.Value() < 0) {
                return Result<InputScript>::Error(where + ": \"frame\" must be a whole number from 0");
            }
            event.Frame = frame.Value();
        } else if (item.contains("time")) {
            auto time = JsonUtil::GetNumber(item, "time", where);
            if (!time || time.Value() < 0.0) {
                return Result<InputScript>::Error(where + ": \"time\" must be a number of seconds from 0");
            }
            event.Time = time.Value();
        } else {
            return Result<InputScript>::Error(where + ": needs a \"frame\" or a \"time\"");
        }
        using Kind = InputScriptEvent::Kind;
        // Only these three kinds need a position. For the others, "x", "y" and "pointer" are
        // ignored if present, and a missing "pointer" leaves the event's default in place.
        if (event.EventKind == Kind::Press || event.EventKind == Kind::Move || event.EventKind == Kind::Release) {
            auto x = JsonUtil::GetNumber(item, "x", where);
            auto y = JsonUtil::GetNumber(item, "y", where);
            if (!x || !y) {
                return Result<InputScript>::Error(!x ? x.ErrorMessage() : y.ErrorMessage());
            }
            event.Position = Vec2(static_cast<float>(x.Value()), static_cast<float>(y.Value()));
            if (item.contains("pointer")) {
                auto pointer = JsonUtil::GetInt(item, "pointer", where);
                if (!pointer || pointer.Value() < 0) {
                    return Result<InputScript>::Error(where + ": \"pointer\" must be a whole number from 0");
                }
                event.Pointer = pointer.Value();
            }
        }
        if (event.EventKind == Kind::Network) {
            auto value = JsonUtil::GetString(item, "value", where);
            // The value is checked while parsing, so a misspelt network state fails at load and
            // not in the middle of a run.
            if (!value || (value.Value() != "none" && value.Value() != "carrier" && value.Value() != "wifi")) {
                return Result<InputScript>::Error(where + ": \"value\" must be \"none\", \"carrier\" or \"wifi\"");
            }
            event.Value = value.Value();
        }
        script.Add(std::move(event));
    }
    return Result<InputScript>::Ok(std::move(script));
}

Result<InputScript> InputScript::Load(const std::filesystem::path& file) {
    auto text = JsonUtil::ReadFile(file);
    if (!text) {
        return Result<InputScript>::Error(text.ErrorMessage());
    }
    // The path serves as the source name, so messages point to the file.
    return Parse(text.Value(), file.string());
}

// Splits the events into due and later ones, keeping script order in both. Due events are not
// sorted by time, so two that fall due together come out as they were written.
std::vector<InputScriptEvent> InputScript::TakeDue(std::int64_t frame, double time) {
    std::vector<InputScriptEvent> due;
    std::vector<InputScriptEvent> later;
    for (auto& event : _events) {
        // A Frame of 0 or more decides alone; otherwise Time does. Comparing with <= means skipped
        // frames lose nothing: an event for frame 5 is returned when the first call is for frame
        // 7. The small margin absorbs rounding in summed time: ten steps of 0.1 add up to just
        // under 1.0, yet an event at 1.0 is due.
        const bool isDue = event.Frame >= 0 ? event.Frame <= frame : event.Time <= time + 1e-9;
        (isDue ? due : later).push_back(std::move(event));
    }
    // The loop has moved from all the old entries, so the list is replaced by the ones still
    // waiting. This is what stops an event from being returned twice.
    _events.swap(later);
    return due;
}

} // namespace Engine
