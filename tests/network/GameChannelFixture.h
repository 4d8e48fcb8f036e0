// A logged-in game session against a peer: the local settings choose HTTP,
// the session descriptor points at the peer, and the bus records event 18
// and 297. Every test ends with a reset, so no channel outlives it.
#pragma once

#include "network/NetworkTestSupport.h"

#include "messages/BaseEvent.h"
#include "network/game/ConnectionKeeper.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "templates/Settings.h"

#include <boost/any.hpp>

#include <algorithm>

namespace network_test {

class GameChannelFixture : public MainThreadFixture {
protected:
    void SetUp() override {
        MainThreadFixture::SetUp();
        reportsBefore_ = keeper().getReportedErrors().size();
    }

    void TearDown() override {
        server()->reset(MorvikServer::ResetWithLogout);
        World::sharedInstance().setSettings(Settings());
        MainThreadFixture::TearDown();
    }

    static MorvikServer* server() { return MorvikServer::shared(); }
    static ConnectionKeeper& keeper() { return *World::sharedInstance().getConnectionKeeper(); }

    void login(std::string const& url) {
        server()->setSession(std::make_unique<SessionDescriptor>(object(
            {{"http", url}, {"cid", "c-17"}, {"key", "secret-key"}, {"lang", "ru"}, {"env", 3}})));
    }

    // Logs in against the peer and waits until "enter" has reached it, so a
    // test that counts the commands after it starts from a settled count.
    void enterGame() {
        login(peer.url());
        server()->enter();
        ASSERT_TRUE(runUntil([&] { return !peer.commands().empty(); }));
    }

    // Failures the keeper heard during this test.
    std::vector<ConnectionKeeper::ReportedError> reports() const {
        auto const& all = keeper().getReportedErrors();
        return {all.begin() + static_cast<std::ptrdiff_t>(reportsBefore_), all.end()};
    }

    std::vector<core::Amf> commandsSent() const {
        std::vector<core::Amf> out;
        for (auto const& request : peer.commands()) out.push_back(decode(request.body));
        return out;
    }

    std::vector<EventData> serverEvents() const { return bus.of(EvtServerEvent); }

    static std::shared_ptr<BaseEvent> evtOf(EventData const& data) {
        return boost::any_cast<std::shared_ptr<BaseEvent>>(data.at("evt"));
    }
    static BaseEvent::EventsPtr packOf(EventData const& data) {
        return boost::any_cast<BaseEvent::EventsPtr>(data.at("pack"));
    }

    static std::size_t countIn(std::vector<std::string> const& log, std::string const& entry) {
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
    }

    peers::HttpGamePeer peer;
    Recorder bus{*Model::sharedInstance(), {EvtServerEvent, EvtReset}};

private:
    std::size_t reportsBefore_ = 0;
};

} // namespace network_test
