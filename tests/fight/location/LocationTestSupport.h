// The location attack windows' fixture: the main screen's fixture with a
// main GUI of 1024 × 768 in its normal state, a game server peer on loopback
// receiving what is sent, the windows' skins mapped onto the test atlas, and
// the player "me" of level 10 on location 1 (a location that allows
// attacks). Tables, bag and player are put back in TearDown.
#pragma once

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/thread/Dispatcher.h"
#include "gui/main/MainScreenTestSupport.h"
#include "messages/records/ItemRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "platform/base/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/AmfValues.h"
#include "support/TempDir.h"
#include "templates/AreaTemplates.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"

#include <string>
#include <vector>

namespace locationtest {

using testing_support::object;

class LocationTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        if (IsSkipped()) return;
        templates_test::resetWorldTables();
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(peer, "c-1"));
        sent_ = peer.commands().size();
        auto& frames = engine::SpriteFrameCache::shared();
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        for (char const* skin : {"static/data/gui/tilesets/general/buttons/btn_red_blood_",
                                 "static/data/gui/tilesets/general/buttons/btn_green_green_h42_",
                                 "static/data/gui/tilesets/general/frames/panel_dark_yellow_",
                                 "static/data/gui/location/monster_back_"})
            for (char const* s : suffix)
                frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                                      std::string(skin) + s);
        makeGui(1024, 768);
        gui->setState(MainGUI::StateNormal);
        drain();
        World& world = World::sharedInstance();
        world.setAreas(AmfLongMap<Area>(object(
            {{"1", object({{"id", 1}})}, {"2", object({{"id", 2}, {"noAssaults", true}})}})));
        UserVO& me = world.user();
        me.setNick("me");
        me.setLevel(10);
        me.setArea(1);
        drain();
    }
    void TearDown() override {
        if (!IsSkipped()) {
            UserVO& me = World::sharedInstance().user();
            me.getBag().clear();
            me.setArea(0);
            me.setNick("");
            me.setLevel(0);
            me.reset("test");
            MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
            templates_test::resetWorldTables();
        }
        MainScreenTest::TearDown();
    }

    // The commands the peer got since the last call.
    // The commands the peer took since the last call, waiting for `expected`.
    std::vector<core::Amf> commands(std::size_t expected = 0) {
        return network_test::newCommands(peer, sent_, expected);
    }
    static std::string cmd(core::Amf const& command) {
        return static_cast<std::string>(command["cmd"]);
    }
    // The bag: item "i<template>" of each template, with its count in the
    // bag (and elsewhere when given).
    static void bag(std::vector<core::Amf> const& items) {
        core::Amf all = object({});
        for (auto const& item : items) all[static_cast<std::string>(item["id"])] = item;
        World::sharedInstance().user().getBag().setItems(AmfMap<ItemData>(all));
    }
    static core::Amf item(std::string const& id, int tplId, core::Amf places) {
        return object({{"id", id}, {"itemTplId", tplId}, {"place", places}});
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;

private:
    std::size_t sent_ = 0;
};

} // namespace locationtest
