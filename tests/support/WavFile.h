/*
 * Loads a whole recording into memory and decodes its first channel, so tests can measure loudness
 * over a time span or compare files byte for byte. Read fills every field in one pass, and Peak
 * and Seconds then work only from the decoded samples and the rate. A file that can't be used
 * yields zero rate and no samples, which both answer with 0.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace Testing {

// A 16-bit PCM WAV file read back as floats from -1 to 1 (the first channel).
struct WavFile {
    int SampleRate = 0;
    int Channels = 0;
    std::vector<float> Samples;
    // The file's bytes, for comparing two recordings exactly.
    std::vector<char> Bytes;

    static WavFile Read(const std::filesystem::path& file) {
        WavFile wav;
        std::ifstream in(file, std::ios::binary);
        wav.Bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // Bytes are joined low byte first; the unsigned casts stop bytes of 0x80 and up from
        // sign-extending.
        const auto u16 = [&](std::size_t at) {
            return static_cast<std::uint16_t>(static_cast<unsigned char>(wav.Bytes[at]) |
                                              (static_cast<unsigned char>(wav.Bytes[at + 1]) << 8));
        };
        const auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at) | (u16(at + 2) << 16)); };
        // The size test must come first, as it guards the fixed header offsets read below. Bytes
        // stays filled even on this early return.
        if (wav.Bytes.size() < 44 || std::string(wav.Bytes.data(), 4) != "RIFF" || std::string(wav.Bytes.data() + 8, 4) != "WAVE") {
            return wav;
        }
        wav.Channels = u16(22);
        wav.SampleRate = static_cast<int>(u32(24));
        const std::uint32_t bytes = u32(40);
        // The header's data size is capped at what follows the 44 bytes, and a partial last frame
        // is dropped: 10 stereo bytes give 10 / 4 = 2 frames.
        const std::size_t frames = std::min<std::size_t>(bytes, wav.Bytes.size() - 44) / (2u * static_cast<std::size_t>(wav.Channels));
        wav.Samples.resize(frames);
        for (std::size_t i = 0; i < frames; ++i) {
            // Going through int16 restores the sign: 0x8000 becomes -1.0, not +1.0.
            wav.Samples[i] = static_cast<float>(static_cast<std::int16_t>(u16(44 + i * 2u * wav.Channels))) / 32768.0f;
        }
        return wav;
    }

    // Largest magnitude from second from to second to (clipped to the file).
    float Peak(double from, double to) const {
        float peak = 0.0f;
        const auto begin = static_cast<std::size_t>(std::max(0.0, from) * SampleRate);
        // The end is exclusive: at 48000 Hz, 0.5 to 1.0 covers samples 24000 to 47999.
        const auto end = std::min(Samples.size(), static_cast<std::size_t>(std::max(0.0, to) * SampleRate));
        for (std::size_t i = begin; i < end; ++i) {
            peak = std::max(peak, Samples[i] < 0.0f ? -Samples[i] : Samples[i]);
        }
        return peak;
    }
    // Samples holds one value per frame, so the channel count plays no part.
    double Seconds() const { return SampleRate > 0 ? static_cast<double>(Samples.size()) / SampleRate : 0.0; }
};

} // namespace Testing
