#include "../support/BinaryRun.h"

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

#include <fstream>
#include <initializer_list>
#include <utility>

// The counters a player reads, checked on what the screen shows at a frame
// (the --layout report's texts), against the stored progress and the trace.
namespace {

using Engine::Json;
using Testing::BinaryRun;

class CountersRunTest : public ::testing::Test {
protected:
    CountersRunTest() : _run("counters") {}

    std::filesystem::path Data() const { return _run.Dir() / "data"; }

    // A fresh data folder holding these stored values.
    void Seed(std::initializer_list<std::pair<std::string, int>> values) {
        std::filesystem::remove_all(Data());
        std::filesystem::create_directories(Data());
        Engine::Log log;
        log.SetConsoleLevel(Engine::Log::Level::Off);
        Engine::KeyValueStore store(log);
        ASSERT_TRUE(store.Open(Data() / "store.sqlite"));
        for (const auto& [key, value] : values) {
            store.SetInt(key, value);
        }
    }
    int Stored(const std::string& key) {
        Engine::Log log;
        log.SetConsoleLevel(Engine::Log::Level::Off);
        Engine::KeyValueStore store(log);
        store.Open(Data() / "store.sqlite");
        return store.GetInt(key, 0);
    }

    // Plays on the seeded folder and writes the layout at the last frame.
    Json PlayAndMeasure(const std::string& arguments) {
        const std::filesystem::path layout = _run.Dir() / "layout.json";
        std::filesystem::remove(layout);
        std::filesystem::remove(_run.TraceFile());
        const std::string command =
            fmt::format("{}/money-arcade --headless --seed 5 --log-level off --data-dir {} --trace {} --layout {} {} >/dev/null 2>&1",
                        Engine::Platform::BinaryFolder(), Data().string(), _run.TraceFile().string(), layout.string(), arguments);
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::ifstream in(layout);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto parsed = Engine::JsonUtil::Parse(text, "layout");
        EXPECT_TRUE(parsed) << "no layout written";
        return parsed ? parsed.Value() : Json::object();
    }

    // What the element of that name reads on the screen, or "<not drawn>".
    static std::string TextOf(const Json& layout, const std::string& name) {
        for (const Json& element : layout.value("elements", Json::array())) {
            if (element.value("name", std::string()) == name) {
                return element.value("text", std::string());
            }
        }
        return "<not drawn>";
    }

    std::vector<Json> Trace(const std::string& event) const { return _run.Trace(event); }

    static constexpr const char* Counter = "GamePanel/Menu/TopBar/Score/CurrentScore";

    BinaryRun _run;
};

// Three held keys open the room as the first level starts; a finger opens
// three chests and leaves the room open. The counter over the room shows
// the stored total with every chest's money while the room is still up.
TEST_F(CountersRunTest, TheCounterOverTheChestRoomCountsEveryChestBeforeTheRoomCloses) {
    Seed({{"__REWARDEDKEYKEY__", 3}, {"__SCORESAVEKEY__", 1000}});
    {
        std::ofstream out(_run.Dir() / "taps.json");
        out << R"([{"time": 5.0, "kind": "press", "x": 270, "y": 285}, {"time": 5.05, "kind": "release", "x": 270, "y": 285},
                  {"time": 5.6, "kind": "press", "x": 126, "y": 285}, {"time": 5.65, "kind": "release", "x": 126, "y": 285},
                  {"time": 6.2, "kind": "press", "x": 414, "y": 285}, {"time": 6.25, "kind": "release", "x": 414, "y": 285}])";
    }
    const Json layout =
        PlayAndMeasure(fmt::format("--frames 600 --level-order Aa,Ab --input {}", (_run.Dir() / "taps.json").string()));
    ASSERT_EQ(Trace("ChestRoomOpened").size(), 1u);
    ASSERT_TRUE(Trace("ChestRoomClosed").empty()) << "the room is still open at the measured frame";
    const auto opened = Trace("ChestOpened");
    ASSERT_GE(opened.size(), 2u) << "the taps opened chests";
    int paid = 0;
    for (const Json& chest : opened) {
        paid += chest["amount"].get<int>();
    }
    const auto stored = Trace("RealScoreUpdated");
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.back()["money"].get<int>(), 1000 + paid);
    EXPECT_EQ(TextOf(layout, Counter), std::to_string(1000 + paid));
}

// The wallet holds 20 and every note of the level is decided wrong (-30):
// the popup says the level cost 20, and the counter then shows the 0 the
// store holds, never a debt.
TEST_F(CountersRunTest, ALossBeyondTheWalletCostsWhatWasHeldAndTheCounterShowsTheStore) {
    Seed({{"__SCORESAVEKEY__", 20}});
    const Json popup = PlayAndMeasure("--autoplay=fail --frames 570 --level-order Aa,Ab");
    const auto completed = Trace("LevelSessionCompleted");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0]["score"].get<int>(), -30);
    EXPECT_EQ(completed[0]["moneyChange"].get<int>(), -20);
    EXPECT_EQ(TextOf(popup, "LevelEndPopup/Card/Money/MoneyText"), "-20");
    EXPECT_EQ(TextOf(popup, "LevelEndPopup/Card/ResultText"), "Keep trying!");
    for (const Json& scored : Trace("Scored")) {
        EXPECT_GE(scored["total"].get<int>(), 0) << "the running total never goes below zero";
    }

    Seed({{"__SCORESAVEKEY__", 20}});
    const Json next = PlayAndMeasure("--autoplay=fail --frames 760 --level-order Aa,Ab");
    ASSERT_EQ(Trace("LevelSessionStarted").size(), 2u) << "the next level has started";
    EXPECT_EQ(Stored("__SCORESAVEKEY__"), 0);
    EXPECT_EQ(TextOf(next, Counter), "0");
}

// Merge money's lid reads the goal wads still to deliver: it counts down as
// each lands in the suitcase.
TEST_F(CountersRunTest, MergeMoneysLidCountsTheGoalsLeft) {
    constexpr const char* Lid = "SuitCase/Lid/GoalText";
    Seed({});
    const Json start = PlayAndMeasure("--autoplay --frames 120 --level-order Ua");
    const std::string first = TextOf(start, Lid);
    ASSERT_GE(first.size(), 2u);
    ASSERT_EQ(first.back(), 'x');
    const int goals = std::stoi(first.substr(0, first.size() - 1));
    ASSERT_GE(goals, 2);

    Seed({});
    const Json later = PlayAndMeasure("--autoplay --frames 300 --level-order Ua");
    const auto delivered = Trace("Scored").size();
    ASSERT_GE(delivered, 1u) << "a goal wad has landed";
    ASSERT_LT(delivered, static_cast<std::size_t>(goals)) << "the level is still on";
    EXPECT_EQ(TextOf(later, Lid), fmt::format("{}x", goals - static_cast<int>(delivered)));
}

// Money slicing shows what to cut and how much beside the belt: the rule and
// the notes bundled so far over the level's, on screen and clear of the HUD.
TEST_F(CountersRunTest, SlicingShowsItsGoalBesideTheBeltClearOfTheHud) {
    Seed({});
    const Json layout = PlayAndMeasure("--autoplay --frames 600 --level-order Ga");
    ASSERT_EQ(layout.value("level", std::string()), "MoneySlicing");
    EXPECT_EQ(TextOf(layout, "GoalHint"), "Cut at\nthe seams");
    int bundled = 0;
    for (const Json& scored : Trace("Scored")) {
        bundled += scored["change"].get<int>() > 0 ? 1 : 0;
    }
    ASSERT_GT(bundled, 0) << "the bot has cut some notes";
    const std::string goal = TextOf(layout, "GoalText");
    const std::string prefix = fmt::format("Bundled\n{}/", bundled);
    ASSERT_EQ(goal.rfind(prefix, 0), 0u) << goal;
    EXPECT_GT(std::stoi(goal.substr(prefix.size())), bundled) << "the level's notes, more than bundled mid-level";
    for (const Json& element : layout["elements"]) {
        const std::string name = element.value("name", std::string());
        if (name != "GoalHint" && name != "GoalText") {
            continue;
        }
        const Json& rect = element["rect"];
        EXPECT_GT(rect[2].get<int>(), 40) << name << " is drawn at a readable size";
        EXPECT_GT(rect[1].get<int>(), 480) << name << " lies in the lower half, far from the HUD band";
    }
    for (const Json& overlap : layout["overlaps"]) {
        EXPECT_NE(overlap.value("covers", std::string()).rfind("Goal", 0), 0u) << overlap.dump();
    }
}

} // namespace
