#include "../../../support/HeadlessFixture.h"

#include "engine/log/Log.h"
#include "game/minigames/framework/KindPrefab.h"

#include <string>
#include <vector>

namespace {

using GameMechBehaviours::MiniGames::LoadedKindPrefab;
using Managers::MiniGameTypes;

struct Slices {
    std::vector<int> Amounts;
};

class KindPrefabTest : public Testing::HeadlessFixture {
protected:
    // Builds two copies of the template, as two visits to the kind do, and
    // returns what each copy was built with.
    template <typename Levels>
    std::vector<Levels> BuildTwice(const Managers::MiniGameSystemManager::MiniGamePrefab& prefab) {
        Built<Levels>().clear();
        GetScene().Instantiate(prefab.Template);
        GetScene().Instantiate(prefab.Template);
        return Built<Levels>();
    }
    template <typename Levels>
    static std::vector<Levels>& Built() {
        static std::vector<Levels> built;
        return built;
    }
    template <typename Levels>
    static auto Recorder() {
        return [](Engine::GameObject&, const Levels& levels) { Built<Levels>().push_back(levels); };
    }
};

// A file that reads plays as written; one that cannot be read plays the
// kind's fallback, and the reason is logged with the kind's name every time
// a copy is built (not once at start-up, where nobody would look).
TEST_F(KindPrefabTest, AWholeSettingFilePlaysAsReadOrFallsBackAndSaysWhyOnEveryCopy) {
    const Slices fallback{{1, 2, 3}};
    {
        Engine::LogCapture log(Ctx().GetLog());
        const auto built = BuildTwice<Slices>(LoadedKindPrefab(
            MiniGameTypes::WheelOfFortune, "Wheel", Engine::Result<Slices>::Ok({{50, 100}}), fallback, Recorder<Slices>()));
        ASSERT_EQ(built.size(), 2u);
        EXPECT_EQ(built[0].Amounts, (std::vector<int>{50, 100}));
        EXPECT_EQ(built[1].Amounts, (std::vector<int>{50, 100}));
        EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0);
    }
    Engine::LogCapture log(Ctx().GetLog());
    const auto built = BuildTwice<Slices>(LoadedKindPrefab(MiniGameTypes::WheelOfFortune, "Wheel",
                                                           Engine::Result<Slices>::Error("wheel.json: no \"soft\" wheel"),
                                                           fallback, Recorder<Slices>()));
    ASSERT_EQ(built.size(), 2u);
    EXPECT_EQ(built[1].Amounts, fallback.Amounts);
    ASSERT_EQ(log.Count(Engine::Log::Level::Error), 2);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "Wheel: wheel.json: no \"soft\" wheel"));
}

// A level list that cannot be read plays one level, the fallback, rather
// than none (a kind with no level would end at once).
TEST_F(KindPrefabTest, ALevelListThatCannotBeReadPlaysTheOneFallbackLevel) {
    using Levels = std::vector<int>;
    Engine::LogCapture log(Ctx().GetLog());
    const auto read = BuildTwice<Levels>(
        LoadedKindPrefab(MiniGameTypes::MoneySlap, "Slap", Engine::Result<Levels>::Ok({4, 5, 6}), 9, Recorder<Levels>()));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], (Levels{4, 5, 6}));
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0);

    const auto fallen = BuildTwice<Levels>(LoadedKindPrefab(
        MiniGameTypes::MoneySlap, "Slap", Engine::Result<Levels>::Error("slap.json: level 2: no \"dial\""), 9,
        Recorder<Levels>()));
    ASSERT_EQ(fallen.size(), 2u);
    EXPECT_EQ(fallen[0], (Levels{9}));
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 2);
    EXPECT_TRUE(log.Contains(Engine::Log::Level::Error, "Slap: slap.json: level 2: no \"dial\""));
}

} // namespace
