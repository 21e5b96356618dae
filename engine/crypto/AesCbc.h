#pragma once

#include "engine/core/Result.h"
#include "engine/crypto/Base64.h"

namespace Engine::Crypto {

// AES-256 in CBC mode with PKCS7 padding, through OpenSSL (Mbed TLS in a browser).
// The key must be 32 bytes and the IV 16; anything else is an error, never
// a silently padded key.
namespace AesCbc {

constexpr std::size_t KeySize = 32;
constexpr std::size_t IvSize = 16;

Result<Bytes> Encrypt(const Bytes& plain, const Bytes& key, const Bytes& iv);
// Fails on a wrong key (bad padding), a truncated text or a bad length.
Result<Bytes> Decrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv);

} // namespace AesCbc
} // namespace Engine::Crypto
