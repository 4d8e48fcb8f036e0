// The chat tests' fixture: the main screen's fixture at a window size the
// test picks, in the normal state (so the main GUI has built its chat panel
// and message window), with chat channels, the "chatChannel" and "langs"
// enumerations, the fonts the chat uses and the player's nick "me". The
// Java stand-in answers the visible height (the keyboard's top). Messages
// are made from a small record. Everything is put back in TearDown.
#pragma once

#include "gui/main/MainScreenTestSupport.h"

#include "app/jni/JavaVmEnvironment.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "messages/records/ChatRecords.h"
#include "support/AmfValues.h"
#include "templates/ChatTemplates.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace chattest {

using testing_support::object;

// Channel numbers: "user" 1 (bit 1: private messages), "area" 2 (bit 2),
// "clan" 3 (bit 4, "checkClan"), "trade" 4 (bit 8, hidden in settings),
// "fightTeam" 6 (bit 16).
constexpr int kUser = 1, kArea = 2, kClan = 3, kTrade = 4, kFightTeam = 6;

struct Msg {
    std::string text = "hi";
    int channel = kArea;
    std::string from = "bob";
    std::vector<std::string> to = {};
    double time = 0;
    std::string system = "";
};

inline std::shared_ptr<ChatMessage> message(Msg const& m) {
    core::Amf to(core::Amf::TypeArray);
    for (std::size_t i = 0; i < m.to.size(); ++i) to[std::to_string(i)] = m.to[i];
    return std::make_shared<ChatMessage>(object({{"msg", m.text},
                                                 {"channel", m.channel},
                                                 {"from", m.from},
                                                 {"to", to},
                                                 {"system", m.system},
                                                 {"kind", 2},
                                                 {"msgTime", m.time}}));
}

class ChatTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        maintest::MainScreenTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_NE(testjvm::env(), nullptr);
        testjvm::reset();
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        for (char const* name : {"large.fnt", "large_bold.fnt", "normal_bold.fnt"}) {
            std::ifstream normal(fonts + "normal.fnt");
            std::ofstream(fonts + name) << normal.rdbuf();
        }
        templates_test::resetWorldTables();
        World& world = World::sharedInstance();
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"chatChannel", object({{"area", kArea},
                                                                {"clan", kClan},
                                                                {"trade", kTrade},
                                                                {"user", kUser},
                                                                {"fightTeam", kFightTeam}})},
                                        {"langs", object({{"ru", 1}, {"en", 2}, {"de", 4}})}})));
        auto channel = [](int number, int bit, core::Amf extra) {
            extra["channel"] = number;
            extra["bit"] = bit;
            return extra;
        };
        world.setChatChannels(AmfLongMap<ChatChannel>(object({
            {"1", channel(kUser, 1, object({{"code", "user"}}))},
            {"2", channel(kArea, 2, object({{"code", "area"}, {"langDepend", true}}))},
            {"3", channel(kClan, 4, object({{"code", "clan"}, {"checkFunction", "checkClan"}}))},
            {"4", channel(kTrade, 8, object({{"code", "trade"}, {"hideInSettings", true}}))},
            {"5", channel(kFightTeam, 16, object({{"code", "fightTeam"}}))},
        })));
        UserVO& user = World::sharedInstance().user();
        user.setNick("me");
        user.setChatState(true);
    }
    void TearDown() override {
        if (gui) gui->setState(MainGUI::StateNone);
        UserVO& user = World::sharedInstance().user();
        user.setNick("");
        user.setLevel(0);
        user.setChatState(false);
        templates_test::resetWorldTables();
        GUIChatPanel::inputRowWidth = 665;
        maintest::MainScreenTest::TearDown();
    }
    // A main GUI of that window size in the normal state; its chat panel.
    GUIChatPanel& makeScreen(int width, int height) {
        engine::GLView::shared().setFrameSize(float(width), float(height));
        engine::GLView::shared().setDesignSize({float(width), float(height)});
        makeGui(width, height);
        gui->setState(MainGUI::StateNormal);
        drain();
        return *slots().chatPanel;
    }

    GUIChatPanel& panel() { return *slots().chatPanel; }
};

} // namespace chattest
