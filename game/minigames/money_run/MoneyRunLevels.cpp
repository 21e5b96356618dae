/*
 * Turns level text into range-checked runs and works out where the runner can pass a row of
 * shredders. Load feeds a file's text to Parse, which has ParseLevel check an entry field by field
 * and stop at the first failure with a message naming the place. Once the fields are read,
 * ParseLevel asks FreeLaneX, which builds on RowOf, whether the run can be finished. The autoplay
 * steers by the same two functions, so a change to their geometry alters both which levels load
 * and how the bot plays.
 */
#include "game/minigames/money_run/MoneyRunLevels.h"
#include "game/minigames/framework/LevelFile.h"

#include "engine/json/Json.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace GameMechBehaviours::MiniGames::MoneyRun {
namespace {

using Engine::Json;
using Engine::Result;
using Levels = std::vector<MoneyRunLevel>;

Result<float> ReadNumber(const Json& object, const char* key, const std::string& where) {
    auto number = Engine::JsonUtil::GetNumber(object, key, where);
    if (!number) {
        return Result<float>::Error(number.ErrorMessage());
    }
    return Result<float>::Ok(static_cast<float>(number.Value()));
}

// Both ends count as inside. A NaN fails the comparisons and so is refused.
bool Within(float value, float low, float high) { return value >= low && value <= high; }

Result<MoneyRunLevel> ParseLevel(const Json& entry, const std::string& where) {
    using L = MoneyRunLevels;
    if (!entry.is_object()) {
        return Result<MoneyRunLevel>::Error(fmt::format("{}: not an object", where));
    }
    MoneyRunLevel level;
    auto length = ReadNumber(entry, "length", where);
    if (!length) {
        return Result<MoneyRunLevel>::Error(length.ErrorMessage());
    }
    level.Length = length.Value();
    if (!Within(level.Length, L::ShortestTrack, L::LongestTrack)) {
        return Result<MoneyRunLevel>::Error(
            fmt::format("{}: length {} is outside {}..{}", where, level.Length, L::ShortestTrack, L::LongestTrack));
    }
    auto speed = ReadNumber(entry, "speed", where);
    if (!speed) {
        return Result<MoneyRunLevel>::Error(speed.ErrorMessage());
    }
    level.Speed = speed.Value();
    if (!Within(level.Speed, L::SlowestSpeed, L::FastestSpeed)) {
        return Result<MoneyRunLevel>::Error(
            fmt::format("{}: speed {} is outside {}..{}", where, level.Speed, L::SlowestSpeed, L::FastestSpeed));
    }
    // Money and shredders end one unit short of the finish: a length of 30 allows z up to 29.
    const float lastZ = level.Length - 1.0f;

    if (entry.contains("money")) {
        if (!entry["money"].is_array()) {
            return Result<MoneyRunLevel>::Error(fmt::format("{}: \"money\" is not a list", where));
        }
        for (std::size_t i = 0; i < entry["money"].size(); ++i) {
            const std::string at = fmt::format("{}: money {}", where, i);
            const Json& item = entry["money"][i];
            if (!item.is_object()) {
                return Result<MoneyRunLevel>::Error(fmt::format("{}: not an object", at));
            }
            auto x = ReadNumber(item, "x", at);
            // A failed x is carried into z, which skips the second read and lets the test below
            // report the first failure.
            auto z = x ? ReadNumber(item, "z", at) : x;
            if (!x || !z) {
                return Result<MoneyRunLevel>::Error(!x ? x.ErrorMessage() : z.ErrorMessage());
            }
            // Keeps the whole bundle on the track, not just its centre: 2.5 - 0.35 leaves x within
            // 2.15.
            const float edge = L::TrackHalfWidth - L::MoneyHalfSize;
            if (!Within(x.Value(), -edge, edge) || !Within(z.Value(), L::ClearStart, lastZ)) {
                return Result<MoneyRunLevel>::Error(fmt::format(
                    "{}: ({}, {}) is off the track (x within {}, z within {}..{})", at, x.Value(), z.Value(), edge,
                    L::ClearStart, lastZ));
            }
            level.MoneyItems.push_back({.X = x.Value(), .Z = z.Value()});
        }
    }
    if (entry.contains("shredders")) {
        if (!entry["shredders"].is_array()) {
            return Result<MoneyRunLevel>::Error(fmt::format("{}: \"shredders\" is not a list", where));
        }
        for (std::size_t i = 0; i < entry["shredders"].size(); ++i) {
            const std::string at = fmt::format("{}: shredder {}", where, i);
            const Json& item = entry["shredders"][i];
            if (!item.is_object()) {
                return Result<MoneyRunLevel>::Error(fmt::format("{}: not an object", at));
            }
            auto x = ReadNumber(item, "x", at);
            auto z = x ? ReadNumber(item, "z", at) : x;
            auto width = z ? ReadNumber(item, "width", at) : z;
            if (!x || !z || !width) {
                return Result<MoneyRunLevel>::Error(!x ? x.ErrorMessage() : !z ? z.ErrorMessage() : width.ErrorMessage());
            }
            // The x limit is for the shredder's centre, so its sides may stick out past the track.
            // Width has no upper limit here; one that blocks the whole track is caught by the lane
            // check below.
            if (!(width.Value() > 0.2f) || !Within(x.Value(), -L::TrackHalfWidth, L::TrackHalfWidth) ||
                !Within(z.Value(), L::ClearStart, lastZ)) {
                return Result<MoneyRunLevel>::Error(fmt::format(
                    "{}: x {} z {} width {} is off the track (x within {}, z within {}..{}, width above 0.2)", at,
                    x.Value(), z.Value(), width.Value(), L::TrackHalfWidth, L::ClearStart, lastZ));
            }
            level.Shredders.push_back({.X = x.Value(), .Z = z.Value(), .Width = width.Value()});
        }
    }

    // Waits until the whole list is read, because a row may be formed by entries in any order. The
    // 0 passed as fromX affects which lane is picked, not whether one exists.
    for (std::size_t i = 0; i < level.Shredders.size(); ++i) {
        if (!MoneyRunLevels::FreeLaneX(level, i, 0.0f)) {
            return Result<MoneyRunLevel>::Error(
                fmt::format("{}: shredder {}: its row leaves no lane to the finish", where, i));
        }
    }
    for (std::size_t m = 0; m < level.MoneyItems.size(); ++m) {
        const auto& money = level.MoneyItems[m];
        for (std::size_t s = 0; s < level.Shredders.size(); ++s) {
            const auto& shredder = level.Shredders[s];
            // Both overlaps are needed for a clash, so money may lie beside a shredder at the same
            // z. For a width of 2.5 the centres must be 1.25 + 0.35 + 0.35 = 1.95 apart across, or
            // 0.4 + 0.35 + 0.35 = 1.1 apart along.
            const bool acrossOverlap =
                std::abs(money.X - shredder.X) < shredder.Width * 0.5f + L::MoneyHalfSize + L::RunnerHalfWidth;
            const bool alongOverlap =
                std::abs(money.Z - shredder.Z) < L::ShredderDepth * 0.5f + L::MoneyHalfSize + L::RunnerHalfWidth;
            if (acrossOverlap && alongOverlap) {
                return Result<MoneyRunLevel>::Error(
                    fmt::format("{}: money {}: cannot be picked without touching shredder {}", where, m, s));
            }
        }
    }
    return Result<MoneyRunLevel>::Ok(std::move(level));
}

} // namespace

std::filesystem::path MoneyRunLevels::DefaultFile() {
    // MoneyRunKind spells out the same file name, so a rename has to touch both.
    return Utilities::LevelFile::AssetPath("money_run.json");
}

Result<Levels> MoneyRunLevels::Parse(std::string_view text, std::string_view sourceName) {
    return Utilities::LevelFile::Parse<Levels::value_type>(text, sourceName, ParseLevel);
}

Result<Levels> MoneyRunLevels::Load(const std::filesystem::path& file) {
    return Engine::JsonUtil::ReadAndParse(file, Parse);
}

// Does not pass through ParseLevel, so edits here must keep its rules by hand. As it stands, the
// shredder blocks the runner's centre from -2.6 to 0.6, leaving a lane from 0.6 to 2.15 with its
// centre at 1.375.
MoneyRunLevel MoneyRunLevels::Fallback() {
    return MoneyRunLevel{.Length = 30.0f,
                         .Speed = 5.0f,
                         .MoneyItems = {{.X = 0.0f, .Z = 8.0f}, {.X = 1.5f, .Z = 18.0f}},
                         .Shredders = {{.X = -1.0f, .Z = 13.0f, .Width = 2.5f}}};
}

std::vector<std::size_t> MoneyRunLevels::RowOf(const MoneyRunLevel& level, std::size_t index) {
    std::vector<std::size_t> row;
    // An index out of range gives an empty row, which FreeLaneX reports as no lane.
    if (index >= level.Shredders.size()) {
        return row;
    }
    row.push_back(index);
    // Two shredders closer than 0.8 + 0.7 = 1.5 along the track can touch the runner at the same
    // moment. Ones at z 10, 11.2 and 12.4 form one row, though the outer two are 2.4 apart,
    // because the middle one links them.
    const float reach = ShredderDepth + 2.0f * RunnerHalfWidth;
    // Grow the row until no other shredder overlaps any of its members.
    for (bool grown = true; grown;) {
        grown = false;
        for (std::size_t i = 0; i < level.Shredders.size(); ++i) {
            if (std::find(row.begin(), row.end(), i) != row.end()) {
                continue;
            }
            for (std::size_t member : row) {
                if (std::abs(level.Shredders[i].Z - level.Shredders[member].Z) < reach) {
                    row.push_back(i);
                    grown = true;
                    // Has to leave the loop right after push_back, which may reallocate the row
                    // and invalidate the iterators in use here.
                    break;
                }
            }
        }
    }
    // Puts the row in index order, not z order, so it comes out the same whichever member it was
    // grown from.
    std::sort(row.begin(), row.end());
    return row;
}

std::optional<float> MoneyRunLevels::FreeLaneX(const MoneyRunLevel& level, std::size_t index, float fromX) {
    const std::vector<std::size_t> row = RowOf(level, index);
    if (row.empty()) {
        return std::nullopt;
    }
    // Blocked spans for the runner's centre, sorted, then the gaps between.
    std::vector<std::pair<float, float>> blocked;
    for (std::size_t i : row) {
        const auto& s = level.Shredders[i];
        // Widening the shredder by the runner's half width lets the rest of the search treat the
        // runner as a point.
        const float half = s.Width * 0.5f + RunnerHalfWidth;
        blocked.emplace_back(s.X - half, s.X + half);
    }
    std::sort(blocked.begin(), blocked.end());
    std::optional<float> best;
    // The runner's centre stays this far inside the track's edges.
    const float edge = TrackHalfWidth - RunnerHalfWidth;
    // The right end of what is blocked so far; the sweep moves it from the left edge, -2.15,
    // towards the right.
    float cursor = -edge;
    auto consider = [&](float low, float high) {
        // The runner's own width is already taken off, so 0.3 here means a real opening of 1.0
        // between two shredders. Overlapping spans give a negative difference and are dropped here
        // too.
        if (high - low < MinimumGap) {
            return;
        }
        const float centre = (low + high) * 0.5f;
        // On a tie the left lane stays: a shredder of width 1 at x 0 leaves centres at -1.5 and
        // 1.5, and fromX 0 gives -1.5.
        if (!best || std::abs(centre - fromX) < std::abs(*best - fromX)) {
            best = centre;
        }
    };
    for (const auto& [low, high] : blocked) {
        // Cuts the gap off at the track's edge when the next span starts beyond it.
        consider(cursor, std::min(low, edge));
        // A span lying inside an earlier one must not pull the cursor back: after -2..1, a span of
        // -1..0 would otherwise open a false lane from 0.
        cursor = std::max(cursor, high);
    }
    // The gap right of the last span; if that span reaches past the edge, the difference is
    // negative and no lane is added.
    consider(cursor, edge);
    return best;
}

} // namespace GameMechBehaviours::MiniGames::MoneyRun
