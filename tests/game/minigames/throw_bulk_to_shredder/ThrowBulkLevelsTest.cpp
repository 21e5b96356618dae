/*
 * Checks the throwing levels from two sides: the shipped file must contain only stations that a
 * permitted pull can hit, and faulty files must be refused with the place and the reason. The
 * first check asks the autoplay for a pull using a real RouteControl, so changed aim defaults can
 * make shipped levels fail here.
 */
#include "../framework/LevelFileRefusals.h"
#include "HeadlessFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/minigames/throw_bulk_to_shredder/RouteControl.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkAutoplay.h"
#include "game/minigames/throw_bulk_to_shredder/ThrowBulkLevels.h"

#include <gtest/gtest.h>

namespace {

using ThrowBulk::ThrowBulkAutoplay;
using ThrowBulk::ThrowBulkLevels;

// The route is a component and needs a scene object to live on, hence the headless fixture.
class ThrowBulkLevelsTest : public Testing::HeadlessFixture {};

TEST_F(ThrowBulkLevelsTest, EveryAuthoredStationCanBeHitByAPullWithinTheLimits) {
    auto levels = ThrowBulkLevels::Load(ThrowBulkLevels::DefaultFile());
    ASSERT_TRUE(levels) << levels.ErrorMessage();
    ASSERT_GE(levels.Value().size(), 10u);
    // The aim with its default settings, from a hand one unit over the
    // floor, onto a mouth 0.9 high.
    auto& route = GetScene().CreateObject("Route").AddComponent<RouteControl>();
    // The same hand position serves all levels, so only the station varies between checks.
    const Engine::Vec3 hand(0.0f, 1.0f, 0.0f);
    for (std::size_t i = 0; i < levels.Value().size(); ++i) {
        for (const Engine::Vec2& station : levels.Value()[i].Stations) {
            SCOPED_TRACE(testing::Message() << "level " << i << " station " << station.x << ", " << station.y);
            // A station is a pair on the floor, so its y becomes the world's z, and the height is
            // always 0.9.
            EXPECT_TRUE(ThrowBulkAutoplay::PullFor(route, hand, Engine::Vec3(station.x, 0.9f, station.y), 0.1f));
        }
    }
}

TEST_F(ThrowBulkLevelsTest, BadFilesAreRejectedWithWhereAndWhat) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    // The fourth row starts with a valid level, so its message must name level 1, not 0. The
    // out-of-reach rows cover x at 2.5 and z both too near at 1.5 and too far at 9. Seven stations
    // are one over the limit.
    const Case cases[] = {
        {"[", "levels.json"},
        {R"({"levels": []})", "levels.json: needs a non-empty \"levels\" list"},
        {R"({"levels": [{"stations": []}]})", "levels.json: level 0: needs a non-empty \"stations\" list"},
        {R"({"levels": [{"stations": [[0, 4]]}, {"stations": [[0]]}]})", "levels.json: level 1: station 0: not a pair [x, z]"},
        {R"({"levels": [{"stations": [[0, 4], [2.5, 4]]}]})", "levels.json: level 0: station 1: [2.5, 4] is out of reach"},
        {R"({"levels": [{"stations": [[0, 1.5]]}]})", "levels.json: level 0: station 0: [0, 1.5] is out of reach"},
        {R"({"levels": [{"stations": [[0, 9]]}]})", "out of reach"},
        {R"({"levels": [{"stations": [[0,3],[0,3],[0,3],[0,3],[0,3],[0,3],[0,3]]}]})", "7 stations, more than 6"},
    };
    // Looks for the text within the message, which lets the first row ask only for the file name.
    Testing::ExpectEachRefused(
        cases, [&](const std::string& text) { return ThrowBulkLevels::Parse(text, "levels.json"); }, Testing::Says::Containing);
}

} // namespace
