/*
 * Checks that the registry of mini-game kinds agrees with everything that depends on it: the type
 * enum and its names, the level-ID blocks, the shipped level files and level table, and the lists
 * made for people. The first tests question the registry in memory and the files it names. The
 * later ones run scripts/kinds from the source folder and compare its output with the
 * registrations, so they need the source tree and a shell that can run the script.
 */
#include "engine/platform/BuildFolders.h"
#include "game/core/LevelIDs.h"
#include "game/core/LevelTable.h"
#include "game/minigames/framework/LevelFile.h"
#include "game/minigames/framework/MiniGameKinds.h"

#include <cstdio>
#include <fmt/format.h>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Goes both ways: the first loop starts from the enum and finds types nobody registered, the
// second starts from the registry and finds duplicates and empty fields.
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
        // Inserting into a set reports false in second when the value is already there, which is
        // how a repeated type, name or block is caught.
        EXPECT_TRUE(types.insert(static_cast<int>(kind->Type)).second) << "type registered twice";
        EXPECT_TRUE(names.insert(std::string(kind->Name)).second) << "name registered twice";
        EXPECT_TRUE(blocks.insert(std::string(kind->Block)).second) << "block registered twice";
        EXPECT_FALSE(kind->Name.empty());
        EXPECT_FALSE(kind->Description.empty());
        EXPECT_FALSE(kind->Title.empty());
        EXPECT_FALSE(kind->HowToPlay.empty());
        EXPECT_NE(kind->MakePrefab, nullptr);
    }
    EXPECT_FALSE(blocks.contains("A")) << "the game field's block";
}

// The comparison is strict, so two kinds of one type fail here as well; starting at -1 lets type 0
// come first.
TEST(MiniGameKindsTest, KindsComeInTheOrderOfTheirTypes) {
    int previous = -1;
    for (const MiniGameKind* kind : MiniGameKinds()) {
        EXPECT_GT(static_cast<int>(kind->Type), previous) << kind->Name;
        previous = static_cast<int>(kind->Type);
    }
}

// A miss is an ordinary answer in each lookup: a null pointer, an empty name or an empty optional,
// which callers have to test for.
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
        // A block is only a prefix, so it is tried with a level letter after it: "Y" is parsed as
        // "Ya".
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
        // Levels that are not mini-games are passed over, because their block has no registered
        // kind and the lookup below would stop the test.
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
    // Names in seen come only from registered kinds and are kept once each, so equal sizes mean
    // that no kind is left without a level.
    EXPECT_EQ(seen.size(), MiniGameKinds().size()) << "every registered kind has levels in the table";
}

} // namespace

namespace {

// A file that cannot be opened reads as an empty string; the callers then miss the words they
// search for and their tests fail.
std::string ReadSourceFile(const std::string& relative) {
    std::ifstream in(std::filesystem::path(Engine::Platform::SourceFolder()) / relative);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lists for people come from the registry: the players' tour of the
// kinds and the screenshots' one picture per kind are what scripts/kinds
// reads from the registrations, and the README points to the tour instead of
// keeping a copy that a new kind would leave behind.
std::string ReadmeTourOfTheBlocks() {
    const std::string readme = ReadSourceFile("README.md");
    const std::size_t start = readme.find("Between them come the mini-games");
    // If no blank line follows, end is npos and the length becomes larger than the text, which
    // substr cuts off at the end of the file.
    const std::size_t end = readme.find("\n\n", start);
    return start == std::string::npos ? std::string() : readme.substr(start, end - start);
}

// The arguments are appended to the path as they are, so they must bring their own leading space,
// as " --tour" does.
std::string RunKindsScript(const std::string& arguments) {
    const std::string command =
        (std::filesystem::path(Engine::Platform::SourceFolder()) / "scripts" / "kinds").string() + arguments;
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << command;
        return text;
    }
    char buffer[512];
    // A line longer than the buffer arrives in pieces, and appending them puts it together again.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        text += buffer;
    }
    // pclose waits for the script and returns its exit status. A script that fails marks the test
    // as failed, but the text read so far is still returned.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return text;
}

// The blocks scripts/kinds lists ("pin I" gives "I"): what the screenshots
// picture, one per kind.
std::multiset<std::string> ListedBlocks() {
    // A multiset keeps repeats, so a block listed twice does not equal one registered once.
    std::multiset<std::string> blocks;
    std::istringstream lines(RunKindsScript(""));
    // Words are read in pairs without regard to line ends, so each line must hold exactly a folder
    // and a block; an extra word would shift all the pairs after it.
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

// Compares each line of the tour with a sentence rebuilt from the registration, then checks the
// punctuation and the order of the blocks. Equal counts, known sentences and strictly rising
// blocks together mean that each kind appears exactly once.
TEST(MiniGameKindsTest, TheTourSaysOfEveryRegisteredKindWhatYouDoInIt) {
    std::istringstream lines(RunKindsScript(" --tour"));
    std::vector<std::string> items;
    for (std::string line; std::getline(lines, line);) {
        items.push_back(line);
    }
    const auto kinds = MiniGameKinds();
    ASSERT_EQ(items.size(), kinds.size()) << "one line a kind";
    std::set<std::string> expected;
    for (const MiniGameKind* kind : kinds) {
        // The sentence is built without its closing mark, because that depends on the line's place
        // in the list; the check below cuts the last character off before looking it up.
        expected.insert(fmt::format("- {} ({}): {}", kind->Title, kind->Block, kind->HowToPlay));
    }
    std::string previousBlock;
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(items[i]);
        const char end = i + 1 < items.size() ? ';' : '.';
        // Must stop the test on an empty line, since back() and the substr below need at least one
        // character.
        ASSERT_FALSE(items[i].empty());
        EXPECT_EQ(items[i].back(), end);
        EXPECT_TRUE(expected.contains(items[i].substr(0, items[i].size() - 1))) << "the registration's own words";
        // In the order of the blocks: Z before AA, as the level table runs.
        const std::string block = items[i].substr(items[i].find('(') + 1, items[i].find(')') - items[i].find('(') - 1);
        // The block is what stands between the first pair of parentheses, "(AA)" giving "AA", so a
        // Title with parentheses of its own would break this. A block without a position counts as
        // -1 and fails after one that has a place in the order.
        EXPECT_LT(GameMechBehaviours::Level::Enums::LevelIDBlockPosition(previousBlock).value_or(-1),
                  GameMechBehaviours::Level::Enums::LevelIDBlockPosition(block).value_or(-1));
        previousBlock = block;
    }
    const std::string readme = ReadmeTourOfTheBlocks();
    ASSERT_FALSE(readme.empty()) << "README.md: the paragraph \"Between them come the mini-games\"";
    EXPECT_NE(readme.find("scripts/kinds --tour"), std::string::npos) << "README.md points to the tour";
}

TEST(MiniGameKindsTest, TheScreenshotsFindExactlyTheRegisteredKinds) {
    // Only the mention of scripts/kinds in the screenshot script is checked here; the script
    // itself is not run.
    EXPECT_NE(ReadSourceFile("scripts/screenshots").find("scripts/kinds"), std::string::npos)
        << "scripts/screenshots takes its kinds from scripts/kinds";
    // Order does not matter in this comparison, while a missing, extra or repeated block does.
    EXPECT_EQ(ListedBlocks(), RegisteredBlocks()) << "scripts/kinds";
}

} // namespace
