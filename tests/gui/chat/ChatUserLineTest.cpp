// The player line: its parts, colours and dimming, the menu button and the
// extra icons, and its taps: selection in a list, the free attack and the
// clan-war attack decided from the player's public data.
#include "gui/chat/ChatUserTestSupport.h"

#include "battle/FightModel.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "gui/windows/chat/GUIChatWidgets.h"
#include "gui/windows/chat/GUIUserMenu.h"
#include "templates/AreaTemplates.h"
#include "templates/ClanTemplates.h"
#include "templates/TemplateRecords.h"
#include "user/Bag.h"

#include <gtest/gtest.h>

namespace {

using namespace chatusertest;

// The non-gradient font, used for each line here except the gradient case of the colour test,
// where the font itself decides the nick's colour.
constexpr char const* kFont = "static/data/font/normal.fnt";
// The event comes from a bare number through a cast, so the compiler can't tell when it stops
// matching. reply() reaches a line only while this equals the number the line listens for.
constexpr Evt EvtUserPubData = static_cast<Evt>(214);

// Adds what a player line needs on top of the chat fixture: a rank table, makers of lines, and
// helpers that stand in for a tap and for the server's public data reply.
class ChatUserLineTest : public ChatUserTest {
protected:
    // A skip in the base SetUp returns from that function only, so it is checked again before the
    // world is touched. Ranks 3 and 4 both get an icon path, so a line without a rank icon can't
    // be blamed on a gap in the table.
    void SetUp() override {
        ChatUserTest::SetUp();
        if (IsSkipped()) return;
        World::sharedInstance().setRanks(AmfLongMap<Rank>(
            object({{"4", object({{"id", 4}, {"bigIcon", "static/data/gui/ranks/r4.png"}})},
                    {"3", object({{"id", 3}, {"bigIcon", "static/data/gui/ranks/r3.png"}})}})));
    }
    // The common case: plain font, 400, last flag false. Tests that need another font or the last
    // flag set call the factory themselves.
    std::shared_ptr<GUIChatUser> line(BaseUser const& who, GUIChatUser::Type type) {
        return GUIChatUser::chatUser(who, type, kFont, 400, false);
    }
    // A framed line in the nearby list, with the clan-war icon.
    std::shared_ptr<GUIChatUser> listedClanWarLine(BaseUser const& who) {
        // The list is handed over as a raw pointer, so it is the chat panel that has to keep it
        // alive while the line is in use. The icon must be added before a test can tap
        // getClanWarFrame().
        auto out = line(who, GUIChatUser::WithTilesets);
        out->setParentList(slots().chatPanel->getChatTypeTab().get());
        out->addIconClanWar("war");
        return out;
    }
    // Calls the line's handler directly, with no touch or hit test. The line tells its parts apart
    // by the widget pointer, so a test must pass the very part it means to tap.
    static void push(GUIChatUser& target, GUIWidget* part) {
        target.onWidgetAction(part, 0, EvtWidgetPush, {});
    }
    // Plays the server's answer to getUserPubData. Listeners run before this returns, so a test
    // can check the line right after it. The status is always true; only the number and the player
    // vary.
    static void reply(int seq, BaseUser const& who) {
        Model::sharedInstance()->dispatchEvent(EvtUserPubData,
                                               {{"seq", seq}, {"status", true}, {"user", who}});
    }
    // The player stands in area 1, holds assault item 50 with auto-charge on.
    static void readyAssaultItem() {
        // The pieces are tied by ids: assault template 5 names item template 50, the bag item "a5"
        // is of template 50, and autoUseItems switches 50 on. Break one link and the assault is no
        // longer ready. The command then carries the template's id 5, not 50 or "a5".
        World& world = World::sharedInstance();
        world.setAreas(AmfLongMap<Area>(object({{"1", object({{"id", 1}})}})));
        world.user().setArea(1);
        world.setAssaultTpls(AmfLongMap<Template::AssaultTpl>(
            object({{"5", object({{"id", 5}, {"itemTplId", 50}})}})));
        world.setItemTpls(AmfLongMap<ItemTpl>(object({{"50", object({{"id", 50}})}})));
        world.user().getImpl().autoUseItems = {{50, 1}};
        world.user().getBag().setItems(AmfMap<ItemData>(object(
            {{"a5", object({{"id", "a5"}, {"itemTplId", 50}, {"place", object({{"bag", 1}})}})}})));
    }
};

// An offline player in a framed line: the marks must stand as prison, rank, level, and the nick,
// level and rank fade to opacity 60 while the prison mark stays at 255.
TEST_F(ChatUserLineTest, AnOfflineFramedLineShowsItsMarksInOrderAndDimsWhatFollowsOnline) {
    auto bob = line(user(object({{"nick", "BOB"},
                                 {"level", 12},
                                 {"rank", 4},
                                 {"punishmentMask", 1},
                                 {"online", false}})),
                    GUIChatUser::WithTilesets);
    auto const& prison = bob->getIcon(GUIChatUser::IconPrison);
    auto const& rank = bob->getIcon(GUIChatUser::IconRank);
    ASSERT_NE(prison, nullptr);
    ASSERT_NE(rank, nullptr);
    // The fixture has prison as bit 1 and poverty as bit 2, so a mask of 1 gives the first icon
    // only: 1 & 1 is 1, 1 & 2 is 0.
    EXPECT_EQ(bob->getIcon(GUIChatUser::IconPoverty), nullptr);
    // Widgets are compared by address, so this checks both the order and that nothing else sits in
    // the frame.
    std::vector<GUIWidget*> order;
    for (auto const& part : bob->getInfoFrame()->getWidgets()) order.push_back(part.get());
    EXPECT_EQ(order,
              (std::vector<GUIWidget*>{prison.get(), rank.get(), bob->getLevelLabel().get()}));
    EXPECT_EQ(bob->getNickLabel()->getOpacity(), 60);
    EXPECT_EQ(bob->getLevelLabel()->getOpacity(), 60);
    EXPECT_EQ(rank->getOpacity(), 60);
    EXPECT_EQ(prison->getOpacity(), 255);
    EXPECT_EQ(bob->getVisualState(), GUIChatUser::Normal);
    auto const freeLine =
        line(user(object({{"nick", "BOB"}, {"online", false}})), GUIChatUser::Simple);
    EXPECT_EQ(freeLine->getNickLabel()->getOpacity(), 255) << "a free line is never dimmed";
}

// The cases overlap on purpose, so each shows which rule wins: gradient font, then own nick, then
// chat colour, then faction, then the dark default.
TEST_F(ChatUserLineTest, NickColourFollowsTheFirstRuleThatHolds) {
    struct Case {
        char const* what;
        core::Amf fields;
        char const* font;
        engine::Color3B expected;
    };
    // "#102030" is read as hex pairs: 0x10, 0x20, 0x30 give 16, 32, 48, and it beats kind 2, which
    // alone would give "valor". Kind 9 is not in the fixture's table, so it falls through to
    // "dark". The gradient case uses the player's own nick, which in the plain font would give {0,
    // 56, 0}.
    Case const cases[] = {
        {"valor", object({{"nick", "BOB"}, {"kind", 2}}), kFont, Gui::Default::Color("valor")},
        {"sadar", object({{"nick", "BOB"}, {"kind", 1}}), kFont, Gui::Default::Color("sadar")},
        {"neither", object({{"nick", "BOB"}, {"kind", 9}}), kFont, Gui::Default::Color("dark")},
        {"chat colour",
         object({{"nick", "BOB"}, {"kind", 2}, {"chatColor", "#102030"}}),
         kFont,
         {16, 32, 48}},
        {"own line over a chat colour",
         object({{"nick", "me"}, {"chatColor", "#102030"}}),
         kFont,
         {0, 56, 0}},
        {"gradient font", object({{"nick", "me"}}), "static/data/font/normal_gradient.fnt",
         Gui::Default::Color("white")},
    };
    for (Case const& c : cases) {
        // Names the case in a failure message, since all of them share one EXPECT line.
        SCOPED_TRACE(c.what);
        auto made = GUIChatUser::chatUser(user(c.fields), GUIChatUser::Simple, c.font, 0, false);
        EXPECT_EQ(made->getNickLabel()->getColor(), c.expected);
    }
}

// Checks the colour in the rendered frame and not just in the label's field, which the test above
// already covers.
TEST_F(ChatUserLineTest, TheNickIsDrawnInTheFactionColour) {
    auto bob =
        line(user(object({{"nick", "BOB"}, {"kind", 2}, {"online", true}})), GUIChatUser::Simple);
    bob->setPosition(100, 100, AnchorLeft | AnchorBottom);
    // The high order keeps the line above the rest of the scene, so that nothing covers the
    // sampled pixel.
    scene->addChild(bob, 1000);
    step();
    auto const& nick = bob->getNickLabel();
    // The sample must land on the ink of the first letter: 2 units in from the label's left edge
    // and at half its height, where "B" has its upright stroke. Another nick or font may need
    // another point.
    engine::Point const inside = nick->convertToWorldSpace({2, float(nick->getHeight()) / 2});
    auto const f = frame();
    engine::Color3B const valor = Gui::Default::Color("valor");
    // Each channel may differ by 2, which leaves room for rounding in the renderer.
    EXPECT_TRUE(
        gltest::rgbIs(f, int(inside.x), int(inside.y), {valor.r, valor.g, valor.b, 255}, 2));
    scene->removeChild(bob);
}

// The player's data asks for each part on purpose: level, rank, trend, mentor, punishment and
// being offline. That way a missing part shows that hiding suppressed it, not that there was
// nothing to draw. The mask also takes the own line's colour and escapes the offline dimming.
TEST_F(ChatUserLineTest, HiddenNicksShowOnlyTheMask) {
    World::sharedInstance().user().setAttribute("hideInterfaceAndMorokForBG", 1);
    auto bob = line(user(object({{"nick", "BOB"},
                                 {"level", 12},
                                 {"rank", 4},
                                 {"trend", -1},
                                 {"mentor", true},
                                 {"punishmentMask", 1},
                                 {"online", false}})),
                    GUIChatUser::WithTilesets);
    EXPECT_EQ(bob->getNickLabel()->getString(), "Морок");
    EXPECT_EQ(bob->getNickLabel()->getColor(), (engine::Color3B{0, 56, 0}));
    EXPECT_EQ(bob->getNickLabel()->getOpacity(), 255);
    EXPECT_EQ(bob->getLevelLabel(), nullptr);
    EXPECT_EQ(bob->getTrendLabel(), nullptr);
    // Walks the whole icon enumeration, so an icon added before IconCount is covered without a
    // change here.
    for (int i = 0; i < GUIChatUser::IconCount; ++i)
        EXPECT_EQ(bob->getIcon(GUIChatUser::Icon(i)), nullptr) << i;
    EXPECT_EQ(bob->getInfoFrame()->getWidgetCount(), 0);
}

// A refresh brings new player data but must not lose what was set on the line itself: selection,
// menu button, extra icons and the first chat colour.
TEST_F(ChatUserLineTest, RefreshKeepsSelectionMenuButtonAndExtraIcons) {
    auto bob = line(user(object({{"nick", "BOB"}, {"chatColor", "#102030"}, {"rank", 3}})),
                    GUIChatUser::WithTilesets);
    EXPECT_EQ(bob->getIcon(GUIChatUser::IconRank), nullptr) << "a rank of 3 shows no icon";
    bob->setVisualState(GUIChatUser::Selected, false);
    bob->setIsMenuButton(true);
    // The icon is added twice to show that a repeat is ignored: two clan-war calls and one fight
    // call leave 2 widgets, not 3.
    bob->addIconClanWar("war");
    bob->addIconClanWar("war");
    bob->addIconFight();
    // The new record differs in both colour and level. Only the level is taken over; the nick
    // keeps 16, 32, 48 from "#102030".
    bob->refresh(user(object({{"nick", "BOB"}, {"chatColor", "#FF0000"}, {"level", 7}})), true);
    EXPECT_EQ(bob->getVisualState(), GUIChatUser::Selected);
    EXPECT_TRUE(bob->getIsMenuButton());
    EXPECT_EQ(bob->getNickLabel()->getColor(), (engine::Color3B{16, 32, 48})) << "kept locally";
    EXPECT_EQ(bob->getLevelLabel()->getString(), "7");
    EXPECT_EQ(bob->getExtraIconsFrame()->getWidgetCount(), 2);
    EXPECT_TRUE(bob->getExtraIconsFrame()->getIsVisible());
    auto freeLine = line(user(object({{"nick", "BOB"}})), GUIChatUser::Simple);
    freeLine->addIconClanWar("war");
    freeLine->addIconFight();
    EXPECT_EQ(freeLine->getExtraIconsFrame()->getWidgetCount(), 0) << "framed lines only";
    freeLine->addIconRole("static/data/gui/roles/cook.png");
    EXPECT_EQ(freeLine->getExtraIconsFrame()->getWidgetCount(), 1) << "the role icon everywhere";
}

// Without extra icons their frame takes no room: the content starts at the
// line's left edge, and a free line is as wide as its content.
TEST_F(ChatUserLineTest, NoExtraIconsLeaveNoRoom) {
    // The role icon is used to fill the frame because both kinds of line accept it; the war and
    // fight icons would leave a free line's frame empty.
    for (auto mode : {GUIChatUser::Simple, GUIChatUser::WithTilesets}) {
        auto bob = line(user(object({{"nick", "BOB"}})), mode);
        EXPECT_FALSE(bob->getExtraIconsFrame()->getIsVisible()) << mode;
        EXPECT_EQ(bob->getContentFrame()->getLeft(), bob->getClientLeft()) << mode;
        if (mode == GUIChatUser::Simple) {
            EXPECT_EQ(bob->getWidth(), bob->getContentFrame()->getWidth());
        }
        bob->addIconRole("static/data/gui/roles/cook.png");
        EXPECT_TRUE(bob->getExtraIconsFrame()->getIsVisible()) << mode;
        // Once the frame is visible, the content moves to one unit past its right edge.
        EXPECT_EQ(bob->getContentFrame()->getLeft(), bob->getExtraIconsFrame()->getRight() + 1)
            << mode;
    }
}

// The popup count runs through the whole test. The selecting tap opens the first one and the menu
// button the second, so the total of 2 also shows that deselecting and tapping a line without a
// list open none.
TEST_F(ChatUserLineTest, TappingAListedRowSelectsItAndTappingAgainDeselects) {
    auto bob = line(user(object({{"nick", "BOB"}})), GUIChatUser::WithTilesets);
    auto const list = slots().chatPanel->getChatTypeTab();
    bob->setParentList(list.get());
    push(*bob, bob->getContentFrame().get());
    EXPECT_EQ(bob->getVisualState(), GUIChatUser::Selected);
    EXPECT_EQ(list->getSelectedNick(), "BOB");
    ASSERT_EQ(windows->popups.size(), 1u);
    EXPECT_EQ(windows->popups[0].type, 17);
    push(*bob, bob->getContentFrame().get());
    EXPECT_EQ(bob->getVisualState(), GUIChatUser::Normal);
    EXPECT_EQ(list->getSelectedNick(), "");
    // Without a list there is nothing to select in, so from here a tap on the content changes
    // nothing.
    bob->setParentList(nullptr);
    push(*bob, bob->getContentFrame().get());
    EXPECT_EQ(bob->getVisualState(), GUIChatUser::Normal) << "alone, only the menu button acts";
    bob->setIsMenuButton(true);
    push(*bob, bob->getMenuButton().get());
    ASSERT_EQ(windows->popups.size(), 2u);
    // The recorded popup holds its content as a general widget; the cast proves that it is the
    // user menu before its nick is read.
    auto const menu = std::dynamic_pointer_cast<GUIUserMenu>(windows->popups[1].content);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getNick(), "BOB");
    EXPECT_EQ(windows->popups[1].sides,
              (std::list<Gui::PopupArrowSide>{Gui::SideRight, Gui::SideLeft}));
}

TEST_F(ChatUserLineTest, ADesktopNickTapAddsItsBoxOnceAndOpensTheChat) {
    // Built directly because this kind of line needs the last flag set. The test never calls
    // setIsMenuButton, so the button comes from the line itself.
    auto bob = GUIChatUser::chatUser(user(object({{"nick", "BOB"}})), GUIChatUser::Desktop, kFont,
                                     400, true);
    EXPECT_TRUE(bob->getIsMenuButton()) << "a desktop line always has one";
    bob->setParentList(slots().chatPanel->getChatTypeTab().get());
    auto const& edit = slots().chatPanel->getChatEdit();
    // A prompt item that is not a nick box is passed over.
    edit->addToPrompt(GUIFrame::frame(4, 4), true);
    // The second tap must find the box left by the first and add no other.
    push(*bob, bob->getNickLabel().get());
    push(*bob, bob->getNickLabel().get());
    int boxes = 0;
    for (auto const& item : edit->getPromptItems())
        if (auto box = std::dynamic_pointer_cast<GUIChatUserBox>(item))
            boxes += box->getNick() == "BOB";
    EXPECT_EQ(boxes, 1);
}

TEST_F(ChatUserLineTest, AFreeAttackIsRefusedInABattle) {
    goOnline();
    auto bob = line(user(object({{"nick", "BOB"}})), GUIChatUser::WithTilesets);
    bob->setParentList(slots().chatPanel->getChatTypeTab().get());
    bob->addIconFight();
    // The battle flag lives in a shared model, so it is lowered right after the tap and before any
    // ASSERT that could leave the test early and pass a running battle on to the next one.
    FightModel::shared()->setStarted(true);
    push(*bob, bob->getFightFrame().get());
    FightModel::shared()->setStarted(false);
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text, "Вы не можете атаковать во время боя");
    // The same tap on the same line now goes through, so the refusal came from the battle alone.
    push(*bob, bob->getFightFrame().get());
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "attackUser");
}

// Follows the full round trip: the tap sends getUserPubData and the line keeps its number, a reply
// with another number changes nothing, and the matching one clears the number to 0 and joins the
// player's fight.
TEST_F(ChatUserLineTest, AClanWarTapActsOnlyOnItsOwnReply) {
    goOnline();
    World::sharedInstance().setAreas(AmfLongMap<Area>(object({{"1", object({{"id", 1}})}})));
    World::sharedInstance().user().setArea(1);
    BaseUser const bob = user(object({{"nick", "BOB"}}));
    auto row = listedClanWarLine(bob);
    push(*row, row->getClanWarFrame().get());
    ASSERT_EQ(cmd(awaitSent(1)[0]), "getUserPubData");
    int const seq = row->getPubDataSeq();
    // 0 stands for no request pending, so a real number has to be above it for the later checks to
    // mean anything.
    ASSERT_GT(seq, 0);
    BaseUser const inFight =
        user(object({{"nick", "BOB"}, {"fight", object({{"fightId", "f9"}})}}));
    reply(seq + 7, inFight);
    EXPECT_EQ(row->getPubDataSeq(), seq) << "another request's reply is ignored";
    reply(seq, inFight);
    EXPECT_EQ(row->getPubDataSeq(), 0);
    // The list still starts with getUserPubData at index 0, so the attack is the second entry.
    auto const commands = awaitSent(2);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(cmd(commands[1]), "attack");
    EXPECT_EQ(static_cast<std::string>(commands[1]["fightId"]), "f9");
    EXPECT_EQ(static_cast<int>(commands[1]["team"]), 0);
    EXPECT_FALSE(commands[1].isset("assaultId"));
}

// Feeds the public data straight to the handler, which skips the request. The only command that
// can be expected is therefore the assault itself.
TEST_F(ChatUserLineTest, AReadyAssaultOnAProtectedPlayerIsRefused) {
    goOnline();
    readyAssaultItem();
    auto row = listedClanWarLine(user(object({{"nick", "BOB"}})));
    row->onUserPubDataForClanWar(user(object({{"nick", "BOB"}, {"noAssaulted", true}})));
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text, "На этого игрока нельзя напасть с помощью Шара Костолома");
    EXPECT_TRUE(screen->alerts[0].buttons.empty());
    // A later command arrives alone: nothing went out before it.
    row->onUserPubDataForClanWar(user(object({{"nick", "BOB"}})));
    // The second player differs only in lacking noAssaulted, and the command names assault
    // template 5 from readyAssaultItem().
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "assault");
    EXPECT_EQ(static_cast<int>(commands[0]["assaultId"]), 5);
}

// The player's fight carries an assaultId, unlike the one joined above, and no assault item was
// prepared, so the attack dialog is the last resort. Comparing the whole call list also shows that
// no other recorded window was opened.
TEST_F(ChatUserLineTest, WithNothingToJoinOrUseTheAttackDialogOpens) {
    auto row = listedClanWarLine(user(object({{"nick", "BOB"}})));
    row->onUserPubDataForClanWar(
        user(object({{"nick", "BOB"}, {"fight", object({{"fightId", "f1"}, {"assaultId", 3}})}})));
    EXPECT_EQ(windows->calls, (std::vector<std::string>{"attackDialog BOB"}));
}

} // namespace
