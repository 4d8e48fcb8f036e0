// The link windows' fixture: the main GUI in its normal state with the
// location's windows made through the location's port, the game peer on
// loopback, the links bar's and dialogs' skins mapped onto the test atlas,
// the player on area 1 with a clan hall configured (area 50), and helpers
// for the player's vigour, money and the links table. Everything is put back
// in TearDown.
#pragma once

#include "app/platform/MorvikPlatforms.h"
#include "app/thread/Dispatcher.h"
#include "gui/main/MainScreenTestSupport.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/SkillRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/commands/GameCommands.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "platform/base/FileUtils.h"
#include "support/AmfValues.h"
#include "support/TempDir.h"
#include "templates/FeatureSettings.h"
#include "templates/TemplateValues.h"
#include "user/DockVO.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <string>
#include <vector>

namespace linkstest {

using testing_support::object;

constexpr int kClanHall = 50;

class LinkWindowsTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        if (IsSkipped()) return;
        templates_test::resetWorldTables();
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        auto& frames = engine::SpriteFrameCache::shared();
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        std::vector<std::string> patterns = {"arealinks/loc_list_", "arealinks/loc_back_",
                                             "arealinks/stamina_back", "arealinks/stamina_fill",
                                             "general/frames/panel_yellow_"};
        for (char const* colour : {"green", "blue", "yellow", ""})
            for (char const* shade : {"_dark", "_light"})
                patterns.push_back(std::string("arealinks/btn_") + colour + shade);
        for (auto const& p : patterns)
            for (char const* s : suffix)
                frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                                      "static/data/gui/tilesets/" + p + s);
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(peer, "c-1"));
        sent_ = peer.commands().size();
        World& world = World::sharedInstance();
        world.setClanSettings(ClanSettings(object({{"clanHallAreaTplId", kClanHall}})));
        world.user().setArea(1);
        makeGui(256, 256);
        gui->setState(MainGUI::StateNormal);
        drain();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            World& world = World::sharedInstance();
            auto& s = world.user().getImpl();
            world.user().getBag().setItems({});
            world.user().setSkills({});
            s.tasks.clear();
            s.areaLinks.clear();
            s.agilT0 = s.agilT1 = 0;
            s.level = 0;
            s.targetEventAreaId = 0;
            s.clan = ClanVO();
            s.dock = DockVO();
            setMoney(0);
            world.user().setArea(0);
            MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
            templates_test::resetWorldTables();
        }
        MainScreenTest::TearDown();
    }

    // The area links table from rows of fields; "id" names each row.
    static void setLinks(std::vector<core::Amf> const& rows) {
        AmfLongMap<AreaLink> table;
        for (core::Amf const& row : rows) table.emplace(int(row["id"]), AreaLink(row));
        World::sharedInstance().setAndReInitAreaLinks(std::move(table));
    }
    // Vigour `agil` of `maxAgil`, at "agilCostMult" 100.
    void setAgil(double agil, double maxAgil) {
        auto& s = World::sharedInstance().user().getImpl();
        double const now = Morvik::Network::Default::getTime();
        World::sharedInstance().user().setSkills(
            AmfMap<double>(object({{"maxAgil", maxAgil}, {"agilCostMult", 100.0}})));
        s.agilT0 = now - agil;
        s.agilT1 = now + (maxAgil - agil);
    }
    static void setMoney(int game) {
        Money money;
        money.setGameCoins(game);
        World::sharedInstance().user().setMoney(money);
    }
    // The commands the peer got since the last call, waiting for `expected`.
    std::vector<core::Amf> commands(std::size_t expected = 0) {
        return network_test::newCommands(peer, sent_, expected, std::chrono::milliseconds(40));
    }
    std::vector<std::string> commandNames(std::size_t expected = 0) {
        std::vector<std::string> names;
        for (core::Amf const& c : commands(expected)) names.push_back(std::string(c["cmd"]));
        return names;
    }
    void push(GUIWidget& target, GUIWidget* sender, int eventId = 0) {
        target.onWidgetAction(sender, eventId, EvtWidgetPush, {});
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;

private:
    std::size_t sent_ = 0;
};

} // namespace linkstest
