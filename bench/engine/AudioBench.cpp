// The sound: mixing a frame's samples, making the game's sound bank at
// start-up, and the output buffer and input-to-sound latency in a window.
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/log/Log.h"
#include "engine/platform/BuildFolders.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

std::filesystem::path BankFile() {
    return std::filesystem::path(Engine::Platform::SourceFolder()) / "assets" / "audio" / "sounds.json";
}

// Sixteen voices at once, every one resampled (a rate other than 1), into
// one 60 Hz frame of 800 samples: the mixer's worst steady case.
void BM_MixSixteenVoicesOneFrame(benchmark::State& state) {
    auto bank = Engine::SoundBank::Load(BankFile());
    if (!bank) {
        state.SkipWithError(bank.ErrorMessage().c_str());
        return;
    }
    const Engine::SoundBank::Sound& music = bank.Value().Get(bank.Value().Find("MusicPlay"));
    Engine::AudioMixer mixer;
    for (int v = 0; v < Engine::AudioMixer::VoiceCount; ++v) {
        mixer.Play({.Samples = music.Samples.data(),
                    .Length = static_cast<std::uint32_t>(music.Samples.size()),
                    .Loop = true,
                    .Rate = 1.0f + 0.01f * static_cast<float>(v),
                    .Id = static_cast<Engine::AudioMixer::VoiceId>(v + 1)});
    }
    std::vector<float> frame(800);
    for (auto _ : state) {
        mixer.Mix(frame.data(), static_cast<int>(frame.size()));
        benchmark::DoNotOptimize(frame.data());
    }
    state.counters["voices"] = mixer.ActiveVoices();
}
BENCHMARK(BM_MixSixteenVoicesOneFrame)->Unit(benchmark::kMicrosecond);

// Reading and synthesizing every sound and both music loops, as start-up does.
void BM_SynthesizeWholeBank(benchmark::State& state) {
    std::size_t samples = 0;
    std::size_t sounds = 0;
    for (auto _ : state) {
        auto bank = Engine::SoundBank::Load(BankFile());
        if (!bank) {
            state.SkipWithError(bank.ErrorMessage().c_str());
            return;
        }
        samples = 0;
        sounds = bank.Value().Sounds().size();
        for (const auto& sound : bank.Value().Sounds()) {
            samples += sound.Samples.size();
        }
        benchmark::DoNotOptimize(samples);
    }
    state.counters["sounds"] = static_cast<double>(sounds);
    state.counters["seconds_of_sound"] = static_cast<double>(samples) / Engine::AudioSampleRate;
    state.counters["kilobytes"] = static_cast<double>(samples * sizeof(float)) / 1024.0;
}
BENCHMARK(BM_SynthesizeWholeBank)->Unit(benchmark::kMillisecond);

// Not a timing: the device's buffer and what it means for the delay from a
// touch to its sound. A sound posted during a frame is mixed at the
// device's next pull, so the worst case is one frame of game logic plus one
// device buffer. Without a sound device the requested buffer is reported.
void BM_WindowOutputLatency(benchmark::State& state) {
    Engine::Log log;
    log.SetConsoleLevel(Engine::Log::Level::Off);
    Engine::AudioMixer mixer;
    auto device = Engine::OpenAudioDevice(mixer, log);
    for (auto _ : state) {
        benchmark::DoNotOptimize(device.get());
    }
    const int buffer = device->IsAudible() ? device->BufferFrames() : 512;
    const double bufferMs = 1000.0 * buffer / Engine::AudioSampleRate;
    state.counters["device_audible"] = device->IsAudible() ? 1 : 0;
    state.counters["buffer_frames"] = buffer;
    state.counters["buffer_ms"] = bufferMs;
    state.counters["worst_input_to_sound_ms"] = 1000.0 / 60.0 + bufferMs;
}
BENCHMARK(BM_WindowOutputLatency)->Iterations(1);

} // namespace
