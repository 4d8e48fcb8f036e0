// Shards: the game worlds a player can choose, each with its own game server,
// account service and web pages. Descriptions turns the cross-shard list
// (CrossShard) into the descriptions of its shards and names the primary
// shard for the device language; Default keeps the descriptions in use; the
// lookups by shard code give the domains the account client and the web
// links use. Main thread only.
//
// A domain taken from the list (or from the platform's login URL) is handed
// out only when it is a plain host name, optionally with a port, on one of
// the configured game hosts; any other gives "" so nothing is sent there.
#pragma once

#include "amf/FieldRecord.h"

#include <boost/optional.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Morvik::Shard {

#define MORVIK_SHARD_DESCRIPTION_FIELDS(F)                                                         \
    F(0, "code", std::string)                                                                      \
    F(1, "description", std::string)                                                               \
    F(2, "game_domain", std::string)                                                               \
    F(3, "info_domain", std::string)                                                               \
    F(4, "fb_game_domain", std::string)                                                            \
    F(5, "langs", int)                                                                             \
    F(6, "nick", std::string)                                                                      \
    F(7, "title", std::string)

class Description : public Morvik::MakeAmf::Detail::FieldMap {
public:
    enum Field : int {
        Code = 0,
        Text = 1,
        GameDomain = 2,
        InfoDomain = 3,
        FbGameDomain = 4,
        Langs = 5,
        Nick = 6,
        Title = 7
    };

    Description() = default;
    explicit Description(core::Amf const& amf);
    MORVIK_FIELDS(MORVIK_SHARD_DESCRIPTION_FIELDS)
};

class Descriptions {
public:
    // From the normal or the test list; the language picks the shard list
    // shown (default: the device language), while the primary shard always
    // follows the device language.
    Descriptions(bool isTest, boost::optional<std::string> const& language);

    std::map<std::string, Description> const& getDescriptions() const { return descriptions_; }
    std::string const& getPrimaryShardCode() const { return primaryShardCode_; }
    // An empty description when the primary code is not in the map.
    Description const& getPrimaryDescription() const;

private:
    std::map<std::string, Description> descriptions_;
    std::string primaryShardCode_;
};

// Language code to its bit in a shard's "langs", in display order.
std::vector<std::pair<std::string, int>> const& getLangToFlagMap();

namespace Detail {
// "shardForLang"[language], else its "*", else "".
std::string getPrimaryShardCodeForLanguage(bool isTest, std::string const& language);

// The host suffixes the game's own servers live under ("example.net" admits
// "example.net" and "a.example.net"); tests add "localhost".
void setGameHosts(std::vector<std::string> hosts);
std::vector<std::string> const& getGameHosts();
} // namespace Detail

// A plain host[:port] on a configured game host.
bool isGameHost(std::string const& domain);

namespace Default {
// Built on first use from the list isTest chooses.
Descriptions const& getDescriptions();
void resetDescriptions();
bool getIsDescriptionsTest();
// A different value drops the descriptions in use; the same changes nothing.
void setIsDescriptionsTest(bool isTest);
// Builds the descriptions for that language now and keeps them.
void setDescriptionsLanguage(boost::optional<std::string> const& language);

namespace Detail {
// pick(description) of that code in the descriptions in use; "" for an
// unknown code, without calling pick.
std::string getSomeForShard(std::string const& code,
                            std::function<std::string(Description const&)> const& pick);
// Its "game_domain" and "info_domain"; "" for a domain that is no game host.
std::string getGameDomainForShard(std::string const& code);
std::string getInfoDomainForShard(std::string const& code);
} // namespace Detail
} // namespace Default

// Lookups of a shard code in the descriptions in use; "" for an unknown
// code or a domain that is no game host.
std::string getGameDomainForShard(std::string const& code);
std::string getInfoDomainForShard(std::string const& code);
std::string getShardNickInLowerCase(std::string const& code);

} // namespace Morvik::Shard
