#pragma once

#include "engine/app/FrameSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/WavWriter.h"

#include <filesystem>
#include <future>
#include <memory>
#include <vector>

namespace Engine {

class Log;
class Time;

// The sounds of one running game: the bank, the mixer, and where the mix
// goes: a sound device (windowed runs), a WAV recording of exactly the
// samples of each simulated frame (headless runs), or nowhere, in which
// case nothing is even posted.
class AudioSystem : public FrameSystem {
public:
    using SoundId = SoundBank::SoundId;
    using VoiceId = AudioMixer::VoiceId;
    struct PlayOptions {
        float Gain = 1.0f;
        float Rate = 1.0f;
    };

    AudioSystem(const Time& time, SoundBank bank);
    ~AudioSystem() override;

    // The system's sound output; the null device when there is none.
    void OpenDevice(Log& log);
    // The same on a worker thread, so a slow driver does not hold back the
    // first frame (ALSA reads its whole configuration before it can say
    // there is no card). Sounds played meanwhile wait in the mixer and start
    // with the device; the frame that finds it open takes it over, or logs
    // why there is none, and from then on it is as OpenDevice left it.
    void OpenDeviceInBackground(Log& log);
    bool IsOpeningDevice() const { return _opening.valid(); }
    // Records every frame's mix into a WAV file from the next frame on.
    Status StartRecording(const std::filesystem::path& file);
    bool HasOutput() const {
        return _recording != nullptr || IsOpeningDevice() || (_device != nullptr && _device->IsAudible());
    }
    const AudioDevice* Device() const { return _device.get(); }

    const SoundBank& Bank() const { return _bank; }
    SoundId Find(std::string_view name) const { return _bank.Find(name); }

    // Returns the voice's id for Stop (0 when nothing was posted: no output,
    // or silenced, when a new sound is dropped rather than held back).
    VoiceId Play(SoundId sound, PlayOptions options);
    VoiceId Play(SoundId sound) { return Play(sound, PlayOptions{}); }
    void Stop(VoiceId voice, float fadeSeconds = 0.005f);
    void StopBus(AudioBus bus, float fadeSeconds = 0.005f);
    // 0 to 1, on top of the bank's own level for the bus.
    void SetBusVolume(AudioBus bus, float volume);
    void SetSilenced(bool silenced);
    bool IsSilenced() const { return _silenced; }

    // The mixer itself, for tests and benchmarks.
    AudioMixer& Mixer() { return _mixer; }

    void OnFrameEnd() override;

private:
    const Time& _time;
    SoundBank _bank;
    AudioMixer _mixer;
    std::unique_ptr<WavWriter> _recording;
    std::vector<float> _scratch;
    std::int64_t _mixedSamples = 0;
    bool _recordingStarted = false;
    VoiceId _nextVoice = 0;
    bool _silenced = false;
    // Last: a device stops pulling from the mixer before anything else goes.
    std::unique_ptr<AudioDevice> _device;
    std::future<OpenedAudioDevice> _opening;
    Log* _openingLog = nullptr;
    void TakeOpenedDevice();
};

} // namespace Engine
