/*
 * Lets child processes die for real and checks what they leave on disk for the next run. Crash
 * records are read by new reporters over the same folder, and analytics events through the log
 * reader. The parent judges each child by its wait status, so a crash ends the child and not the
 * test program.
 */
#include "sdk/analytics/AnalyticsBackend.h"
#include "sdk/crash/CrashReporterSdk.h"
#include "ScratchFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using FreshFolder = Testing::ScratchFolder;

// Runs body in a child process and returns how the child ended.
template <typename Body>
int InChild(Body body) {
    // The child leaves through _exit, which skips the exit handlers and stream flushing inherited
    // from the test program. A body that returns normally therefore gives status 0, and one that
    // dies by a signal gives a status for which WIFSIGNALED holds.
    const pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

TEST(CrashReporterSdkTest, CrashOfAChildIsRecordedAndReportedOnTheNextStart) {
    struct Case {
        const char* Name;
        int Signal;
        const char* Record;
    };
    for (const Case c : {Case{"segv", SIGSEGV, "crash: SIGSEGV\n"}, Case{"abort", SIGABRT, "crash: SIGABRT\n"},
                         Case{"terminate", SIGABRT, "crash: unhandled exception (terminate)\n"}}) {
        SCOPED_TRACE(c.Name);
        const FreshFolder folder(c.Name);
        const std::string name = c.Name;
        const int status = InChild([&] {
            Sdk::CrashReporterSdk crashes(folder);
            crashes.Start();
            // An unhandled terminate also ends in SIGABRT, so the signal alone can't tell it from
            // a plain abort; the text of the record does.
            if (name == "terminate") {
                std::terminate();
            }
            std::raise(c.Signal);
        });
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(WTERMSIG(status), c.Signal);
        {
            // A run that ends before reporting it leaves the record in place.
            Sdk::CrashReporterSdk unreported(folder);
            EXPECT_EQ(unreported.Start(), std::optional<std::string>(c.Record));
        }
        Sdk::CrashReporterSdk next(folder);
        EXPECT_EQ(next.Start(), std::optional<std::string>(c.Record));
        next.MarkReported();
        // Reported once: the run after that starts clean.
        Sdk::CrashReporterSdk third(folder);
        EXPECT_EQ(third.Start(), std::nullopt);
    }
    // The reporters above were also started in this process, so the default handling of both
    // signals is put back for the tests that follow.
    std::signal(SIGSEGV, SIG_DFL);
    std::signal(SIGABRT, SIG_DFL);
}

TEST(CrashReporterSdkTest, AnalyticsEventsReportedAsSentSurviveSigkill) {
    const FreshFolder folder("sigkill");
    const fs::path file = folder / "events.jsonl";
    const int status = InChild([&] {
        Sdk::AnalyticsBackend backend("Test", file);
        backend.Initialize();
        // SIGKILL can't be caught, so nothing gets a chance to flush afterwards. All 50 events
        // must have left the process by the time their LogEvent calls return.
        for (int i = 0; i < 50; ++i) {
            backend.LogEvent("Event" + std::to_string(i), {{"index", std::int64_t{i}}});
        }
        ::kill(::getpid(), SIGKILL);
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    const auto lines = Sdk::AnalyticsBackend::ReadLog(file);
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.back()["event"], "Event49");
}

} // namespace
