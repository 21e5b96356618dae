/*
 * Encrypts and decrypts byte strings with AES-256 in CBC mode, using Mbed TLS in the browser build
 * and OpenSSL elsewhere. Encrypt and Decrypt both go through Run, which checks the sizes and then
 * calls the one Cipher function that was compiled in. Both versions of Cipher rely on those checks
 * and report failures as a Result whose message starts with the operation's name.
 */
#include "engine/crypto/AesCbc.h"

#include <algorithm>
#include <memory>

#if defined(__EMSCRIPTEN__)
#include <mbedtls/aes.h>
#else
#include <openssl/evp.h>
#endif

namespace Engine::Crypto::AesCbc {
namespace {

#if defined(__EMSCRIPTEN__)

// The browser build has no OpenSSL: Mbed TLS's AES (Debian's source, built
// for wasm) runs the blocks, and the PKCS7 padding is done here the way
// OpenSSL does it, so both builds accept and refuse the same texts.
// The browser's own SubtleCrypto would need the callers to wait for a
// promise; this keeps the interface synchronous on every platform.
struct AesContext {
    // Pairing init with free in one object releases the key schedule on each return path of
    // Cipher.
    AesContext() { mbedtls_aes_init(&Context); }
    ~AesContext() { mbedtls_aes_free(&Context); }
    mbedtls_aes_context Context;
};

Result<Bytes> Cipher(const Bytes& input, const Bytes& key, const Bytes& iv, bool encrypt, const char* what) {
    AesContext aes;
    // Decryption needs its own key schedule, so the setup call must match the direction. The size
    // is given in bits.
    const int keyed = encrypt ? mbedtls_aes_setkey_enc(&aes.Context, key.data(), KeySize * 8)
                              : mbedtls_aes_setkey_dec(&aes.Context, key.data(), KeySize * 8);
    if (keyed != 0) {
        return Result<Bytes>::Error(std::string(what) + ": cipher setup failed");
    }
    Bytes text = input;
    if (encrypt) {
        // Between 1 and 16 bytes, each holding the count: 20 bytes of text get 12 more, and 16 get
        // a whole extra block, so that decryption finds a count in the last byte.
        const std::size_t pad = IvSize - text.size() % IvSize;
        text.insert(text.end(), pad, static_cast<unsigned char>(pad));
    }
    Bytes out(text.size());
    unsigned char chain[IvSize];
    // Mbed TLS overwrites the chaining value as it goes, so it works on a copy and the caller's iv
    // stays as it was.
    std::copy(iv.begin(), iv.end(), chain);
    if (mbedtls_aes_crypt_cbc(&aes.Context, encrypt ? MBEDTLS_AES_ENCRYPT : MBEDTLS_AES_DECRYPT, text.size(), chain,
                              text.data(), out.data()) != 0) {
        return Result<Bytes>::Error(std::string(what) + ": cipher update failed");
    }
    if (!encrypt) {
        // Run has refused empty cipher text, so there is a last byte to read. If it is 4, the last
        // four bytes must all be 4, and those four are then cut off.
        const std::size_t pad = out.back();
        bool padded = pad >= 1 && pad <= IvSize;
        for (std::size_t i = 0; padded && i < pad; ++i) {
            padded = out[out.size() - 1 - i] == pad;
        }
        if (!padded) {
            return Result<Bytes>::Error(std::string(what) + ": bad padding (wrong key or damaged text)");
        }
        out.resize(out.size() - pad);
    }
    return Result<Bytes>::Ok(std::move(out));
}

#else

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// OpenSSL's EVP interface, with its PKCS7 padding.
Result<Bytes> Cipher(const Bytes& input, const Bytes& key, const Bytes& iv, bool encrypt, const char* what) {
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return Result<Bytes>::Error(std::string(what) + ": cipher setup failed");
    }
    // Padding can make the output up to one block longer than the input.
    Bytes out(input.size() + IvSize);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        return Result<Bytes>::Error(std::string(what) + ": cipher update failed");
    }
    int tail = 0;
    // Encrypting, this writes the padded last block; decrypting, it checks the padding and
    // releases the block that the update held back. For 20 bytes of text the update writes 16 and
    // this step 16; on the way back they give 16 and 4.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
        return Result<Bytes>::Error(std::string(what) + ": bad padding (wrong key or damaged text)");
    }
    out.resize(static_cast<std::size_t>(written + tail));
    return Result<Bytes>::Ok(std::move(out));
}

#endif

Result<Bytes> Run(const Bytes& input, const Bytes& key, const Bytes& iv, bool encrypt) {
    const char* what = encrypt ? "aes encrypt" : "aes decrypt";
    // The ciphers receive the key and iv as bare pointers and read a fixed number of bytes, so
    // wrong sizes must be refused before the call.
    if (key.size() != KeySize) {
        return Result<Bytes>::Error(std::string(what) + ": key is " + std::to_string(key.size()) + " bytes, not 32");
    }
    if (iv.size() != IvSize) {
        return Result<Bytes>::Error(std::string(what) + ": iv is " + std::to_string(iv.size()) + " bytes, not 16");
    }
    // Padding makes even an empty text one block long, so valid cipher text is at least 16 bytes.
    // Plain text may have any length and is not checked here.
    if (!encrypt && (input.empty() || input.size() % IvSize != 0)) {
        return Result<Bytes>::Error("aes decrypt: cipher text of " + std::to_string(input.size()) +
                                    " bytes is not whole blocks");
    }
    return Cipher(input, key, iv, encrypt, what);
}

} // namespace

// The iv is not stored in the result; the caller must keep it and pass the same one to Decrypt.
Result<Bytes> Encrypt(const Bytes& plain, const Bytes& key, const Bytes& iv) { return Run(plain, key, iv, true); }
Result<Bytes> Decrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv) { return Run(cipher, key, iv, false); }

} // namespace Engine::Crypto::AesCbc
