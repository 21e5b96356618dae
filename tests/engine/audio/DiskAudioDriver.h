#pragma once

#include "ScratchFolder.h"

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
// plays (interleaved floats) into a file in a scratch folder of its own, at the pace
// of a real device. Until the device is started SDL writes silence there, for
// as long as starting takes (longer on a busy machine), so what the device
// played is read from its first sound on.
class DiskAudioDriver {
public:
    explicit DiskAudioDriver(const std::string& name)
        : _scratch(name), _file(_scratch / "played.raw") {
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
        ::unsetenv("SDL_DISKAUDIODELAY");
    }
    ~DiskAudioDriver() {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
    }
    DiskAudioDriver(const DiskAudioDriver&) = delete;
    DiskAudioDriver& operator=(const DiskAudioDriver&) = delete;

    // Waits (ten seconds at most) until count samples follow the first sound.
    void WaitForSamples(std::size_t count) const {
        for (int i = 0; i < 1000 && FirstSamples(count).size() < count; ++i) {
            SDL_Delay(10);
        }
    }
    // The first count samples from the first sound on; fewer when fewer were
    // written, none when all was silence.
    std::vector<float> FirstSamples(std::size_t count) const {
        std::ifstream in(_file, std::ios::binary);
        std::vector<float> all;
        float sample = 0.0f;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof(sample))) {
            if (!all.empty() || sample != 0.0f) {
                all.push_back(sample);
                if (all.size() == count) {
                    break;
                }
            }
        }
        return all;
    }

private:
    Testing::ScratchFolder _scratch;
    std::filesystem::path _file;
};

} // namespace Testing
