#include "engine/platform/BuildFolders.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The house's arrows point one way: the engine knows nothing of the game,
// the game's core knows the screens only through its own interfaces
// (ScreenFlow, TutorialHand, RateUsPrompt), the framework knows no kind,
// and a kind knows no other kind. Every #include of the tree is read.
struct Include {
    std::string From; // the including file, relative to the source folder
    std::string To;   // what it includes
    int Line;
};

std::vector<Include> Includes(const std::vector<std::string>& rooms) {
    const fs::path root = Engine::Platform::SourceFolder();
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::vector<Include> found;
    for (const std::string& room : rooms) {
        for (const auto& entry : fs::recursive_directory_iterator(root / room)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
                continue;
            }
            std::ifstream in(entry.path());
            int number = 0;
            for (std::string line; std::getline(in, line);) {
                ++number;
                std::smatch match;
                if (std::regex_search(line, match, include)) {
                    found.push_back({fs::relative(entry.path(), root).generic_string(), match[1].str(), number});
                }
            }
        }
    }
    return found;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// The kind folder of a path under game/minigames/ ("pin"), or empty.
std::string KindOf(const std::string& path) {
    const std::string prefix = "game/minigames/";
    if (!StartsWith(path, prefix)) {
        return {};
    }
    const std::size_t end = path.find('/', prefix.size());
    if (end == std::string::npos) {
        return {};
    }
    const std::string kind = path.substr(prefix.size(), end - prefix.size());
    return kind == "framework" ? std::string() : kind;
}

TEST(HouseArrowsTest, NoIncludePointsBackUpTheHouse) {
    struct Rule {
        const char* From;
        std::vector<const char*> Forbidden;
    };
    const std::vector<Rule> rules{
        {"engine/", {"game/", "sdk/", "services/", "config/", "app/"}},
        {"sdk/", {"game/", "services/", "config/", "app/"}},
        {"config/", {"app/", "game/ui/", "game/minigames/", "game/meta/"}},
        {"services/", {"app/"}},
        {"game/", {"app/"}},
        {"game/core/", {"game/ui/"}},
        // The framework lies below the game's core, which hosts the
        // mini-games: it hears the level events and asks what the loaded
        // level plays through LevelFlow, and reaches the game field in play
        // through FieldInPlay, both of which the core fills in.
        {"game/minigames/framework/", {"game/ui/", "game/meta/", "game/core/"}},
    };
    int checked = 0;
    for (const Include& include : Includes({"engine", "sdk", "config", "services", "game"})) {
        ++checked;
        for (const Rule& rule : rules) {
            if (!StartsWith(include.From, rule.From)) {
                continue;
            }
            for (const char* forbidden : rule.Forbidden) {
                EXPECT_FALSE(StartsWith(include.To, forbidden))
                    << include.From << ":" << include.Line << " includes " << include.To;
            }
        }
    }
    EXPECT_GT(checked, 1000) << "the tree was read";
}

TEST(HouseArrowsTest, TheFrameworkKnowsNoKindAndAKindNoOtherKind) {
    for (const Include& include : Includes({"game/minigames"})) {
        const std::string to = KindOf(include.To);
        if (to.empty()) {
            continue;
        }
        EXPECT_EQ(KindOf(include.From), to) << include.From << ":" << include.Line << " includes " << include.To;
    }
}

} // namespace
