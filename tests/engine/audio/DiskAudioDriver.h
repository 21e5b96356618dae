#pragma once

#include <SDL.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace Testing {

// SDL's disk driver for one test: a device opened meanwhile writes what it
// plays (interleaved floats) into a file of this process's own.
class DiskAudioDriver {
public:
    explicit DiskAudioDriver(const std::string& name)
        : _file(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()) + ".raw")) {
        std::filesystem::remove(_file);
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "0", 1);
    }
    ~DiskAudioDriver() {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
        ::unsetenv("SDL_DISKAUDIODELAY");
        std::filesystem::remove(_file);
    }
    DiskAudioDriver(const DiskAudioDriver&) = delete;
    DiskAudioDriver& operator=(const DiskAudioDriver&) = delete;

    // Waits (without a deadline on the sound itself) until a few buffers are out.
    void WaitForSomeBuffers() const {
        for (int i = 0; i < 500 && (!std::filesystem::exists(_file) || std::filesystem::file_size(_file) < 65536); ++i) {
            SDL_Delay(10);
        }
    }
    // The first count samples written; fewer when fewer were.
    std::vector<float> FirstSamples(std::size_t count) const {
        std::ifstream in(_file, std::ios::binary);
        std::vector<float> samples(count);
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(count * sizeof(float)));
        samples.resize(static_cast<std::size_t>(in.gcount()) / sizeof(float));
        return samples;
    }

private:
    std::filesystem::path _file;
};

} // namespace Testing
