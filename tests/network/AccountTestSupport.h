// What the account, shard, store and keeper tests share: installing a
// cross-shard list as if it had been downloaded, and the last alert shown.
#pragma once

#include "gui/main/MainGUI.h"
#include "network/NetworkTestSupport.h"
#include "network/shards/CrossShard.h"
#include "network/shards/Shards.h"

#include <memory>

namespace account_test {

// Announces `list` as the arrived normal (or test) list and drains Model.
inline void installShardList(core::Amf const& list, bool isTest = false) {
    CrossShard::sharedInstance();
    Model::sharedInstance()->scheduleEvent(
        EvtResourceAmf,
        EventData{{"url", isTest ? CrossShard::getTestAddress() : CrossShard::getNormalAddress()},
                  {"success", true},
                  {"amfData", std::make_shared<core::Amf>(list)}});
    network_test::frame();
}

inline std::size_t alertCount() {
    return World::sharedInstance().gui()->getShownAlerts().size();
}

inline MainGUI::ShownAlert const& lastAlert() {
    return World::sharedInstance().gui()->getShownAlerts().back();
}

} // namespace account_test

#include "network/TestCa.h"
#include "network/account/ScriptClient.h"
#include "network/core/CurlClient.h"
#include "peers/HttpGamePeer.h"

#include <cctype>
#include <map>
#include <string>

namespace account_test {

// Decodes a form body (or a query) into its pairs.
inline std::map<std::string, std::string> parseForm(std::string const& body) {
    auto decode = [](std::string const& text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '%' && i + 2 < text.size() + 0 &&
                std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
                out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    std::map<std::string, std::string> pairs;
    std::size_t start = 0;
    while (start <= body.size() && !body.empty()) {
        std::size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        std::string const pair = body.substr(start, end - start);
        std::size_t const eq = pair.find('=');
        if (eq != std::string::npos)
            pairs[decode(pair.substr(0, eq))] = decode(pair.substr(eq + 1));
        start = end + 1;
    }
    return pairs;
}

// An account service on loopback over HTTPS (a test CA, verification on),
// installed as the game domain of the shard "s1", the primary one.
class AccountServiceFixture : public network_test::MainThreadFixture {
protected:
    void SetUp() override {
        MainThreadFixture::SetUp();
        ASSERT_TRUE(ca.ok) << "openssl could not make the test CA";
        peer = std::make_unique<peers::HttpGamePeer>(
            peers::HttpGamePeer::Tls{ca.certificateFile, ca.keyFile});
        Morvik::Network::CurlClient::setCaInfo(ca.caFile);
        Morvik::Shard::Detail::setGameHosts({"emberholt.net", "localhost"});
        domain = "localhost:" + std::to_string(peer->port());
        installShardList(network_test::object(
            {{"shardForLang", network_test::object({{"*", "s1"}})},
             {"shards", network_test::object(
                            {{"en", network_test::object(
                                        {{"s1", network_test::object({{"code", "s1"},
                                                                      {"game_domain", domain},
                                                                      {"info_domain", domain},
                                                                      {"nick", "First"}})}})}})}}));
        Morvik::Network::Default::resetScriptClient();
    }
    void TearDown() override {
        Morvik::Network::Default::resetScriptClient();
        peer.reset();
        Morvik::Network::CurlClient::setCaInfo("");
        Morvik::Shard::Detail::setGameHosts({"emberholt.net"});
        MainThreadFixture::TearDown();
    }

    static Morvik::Network::Logic::ScriptClient& client() {
        return *Morvik::Network::Default::getScriptClient();
    }
    void answerWith(core::Amf const& reply) {
        std::string const bytes = network_test::encode(reply);
        peer->setCommandAnswer([bytes](peers::HttpGamePeer::Request const&) {
            return peers::HttpGamePeer::Answer::body(bytes);
        });
    }

    network_test::TestCa ca;
    std::unique_ptr<peers::HttpGamePeer> peer;
    std::string domain;
};

} // namespace account_test
