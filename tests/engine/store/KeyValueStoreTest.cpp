/*
 * Runs the key-value store against real SQLite files and checks what is left on disk after kills,
 * damage, locks and failed writes. For the kill tests a forked child writes and dies by SIGKILL,
 * then the parent opens the same file and reads what was committed. For the lock tests a second
 * raw connection holds a transaction while the store tries to open or write. Log captures tell
 * whether a failure was reported, and how many times.
 */
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"
#include "ScratchFolder.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Engine::Log;

// GoogleTest makes a new fixture object for each test, so the folder and the log are not shared
// between tests.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        _log.SetConsoleLevel(Log::Level::Off);
    }
    fs::path File() const { return _dir / "store.sqlite"; }

    // Must stay declared before _dir, which is initialised from its path.
    const Testing::ScratchFolder _scratch = Testing::ScratchFolder::ForThisTest("ma-store");
    const fs::path _dir = _scratch.Path();
    Log _log;
};

TEST_F(KeyValueStoreTest, TypedValuesWithDefaultsAndKeyQueries) {
    KeyValueStore store(_log);
    ASSERT_TRUE(store.Open(File()));
    EXPECT_EQ(store.GetInt("__SCORESAVEKEY__", 7), 7);
    store.SetInt("__SCORESAVEKEY__", 1500);
    store.SetFloat("volume", 0.25f);
    store.SetString("GridData", "{\"tiles\":[1,2]}");
    EXPECT_EQ(store.GetInt("__SCORESAVEKEY__"), 1500);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("GridData"), "{\"tiles\":[1,2]}");
    // A value of another type reads as the fallback, as on the phone.
    EXPECT_EQ(store.GetInt("volume", -1), -1);
    EXPECT_TRUE(store.HasKey("volume"));
    store.DeleteKey("volume");
    EXPECT_FALSE(store.HasKey("volume"));
    store.SetInt("__SCORESAVEKEY__", 1600); // overwrite keeps one entry
    // Three keys were written and "volume" was deleted, which leaves the score and GridData.
    EXPECT_EQ(store.Count(), 2);
}

TEST_F(KeyValueStoreTest, KeysAndValuesAreDataNeverSql) {
    KeyValueStore store(_log);
    ASSERT_TRUE(store.Open(File()));
    // Pasted into a quoted SQL literal, this text would end the literal and drop the entries
    // table.
    const std::string hostile = "x'); DROP TABLE entries; --";
    store.SetString(hostile, hostile);
    EXPECT_EQ(store.GetString(hostile), hostile);
    // A further write shows that the table is still there and usable.
    store.SetInt("after", 1);
    EXPECT_EQ(store.Count(), 2);
}

TEST_F(KeyValueStoreTest, WriteSurvivesTheProcessBeingKilledRightAfter) {
    // The parent has no store open at this point, because an SQLite connection must not be carried
    // across a fork.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log log;
        log.SetConsoleLevel(Log::Level::Off);
        KeyValueStore store(log);
        store.Open(File());
        store.SetInt("__FISHLEVELSAVEKEY__", 42);
        store.SetString("LastSessionDate", "12/23/2026 10:00:00");
        ::kill(::getpid(), SIGKILL); // no destructors, no close
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Confirms that the child died by a signal; a child that exited normally fails here.
    ASSERT_TRUE(WIFSIGNALED(status));
    KeyValueStore store(_log);
    ASSERT_TRUE(store.Open(File()));
    // The child closed nothing, so the values can be here only if each Set call had committed
    // before it returned.
    EXPECT_EQ(store.GetInt("__FISHLEVELSAVEKEY__"), 42);
    EXPECT_EQ(store.GetString("LastSessionDate"), "12/23/2026 10:00:00");
}

// Counts the files whose name carries the ".corrupt-" mark the store gives to a file it moves
// aside. The folder must exist, or the iterator throws.
int AsideCount(const fs::path& dir) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
        count += entry.path().filename().string().find(".corrupt-") != std::string::npos ? 1 : 0;
    }
    return count;
}

// A second connection to the file, as another program (the sqlite3 shell)
// would hold it.
class OtherProgram {
public:
    explicit OtherProgram(const fs::path& file) { sqlite3_open(file.c_str(), &_db); }
    // Closing rolls back a transaction that is still open, so a test that stops early does not
    // leave the file locked.
    ~OtherProgram() { sqlite3_close(_db); }
    // Any result but SQLITE_OK gives false, a busy file included, and the error text is dropped.
    bool Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* _db = nullptr;
};

TEST_F(KeyValueStoreTest, OnlyAFileSqliteCallsDamagedIsMovedAside) {
    struct Case {
        const char* Name;
        // Spoils the healthy store (holding "__SCORESAVEKEY__" = 5) in place.
        void (*Spoil)(const fs::path& file);
    };
    const Case cases[] = {
        {"not a database",
         [](const fs::path& file) {
             // Truncates first, so nothing of the SQLite header survives and the file cannot be
             // taken for a database.
             std::ofstream garbage(file, std::ios::binary | std::ios::trunc);
             garbage << std::string(4096, '\x5a') << "not a database";
         }},
        {"a damaged page",
         [](const fs::path& file) {
             // Opening for both reading and writing keeps the present contents; a plain output
             // stream would empty the file.
             std::fstream page(file, std::ios::binary | std::ios::in | std::ios::out);
             // With pages of 4096 bytes this is the start of the second page. The first page, with
             // the header and the schema, stays good, so the damage shows only when the table
             // itself is read.
             page.seekp(4096); // the table's page, past the header
             page << std::string(4096, '\x5a');
         }},
        {"an empty file", [](const fs::path& file) { std::ofstream(file, std::ios::trunc); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from an empty folder, so the count of moved files at the end belongs to
        // that case.
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        {
            // The inner block closes this store before its file is spoiled.
            KeyValueStore healthy(_log);
            ASSERT_TRUE(healthy.Open(File()));
            ASSERT_TRUE(healthy.SetInt("__SCORESAVEKEY__", 5));
        }
        c.Spoil(File());
        // Starts after the healthy store is done, so that the one expected error can come only
        // from opening the spoiled file.
        Engine::LogCapture capture(_log);
        KeyValueStore store(_log);
        // Opening succeeds with a new, empty store in place of the damaged one. The empty file
        // matters most here: SQLite itself accepts a file of zero bytes as a new database, so the
        // store has to notice that one on its own.
        EXPECT_TRUE(store.Open(File()));
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("__SCORESAVEKEY__", 0), 0);
        EXPECT_TRUE(store.SetInt("__SCORESAVEKEY__", 7));
        EXPECT_EQ(capture.Count(Log::Level::Error), 1);
        EXPECT_TRUE(capture.ContainsText("moved it to"));
        EXPECT_EQ(AsideCount(_dir), 1);
    }
}

TEST_F(KeyValueStoreTest, AStoreHeldByAnotherProgramIsLeftAloneAndNamed) {
    {
        KeyValueStore first(_log);
        ASSERT_TRUE(first.Open(File()));
        ASSERT_TRUE(first.SetInt("__FISHLEVELSAVEKEY__", 20));
    }
    OtherProgram shell(File());
    // EXCLUSIVE takes the lock at once, not at the first write, so the file is held before the
    // store tries to open it.
    ASSERT_TRUE(shell.Exec("BEGIN EXCLUSIVE;"));
    Engine::LogCapture capture(_log);
    KeyValueStore store(_log);
    // Set before Open, which would otherwise wait for the default timeout before it fails.
    store.SetBusyTimeout(std::chrono::milliseconds(20));
    const Engine::Status opened = store.Open(File());
    ASSERT_FALSE(opened);
    EXPECT_NE(opened.ErrorMessage().find(File().string()), std::string::npos) << opened.ErrorMessage();
    EXPECT_NE(opened.ErrorMessage().find("locked"), std::string::npos) << opened.ErrorMessage();
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_FALSE(capture.ContainsText("moved it to"));
    // A locked file is healthy. Moving it aside would take the player's progress away, so it must
    // keep its name and contents.
    EXPECT_EQ(AsideCount(_dir), 0);

    ASSERT_TRUE(shell.Exec("ROLLBACK;"));
    // A new store object opens the file as the next start of the game would.
    KeyValueStore later(_log);
    ASSERT_TRUE(later.Open(File()));
    EXPECT_EQ(later.GetInt("__FISHLEVELSAVEKEY__"), 20) << "the progress is where it was";
}

// No timeout is set in this test, so the store's default must be longer than the 150 ms for which
// the file is held.
TEST_F(KeyValueStoreTest, AStoreBusyForAMomentIsWaitedFor) {
    {
        KeyValueStore first(_log);
        ASSERT_TRUE(first.Open(File()));
    }
    OtherProgram shell(File());
    ASSERT_TRUE(shell.Exec("BEGIN EXCLUSIVE;"));
    // From here until the join only this thread uses the shell connection.
    std::thread releaser([&shell] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        shell.Exec("INSERT INTO entries VALUES('__SCORESAVEKEY__', 0, 9); COMMIT;");
    });
    KeyValueStore store(_log);
    const Engine::Status opened = store.Open(File());
    // Joined before the assertion, because a failed ASSERT returns from the test, and destroying a
    // thread that is still joinable ends the process.
    releaser.join();
    ASSERT_TRUE(opened) << opened.ErrorMessage();
    // The row was committed by the other program during the wait, so reading 9 shows that Open
    // ended up with that file and not with a fresh store.
    EXPECT_EQ(store.GetInt("__SCORESAVEKEY__"), 9);
}

TEST_F(KeyValueStoreTest, AStoreThatCannotBeMadeStopsAndLeavesNoEmptyFileBehind) {
    // A path under a regular file cannot be created, even by root.
    std::ofstream(_dir / "plain") << "x";
    KeyValueStore store(_log);
    // The error has to carry the full path, so that whoever reads it knows which file could not be
    // made.
    const Engine::Status underFile = store.Open(_dir / "plain" / "store.sqlite");
    ASSERT_FALSE(underFile);
    EXPECT_NE(underFile.ErrorMessage().find((_dir / "plain" / "store.sqlite").string()), std::string::npos);
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k"), 3) << "it keeps working in memory";

    // A folder where the file should be is no store, and is left alone.
    fs::create_directories(_dir / "folder.sqlite");
    EXPECT_FALSE(store.Open(_dir / "folder.sqlite"));
    EXPECT_TRUE(fs::is_directory(_dir / "folder.sqlite"));

    // A full disk (here: no file may grow) fails the creation and leaves
    // nothing, so the next start does not take an empty file as a new player.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Growing a file past the limit raises SIGXFSZ, which kills the process by default. With
        // the signal ignored the write fails with an error code instead, and the store can react
        // to it.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Lowers the soft limit of the child alone; the parent can still create the store further
        // down.
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Log log;
        log.SetConsoleLevel(Log::Level::Off);
        KeyValueStore full(log);
        const bool opened = static_cast<bool>(full.Open(File()));
        ::_exit(opened ? 3 : fs::exists(File()) ? 4 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: opened on a full disk, 4: left a file behind";
    // Matches any name that contains "store.sqlite", so a journal left beside the store would be
    // found too. The "plain" file and "folder.sqlite" do not match.
    for (const auto& entry : fs::directory_iterator(_dir)) {
        EXPECT_EQ(entry.path().filename().string().find("store.sqlite"), std::string::npos) << entry.path();
    }
    Engine::LogCapture capture(_log);
    KeyValueStore next(_log);
    ASSERT_TRUE(next.Open(File()));
    // A missing file is an ordinary first start, not damage, so nothing is logged as an error.
    EXPECT_EQ(capture.Count(Log::Level::Error), 0);
}

TEST_F(KeyValueStoreTest, FailedWritesSaySoAndAreLoggedOncePerKind) {
    KeyValueStore store(_log);
    ASSERT_TRUE(store.Open(File()));
    std::vector<std::string> heard;
    store.SetFailureListener([&heard](std::string_view what, std::string_view) { heard.emplace_back(what); });
    // With no waiting, each write to the locked file fails at once.
    store.SetBusyTimeout(std::chrono::milliseconds(0));
    OtherProgram shell(File());
    // IMMEDIATE takes the write lock straight away. The store is already open by then, so its
    // writes are what fail, not its opening.
    ASSERT_TRUE(shell.Exec("BEGIN IMMEDIATE;"));
    Engine::LogCapture capture(_log);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(store.SetInt("__SCORESAVEKEY__", i));
    }
    EXPECT_FALSE(store.SetString("GridData", "x"));
    EXPECT_FALSE(store.SetIntsTogether({{"a", 1}, {"b", 2}}));
    EXPECT_EQ(capture.Count(Log::Level::Error), 1) << "one line for one kind of failure";
    // The listener hears of the first failure only, and gets the key in quotes.
    EXPECT_EQ(heard, std::vector<std::string>{"\"__SCORESAVEKEY__\""});
    // Five SetInt calls, one SetString and one SetIntsTogether make 7; the pair written together
    // counts as one failed write.
    EXPECT_EQ(store.FailedWriteCount(), 7);

    // A group that could not begin stores none of its writes, even once the
    // file is free again halfway through it.
    {
        // The shell still holds the lock when the group begins, so its transaction cannot start.
        // The lock goes right after, and the write inside must still be refused, or half of a
        // group could be stored.
        KeyValueStore::Group group(store);
        ASSERT_TRUE(shell.Exec("ROLLBACK;"));
        EXPECT_FALSE(store.SetInt("a", 1));
        EXPECT_FALSE(group.End());
    }
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.SetInt("__SCORESAVEKEY__", 9));
    EXPECT_EQ(store.GetInt("__SCORESAVEKEY__"), 9);
    // Closing is what logs the total of the failed writes, so it must come before the check below.
    store.Close();
    EXPECT_TRUE(capture.ContainsText("writes in all could not be saved")) << "the rest are counted at the end";
}

TEST_F(KeyValueStoreTest, GroupedIntegersAreStoredTogetherAndAtFullWidth) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log log;
        log.SetConsoleLevel(Log::Level::Off);
        KeyValueStore store(log);
        store.Open(File());
        // Both values go in one call, and the kill follows with no close in between.
        store.SetIntsTogether({{"__SCORESAVEKEY__", 120}, {"__FISHLEVELSAVEKEY__", 3}});
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    KeyValueStore store(_log);
    ASSERT_TRUE(store.Open(File()));
    // GetStoredInt returns an optional, so an absent key differs from a stored 0, and an empty
    // result fails this comparison.
    EXPECT_EQ(store.GetStoredInt("__SCORESAVEKEY__"), 120ll);
    EXPECT_EQ(store.GetStoredInt("__FISHLEVELSAVEKEY__"), 3ll);
    store.SetString("name", "text");
    EXPECT_FALSE(store.GetStoredInt("name").has_value()) << "another type is not an integer";
    EXPECT_FALSE(store.GetStoredInt("missing").has_value());

    KeyValueStore memory(_log);
    // A store with no file behind it takes the same grouped call.
    memory.OpenInMemory();
    memory.SetIntsTogether({{"a", 1}, {"b", 2}});
    EXPECT_EQ(memory.GetInt("a") + memory.GetInt("b"), 3);
}

// Runs the same writes twice, with the kill before the outer group ends and then after it. The
// parent must find either the old state or all of the new one.
TEST_F(KeyValueStoreTest, AGroupOfWritesIsStoredWholeOrNotAtAll) {
    for (const bool killedInside : {true, false}) {
        SCOPED_TRACE(killedInside ? "killed inside the group" : "killed after it");
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log log;
            log.SetConsoleLevel(Log::Level::Off);
            KeyValueStore store(log);
            store.Open(File());
            store.SetString("GridData", "before");
            {
                // End() is not called, so leaving this block is what commits the group.
                KeyValueStore::Group group(store);
                store.SetString("GridData", "after");
                {
                    // An inner group ending does not commit the outer one.
                    KeyValueStore::Group inner(store);
                    // Belongs to the outer transaction as well: when the child is killed inside,
                    // this key must be missing although its own group had ended.
                    store.SetInt("__SCORESAVEKEY__", 5);
                }
                if (store.GetString("GridData") != "after") {
                    ::_exit(4); // a group reads its own writes
                }
                if (killedInside) {
                    ::kill(::getpid(), SIGKILL);
                }
            }
            ::kill(::getpid(), SIGKILL);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Prints the child's exit code when it was not killed; 4 means that the group did not see
        // its own write.
        ASSERT_TRUE(WIFSIGNALED(status)) << WEXITSTATUS(status);
        KeyValueStore store(_log);
        ASSERT_TRUE(store.Open(File()));
        // "before" was committed on its own ahead of the group, so it is what remains when the
        // group is cut off.
        EXPECT_EQ(store.GetString("GridData"), killedInside ? "before" : "after");
        EXPECT_EQ(store.HasKey("__SCORESAVEKEY__"), !killedInside);
    }
}

} // namespace
