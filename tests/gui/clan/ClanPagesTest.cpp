// The clan list with its statuses and applications, the registration page's
// checks, and the join requests with their rights, in the clan window of a
// main GUI against a game server peer on loopback.
#include "gui/clan/ClanTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/clan/ClanInfoFrame.h"
#include "gui/windows/clan/GUIClanExactionsPage.h"
#include "gui/windows/clan/GUIClanListPage.h"
#include "gui/windows/clan/GUIClanRegistrationPage.h"
#include "gui/windows/clan/TableRow.h"
#include "messages/records/ItemRecords.h"
#include "support/RecordingWindowsScreen.h"
#include "support/TapRecorder.h"
#include "support/WidgetDump.h"
#include "templates/ClanTemplates.h"
#include "templates/FeatureSettings.h"
#include "user/Bag.h"

#include <gtest/gtest.h>

namespace {

using namespace clantest;

// Builds a clan record as event 175 carries it. The defaults make a level 1 clan of 12 members led
// by "Boss", and a test states just what matters to it through `extra`.
core::Amf clan(int id, char const* title, int kind, core::Amf extra = object({})) {
    core::Amf out = object({{"id", id},
                            {"title", title},
                            {"kind", kind},
                            {"level", 1},
                            {"memberCnt", 12},
                            {"leader", object({{"nick", "Boss"}})}});
    // Entries of `extra` go in after the defaults and win over them: clan(9, "LEVELLED", 2,
    // {level: 3}) ends with level 3. A nested object is replaced whole, so a new "leader" must
    // bring its own nick.
    for (auto const& [key, value] : extra) out[key] = value;
    return out;
}

// Drives the clan list page through event 175 and reads the rows back from its provider. Index 0
// is the header, so the clans start at index 1.
class ClanListTest : public ClanTest {
protected:
    std::shared_ptr<GUIClanListPage> const& page() const { return window->getClanListPage(); }
    // Opens the window on the list and answers it with those clans.
    void showList(core::Amf const& clans, core::Amf const& applied = object({})) {
        // The window has to be open before event 175 arrives, since a closed one ignores the list.
        // In `applied` the values are the clan ids and the keys mere positions: {"0", 8} says that
        // clan 8 has been applied to.
        window->open();
        schedule(175, {{"clans", AmfLongMap<ClanType>(clans)},
                       {"clanExactions", AmfLongMap<int>(applied)}});
    }
    // Gives null for the header at index 0 and for an index outside the list, because the cast
    // finds no clan row there. Tests that depend on a row assert it first.
    std::shared_ptr<ClanInfoFrame> row(int index) const {
        return std::dynamic_pointer_cast<ClanInfoFrame>(page()->getProvider()->get(index));
    }
};

TEST_F(ClanListTest, AClanlessPlayerSeesTheButtonHisApplicationOrTheOtherFaction) {
    // The player is of kind 1 without a clan, so the three clans take the three branches in turn:
    // 7 shares his kind and offers the button, 8 is named in the applied map, 9 is of kind 2.
    showList(
        testing_support::dense({clan(7, "OWNKIND", 1), clan(8, "APPLIED", 1), clan(9, "OTHER", 2)}),
        object({{"0", 8}}));
    auto const& provider = *page()->getProvider();
    // Three clans and the header make four entries, so 0 to 3 are valid indices and both 4 and -1
    // give null.
    ASSERT_EQ(provider.getCount(), 4);
    EXPECT_TRUE(std::dynamic_pointer_cast<TableRow>(provider.get(0))) << "the header row";
    EXPECT_FALSE(provider.get(4));
    EXPECT_FALSE(provider.get(-1));
    struct Case {
        int index;
        bool button;
        char const* text;
    } const cases[] = {
        {1, true, ""},
        {2, false, "Заявка на вступление подана"},
        {3, false, "Нельзя вступить в клан другой фракции"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.index);
        auto const frame = row(c.index);
        ASSERT_TRUE(frame);
        EXPECT_EQ(bool(frame->getApplyButton()), c.button);
        // Button and label exclude each other: the label is hidden exactly when the button is
        // there, and its text is then empty.
        EXPECT_EQ(frame->getStatusLabel()->getIsVisible(), !c.button);
        EXPECT_EQ(frame->getStatusLabel()->getString(), c.text);
    }
}

TEST_F(ClanListTest, AnApplicationReachesThePeerAndOnlyATakenOneIsToldAsSent) {
    showList(testing_support::dense({clan(7, "A<b>", 1)}));
    // The refusal comes first and the acceptance second on the same list, which also shows that a
    // refused application can be sent again.
    for (bool status : {false, true}) {
        SCOPED_TRACE(status);
        screen->alerts.clear();
        auto const frame = row(1);
        frame->apply();
        // Commands pile up at the peer, so the first pass waits for one and the second for two;
        // back() is then the one just sent.
        auto const commands = await("sendClanExaction", status ? 2 : 1);
        core::Amf const& command = commands.back();
        EXPECT_EQ(static_cast<int>(command["clanId"]), 7);
        int const seq = static_cast<int>(command["seq"]);
        EXPECT_EQ(frame->getPendingSeq(), seq);
        // A reply is matched by its seq. One with a foreign number has to leave the row waiting,
        // or the real reply that follows would find nothing pending.
        schedule(174, {{"seq", seq + 100}, {"status", true}});
        EXPECT_TRUE(screen->alerts.empty()) << "another command's reply";
        schedule(174, {{"seq", seq}, {"status", status}});
        EXPECT_EQ(frame->getPendingSeq(), 0);
        // The title "A<b>" stands in the alert with its angle brackets escaped, so they show as
        // text and are not read as markup.
        if (status)
            EXPECT_EQ(texts(), std::vector<std::string>{
                                   "Заявка на вступление в клан \"A&lt;b&gt;\" отправлена"});
        else
            EXPECT_TRUE(screen->alerts.empty()) << "a refusal is not told as sent";
    }
}

TEST_F(ClanListTest, AMemberSeesWarsAndHisOwnClanAndAClosedWindowIgnoresTheList) {
    // The clan is joined before the list arrives, so that the rows are filled for a member and not
    // for a player who could still apply.
    joinClan(7, false);
    showList(testing_support::dense(
        {clan(7, "OWN", 1),
         clan(8, "WAR", 2, object({{"inWar", object({{"id", 30}, {"title", "FOE"}})}})),
         clan(9, "PEACE", 1)}));
    auto const own = row(1);
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->isMyClan());
    EXPECT_FALSE(own->getStatusLabel()->getIsVisible());
    auto const war = row(2);
    ASSERT_TRUE(war);
    EXPECT_TRUE(war->getStatusLabel()->getIsVisible());
    EXPECT_EQ(war->getStatusLabel()->getString(), "Идёт война с кланом \"FOE\"");
    // The cell holds two widgets, with a sprite at index 0. The peaceful clan in row 3 has the
    // same label, but hidden.
    EXPECT_EQ(war->getStatusCell()->getWidgetCount(), 2);
    EXPECT_TRUE(dynamic_cast<GUISprite*>(war->getStatusCell()->getWidget(0).get()))
        << "the swords before the text";
    EXPECT_FALSE(row(3)->getStatusLabel()->getIsVisible());

    window->close();
    // Had the closed window taken this list, the count would be 2. The 1 expected below is the
    // header alone, the clans shown earlier being gone after the close.
    schedule(175, {{"clans", AmfLongMap<ClanType>(testing_support::dense({clan(1, "X", 1)}))}});
    EXPECT_EQ(page()->getProvider()->getCount(), 1) << "closed: ignored";
}

TEST_F(ClanListTest, ARefilledListKeepsItsRowsShowingTheNewClansAsNewRowsWould) {
    // The %s stands for the clan title: tapping the title of clan "NEW" further down opens
    // /clan.php?t=NEW. TearDown puts the settings back.
    World::sharedInstance().setSettings(Settings(object({{"clanInfoURI", "/clan.php?t=%s"}})));
    showList(testing_support::dense({clan(7, "OLD", 1), clan(8, "KEEP", 1),
                                     clan(9, "LEVELLED", 2, object({{"level", 3}})),
                                     clan(11, "DROPPED", 1)}));
    // Holding the old rows keeps them alive through the refill. Otherwise a new row could be
    // created at the address of a freed one, and the pointer comparisons below would prove
    // nothing.
    std::vector<std::shared_ptr<ClanInfoFrame>> const before{row(1), row(2), row(3), row(4)};

    // Against the first list, clans 7 and 8 swap places, 7 gets another title, member count and
    // leader, 9 falls from level 3 to the default 1, 10 is new and 11 is gone.
    core::Amf const now = testing_support::dense(
        {clan(8, "KEEP", 1),
         clan(7, "NEW", 1, object({{"memberCnt", 30}, {"leader", object({{"nick", "Chief"}})}})),
         clan(10, "ADDED", 2), clan(9, "LEVELLED", 2)});
    // Clan 7 is now applied to as well, so its kept row has to change its status along with its
    // texts.
    showList(now, object({{"0", 7}}));
    ASSERT_EQ(page()->getProvider()->getCount(), 5);
    // Each row asked for once, as the list asks.
    std::vector<std::shared_ptr<ClanInfoFrame>> const after{row(1), row(2), row(3), row(4)};
    // The rows follow their clans, not their positions: clan 8 moved from the second place to the
    // first and clan 7 the other way, and both took their row along.
    EXPECT_EQ(after[0], before[1]) << "the same clan keeps its row";
    EXPECT_EQ(after[1], before[0]) << "a clan shown otherwise keeps its row too";
    EXPECT_NE(after[3], before[2]) << "another level takes a new row";
    // Walks `after` in step with the records, so the order of the rows is checked along with their
    // contents. at() throws instead of reading past the end should there be more records than
    // rows.
    std::size_t index = 0;
    for (auto const& [key, record] : AmfLongMap<ClanType>(now)) {
        SCOPED_TRACE(record.getTitle());
        auto const& shown = after.at(index++);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->getClan().getTitle(), record.getTitle()) << "in the server's order";
        // A row made from scratch for the same record is the measure. It gets the provider's width
        // and the applied flag, true just for clan 7, so that a difference in the dumps can come
        // only from something left over in a kept row.
        auto const fresh = ClanInfoFrame::clanInfoFrame(record, page()->getProvider()->getWidth(),
                                                        record.getId() == 7);
        EXPECT_EQ(testing_support::dumpWidget(*shown), testing_support::dumpWidget(*fresh));
    }

    // Records what the taps open for the rest of this scope, so it has to exist before the first
    // tap.
    testing_support::ScopedWindowsScreen<testing_support::TapRecorder> taps;
    // This row first showed "OLD" led by "Boss". The taps have to act on the new record, not on
    // values caught when the row was made.
    ClanInfoFrame& renamed = *after[1];
    renamed.onWidgetAction(renamed.getTitleLabel().get(), 0, EvtWidgetPush, {});
    renamed.onWidgetAction(renamed.getLeaderLine().get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(taps->opened, (std::vector<std::string>{"web /clan.php?t=NEW", "menu Chief"}));
    EXPECT_EQ(renamed.getStatusLabel()->getString(), "Заявка на вступление подана");
}

TEST_F(ClanListTest, ADeclineIsToldOnlyToAClanlessPlayerAndTheListAskedAgain) {
    window->open();
    // Opening the window already asks for the list. That count is the base from which the request
    // caused by the decline is told apart.
    std::size_t const asked = await("getClanList").size();
    // The declined user's record carries the title of the clan that refused him. Its braces come
    // out as &#123; and &#125; in the alert.
    BaseUser declined(object({{"nick", "Hero"}, {"clan", object({{"title", "X{b}"}})}}));
    schedule(173, {{"exactionUser", declined}});
    EXPECT_EQ(texts(), std::vector<std::string>{
                           "Клан \"X&#123;b&#125;\" отклонил вашу заявку на вступление"});
    EXPECT_EQ(await("getClanList", asked + 1).size(), asked + 1);
    screen->alerts.clear();
    // The very same event is sent again with the player now in clan 3, so membership is the one
    // thing that can silence the alert.
    joinClan(3, false);
    schedule(173, {{"exactionUser", declined}});
    EXPECT_TRUE(screen->alerts.empty());
}

TEST_F(ClanListTest, NarrowRowsKeepTheirColumnsAtZeroOrMore) {
    for (int width : {0, 100, 2000}) {
        // Widths too small for the fixed parts must give columns of zero, not negative ones.
        auto const widths = Gui::Clan::clanListWidths(width);
        ASSERT_EQ(widths.size(), 4u);
        for (int w : widths) EXPECT_GE(w, 0) << width;
    }
    auto const wide = Gui::Clan::clanListWidths(4000);
    // Worked through for 4000: column 2 takes 0.3 × 4000 = 1200 and column 1 takes 160, together
    // 1360. Column 0 gets 0.4 of the remaining 2640, which is 1056.
    EXPECT_EQ(wide[2], 1200) << "0.3 of the width when that is more";
    EXPECT_EQ(wide[1], 160);
    EXPECT_EQ(wide[0], int(0.4f * (4000 - 1360)));
}

// ---- Registration ----

class RegistrationTest : public ClanTest {
protected:
    void SetUp() override {
        ClanTest::SetUp();
        // A skip in the base SetUp leaves only that function, so it has to be asked again here
        // before the window, which would then not be set, is used.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setClanSettings(ClanSettings(object({{"registerPrice", 500}})));
        // Emblem 3 is ordinary and emblem 4 unique, so the page has one button to offer. Both draw
        // the picture that the base fixture registered as a texture.
        world.setClanEmblems(AmfLongMap<ClanEmblem>(
            object({{"3", object({{"id", 3}, {"picture", kInfoIcon}})},
                    {"4", object({{"id", 4}, {"unique", true}, {"picture", kInfoIcon}})}})));
        // A new registration page reads the settings.
        schedule(180, {{"userInfo", true}});
        schedule(188);
        window->open();
        window->getSheet()->selectPage(window->getRegistrationPage());
    }
    // Asks the window on each call, since a test may send event 180 again to get a page with new
    // settings, and a kept reference could then be stale.
    GUIClanRegistrationPage& page() const { return *window->getRegistrationPage(); }
    // createClan() judges the money held at the moment of the call: with a price of 500, 500 is
    // enough and 499 is not.
    void setMoney(int money) { World::sharedInstance().user().getImpl().money = money; }
};

TEST_F(RegistrationTest, NameMoneyAndEmblemAreCheckedBeforeTheClanIsRegistered) {
    EXPECT_EQ(page().getEmblemButtons().size(), 1u) << "a unique emblem is never offered";
    EXPECT_EQ(window->getHelpTutorialStep(), "window_clan_create");
    setMoney(500);
    std::string const name = "Nord";
    // Name and money are in order here, so the alert can only be about the emblem, the one thing
    // not chosen yet.
    page().getNameEdit()->setString(name);
    page().createClan();
    EXPECT_EQ(texts(), std::vector<std::string>{"Эмблема не выбрана"});
    page().getEmblemButtons()[0]->onWidgetAction(page().getEmblemButtons()[0].get(), 0,
                                                 EvtWidgetPush, {});
    EXPECT_EQ(page().getChosenEmblemId(), 3);

    // The limits of 4 and 25 count characters, not bytes: 25 Cyrillic letters take 50 bytes in
    // UTF-8 and pass, while 26 Latin ones take 26 bytes and fail.
    struct Case {
        std::string name;
        bool passes;
    } const cases[] = {
        {"Abc", false},
        {"Abcd", true},
        {std::string(25, 'a'), true},
        {std::string(26, 'a'), false},
        {[] {
             std::string cyrillic;
             for (int i = 0; i < 25; ++i) cyrillic += "Ж";
             return cyrillic;
         }(),
         true},
    };
    // Counts the commands expected so far. The peer keeps the earlier ones, so the three passing
    // names wait for one, two and three of them.
    std::size_t sentCount = 0;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        screen->alerts.clear();
        page().getNameEdit()->setString(c.name);
        page().createClan();
        if (c.passes) {
            auto const commands = await("createClan", ++sentCount);
            EXPECT_EQ(static_cast<std::string>(commands.back()["title"]), c.name);
            EXPECT_EQ(static_cast<int>(commands.back()["emblemId"]), 3);
            EXPECT_TRUE(screen->alerts.empty());
        } else {
            EXPECT_EQ(texts(), std::vector<std::string>{"Введите название клана (4-25 символов)"});
        }
    }
    screen->alerts.clear();
    // One below the price, with a valid name and the emblem still chosen, so money is the only
    // obstacle left.
    setMoney(499);
    page().getNameEdit()->setString(name);
    page().createClan();
    ASSERT_EQ(screen->alerts.size(), 1u);
    ASSERT_EQ(screen->alerts[0].buttons.size(), 2u);
    EXPECT_EQ(screen->alerts[0].buttons.back().getTag(), -63) << "the bank";
}

TEST_F(RegistrationTest, AChoiceComesBackAndOneNoLongerOfferedIsForgotten) {
    auto const& button = page().getEmblemButtons()[0];
    button->onWidgetAction(button.get(), 0, EvtWidgetPush, {});
    // The choice has to outlive a visit to another page, both as the id and as the large picture.
    window->getSheet()->selectPage(window->getClanListPage());
    window->getSheet()->selectPage(window->getRegistrationPage());
    EXPECT_EQ(page().getChosenEmblemId(), 3);
    EXPECT_EQ(page().getChosenPicture()->getImageName(), kInfoIcon);

    window->getSheet()->selectPage(window->getClanListPage());
    // Emblem 3 turns unique while another page is shown. Coming back rebuilds the offer without
    // it, and the chosen id falls back to 0, which stands for no choice.
    World::sharedInstance().setClanEmblems(AmfLongMap<ClanEmblem>(
        object({{"3", object({{"id", 3}, {"unique", true}, {"picture", kInfoIcon}})}})));
    window->getSheet()->selectPage(window->getRegistrationPage());
    EXPECT_EQ(page().getChosenEmblemId(), 0);
    EXPECT_TRUE(page().getEmblemButtons().empty());
}

TEST_F(RegistrationTest, BagEventsOfAFrameMakeOneCheckInTheNextFrame) {
    World& world = World::sharedInstance();
    world.setItemTpls(AmfLongMap<ItemTpl>(object({{"7", object({{"id", 7}})}})));
    // With a price of 0 the money cannot decide, so the button depends on the items alone: one of
    // template 7, which the bag holds as "a".
    world.setClanSettings(
        ClanSettings(object({{"registerPrice", 0}, {"registerItems", object({{"7", 1}})}})));
    world.user().getBag().setItems(AmfMap<ItemData>(
        object({{"a", object({{"id", "a"}, {"itemTplId", 7}, {"place", object({{"bag", 1}})}})}})));
    schedule(180, {{"userInfo", true}});
    schedule(188);
    window->getSheet()->selectPage(window->getRegistrationPage());
    EXPECT_TRUE(page().getCreateButton()->getIsEnabled());
    EXPECT_EQ(page().getCreateButton()->getOpacity(), 255);
    EXPECT_TRUE(page().getCollectedRow()->getIsVisible());

    world.user().getBag().setItems(AmfMap<ItemData>(object({})));
    // Scheduled directly, because schedule() would drain after each event. This way both wait in
    // the queue and a single drain() delivers them without a frame in between.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(145), {{"itemId", std::string("a")}});
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(145), {{"itemId", std::string("a")}});
    drain();
    // The events merely set the flag. The button still looks as before although the bag is already
    // empty.
    EXPECT_TRUE(page().getItemsChanged());
    EXPECT_EQ(page().getCreateButton()->getOpacity(), 255) << "not within the events";
    // The next frame does the check and clears the flag: the button is disabled and dimmed to 127,
    // and the row of needed items replaces the collected one.
    frames();
    EXPECT_FALSE(page().getItemsChanged());
    EXPECT_FALSE(page().getCreateButton()->getIsEnabled());
    EXPECT_EQ(page().getCreateButton()->getOpacity(), 127);
    EXPECT_TRUE(page().getItemsRow()->getIsVisible());
    EXPECT_FALSE(page().getCollectedRow()->getIsVisible());
}

// ---- Join requests ----

class ExactionsTest : public ClanTest {
protected:
    void SetUp() override {
        ClanTest::SetUp();
        if (IsSkipped()) return;
        // A plain member and not the leader, so his right to the requests comes from rank "r1" and
        // its "accept" alone. LosingTheRightEmptiesThePageAtOnce relies on that.
        joinClan(5, false, "r1");
        ClanVO& clan = World::sharedInstance().user().getClan();
        clan.addClanRole(
            ClanRole(object({{"id", "r1"}, {"permissions", object({{"accept", true}})}})));
        clan.addClanExaction(BaseUser(object({{"nick", "Newbie"}})));
        schedule(180, {{"userInfo", true}});
        window->open();
        window->getSheet()->selectPage(window->getExactionsPage());
    }
    GUIClanExactionsPage& page() const { return *window->getExactionsPage(); }
    // The header takes index 0, so the first applicant stands at 1. Null when the page has no
    // applicant there.
    std::shared_ptr<GUIClanExactionFrame> applicant() const {
        return std::dynamic_pointer_cast<GUIClanExactionFrame>(page().getProvider()->get(1));
    }
};

TEST_F(ExactionsTest, AcceptIsRefusedInAWarAndDeclineAlwaysGoes) {
    EXPECT_TRUE(page().getListFrame()->getIsVisible());
    EXPECT_FALSE(page().getEmptyLabel()->getIsVisible());
    ASSERT_EQ(page().getProvider()->getCount(), 2);
    auto const row = applicant();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getNick(), "Newbie");
    EXPECT_EQ(row->getAcceptButton()->getWidth(), row->getDeclineButton()->getWidth());
    EXPECT_GE(row->getAcceptButton()->getWidth(), 200);

    // A started war, as the player state keeps it.
    ClanVO& clan = World::sharedInstance().user().getClan();
    clan.getOppClan().setId(30);
    clan.setClanInWar(true);
    // Refused on the spot with an alert. That no command went out is checked after the decline
    // below has reached the peer.
    row->accept();
    EXPECT_EQ(texts(), std::vector<std::string>{"Нельзя менять состав клана во время войны."});
    row->decline();
    auto const declined = await("declineClanExaction");
    EXPECT_EQ(static_cast<int>(declined[0]["clanId"]), 5);
    EXPECT_EQ(static_cast<std::string>(declined[0]["nick"]), "Newbie");
    // The decline was sent after the attempt to accept and has already arrived, so an accept
    // command would have to be here by now too.
    EXPECT_TRUE(sent("acceptClanExaction").empty()) << "nothing sent in a war";

    // With the war over, the same row sends its accept, so the refusal left nothing blocked.
    clan.getOppClan().setId(0);
    clan.setClanInWar(false);
    row->accept();
    EXPECT_EQ(static_cast<std::string>(await("acceptClanExaction")[0]["nick"]), "Newbie");
}

TEST_F(ExactionsTest, LosingTheRightEmptiesThePageAtOnce) {
    // Adding a rank under an id already held replaces it, so "r1" loses "accept". The page learns
    // of it through event 195 and keeps only its header row.
    World::sharedInstance().user().getClan().addClanRole(
        ClanRole(object({{"id", "r1"}, {"permissions", object({})}})));
    schedule(195, {{"id", std::string("r1")}});
    EXPECT_EQ(page().getProvider()->getCount(), 1);
    EXPECT_FALSE(page().getListFrame()->getIsVisible());
    EXPECT_TRUE(page().getNoRightsLabel()->getIsVisible());

    World::sharedInstance().user().getClan().addClanRole(
        ClanRole(object({{"id", "r1"}, {"permissions", object({{"accept", true}})}})));
    // The right is back by now, but an event about another rank does not bring the list back. The
    // request event 172 below does.
    schedule(196, {{"id", std::string("r2")}});
    EXPECT_FALSE(page().getListFrame()->getIsVisible()) << "gaining it waits for a loading";
    // The applicant goes into the player's clan first, as the state that the page reads when the
    // event comes. The count of 3 is the header, "Newbie", who was still held there, and "Two".
    World::sharedInstance().user().getClan().addClanExaction(BaseUser(object({{"nick", "Two"}})));
    schedule(172, {{"exactionUser", BaseUser(object({{"nick", "Two"}}))}});
    EXPECT_TRUE(page().getListFrame()->getIsVisible());
    EXPECT_EQ(page().getProvider()->getCount(), 3);
}

TEST_F(ExactionsTest, AnEmptyListShowsItsText) {
    // The state is changed before the event, as above, so that the page finds no applicant left
    // when it refills.
    World::sharedInstance().user().getClan().removeClanExaction("Newbie");
    schedule(173, {{"exactionUser", BaseUser(object({{"nick", "Newbie"}}))}});
    EXPECT_TRUE(page().getEmptyLabel()->getIsVisible());
    EXPECT_FALSE(page().getList()->getIsVisible());
}

} // namespace
