// What the network tests share: AMF helpers, a bus recorder, a frame loop
// that drives the main thread until a condition holds (or a generous
// deadline passes), and a fixture with a fresh writable folder whose local
// settings choose the HTTP game channel and the main GUI installed.
#pragma once

#include "amf/Amf.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/thread/Dispatcher.h"
#include "gui/main/MainGUI.h"
#include "network/game/MorvikServer.h"
#include "platform/base/FileUtils.h"
#include "support/AmfValues.h"
#include "support/TempDir.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace network_test {

using namespace std::chrono_literals;

using testing_support::object;

// The network tests' names for a dense array and for a value's encoding.
inline core::Amf list(std::initializer_list<core::Amf> entries) {
    return testing_support::dense(entries);
}
inline std::string encode(core::Amf const& value) {
    return testing_support::encoded(value);
}

// Undefined when the bytes are not one AMF3 value.
inline core::Amf decode(std::string const& bytes) {
    core::Amf value;
    if (value.decode(bytes.data(), static_cast<int>(bytes.size())) < 1) return {};
    return value;
}

// Keeps what arrives on a dispatcher for a few codes, in order.
class Recorder : public EventListener {
public:
    Recorder(EventDispatcher& on, std::initializer_list<Evt> codes) {
        for (Evt evt : codes) on.addEventListener(evt, this);
    }
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        received.push_back({evt, data});
    }
    std::vector<EventData> of(Evt evt) const {
        std::vector<EventData> out;
        for (auto const& [code, data] : received)
            if (code == evt) out.push_back(data);
        return out;
    }

    std::vector<std::pair<Evt, EventData>> received;
};

// One frame of the main thread: the dispatcher, the game session, Model.
inline void frame() {
    World::sharedInstance().debugInfoUpdate(1.0f / 30);
}

// Runs frames until `done` holds; false when the deadline passed first.
inline bool runUntil(std::function<bool()> const& done,
                     std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    auto const deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        frame();
        if (done()) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
    }
}

// Runs frames for a while, for checks that something does not happen.
inline void runFor(std::chrono::milliseconds time) {
    runUntil([] { return false; }, time);
}

// The requests from the `from`-th on, decoded, less the pings the client
// sends by itself after an idle interval: a slow run (under emulation)
// outlasts one within a test.
template <class Requests>
std::vector<core::Amf> besidesPings(Requests const& requests, std::size_t from) {
    std::vector<core::Amf> out;
    for (std::size_t i = from; i < requests.size(); ++i) {
        core::Amf command = decode(requests[i].body);
        if (static_cast<std::string>(command["cmd"]) != "ping") out.push_back(std::move(command));
    }
    return out;
}

// The commands the game peer took from the `from`-th on, pings left out.
template <class Peer>
std::vector<core::Amf> commandsBesidesPings(Peer const& peer, std::size_t from) {
    return besidesPings(peer.commands(), from);
}

// The commands `peer` took after the first `seen`, decoded, pings left out;
// `seen` moves past them. With `expected`, waits (up to the deadline) until
// that many came, so a slow machine loses none; then `settle` more, so that
// one more shows too.
template <class Peer>
std::vector<core::Amf> newCommands(Peer const& peer, std::size_t& seen, std::size_t expected = 0,
                                   std::chrono::milliseconds settle = 30ms) {
    runUntil([&] { return commandsBesidesPings(peer, seen).size() >= expected; });
    runFor(settle);
    auto const all = peer.commands();
    auto out = besidesPings(all, seen);
    seen = all.size();
    return out;
}

// Signs in to the game peer (HTTP on, a session of id `cid` at the peer's
// address) and enters the game; true once the peer took its first command.
template <class Peer> bool enterGame(Peer const& peer, std::string const& cid) {
    MorvikPlatforms::setHttpEnabled(true);
    MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(testing_support::object(
        {{"http", peer.url()}, {"cid", cid}, {"key", "k"}, {"lang", "ru"}, {"env", 3}})));
    MorvikServer::shared()->enter();
    return runUntil([&] { return !peer.commands().empty(); });
}

// The commands of that name the game peer took, decoded, in order.
template <class Peer>
std::vector<core::Amf> commandsNamed(Peer const& peer, std::string const& name) {
    std::vector<core::Amf> out;
    for (auto const& request : peer.commands()) {
        core::Amf command = decode(request.body);
        if (static_cast<std::string>(command["cmd"]) == name) out.push_back(command);
    }
    return out;
}

class MainThreadFixture : public ::testing::Test {
protected:
    // The shell installs the main GUI at start-up; the tests read the alerts
    // it keeps (fixtures may count them as they are built).
    MainThreadFixture() {
        if (!World::sharedInstance().gui()) MainGUI::install(std::make_shared<MainGUI>());
    }
    void SetUp() override {
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        engine::FileUtils::shared().setWritablePath(dir.str());
        MorvikPlatforms::setHttpEnabled(true);
        Model::sharedInstance()->clear();
    }
    void TearDown() override { Model::sharedInstance()->clear(); }

    testing_support::TempDir dir;
};

} // namespace network_test
