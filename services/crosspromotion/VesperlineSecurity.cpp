/*
 * Encrypts text to Base64 and back with AES in CBC mode, taking both key and IV from one secret
 * string. The two AES methods work on strings: they derive the bytes, handle Base64 and pass the
 * work to the two byte-level methods, which check their input before calling the cipher.
 */
#include "services/crosspromotion/VesperlineSecurity.h"

#include "engine/crypto/AesCbc.h"

namespace Vesperline::Security {

using Engine::Result;
using Engine::Crypto::Bytes;

namespace {

// The characters are used as they are, with no hashing or padding, so the length of the secret is
// the length of the key.
Bytes KeyBytes(std::string_view key) { return Bytes(key.begin(), key.end()); }
Bytes IvBytes(std::string_view key) {
    // Both sides can derive the IV from the secret, so it is not sent along. A 32-character secret
    // gives its first 16 bytes; a secret shorter than IvSize gives a shorter IV, as min keeps the
    // cut within the string.
    const std::string_view head = key.substr(0, std::min<std::size_t>(key.size(), Engine::Crypto::AesCbc::IvSize));
    return Bytes(head.begin(), head.end());
}

} // namespace

// Input is checked in parameter order, and the error text is the name of the first empty one.
Result<Bytes> VesperlineSecurity::EncryptStringToBytes(std::string_view plainText, const Bytes& key, const Bytes& iv) {
    if (plainText.empty()) {
        return Result<Bytes>::Error("plainText");
    }
    if (key.empty()) {
        return Result<Bytes>::Error("key");
    }
    if (iv.empty()) {
        return Result<Bytes>::Error("iv");
    }
    return Engine::Crypto::AesCbc::Encrypt(Bytes(plainText.begin(), plainText.end()), key, iv);
}

Result<std::string> VesperlineSecurity::DecryptStringFromBytes(const Bytes& cipherText, const Bytes& key,
                                                               const Bytes& iv) {
    if (cipherText.empty()) {
        return Result<std::string>::Error("cipherText");
    }
    if (key.empty()) {
        return Result<std::string>::Error("key");
    }
    if (iv.empty()) {
        return Result<std::string>::Error("iv");
    }
    Result<Bytes> plain = Engine::Crypto::AesCbc::Decrypt(cipherText, key, iv);
    // The cipher's own message is replaced, so callers see the same text for every failed
    // decryption.
    if (!plain) {
        return Result<std::string>::Error(std::string(WrongKeyMessage));
    }
    return Result<std::string>::Ok(std::string(plain.Value().begin(), plain.Value().end()));
}

Result<std::string> VesperlineSecurity::EncryptStringAES(std::string_view plainText, std::string_view key) {
    // Checked before the text, so two empty arguments report "key" here, while DecryptStringAES
    // reports "cipherText".
    if (key.empty()) {
        return Result<std::string>::Error("key");
    }
    Result<Bytes> cipher = EncryptStringToBytes(plainText, KeyBytes(key), IvBytes(key));
    if (!cipher) {
        return Result<std::string>::Error(cipher.ErrorMessage());
    }
    return Result<std::string>::Ok(Engine::Crypto::Base64::Encode(cipher.Value()));
}

Result<std::string> VesperlineSecurity::DecryptStringAES(std::string_view cipherText, std::string_view key) {
    if (cipherText.empty()) {
        return Result<std::string>::Error("cipherText");
    }
    if (key.empty()) {
        return Result<std::string>::Error("key");
    }
    Result<Bytes> cipher = Engine::Crypto::Base64::Decode(cipherText);
    // Text that isn't Base64 gets the same message as a wrong key.
    if (!cipher) {
        return Result<std::string>::Error(std::string(WrongKeyMessage));
    }
    return DecryptStringFromBytes(cipher.Value(), KeyBytes(key), IvBytes(key));
}

} // namespace Vesperline::Security
