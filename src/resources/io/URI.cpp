#include "resources/io/URI.h"

#include "network/game/MorvikServer.h"
#include "platform/base/FileUtils.h"

#include <boost/functional/hash.hpp>

namespace Detail {
namespace {

bool startsWith(std::string const& text, char const* prefix) {
    return text.rfind(prefix, 0) == 0;
}

} // namespace

std::string const& UriSettings::separator() {
    static std::string const value = "?";
    return value;
}

std::string const& UriSettings::networkSeparator() {
    static std::string const value = "?";
    return value;
}

} // namespace Detail

std::string const& URI::localDomainDefault() {
    static std::string const value = "ld";
    return value;
}

std::string const& URI::localDomainWritable() {
    static std::string const value = "lw";
    return value;
}

URI::URI(std::string filename, std::string version, std::string domain)
    : filename(std::move(filename)), version(std::move(version)), domain(std::move(domain)) {}

URI::URI(std::string const& text) : domain(extractDomain(text)) {
    bool local = isLocal();
    filename = extractFilename(text, local);
    version = extractVersion(text, local);
}

std::string URI::extractDomain(std::string const& text) {
    if (text.size() >= 6 && text.compare(0, 6, "static") == 0) return localDomainDefault();
    SessionDescriptor const* session = MorvikServer::shared()->getSession();
    if (!session) return {};
    using Detail::startsWith;
    bool shared = startsWith(text, "shared/images/u/clan/") ||
                  startsWith(text, "/shared/images/u/clan/") || startsWith(text, "/shared/images/");
    std::string gameDomain = session->get<SessionDescriptor::GameDomain>();
    std::string chosen = shared ? session->get<SessionDescriptor::InfoDomain>() : gameDomain;
    return chosen.empty() ? gameDomain : chosen;
}

std::string URI::extractFilename(std::string const& text, bool isLocal) {
    std::string const& sep =
        isLocal ? Detail::UriSettings::separator() : Detail::UriSettings::networkSeparator();
    std::size_t pos = text.rfind(sep);
    return pos == std::string::npos ? text : text.substr(0, pos);
}

std::string URI::extractVersion(std::string const& text, bool isLocal) {
    std::string const& sep =
        isLocal ? Detail::UriSettings::separator() : Detail::UriSettings::networkSeparator();
    std::size_t pos = text.rfind(sep);
    return pos == std::string::npos ? std::string() : text.substr(pos + sep.size());
}

bool URI::isLocal() const {
    return domain == localDomainDefault() || domain == localDomainWritable();
}

bool URI::isEmpty() const {
    return filename.empty() && version.empty() && domain.empty();
}

std::string const& URI::getSeparator() const {
    return isLocal() ? Detail::UriSettings::separator() : Detail::UriSettings::networkSeparator();
}

std::string URI::url() const {
    if (version.empty()) return filename;
    return filename + getSeparator() + version;
}

std::string URI::fullUrl() const {
    if (isLocal()) return url();
    return domain + url();
}

std::string URI::fullPath() const {
    if (domain == localDomainWritable())
        return engine::FileUtils::shared().getWritablePath() + fullUrl();
    if (domain == localDomainDefault())
        return engine::FileUtils::shared().fullPathForFilename(fullUrl());
    return {};
}

URI URI::withoutVersion() const {
    return URI(filename, std::string(), domain);
}

bool operator==(URI const& a, URI const& b) {
    return a.filename == b.filename && a.version == b.version && a.domain == b.domain;
}

std::size_t hash_value(URI const& uri) {
    std::size_t seed = 0;
    boost::hash_combine(seed, uri.filename);
    boost::hash_combine(seed, uri.version);
    boost::hash_combine(seed, uri.domain);
    return seed;
}
