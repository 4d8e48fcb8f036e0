// The chat panel's channel tabs: ids and node ids, the default channel of a
// tab, the unread counter over 99 kept messages, switching, the plus tab and
// removal, the saved form and its restoring.
#include "gui/chat/ChatTestSupport.h"

#include "app/bus/Model.h"
#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "network/NetworkTestSupport.h"
#include "templates/FeatureSettings.h"
#include "templates/Settings.h"
#include "user/ChatTabData.h"
#include "user/ChatVO.h"
#include "user/UserVOImpl.h"

#include <gtest/gtest.h>

namespace {

using namespace chattest;

class ChannelTabsTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        if (IsSkipped()) return;
        makeScreen(1024, 768);
        strip = panel().getChannelTabPanel();
    }
    // Makes an ordinary tab, neither virtual nor the plus tab. The unread flag is off unless asked
    // for, so a tab counts messages only where a test wants it.
    std::shared_ptr<GUIChatChannelTab> add(std::string id, int mask, bool unread = false) {
        ChatTabData data(std::move(id), "T", mask, {}, {}, false, unread);
        return strip->addTab(data, false);
    }
    // Through the player's chat model, as a server message arrives.
    void deliver(Msg const& m) {
        // The message is queued and then run at once, so the tabs already hold it when this
        // returns.
        Model::sharedInstance()->scheduleEvent(EvtChatMessage, {{"chatMessage", message(m)}});
        drain();
    }
    std::shared_ptr<GUIChannelTabPanel> strip;
};

TEST_F(ChannelTabsTest, TabsAreNumberedInOrderAndAnEmptyIdGetsAFreshOneEvenWithinOneTime) {
    ChatTabData first("", "A", 2, {}, {}, false, false);
    ChatTabData second("", "B", 2, {}, {}, false, false);
    ChatTabData plus;
    auto a = strip->addTab(first, false);
    auto p = strip->addTab(plus, true);
    auto b = strip->addTab(second, false);
    // rfind with a start of 0 matches at the very beginning alone, so this checks the prefix.
    EXPECT_EQ(first.getId().rfind("chatTab#", 0), 0u) << first.getId();
    EXPECT_EQ(a->getData().getId(), first.getId()) << "written back into the caller's record";
    EXPECT_NE(first.getId(), second.getId()) << "two tabs made at one server time";
    EXPECT_EQ(a->getId(), 0);
    // The plus tab has a fixed id, yet it uses up a place in the numbering: the tabs read 0, plus,
    // 2, 3. Node ids are therefore not positions among the ordinary tabs.
    EXPECT_EQ(p->getId(), GUIChatChannelTab::kPlusTabId);
    EXPECT_EQ(b->getId(), 2) << "the plus tab took a number too";
    ChatTabData named("mine", "C", 2, {}, {}, false, false);
    EXPECT_EQ(strip->addTab(named, false)->getData().getId(), "mine");
    EXPECT_EQ(strip->tabByDataId("mine")->getId(), 3);
    // The lookup minds upper and lower case and gives null when there is no match.
    EXPECT_EQ(strip->tabByDataId("MINE"), nullptr);
}

TEST_F(ChannelTabsTest, TheDefaultChannelIsTheFirstOfferedOneInsideTheMask) {
    struct Case {
        int mask;
        bool virtualMode;
        int expected;
        // Each mask bit stands for a channel: 1 private, 2 area, 4 clan, 8 the one hidden in
        // settings, 16 the battle team. An expected 0 means the tab has no default channel.
        char const* what;
    } const cases[] = {
        {0, false, 0, "the plus tab's mask"},
        {1, false, 0, "the private channel is never a default"},
        {2 | 4, false, kArea, "the first in record order"},
        {4, false, 0, "the clan check fails without a clan"},
        {8, false, 0, "hidden in settings"},
        {2 | 16, true, 0, "a virtual tab gets none"},
    };
    for (Case const& c : cases) {
        ChatTabData data("", "T", c.mask, {}, {}, c.virtualMode, false);
        EXPECT_EQ(strip->addTab(data, false)->getSelectedChannel(), c.expected) << c.what;
    }
    // The same filter without the choice of a first one: of the four bits, 4 fails for want of a
    // clan and 8 is hidden, which leaves the area and the team channel.
    EXPECT_EQ(GUIChatPanel::channelsOfTabMask(2 | 4 | 8 | 16), (std::set<int>{kArea, kFightTeam}));
}

TEST_F(ChannelTabsTest, HundredMessagesToThePlayerKeepNinetyNineAndCountThemUntilTheSwitch) {
    auto current = add("cur", 2 | 1);
    auto other = add("other", 2 | 1, true);
    // Two steps are needed: the strip marks the tab as selected, while the panel keeps its own
    // current tab and message list and learns of the change from onSwitchToTab.
    strip->selectTabById(current->getId(), false);
    panel().onSwitchToTab(current);
    for (int i = 0; i < 100; ++i)
        deliver({"m" + std::to_string(i), kArea, "bob", {"me"}, double(i)});
    EXPECT_EQ(other->getMessages().size(), 99u);
    // The times run from 0 to 99, so the hundredth message pushes out "m0" and the list starts at
    // "m1". The counter works on times and loses the dropped one along with its message.
    EXPECT_EQ(other->getMessages().front()->getMsg(), "m1");
    EXPECT_EQ(other->getUnreadCount(), 99u) << "the dropped message's time went with it";
    ASSERT_TRUE(other->getUnreadFrame());
    EXPECT_TRUE(other->getUnreadFrame()->getIsVisible());
    EXPECT_EQ(other->getUnreadLabel()->getString(), "99");
    EXPECT_EQ(current->getUnreadCount(), 0u) << "the current tab counts nothing";
    EXPECT_EQ(panel().getMessageList()->getListSize(), 99)
        << "the current tab drops its first line";

    // Equal times count once; private messages and messages to others never.
    for (auto const& m :
         {Msg{"same", kArea, "bob", {"me"}, 100}, Msg{"same", kArea, "bob", {"me"}, 100},
          Msg{"private", kUser, "bob", {"me"}, 101}, Msg{"others", kArea, "bob", {"ann"}, 102}})
        deliver(m);
    // Before the loop the counted times are 1 to 99. Four new messages push out times 1 to 4,
    // leaving 95, and the doubled message adds time 100 once: 96.
    EXPECT_EQ(other->getUnreadCount(), 96u) << "four dropped, one new time";

    strip->selectTabById(other->getId(), false);
    panel().onSwitchToTab(other);
    // Switching empties the counter but keeps the messages: the panel's list is refilled with the
    // 99 the tab had stored while it was in the background.
    EXPECT_EQ(panel().getCurrentTabId(), other->getId());
    EXPECT_EQ(panel().getMessageList()->getListSize(), 99);
    EXPECT_FALSE(other->getUnreadFrame()->getIsVisible());
    EXPECT_EQ(other->getUnreadLabel()->getString(), "");
}

TEST_F(ChannelTabsTest, ThePlusTabMakesANewTabWithItsSettingsAndComesBackWhenOneGoes) {
    for (char const* id : {"a", "b", "c"}) add(id, 2);
    ChatTabData plus;
    strip->addTab(plus, true);
    int const plusId = GUIChatChannelTab::kPlusTabId;
    auto tapPlus = [&] {
        // The id of the selected tab travels as the third number of the event's value, hence the
        // cast to float.
        panel().onWidgetAction(strip.get(), 0, EvtWidgetOtherSelected, {0, 0, float(plusId)});
    };
    tapPlus();
    ASSERT_EQ(strip->getTabCount(), 5) << "four tabs and the plus tab";
    EXPECT_TRUE(strip->getTabById(plusId));
    auto fresh = GUIChannelTabPanel::tabToChannelTab(strip->getSelectedTab());
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->getData().getTitle(), "Новая вкладка");
    EXPECT_EQ(panel().getCurrentTabId(), fresh->getId());
    EXPECT_TRUE(fresh->getIsGearPressed()) << "its settings open at once";
    // From four tabs the tap makes the fifth, and with five the plus tab goes away. The total
    // stays at 5 in both checks, so the plus tab has to be looked up by its id to tell them apart.
    tapPlus();
    EXPECT_EQ(strip->getTabCount(), 5) << "five tabs and no plus tab";
    EXPECT_FALSE(strip->getTabById(plusId));

    // The game's own tabs can always go; the last ordinary one cannot.
    EXPECT_TRUE(panel().canRemoveChannelTab("chatTab#clan"));
    // Several ordinary tabs are left at this point; the same question is asked again at the end,
    // when "a" is the last one.
    EXPECT_TRUE(panel().canRemoveChannelTab("a"));
    auto current = GUIChannelTabPanel::tabToChannelTab(strip->getSelectedTab());
    panel().removeChannelTab(current);
    EXPECT_TRUE(strip->getTabById(plusId)) << "back at four tabs";
    // The removed tab was the current one, so the panel needs another to show and takes the first
    // in the strip.
    EXPECT_EQ(panel().getCurrentTabId(), strip->getChatChannelTabs().front()->getId())
        << "the current tab went: the first is current";
    for (auto const& tab : strip->getChatChannelTabs())
        if (tab->getId() != plusId && tab->getData().getId() != "a") panel().removeChannelTab(tab);
    EXPECT_FALSE(panel().canRemoveChannelTab("a"));
}

TEST_F(ChannelTabsTest, TheGameAddsTheDefaultGroupAndBattleTabsAndTakesThemAway) {
    // Below the trade and party-search levels, in no group.
    World& world = World::sharedInstance();
    world.setSettings(Settings(object({{"tradeMinLevel", 5}})));
    world.setPartySettings(PartySettings(object({{"minLevel", 5}})));
    // Level 1 is under both limits of 5, so the trade and party-search tabs stay out and the
    // common tab is the sole default.
    world.user().setLevel(1);
    panel().onUserInfo();
    auto tabs = strip->getChatChannelTabs();
    ASSERT_EQ(tabs.size(), 2u) << "a new player: the common tab and the plus tab";
    EXPECT_EQ(tabs[0]->getData().getId(), "chatTab#common");
    EXPECT_EQ(tabs[0]->getData().getMask(), 1 | 2) << "private messages and the area";
    EXPECT_EQ(tabs[1]->getId(), GUIChatChannelTab::kPlusTabId);
    EXPECT_EQ(panel().getCurrentTabId(), tabs[0]->getId());
    // The defaults are added when the strip has no tabs; a second call finds two and changes
    // nothing.
    panel().onUserInfo();
    EXPECT_EQ(strip->getTabCount(), 2) << "only an empty strip";

    auto const& model = Model::sharedInstance();
    // The join is reported twice on purpose: the tab is looked up by its data id, so the second
    // report must not add another. It goes in ahead of the plus tab and becomes the current one.
    for (int i = 0; i < 2; ++i) model->dispatchEvent(EvtGroupInOut, {{"party", true}});
    tabs = strip->getChatChannelTabs();
    ASSERT_EQ(tabs.size(), 3u) << "joined twice, one tab";
    EXPECT_EQ(tabs[1]->getData().getId(), "chatTab#party");
    EXPECT_EQ(tabs[1]->getData().getTitle(), "Групповой");
    EXPECT_TRUE(tabs[1]->getData().getShowUnreadMessages());
    EXPECT_EQ(tabs[2]->getId(), GUIChatChannelTab::kPlusTabId) << "the plus tab stays last";
    EXPECT_EQ(panel().getCurrentTabId(), tabs[1]->getId());
    model->dispatchEvent(EvtGroupInOut, {{"party", false}});
    EXPECT_FALSE(strip->tabByDataId("chatTab#party"));

    FightModel::shared()->dispatchEvent(Evt(34), {});
    // The battle tab is virtual: it becomes current like the group tab, but it lives as long as
    // the battle and is left out of the saved form. When it goes, the first tab takes over.
    auto team = strip->tabByDataId("team");
    ASSERT_TRUE(team);
    EXPECT_TRUE(team->getData().getVitualMode());
    EXPECT_EQ(panel().getCurrentTabId(), team->getId());
    EXPECT_TRUE(strip->savedTabs().isset("chatTab#common"));
    EXPECT_FALSE(strip->savedTabs().isset("team"));
    FightModel::shared()->dispatchEvent(Evt(35), {});
    EXPECT_FALSE(strip->tabByDataId("team"));
    EXPECT_EQ(panel().getCurrentTabId(), strip->getChatChannelTabs().front()->getId());
}

TEST_F(ChannelTabsTest, TheSavedFormKeepsTheConfigurableTabsAndTheirPlaces) {
    // An undefined value says there is nothing to save, which is also the answer when the plus tab
    // is the only one.
    EXPECT_TRUE(strip->savedTabs().isUndef()) << "no tab";
    ChatTabData plus;
    strip->addTab(plus, true);
    EXPECT_TRUE(strip->savedTabs().isUndef()) << "the plus tab alone saves nothing";
    ChatTabData team("team", "Бой", 16, {}, {}, true, true);
    strip->addTab(team, false);
    ChatTabData own("own", "Мой", 2 | 1, {"log", "fight"}, {"x"}, false, true);
    strip->addTab(own, false);
    core::Amf saved = strip->savedTabs();
    ASSERT_TRUE(saved.isArray());
    // The entries sit under string keys, which size() does not count, so it reads 0 although "own"
    // is there. Use isset() to look for a tab.
    ASSERT_EQ(saved.size(), 0);
    ASSERT_TRUE(saved.isset("own"));
    EXPECT_FALSE(saved.isset("team")) << "virtual tabs are not saved";
    core::Amf& entry = saved["own"];
    EXPECT_EQ(static_cast<std::string>(entry["title"]), "Мой");
    EXPECT_EQ(static_cast<int>(entry["mask"]), 3);
    // The places are counted over the whole strip: plus 0, "team" 1, "own" 2. Gaps are left where
    // unsaved tabs stood, so reading back must sort by "order" and not expect a run from 0.
    EXPECT_EQ(static_cast<int>(entry["order"]), 2) << "the plus and the virtual tab count";
    EXPECT_TRUE(static_cast<bool>(entry["showUnread"]));
    EXPECT_EQ(static_cast<std::string>(entry["sysOff"][1]), "fight");
    EXPECT_FALSE(entry.isset("sysOn"));

    // Read back: by "order", one per place, a missing id from the key.
    core::Amf value = object({{"tabs", object({
                                           {"a", object({{"order", 5}, {"title", "A"}})},
                                           {"b", object({{"order", 1}, {"mask", 3}})},
                                           {"c", object({{"order", 5}, {"id", "cc"}})},
                                           {"d", core::Amf(7)},
                                       })}});
    // Places 1 and 5 are taken. "b" has no id of its own and takes its key; "c" replaces "a" at
    // place 5 and keeps its own id "cc"; "d" is a number instead of a record and is skipped.
    auto const tabs = readSavedChatTabs(value);
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0].data.getId(), "b");
    EXPECT_EQ(tabs[0].data.getMask(), 3);
    EXPECT_EQ(tabs[1].data.getId(), "cc") << "the later of one place";
    EXPECT_TRUE(readSavedChatTabs(core::Amf(3)).empty());
}

// The saved "chat" record when the player enters: what still makes sense is
// restored by its places; a team battle's tab comes back; nothing left, the
// default set.
TEST_F(ChannelTabsTest, TheSavedTabsComeBackByTheirPlacesOrTheDefaultSetWhenNoneFits) {
    World& world = World::sharedInstance();
    UserVO& me = world.user();
    world.setSettings(Settings(object({{"tradeMinLevel", 5}})));
    world.setPartySettings(PartySettings(object({{"minLevel", 5}})));
    me.setLevel(1);
    // The codes matter for the battle tab further down: of these four kinds it keeps "fight" and
    // "break" and turns off "log" and "drop".
    world.setMsgTypes(AmfMap<MsgType>(object({{"a", object({{"code", "fight"}})},
                                              {"b", object({{"code", "log"}})},
                                              {"c", object({{"code", "break"}})},
                                              {"d", object({{"code", "drop"}})}})));
    auto restore = [&](core::Amf saved) {
        // The restore reads the record from the player, so it has to be stored there before the
        // panel is asked to rebuild its tabs.
        me.getImpl().chatTabs = std::move(saved);
        panel().setChannelTabsSettings();
    };
    auto ids = [&] {
        std::vector<std::string> out;
        for (auto const& tab : strip->getChatChannelTabs())
            out.push_back(tab->getId() == GUIChatChannelTab::kPlusTabId ? "+"
                                                                        : tab->getData().getId());
        return out;
    };
    auto current = [&] {
        for (auto const& tab : strip->getChatChannelTabs())
            if (tab->getId() == panel().getCurrentTabId()) return tab->getData().getId();
        // Reached when the panel's current id matches no tab in the strip; the comparison with an
        // expected id then fails with an empty string.
        return std::string();
    };

    // The default set is put in first, so each restore below also has to clear away the tabs that
    // were there before it.
    panel().onUserInfo();
    restore(core::Amf());
    EXPECT_EQ(ids(), (std::vector<std::string>{"chatTab#common", "+"})) << "nothing saved";

    // The clan channel fails without a clan: that tab goes and frees its
    // place for the later entry that shares it.
    restore(object({{"tabs", object({{"mine", object({{"order", 2}, {"mask", 1 | 2}})},
                                     {"only", object({{"order", 1}, {"mask", 1}})},
                                     {"zclan", object({{"order", 1}, {"mask", 1 | 4}})},
                                     {"late", object({{"order", 3}, {"mask", 2}})}})}}));
    // The tabs stand by places 1, 2 and 3, not by their keys. If place 1 were settled before the
    // clan check, "zclan" could win it and then drop out, and "only" would be lost with it.
    EXPECT_EQ(ids(), (std::vector<std::string>{"only", "mine", "late", "+"}));
    EXPECT_EQ(current(), "only");

    restore(object({{"tabs", object({{"clan", object({{"order", 1}, {"mask", 1 | 4}})}})}}));
    EXPECT_EQ(ids(), (std::vector<std::string>{"chatTab#common", "+"})) << "all fail: defaults";

    // In a team battle the restore brings its tab back and selects it,
    // unless the player does not want it selected.
    auto const& fight = FightModel::shared();
    // Both flags are set, as the tab belongs to a running battle between teams.
    fight->setStarted(true);
    fight->setTeamBattle(true);
    core::Amf const one = object({{"tabs", object({{"mine", object({{"mask", 3}})}})}});
    restore(one);
    EXPECT_EQ(ids(), (std::vector<std::string>{"mine", "team", "+"}));
    EXPECT_EQ(current(), "team");
    auto team = strip->tabByDataId("team");
    std::vector<std::string> const hidden{"log", "drop"};
    EXPECT_EQ(team->getData().getSysOff(), hidden) << "every kind but fight, break, important";
    me.getImpl().globalSettings = object({{"autoSelectTeamTab", false}});
    restore(one);
    // The team tab is still restored; the setting merely keeps it from being selected, so the
    // first saved tab stays current.
    EXPECT_EQ(current(), "mine");
    me.getImpl().globalSettings = core::Amf();
    // The fight model and the player are shared with other tests, so the battle flags, the
    // settings and the saved tabs are put back by hand.
    fight->setStarted(false);
    fight->setTeamBattle(false);
    me.getImpl().chatTabs = core::Amf();
}

TEST_F(ChannelTabsTest, ALevelAddsItsTabOnceWhenReachedExactly) {
    World& world = World::sharedInstance();
    UserVO& me = world.user();
    world.setSettings(Settings(object({{"tradeMinLevel", 5}})));
    world.setPartySettings(PartySettings(object({{"minLevel", 9}})));
    me.setLevel(1);
    panel().onUserInfo();
    // Level 4 is too low, 5 adds the trade tab, 6 adds nothing, and the return to 5 finds the tab
    // already there. The party-search level of 9 is never reached, so that tab must not appear.
    for (int level : {4, 5, 6, 5}) {
        me.setLevel(level);
        panel().onLevelChange();
    }
    auto tabs = strip->getChatChannelTabs();
    ASSERT_EQ(tabs.size(), 3u) << "common, one trade tab, plus";
    auto trade = strip->tabByDataId("chatTab#trade");
    ASSERT_TRUE(trade);
    EXPECT_TRUE(trade->getData().getShowUnreadMessages());
    EXPECT_EQ(trade->getData().getMask(), 1 | 8);
    // The new tab is selected as soon as it is added, and the plus tab is still moved behind it.
    EXPECT_EQ(panel().getCurrentTabId(), trade->getId());
    EXPECT_EQ(tabs.back()->getId(), GUIChatChannelTab::kPlusTabId);
    EXPECT_TRUE(strip->savedTabs().isset("chatTab#trade")) << "saved at once";
}

} // namespace
