/*
 * Checks what the analytics backend writes to its line-per-event log file, keeps in memory and
 * passes to the event trace. Most tests log a few events and read the file back through ReadLog,
 * the same way for a whole log, a damaged one and one split over two files. Initialize has to come
 * before the first event that should count.
 */
#include "ScratchFolder.h"
#include "sdk/analytics/AnalyticsBackend.h"

#include "engine/log/EventTrace.h"
#include "engine/time/Time.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(AnalyticsBackendTest, LineCutOffMidWriteIsSkippedAndCompleteEventsAreKept) {
    const Testing::ScratchFolder scratch("analytics-cut");
    const auto file = scratch / "events.jsonl";
    {
        // The inner scope destroys this backend before the file is damaged, as if the first run
        // had ended.
        Sdk::AnalyticsBackend backend("Test", file);
        backend.Initialize();
        backend.LogEvent("First", {{"level", std::int64_t{1}}});
        backend.LogEvent("Second", {{"score", 2.5f}}, 3.0);
    }
    {
        // A process killed in the middle of a write.
        std::ofstream out(file, std::ios::app | std::ios::binary);
        // The fragment has no closing quote, brace or newline, so text appended directly behind it
        // would join the same broken line.
        out << R"({"seq":3,"event":"Thi)";
    }
    auto lines = Sdk::AnalyticsBackend::ReadLog(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "First");
    EXPECT_EQ(lines[1]["value"], 3.0);
    // The next run starts a fresh line, so its events read back too.
    Sdk::AnalyticsBackend again("Test", file);
    again.Initialize();
    again.LogEvent("Fourth", {});
    lines = Sdk::AnalyticsBackend::ReadLog(file);
    // Two complete events from the first run plus the new one; the fragment between them is still
    // skipped.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["event"], "Fourth");
}

TEST(AnalyticsBackendTest, NothingIsRecordedWhileCollectionIsOffOrBeforeStart) {
    // With an empty path the events are checked through the in-memory list instead of a file.
    Sdk::AnalyticsBackend backend("Memory", {});
    backend.LogEvent("Early", {});
    backend.Initialize();
    backend.SetCollectionEnabled(false);
    backend.LogEvent("Declined", {});
    backend.SetCollectionEnabled(true);
    backend.LogEvent("Kept", {});
    // Events logged too early or while collection is off are dropped, not held back: neither shows
    // up once collection is on.
    ASSERT_EQ(backend.Events().size(), 1u);
    EXPECT_EQ(backend.Events()[0].Name, "Kept");
}

TEST(AnalyticsBackendTest, EveryLineCarriesItsTimeAndGoesToTheTrace) {
    const Testing::ScratchFolder scratch("analytics-time");
    const auto file = scratch / "events.jsonl";
    // The time and the trace are declared before the backend, which is given a pointer to the
    // trace, so they outlive it.
    Engine::Time time;
    Engine::EventTrace trace(time);
    trace.SetRecording(true);
    double now = 12.3456;
    Sdk::AnalyticsBackend backend("Firebase", file);
    // The clock reads the local variable by reference, so the test moves time by assigning to it.
    backend.SetClock({.SecondsSinceStart = [&now] { return now; }, .Utc = [] { return std::string("2026-02-01T10:00:00Z"); }});
    backend.SetTrace(&trace);
    backend.Initialize();
    backend.LogEvent("GD_LevelComplete", {{"LevelIndex", std::int64_t{3}}}, 2.0);
    now = 20.0;
    backend.LogEvent("ConfigTag", {});
    const auto lines = Sdk::AnalyticsBackend::ReadLog(file);
    ASSERT_EQ(lines.size(), 2u);
    // Times are written to three decimals: 12.3456 becomes 12.346.
    EXPECT_EQ(lines[0]["t"], 12.346);
    EXPECT_EQ(lines[0]["utc"], "2026-02-01T10:00:00Z");
    EXPECT_EQ(lines[1]["t"], 20.0);
    const auto traced = trace.RecordedOf("AnalyticsLogged");
    ASSERT_EQ(traced.size(), 2u);
    EXPECT_EQ(traced[0]["backend"], "Firebase");
    EXPECT_EQ(traced[0]["name"], "GD_LevelComplete");
    EXPECT_EQ(traced[0]["params"]["LevelIndex"], 3);
    EXPECT_EQ(traced[0]["value"], 2.0);
    EXPECT_EQ(traced[1]["name"], "ConfigTag");
}

TEST(AnalyticsBackendTest, AFullFileIsMovedAsideSoTwoFilesAtMostAreKept) {
    const Testing::ScratchFolder scratch("analytics-rotate");
    const std::filesystem::path& dir = scratch;
    const auto file = dir / "events.jsonl";
    auto older = file;
    older += ".1";
    // Small enough that 200 events overflow the file many times, so older moved-aside files must
    // be replaced on the way.
    constexpr std::uint64_t Limit = 400;
    Sdk::AnalyticsBackend backend("Test", file, Limit);
    backend.Initialize();
    for (int i = 0; i < 200; ++i) {
        backend.LogEvent("Tick", {{"i", std::int64_t{i}}});
    }
    ASSERT_TRUE(std::filesystem::exists(older));
    EXPECT_LE(std::filesystem::file_size(file), Limit);
    EXPECT_LE(std::filesystem::file_size(older), Limit);
    // Nothing of the recent past is lost: the two files end with the last events, in order.
    auto recent = Sdk::AnalyticsBackend::ReadLog(older);
    const auto current = Sdk::AnalyticsBackend::ReadLog(file);
    // The moved-aside file holds the earlier events, so it goes first. The sequence numbers must
    // then rise by one at each step, also across the join between the files.
    recent.insert(recent.end(), current.begin(), current.end());
    ASSERT_GE(recent.size(), 4u);
    EXPECT_EQ(recent.back()["params"]["i"], 199);
    for (std::size_t k = 1; k < recent.size(); ++k) {
        EXPECT_EQ(recent[k]["seq"].get<int>(), recent[k - 1]["seq"].get<int>() + 1);
    }
    // A new start counts what the current file already holds.
    for (int start = 0; start < 20; ++start) {
        // A backend that counted from zero at each start would let the file grow past the limit
        // over these 20 short runs.
        Sdk::AnalyticsBackend again("Test", file, Limit);
        again.Initialize();
        again.LogEvent("Restarted", {{"start", std::int64_t{start}}});
        EXPECT_LE(std::filesystem::file_size(file), Limit);
    }
}

} // namespace
