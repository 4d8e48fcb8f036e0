// The account remembered on the device, "settings/authentication.amf" under
// the writable folder: one AMF3 value holding the e-mail and the account
// service's cookies (which sign the player in, so the file is private to the
// app: mode 0600, and never logged), the guest character's shard and whether
// the test shard list was in use. The login controller writes it after every
// successful login or enter reply, reads it for the automatic login and
// deletes it when the player leaves the account. The file is outside input:
// reading takes what it finds and gives defaults for the rest. Any thread for
// the two conversions; the controller calls them on the GL thread.
#pragma once

#include "amf/Amf.h"
#include "network/account/AccountRecords.h"

#include <boost/optional.hpp>

#include <string>

namespace Modules::Login {

std::string getAuthenticationFilePath();

char const* getVersionKey();        // "version"
char const* getDataKey();           // "data"
char const* getEmailKey();          // "email", in "data"
char const* getCookiesKey();        // "cookies", in "data"
char const* getGuestShardCodeKey(); // "gustShardCode"
char const* getIsShardTestKey();    // "isShardTest"
char const* getIsNeedShowNewsKey(); // "isNeedShowNews": neither written nor read

namespace Detail {

inline constexpr int kAuthenticationFileVersion = 2;

struct StoredAuthentication {
    int version = 0;
    std::string email;
    // A name that differs from an earlier one only in letter case is left out.
    Morvik::Network::Http::CookieSet cookies;
    boost::optional<std::string> guestShardCode;
    boost::optional<bool> isShardTest;
};

// The file's root as written for an account and the list in use.
core::Amf writeAuthenticationFile(Morvik::Login::Account const& account, bool isShardTest);
// What a decoded file holds; a missing or mistyped value gives its default.
StoredAuthentication readAuthenticationFile(core::Amf const& root);

} // namespace Detail

} // namespace Modules::Login
