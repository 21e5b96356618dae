#include "../support/BinaryRun.h"

#include <fstream>

// The key and money bubbles float in their lane beside the money counter,
// one at a time: on the screen a player sees (the --layout report), no bubble
// meets a button, the title or the counter, nor any play object or label.
namespace {

using Engine::Json;
using Testing::BinaryRun;

struct Box {
    int X = 0, Y = 0, W = 0, H = 0;
    static Box Of(const Json& rect) { return {rect[0].get<int>(), rect[1].get<int>(), rect[2].get<int>(), rect[3].get<int>()}; }
    bool Meets(const Box& o) const { return X < o.X + o.W && o.X < X + W && Y < o.Y + o.H && o.Y < Y + H; }
};

struct Case {
    const char* Name;
    const char* Arguments;
};

class BubbleLaneRunTest : public ::testing::TestWithParam<Case> {};

TEST_P(BubbleLaneRunTest, OneBubbleFloatsInItsLaneClearOfTheButtonsAndThePlay) {
    BinaryRun run("bubblelane");
    const std::filesystem::path layoutFile = run.Dir() / "layout.json";
    ASSERT_EQ(run.Play(fmt::format("--layout {} {}", layoutFile.string(), GetParam().Arguments)), 0);
    std::ifstream in(layoutFile);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto parsed = Engine::JsonUtil::Parse(text, "layout");
    ASSERT_TRUE(parsed);
    const Json& layout = parsed.Value();

    std::vector<std::pair<std::string, Box>> bubbles;
    std::vector<std::pair<std::string, Box>> panel;
    std::vector<std::pair<std::string, Box>> play;
    for (const Json& e : layout["elements"]) {
        const std::string name = e["name"].get<std::string>();
        const std::string kind = e["kind"].get<std::string>();
        if (kind == "hud3d" && (name == "MoneyBubble" || name == "KeyBubble")) {
            bubbles.emplace_back(name, Box::Of(e["rect"]));
        } else if (kind == "ui" && name.rfind("GamePanel/Menu/", 0) == 0) {
            panel.emplace_back(name, Box::Of(e["rect"]));
        } else if (kind == "object" || kind == "label") {
            play.emplace_back(name, Box::Of(e["rect"]));
        }
    }
    ASSERT_EQ(bubbles.size(), 1u) << "one bubble at a time";
    ASSERT_FALSE(panel.empty());
    ASSERT_FALSE(play.empty()) << "the level's play was measured";
    const auto& [bubble, at] = bubbles.front();
    EXPECT_GT(at.W, 20) << bubble << " is drawn";
    for (const auto& [name, box] : panel) {
        EXPECT_FALSE(at.Meets(box)) << bubble << " covers " << name;
    }
    for (const auto& [name, box] : play) {
        EXPECT_FALSE(at.Meets(box)) << bubble << " covers " << name;
    }
}

// Kinds whose game types show both bubbles by default (the key balloon has
// the lane first), and a level that shows the money bubble alone.
INSTANTIATE_TEST_SUITE_P(Levels, BubbleLaneRunTest,
                         ::testing::Values(Case{"MoneySorting", "--frames 150 --level-order Ba"},
                                           Case{"Suitcase", "--frames 400 --level-order Ca"},
                                           Case{"AutomatShopping", "--frames 150 --level-order Ha"},
                                           Case{"MemoryMatch", "--frames 400 --level-order Ka"},
                                           Case{"MergeMoney", "--frames 150 --level-order Ua"},
                                           Case{"MoneyBubbleOnTheGameField",
                                                "--frames 300 --level-order Aa --show-screen MoneyBubble"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
