/*
 * Checks which events an AnalyticsBackend keeps, once through the log file it writes and once in
 * memory. The first test ends one backend, damages the file as a killed process would, and then
 * continues with a second backend on the same file.
 */
#include "sdk/analytics/AnalyticsBackend.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

TEST(AnalyticsBackendTest, LineCutOffMidWriteIsSkippedAndCompleteEventsAreKept) {
    const auto file = std::filesystem::path(::testing::TempDir()) / "analytics-cut" / "events.jsonl";
    // Backends append to an existing file, so events left by an earlier run would upset the
    // counts.
    std::filesystem::remove_all(file.parent_path());
    {
        Sdk::AnalyticsBackend backend("Test", file);
        backend.Initialize();
        backend.LogEvent("First", {{"level", std::int64_t{1}}});
        backend.LogEvent("Second", {{"score", 2.5f}}, 3.0);
    }
    {
        // A process killed in the middle of a write.
        std::ofstream out(file, std::ios::app | std::ios::binary);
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
    // The cut text still counts for nothing: First, Second and Fourth make three.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2]["event"], "Fourth");
}

TEST(AnalyticsBackendTest, NothingIsRecordedWhileCollectionIsOffOrBeforeStart) {
    Sdk::AnalyticsBackend backend("Memory", {});
    backend.LogEvent("Early", {});
    backend.Initialize();
    backend.SetCollectionEnabled(false);
    backend.LogEvent("Declined", {});
    backend.SetCollectionEnabled(true);
    backend.LogEvent("Kept", {});
    // Events given before Initialize or while collection is off are dropped, not held back for
    // later.
    ASSERT_EQ(backend.Events().size(), 1u);
    EXPECT_EQ(backend.Events()[0].Name, "Kept");
}

} // namespace
