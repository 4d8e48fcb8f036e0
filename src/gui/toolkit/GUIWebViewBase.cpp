// The web view base: full addresses and the game-host check. GL thread only.
#include "gui/toolkit/GUIWebViewBase.h"

#include "app/text/Utils.h"
#include "network/game/MorvikServer.h"
#include "network/shards/Shards.h"

#include <cctype>

namespace {

constexpr char const* kHttps = "https://";
constexpr char const* kHttp = "http://";

bool startsWithNoCase(std::string const& text, std::string const& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The host[:port] after a scheme of `schemeLength` characters.
std::string hostAfter(std::string const& address, std::size_t schemeLength) {
    std::size_t const end = address.find_first_of("/?#", schemeLength);
    return address.substr(schemeLength,
                          end == std::string::npos ? std::string::npos : end - schemeLength);
}

} // namespace

namespace Detail {

bool GUIWebViewBase::isAllowedUrl(std::string const& address) {
    if (!startsWithNoCase(address, kHttps)) return false;
    return Morvik::Shard::isGameHost(hostAfter(address, std::string(kHttps).size()));
}

void GUIWebViewBase::correctUrl(std::string& address) {
    SessionDescriptor const* session = MorvikServer::shared()->getSession();
    if (!session || address.empty()) return;
    Utils::trim(address);
    // Only a scheme at the start makes an address full; one mentioned
    // further on (in a parameter) does not.
    if (startsWithNoCase(address, kHttps) || startsWithNoCase(address, kHttp)) return;
    std::string const relative = address;
    std::string domain = session->get<SessionDescriptor::InfoDomain>();
    Utils::trim(domain);
    // The site is reached over https whatever scheme it was given with, and
    // only when it is one of the game's hosts.
    if (startsWithNoCase(domain, kHttps))
        domain.erase(0, std::string(kHttps).size());
    else if (startsWithNoCase(domain, kHttp))
        domain.erase(0, std::string(kHttp).size());
    if (!Morvik::Shard::isGameHost(hostAfter(domain, 0))) return;
    address = kHttps + domain;
    if (!address.empty() && address.back() == '/' && !relative.empty() && relative.front() == '/')
        address.pop_back();
    address += relative;
}

void GUIWebViewBase::openUrl(std::string const& address, bool needCookies, bool correct) {
    if (address.empty()) return;
    std::string url = address;
    if (correct) correctUrl(url);
    Utils::trim(url);
    if (!isAllowedUrl(url)) return;
    hide();
    setIsNeedCookies(needCookies);
    loadRequest(url, correct);
}

} // namespace Detail
