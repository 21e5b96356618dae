#pragma once

#include "engine/core/Result.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace Engine {

// Writes mono 16-bit PCM at 48 kHz as it comes; the header's sizes are
// filled in on Close (or destruction), so a finished file is a valid WAV.
class WavWriter {
public:
    static Result<std::unique_ptr<WavWriter>> Open(const std::filesystem::path& file);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Samples from -1 to 1; beyond is clipped.
    void Write(const float* samples, std::size_t count);
    void Close();
    std::uint64_t SampleCount() const { return _samples; }

private:
    explicit WavWriter(std::FILE* file) : _file(file) {}
    void WriteHeader();

    std::FILE* _file = nullptr;
    std::uint64_t _samples = 0;
};

} // namespace Engine
