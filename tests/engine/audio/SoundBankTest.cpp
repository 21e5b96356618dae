/*
 * Checks the path from a JSON bank to playable samples: parsing reads effects and tracks into
 * descriptions, and synthesis turns each into stored samples. One test loads the game's own bank
 * and synthesizes every sound again to look at levels that storing would hide. The others build
 * small banks in memory from one valid entry and change a field or two, so a failure points at
 * that field. Error texts are compared whole, which makes their wording part of what is tested.
 */
#include "engine/audio/SoundBank.h"
#include "engine/audio/SoundSynth.h"
#include "engine/platform/BuildFolders.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Engine::Json;
using Engine::SoundBank;

// A complete valid entry, returned by value so each test can alter its own copy. It leaves out
// optional fields such as repeats, gap, noise and bus. Its envelope lasts 0.01 + 0.05 + 0.02 =
// 0.08 seconds, a length the repeats test relies on.
Json Entry(const std::string& name) {
    return Json{{"name", name},
                {"waveform", "sine"},
                {"envelope", {{"attack", 0.01}, {"decay", 0.05}, {"release", 0.02}}},
                {"pitch", 440},
                {"volume", 0.5}};
}

TEST(SoundBankTest, TheGamesBankLoadsAndEverySoundStartsAndEndsSilent) {
    auto bank = SoundBank::Load(std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "audio" / "sounds.json");
    ASSERT_TRUE(bank) << bank.ErrorMessage();
    ASSERT_FALSE(bank.Value().Sounds().empty());
    // Sounds come in one list, effects first and tracks after them. With 10 effects, index 9 is
    // effect description 9 and index 10 is track description 0; a change to that order breaks the
    // lookup below.
    const std::size_t effects = bank.Value().SoundDescs().size();
    for (std::size_t i = 0; i < bank.Value().Sounds().size(); ++i) {
        const SoundBank::Sound& sound = bank.Value().Sounds()[i];
        SCOPED_TRACE(sound.Name);
        // Also guards the front and back calls below, which are undefined on an empty vector.
        ASSERT_GT(sound.Samples.size(), 100u);
        // Full scale is checked before the samples are stored, which holds
        // anything louder at full scale.
        const std::vector<float> synthesized =
            i < effects ? Engine::SoundSynth::Synthesize(bank.Value().SoundDescs()[i])
                        : Engine::SoundSynth::SynthesizeTrack(bank.Value().TrackDescs()[i - effects]);
        // Equal lengths show that the description picked above belongs to this sound.
        ASSERT_EQ(synthesized.size(), sound.Samples.size());
        float peak = 0.0f;
        for (float s : synthesized) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.01f) << "inaudible";
        EXPECT_LE(peak, 1.0f);
        const float first = Engine::SampleLevel(sound.Samples.front());
        const float last = Engine::SampleLevel(sound.Samples.back());
        if (!sound.Loop) {
            // A sound that jumps in or out is heard as a click.
            EXPECT_LT(std::abs(first), 0.01f);
            EXPECT_LT(std::abs(last), 0.01f);
        } else {
            // A loop's end runs on into its start.
            EXPECT_LT(std::abs(last - first), 0.05f);
        }
    }
}

// Sounds are kept as 16-bit samples: a level past full scale must be held
// there, not wrap round to the other side (a loud click).
TEST(SoundBankTest, StoredSamplesKeepTheirLevelAndHoldAtFullScale) {
    struct Case {
        float Level;
        Engine::StoredSample Stored;
    };
    // A level is multiplied by 32767 and rounded, halves away from zero: 0.5 gives 16383.5 and is
    // stored as 16384. The last case is half a step, the smallest level that still rounds up to 1.
    // The negative limit is -32767, not -32768, so both sides reach equally far.
    const Case cases[] = {{0.0f, 0}, {0.5f, 16384}, {-0.5f, -16384}, {1.0f, 32767}, {-1.0f, -32767},
                          {1.7f, 32767}, {-3.0f, -32767}, {1.0f / 65534.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        const std::vector<Engine::StoredSample> stored = Engine::SoundSynth::ToStored({c.Level});
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0], c.Stored);
        // Levels past full scale were cut and cannot be read back. For the rest, rounding costs at
        // most half a step of 1/32767.
        if (std::abs(c.Level) <= 1.0f) {
            EXPECT_NEAR(Engine::SampleLevel(stored[0]), c.Level, 0.5f / 32767.0f);
        }
    }
}

TEST(SoundBankTest, SynthesisIsTheSameEveryTime) {
    Json root{{"sounds", Json::array({Entry("A")})}};
    // Noise is the part that could differ between runs; a plain sine would come out equal anyway.
    root["sounds"][0]["noise"] = 0.5;
    auto first = SoundBank::Parse(root, "bank.json");
    auto second = SoundBank::Parse(root, "bank.json");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first.Value().Get(0).Samples, second.Value().Get(0).Samples);
}

TEST(SoundBankTest, RepeatsAndGapsSetTheLength) {
    Json root{{"sounds", Json::array({Entry("A")})}};
    root["sounds"][0]["repeats"] = 3;
    // The gap lies between plays and does not follow the last one: a third gap would make the
    // sound 0.54 seconds long instead of 0.44.
    root["sounds"][0]["gap"] = 0.1;
    auto bank = SoundBank::Parse(root, "bank.json");
    ASSERT_TRUE(bank) << bank.ErrorMessage();
    // Three plays of 80 ms and two gaps of 100 ms.
    EXPECT_NEAR(static_cast<double>(bank.Value().Get(0).Samples.size()) / Engine::AudioSampleRate, 0.44, 0.002);
}

TEST(SoundBankTest, NotesAreReadAsPitchesAndBeats) {
    // A number after the colon is the length in beats, "-" is a rest, and the bar line yields no
    // note, hence five results from six marks. Pitches follow equal temperament from A4 = 440: C5
    // is three semitones up, 440 * 2^(3/12) = 523.25.
    auto notes = SoundBank::ParseNotes("A4 C5:2 - F#3:0.5 | Bb2", "t");
    ASSERT_TRUE(notes) << notes.ErrorMessage();
    ASSERT_EQ(notes.Value().size(), 5u);
    EXPECT_NEAR(notes.Value()[0].Pitch, 440.0f, 0.01f);
    EXPECT_NEAR(notes.Value()[1].Pitch, 523.25f, 0.01f);
    EXPECT_FLOAT_EQ(notes.Value()[1].Beats, 2.0f);
    // A rest is kept as a note of pitch 0, so it still takes up its beats.
    EXPECT_EQ(notes.Value()[2].Pitch, 0.0f);
    EXPECT_NEAR(notes.Value()[3].Pitch, 185.0f, 0.01f);
    EXPECT_NEAR(notes.Value()[4].Pitch, 116.54f, 0.01f);
}

TEST(SoundBankTest, ALoopingTrackIsExactlyItsBeatsLong) {
    // The notes last 1 + 1 + 1 + 5 = 8 beats, and at tempo 120 a beat is half a second, so the
    // loop is 4 seconds long. The length is compared exactly, because extra samples for the last
    // note's release would put the loop out of time at each turn.
    Json root{{"sounds", Json::array()},
              {"tracks", Json::array({Json{{"name", "Loop"},
                                           {"tempo", 120},
                                           {"loop", true},
                                           {"parts", Json::array({Json{{"instrument", Entry("i")}, {"notes", "C4 E4 G4 C5:5"}}})}}})}};
    auto bank = SoundBank::Parse(root, "bank.json");
    ASSERT_TRUE(bank) << bank.ErrorMessage();
    const SoundBank::Sound& loop = bank.Value().Get(bank.Value().Find("Loop"));
    EXPECT_TRUE(loop.Loop);
    // The track names no bus, so this is the default for tracks.
    EXPECT_EQ(loop.Bus, Engine::AudioBus::Music);
    EXPECT_EQ(loop.Samples.size(), 8u * Engine::AudioSampleRate / 2);
}

// One way to spoil a valid entry and the full message it must give. Name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct BadEntry {
    const char* Name;
    std::function<void(Json&)> Break;
    const char* Message;
};

class SoundBankBadEntryTest : public ::testing::TestWithParam<BadEntry> {};

TEST_P(SoundBankBadEntryTest, IsRejectedWithAMessageNamingTheEntry) {
    // The sound entry comes first so that a message naming the wrong entry is noticed, and so that
    // the SameName case has a name to collide with. The spoiled entry has index 1, the number
    // shown when its name is missing.
    Json root{{"sounds", Json::array({Entry("Fine"), Entry("Broken")})}};
    GetParam().Break(root["sounds"][1]);
    auto bank = SoundBank::Parse(root, "sounds.json");
    ASSERT_FALSE(bank);
    EXPECT_EQ(bank.ErrorMessage(), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, SoundBankBadEntryTest,
    ::testing::Values(
        BadEntry{"UnknownWaveform", [](Json& e) { e["waveform"] = "sawtooth"; },
                 "sounds.json: sound \"Broken\": unknown waveform \"sawtooth\" (sine, triangle, square, saw or noise)"},
        BadEntry{"NegativeDecay", [](Json& e) { e["envelope"]["decay"] = -0.1; },
                 "sounds.json: sound \"Broken\": envelope: negative length -0.1 for \"decay\""},
        BadEntry{"NegativeGap", [](Json& e) { e["gap"] = -1; }, "sounds.json: sound \"Broken\": negative length -1 for \"gap\""},
        BadEntry{"MissingPitch", [](Json& e) { e.erase("pitch"); }, "sounds.json: sound \"Broken\": \"pitch\" is missing"},
        BadEntry{"MissingVolume", [](Json& e) { e.erase("volume"); }, "sounds.json: sound \"Broken\": \"volume\" is missing"},
        BadEntry{"MissingWaveform", [](Json& e) { e.erase("waveform"); }, "sounds.json: sound \"Broken\": \"waveform\" is missing"},
        BadEntry{"MissingEnvelope", [](Json& e) { e.erase("envelope"); }, "sounds.json: sound \"Broken\": \"envelope\" is missing"},
        BadEntry{"MissingRelease", [](Json& e) { e["envelope"].erase("release"); },
                 "sounds.json: sound \"Broken\": envelope: \"release\" is missing"},
        BadEntry{"ZeroAttack", [](Json& e) { e["envelope"]["attack"] = 0; },
                 "sounds.json: sound \"Broken\": envelope: \"attack\" must be longer than 0"},
        BadEntry{"TextPitch", [](Json& e) { e["pitch"] = "high"; }, "sounds.json: sound \"Broken\": \"pitch\" must be a number"},
        BadEntry{"LoudVolume", [](Json& e) { e["volume"] = 2; }, "sounds.json: sound \"Broken\": \"volume\" must be from 0 to 1"},
        BadEntry{"HalfRepeat", [](Json& e) { e["repeats"] = 1.5; },
                 "sounds.json: sound \"Broken\": \"repeats\" must be a whole number from 1 to 64"},
        BadEntry{"MissingName", [](Json& e) { e.erase("name"); }, "sounds.json: sound 1: \"name\" is missing"},
        BadEntry{"SameName", [](Json& e) { e["name"] = "Fine"; }, "sounds.json: sound \"Fine\": the name is used twice"},
        BadEntry{"UnknownBus", [](Json& e) { e["bus"] = "voice"; }, "sounds.json: sound \"Broken\": unknown bus \"voice\" (effects or music)"}),
    [](const ::testing::TestParamInfo<BadEntry>& info) { return std::string(info.param.Name); });

TEST(SoundBankTest, ABadTrackNoteNamesTheTrackAndTheNote) {
    // Everything but H4 is valid, C4 before it included, so the message has to pick out the one
    // bad note. Parts are counted from 0.
    Json root{{"sounds", Json::array()},
              {"tracks", Json::array({Json{{"name", "Tune"},
                                           {"tempo", 100},
                                           {"parts", Json::array({Json{{"instrument", Entry("i")}, {"notes", "C4 H4"}}})}}})}};
    auto bank = SoundBank::Parse(root, "sounds.json");
    ASSERT_FALSE(bank);
    EXPECT_EQ(bank.ErrorMessage(), "sounds.json: track \"Tune\": part 0: note \"H4\" is not a note (C4, F#3, Bb5 or -)");
}

} // namespace
