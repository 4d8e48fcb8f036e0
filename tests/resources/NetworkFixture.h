// A test's content server and game session: the server serves the folder
// "server/" of the test's own root over HTTPS with the test CA, and the game
// domain of the session points at it, so that "/name?version" is a file on it.
#pragma once

#include "ResourceTestSupport.h"
#include "app/bus/EventDispatcher.h"
#include "network/core/CurlClient.h"
#include "peers/ContentServer.h"
#include "resources/download/Downloader.h"

#include <memory>
#include <string>
#include <vector>

namespace resources_test {

// Every result event of the resource manager, in arrival order.
struct ResultCollector : EventListener {
    struct Result {
        Evt evt;
        EventData data;
    };
    std::vector<Result> results;

    ResultCollector() {
        for (Evt evt : {EvtResourceData, EvtResourceAmf, EvtResourceRead})
            Model::sharedInstance()->addEventListener(evt, this);
    }
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        results.push_back({evt, data});
    }
    std::size_t countFor(std::string const& url) const {
        std::size_t n = 0;
        for (auto const& r : results)
            if (boost::any_cast<std::string>(r.data.at("url")) == url) ++n;
        return n;
    }
};

inline bool success(EventData const& data) {
    return boost::any_cast<bool>(data.at("success"));
}

inline std::error_condition errorOf(EventData const& data) {
    auto it = data.find("error_condition");
    return it == data.end() ? std::error_condition()
                            : boost::any_cast<std::error_condition>(it->second);
}

inline std::string bytesOf(EventData const& data) {
    auto buffer = boost::any_cast<std::shared_ptr<engine::Data>>(data.at("data"));
    return std::string(buffer->bytes(), buffer->size());
}

class NetworkFixture : public FoldersFixture {
protected:
    void SetUp() override {
        FoldersFixture::SetUp();
        std::filesystem::create_directories(root_.path() / "server");
        server_ = std::make_unique<peers::ContentServer>(root_.path() / "server");
        Morvik::Network::CurlClient::setCaInfo(peers::ContentCa::shared().caFile());
        setSessionDomains("", server_->baseUrl());
    }
    void TearDown() override {
        Morvik::Network::Downloader::sessionTimeout_ = 15;
        // Ends what a test left running before its server goes.
        Morvik::Network::Downloader::sharedInstance()->cancelAllDownloads();
        server_.reset();
        setSessionDomains("", "");
        FoldersFixture::TearDown();
    }

    void serve(std::string const& name, std::string const& bytes) {
        root_.write("server/" + name, bytes);
    }
    // Where the cache keeps a copy of the server file `name` with `version`.
    std::string copyName(std::string const& name, std::string const& version) const {
        return "cache/127.0.0.1:" + std::to_string(server_->port()) + name + "?" + version;
    }

    std::unique_ptr<peers::ContentServer> server_;
};

} // namespace resources_test
