// The user menu against a game server peer on loopback: its request, its
// rows from the record of the reply (failed or not; none, and the popup
// closed, without one), a chosen row acting on the next drain and closing
// the popups, its size beside the owner, and the chat input's nick box
// opening it.
#include "gui/chat/ChatUserTestSupport.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/chat/ChatUserActions.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/chat/GUIChatWidgets.h"
#include "gui/windows/chat/GUIUserMenu.h"
#include "support/ScreenOrder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace chatusertest;
using network_test::Recorder;

using UserMenuTest = ChatUserTest;

// Two menus are made in turn, the first fed a failed reply and the second a successful one. The
// counts given to awaitSent run on through the test: 1 and 2 are the menus' own requests, 3 is the
// friend request that the chosen row sends, read at index 2.
TEST_F(UserMenuTest, TheMenuAsksForThePlayerAndActsOnTheChosenRowAtTheNextDrain) {
    goOnline();
    auto menu = GUIUserMenu::userMenu("bob", 0, nullptr);
    auto const first = awaitSent(1);
    ASSERT_EQ(cmd(first[0]), "getUserPubData");
    EXPECT_EQ(static_cast<std::string>(first[0]["nick"]), "bob");
    EXPECT_FALSE(menu->getBody()->getIsVisible()) << "hidden until the reply";
    EXPECT_EQ(menu->getTitle()->getString(), "bob");
    // The menu accepts a reply by this number. It must be above 0 here, because 0 is what the menu
    // reports once its reply has been taken.
    int const seq = menu->getPubDataSeq();
    ASSERT_GT(seq, 0);

    auto const& model = Model::sharedInstance();
    BaseUser const bob = user(object({{"nick", "bob"}, {"online", true}}));
    // The record and status are good and the nick matches, so the number alone can make the menu
    // pass this reply over and keep waiting for its own.
    model->dispatchEvent(Evt(214), {{"seq", seq + 1}, {"status", true}, {"user", bob}});
    EXPECT_EQ(menu->getPubDataSeq(), seq) << "another request's reply";
    model->dispatchEvent(Evt(214), {{"seq", seq}, {"status", false}, {"user", bob}});
    EXPECT_GT(menu->getList()->getListSize(), 0) << "a failed reply's record gives its rows";
    EXPECT_TRUE(menu->getBody()->getIsVisible());
    EXPECT_EQ(menu->getUser().getNick(), "bob");
    menu.reset(); // its rows would act on the next menu's choice too

    auto again = GUIUserMenu::userMenu("bob", 0, nullptr);
    awaitSent(2);
    model->dispatchEvent(Evt(214),
                         {{"seq", again->getPubDataSeq()}, {"status", true}, {"user", bob}});
    EXPECT_EQ(again->getPubDataSeq(), 0);
    EXPECT_TRUE(again->getBody()->getIsVisible());
    EXPECT_EQ(again->getUser().getNick(), "bob");
    ASSERT_GT(again->getList()->getListSize(), 0);

    // Added highest id first; each new row goes first in the list's
    // column, which stacks from the bottom up: the highest stands on top.
    std::map<int, GUIChatUserExtension::Item> const three{
        {118, {"a", "", {1, 2, 3}}}, {120, {"b", "", {1, 2, 3}}}, {131, {"c", "", {1, 2, 3}}}};
    // This replaces the rows that the reply made: the size below is exactly 3, not 3 more than
    // before.
    again->setButtons(three);
    auto const& list = again->getList();
    ASSERT_EQ(list->getListSize(), 3);
    std::vector<int> top_down;
    std::vector<std::shared_ptr<GUIWidget>> rows;
    // Item 0 is the lowest row, so going from 2 down to 0 collects the rows in screen order, and
    // rows[0] is the one with event 131.
    for (int i = 2; i >= 0; --i) rows.push_back(list->getListItem(i));
    for (auto const& row : rows) top_down.push_back(row->getEvent());
    EXPECT_EQ(top_down, (std::vector<int>{131, 120, 118}));

    // A push with parameter 0 does nothing; a row's acts on the next drain.
    Recorder heard(*model, {Evt(353), Evt(373), Evt(354)});
    again->onWidgetAction(nullptr, 0, EvtWidgetPush, {});
    // A row's action is queued, so without this drain the empty check below would pass even if the
    // push had chosen something.
    drain();
    EXPECT_TRUE(heard.of(Evt(353)).empty());
    again->onWidgetAction(rows[0].get(), 126, EvtWidgetPush, {});
    EXPECT_TRUE(heard.of(Evt(353)).empty()) << "queued, not dispatched";
    drain();
    ASSERT_EQ(heard.of(Evt(353)).size(), 1u);
    ASSERT_EQ(heard.of(Evt(373)).size(), 1u) << "the action ran, then every popup closes";
    // The fallback of -1 tells an event without a "type" from one whose type is really 0.
    EXPECT_EQ(getEventData<int>(heard.of(Evt(373))[0], "type", -1), 0);
    auto const after = awaitSent(3);
    EXPECT_EQ(cmd(after[2]), "sendFriendRequest");

    again->onClose();
    EXPECT_EQ(heard.of(Evt(354)).size(), 1u) << "dispatched at once";
}

// Needs neither a connection nor a reply: the title and the list are already in the body when the
// menu is returned, and only their order on screen is compared.
TEST_F(UserMenuTest, TheTitleStandsAboveTheList) {
    auto menu = GUIUserMenu::userMenu("bob", 2, nullptr);
    EXPECT_EQ(testing_support::topToBottom(*menu->getBody()),
              (std::vector<GUIWidget*>{menu->getTitle().get(), menu->getList().get()}));
}

// The outcome hangs on the record, not on the status: the same failed status with bob's record
// gives rows in the first test, while here a default BaseUser gives none.
TEST_F(UserMenuTest, AReplyWithoutARecordClosesThePopupWithNoRows) {
    goOnline();
    auto owner = GUIFrame::frame(20, 20);
    auto menu = GUIUserMenu::userMenu("bob", 0, owner);
    awaitSent(1);
    auto popup = Gui::Popup::create();
    // The menu has to be the content of an open popup, as it is the popup's closing that the last
    // check watches.
    ASSERT_TRUE(popup->open(Gui::PopupParams(17, menu, owner)));
    ASSERT_TRUE(popup->isOpen());
    // The reply carries the menu's own number, so it is taken, and the number drops to 0 although
    // no rows come of it.
    Model::sharedInstance()->dispatchEvent(
        Evt(214), {{"seq", menu->getPubDataSeq()}, {"status", false}, {"user", BaseUser()}});
    EXPECT_EQ(menu->getPubDataSeq(), 0);
    EXPECT_EQ(menu->getList()->getListSize(), 0);
    EXPECT_FALSE(menu->getBody()->getIsVisible());
    EXPECT_TRUE(popup->isOpen()) << "not while the menu handles the reply";
    // The closing is put off to the dispatcher; this update runs it. Until then the popup stays
    // open, so that it does not go while the menu is still in its event handler.
    Morvik::Thread::Dispatcher::getInstance().update();
    EXPECT_FALSE(popup->isOpen());
}

// The expected row count is worked out here independently of the menu, from the owner's place on a
// screen 768 high, and then compared with the menu's own count and list height.
TEST_F(UserMenuTest, TheMenuShowsTheRowsThatFitBesideItsOwner) {
    float const row = XY(140);
    struct Case {
        int y, height;
        char const* what;
    } const cases[] = {{700, 60, "near the top: the space below"},
                       {354, 60, "in the middle: twice the distance"}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        auto owner = GUIFrame::frame(100, c.height);
        // With the bottom anchor y counts upwards, so 700 lies near the top of the screen and y is
        // the owner's lower edge.
        owner->setPosition(0, c.y, AnchorLeft | AnchorBottom);
        gui->addWidget(owner);
        auto menu = GUIUserMenu::userMenu("", 0, owner);
        float const low = float(c.y), high = float(c.y + c.height), cy = (low + high) / 2;
        // The distance from the owner's centre to the nearer screen edge. For y 700 the centre is
        // 730 and d is 38; for y 354 the centre is exactly 384 and d is 384.
        float const d = cy > 384 ? 768 - cy : cy;
        // The largest of the space below, twice the centre's distance and the space above. For y
        // 700 these are 700, 76 and 8, giving 700; for y 354 they are 354, 768 and 354, giving
        // 768.
        int const space = std::max({int(low), int(2 * d), int(768 - high)});
        // Three margins and the title come off the space before it is divided by the row height.
        // The cast drops the fraction, so a row that would fit only in part is not counted.
        int const expected =
            int((float(space) - 3 * XY(20) - float(menu->getTitle()->getHeight())) / row);
        EXPECT_EQ(menu->getVisibleRows(), expected);
        EXPECT_EQ(menu->getList()->getHeight(), int(row * float(expected)));
        // Each case takes its owner off the GUI again, so the next one is measured with its own
        // owner alone.
        gui->removeWidget(owner);
    }
    // Fewer rows than fit: the list shrinks to them.
    auto owner = GUIFrame::frame(100, 60);
    owner->setPosition(0, 700, AnchorLeft | AnchorBottom);
    gui->addWidget(owner);
    auto menu = GUIUserMenu::userMenu("", 0, owner);
    menu->setButtons({{118, {"a", "", {1, 2, 3}}}});
    EXPECT_LT(menu->getList()->getHeight(), int(row * float(menu->getVisibleRows())));
    gui->removeWidget(owner);
}

// Follows the whole way from a nick in the chat input to a filled menu: the box's button opens a
// popup, the popup's content is the menu, and that same menu sends the request and takes the
// reply.
TEST_F(UserMenuTest, TheNickBoxInfoButtonOpensTheMenuOfItsNick) {
    goOnline();
    auto const& edit = slots().chatPanel->getChatEdit();
    slots().chatPanel->addPrivateMessageNick("bob", GUIChatUserBox::Private);
    ASSERT_EQ(edit->getPromptItems().size(), 1u);
    auto const box = std::dynamic_pointer_cast<GUIChatUserBox>(edit->getPromptItems().front());
    ASSERT_NE(box, nullptr);
    std::size_t const before = windows->popups.size();
    // The parameter is 0 and the data is empty, so the sender is what marks this push as the info
    // button's.
    box->onWidgetAction(box->getInfoButton().get(), 0, EvtWidgetPush, {});
    ASSERT_EQ(windows->popups.size(), before + 1);
    auto const& popup = windows->popups.back();
    EXPECT_EQ(popup.type, 17);
    EXPECT_EQ(popup.owner, box->getInfoButton());
    // Lists compare in order, so this also checks that the right side comes before the left.
    EXPECT_EQ(popup.sides, (std::list<Gui::PopupArrowSide>{Gui::SideRight, Gui::SideLeft}));
    EXPECT_TRUE(popup.showLoader);
    EXPECT_TRUE(popup.detachKeyboard);
    // The content kept with the recorded popup is the live menu, so the reply further down can be
    // addressed with its number.
    auto const menu = std::dynamic_pointer_cast<GUIUserMenu>(popup.content);
    ASSERT_NE(menu, nullptr);

    // The menu asks for the nick's player and shows its rows on the reply.
    auto const sent = awaitSent(1);
    ASSERT_EQ(cmd(sent[0]), "getUserPubData");
    EXPECT_EQ(static_cast<std::string>(sent[0]["nick"]), "bob");
    EXPECT_FALSE(menu->getBody()->getIsVisible());
    Model::sharedInstance()->dispatchEvent(
        Evt(214), {{"seq", menu->getPubDataSeq()},
                   {"status", true},
                   {"user", user(object({{"nick", "bob"}, {"online", true}}))}});
    EXPECT_TRUE(menu->getBody()->getIsVisible());
    EXPECT_EQ(menu->getTitle()->getString(), "bob");
    EXPECT_EQ(menu->getUser().getNick(), "bob");
    EXPECT_GT(menu->getList()->getListSize(), 0);
}

} // namespace
