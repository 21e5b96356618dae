/*
 * Compares the game's list of sound names with the bank loaded from the source folder, and checks
 * the settings of the music.
 */
#include "engine/audio/SoundBank.h"
#include "engine/platform/BuildFolders.h"
#include "game/minigames/framework/Sounds.h"

#include <gtest/gtest.h>
#include <set>

namespace {

TEST(SoundsTest, EveryNameTheGamePlaysIsInTheBankOnce) {
    auto bank = Engine::SoundBank::Load(std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "audio" / "sounds.json");
    ASSERT_TRUE(bank) << bank.ErrorMessage();
    // Holds the distinct names. As each must also be found in the bank, equal sizes at the end
    // leave no room for a sound that is not listed.
    std::set<std::string_view> names;
    for (std::string_view name : Managers::Sounds::All) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(names.insert(name).second) << "listed twice";
        EXPECT_NE(bank.Value().Find(name), Engine::SoundBank::NoSound);
    }
    // And the bank holds nothing the game never plays.
    EXPECT_EQ(bank.Value().Sounds().size(), names.size());
    const auto music = bank.Value().Find(Managers::Sounds::MusicPlay);
    EXPECT_TRUE(bank.Value().Get(music).Loop);
    EXPECT_EQ(bank.Value().Get(music).Bus, Engine::AudioBus::Music);
    EXPECT_TRUE(bank.Value().Get(bank.Value().Find(Managers::Sounds::MusicChestRoom)).Loop);
}

} // namespace
