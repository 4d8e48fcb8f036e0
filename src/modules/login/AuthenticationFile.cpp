#include "modules/login/AuthenticationFile.h"

#include "amf/AmfConvert.h"
#include "modules/login/LoginFrame.h"
#include "network/account/ScriptClient.h"
#include "network/game/MorvikServer.h"
#include "network/shards/Shards.h"
#include "platform/base/FileUtils.h"

#include <filesystem>
#include <system_error>

namespace Modules::Login {

using Morvik::MakeAmf::Detail::findKey;

std::string getAuthenticationFilePath() {
    return (std::filesystem::path(engine::FileUtils::shared().getWritablePath()) /
            "settings/authentication.amf")
        .string();
}

char const* getVersionKey() {
    return "version";
}
char const* getDataKey() {
    return "data";
}
char const* getEmailKey() {
    return "email";
}
char const* getCookiesKey() {
    return "cookies";
}
char const* getGuestShardCodeKey() {
    return "gustShardCode";
}
char const* getIsShardTestKey() {
    return "isShardTest";
}
char const* getIsNeedShowNewsKey() {
    return "isNeedShowNews";
}

core::Amf Detail::writeAuthenticationFile(Morvik::Login::Account const& account,
                                          bool isShardTest) {
    core::Amf::Map cookies;
    for (auto const& cookie : account.getCookieSet()) {
        if (cookies.size() == Morvik::Network::Http::kMaxCookies) break;
        cookies.emplace(cookie.name, cookie.value);
    }
    core::Amf::Map root{
        {getVersionKey(), core::Amf(kAuthenticationFileVersion)},
        {getDataKey(), core::Amf(core::Amf::Map{{getEmailKey(), core::Amf(account.getEmail())},
                                               {getCookiesKey(), core::Amf(cookies)}})}};
    if (auto const& guest = account.getGuestShardCodeOptional())
        root.emplace(getGuestShardCodeKey(), core::Amf(*guest));
    if (isShardTest) root.emplace(getIsShardTestKey(), core::Amf(true));
    return core::Amf(root);
}

Detail::StoredAuthentication Detail::readAuthenticationFile(core::Amf const& root) {
    StoredAuthentication stored;
    if (!root.isArray()) return stored;
    if (core::Amf const* version = findKey(root, getVersionKey()))
        stored.version = static_cast<int>(*version);
    if (core::Amf const* data = findKey(root, getDataKey()); data && data->isArray()) {
        if (core::Amf const* email = findKey(*data, getEmailKey()))
            stored.email = static_cast<std::string>(*email);
        if (core::Amf const* cookies = findKey(*data, getCookiesKey());
            cookies && cookies->isArray())
            // The set compares names without case: the first one read stays.
            // A file holding more than a set keeps is cut, not refused.
            for (auto const& [name, value] : *cookies) {
                if (stored.cookies.size() == Morvik::Network::Http::kMaxCookies) break;
                stored.cookies.emplace(std::string(name), static_cast<std::string>(value));
            }
    }
    if (core::Amf const* guest = findKey(root, getGuestShardCodeKey()))
        stored.guestShardCode = static_cast<std::string>(*guest);
    if (core::Amf const* test = findKey(root, getIsShardTestKey()))
        stored.isShardTest = static_cast<bool>(*test);
    return stored;
}

void Frame::saveAuthenticationFile() {
    if (account_.empty()) return;
    bool const test = Morvik::Shard::Default::getIsDescriptionsTest();
    core::Amf const root = Detail::writeAuthenticationFile(account_, test);
    MorvikServer::shared()->setLogEmail(account_.getEmail());
    std::filesystem::path const path = getAuthenticationFilePath();
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // The cookies sign the player in: the file is the app's alone.
    root.save(path.string(), 0600);
    Morvik::Network::Default::getScriptClient()->setCookieSet(account_.getCookieSet());
}

bool Frame::loadAuthenticationFile() {
    core::Amf root;
    if (!root.load(getAuthenticationFilePath())) {
        isAutoLoginPending_ = false;
        return false;
    }
    Detail::StoredAuthentication const stored = Detail::readAuthenticationFile(root);
    if (stored.version != Detail::kAuthenticationFileVersion) {
        isAutoLoginPending_ = false;
        removeAuthenticationFile();
        return false;
    }
    setLoginAccount(
        Morvik::Login::Account(stored.email, stored.cookies, {}, stored.guestShardCode));
    if (stored.isShardTest && !setIsShardTest(*stored.isShardTest)) return false;
    Morvik::Network::Default::getScriptClient()->setCookieSet(account_.getCookieSet());
    return true;
}

void Frame::removeAuthenticationFile() {
    std::error_code ignored;
    std::filesystem::remove(getAuthenticationFilePath(), ignored);
}

} // namespace Modules::Login
