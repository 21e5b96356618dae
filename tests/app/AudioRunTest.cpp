// What a headless run sounds like, read from its --audio-out recording.
#include "BinaryRun.h"
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using Testing::WavFile;

constexpr int SampleRate = 48000;
// -1 dBFS in 16-bit steps, with one step for rounding.
constexpr float Ceiling = 0.891251f + 1.0f / 32768.0f;
// About -50 dBFS: quieter than any sound of the game at its start.
constexpr float Audible = 0.003f;

// One run's folder: the data folder survives between runs, unlike
// BinaryRun's, so that what was stored can be seen by the next run.
class AudioRun {
public:
    explicit AudioRun(const std::string& tag) : _run(tag), _dir(_run.TraceFile().parent_path()) {}

    int Play(const std::string& arguments, int seed = 11) {
        fs::remove(Recording());
        fs::remove(_run.TraceFile());
        const std::string command = fmt::format(
            "{}/money-arcade --headless --seed {} --log-level off --data-dir {} --trace {} --audio-out {} {} >/dev/null 2>&1",
            Engine::Platform::BinaryFolder(), seed, (_dir / "data").string(), _run.TraceFile().string(), Recording().string(),
            arguments);
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path Recording() const { return _dir / "mix.wav"; }
    WavFile Wav() const { return WavFile::Read(Recording()); }
    std::vector<Engine::Json> Trace(const std::string& event) const { return _run.Trace(event); }
    fs::path Dir() const { return _dir; }
    fs::path WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(_dir / name) << text;
        return _dir / name;
    }

private:
    Testing::BinaryRun _run;
    fs::path _dir;
};

// The sound button's centre on a 540x960 screen (origin at the bottom left).
constexpr int SoundButtonX = 55;
constexpr int SoundButtonY = 772;

std::string Tap(int frame, int x, int y) {
    return fmt::format(R"({{"frame": {}, "kind": "press", "x": {}, "y": {}}}, {{"frame": {}, "kind": "release", "x": {}, "y": {}}})",
                       frame, x, y, frame + 1, x, y);
}

TEST(AudioRunTest, TheRecordingHoldsEveryFrameSampleForSampleAndNothingWhereNothingHappens) {
    AudioRun run("audio-idle");
    // An untouched game-field level with the music turned down: nothing
    // makes a sound.
    ASSERT_EQ(run.Play("--frames 240 --level-order Aa --volume music=0"), 0);
    const WavFile quiet = run.Wav();
    EXPECT_EQ(quiet.SampleRate, SampleRate);
    EXPECT_EQ(quiet.Channels, 1);
    // Sample s is heard at s / 48000 s: the frames' 800 samples each, after
    // the silence before the first frame's time.
    EXPECT_EQ(quiet.Samples.size(), 241u * 800u);
    EXPECT_EQ(quiet.Peak(0.0, quiet.Seconds()), 0.0f);
    // The same level with its music: the play loop is heard from the level's start.
    ASSERT_EQ(run.Play("--frames 240 --level-order Aa"), 0);
    const WavFile music = run.Wav();
    const double started = run.Trace("LevelSessionStarted").at(0).value("t", 0.0);
    // (The trace's times are rounded to the millisecond.)
    EXPECT_EQ(music.Peak(0.0, started - 0.001), 0.0f);
    EXPECT_GT(music.Peak(started, started + 0.5), 0.02f);
    EXPECT_GT(music.Peak(3.0, 4.0), 0.02f);
}

TEST(AudioRunTest, ATouchIsHeardFromItsOwnFrameAndNotBefore) {
    AudioRun run("audio-touch");
    // Press the UV lamp at frame 120 (2 s), let go at frame 150.
    const fs::path input = run.WriteFile(
        "lamp.json", R"([{"frame": 120, "kind": "press", "x": 225, "y": 430}, {"frame": 150, "kind": "release", "x": 225, "y": 430}])");
    ASSERT_EQ(run.Play(fmt::format("--frames 240 --level-order Aa --volume music=0 --input {}", input.string())), 0);
    const auto haptics = run.Trace("HapticPlayed");
    ASSERT_EQ(haptics.size(), 1u) << "the lamp was taken up";
    EXPECT_DOUBLE_EQ(haptics[0].value("t", 0.0), 2.0);
    const WavFile wav = run.Wav();
    EXPECT_EQ(wav.Peak(0.0, 2.0), 0.0f);
    EXPECT_GT(wav.Peak(2.0, 2.005), Audible) << "within 5 ms of the press";
    // The press's sounds are over before the release's begin.
    EXPECT_EQ(wav.Peak(2.4, 2.5), 0.0f);
    EXPECT_GT(wav.Peak(2.5, 2.52), Audible);
    EXPECT_EQ(wav.Peak(3.0, wav.Seconds()), 0.0f);
}

TEST(AudioRunTest, EveryEventIsHeardWithinTwentyMillisecondsOfItsTraceTime) {
    AudioRun run("audio-events");
    ASSERT_EQ(run.Play("--autoplay --levels 6 --level-order Aa,Ba,Ea,Ga,Ta,Ka --volume music=0", 7), 0);
    const WavFile wav = run.Wav();
    // The chest room stops the trace's clock, not the sound's: only events
    // before it are compared.
    double until = wav.Seconds();
    if (const auto rooms = run.Trace("ChestRoomOpening"); !rooms.empty()) {
        until = rooms.front().value("t", 0.0);
    }
    // A shown ad silences the game below it (headless, the bot plays on).
    std::vector<std::pair<double, double>> covered;
    for (const Engine::Json& line : run.Trace("AudioCovered")) {
        if (line.value("covered", false)) {
            covered.emplace_back(line.value("t", 0.0), wav.Seconds());
        } else if (!covered.empty()) {
            covered.back().second = line.value("t", 0.0);
        }
    }
    const auto isCovered = [&covered](double t) {
        return std::any_of(covered.begin(), covered.end(), [t](const auto& c) { return t >= c.first && t <= c.second; });
    };
    struct Case {
        const char* Event;
        int AtLeast;
    };
    for (const Case& c : {Case{"HapticPlayed", 10}, Case{"LevelSessionCompleted", 3}, Case{"PopupOpened", 3},
                          Case{"ButtonClicked", 3}, Case{"Scored", 3}}) {
        SCOPED_TRACE(c.Event);
        int heard = 0;
        for (const Engine::Json& line : run.Trace(c.Event)) {
            const double t = line.value("t", 0.0);
            if (t >= until) {
                break;
            }
            if (std::string(c.Event) == "Scored" && line.value("change", 0) <= 0) {
                continue;
            }
            if (isCovered(t)) {
                continue;
            }
            EXPECT_GT(wav.Peak(t, t + 0.020), Audible) << "nothing heard at " << t;
            ++heard;
        }
        EXPECT_GE(heard, c.AtLeast);
    }
}

TEST(AudioRunTest, OneSeedGivesTheSameRecordingAndItNeverClips) {
    AudioRun run("audio-determinism");
    ASSERT_EQ(run.Play("--autoplay --levels 3 --level-order Ia,Ja,Oa", 21), 0);
    const WavFile first = run.Wav();
    ASSERT_EQ(run.Play("--autoplay --levels 3 --level-order Ia,Ja,Oa", 21), 0);
    const WavFile second = run.Wav();
    ASSERT_GT(first.Samples.size(), 48000u);
    EXPECT_TRUE(first.Bytes == second.Bytes);
    EXPECT_GT(first.Peak(0.0, first.Seconds()), 0.1f);
    EXPECT_LE(first.Peak(0.0, first.Seconds()), Ceiling);
}

TEST(AudioRunTest, TheSoundButtonSilencesAtOnceAndTheNextRunStaysSilent) {
    AudioRun run("audio-toggle");
    const fs::path input = run.WriteFile("tap.json", "[" + Tap(150, SoundButtonX, SoundButtonY) + "]");
    ASSERT_EQ(run.Play(fmt::format("--frames 300 --level-order Aa --input {}", input.string())), 0);
    const auto toggled = run.Trace("SoundToggled");
    ASSERT_EQ(toggled.size(), 1u);
    EXPECT_FALSE(toggled[0].value("sound", true));
    const double t = toggled[0].value("t", 0.0);
    const WavFile wav = run.Wav();
    EXPECT_GT(wav.Peak(t - 0.5, t), 0.02f) << "the music was playing";
    // Faded out within 10 ms, then nothing.
    EXPECT_EQ(wav.Peak(t + 0.011, wav.Seconds()), 0.0f);

    // Remembered: the next run starts silent, and the button turns it back on.
    const fs::path again = run.WriteFile("again.json", "[" + Tap(200, SoundButtonX, SoundButtonY) + "]");
    ASSERT_EQ(run.Play(fmt::format("--frames 300 --level-order Aa --input {}", again.string())), 0);
    const auto loaded = run.Trace("ProgressLoaded");
    ASSERT_FALSE(loaded.empty());
    EXPECT_FALSE(loaded[0].value("sound", true));
    const auto back = run.Trace("SoundToggled");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0].value("sound", false));
    const double on = back[0].value("t", 0.0);
    const WavFile second = run.Wav();
    EXPECT_EQ(second.Peak(0.0, on), 0.0f);
    EXPECT_GT(second.Peak(on, second.Seconds()), 0.02f);
}

TEST(AudioRunTest, PauseAndAShownAdSilenceEverything) {
    AudioRun run("audio-cover");
    const fs::path input = run.WriteFile("pause.json", R"([{"time": 3.0, "kind": "pause"}, {"time": 5.0, "kind": "resume"}])");
    const fs::path ads = run.WriteFile(
        "ads.json", R"({"default": {"fill": 1.0, "latencyMin": 0.1, "latencyMax": 0.2, "showSeconds": 3}})");
    ASSERT_EQ(run.Play(fmt::format("--autoplay --levels 8 --level-order Aa,Ab,Ac --input {} --ads {}", input.string(),
                                   ads.string()),
                       5),
              0);
    const WavFile wav = run.Wav();
    const auto covers = run.Trace("AudioCovered");
    int pauses = 0;
    int adsShown = 0;
    for (std::size_t i = 0; i + 1 < covers.size(); ++i) {
        if (!covers[i].value("covered", false)) {
            continue;
        }
        const std::string by = covers[i].value("by", "");
        const double from = covers[i].value("t", 0.0);
        const double to = covers[i + 1].value("t", 0.0);
        SCOPED_TRACE(by + " from " + std::to_string(from));
        EXPECT_FALSE(covers[i + 1].value("covered", true));
        EXPECT_GT(wav.Peak(from - 0.3, from), 0.01f) << "the game was heard before";
        EXPECT_EQ(wav.Peak(from + 0.011, to - 0.001), 0.0f);
        EXPECT_GT(wav.Peak(to, to + 0.3), 0.01f) << "and is heard again after";
        (by == "pause" ? pauses : adsShown) += 1;
    }
    EXPECT_EQ(pauses, 1);
    EXPECT_GE(adsShown, 1);
}

TEST(AudioRunTest, TheConsentDialogSilencesTheGameUntilItIsAnswered) {
    AudioRun run("audio-consent");
    const fs::path ads = run.WriteFile(
        "consent.json", R"({"consent": {"gdprApplies": true, "shouldShowDialog": true, "playerConsents": true}})");
    ASSERT_EQ(run.Play(fmt::format("--frames 300 --level-order Aa --ads {}", ads.string())), 0);
    const auto covers = run.Trace("AudioCovered");
    ASSERT_EQ(covers.size(), 2u);
    EXPECT_EQ(covers[0].value("by", ""), "ad");
    const double shown = covers[0].value("t", 0.0);
    const double answered = covers[1].value("t", 0.0);
    const WavFile wav = run.Wav();
    EXPECT_GT(wav.Peak(shown - 0.2, shown), 0.01f) << "the level's music before the dialog";
    // (The trace rounds its times to the millisecond.)
    EXPECT_EQ(wav.Peak(shown + 0.011, answered - 0.001), 0.0f);
    EXPECT_GT(wav.Peak(answered, answered + 0.5), 0.01f);
}

TEST(AudioRunTest, ARecordingNeedsAHeadlessRun) {
    AudioRun run("audio-usage");
    const std::string command = fmt::format("{}/money-arcade --audio-out {} --frames 1 >/dev/null 2>&1",
                                            Engine::Platform::BinaryFolder(), (run.Dir() / "x.wav").string());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

} // namespace

namespace {

// A window on a machine whose sound cannot be opened: one line says so, and
// the game plays on.
TEST(AudioRunTest, AWindowWithoutSoundSaysSoOnceAndPlaysOn) {
    Testing::BinaryRun run("audio-nodevice");
    const fs::path dir = run.TraceFile().parent_path();
    const fs::path log = dir / "stderr.txt";
    const std::string command = fmt::format(
        "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=no-such-driver {}/money-arcade --frames 30 --seed 3 --log-level warning "
        "--data-dir {} --trace {} >/dev/null 2>{}",
        Engine::Platform::BinaryFolder(), (dir / "data").string(), run.TraceFile().string(), log.string());
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(log);
    int soundLines = 0;
    for (std::string line; std::getline(in, line);) {
        soundLines += line.find("Sound is off: ") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(soundLines, 1);
    EXPECT_EQ(run.Trace("LevelSessionStarted").size(), 1u);
}

} // namespace
