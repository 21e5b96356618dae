#include "engine/platform/BuildFolders.h"
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

// The crash script against the real binary: an autoplay run is killed with
// SIGKILL at random moments and restarted on the same data folder; every
// start must open the store and load exactly the progress the killed run
// had confirmed (or that progress with the save under way applied).
TEST(CrashSafetyRunTest, KilledRunsLoseAndDuplicateNothing) {
    const std::string command = fmt::format(
        "python3 {}/scripts/crash-test --runs 8 --seed 4 --min-seconds 0.2 --max-seconds 1.2 --binary {}/money-arcade"
        " -- --level-order Aa,Ab,Ba,Bb,Ea,Sa,Ia >/dev/null 2>&1",
        Engine::Platform::SourceFolder(), Engine::Platform::BinaryFolder());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "rerun: " << command;
}

} // namespace
