/*
 * Plays whole runs of levels through the game binary with its bot and compares the trace the
 * binary writes with the level table and with what each run expects. Makers handed to
 * KindRuns::Add are collected first; KindRuns::All then calls them once, adds default runs for
 * kinds that have none, and keeps the list. The parameterized test takes each run from that list,
 * and a second suite replays the winning ones on longer frames. Makers must be added before the
 * first call of All, because later ones are not picked up.
 */
#include "KindRun.h"

#include "game/core/LevelIDs.h"
#include "game/core/LevelTable.h"
#include "game/minigames/framework/MiniGameKinds.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <set>

namespace Testing {
namespace {

// A function-local static is built on first use, so a maker can be added from another file's
// static initializer whatever order those initializers run in.
std::vector<std::function<std::vector<KindRun>()>>& Makers() {
    static std::vector<std::function<std::vector<KindRun>()>> makers;
    return makers;
}

} // namespace

// Stops at the end of the alphabet: 3 gives "abc", 0 gives an empty string and 40 still gives 26
// letters.
std::string FirstLetters(std::size_t count) {
    std::string letters;
    for (std::size_t i = 0; i < count && i < 26; ++i) {
        letters.push_back(static_cast<char>('a' + i));
    }
    return letters;
}

// A line that lacks the key, or holds something other than a string there, is not counted; a
// number never matches its own text.
std::size_t CountWhere(const BinaryRun& run, const std::string& event, const std::string& key, const std::string& value) {
    std::size_t count = 0;
    for (const Engine::Json& line : run.Trace(event)) {
        count += line.contains(key) && line[key].is_string() && line[key].get<std::string>() == value ? 1 : 0;
    }
    return count;
}

// The comparison works both ways: a lost level with points fails, and so does a won level with a
// score of 0.
std::function<void(const BinaryRun&, const std::vector<Engine::Json>&)> ScoresOnlyWhenWon() {
    return [](const BinaryRun&, const std::vector<Engine::Json>& completed) {
        for (const Engine::Json& level : completed) {
            EXPECT_EQ(level["score"].get<int>() > 0, level["success"].get<bool>()) << level.dump();
        }
    };
}

// The constant result lets a namespace-scope variable be initialized by the call, which is how a
// maker can be registered before main.
bool KindRuns::Add(std::function<std::vector<KindRun>()> runs) {
    Makers().push_back(std::move(runs));
    return true;
}

// Takes the level letters from the level table in table order, so a new entry in a block is played
// without a change here. If the table does not load, the letters stay empty and the test that
// plays the run stops at its check for them.
std::vector<KindRun> DefaultRuns(const GameMechBehaviours::MiniGames::MiniGameKind& kind) {
    auto table = GameMechBehaviours::Level::LevelTable::Load(GameMechBehaviours::Level::LevelTable::DefaultFile());
    std::string letters;
    if (table) {
        for (const auto& level : table.Value().Levels) {
            const std::string name = GameMechBehaviours::Level::Enums::LevelIDName(level.LevelID());
            if (GameMechBehaviours::Level::Enums::GameTypeOfName(name) == kind.Block) {
                // Only the last character is kept, "Yc" giving 'c'; the playing test puts the
                // block back in front of it.
                letters.push_back(name.back());
            }
        }
    }
    std::vector<KindRun> runs;
    // The winning run comes first, and the test of the default runs relies on that order.
    for (const bool win : {true, false}) {
        const int levels = static_cast<int>(letters.size());
        runs.push_back({.Name = win ? "DefaultWin" : "DefaultFail", .Type = kind.Type, .Win = win, .Letters = letters,
                        .Options = "--level-timeout 120",
                        .Events = {{"LevelSessionStarted", levels, "kind", std::string(kind.Name)}}});
    }
    return runs;
}

// The list is built once and lives until exit, so the returned reference stays valid and both
// suites see the same runs.
const std::vector<KindRun>& KindRuns::All() {
    static const std::vector<KindRun> all = [] {
        std::vector<KindRun> runs;
        for (const auto& make : Makers()) {
            for (KindRun& run : make()) {
                runs.push_back(std::move(run));
            }
        }
        for (const auto* kind : GameMechBehaviours::MiniGames::MiniGameKinds()) {
            // One run of its own is enough to keep a kind from getting either default, so a kind
            // that supplies a winning run must supply a losing one too.
            const bool listed = std::any_of(runs.begin(), runs.end(), [&](const KindRun& run) { return run.Type == kind->Type; });
            if (!listed) {
                for (KindRun& run : DefaultRuns(*kind)) {
                    runs.push_back(std::move(run));
                }
            }
        }
        return runs;
    }();
    return all;
}

} // namespace Testing

namespace {

using Engine::Json;
using GameMechBehaviours::MiniGames::FindMiniGameKind;
using GameMechBehaviours::MiniGames::MiniGameKind;
using GameMechBehaviours::MiniGames::MiniGameKinds;
using Testing::KindRun;

class KindRunTest : public ::testing::TestWithParam<KindRun> {};

TEST_P(KindRunTest, TheBotPlaysTheLevelsToTheWantedEnd) {
    const KindRun& run = GetParam();
    const MiniGameKind* kind = FindMiniGameKind(run.Type);
    ASSERT_NE(kind, nullptr);
    ASSERT_FALSE(run.Letters.empty());
    auto table = GameMechBehaviours::Level::LevelTable::Load(GameMechBehaviours::Level::LevelTable::DefaultFile());
    ASSERT_TRUE(table) << table.ErrorMessage();

    std::vector<std::string> ids;
    std::string order;
    for (const char letter : run.Letters) {
        // Block "Y" with letters "ab" gives the ids Ya and Yb and the order "Ya,Yb"; the ids are
        // also what the trace is compared with, position by position.
        ids.push_back(fmt::format("{}{}", kind->Block, letter));
        order += (order.empty() ? "" : ",") + ids.back();
    }
    Testing::BinaryRun binary{fmt::format("kind-{}-{}", kind->Name, run.Name)};
    const std::string arguments = fmt::format("{} --levels {} {} --level-order {}",
                                              run.Win ? "--autoplay" : "--autoplay=fail", ids.size(), run.Options, order);
    ASSERT_EQ(binary.Play(arguments, run.Seed), 0);

    const auto created = binary.Trace("MiniGameCreated");
    const auto completed = binary.Trace("LevelSessionCompleted");
    // These two size checks must stop the test, since the loop below indexes both traces by the
    // position in ids.
    ASSERT_EQ(created.size(), ids.size()) << "one mini-game for each level";
    ASSERT_EQ(completed.size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        const auto id = GameMechBehaviours::Level::Enums::ParseLevelID(ids[i]);
        ASSERT_TRUE(id.has_value());
        const auto* entry = table.Value().Find(*id);
        ASSERT_NE(entry, nullptr);
        // The fallbacks turn a missing field into a failed comparison instead of an exception.
        EXPECT_EQ(created[i].value("kind", ""), kind->Name);
        EXPECT_EQ(created[i].value("miniGameLevel", -1), entry->MiniGameLevel());
        EXPECT_EQ(completed[i]["level"], ids[i]);
        EXPECT_EQ(completed[i]["kind"], kind->Name);
        // A run's own Won decides level by level when it is set. Otherwise a losing run still
        // expects success from a kind that cannot be lost.
        const bool won = run.Won ? run.Won(i) : run.Win || !kind->CanBeLost;
        EXPECT_EQ(completed[i]["success"].get<bool>(), won);
        if (run.Score) {
            EXPECT_EQ(completed[i]["score"].get<int>(), run.Score(i));
        }
    }
    // A level that cannot end is a soft-lock, whatever the kind.
    EXPECT_TRUE(binary.Trace("SoftLock").empty());
    for (const KindRun::Event& event : run.Events) {
        SCOPED_TRACE(fmt::format("{} {}={}", event.Name, event.Key, event.Value));
        // Without a key, each line of that event counts, whatever its fields hold.
        const std::size_t seen = event.Key.empty() ? binary.Trace(event.Name).size()
                                                   : Testing::CountWhere(binary, event.Name, event.Key, event.Value);
        if (event.Count == Testing::Some) {
            EXPECT_GT(seen, 0u);
        } else {
            EXPECT_EQ(seen, static_cast<std::size_t>(event.Count));
        }
    }
    if (run.Check) {
        run.Check(binary, completed);
    }
    if (run.Repeatable) {
        const auto dump = [](const std::vector<Json>& lines) {
            std::string text;
            for (const Json& line : lines) {
                text += line.dump() + "\n";
            }
            return text;
        };
        // The first run's lines are turned into text before the binary plays again, and the second
        // run's trace is then read afresh. Only the completed sessions are compared, so other
        // events may differ.
        const std::string first = dump(completed);
        ASSERT_EQ(binary.Play(arguments, run.Seed), 0);
        EXPECT_EQ(dump(binary.Trace("LevelSessionCompleted")), first) << "the same seed plays the same run";
    }
}

// GoogleTest needs names that are unique within a suite and made of letters, digits and
// underscores. A type with no registered kind still gets a name, so the failure shows up in the
// test body.
std::string RunName(const ::testing::TestParamInfo<KindRun>& info) {
    const MiniGameKind* kind = FindMiniGameKind(info.param.Type);
    return fmt::format("{}_{}", kind != nullptr ? kind->Name : "Unknown", info.param.Name);
}

// GoogleTest evaluates the generator when it is initialized in main, not during static
// initialization, so makers added by static initializers are already there.
INSTANTIATE_TEST_SUITE_P(EveryKind, KindRunTest, ::testing::ValuesIn(Testing::KindRuns::All()), RunName);

// A browser or a slow phone draws 10 to 30 frames a second: every winning
// run must end the same on frames three and six times as long as a 60 Hz
// phone's.
std::vector<KindRun> WinningRunsOnLongFrames() {
    std::vector<KindRun> runs;
    for (const KindRun& run : Testing::KindRuns::All()) {
        if (!run.Win) {
            continue;
        }
        for (const int rate : {20, 10}) {
            // A run with FewestFramesASecond at 15 gets the 20 Hz copy but not the 10 Hz one.
            if (rate < run.FewestFramesASecond) {
                continue;
            }
            KindRun slow = run;
            // The rate goes into the name because both copies of a run would otherwise share one,
            // as in DefaultWinAt20Hz and DefaultWinAt10Hz.
            slow.Name += fmt::format("At{}Hz", rate);
            slow.Options += fmt::format(" --frame-time 1/{}", rate);
            // Replaying with the same seed is left to the run at the normal rate, which saves a
            // second play of each slow copy.
            slow.Repeatable = false;
            runs.push_back(std::move(slow));
        }
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(EveryKindOnLongFrames, KindRunTest, ::testing::ValuesIn(WinningRunsOnLongFrames()), RunName);

// A kind with no runs of its own is still played, on exactly its own levels:
// the block's entries in the level table, in their order.
TEST(KindRunsTest, AKindWithoutRunsOfItsOwnPlaysEveryLevelOfItsBlock) {
    const MiniGameKind* pinata = FindMiniGameKind(Managers::MiniGameTypes::Pinata);
    ASSERT_NE(pinata, nullptr);
    const auto runs = Testing::DefaultRuns(*pinata);
    ASSERT_EQ(runs.size(), 2u);
    for (const KindRun& run : runs) {
        SCOPED_TRACE(run.Name);
        EXPECT_EQ(run.Type, Managers::MiniGameTypes::Pinata);
        EXPECT_EQ(run.Letters, Testing::FirstLetters(26)) << "Ya to Yz are in the table";
        ASSERT_EQ(run.Events.size(), 1u);
        EXPECT_EQ(run.Events[0].Name, "LevelSessionStarted");
        EXPECT_EQ(run.Events[0].Count, 26);
        EXPECT_EQ(run.Events[0].Value, "Pinata");
    }
    EXPECT_TRUE(runs[0].Win);
    EXPECT_FALSE(runs[1].Win);
}

// Looks only at the type and the wanted end, so it makes no difference whether a run was supplied
// by a maker or by default.
TEST(KindRunsTest, EveryRegisteredKindIsPlayedToWinAndToLose) {
    std::set<std::pair<int, bool>> played;
    for (const KindRun& run : Testing::KindRuns::All()) {
        played.insert({static_cast<int>(run.Type), run.Win});
    }
    for (const MiniGameKind* kind : MiniGameKinds()) {
        SCOPED_TRACE(std::string(kind->Name));
        EXPECT_TRUE(played.contains({static_cast<int>(kind->Type), true})) << "no winning run";
        EXPECT_TRUE(played.contains({static_cast<int>(kind->Type), false})) << "no losing run";
    }
}

} // namespace
