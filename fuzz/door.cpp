// The whole message door: the input decodes as one AMF3 message (through the
// real decoder, so references, nesting and odd kinds reach the handlers),
// which is built as every event class (its "evt" set to each registered name)
// and as the reply to every command. The built events are delivered as the
// game session delivers a message's pack (one event 18 each on Model, each
// with the whole pack), and the message itself goes through the session's
// handler as a task posted by the network worker. Three frames then drain
// the bus into the world, the player with its chat model and the connection
// keeper, with a recording screen installed.
//
// Checked: no exception leaves the frames, and no alert's text is longer
// than the failed-reply bound plus the longest text of the client's own.

#include "FuzzSupport.h"

#include "amf/Amf.h"
#include "amf/Strap.h"
#include "app/bus/Model.h"
#include "app/screen/ScreenPort.h"
#include "app/thread/Dispatcher.h"
#include "messages/EventFactory.h"
#include "network/game/ConnectionKeeper.h"
#include "network/game/MorvikServer.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace {

// Room for the longest alert text the client writes itself around what a
// server sent (titles and messages of its own, translated).
constexpr std::size_t kLongestOwnText = 4096;

// A kilobyte of references may decode to a value a hundred times its size
// (the decoder allows 16 MiB and more). The session copies a message's data
// once per event of its pack; this harness copies it once per event class,
// about 220 times, and 160 KB copied so took 7 s under the sanitizers. A
// message whose value encodes past this size therefore goes only through the
// session's handler.
constexpr int kLargestMessagePerClass = 32 * 1024;

bool smallEnoughPerClass(core::Amf const& decoded) {
    core::Strap encoded;
    return decoded.encode(encoded) >= 0 && encoded.size() <= kLargestMessagePerClass;
}

class RecordingScreen : public ScreenPort {
public:
    void showAlert(std::string const&, std::string const& text,
                   std::list<GUIAlertButtonWithTag> const&, bool, bool,
                   std::function<void()> const&) override {
        longest = std::max(longest, text.size());
    }
    void showLoader(std::string const&) override {}
    void hideLoader() override {}
    void detachCurrentWithIME() override {}
    void resetForLogin() override {}
    void addMainGuiAction(int, Evt) override {}

    std::size_t longest = 0;
};

struct Door {
    Door() {
        fuzz::writableFolder();
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        World& world = World::sharedInstance();
        world.user();
        ConnectionKeeper::shared();
        ScreenPort::install(screen);
    }
    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
};

void frames() {
    for (int i = 0; i < 3; ++i) World::sharedInstance().debugInfoUpdate(1.0f / 30);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    static Door door;
    if (size > INT_MAX) return 0;
    core::Amf decoded;
    if (decoded.decode(reinterpret_cast<char const*>(data), static_cast<int>(size)) < 1) return 0;

    door.screen->longest = 0;
    try {
        auto pack = std::make_shared<BaseEvent::Events>();
        if (smallEnoughPerClass(decoded)) {
            core::Amf message = decoded.isArray() ? decoded : core::Amf(core::Amf::Map{});
            for (std::string_view name : EventFactory::eventNames()) {
                message["evt"] = std::string(name);
                if (auto event = EventFactory::construct(message)) pack->push_back(event);
            }
            for (std::string_view name : EventFactory::replyNames())
                if (auto reply = EventFactory::constructReply(std::string(name), decoded))
                    pack->push_back(reply);
        }
        MorvikServer* server = MorvikServer::shared();
        for (auto const& event : *pack) server->notifyListeners(event, pack);
        Morvik::Thread::Dispatcher::getInstance().postTask(
            [decoded] { MorvikServer::shared()->poolingHandler(decoded); });
        frames();
        // The next input starts from a session as fresh as this one's.
        server->reset(MorvikServer::ResetWithLogout);
        frames();
    } catch (std::exception const& error) {
        std::fprintf(stderr, "escaped the door: %s\n", error.what());
        MORVIK_FUZZ_CHECK(false);
    }
    Model::sharedInstance()->clear();
    MORVIK_FUZZ_CHECK(door.screen->longest <= MorvikServer::getErrorTextLimit() + kLongestOwnText);
    return 0;
}
