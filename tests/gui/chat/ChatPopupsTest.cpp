// The players lists' popups and small widgets: the loot recipient popup
// (a stack goes to the distribution window, a single piece straight to the
// member, and it closes either way), the filter popup's stored records, the
// simple list view's bar and shadows and the definition button.
#include "gui/chat/ChatUserTestSupport.h"

#include "app/bus/Model.h"
#include "app/text/Base64.h"
#include "gui/controls/GUILoadableFrame.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/windows/chat/GUIButton.h"
#include "gui/windows/chat/GUIChatSettingsFrame.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "gui/windows/chat/GUIListViewSimple.h"
#include "gui/windows/profiles/GUILootPopup.h"
#include "gui/windows/profiles/GUIPartyItem.h"
#include "gui/windows/inventory/GUIQualityFilters.h"
#include "templates/Settings.h"
#include "gui/windows/chat/ChatUsersProvider.h"

#include <gtest/gtest.h>

namespace {

using namespace chatusertest;
using network_test::Recorder;

// Puts a party and a loot popup into the shared world, delivers pushes straight to widgets, and
// reads back what the peer was sent or which window calls were recorded. TearDown empties the
// players' tab filters because the user object outlives a test and saving a filter writes to it.
class ChatPopupsTest : public ChatUserTest {
protected:
    void TearDown() override {
        World::sharedInstance().user().getImpl().playersTabsFilters = core::Amf();
        ChatUserTest::TearDown();
    }
    // Calls the handler directly, without any touch handling. The sender tells apart the buttons
    // of a frame that has several; the loot popup goes by the parameter instead, which is the
    // row's index, so its sender may be null.
    static void push(GUIWidget& target, GUIWidget* sender, int parameter = 0) {
        target.onWidgetAction(sender, parameter, EvtWidgetPush, {});
    }
    // The loot popup of the screen over a party of "me" (leader) and "bob",
    // and a leader's loot item of that count.
    std::shared_ptr<GUIPartyItem> lootItem(int count) {
        // The popup is made before the party is filled in, so it starts without nicks and must
        // read them from the party when it opens.
        windows->lootPopup = GUILootPopup::create();
        windows->lootPopup->close();
        UserVO& me = World::sharedInstance().user();
        me.getParty().setId("p1");
        me.getParty().setMembers({BaseUser(object({{"nick", "me"}, {"leader", true}})),
                                  BaseUser(object({{"nick", "bob"}, {"level", 7}}))});
        // Under the leader's mode ("2"), the row offers the leader the choice.
        return GUIPartyItem::item(
            PartyItem(object({{"id", "it-1"}, {"itemTplId", 3}, {"place", object({{"2", count}})}})),
            {560, 166});
    }
    // Each stored value travels as Base64 over an encoded Amf. One that cannot be decoded still
    // adds an empty entry, so the size of the result equals the number of store commands sent.
    std::vector<core::Amf> stores() {
        std::vector<core::Amf> out;
        for (auto const& command : sent())
            if (cmd(command) == "storeCustomData") {
                core::Amf value;
                auto const bytes = Base64::decode(static_cast<std::string>(command["val"]));
                if (bytes) value.decode(bytes->data(), static_cast<int>(bytes->size()));
                out.push_back(value);
            }
        return out;
    }
};

TEST_F(ChatPopupsTest, AStackOpensTheDistributionAndThePopupCloses) {
    auto const item = lootItem(5);
    auto const& popup = windows->lootPopup;
    EXPECT_EQ(popup->getNicks().size(), 0u) << "made without a party";
    ASSERT_NE(item->getRecipientButton(), nullptr);
    // The item's own button hands itself to the popup and opens it, so this test needs no
    // setPartyItem call.
    push(*item->getRecipientButton(), item->getRecipientButton().get());
    ASSERT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->getNicks(), (std::vector<std::string>{"me", "bob"}));
    EXPECT_EQ(popup->getContent()->getWidgetCount(), 3) << "two rows and the heading";
    // Row 0 is "me" and row 1 is "bob". The count 5 makes it a stack, so the choice leads to the
    // distribution window with the whole count and not to a command.
    push(*popup, nullptr, 1);
    EXPECT_EQ(windows->calls, (std::vector<std::string>{"lootDistribution bob it-1 5"}));
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(ChatPopupsTest, OnePieceGoesStraightToTheMemberAndAGoneItemOnlyCloses) {
    goOnline();
    auto item = lootItem(1);
    auto const popup = windows->lootPopup;
    // The item is set by hand here, which leaves the recipient button out of this test.
    popup->setPartyItem(item);
    popup->open();
    push(*popup, nullptr, 1);
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "dropToPartyMember");
    EXPECT_EQ(std::string(commands[0]["itemId"]), "it-1");
    EXPECT_EQ(int(commands[0]["cnt"]), 1);
    EXPECT_EQ(std::string(commands[0]["nick"]), "bob");
    EXPECT_FALSE(popup->isOpen());

    popup->open();
    // The popup does not keep the item alive, so dropping the pointer held here makes it gone. A
    // push on a row then closes the popup without a window call or a second command; the one
    // counted below is still bob's.
    item.reset();
    push(*popup, nullptr, 0);
    EXPECT_FALSE(popup->isOpen());
    EXPECT_TRUE(windows->calls.empty());
    EXPECT_EQ(sent().size(), 1u);
}

TEST_F(ChatPopupsTest, ResetOnTheClanTabStoresTheDefaultsAndCloses) {
    goOnline();
    // The level cap must be set before the filter is made, because the range takes its maximum
    // from it.
    World::sharedInstance().setSettings(Settings(object({{"levelCap", 80}})));
    auto const clan = GUIChatUsersList::usersListView(GUIChatUsersList::Clan);
    auto const filter = GUIChatSettingsFrame::createFilter(clan);
    ASSERT_NE(filter->getLevelRange(), nullptr);
    EXPECT_EQ(filter->getLevelRange()->getMaxLevel(), 80);
    ASSERT_NE(filter->getSecondBox(), nullptr);
    EXPECT_TRUE(filter->getFirstBox()->getIsChecked()) << "offline players shown by default";
    Recorder closes(*Model::sharedInstance(), {Evt(373)});
    push(*filter, filter->getResetButton().get());
    drain();
    ASSERT_EQ(closes.of(Evt(373)).size(), 1u);
    EXPECT_EQ(getEventData(closes.of(Evt(373))[0], "type", 0), 11);
    (void)awaitSent(1);
    auto const stored = stores();
    ASSERT_EQ(stored.size(), 1u);
    core::Amf const& record = stored[0]["clan"];
    // With nothing changed by the player, the defaults span the whole range, from 0 to the cap of
    // 80, and leave offline players shown.
    EXPECT_EQ(int(record["levelFrom"]), 0);
    EXPECT_EQ(int(record["levelTo"]), 80);
    EXPECT_EQ(bool(record["injuredOnly"]), false);
    EXPECT_EQ(bool(record["offline"]), true);
}

TEST_F(ChatPopupsTest, SaveAppliesTheBoxesAndAGoneListDoesNothing) {
    World::sharedInstance().setSettings(Settings(object({{"levelCap", 80}})));
    auto friends = GUIChatUsersList::usersListView(GUIChatUsersList::Friends);
    auto const filter = GUIChatSettingsFrame::createFilter(friends);
    // The friends' filter has no level range, unlike the clan's.
    EXPECT_EQ(filter->getLevelRange(), nullptr);
    // One push unticks the box. That alone is not the result: saving is what carries the value to
    // the list's provider and to the user's stored filters, both read below without a session.
    push(*filter, filter->getFirstBox().get());
    push(*filter, filter->getSaveButton().get());
    EXPECT_FALSE(friends->getProvider()->getShowOffline());
    EXPECT_EQ(bool(World::sharedInstance().user().getPlayersTabsFilters()["friends"]["offline"]),
              false);
    // Lets the events of saving pass before the new recorder starts, so that its silence speaks
    // for the cancel push alone.
    drain();
    Recorder closes(*Model::sharedInstance(), {Evt(373)});
    // The filter frame does not own its list, so this drops the list while the frame and its
    // buttons live on.
    friends.reset();
    push(*filter, filter->getCancelButton().get());
    drain();
    EXPECT_TRUE(closes.of(Evt(373)).empty()) << "the list is gone: the push does nothing";
}

// A frame that counts its loads and unloads.
class CountedFrame : public GUIListViewSimpleItem<int> {
public:
    // Each frame is 40 high: two take 80 of the view's 100 and fit, three take 120 and overflow by
    // 20.
    CountedFrame() : GUIListViewSimpleItem<int>(50, 40) {}
    void onLoad() override { ++loads; }
    void onUnload() override { ++unloads; }
    int loads = 0, unloads = 0;
};

TEST_F(ChatPopupsTest, TheSimpleListShowsItsBarOnlyWhenTheContentIsTaller) {
    auto view = GUIListViewSimple::listView({100, 100});
    // On the screen, so that the frames run the size changes' actions.
    gui->addWidget(view);
    auto first = Morvik::create<CountedFrame>();
    auto second = Morvik::create<CountedFrame>();
    view->addItem(first);
    view->addItem(second);
    step(3);
    EXPECT_EQ(first->loads, 1);
    EXPECT_FALSE(view->getScroll()->getIsVisible()) << "80 of 100: no bar";
    EXPECT_FALSE(view->getTopShadow()->getIsVisible());
    EXPECT_FALSE(view->getBottomShadow()->getIsVisible());
    auto third = Morvik::create<CountedFrame>();
    view->addItem(third);
    step(3);
    EXPECT_TRUE(view->getScroll()->getIsVisible());
    // The scroll length is the part that does not fit, 120 - 100 = 20. At position 0 the hidden
    // part lies below, so the bottom shadow shows and the top one does not.
    EXPECT_EQ(view->getScroll()->getScrollLength(), 20);
    EXPECT_EQ(view->getScroll()->getScrollPosition(), 0);
    EXPECT_FALSE(view->getTopShadow()->getIsVisible());
    EXPECT_TRUE(view->getBottomShadow()->getIsVisible());
    // Removing a single item unloads it, whereas clear() below empties the content without calling
    // onUnload.
    view->removeItem(third);
    EXPECT_EQ(third->unloads, 1);
    view->clear();
    EXPECT_EQ(first->unloads, 0) << "clearing unloads nothing";
    EXPECT_EQ(view->getContent()->getWidgetCount(), 0);
    // The GUI belongs to the fixture, so the view made here is taken off it again.
    gui->removeWidget(view);
}

TEST_F(ChatPopupsTest, ADisabledButtonIgnoresPushesAndIsDimmed) {
    int pushes = 0;
    auto content = GUIFrame::frame(40, 20);
    auto button = GUIButton::button({content, [&] { ++pushes; },
                                     Tileset::tilesetWithPattern(
                                         0, "static/data/gui/tilesets/general/frames/panel_", 8)});
    push(*button, button.get());
    EXPECT_EQ(pushes, 1);
    // The push goes straight to the button's handler, so the button itself has to refuse it.
    // Disabling also takes the content's opacity from 255 down to 60, and enabling restores both.
    button->setEnabled(false);
    push(*button, button.get());
    EXPECT_EQ(pushes, 1);
    EXPECT_EQ(content->getOpacity(), 60);
    button->setEnabled(true);
    EXPECT_EQ(content->getOpacity(), 255);
    push(*button, button.get());
    EXPECT_EQ(pushes, 2);
}

} // namespace
