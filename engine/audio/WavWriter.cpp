/*
 * Streams float samples to a mono 16-bit WAV file without knowing its length beforehand. Open
 * writes a header with zero sizes to reserve its 44 bytes, Write appends samples and counts them,
 * and Close writes the header again from that count. The destructor calls Close, so dropping the
 * writer finishes the file as well.
 */
#include "engine/audio/WavWriter.h"

#include "engine/audio/SoundDesc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <memory>

namespace Engine {
namespace {

// Stores the low byte first, as WAV requires, whatever the machine's own order: 48000 becomes 80
// BB 00 00 in hex.
void Put32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void Put16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

} // namespace

Result<std::unique_ptr<WavWriter>> WavWriter::Open(const std::filesystem::path& file) {
    std::FILE* handle = std::fopen(file.c_str(), "wb");
    if (handle == nullptr) {
        return Result<std::unique_ptr<WavWriter>>::Error(fmt::format("cannot write \"{}\"", file.string()));
    }
    std::unique_ptr<WavWriter> writer(new WavWriter(handle));
    writer->WriteHeader();
    return Result<std::unique_ptr<WavWriter>>::Ok(std::move(writer));
}

WavWriter::~WavWriter() { Close(); }

void WavWriter::WriteHeader() {
    std::array<std::uint8_t, 44> header{};
    // Two bytes per sample, capped so that adding 36 below still fits 32 bits. For 48000 samples
    // this is 96000, and the RIFF size is 96036.
    const auto bytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(_samples * 2, 0xFFFFFFFFu - 36));
    std::copy_n("RIFF", 4, header.begin());
    Put32(&header[4], 36 + bytes);
    std::copy_n("WAVEfmt ", 8, header.begin() + 8);
    Put32(&header[16], 16);
    Put16(&header[20], 1); // PCM
    Put16(&header[22], 1); // mono
    Put32(&header[24], AudioSampleRate);
    Put32(&header[28], AudioSampleRate * 2);
    Put16(&header[32], 2);
    Put16(&header[34], 16);
    std::copy_n("data", 4, header.begin() + 36);
    Put32(&header[40], bytes);
    std::fseek(_file, 0, SEEK_SET);
    std::fwrite(header.data(), 1, header.size(), _file);
    // Back to the end, so that samples written after Open's header follow it.
    std::fseek(_file, 0, SEEK_END);
}

void WavWriter::Write(const float* samples, std::size_t count) {
    if (_file == nullptr) {
        return;
    }
    std::array<std::uint8_t, 2048> buffer{};
    std::size_t done = 0;
    while (done < count) {
        // Converts up to 1024 samples at a time, so a call of any length needs just this fixed
        // buffer.
        const std::size_t n = std::min<std::size_t>(count - done, buffer.size() / 2);
        for (std::size_t i = 0; i < n; ++i) {
            const float clipped = std::clamp(samples[done + i], -1.0f, 1.0f);
            const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
            Put16(&buffer[i * 2], static_cast<std::uint16_t>(value));
        }
        std::fwrite(buffer.data(), 1, n * 2, _file);
        done += n;
    }
    _samples += count;
}

void WavWriter::Close() {
    if (_file == nullptr) {
        return;
    }
    WriteHeader();
    std::fclose(_file);
    // Marks the writer as closed: a later Write or Close, including the destructor's, returns at
    // once.
    _file = nullptr;
}

} // namespace Engine
