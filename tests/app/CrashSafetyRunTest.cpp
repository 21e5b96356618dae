#include "engine/platform/BuildFolders.h"
#include <cstdlib>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

// The crash script against the real binary: an autoplay run is killed with
// SIGKILL at random moments from the first millisecond on and restarted on
// the same data folder. After every kill the script reads the store itself:
// it must pass integrity_check and hold exactly the progress the killed run
// had confirmed (or that progress with the one write under way), and the
// next start must load exactly what it holds. Its level order plays the
// kinds the built-in order never reaches too.
TEST(CrashSafetyRunTest, KilledRunsLoseAndDuplicateNothing) {
    const std::string command = fmt::format(
        "python3 {}/scripts/crash-test --runs 10 --seed 4 --min-seconds 0.001 --max-seconds 1.2 --binary {}/money-arcade"
        " >/dev/null 2>&1",
        Engine::Platform::SourceFolder(), Engine::Platform::BinaryFolder());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "rerun: " << command;
}

} // namespace
