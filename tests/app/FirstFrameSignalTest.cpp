#include "engine/platform/BuildFolders.h"
#include "ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The game started the way a launcher timing its start does: windowed on
// SDL's offscreen driver, with --first-frame-fd on a pipe. Returns the exit
// status and everything the pipe held.
struct Signalled {
    int Status = -1;
    std::string Read;
};

Signalled Launch(const char* frames) {
    const std::string binary = std::string(Engine::Platform::BinaryFolder()) + "/money-arcade";
    const Testing::ScratchFolder scratch(std::string("ma-first-frame-") + frames);
    const std::filesystem::path data = scratch / "data";
    int ends[2] = {-1, -1};
    EXPECT_EQ(::pipe(ends), 0);
    const std::string fd = std::to_string(ends[1]);
    const std::string dataDir = data.string();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ends[0]);
        ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
        const char* argv[] = {binary.c_str(), "--frames", frames, "--seed", "3", "--log-level", "off", "--data-dir",
                              dataDir.c_str(), "--first-frame-fd", fd.c_str(), nullptr};
        ::execv(binary.c_str(), const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(ends[1]);
    Signalled result;
    char buffer[8];
    for (ssize_t got = 0; (got = ::read(ends[0], buffer, sizeof(buffer))) > 0;) {
        result.Read.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(FirstFrameSignalTest, OneByteOnceTheFirstPlayableFrameIsShownAndNotBefore) {
    // No frame shown: nothing yet, though the level is loaded by then.
    const Signalled early = Launch("0");
    if (early.Status == 1) {
        GTEST_SKIP() << "no offscreen GL window here";
    }
    EXPECT_EQ(early.Status, 0);
    EXPECT_EQ(early.Read, "");

    // Without a configuration server nothing is waited for: the very first
    // frame shown is playable.
    const Signalled first = Launch("1");
    EXPECT_EQ(first.Status, 0);
    EXPECT_EQ(first.Read, "1");

    const Signalled later = Launch("40");
    EXPECT_EQ(later.Status, 0);
    EXPECT_EQ(later.Read, "1") << "one byte, once";
}

} // namespace
