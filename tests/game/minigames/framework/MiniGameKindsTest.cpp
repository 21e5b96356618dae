#include "engine/platform/BuildFolders.h"
#include "game/core/LevelIDs.h"
#include "game/core/LevelTable.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/minigames/framework/MiniGameKinds.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <vector>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using GameMechBehaviours::MiniGames::FindMiniGameKind;
using GameMechBehaviours::MiniGames::FindMiniGameKindByBlock;
using GameMechBehaviours::MiniGames::MiniGameKind;
using GameMechBehaviours::MiniGames::MiniGameKinds;
using Managers::MiniGameTypes;

TEST(MiniGameKindsTest, EveryNamedKindIsRegisteredOnceUnderItsOwnName) {
    for (int value = 0; value < Managers::NamedMiniGameTypeCount; ++value) {
        SCOPED_TRACE(value);
        const MiniGameKind* kind = FindMiniGameKind(static_cast<MiniGameTypes>(value));
        ASSERT_NE(kind, nullptr) << "a kind without a registration is found only at play time, as a soft-lock";
        EXPECT_EQ(Managers::MiniGameTypeName(kind->Type), kind->Name);
        EXPECT_EQ(Managers::ParseMiniGameType(kind->Name), kind->Type);
    }
    std::set<int> types;
    std::set<std::string> names;
    std::set<std::string> blocks;
    for (const MiniGameKind* kind : MiniGameKinds()) {
        SCOPED_TRACE(std::string(kind->Name));
        EXPECT_TRUE(types.insert(static_cast<int>(kind->Type)).second) << "type registered twice";
        EXPECT_TRUE(names.insert(std::string(kind->Name)).second) << "name registered twice";
        EXPECT_TRUE(blocks.insert(std::string(kind->Block)).second) << "block registered twice";
        EXPECT_FALSE(kind->Name.empty());
        EXPECT_FALSE(kind->Description.empty());
        EXPECT_NE(kind->MakePrefab, nullptr);
    }
    EXPECT_FALSE(blocks.contains("A")) << "the game field's block";
}

TEST(MiniGameKindsTest, KindsComeInTheOrderOfTheirTypes) {
    int previous = -1;
    for (const MiniGameKind* kind : MiniGameKinds()) {
        EXPECT_GT(static_cast<int>(kind->Type), previous) << kind->Name;
        previous = static_cast<int>(kind->Type);
    }
}

TEST(MiniGameKindsTest, LookupsMissOutsideTheRegisteredSet) {
    EXPECT_EQ(FindMiniGameKind(static_cast<MiniGameTypes>(999)), nullptr);
    EXPECT_EQ(Managers::MiniGameTypeName(static_cast<MiniGameTypes>(999)), "");
    EXPECT_EQ(Managers::ParseMiniGameType("GameField"), std::nullopt);
    EXPECT_EQ(FindMiniGameKindByBlock("A"), nullptr);
    EXPECT_EQ(FindMiniGameKindByBlock(""), nullptr);
}

TEST(MiniGameKindsTest, EachKindsBlockIsAValidPrefixAndItsLevelFileIsShipped) {
    for (const MiniGameKind* kind : MiniGameKinds()) {
        SCOPED_TRACE(std::string(kind->Name));
        const auto first = GameMechBehaviours::Level::Enums::ParseLevelID(std::string(kind->Block) + "a");
        ASSERT_TRUE(first.has_value()) << kind->Block;
        EXPECT_TRUE(std::filesystem::is_regular_file(Utilities::LevelFile::AssetPath(kind->LevelFile)))
            << kind->LevelFile;
    }
}

// The level table is data, but a block that plays another kind than the one
// registered under it would give the wrong description and bubbles.
TEST(MiniGameKindsTest, TheShippedLevelTablePlaysEachBlocksRegisteredKind) {
    auto table = GameMechBehaviours::Level::LevelTable::Load(GameMechBehaviours::Level::LevelTable::DefaultFile());
    ASSERT_TRUE(table) << table.ErrorMessage();
    std::set<std::string> seen;
    for (const auto& level : table.Value().Levels) {
        if (!level.IsMiniGame()) {
            continue;
        }
        const std::string block =
            GameMechBehaviours::Level::Enums::GameTypeOf(level.LevelID());
        const MiniGameKind* kind = FindMiniGameKindByBlock(block);
        ASSERT_NE(kind, nullptr) << block;
        EXPECT_EQ(kind->Type, level.MiniGameType()) << GameMechBehaviours::Level::Enums::LevelIDName(level.LevelID());
        seen.insert(std::string(kind->Name));
    }
    EXPECT_EQ(seen.size(), MiniGameKinds().size()) << "every registered kind has levels in the table";
}

} // namespace

namespace {

std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(Engine::Platform::SourceFolder()) / relative);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lists written by hand for people follow the registry, both ways: the
// README's tour of the blocks ("money sorting (B)") and the screenshots' one
// picture per kind name every registered block, and nothing else.
std::string ReadmeTourOfTheBlocks() {
    const std::string readme = ReadSourceFile("README.md");
    const std::size_t start = readme.find("Between them come the mini-games");
    const std::size_t end = readme.find("\n\n", start);
    return start == std::string::npos ? std::string() : readme.substr(start, end - start);
}

// The blocks scripts/kinds lists ("pin I" gives "I"): what the screenshots
// picture, one per kind.
std::multiset<std::string> ListedBlocks() {
    const std::string command = (std::filesystem::path(Engine::Platform::SourceFolder()) / "scripts" / "kinds").string();
    std::multiset<std::string> blocks;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return blocks;
    }
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        text += buffer;
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    std::istringstream lines(text);
    for (std::string folder, block; lines >> folder >> block;) {
        blocks.insert(block);
    }
    return blocks;
}

std::multiset<std::string> RegisteredBlocks() {
    std::multiset<std::string> blocks;
    for (const MiniGameKind* kind : MiniGameKinds()) {
        blocks.insert(std::string(kind->Block));
    }
    return blocks;
}

TEST(MiniGameKindsTest, TheReadmeToursExactlyTheRegisteredBlocks) {
    const std::string tour = ReadmeTourOfTheBlocks();
    ASSERT_FALSE(tour.empty()) << "README.md: the paragraph \"Between them come the mini-games\"";
    std::multiset<std::string> named;
    const std::regex block(R"(\(([A-Z]{1,2})\))");
    for (auto it = std::sregex_iterator(tour.begin(), tour.end(), block); it != std::sregex_iterator(); ++it) {
        named.insert((*it)[1].str());
    }
    EXPECT_EQ(named, RegisteredBlocks()) << "README.md's tour of the blocks";
}

TEST(MiniGameKindsTest, TheScreenshotsFindExactlyTheRegisteredKinds) {
    EXPECT_NE(ReadSourceFile("scripts/screenshots").find("scripts/kinds"), std::string::npos)
        << "scripts/screenshots takes its kinds from scripts/kinds";
    EXPECT_EQ(ListedBlocks(), RegisteredBlocks()) << "scripts/kinds";
}

} // namespace
