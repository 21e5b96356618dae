/*
 * Runs AES-256-CBC over a whole buffer in one call. Encrypt and Decrypt differ only in the flag
 * they hand to Run, which checks the sizes, sets up a new OpenSSL context, feeds it the input in
 * one update and then takes the final block. Nothing is kept between calls, and the errors name
 * the direction that failed.
 */
#include "engine/crypto/AesCbc.h"

#include <memory>
#include <openssl/evp.h>

namespace Engine::Crypto::AesCbc {
namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

Result<Bytes> Run(const Bytes& input, const Bytes& key, const Bytes& iv, bool encrypt) {
    const char* what = encrypt ? "aes encrypt" : "aes decrypt";
    if (key.size() != KeySize) {
        return Result<Bytes>::Error(std::string(what) + ": key is " + std::to_string(key.size()) + " bytes, not 32");
    }
    if (iv.size() != IvSize) {
        return Result<Bytes>::Error(std::string(what) + ": iv is " + std::to_string(iv.size()) + " bytes, not 16");
    }
    // Padding turns even an empty plain text into one full block, so cipher text is never empty
    // and its length is a multiple of 16.
    if (!encrypt && (input.empty() || input.size() % IvSize != 0)) {
        return Result<Bytes>::Error("aes decrypt: cipher text of " + std::to_string(input.size()) +
                                    " bytes is not whole blocks");
    }
    CipherContext ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        return Result<Bytes>::Error(std::string(what) + ": cipher setup failed");
    }
    // One spare block covers the padding, which adds 1 to 16 bytes: 16 bytes encrypt to 32, and so
    // do 20.
    Bytes out(input.size() + IvSize);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        return Result<Bytes>::Error(std::string(what) + ": cipher update failed");
    }
    int tail = 0;
    // Writes behind the update's output. When decrypting, the last block is held back until here,
    // because its padding must be checked and removed.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) {
        return Result<Bytes>::Error(std::string(what) + ": bad padding (wrong key or damaged text)");
    }
    // Trims the spare room: 32 bytes of cipher text holding 20 plain bytes give 16 + 4.
    out.resize(static_cast<std::size_t>(written + tail));
    return Result<Bytes>::Ok(std::move(out));
}

} // namespace

Result<Bytes> Encrypt(const Bytes& plain, const Bytes& key, const Bytes& iv) { return Run(plain, key, iv, true); }
Result<Bytes> Decrypt(const Bytes& cipher, const Bytes& key, const Bytes& iv) { return Run(cipher, key, iv, false); }

} // namespace Engine::Crypto::AesCbc
