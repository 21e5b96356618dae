#include "engine/audio/SdlAudioDevice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"

#include <SDL.h>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif
#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <string_view>

namespace Engine {
namespace {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
void IgnoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
                       ...) {}

// SDL tries ALSA among its drivers, and ALSA prints its own lines to stderr
// when there is no sound card. The game says that once in its own log, so
// ALSA's library (which SDL loads at run time) is asked to keep quiet.
void QuietAlsa() {
    void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;
    }
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")); set != nullptr) {
        set(&IgnoreAlsaMessage);
    }
    // Kept loaded: the handler must stay set for SDL's use of the library.
}
#else
void QuietAlsa() {}
#endif

} // namespace

Result<std::unique_ptr<SdlAudioDevice>> SdlAudioDevice::Open(AudioMixer& mixer) {
    using R = Result<std::unique_ptr<SdlAudioDevice>>;
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return R::Error(fmt::format("the audio system cannot start: {}", SDL_GetError()));
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string_view driverName = driver != nullptr ? driver : "";
    // This driver takes the sound and plays it nowhere. (The "disk" driver
    // writes it to SDL_DISKAUDIOFILE: a device for tests and tools.)
    if (driverName == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return R::Error(fmt::format("the audio driver \"{}\" plays nothing", driverName));
    }
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer));
    SDL_AudioSpec want{};
    want.freq = AudioSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = BufferSize;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = device.get();
    SDL_AudioSpec have{};
    device->_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device->_device == 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return R::Error(fmt::format("no sound output can be opened: {}", reason));
    }
    device->_channels = std::max<int>(1, have.channels);
    device->_bufferFrames = have.samples;
    device->_name = std::string(driverName);
    device->_mono.assign(static_cast<std::size_t>(std::max<int>(have.samples, BufferSize)) * 4, 0.0f);
    SDL_PauseAudioDevice(device->_device, 0);
    return R::Ok(std::move(device));
}

SdlAudioDevice::~SdlAudioDevice() {
    if (_device != 0) {
        // Waits for a running callback, so the mixer is left alone from here.
        SDL_CloseAudioDevice(_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioDevice::Callback(void* self, std::uint8_t* stream, int length) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int channels = device._channels;
    int frames = length / static_cast<int>(sizeof(float)) / channels;
    const int chunk = static_cast<int>(device._mono.size());
    while (frames > 0) {
        const int count = std::min(frames, chunk);
        device._mixer.Mix(device._mono.data(), count);
        for (int i = 0; i < count; ++i) {
            for (int c = 0; c < channels; ++c) {
                *out++ = device._mono[static_cast<std::size_t>(i)];
            }
        }
        frames -= count;
    }
}

OpenedAudioDevice OpenAudioDeviceQuietly(AudioMixer& mixer) {
    auto opened = SdlAudioDevice::Open(mixer);
    if (!opened) {
        return {std::make_unique<NullAudioDevice>(), opened.ErrorMessage()};
    }
    return {std::move(opened).Value(), ""};
}

void LogSoundIsOff(Log& log, const std::string& failure) {
    log.Warning(fmt::format("Sound is off: {}; the game runs on silent", failure));
}

std::unique_ptr<AudioDevice> OpenAudioDevice(AudioMixer& mixer, Log& log) {
    OpenedAudioDevice opened = OpenAudioDeviceQuietly(mixer);
    if (!opened.Failure.empty()) {
        LogSoundIsOff(log, opened.Failure);
    }
    return std::move(opened.Device);
}

} // namespace Engine
