// The stored account ("settings/authentication.amf"): whatever decodes is
// read with defaults for what is missing or mistyped, and the account it
// gives is written and read back the same (cookie names once, ignoring case).

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "modules/login/AuthenticationFile.h"

#include <climits>

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    if (size > INT_MAX) return 0;
    core::Amf root;
    if (root.decode(reinterpret_cast<char const*>(data), static_cast<int>(size)) < 1) return 0;
    auto const stored = Modules::Login::Detail::readAuthenticationFile(root);
    MORVIK_FUZZ_CHECK(stored.cookies.size() <= Morvik::Network::Http::kMaxCookies);
    Morvik::Login::Account const account(stored.email, stored.cookies, {}, stored.guestShardCode);
    bool const test = stored.isShardTest && *stored.isShardTest;
    auto const again = Modules::Login::Detail::readAuthenticationFile(
        Modules::Login::Detail::writeAuthenticationFile(account, test));
    MORVIK_FUZZ_CHECK(again.version == Modules::Login::Detail::kAuthenticationFileVersion);
    MORVIK_FUZZ_CHECK(again.email == stored.email);
    MORVIK_FUZZ_CHECK(again.cookies.size() == stored.cookies.size());
    MORVIK_FUZZ_CHECK(again.guestShardCode == stored.guestShardCode);
    MORVIK_FUZZ_CHECK(again.isShardTest.value_or(false) == test);
    return 0;
}
