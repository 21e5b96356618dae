/*
 * Checks a key-value store backed by a SQLite file: typed reads with fallbacks, survival of a
 * killed process, recovery from an unusable file, and grouped writes. Each test works in its own
 * temporary directory. The crash tests fork a child that writes and then kills itself, and the
 * parent opens the same file once the child is gone. Each process opens its own store after the
 * fork, since a SQLite connection must not be carried across one.
 */
#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Engine::Log;

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep parallel runs apart. The directory is removed before use
        // in case an earlier run with the same id left files behind.
        _dir = fs::temp_directory_path() /
               ("ma-store-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
        _log.SetConsoleLevel(Log::Level::Off);
    }
    void TearDown() override { fs::remove_all(_dir); }
    // Builds the path only; the file appears when a store or a test creates it.
    fs::path File() const { return _dir / "store.sqlite"; }

    fs::path _dir;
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
    // The score and the grid data remain, as the volume was deleted and the second score write
    // replaced the first.
    EXPECT_EQ(store.Count(), 2);
}

TEST_F(KeyValueStoreTest, KeysAndValuesAreDataNeverSql) {
    KeyValueStore store(_log);
    ASSERT_TRUE(store.Open(File()));
    // Holds a quote that would end an SQL literal if the text were pasted into a statement. It is
    // used as key and as value, so both have to be bound as data.
    const std::string hostile = "x'); DROP TABLE entries; --";
    store.SetString(hostile, hostile);
    EXPECT_EQ(store.GetString(hostile), hostile);
    store.SetInt("after", 1);
    // A further write and a count of 2 show that the table still exists.
    EXPECT_EQ(store.Count(), 2);
}

TEST_F(KeyValueStoreTest, WriteSurvivesTheProcessBeingKilledRightAfter) {
    // SIGKILL cannot be caught, so nothing in the child gets a chance to flush or close. The
    // values can only be found if each Set call had already handed its data to the operating
    // system. This covers the death of the process, not a power loss.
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
    // Confirms that the child died by a signal; a normal exit would not exercise the crash path.
    ASSERT_TRUE(WIFSIGNALED(status));
    KeyValueStore store(_log);
    ASSERT_TRUE(store.Open(File()));
    EXPECT_EQ(store.GetInt("__FISHLEVELSAVEKEY__"), 42);
    EXPECT_EQ(store.GetString("LastSessionDate"), "12/23/2026 10:00:00");
}

TEST_F(KeyValueStoreTest, CorruptFileIsMovedAsideAndTheGameStartsFromDefaults) {
    {
        // The inner scope closes the stream, so all the bytes are in the file before the store
        // opens it.
        std::ofstream garbage(File(), std::ios::binary);
        garbage << std::string(4096, '\x5a') << "not a database";
    }
    Engine::LogCapture capture(_log);
    KeyValueStore store(_log);
    // Recovery counts as success: the store opens on a new file, and the trouble shows only in the
    // log.
    EXPECT_TRUE(store.Open(File()));
    EXPECT_EQ(store.GetInt("__SCORESAVEKEY__", 0), 0);
    store.SetInt("__SCORESAVEKEY__", 5);
    EXPECT_EQ(capture.Count(Log::Level::Error), 1);
    EXPECT_TRUE(capture.ContainsText("moved it to"));
    int asideCount = 0;
    for (const auto& entry : fs::directory_iterator(_dir)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
            ++asideCount;
            // The garbage is 4096 + 14 = 4110 bytes long, so a size above 4000 means that the old
            // content was moved and not truncated.
            EXPECT_GT(fs::file_size(entry.path()), 4000u) << "the unreadable file is kept, not overwritten";
        }
    }
    EXPECT_EQ(asideCount, 1);
}

TEST_F(KeyValueStoreTest, UnopenablePlaceFallsBackToMemory) {
    fs::create_directories(File()); // a folder where the file should be
    Engine::LogCapture capture(_log);
    KeyValueStore store(_log);
    // Open reports the failure, yet the store stays usable: the write and read below work from
    // memory, and IsPersistent tells the two states apart.
    EXPECT_FALSE(store.Open(File()));
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("k", 3);
    EXPECT_EQ(store.GetInt("k"), 3);
    EXPECT_GE(capture.Count(Log::Level::Error), 1);
}

TEST_F(KeyValueStoreTest, GroupedIntegersAreStoredTogetherAndAtFullWidth) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Log log;
        log.SetConsoleLevel(Log::Level::Off);
        KeyValueStore store(log);
        store.Open(File());
        // Both values go in through one call, and the kill follows at once, so neither may still
        // be waiting for a later write.
        store.SetIntsTogether({{"__SCORESAVEKEY__", 120}, {"__FISHLEVELSAVEKEY__", 3}});
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    KeyValueStore store(_log);
    ASSERT_TRUE(store.Open(File()));
    EXPECT_EQ(store.GetStoredInt("__SCORESAVEKEY__"), 120ll);
    EXPECT_EQ(store.GetStoredInt("__FISHLEVELSAVEKEY__"), 3ll);
    store.SetString("name", "text");
    // An empty optional separates a missing or differently typed value from a stored number, which
    // GetInt with its fallback cannot do.
    EXPECT_FALSE(store.GetStoredInt("name").has_value()) << "another type is not an integer";
    EXPECT_FALSE(store.GetStoredInt("missing").has_value());

    KeyValueStore memory(_log);
    // The grouped call must also work on a store that has no file behind it.
    memory.OpenInMemory();
    memory.SetIntsTogether({{"a", 1}, {"b", 2}});
    EXPECT_EQ(memory.GetInt("a") + memory.GetInt("b"), 3);
}

TEST_F(KeyValueStoreTest, AGroupOfWritesIsStoredWholeOrNotAtAll) {
    for (const bool killedInside : {true, false}) {
        SCOPED_TRACE(killedInside ? "killed inside the group" : "killed after it");
        // The second pass needs an empty directory, or it would find the values stored by the
        // first.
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
                // The group lasts until the closing brace. A kill before that must leave "before"
                // in place and no score key, though the inner group has ended by then; a kill
                // after it must find both writes.
                KeyValueStore::Group group(store);
                store.SetString("GridData", "after");
                {
                    // An inner group ending does not commit the outer one.
                    KeyValueStore::Group inner(store);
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
        // If the child left through the read check, the message shows its exit code 4.
        ASSERT_TRUE(WIFSIGNALED(status)) << WEXITSTATUS(status);
        KeyValueStore store(_log);
        ASSERT_TRUE(store.Open(File()));
        EXPECT_EQ(store.GetString("GridData"), killedInside ? "before" : "after");
        // The score was written in the inner group, so its absence after a kill inside shows that
        // the inner end stored nothing by itself.
        EXPECT_EQ(store.HasKey("__SCORESAVEKEY__"), !killedInside);
    }
}

} // namespace
