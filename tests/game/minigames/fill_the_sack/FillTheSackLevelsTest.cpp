/*
 * Checks the authored pour levels against the pipe's own table of pours, then feeds broken texts
 * to the parser. A level names its pour by animation state, so a name missing from the table
 * leaves nothing to play, and the parser has to refuse it with the file, the level and the reason.
 */
#include "../framework/LevelFileRefusals.h"
#include "game/minigames/fill_the_sack/FillTheSackLevels.h"
#include "game/minigames/fill_the_sack/PipePours.h"

#include <gtest/gtest.h>

namespace {

using FillTheSack::FillTheSackLevels;
using FillTheSack::PipePours;

TEST(FillTheSackLevelsTest, TheAuthoredPoursLoadAndEachCanBeFollowed) {
    auto levels = FillTheSackLevels::Load(FillTheSackLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    ASSERT_GE(levels.Value().size(), 10u);
    for (const auto& level : levels.Value()) {
        SCOPED_TRACE(level.AnimName);
        // Find gives null for an unknown name, so the check below has to stop the test before the
        // pour is read.
        const auto* pour = PipePours::Find(level.AnimName);
        ASSERT_NE(pour, nullptr);
        // The sack reaches every place the nozzle goes, and the last notes
        // land before the pour is decided.
        for (const auto& key : pour->Keys) {
            EXPECT_LE(std::abs(key.X), PipePours::MaxNozzleX);
            EXPECT_LE(key.Time, pour->EmitSeconds);
        }
        // The state must outlast the emission, because notes that land after it ends are not
        // counted.
        EXPECT_GT(PipePours::StateLength(*pour), pour->EmitSeconds);
    }
}

TEST(FillTheSackLevelsTest, BadFilesAreRejectedWithWhereAndWhat) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // Levels are numbered from 0, and the unknown pour sits second to show that the message names
    // the right one. The counts 5 and 301 lie just outside the accepted range at either end. For
    // text that is not JSON only the file name is checked.
    const Case cases[] = {
        {"{", "levels.json"},
        {R"({"levels": []})", "levels.json: needs a non-empty \"levels\" list"},
        {R"({"levels": [{"particleCount": 60}]})", "levels.json: level 0"},
        {R"({"levels": [{"animName": "Pour_Still", "particleCount": 60}, {"animName": "Pour_Loop", "particleCount": 60}]})",
         "levels.json: level 1: the pipe has no pour state \"Pour_Loop\""},
        {R"({"levels": [{"animName": "Pour_Still", "particleCount": 5}]})",
         "levels.json: level 0: particleCount 5 is outside 6..300"},
        {R"({"levels": [{"animName": "Pour_Still", "particleCount": 301}]})",
         "levels.json: level 0: particleCount 301 is outside 6..300"},
        {R"({"levels": [7]})", "levels.json: level 0: not an object"},
    };
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return FillTheSackLevels::Parse(text, "levels.json"); }, Testing::Says::Containing);
}

} // namespace
