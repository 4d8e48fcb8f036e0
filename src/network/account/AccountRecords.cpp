#include "network/account/AccountRecords.h"

#include "amf/RecordShell.h"

#include <boost/functional/hash.hpp>

#include <iterator>
#include <utility>

namespace Morvik::Network::Http {

char Detail::tolower_(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

Cookie::Cookie(std::string name, std::string value)
    : name(std::move(name)), value(std::move(value)) {}

bool operator==(Cookie const& a, Cookie const& b) {
    if (a.name.size() != b.name.size()) return false;
    for (std::size_t i = 0; i < a.name.size(); ++i)
        if (Detail::tolower_(a.name[i]) != Detail::tolower_(b.name[i])) return false;
    return true;
}

std::size_t hash_value(Cookie const& cookie) {
    std::size_t seed = 0;
    for (char c : cookie.name) boost::hash_combine(seed, Detail::tolower_(c));
    return seed;
}

void updateCookies(CookieSet& stored, CookieSet const& given) {
    for (Cookie const& cookie : given) {
        stored.erase(cookie);
        stored.insert(cookie);
    }
    for (auto it = stored.begin(); stored.size() > kMaxCookies && it != stored.end();)
        it = given.count(*it) ? std::next(it) : stored.erase(it);
    while (stored.size() > kMaxCookies) stored.erase(stored.begin());
}

} // namespace Morvik::Network::Http

namespace Morvik::Login {

Account::Account(std::string email, Morvik::Network::Http::CookieSet cookies,
                 AmfLongMap<User> users, boost::optional<std::string> guestShardCodeOptional)
    : email_(std::move(email)), cookieSet_(std::move(cookies)), users_(std::move(users)),
      guestShardCodeOptional_(std::move(guestShardCodeOptional)) {}

void Account::updateCookieSet(Morvik::Network::Http::CookieSet const& cookies) {
    Morvik::Network::Http::updateCookies(cookieSet_, cookies);
}

bool Account::empty() const {
    return email_.empty() && cookieSet_.empty() && users_.empty();
}

} // namespace Morvik::Login

namespace Morvik::Login {

MORVIK_FIELD_RECORD_CONSTRUCTOR(Clan)
MORVIK_FIELD_RECORD_CONSTRUCTOR(User)

} // namespace Morvik::Login

namespace Morvik::Login::Event {

MORVIK_FIELD_RECORD_CONSTRUCTOR(ActionLogin)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ActionEnter)
MORVIK_FIELD_RECORD_CONSTRUCTOR(ActionNoAdditionalData)

} // namespace Morvik::Login::Event
