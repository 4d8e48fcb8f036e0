// The value types of the account web service and of the login screen: the
// HTTP cookie, whose equality and hash look at the name only and ignore ASCII
// case, so that a cookie set holds each name once; the reply records raised
// as events 276 (ActionLogin), 277 (ActionEnter) and 278
// (ActionNoAdditionalData); the character and clan of a login reply; and the
// account the login screen keeps. Plain values; built and read on the main
// thread (the cookie on any).
#pragma once

#include "amf/FieldRecord.h"
#include "amf/AmfLongMap.h"

#include <boost/optional.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_set>

namespace Morvik::Network::Http {

namespace Detail {
// Lower-cases A-Z only, whatever the locale.
char tolower_(char c);
} // namespace Detail

struct Cookie {
    Cookie(std::string name, std::string value);

    std::string name;
    std::string value;
};

// Same name, ignoring ASCII case; values play no part.
bool operator==(Cookie const& a, Cookie const& b);
// Over the lower-cased name only; 0 for an empty name.
std::size_t hash_value(Cookie const& cookie);

} // namespace Morvik::Network::Http

template <> struct std::hash<Morvik::Network::Http::Cookie> {
    std::size_t operator()(Morvik::Network::Http::Cookie const& cookie) const {
        return Morvik::Network::Http::hash_value(cookie);
    }
};

namespace Morvik::Network::Http {
using CookieSet = std::unordered_set<Cookie>;

// The most cookies a set keeps: a reply or a stored file with thousands would
// make every request carry a header of megabytes.
constexpr std::size_t kMaxCookies = 32;

// Each given cookie replaces the stored one of the same name (ignoring case).
// Past kMaxCookies the older ones go first, then given ones beyond the cap.
void updateCookies(CookieSet& stored, CookieSet const& given);
} // namespace Morvik::Network::Http

namespace Morvik::Login {

#define MORVIK_LOGIN_CLAN_FIELDS(F)                                                                \
    F(0, "icon", std::string)                                                                      \
    F(1, "title", std::string)

class Clan : public Morvik::MakeAmf::Detail::FieldMap {
public:
    Clan() = default;
    explicit Clan(core::Amf const& amf);
    MORVIK_FIELDS(MORVIK_LOGIN_CLAN_FIELDS)
};

#define MORVIK_LOGIN_USER_FIELDS(F)                                                                \
    F(0, "uid", int)                                                                               \
    F(1, "nick", std::string)                                                                      \
    F(2, "level", int)                                                                             \
    F(3, "gender", int)                                                                            \
    F(4, "kind", int)                                                                              \
    F(5, "clanId", int)                                                                            \
    F(6, "clan", Clan)                                                                             \
    F(7, "rank", int)                                                                              \
    F(8, "rankIcon", std::string)                                                                  \
    F(9, "rank2", int)                                                                             \
    F(10, "rank2Icon", std::string)                                                                \
    F(11, "flags", int)                                                                            \
    F(12, "access", int)                                                                           \
    F(13, "loginTime", int)                                                                        \
    F(14, "shard", std::string)                                                                    \
    F(15, "refId", std::string)

class User : public Morvik::MakeAmf::Detail::FieldMap {
public:
    User() = default;
    explicit User(core::Amf const& amf);
    MORVIK_FIELDS(MORVIK_LOGIN_USER_FIELDS)
};

namespace Event {

#define MORVIK_ACTION_LOGIN_FIELDS(F)                                                              \
    F(0, "status", bool)                                                                           \
    F(1, "error", boost::optional<std::string>)                                                    \
    F(2, "users", boost::optional<AmfLongMap<User>>)

class ActionLogin : public Morvik::MakeAmf::Detail::FieldMap {
public:
    ActionLogin() = default;
    explicit ActionLogin(core::Amf const& amf);
    MORVIK_FIELDS(MORVIK_ACTION_LOGIN_FIELDS)

    std::string email;
    Morvik::Network::Http::CookieSet cookieSet;
};

#define MORVIK_ACTION_ENTER_FIELDS(F)                                                              \
    F(0, "status", bool)                                                                           \
    F(1, "error", boost::optional<std::string>)                                                    \
    F(2, "host", std::string)                                                                      \
    F(3, "port", int)                                                                              \
    F(4, "http", std::string)                                                                      \
    F(5, "env", int)                                                                               \
    F(6, "cid", int)                                                                               \
    F(7, "key", std::string)                                                                       \
    F(8, "ccid", std::string)                                                                      \
    F(9, "config", std::string)                                                                    \
    F(10, "swf_path", std::string)                                                                 \
    F(11, "dataFiles", std::string)                                                                \
    F(12, "email", std::string)                                                                    \
    F(13, "lang", std::string)                                                                     \
    F(14, "info_domain", std::string)                                                              \
    F(15, "game_domain", std::string)                                                              \
    F(16, "mobile_domain", std::string)                                                            \
    F(17, "init_time", double)                                                                     \
    F(18, "log", int)                                                                              \
    F(19, "bank_off", int)

class ActionEnter : public Morvik::MakeAmf::Detail::FieldMap {
public:
    ActionEnter() = default;
    explicit ActionEnter(core::Amf const& amf);
    MORVIK_FIELDS(MORVIK_ACTION_ENTER_FIELDS)

    Morvik::Network::Http::CookieSet cookieSet;
};

#define MORVIK_ACTION_NO_DATA_FIELDS(F)                                                            \
    F(0, "status", bool)                                                                           \
    F(1, "error", boost::optional<std::string>)

class ActionNoAdditionalData : public Morvik::MakeAmf::Detail::FieldMap {
public:
    ActionNoAdditionalData() = default;
    explicit ActionNoAdditionalData(core::Amf const& amf);
    MORVIK_FIELDS(MORVIK_ACTION_NO_DATA_FIELDS)
};

} // namespace Event

class Account {
public:
    Account() = default;
    Account(std::string email, Morvik::Network::Http::CookieSet cookies, AmfLongMap<User> users,
            boost::optional<std::string> guestShardCodeOptional);

    std::string const& getEmail() const { return email_; }
    void setEmail(std::string const& email) { email_ = email; }

    Morvik::Network::Http::CookieSet const& getCookieSet() const { return cookieSet_; }
    // Each given cookie replaces the stored one of its name; others stay.
    void updateCookieSet(Morvik::Network::Http::CookieSet const& cookies);

    AmfLongMap<User> const& getUserAmfLongMap() const { return users_; }
    void setUserAmfLongMap(AmfLongMap<User> const& users) { users_ = users; }

    boost::optional<std::string> const& getGuestShardCodeOptional() const {
        return guestShardCodeOptional_;
    }
    void setGuestShardCodeOptional(boost::optional<std::string> const& code) {
        guestShardCodeOptional_ = code;
    }

    // No e-mail, no cookie and no character; the guest shard does not count.
    bool empty() const;

private:
    std::string email_;
    Morvik::Network::Http::CookieSet cookieSet_;
    AmfLongMap<User> users_;
    boost::optional<std::string> guestShardCodeOptional_;
};

} // namespace Morvik::Login
