/*
 * Converts between bytes and padded Base64 with OpenSSL's block functions. Encoding sizes its
 * output up front, while decoding first walks the text to validate it and count the padding, then
 * uses that count to trim what OpenSSL returns. Empty input gives empty output in both directions.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

namespace Engine::Crypto::Base64 {

std::string Encode(std::string_view data) {
    return Encode(Bytes(data.begin(), data.end()));
}

std::string Encode(const Bytes& data) {
    if (data.empty()) {
        return {};
    }
    // Each started group of 3 bytes becomes 4 characters, so 4 bytes give 8. EVP_EncodeBlock also
    // writes a closing NUL, which falls on the string's own terminator.
    std::string out(4 * ((data.size() + 2) / 3), '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data.data(),
                                        static_cast<int>(data.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

Result<Bytes> Decode(std::string_view text) {
    if (text.empty()) {
        return Result<Bytes>::Ok({});
    }
    if (text.size() % 4 != 0) {
        return Result<Bytes>::Error("base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
    }
    // EVP_DecodeBlock accepts blanks and keeps the padding bytes; check the
    // alphabet ourselves so that damaged text is refused, not half-read.
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool alpha = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
                           c == '/';
        if (c == '=') {
            // Only the last two places may hold '='. The length is at least 4 here, so the
            // subtraction cannot wrap.
            if (i < text.size() - 2) {
                return Result<Bytes>::Error("base64: padding inside the text at " + std::to_string(i));
            }
            ++padding;
        } else if (!alpha || padding > 0) {
            // After a '=' only another '=' may follow: "AB=C" fails at 3.
            return Result<Bytes>::Error("base64: invalid character at " + std::to_string(i));
        }
    }
    Bytes out(3 * (text.size() / 4));
    const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                        static_cast<int>(text.size()));
    if (written < 0) {
        return Result<Bytes>::Error("base64: text does not decode");
    }
    // OpenSSL counts the padding as decoded zero bytes: "QQ==" reports 3, and taking off 2 leaves
    // the one real byte.
    out.resize(static_cast<std::size_t>(written) - padding);
    return Result<Bytes>::Ok(std::move(out));
}

} // namespace Engine::Crypto::Base64
