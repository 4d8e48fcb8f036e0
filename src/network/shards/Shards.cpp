#include "network/shards/Shards.h"

#include "app/platform/MorvikPlatforms.h"
#include "amf/AmfConvert.h"
#include "network/shards/CrossShard.h"
#include "amf/AmfMap.h"
#include "amf/RecordShell.h"

#include <cctype>

namespace Morvik::Shard {

using Morvik::MakeAmf::Detail::findKey;

namespace {

std::shared_ptr<core::Amf> const& listFor(bool isTest) {
    CrossShard& cross = CrossShard::sharedInstance();
    return isTest ? cross.getTestAmf() : cross.getAmf();
}

std::vector<std::string>& gameHosts() {
    static std::vector<std::string> hosts{"emberholt.net"};
    return hosts;
}

bool isTest_ = false;
std::unique_ptr<Descriptions>& descriptionsSharedPtr() {
    static std::unique_ptr<Descriptions> descriptions;
    return descriptions;
}

Description const* find(std::string const& code) {
    auto const& map = Default::getDescriptions().getDescriptions();
    auto it = map.find(code);
    return it == map.end() ? nullptr : &it->second;
}

// The web pages live on the game's host without its first label "game",
// wherever that label stands ("eu.game.x.net" gives "eu.x.net"); a label
// that only ends in "game" ("mygame.x.net", "eu-game.x.net") stays. A label
// starts the text, or follows a dot or the "//" of a scheme.
std::string withoutGameLabel(std::string const& domain) {
    static std::string const label = "game.";
    for (std::size_t at = domain.find(label); at != std::string::npos;
         at = domain.find(label, at + 1)) {
        if (at == 0 || domain[at - 1] == '.' || domain[at - 1] == '/')
            return domain.substr(0, at) + domain.substr(at + label.size());
    }
    return domain;
}

} // namespace

Descriptions::Descriptions(bool isTest, boost::optional<std::string> const& language) {
    std::string const deviceLanguage = MorvikPlatforms::getPreferredLanguage();
    primaryShardCode_ = Detail::getPrimaryShardCodeForLanguage(isTest, deviceLanguage);
    std::shared_ptr<core::Amf> const list = listFor(isTest);
    if (!list) return;
    std::string const lang = language ? *language : deviceLanguage;
    if (core::Amf const* shards = findKey(*list, "shards")) {
        core::Amf const* chosen = findKey(*shards, lang);
        if (chosen == nullptr) chosen = findKey(*shards, "en");
        if (chosen != nullptr)
            for (auto& [key, description] : AmfMap<Description>(*chosen))
                descriptions_.emplace(key, description);
        return;
    }
    if (core::Amf const* deploy = findKey(*list, "deploy_url")) {
        std::string const gameDomain = static_cast<std::string>(*deploy);
        std::string const infoDomain = withoutGameLabel(gameDomain);
        primaryShardCode_ = "this";
        Description description;
        description.set<Description::Code>(std::string("this"));
        description.set<Description::Text>(std::string("auto generated from deploy_url"));
        description.set<Description::Nick>(std::string("This"));
        description.set<Description::Title>(std::string("This server"));
        description.set<Description::GameDomain>(gameDomain);
        description.set<Description::InfoDomain>(infoDomain);
        descriptions_.emplace("this", std::move(description));
    }
}

Description const& Descriptions::getPrimaryDescription() const {
    static Description const empty;
    auto it = descriptions_.find(primaryShardCode_);
    return it == descriptions_.end() ? empty : it->second;
}

std::vector<std::pair<std::string, int>> const& getLangToFlagMap() {
    static std::vector<std::pair<std::string, int>> const map{
        {"ru", 1}, {"en", 2}, {"de", 4}, {"ko", 8}, {"ja", 16}};
    return map;
}

std::string Detail::getPrimaryShardCodeForLanguage(bool isTest, std::string const& language) {
    std::shared_ptr<core::Amf> const list = listFor(isTest);
    if (!list) return "";
    core::Amf const* forLang = findKey(*list, "shardForLang");
    if (forLang == nullptr) return "";
    if (core::Amf const* code = findKey(*forLang, language)) return static_cast<std::string>(*code);
    if (core::Amf const* any = findKey(*forLang, "*")) return static_cast<std::string>(*any);
    return "";
}

void Detail::setGameHosts(std::vector<std::string> hosts) {
    gameHosts() = std::move(hosts);
}

std::vector<std::string> const& Detail::getGameHosts() {
    return gameHosts();
}

bool isGameHost(std::string const& domain) {
    std::string host = domain;
    if (auto colon = host.find(':'); colon != std::string::npos) {
        std::string const port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        for (char c : port)
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        host.erase(colon);
    }
    if (host.empty() || host.front() == '.' || host.back() == '.') return false;
    for (char c : host) {
        bool const ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '.';
        if (!ok) return false;
    }
    std::string lower;
    for (char c : host) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::string const& allowed : gameHosts()) {
        if (lower == allowed) return true;
        if (lower.size() > allowed.size() &&
            lower.compare(lower.size() - allowed.size(), allowed.size(), allowed) == 0 &&
            lower[lower.size() - allowed.size() - 1] == '.')
            return true;
    }
    return false;
}

Descriptions const& Default::getDescriptions() {
    auto& held = descriptionsSharedPtr();
    if (!held) held = std::make_unique<Descriptions>(isTest_, boost::none);
    return *held;
}

void Default::resetDescriptions() {
    descriptionsSharedPtr().reset();
}

bool Default::getIsDescriptionsTest() {
    return isTest_;
}

void Default::setIsDescriptionsTest(bool isTest) {
    if (isTest == isTest_) return;
    isTest_ = isTest;
    resetDescriptions();
}

void Default::setDescriptionsLanguage(boost::optional<std::string> const& language) {
    descriptionsSharedPtr() = std::make_unique<Descriptions>(isTest_, language);
}

std::string Default::Detail::getSomeForShard(
    std::string const& code, std::function<std::string(Description const&)> const& pick) {
    Description const* description = find(code);
    return description == nullptr ? std::string() : pick(*description);
}

std::string Default::Detail::getGameDomainForShard(std::string const& code) {
    return getSomeForShard(code, [](Description const& description) {
        std::string const& domain = description.get<Description::GameDomain>();
        return isGameHost(domain) ? domain : std::string();
    });
}

std::string Default::Detail::getInfoDomainForShard(std::string const& code) {
    return getSomeForShard(code, [](Description const& description) {
        std::string const& domain = description.get<Description::InfoDomain>();
        return isGameHost(domain) ? domain : std::string();
    });
}

std::string getGameDomainForShard(std::string const& code) {
    return Default::Detail::getGameDomainForShard(code);
}

std::string getInfoDomainForShard(std::string const& code) {
    return Default::Detail::getInfoDomainForShard(code);
}

std::string getShardNickInLowerCase(std::string const& code) {
    Description const* description = find(code);
    if (description == nullptr) return "";
    std::string nick = description->get<Description::Nick>();
    for (char& c : nick)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return nick;
}

} // namespace Morvik::Shard

namespace Morvik::Shard {

MORVIK_FIELD_RECORD_CONSTRUCTOR(Description)

} // namespace Morvik::Shard
