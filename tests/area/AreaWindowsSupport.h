// The location windows' fixture: the toolkit fixture's GL frame, atlas and
// fonts (the bold and large faces are the test font under their names), a
// main GUI installed as World's, a game peer on loopback with the session
// entered, and the player's custom data, auto-use set, hidden-nicks
// attribute and area put back after each test.
#pragma once

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/TempDir.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace areatest {

class AreaWindowTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        if (IsSkipped()) return;
        std::filesystem::path const fonts =
            std::filesystem::path(engine::FileUtils::shared().getPackagePath()) /
            "assets/static/data/font";
        for (char const* name :
             {"normal_bold.fnt", "small_bold.fnt", "large.fnt", "large_bold.fnt"})
            std::filesystem::copy_file(fonts / "normal.fnt", fonts / name,
                                       std::filesystem::copy_options::overwrite_existing);
        oldWritable_ = engine::FileUtils::shared().getWritablePath();
        engine::FileUtils::shared().setWritablePath(dir.str());
        MorvikPlatforms::setHttpEnabled(true);
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        Detail::UserVOImpl& s = user().getImpl();
        saved_ = {s.fightListSettings, s.globalSettings, s.autoUseItems, s.attrs};
        previousGui_ = World::sharedInstance().gui();
        gui = MainGUI::create();
        MainGUI::install(gui);
        gui->setWidthAndHeight(gltest::kFrame, gltest::kFrame);
        scene->addChild(gui);
        connect();
    }
    void TearDown() override {
        if (gui) {
            MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
            scene->removeChild(gui);
            gui.reset();
            MainGUI::install(previousGui_);
            previousGui_.reset();
            Detail::UserVOImpl& s = user().getImpl();
            s.fightListSettings = saved_.fightListSettings;
            s.globalSettings = saved_.globalSettings;
            s.autoUseItems = saved_.autoUseItems;
            user().setAttrs(saved_.attrs);
            user().setArea(0);
            user().getBag().clear();
            templates_test::resetWorldTables();
            Model::sharedInstance()->clear();
            engine::FileUtils::shared().setWritablePath(oldWritable_);
        }
        guitest::ToolkitTest::TearDown();
    }

    static UserVO& user() { return World::sharedInstance().user(); }

    void connect() {
        ASSERT_TRUE(network_test::enterGame(peer, "c-1"));
        sent_ = peer.commands().size();
    }
    // The session goes: every command is refused from now on.
    static void disconnect() { MorvikServer::shared()->reset(MorvikServer::ResetWithLogout); }

    // The commands the peer received since the last call, once `expected`
    // of them came.
    std::vector<core::Amf> sent(std::size_t expected = 0) {
        return network_test::newCommands(peer, sent_, expected, std::chrono::milliseconds(150));
    }
    // Runs Model's queue.
    static void drain() { Model::sharedInstance()->update(0); }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
    std::shared_ptr<MainGUI> gui;

private:
    std::size_t sent_ = 0;
    std::string oldWritable_;
    std::shared_ptr<MainGUI> previousGui_;
    struct Saved {
        core::Amf fightListSettings, globalSettings;
        std::map<int, int> autoUseItems;
        std::map<std::string, int> attrs;
    } saved_;
};

} // namespace areatest
