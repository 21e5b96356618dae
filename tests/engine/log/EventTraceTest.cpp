/*
 * Checks the event trace from the outside: a write before opening is dropped, a written event
 * becomes one JSON line, and a failed write leaves its reason behind. The trace is built on a Time
 * object, whose clock supplies the "t" field, and must be opened before it records anything.
 */
#include "engine/log/EventTrace.h"

#include "engine/time/Time.h"
#include "ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(EventTraceTest, SilentUntilOpened) {
    Engine::Time time;
    Engine::EventTrace trace(time);
    EXPECT_FALSE(trace.IsActive());
    trace.Write("Anything", {{"x", 1}});
    EXPECT_TRUE(trace.Recorded().empty());
}

TEST(EventTraceTest, WritesOneFlushedObjectPerLineWithEventAndTime) {
    const Testing::ScratchFolder scratch("ma-trace");
    const auto file = scratch / "trace.jsonl";
    Engine::Time time;
    // The clock is not moved again before the check on "t", so the time read there is still the
    // one the lines were stamped with.
    time.BeginFrame(0.25);
    Engine::EventTrace trace(time);
    ASSERT_TRUE(trace.Open(file));
    trace.Write("LevelDataLoaded", {{"index", 0}, {"level", "Aa"}});
    trace.Write("Plain");
    // Flushed per line: readable while the writer is still open.
    std::ifstream in(file);
    std::string first;
    std::string second;
    std::getline(in, first);
    std::getline(in, second);
    auto a = Engine::JsonUtil::Parse(first, "trace");
    auto b = Engine::JsonUtil::Parse(second, "trace");
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(a.Value()["event"], "LevelDataLoaded");
    EXPECT_EQ(a.Value()["level"], "Aa");
    EXPECT_EQ(a.Value()["t"], time.TimeSinceStart());
    EXPECT_EQ(b.Value()["event"], "Plain");
    trace.Close();
    std::filesystem::remove(file);
    EXPECT_FALSE(trace.Open("/nonexistent-dir/x/trace.jsonl"));
}

TEST(EventTraceTest, AWriteThatFailsIsToldAndEndsTheTrace) {
    Engine::Time time;
    Engine::EventTrace trace(time);
    // On Linux this device opens normally but refuses writes for lack of space, so Open succeeds
    // and the first Write fails.
    ASSERT_TRUE(trace.Open("/dev/full"));
    EXPECT_TRUE(trace.Failure().empty());
    trace.Write("LevelDataLoaded", {{"index", 0}});
    EXPECT_NE(trace.Failure().find("No space left"), std::string::npos) << trace.Failure();
    EXPECT_EQ(trace.Destination(), std::filesystem::path("/dev/full"));
}

} // namespace
