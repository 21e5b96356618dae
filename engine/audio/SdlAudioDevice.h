#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/core/Result.h"

#include <cstdint>
#include <vector>

namespace Engine {

// SDL2's audio output at 48 kHz in float samples, buffers of BufferSize
// frames; the mono mix is copied to every channel the device has.
class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int BufferSize = 512;

    // Fails with the reason when SDL has no real output.
    static Result<std::unique_ptr<SdlAudioDevice>> Open(AudioMixer& mixer);
    ~SdlAudioDevice() override;

    bool IsAudible() const override { return true; }
    int BufferFrames() const override { return _bufferFrames; }
    std::string Name() const override { return _name; }

private:
    explicit SdlAudioDevice(AudioMixer& mixer) : _mixer(mixer) {}
    static void Callback(void* self, std::uint8_t* stream, int length);

    AudioMixer& _mixer;
    std::uint32_t _device = 0;
    int _channels = 1;
    int _bufferFrames = 0;
    std::string _name;
    // Sized at open: the callback never allocates.
    std::vector<float> _mono;
};

} // namespace Engine
