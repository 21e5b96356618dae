#include "BinaryRun.h"

#include "engine/json/Json.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Every kind's first level, played headless by its bot, measured by the
// game's own --layout at the start and in the middle of the level, and its
// tutorial hand read from the trace. A fixed kind comes off its list here.
struct KindCase {
    const char* Level;
    const char* Kind;
};

const KindCase Kinds[] = {
    {"Aa", "GameField"},           {"Ba", "MoneySorting"},     {"Ca", "SuitCaseInPlacement"},
    {"Da", "FlickMatch"},          {"Ea", "MoneyIroning"},     {"Fa", "SortInBank"},
    {"Ga", "MoneySlicing"},        {"Ha", "AutomatShopping"},  {"Ia", "Pin"},
    {"Ja", "ThrowBulkToShredder"}, {"Ka", "MemoryMatch"},      {"La", "FillTheSack"},
    {"Ma", "FindTheOdd"},          {"Na", "FindTheDifferences"}, {"Oa", "WheelOfFortune"},
    {"Pa", "ThrowMoneyOnTime"},    {"Qa", "MoneyRun"},         {"Ra", "WobbleMoney"},
    {"Sa", "SMSMiniGame"},         {"Ta", "MoneySlap"},        {"Ua", "MergeMoney"},
    {"Va", "CrossRoad"},           {"Wa", "MoneyFishing"},     {"Xa", "CupMoney"},
    {"Ya", "Pinata"},              {"Za", "MergeGems"},
};

// The built-in tutorial-hand list names the game types "A" to "W" only;
// a later type shows its hand when the remote list names it.
bool InDefaultHandList(const KindCase& kind) { return kind.Level[0] <= 'W'; }

bool Overlaps(const Engine::Json& a, const Engine::Json& b) {
    const int ax = a[0], ay = a[1], aw = a[2], ah = a[3];
    const int bx = b[0], by = b[1], bw = b[2], bh = b[3];
    return std::max(ax, bx) < std::min(ax + aw, bx + bw) && std::max(ay, by) < std::min(ay + ah, by + bh);
}

// What the player must see whole and finds cut by the screen's edge: a play
// object, a label, a button or the tutorial hand reported partly off screen.
// Still to mend: cross road's queue of waiting notes bends off the bottom
// left corner once the camera follows the first note; in money fishing's
// later ponds a caught note let go beside the green suitcase slides off the
// bottom left corner. A fixed kind comes off this list.
const std::set<std::string> KnownCutObjects = {"CrossRoad", "MoneyFishing"};

std::vector<std::string> CutByTheEdge(const Engine::Json& layout) {
    std::vector<std::string> cut;
    const bool objectsToo = !KnownCutObjects.contains(layout.value("level", std::string()));
    for (const auto& element : layout["elements"]) {
        const std::string kind = element["kind"];
        const bool whole = (kind == "object" && objectsToo) || kind == "label" || element.value("button", false) ||
                           element["name"] == "TutorialHandOverlay/Hand";
        if (whole && element.value("offscreen", 0.0) > 0.0) {
            cut.push_back(element.dump());
        }
    }
    return cut;
}

bool InsideTheScreen(const Engine::Json& rect) {
    const int x = rect[0], y = rect[1], w = rect[2], h = rect[3];
    return x >= 0 && y >= 0 && x + w <= 540 && y + h <= 960;
}

class LayoutReportKindTest : public ::testing::TestWithParam<KindCase> {
protected:
    // The layout of the frame after the given number, as the game wrote it.
    Engine::Json LayoutAt(Testing::BinaryRun& run, int frames) { return LayoutAt(run, GetParam().Level, frames); }
    Engine::Json LayoutAt(Testing::BinaryRun& run, const std::string& level, int frames) {
        const auto file = run.Dir() / fmt::format("layout-{}.json", frames);
        const int code =
            run.Play(fmt::format("--autoplay --level-order {} --frames {} --layout {}", level, frames, file.string()));
        EXPECT_EQ(code, 0);
        auto parsed = Engine::JsonUtil::ParseFile(file);
        EXPECT_TRUE(parsed.IsOk()) << parsed.ErrorMessage();
        return parsed ? parsed.Value() : Engine::Json::object();
    }
};

TEST_P(LayoutReportKindTest, PlayObjectsAndLabelsAreOnScreenAndClearOfTheHud) {
    Testing::BinaryRun run("layout");
    std::vector<std::string> covered;
    for (const int frames : {150, 600}) {
        const Engine::Json layout = LayoutAt(run, frames);
        ASSERT_EQ(layout.value("level", std::string()), GetParam().Kind) << "frame " << frames;
        ASSERT_EQ(layout["screen"], Engine::Json::array({540, 960}));
        // Mid-level the level is in play: no popup or ad is up. By frame 600
        // some kinds show the level-end popup, which is modal and so lies
        // over the next level without covering its play.
        if (frames == 150) {
            EXPECT_TRUE(layout["modal"].is_null()) << layout["modal"].dump();
            // What the player touches, aims at or follows is measured, so the
            // overlap check below has something to check.
            const auto objects = std::count_if(layout["elements"].begin(), layout["elements"].end(),
                                               [](const Engine::Json& e) { return e["kind"] == "object"; });
            EXPECT_GT(objects, 0) << "no play objects mid-level";
        }
        const std::string modal = layout["modal"].is_string() ? layout["modal"].get<std::string>() : "";
        for (const auto& element : layout["elements"]) {
            if (!modal.empty() && element["name"].get<std::string>().rfind(modal + "/", 0) == 0) {
                EXPECT_FALSE(element.value("coversPlay", true)) << element.dump();
            }
        }
        for (const std::string& element : CutByTheEdge(layout)) {
            ADD_FAILURE() << "frame " << frames << ": partly off the screen: " << element;
        }
        for (const auto& element : layout["elements"]) {
            const auto& rect = element["rect"];
            // Every listed rectangle is the part on the screen; the whole one
            // it was cut from, where it differs, contains it.
            if (element.contains("drawnRect")) {
                EXPECT_TRUE(Overlaps(element["drawnRect"], rect)) << element.dump();
                EXPECT_GT(element["offscreen"].get<double>(), 0.0) << element.dump();
            }
            EXPECT_GT(static_cast<int>(rect[2]), 0) << element.dump();
            EXPECT_GE(static_cast<int>(rect[0]), 0) << element.dump();
            EXPECT_LE(static_cast<int>(rect[0]) + static_cast<int>(rect[2]), 540) << element.dump();
            EXPECT_LE(static_cast<int>(rect[1]) + static_cast<int>(rect[3]), 960) << element.dump();
        }
        // The report's overlaps are exactly the HUD rectangles meeting play rectangles.
        std::size_t expected = 0;
        for (const auto& hud : layout["elements"]) {
            const std::string kind = hud["kind"];
            if ((kind != "ui" && kind != "hud3d") || !hud.value("coversPlay", true)) {
                continue;
            }
            for (const auto& play : layout["elements"]) {
                const std::string playKind = play["kind"];
                if ((playKind == "object" || playKind == "label") && Overlaps(hud["rect"], play["rect"])) {
                    ++expected;
                }
            }
        }
        EXPECT_EQ(layout["overlaps"].size(), expected);
        for (const auto& overlap : layout["overlaps"]) {
            covered.push_back(fmt::format("frame {}: {} covers {}", frames, overlap["hud"].get<std::string>(),
                                          overlap["covers"].get<std::string>()));
        }
    }
    EXPECT_TRUE(covered.empty()) << covered.size() << " overlaps, first: " << (covered.empty() ? "" : covered.front());
}

// A kind's later levels are laid out differently (a taller maze, more pins,
// a longer deck): the eighth one is as clear of the HUD as the first.
TEST_P(LayoutReportKindTest, ALaterLevelIsClearOfTheHudToo) {
    Testing::BinaryRun run("later");
    const std::string level = fmt::format("{}h", GetParam().Level[0]);
    const Engine::Json layout = LayoutAt(run, level, 150);
    ASSERT_EQ(layout.value("level", std::string()), GetParam().Kind) << level;
    EXPECT_TRUE(layout["overlaps"].empty()) << level << ": " << layout["overlaps"].dump();
    EXPECT_EQ(CutByTheEdge(layout), std::vector<std::string>()) << level;
}

TEST_P(LayoutReportKindTest, TheTutorialHandLiesOnTheObjectItNames) {
    Testing::BinaryRun run("hand");
    std::string listed;
    if (!InDefaultHandList(GetParam())) {
        ASSERT_EQ(run.Play(fmt::format("--level-order {} --frames 600", GetParam().Level)), 0);
        EXPECT_TRUE(run.Trace("TutorialHandShown").empty()) << "a hand outside the default list";
        listed = fmt::format(" --set TutorialHandGames={}", GetParam().Level[0]);
    }
    ASSERT_EQ(run.Play(fmt::format("--level-order {} --frames 600{}", GetParam().Level, listed)), 0);
    const auto shown = run.Trace("TutorialHandShown");
    bool onTarget = false;
    for (const auto& line : shown) {
        if (!line.contains("handRect") || !line.contains("targetRect")) {
            continue;
        }
        EXPECT_TRUE(line.contains("target")) << line.dump();
        EXPECT_TRUE(Overlaps(line["handRect"], line["targetRect"])) << line.dump();
        // Near an edge the hand turns rather than leave the screen.
        EXPECT_TRUE(InsideTheScreen(line["handRect"])) << line.dump();
        onTarget = true;
    }
    EXPECT_TRUE(onTarget) << "no TutorialHandShown with its target's rectangle";
}

// Money cup's game type is not in the default tutorial-hand list, so its
// hand shows only when the remote list names it; then it taps the suitcase
// with the money where the shuffle has left it.
TEST(LayoutReportTest, TheMoneyCupHandTapsTheMoneySuitcaseWhenItsGameTypeIsListed) {
    Testing::BinaryRun run("cup");
    ASSERT_EQ(run.Play("--level-order Xa --frames 600 --set TutorialHandGames=X"), 0);
    const auto shown = run.Trace("TutorialHandShown");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown.front().value("target", std::string()).rfind("Suitcase", 0), 0u) << shown.front().dump();
    ASSERT_TRUE(shown.front().contains("handRect") && shown.front().contains("targetRect")) << shown.front().dump();
    EXPECT_TRUE(Overlaps(shown.front()["handRect"], shown.front()["targetRect"])) << shown.front().dump();
}

// Nothing overlapping is not yet room: the praise flush on the wheel's
// counter, or a bubble flush with the screen's edge or under the vibration
// button, reads as crowded. The moments the praise is up over the wheel and
// the money bubble floats as a key flies from the balloon, on the design's
// screen and on a narrower and a taller phone, where a bubble is drawn
// larger beside the same panel.
struct RoomCase {
    const char* Level;
    int Frames;
    const char* Screen;
    const char* Shows; // the HUD element that must be up then
};

const RoomCase Rooms[] = {
    {"Oa", 297, "540x960", "PositiveFeedback"},
    {"Oa", 297, "480x1040", "PositiveFeedback"},
    {"Oa", 297, "540x1170", "PositiveFeedback"},
    {"Ha", 297, "540x960", "MovingKey"},
    {"Ha", 297, "480x1040", "MovingKey"},
    {"Ha", 297, "540x1170", "MovingKey"},
};

Engine::Json Grown(const Engine::Json& rect, int by) {
    return Engine::Json::array({static_cast<int>(rect[0]) - by, static_cast<int>(rect[1]) - by,
                                static_cast<int>(rect[2]) + 2 * by, static_cast<int>(rect[3]) + 2 * by});
}

class LayoutRoomTest : public ::testing::TestWithParam<RoomCase> {};

TEST_P(LayoutRoomTest, TheHudKeepsRoomFromThePlayTheEdgesAndTheButtons) {
    constexpr int FromLabels = 16; // between a HUD element and the play's texts
    constexpr int FromEdges = 8;   // between a floating item and the screen's edge
    constexpr int FromButtons = 6; // between a floating bubble and a button of the panel
    const RoomCase& room = GetParam();
    Testing::BinaryRun run("room");
    const auto file = run.Dir() / "layout.json";
    ASSERT_EQ(run.Play(fmt::format("--autoplay --level-order {} --frames {} --screen {} --layout {}", room.Level,
                                   room.Frames, room.Screen, file.string()),
                       7),
              0);
    auto parsed = Engine::JsonUtil::ParseFile(file);
    ASSERT_TRUE(parsed.IsOk()) << parsed.ErrorMessage();
    const Engine::Json& layout = parsed.Value();
    const int width = layout["screen"][0];
    const int height = layout["screen"][1];
    const auto& elements = layout["elements"];
    ASSERT_TRUE(std::any_of(elements.begin(), elements.end(), [&](const Engine::Json& e) { return e["name"] == room.Shows; }))
        << room.Shows << " is not up at frame " << room.Frames;
    for (const auto& hud : elements) {
        const std::string kind = hud["kind"];
        const std::string name = hud["name"];
        if ((kind != "ui" && kind != "hud3d") || !hud.value("coversPlay", true)) {
            continue;
        }
        for (const auto& play : elements) {
            if (play["kind"] == "label") {
                EXPECT_FALSE(Overlaps(Grown(hud["rect"], FromLabels), play["rect"]))
                    << name << " crowds " << play["name"].get<std::string>() << ": " << hud["rect"].dump() << " "
                    << play["rect"].dump();
            }
        }
        if (kind != "hud3d" || name.find("Socket") != std::string::npos || name.find('/') != std::string::npos) {
            continue; // the key slots are laid out with the panel; a bubble's parts lie inside it
        }
        const Engine::Json& whole = hud.contains("drawnRect") ? hud["drawnRect"] : hud["rect"];
        const int x = whole[0], y = whole[1], w = whole[2], h = whole[3];
        EXPECT_TRUE(x >= FromEdges && y >= FromEdges && x + w <= width - FromEdges && y + h <= height - FromEdges)
            << name << " is drawn at " << whole.dump() << ", too near the edge of " << width << "x" << height;
        for (const auto& button : elements) {
            if (button["kind"] == "ui" && button.value("button", false)) {
                EXPECT_FALSE(Overlaps(Grown(whole, FromButtons), button["rect"]))
                    << name << " crowds " << button["name"].get<std::string>() << ": " << whole.dump() << " "
                    << button["rect"].dump();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, LayoutRoomTest, ::testing::ValuesIn(Rooms),
                         [](const ::testing::TestParamInfo<RoomCase>& info) {
                             std::string name = fmt::format("{}{}At{}", info.param.Level, info.param.Frames, info.param.Screen);
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return name;
                         });

INSTANTIATE_TEST_SUITE_P(EveryKind, LayoutReportKindTest, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.Kind); });

TEST(LayoutReportTest, TheGameFieldHandPointsAtTheLampAndNothingCoversTheField) {
    Testing::BinaryRun run("field");
    const auto file = run.Dir() / "layout.json";
    ASSERT_EQ(run.Play(fmt::format("--level-order Aa --frames 200 --layout {}", file.string())), 0);
    const auto shown = run.Trace("TutorialHandShown");
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front()["target"], "UVLight");
    auto layout = Engine::JsonUtil::ParseFile(file);
    ASSERT_TRUE(layout.IsOk());
    std::set<std::string> names;
    for (const auto& element : layout.Value()["elements"]) {
        names.insert(element["name"].get<std::string>());
    }
    for (const char* name : {"UVLight", "MagnifyingGlass", "GamePanel/Menu/TopBar/RefreshLevelButton/Face",
                             "TutorialHandOverlay/Hand"}) {
        EXPECT_EQ(names.count(name), 1u) << name;
    }
    // The note is framed large enough for its flaws to be seen at phone
    // size: a third of the screen's width at least.
    for (const auto& element : layout.Value()["elements"]) {
        if (element["name"].get<std::string>().rfind("MoneyDeck/", 0) == 0) {
            EXPECT_GE(static_cast<int>(element["rect"][2]), 540 / 3) << element.dump();
        }
    }
    EXPECT_EQ(CutByTheEdge(layout.Value()), std::vector<std::string>());
    EXPECT_TRUE(layout.Value()["overlaps"].empty()) << layout.Value()["overlaps"].dump();
}

// While the chest room is open the report describes the room (its title,
// its chests), not the level under it; the money counter's floating "+N"
// and the top bar's buttons leave the room's title clear while the chests
// open one by one.
TEST(LayoutReportTest, TheChestRoomIsReportedWhileItIsOpenAndNothingCoversIt) {
    Testing::BinaryRun run("room");
    const std::string chest = "--autoplay --set KeyBubbleGames=A --level-order Aa,Ab,Ac,Ad,Ae,Af";
    ASSERT_EQ(run.Play(fmt::format("{} --frames 4000", chest), 7), 0);
    const auto opened = run.Trace("ChestRoomOpened");
    ASSERT_FALSE(opened.empty()) << "the chest room never opened";
    // The game's clock stands still in the room, so frames count from its opening.
    const int frame = static_cast<int>(opened.front()["t"].get<double>() * 60.0);
    for (const int after : {420, 500}) {
        const auto file = run.Dir() / fmt::format("room-{}.json", after);
        ASSERT_EQ(run.Play(fmt::format("{} --frames {} --layout {}", chest, frame + after, file.string()), 7), 0);
        auto layout = Engine::JsonUtil::ParseFile(file);
        ASSERT_TRUE(layout.IsOk()) << layout.ErrorMessage();
        EXPECT_EQ(layout.Value()["level"], "ChestRoom") << after;
        int chests = 0;
        bool title = false;
        for (const auto& element : layout.Value()["elements"]) {
            const std::string name = element["name"];
            chests += element["kind"] == "object" && name.rfind("ChestParent", 0) == 0 ? 1 : 0;
            title = title || (name == "Title" && element.value("text", std::string()) == "Open the chests!");
        }
        EXPECT_EQ(chests, 9) << after;
        EXPECT_TRUE(title) << after;
        EXPECT_TRUE(layout.Value()["overlaps"].empty()) << after << ": " << layout.Value()["overlaps"].dump();
        EXPECT_EQ(CutByTheEdge(layout.Value()), std::vector<std::string>()) << after;
    }
}

// Between money slap's rounds the slap plays out above while the dial stays
// below, its needle where the tap stopped it: the bottom of the screen is
// never left empty.
TEST(LayoutReportTest, TheMoneySlapDialStaysWhileTheSlapPlays) {
    Testing::BinaryRun run("slap");
    ASSERT_EQ(run.Play("--autoplay --level-order Ta --frames 400", 7), 0);
    const auto slaps = run.Trace("MoneySlap");
    ASSERT_FALSE(slaps.empty()) << "the bot never slapped";
    // A second after the tap the slap starts; well inside it.
    const int frame = static_cast<int>((slaps.front()["t"].get<double>() + 1.0) * 60.0) + 40;
    const auto file = run.Dir() / "slap.json";
    ASSERT_EQ(run.Play(fmt::format("--autoplay --level-order Ta --frames {} --layout {}", frame, file.string()), 7), 0);
    auto layout = Engine::JsonUtil::ParseFile(file);
    ASSERT_TRUE(layout.IsOk()) << layout.ErrorMessage();
    const auto& elements = layout.Value()["elements"];
    const auto dial = std::find_if(elements.begin(), elements.end(), [](const Engine::Json& e) { return e["name"] == "Indicator"; });
    ASSERT_TRUE(dial != elements.end()) << "no dial at frame " << frame;
    const int width = (*dial)["rect"][2], height = (*dial)["rect"][3];
    EXPECT_GT(width * height, 540 * 960 / 10) << dial->dump();
}

// Merge gems' hand shows a first merge for as long as nobody touches the
// board, and is gone once a gem has been picked up.
TEST(LayoutReportTest, TheMergeGemsHandStaysUntilAGemIsPickedUp) {
    Testing::BinaryRun run("gems");
    auto handShown = [&](const std::string& bot) {
        const auto file = run.Dir() / "gems.json";
        EXPECT_EQ(run.Play(fmt::format("{}--level-order Za --frames 400 --set TutorialHandGames=Z --layout {}", bot, file.string()), 7), 0);
        auto layout = Engine::JsonUtil::ParseFile(file);
        EXPECT_TRUE(layout.IsOk()) << layout.ErrorMessage();
        const auto& elements = layout ? layout.Value()["elements"] : Engine::Json::array();
        return std::any_of(elements.begin(), elements.end(),
                           [](const Engine::Json& e) { return e["name"] == "TutorialHandOverlay/Hand"; });
    };
    EXPECT_TRUE(handShown("")) << "nobody touching";
    EXPECT_FALSE(handShown("--autoplay ")) << "the bot has moved gems";
}

} // namespace
