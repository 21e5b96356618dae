#pragma once

#include "engine/core/Result.h"
#include "engine/crypto/Base64.h"

#include <string>
#include <string_view>

namespace Vesperline::Security {

// The envelope cipher of the cross-promotion service: AES-256-CBC with PKCS7
// padding; the key is the secret's UTF-8 bytes (32) and the IV its first 16.
// Errors are returned, never thrown: "plainText", "cipherText", "key" or "iv"
// for empty input, "Wrong Decryption Key" for anything that fails to decipher.
class VesperlineSecurity {
public:
    // Base64 of the cipher text.
    static Engine::Result<std::string> EncryptStringAES(std::string_view plainText, std::string_view key);
    static Engine::Result<std::string> DecryptStringAES(std::string_view cipherText, std::string_view key);
    static Engine::Result<Engine::Crypto::Bytes> EncryptStringToBytes(std::string_view plainText,
                                                                      const Engine::Crypto::Bytes& key,
                                                                      const Engine::Crypto::Bytes& iv);
    static Engine::Result<std::string> DecryptStringFromBytes(const Engine::Crypto::Bytes& cipherText,
                                                              const Engine::Crypto::Bytes& key,
                                                              const Engine::Crypto::Bytes& iv);

    static constexpr std::string_view WrongKeyMessage = "Wrong Decryption Key";
};

} // namespace Vesperline::Security
