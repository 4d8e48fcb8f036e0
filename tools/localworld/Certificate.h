// The local world's TLS identity, made at start: a certificate authority of
// its own and a server certificate it signs for 127.0.0.1 and localhost,
// written as PEM files into a folder. The client trusts exactly that
// authority for the local world, with verification on.
#pragma once

#include <filesystem>
#include <string>

namespace localworld {

struct Certificate {
    std::string authorityFile;   // the CA certificate the client trusts
    std::string certificateFile; // the server certificate chain
    std::string keyFile;         // the server key (mode 0600)
};

// Makes fresh keys and certificates valid for two days into `folder`;
// throws std::runtime_error when OpenSSL refuses.
Certificate makeCertificate(std::filesystem::path const& folder);

} // namespace localworld
