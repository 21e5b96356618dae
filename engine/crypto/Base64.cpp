#include "engine/crypto/Base64.h"

#if defined(__EMSCRIPTEN__)
#include <mbedtls/base64.h>
#else
#include <openssl/evp.h>
#endif

namespace Engine::Crypto::Base64 {
namespace {

// Both encode and decode blocks of whole quads, as OpenSSL's EVP_EncodeBlock
// and EVP_DecodeBlock do: the decoder's output keeps the padding bytes,
// which Decode strips. The browser build has no OpenSSL and uses Mbed TLS.
std::size_t EncodeBlock(unsigned char* out, std::size_t capacity, const Bytes& data) {
#if defined(__EMSCRIPTEN__)
    std::size_t written = 0;
    mbedtls_base64_encode(out, capacity + 1, &written, data.data(), data.size());
    return written;
#else
    static_cast<void>(capacity);
    return static_cast<std::size_t>(
        EVP_EncodeBlock(out, data.data(), static_cast<int>(data.size())));
#endif
}

// The decoded length with the padding bytes kept; negative on bad text.
long long DecodeBlock(Bytes& out, std::string_view text, std::size_t padding) {
#if defined(__EMSCRIPTEN__)
    std::size_t written = 0;
    if (mbedtls_base64_decode(out.data(), out.size(), &written, reinterpret_cast<const unsigned char*>(text.data()),
                              text.size()) != 0) {
        return -1;
    }
    return static_cast<long long>(written + padding);
#else
    static_cast<void>(padding);
    return EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                           static_cast<int>(text.size()));
#endif
}

} // namespace

std::string Encode(std::string_view data) {
    return Encode(Bytes(data.begin(), data.end()));
}

std::string Encode(const Bytes& data) {
    if (data.empty()) {
        return {};
    }
    const std::size_t length = 4 * ((data.size() + 2) / 3);
    // One more for the terminating zero that Mbed TLS writes.
    std::string out(length + 1, '\0');
    out.resize(EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), length, data));
    return out;
}

Result<Bytes> Decode(std::string_view text) {
    if (text.empty()) {
        return Result<Bytes>::Ok({});
    }
    if (text.size() % 4 != 0) {
        return Result<Bytes>::Error("base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    // The decoders accept blanks and OpenSSL's keeps the padding bytes; check the
    // alphabet ourselves so that damaged text is refused, not half-read.
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                           c == '/';
        if (c == '=') {
            if (i < text.size() - 2) {
                return Result<Bytes>::Error("base64: padding inside the text at " + std::to_string(i));
            }
            ++padding;
        } else if (!alpha || padding > 0) {
            return Result<Bytes>::Error("base64: invalid character at " + std::to_string(i));
        }
    }
    Bytes out(3 * (text.size() / 4));
    const long long written = DecodeBlock(out, text, padding);
    if (written < 0) {
        return Result<Bytes>::Error("base64: text does not decode");
    }
    out.resize(static_cast<std::size_t>(written) - padding);
    return Result<Bytes>::Ok(std::move(out));
}

} // namespace Engine::Crypto::Base64
