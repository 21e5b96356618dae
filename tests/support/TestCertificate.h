/*
 * Builds a P-256 key and a matching certificate in memory, writes each to a PEM file in the given
 * folder and returns the two paths. The files can be passed to the HTTPS constructor of
 * LocalHttpServer, and a client can trust the certificate file directly. Nothing here deletes
 * them, so the folder's owner cleans up.
 */
#pragma once

#include <filesystem>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <string>

namespace Testing {

// A self-signed certificate for 127.0.0.1, made when a test starts, so that
// HTTPS tests run with verification on and trust nothing but this file.
struct TestCertificate {
    std::filesystem::path CertFile;
    std::filesystem::path KeyFile;

    static TestCertificate Create(const std::filesystem::path& dir) {
        std::filesystem::create_directories(dir);
        TestCertificate out{dir / "cert.pem", dir / "key.pem"};
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* cert = X509_new();
        // The version field counts from zero, so 2 means X.509 v3, which extensions require.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Starting a minute in the past tolerates small clock differences; validity ends an hour
        // from now.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer equal to subject makes it self-signed. The name belongs to the certificate and
        // isn't freed separately.
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        for (const char* ext : {"subjectAltName=IP:127.0.0.1", "basicConstraints=critical,CA:TRUE"}) {
            const std::string text(ext);
            // Splits at the first equals sign: "basicConstraints=critical,CA:TRUE" gives
            // "basicConstraints" and "critical,CA:TRUE".
            const auto eq = text.find('=');
            X509_EXTENSION* e = X509V3_EXT_conf(nullptr, &ctx, text.substr(0, eq).c_str(), text.substr(eq + 1).c_str());
            X509_add_ext(cert, e, -1);
            // X509_add_ext stored a copy, so this one is still ours to free.
            X509_EXTENSION_free(e);
        }
        // Signing comes last because the signature covers every field set above.
        X509_sign(cert, key, EVP_sha256());
        if (FILE* f = std::fopen(out.CertFile.c_str(), "wb")) {
            PEM_write_X509(f, cert);
            std::fclose(f);
        }
        if (FILE* f = std::fopen(out.KeyFile.c_str(), "wb")) {
            // The null cipher leaves the key unencrypted, so loading it needs no passphrase.
            PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
            std::fclose(f);
        }
        X509_free(cert);
        EVP_PKEY_free(key);
        return out;
    }
};

} // namespace Testing
