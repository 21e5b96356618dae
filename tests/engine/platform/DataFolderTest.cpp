/*
 * Checks that only one holder at a time can claim a data folder, and that an unusable folder
 * yields an error message naming it. Folders are claimed directly through DataFolder, or by
 * building an Engine::Context, whose DataStatus carries the failure. Two tests fork: one needs a
 * holder that can be killed, the other a process that can give up root. The children answer
 * through a pipe byte or an exit code, because a gtest failure recorded in a child would not reach
 * the parent.
 */
#include "engine/app/Context.h"
#include "engine/platform/DataFolder.h"
#include "ScratchFolder.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::DataFolder;

class DataFolderTest : public ::testing::Test {
protected:
    void TearDown() override {
        // With an error_code the call does not throw in the tests that never create "closed".
        std::error_code ec;
        fs::permissions(_dir / "closed", fs::perms::owner_all, ec); // so the folder can go
    }

    // Declared before _dir, which is initialised from it.
    const Testing::ScratchFolder _scratch = Testing::ScratchFolder::ForThisTest("ma-folder");
    const fs::path _dir = _scratch.Path();
};

TEST_F(DataFolderTest, OneGameAtATimeAndAKilledGameLetsGo) {
    const fs::path folder = _dir / "data";
    auto first = DataFolder::Claim(folder);
    ASSERT_TRUE(first) << first.ErrorMessage();
    auto second = DataFolder::Claim(folder);
    ASSERT_FALSE(second);
    EXPECT_NE(second.ErrorMessage().find(folder.string()), std::string::npos) << second.ErrorMessage();
    EXPECT_NE(second.ErrorMessage().find("in use"), std::string::npos) << second.ErrorMessage();
    first = DataFolder::Claim(_dir / "other"); // lets go of the first folder
    // This claim is a temporary that ends with the statement, so the folder is free again for the
    // child below.
    EXPECT_TRUE(DataFolder::Claim(folder));

    // A game killed while it holds the folder leaves it free.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The claim stays in scope through the pause, so SIGKILL ends it without any destructor
        // running.
        auto held = DataFolder::Claim(folder);
        const char answer = held ? 'y' : 'n';
        [[maybe_unused]] const ssize_t written = ::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    // Blocks until the child has tried its claim, so the next check cannot run too early.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    EXPECT_FALSE(DataFolder::Claim(folder)) << "held by the child";
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Tried only after waitpid, when the child has fully ended.
    EXPECT_TRUE(DataFolder::Claim(folder)) << "the kernel let go of the killed game's hold";
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(DataFolderTest, AContextOnAFolderInUseTouchesNothing) {
    const fs::path folder = _dir / "data";
    auto held = DataFolder::Claim(folder);
    ASSERT_TRUE(held);
    Engine::Context context({.DataDir = folder});
    ASSERT_FALSE(context.DataStatus());
    EXPECT_NE(context.DataStatus().ErrorMessage().find(folder.string()), std::string::npos);
    EXPECT_FALSE(fs::exists(folder / Engine::Context::StoreFileName));
    // The context still offers a store, but one that keeps nothing on disk.
    EXPECT_FALSE(context.Store().IsPersistent());
}

TEST_F(DataFolderTest, FoldersThatCannotBeUsedGiveAMessageNamingThem) {
    // The temporary stream closes at the end of the statement, leaving a regular file in place.
    std::ofstream(_dir / "plain") << "x";
    const fs::path cases[] = {
        _dir / "plain" / "data",                         // under a regular file
        _dir / std::string(300, 'a'),                    // a name over 255 bytes
        _dir / std::string(300, 'b') / "data",           // inside such a name
        _dir / "plain",                                  // a file, not a folder
    };
    for (const fs::path& folder : cases) {
        SCOPED_TRACE(folder.string().substr(0, 120));
        auto claimed = DataFolder::Claim(folder);
        ASSERT_FALSE(claimed);
        EXPECT_NE(claimed.ErrorMessage().find(folder.string()), std::string::npos) << claimed.ErrorMessage();
        Engine::Context context({.DataDir = folder});
        EXPECT_FALSE(context.DataStatus());
    }
}

TEST_F(DataFolderTest, AFolderWithoutSearchPermissionGivesAMessage) {
    // Root reads any folder, so the case runs as an ordinary user in a child.
    const fs::path closed = _dir / "closed";
    // The folder must exist before its mode is cleared, and _dir stays searchable so that "closed"
    // alone blocks the way.
    fs::create_directories(closed);
    ::chmod(_dir.c_str(), 0755);
    ::chmod(closed.c_str(), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group is changed first, since a process that has given up root may no longer change
        // it.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(5);
        }
        for (const fs::path& folder : {closed / "data", closed}) {
            Engine::Context context({.DataDir = folder});
            if (context.DataStatus() ||
                context.DataStatus().ErrorMessage().find(folder.string()) == std::string::npos) {
                ::_exit(3);
            }
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the child crashed";
    // The child exits with 5 if it could not drop root, 3 if a folder was not reported properly,
    // and 0 if both were.
    if (WEXITSTATUS(status) == 5) {
        GTEST_SKIP() << "root here cannot become an ordinary user, so a closed folder cannot be tried";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the closed folder was not reported";
}

} // namespace
