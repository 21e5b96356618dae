#include "engine/audio/AudioSystem.h"

#include "engine/log/Log.h"
#include "engine/platform/Background.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSystem::AudioSystem(const Time& time, SoundBank bank) : _time(time), _bank(std::move(bank)) {
    for (int b = 0; b < AudioBusCount; ++b) {
        _mixer.SetBusVolume(static_cast<AudioBus>(b), _bank.BusVolume(static_cast<AudioBus>(b)));
    }
}

AudioSystem::~AudioSystem() {
    if (_opening.valid()) {
        // A device still opening pulls from the mixer once it is open.
        _opening.wait();
    }
    _opening = {};
    _device.reset();
    if (_recording != nullptr) {
        _recording->Close();
    }
}

void AudioSystem::OpenDevice(Log& log) { _device = OpenAudioDevice(_mixer, log); }

void AudioSystem::OpenDeviceInBackground(Log& log) {
    _openingLog = &log;
    _opening = Platform::RunInBackground([&mixer = _mixer] { return OpenAudioDeviceQuietly(mixer); });
    // Where there are no threads it has opened already. Elsewhere the first
    // frame's end takes it over, however fast the device answered, so the
    // game sees the same order of things on every run.
    if constexpr (!Platform::HasThreads) {
        TakeOpenedDevice();
    }
}

void AudioSystem::TakeOpenedDevice() {
    if (!Platform::IsReady(_opening)) {
        return;
    }
    OpenedAudioDevice opened = _opening.get();
    if (!opened.Failure.empty()) {
        LogSoundIsOff(*_openingLog, opened.Failure);
    }
    _device = std::move(opened.Device);
}

Status AudioSystem::StartRecording(const std::filesystem::path& file) {
    auto opened = WavWriter::Open(file);
    if (!opened) {
        return Status::Error(opened.ErrorMessage());
    }
    _recording = std::move(opened).Value();
    // A second's worth at most per frame (the longest headless step).
    _scratch.assign(AudioSampleRate, 0.0f);
    return OkStatus();
}

AudioSystem::VoiceId AudioSystem::Play(SoundId sound, PlayOptions options) {
    if (!HasOutput() || _silenced || sound < 0 || sound >= static_cast<SoundId>(_bank.Sounds().size())) {
        return 0;
    }
    const SoundBank::Sound& entry = _bank.Get(sound);
    const VoiceId id = ++_nextVoice;
    _mixer.Play({.Samples = entry.Samples.data(),
                 .Length = static_cast<std::uint32_t>(entry.Samples.size()),
                 .Bus = entry.Bus,
                 .Loop = entry.Loop,
                 .Gain = options.Gain,
                 .Rate = std::clamp(options.Rate, 0.25f, 4.0f),
                 .Priority = entry.Priority,
                 .Id = id});
    return id;
}

void AudioSystem::Stop(VoiceId voice, float fadeSeconds) {
    if (voice != 0 && HasOutput()) {
        _mixer.Stop(voice, fadeSeconds);
    }
}

void AudioSystem::StopBus(AudioBus bus, float fadeSeconds) {
    if (HasOutput()) {
        _mixer.StopBus(bus, fadeSeconds);
    }
}

void AudioSystem::SetBusVolume(AudioBus bus, float volume) {
    _mixer.SetBusVolume(bus, std::clamp(volume, 0.0f, 1.0f) * _bank.BusVolume(bus));
}

void AudioSystem::SetSilenced(bool silenced) {
    if (silenced == _silenced) {
        return;
    }
    _silenced = silenced;
    _mixer.SetSilenced(silenced);
}

void AudioSystem::OnFrameEnd() {
    TakeOpenedDevice();
    if (_recording == nullptr) {
        return;
    }
    // Sample s of the recording is heard at s / 48000 seconds of real time:
    // a sound started in a frame begins at that frame's time.
    if (!_recordingStarted) {
        _recordingStarted = true;
        const auto lead = static_cast<std::int64_t>(std::llround(_time.UnscaledTime() * AudioSampleRate));
        std::fill(_scratch.begin(), _scratch.end(), 0.0f);
        for (std::int64_t left = lead; left > 0;) {
            const auto n = std::min<std::int64_t>(left, static_cast<std::int64_t>(_scratch.size()));
            _recording->Write(_scratch.data(), static_cast<std::size_t>(n));
            left -= n;
        }
        _mixedSamples = lead;
    }
    const double frameEnd = _time.UnscaledTime() + _time.UnscaledDeltaTime();
    const auto target = static_cast<std::int64_t>(std::llround(frameEnd * AudioSampleRate));
    while (_mixedSamples < target) {
        const auto n = std::min<std::int64_t>(target - _mixedSamples, static_cast<std::int64_t>(_scratch.size()));
        _mixer.Mix(_scratch.data(), static_cast<int>(n));
        _recording->Write(_scratch.data(), static_cast<std::size_t>(n));
        _mixedSamples += n;
    }
}

} // namespace Engine
