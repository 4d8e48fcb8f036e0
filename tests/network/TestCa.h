// A certificate authority made for one test with the openssl program, and a
// server certificate it signed for "localhost" and 127.0.0.1, so that HTTPS
// tests run with verification on.
#pragma once

#include "support/TempDir.h"

#include <cstdlib>
#include <string>

namespace network_test {

class TestCa {
public:
    TestCa() {
        std::string const d = dir.str();
        caFile = d + "ca.pem";
        certificateFile = d + "server.pem";
        keyFile = d + "server.key";
        std::string const key = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes ";
        dir.write("ext.cnf", "subjectAltName=DNS:localhost,IP:127.0.0.1\n"
                             "basicConstraints=CA:FALSE\n");
        ok = run("openssl req -x509 " + key + "-keyout " + d + "ca.key -out " + caFile +
                 " -days 2 -subj '/CN=Morvik Test CA'") &&
             run("openssl req " + key + "-keyout " + keyFile + " -out " + d +
                 "server.csr -subj '/CN=localhost'") &&
             run("openssl x509 -req -in " + d + "server.csr -CA " + caFile + " -CAkey " + d +
                 "ca.key -CAcreateserial -out " + certificateFile + " -days 2 -extfile " + d +
                 "ext.cnf");
    }

    testing_support::TempDir dir;
    std::string caFile;
    std::string certificateFile;
    std::string keyFile;
    bool ok = false;

private:
    static bool run(std::string const& command) {
        return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
    }
};

} // namespace network_test
