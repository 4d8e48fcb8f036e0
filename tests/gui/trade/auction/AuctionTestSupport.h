// The auction tests' fixture: the store fixture (global store NPC 9, money
// types "game" 1 and "real" 2, qualities, classes) with a main GUI of the
// normal state (its chat panel), the fonts the lot table and the name field
// draw with (copies of the team's test font), the row and column skins
// mapped onto the test atlas, and a game server peer on loopback whose stream answers
// "auctionQuery" with the lots the test sets and every other auction
// command with its bare "seq". A harness frame holds the page a test builds. Templates,
// money, nick and the peer's answers are put back in TearDown.
#pragma once

#include "gui/trade/StoreTestSupport.h"

#include "app/thread/Dispatcher.h"
#include "gui/windows/trade/auction/GUIAuctionBasePage.h"
#include "messages/records/AuctionRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/TempDir.h"
#include "templates/Npc.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace auctiontest {

using testing_support::object;

class AuctionTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        for (char const* name : {"normal_bold.fnt", "invert.fnt", "large.fnt", "large_bold.fnt",
                                 "small_outlined.fnt", "small_bold.fnt"}) {
            std::ifstream normal(fonts + "normal.fnt");
            std::ofstream(fonts + name) << normal.rdbuf();
        }
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        auto& frames = engine::SpriteFrameCache::shared();
        for (char const* s : suffix)
            frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                                  std::string("static/data/gui/panels/panel2") + s);
        for (char const* s : {"B", "C", "T"})
            frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s + ".png"),
                                  std::string("static/data/gui/panels/panel11") + s + ".png");
        makeGui(1400, 800);
        gui->setState(MainGUI::StateNormal);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        engine::FileUtils::shared().setWritablePath(dir.str());
        MorvikPlatforms::setHttpEnabled(true);
        MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(object(
            {{"http", peer.url()}, {"cid", "c-17"}, {"key", "k"}, {"lang", "ru"}, {"env", 3}})));
        MorvikServer::shared()->enter();
        ASSERT_TRUE(network_test::runUntil([&] { return !peer.commands().empty(); }));
        harness = GUIFrame::frame(1200, 760);
        gui->addWidget(harness);
    }
    void TearDown() override {
        if (harness) gui->removeWidget(harness, true);
        harness.reset();
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        World::sharedInstance().setNpcs({});
        StoreTest::TearDown();
    }

    // A page of that mode in the harness.
    std::shared_ptr<GUIAuctionBasePage> makePage(std::string const& mode = "") {
        auto page = GUIAuctionBasePage::auctionBasePage({1100, 700}, mode);
        harness->addWidget(page);
        return page;
    }
    // The lots the next "auctionQuery" is answered with.
    void answerLots(core::Amf const& lots, bool overflow = false) {
        lots_ = lots;
        overflow_ = overflow;
    }
    // The commands after "enter", decoded, less the client's idle pings.
    std::vector<core::Amf> sent() const { return network_test::commandsBesidesPings(peer, 1); }
    // Frames until `count` commands went out after "enter", the peer
    // answering each auction command on the stream as it comes, and a few
    // more frames for the replies and the commands they lead to.
    std::vector<core::Amf> awaitSent(std::size_t count) {
        EXPECT_TRUE(network_test::runUntil([&] { return answer_() >= count; }));
        auto const until = std::chrono::steady_clock::now() + std::chrono::milliseconds(250);
        network_test::runUntil([&] {
            answer_();
            return std::chrono::steady_clock::now() > until;
        });
        return sent();
    }
    static void setMoney(int game) {
        World::sharedInstance().user().setMoney(Money(object({{"1", game}, {"2", 0}})));
    }
    // A lot of `pieces` pieces of template `tpl` sold by `nick`.
    static core::Amf lot(int id, int tpl, std::string const& nick,
                         std::initializer_list<std::pair<std::string const, core::Amf>> extra = {},
                         int pieces = 1) {
        core::Amf row = object({{"id", id},
                                {"user", object({{"nick", nick}})},
                                {"item", object({{"id", "i" + std::to_string(id)},
                                                 {"itemTplId", tpl},
                                                 {"place", object({{"auction", pieces}})}})},
                                {"price", 100},
                                {"buyout", 300}});
        for (auto const& [key, value] : extra) row[key] = value;
        return row;
    }
    // The rows' module names from the top of the list down.
    static std::vector<std::string> rowNames(GUIAuctionBasePage const& page);

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
    std::shared_ptr<GUIFrame> harness;

private:
    // Replies, on the stream, to the auction commands not answered yet; the
    // count of commands sent.
    std::size_t answer_() {
        auto const commands = sent();
        for (; answered_ < commands.size(); ++answered_) {
            core::Amf const& command = commands[answered_];
            std::string const name = static_cast<std::string>(command["cmd"]);
            if (name.rfind("auction", 0) != 0) continue;
            core::Amf reply = object({{"seq", static_cast<int>(command["seq"])}});
            if (name == "auctionQuery") {
                reply["lots"] = lots_;
                reply["overflow"] = overflow_;
            }
            peer.pushStream(peers::HttpGamePeer::Answer::body(
                peers::HttpGamePeer::frame(network_test::encode(reply))));
        }
        return commands.size();
    }

    std::size_t answered_ = 0;
    core::Amf lots_ = object({});
    bool overflow_ = false;
};

inline std::vector<std::string> AuctionTest::rowNames(GUIAuctionBasePage const& page) {
    std::vector<std::string> out;
    auto const& list = page.getLotsList();
    // A vertical list keeps its newest item first: read from the top.
    for (int i = list->getListSize() - 1; i >= 0; --i)
        out.push_back(list->getListItem(i)->getModuleName());
    return out;
}

} // namespace auctiontest
