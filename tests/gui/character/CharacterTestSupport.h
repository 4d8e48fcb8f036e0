// The character window tests' fixture: the inventory fixture (a main GUI,
// the item tables, the bag) with the fonts the character windows use, the
// doll's cell and silhouette pictures as 16 × 16 frames of the test atlas,
// a skill table of three visible skills in two groups and an invisible one,
// the slot enums of the hero ("leftHand" 1, "rightHand" 2, "neck" 4) and a
// game server peer on loopback the session talks to. The tables, the bag,
// the presets and the global settings are put back in TearDown.
#pragma once

#include "gui/inventory/InventoryTestSupport.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/screen/ScreenPort.h"
#include "app/thread/Dispatcher.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GUIRoot.h"
#include "messages/records/SkillRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/TempDir.h"
#include "templates/Settings.h"

#include <fstream>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

namespace charactertest {

using testing_support::object;

// The alerts the windows open, with their buttons; button(title) is the
// last alert's button of that title.
struct RecordingScreen : ScreenPort {
    struct Alert {
        std::string title, text;
        std::list<GUIAlertButtonWithTag> buttons;
    };
    void showAlert(std::string const& title, std::string const& text,
                   std::list<GUIAlertButtonWithTag> const& buttons, bool, bool,
                   std::function<void()> const&) override {
        alerts.push_back({title, text, buttons});
    }
    void showLoader(std::string const&) override {}
    void hideLoader() override {}
    void detachCurrentWithIME() override {}
    void resetForLogin() override {}
    void addMainGuiAction(int, Evt) override {}
    GUIAlertButtonWithTag const& button(std::string const& title) const {
        for (auto const& b : alerts.back().buttons)
            if (b.getTitle() == title) return b;
        throw std::out_of_range(title);
    }
    std::vector<Alert> alerts;
};

// A main GUI that records the item information it is asked to open.
struct RecordingRoot : GUIRoot {
    GUIFrame* rootFrame() override { return frame.get(); }
    bool isFightMode() const override { return false; }
    int showAltForWidget(GUIWidget*, EventData const&) override { return 0; }
    void hideAltForWidget(int) override {}
    void openItemInfo(EventData const& payload) override { payloads.push_back(payload); }
    std::shared_ptr<GUIFrame> frame = GUIFrame::frame(100, 100);
    std::vector<EventData> payloads;
};

class CharacterTest : public inventorytest::InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        for (char const* copy : {"large.fnt", "large_bold.fnt"}) {
            std::ifstream normal(fonts + "normal.fnt");
            std::ofstream(fonts + copy) << normal.rdbuf();
        }
        auto& frames = engine::SpriteFrameCache::shared();
        for (char const* name :
             {"static/data/gui/userInfo/cellSmall.png", "static/data/gui/userInfo/cellBig.png",
              "static/data/gui/userInfo/cellLong.png", "static/data/gui/userInfo/hand.png",
              "static/data/gui/slots/smallQuestionIcon.png",
              "static/data/gui/slots/bigQuestionIcon.png"})
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), name);
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(
            object({{"slotMask", object({{"leftHand", 1}, {"rightHand", 2}, {"neck", 4}})}})));
        world.setSkillGroups(AmfLongMap<SkillGroup>(object({
            {"1", object({{"id", 1}, {"title", "Основные"}})},
            {"2", object({{"id", 2}, {"title", "Защита"}})},
        })));
        world.setSkills(AmfMap<Skill>(object({
            {"str", skill("str", "Сила", 1)},
            {"agi", skill("agi", "Ловкость", 1)},
            {"armor", skill("armor", "Броня", 2)},
            {"hidden",
             object(
                 {{"code", "hidden"}, {"title", "Скрыто"}, {"groupId", 1}, {"visibility", false}})},
        })));
    }
    void TearDown() override {
        // The player as a new one is: no presets, no global settings.
        World::sharedInstance().user().reset("");
        World::sharedInstance().user().setPresets({});
        if (channel_) MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        InventoryTest::TearDown();
    }
    static core::Amf skill(char const* code, char const* title, int group) {
        return object({{"code", code}, {"title", title}, {"groupId", group}, {"visibility", true}});
    }
    // The session on the peer; the commands after "enter" with commandsAfterEnter.
    void enterGame() {
        engine::FileUtils::shared().setWritablePath(dir.str());
        MorvikPlatforms::setHttpEnabled(true);
        MorvikServer::shared()->setSession(std::make_unique<SessionDescriptor>(object(
            {{"http", peer.url()}, {"cid", "c-17"}, {"key", "k"}, {"lang", "ru"}, {"env", 3}})));
        MorvikServer::shared()->enter();
        channel_ = true;
        ASSERT_TRUE(network_test::runUntil([&] { return !peer.commands().empty(); }));
    }
    // Waits until `count` commands after "enter" (or after the last
    // markCommands) have come, or a moment has passed, and returns those
    // that came, less the client's idle pings.
    std::vector<core::Amf> commandsAfterEnter(std::size_t count) {
        network_test::runUntil(
            [&] { return network_test::commandsBesidesPings(peer, seen_).size() >= count; });
        return network_test::commandsBesidesPings(peer, seen_);
    }
    // For checks that nothing more is sent: the commands after a short while.
    std::vector<core::Amf> commandsAfterAWhile() {
        network_test::runFor(std::chrono::milliseconds(300));
        return commandsAfterEnter(0);
    }
    // Later counts leave out what was sent so far.
    void markCommands() {
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        seen_ = peer.commands().size();
    }
    static void setPresets(std::vector<core::Amf> const& presets) {
        core::Amf table = object({});
        for (auto const& preset : presets)
            table[std::to_string(static_cast<int>(preset["id"]))] = preset;
        World::sharedInstance().user().setPresets(AmfLongMap<Preset>(table));
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;

private:
    bool channel_ = false;
    std::size_t seen_ = 1;
};

} // namespace charactertest
