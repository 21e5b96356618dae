#pragma once

#include <memory>
#include <string>

namespace Engine {

class AudioMixer;
class Log;

// Where the mix goes to be heard. The device pulls blocks from the mixer on
// its own thread; a null device (no sound card, SDL's dummy driver) pulls
// nothing, and the game runs on silent.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual bool IsAudible() const = 0;
    // Frames of one device buffer (0 for the null device).
    virtual int BufferFrames() const = 0;
    virtual std::string Name() const = 0;
};

class NullAudioDevice final : public AudioDevice {
public:
    bool IsAudible() const override { return false; }
    int BufferFrames() const override { return 0; }
    std::string Name() const override { return "none"; }
};

// Opens the system's sound output through SDL and starts pulling from the
// mixer, which must outlive the device. When there is none it says so once
// in the log ("Sound is off: ...") and gives the null device.
std::unique_ptr<AudioDevice> OpenAudioDevice(AudioMixer& mixer, Log& log);

// The same without the log line, for a caller off the main thread: the null
// device comes with the reason, which the caller logs as OpenAudioDevice does.
struct OpenedAudioDevice {
    std::unique_ptr<AudioDevice> Device;
    std::string Failure;
};
OpenedAudioDevice OpenAudioDeviceQuietly(AudioMixer& mixer);
void LogSoundIsOff(Log& log, const std::string& failure);

} // namespace Engine
