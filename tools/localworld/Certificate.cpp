/*
 * Builds a two-level certificate chain with fresh keys and writes it as PEM files. makeCertificate
 * makes the self-signed authority first, because its name and key are needed to issue the server's
 * certificate. The authority's private key is not written out and is freed on return, so nothing
 * more can be signed with it afterwards. Keys and certificates sit in unique_ptrs, so they are
 * released when check turns a failed step into an exception.
 */
#include "tools/localworld/Certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace localworld {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
    void operator()(X509* cert) const { X509_free(cert); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;

void check(bool ok, char const* what) {
    if (!ok) throw std::runtime_error(std::string("local world certificate: ") + what);
}

Key makeKey() {
    Key key(EVP_EC_gen("P-256"));
    check(key != nullptr, "no key");
    return key;
}

void addExtension(X509* cert, X509* issuer, int nid, char const* value) {
    X509V3_CTX context;
    // No configuration database is attached, so value has to be complete in itself. The context
    // supplies the certificate whose public key "hash" is computed from.
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    check(extension != nullptr, "bad extension");
    // X509_add_ext appends a copy (-1 means at the end), so the local extension still has to be
    // freed.
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

// A certificate for `subject`'s key, signed by `issuerKey` (itself when no
// issuer is given).
Cert makeCert(EVP_PKEY* key, char const* commonName, X509* issuer, EVP_PKEY* issuerKey) {
    Cert cert(X509_new());
    check(cert != nullptr, "no certificate");
    // X.509 versions count from zero: 2 stands for version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    check(RAND_bytes(serial, sizeof serial) == 1, "no randomness");
    // Clearing the top bit lets the serial fit in 16 DER bytes without a leading zero: a first
    // byte of 0xc3 becomes 0x43.
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(cert.get()));
    BN_free(number);
    // Starting an hour back lets a peer whose clock runs slightly behind accept the certificate.
    // The end is 172800 seconds from now.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 2 * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<unsigned char const*>(commonName), -1, -1, 0);
    // Without an issuer the certificate names itself, so its subject must be filled in before this
    // point.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    if (issuer) {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature");
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
        // TLS clients match the host they connect to against these names, so another address or
        // host name would have to be added here.
        addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    } else {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    }
    // Signing comes last because the signature covers all the fields set above. X509_sign returns
    // the signature's length, or 0 on failure.
    check(X509_sign(cert.get(), issuerKey, EVP_sha256()) > 0, "cannot sign");
    return cert;
}

void writeFile(std::string const& path, bool secret, auto const& write) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    check(file != nullptr, "cannot write a file");
    // The mode is narrowed while the file is still empty, before any secret byte is written.
    if (secret)
        std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_write);
    bool const ok = write(file);
    // The file is closed before check may throw, so a failed write does not leak the handle.
    std::fclose(file);
    check(ok, "cannot write a file");
}

} // namespace

Certificate makeCertificate(std::filesystem::path const& folder) {
    std::filesystem::create_directories(folder);
    Key const authorityKey = makeKey();
    Cert const authority =
        makeCert(authorityKey.get(), "Local World CA", nullptr, authorityKey.get());
    Key const serverKey = makeKey();
    Cert const server = makeCert(serverKey.get(), "127.0.0.1", authority.get(), authorityKey.get());
    Certificate out{(folder / "authority.pem").string(), (folder / "server.pem").string(),
                    (folder / "server.key").string()};
    writeFile(out.authorityFile, false,
              [&](std::FILE* f) { return PEM_write_X509(f, authority.get()) == 1; });
    writeFile(out.certificateFile, false, [&](std::FILE* f) {
        // The server's own certificate has to come first in a chain file, followed by the one that
        // signed it.
        return PEM_write_X509(f, server.get()) == 1 && PEM_write_X509(f, authority.get()) == 1;
    });
    writeFile(out.keyFile, true, [&](std::FILE* f) {
        // No cipher is given, so the key is stored unencrypted and the file's mode is what
        // protects it.
        return PEM_write_PrivateKey(f, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    });
    return out;
}

} // namespace localworld
