// The ranks page with its rows, the add, rename and remove of ranks, and the
// permissions list of a rank, in the clan window of a main GUI against a
// game server peer on loopback.
#include "gui/clan/ClanTestSupport.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/main/hud/GUIRenameWindow.h"
#include "gui/windows/clan/GUIClanRolesSetupPage.h"
#include "gui/windows/clan/GUIPermissionsList.h"
#include "messages/records/ClanRecords.h"
#include "support/HeardEvents.h"
#include "templates/ClanTemplates.h"

#include <gtest/gtest.h>

namespace {

using namespace clantest;
using testing_support::dense;

// Builds a rank from its id, title and a map of permission names to flags. Left out, the map is
// empty, and the page fills in the catalogue's names itself.
ClanRole rank(std::string const& id, std::string const& title, core::Amf permissions = object({})) {
    return ClanRole(object({{"id", id}, {"title", title}, {"permissions", permissions}}));
}

// Sets up a small permission catalogue, puts the player in a clan with given ranks and reads the
// ranks page as a list of ids from top to bottom.
class RanksTest : public ClanTest {
protected:
    void SetUp() override {
        ClanTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setClanAccesses(
            AmfLongMap<ClanRoleAccess>(dense({object({{"code", 1}, {"title", "Принимать"}}),
                                              object({{"code", 2}, {"title", "Исключать"}})})));
        // Links the permission names to the catalogue codes: "accept" is 1 and "except" is 2.
        // "rights" has code 3, which has no catalogue entry, so it is not among the names that a
        // rank is completed with.
        world.setClanConsts(AmfMap<AmfMap<int>>(
            object({{"access", object({{"accept", 1}, {"except", 2}, {"rights", 3}})}})));
    }
    // The player leads clan 5 with those ranks; the window shows the ranks.
    void enter(std::vector<ClanRole> const& ranks, bool leader = true,
               std::string const& myRank = "") {
        // Clan and ranks have to be in the player's state before the event and the page selection,
        // because the page fills its rows from them. With `leader` false, the rights come from
        // `myRank`.
        joinClan(5, leader, myRank);
        for (ClanRole const& role : ranks)
            World::sharedInstance().user().getClan().addClanRole(role);
        schedule(180, {{"userInfo", true}});
        window->open();
        window->getSheet()->selectPage(window->getRolesPage());
        drain();
    }
    GUIClanRolesSetupPage& page() const { return *window->getRolesPage(); }
    std::vector<std::string> ids() const {
        std::vector<std::string> out;
        // The first field of the rank record is its id; the third, read with get<2>() below, is
        // its permissions map.
        for (auto const& row : page().getRowsOnScreen()) out.push_back(row->getClanRole().get<0>());
        return out;
    }
    static EventData rankEvent(std::string const& id, std::string const& title,
                               AmfMap<bool> permissions = {}) {
        // The types count as much as the keys: an id given as a number makes the page ignore the
        // event.
        return {{"id", id}, {"title", title}, {"permissions", permissions}};
    }
    // Calls the handler directly as if `sender` had been tapped. A row hears its inner buttons
    // this way, while a button on its own is both receiver and sender.
    static void push(GUIWidget& widget, GUIWidget& sender) {
        widget.onWidgetAction(&sender, 0, EvtWidgetPush, {});
    }
    // Returns the text of the first label among the direct children, without looking deeper, and
    // an empty string when there is none.
    static std::string pageText(GUIFrame const& frame) {
        for (auto const& child : frame.getWidgets())
            if (auto* label = dynamic_cast<GUILabel const*>(child.get())) return label->getString();
        return {};
    }
};

TEST_F(RanksTest, RowsStandLeaderFirstThenRanksByIdDescendingAndANewRankSecond) {
    // The ranks are given in ascending order, so the descending one is the page's own work. The
    // rows "ClanLeader" and "Newbie" are not given at all; the page adds them.
    enter({rank("a", "A"), rank("b", "B"), rank("c", "C", object({{"accept", true}}))});
    EXPECT_EQ(ids(), (std::vector<std::string>{"ClanLeader", "c", "b", "a", "Newbie"}));
    EXPECT_FALSE(page().getRow("ClanLeader")->getRemoveButton()) << "read-only";
    EXPECT_TRUE(page().getRow("a")->getRemoveButton());
    // Missing catalogue names are completed with false; held ones kept.
    EXPECT_EQ(page().getRow("c")->getClanRole().get<2>(),
              (AmfMap<bool>{{"accept", true}, {"except", false}}));

    schedule(195, rankEvent("d", "D"));
    EXPECT_EQ(ids(), (std::vector<std::string>{"ClanLeader", "d", "c", "b", "a", "Newbie"}));
    // The newcomer's id updates its row instead of adding one.
    schedule(195, rankEvent("Newbie", "Юнга"));
    EXPECT_EQ(ids().size(), 6u);
    EXPECT_EQ(page().getRow("Newbie")->getTitleLabel()->getString(), "Юнга");
    // Mistyped payloads are ignored; a removal takes the row away.
    schedule(195, {{"id", 5}, {"title", std::string("x")}, {"permissions", AmfMap<bool>()}});
    schedule(196, {{"id", 7}});
    EXPECT_EQ(ids().size(), 6u);
    schedule(196, {{"id", std::string("b")}});
    EXPECT_EQ(ids(), (std::vector<std::string>{"ClanLeader", "d", "c", "a", "Newbie"}));
}

TEST_F(RanksTest, TheAddAsksForAFreeTitleWithoutIdAndWaitsForTheServer) {
    // The plain title and the one with 1 are both taken, so the first free one is that with 2.
    enter({rank("a", "Новое звание"), rank("b", "Новое звание 1")});
    auto& add = *page().getAddButton();
    push(add, add);
    // Stays disabled until event 195 brings the new rank, so a second push cannot ask for another
    // one in the meantime.
    EXPECT_FALSE(add.getIsEnabled());
    auto const sent = await("editClanRole");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["title"]), "Новое звание 2");
    // The absent roleId is what sets a new rank apart from a change to a held one, which the
    // rename test sends with its id.
    EXPECT_EQ(sent[0].find("roleId"), nullptr);
    EXPECT_FALSE(static_cast<bool>(sent[0]["permissions"]["accept"]));
    EXPECT_FALSE(static_cast<bool>(sent[0]["permissions"]["except"]));
    schedule(195, rankEvent("n", "Новое звание 2"));
    EXPECT_TRUE(add.getIsEnabled());
}

TEST_F(RanksTest, SixteenRowsRefuseTheAddUntilOneGoes) {
    std::vector<ClanRole> ranks;
    // 14 ranks and the two rows the page adds make 16. Numbering from 10 gives the ids "r10" to
    // "r23" equal length, so they sort as text in the order of their numbers.
    for (int i = 0; i < 14; ++i) ranks.push_back(rank("r" + std::to_string(10 + i), "T"));
    enter(ranks);
    ASSERT_EQ(ids().size(), 16u);
    // The limit holds for the server's events as well as for the button.
    schedule(195, rankEvent("zz", "over"));
    EXPECT_EQ(ids().size(), 16u) << "no 17th row";
    auto& add = *page().getAddButton();
    push(add, add);
    EXPECT_EQ(texts(), std::vector<std::string>{"Максимальное число званий в клане равно 16-и!"});
    // Gives a command time to reach the peer, as an empty result right after the push would prove
    // nothing.
    frames(5);
    EXPECT_TRUE(sent("editClanRole").empty());
    // Takes the count from 16 to 15, and the same button sends again.
    schedule(196, {{"id", std::string("r10")}});
    push(add, add);
    EXPECT_EQ(await("editClanRole").size(), 1u);
}

TEST_F(RanksTest, WithoutRightsTheTextUntilAMemberEventGrantsThem) {
    // A plain member whose rank lacks "rights" sees a text in place of the rows.
    enter({rank("r1", "Писарь")}, false, "r1");
    EXPECT_EQ(pageText(page()), "У вас недостаточно полномочий для просмотра этой страницы");
    EXPECT_TRUE(ids().empty());
    ClanVO& clan = World::sharedInstance().user().getClan();
    // Replaces the rank held under the same id, now with the right. The page takes notice only
    // with the member event that follows.
    clan.addClanRole(rank("r1", "Писарь", object({{"rights", true}})));
    schedule(183, {{"user", std::string("Hero")}});
    EXPECT_EQ(ids(), (std::vector<std::string>{"ClanLeader", "r1", "Newbie"}));
}

TEST_F(RanksTest, ATakenTitleReopensTheRenameNextFrameAndAFreeOneWaitsFor195) {
    enter({rank("a", "Alpha"), rank("b", "Beta")});
    auto row = page().getRow("a");
    push(*row, *row->getRenameButton());
    // The rename window opens in the frame after the push, so it cannot be checked before.
    frames(1);
    auto& rename = *slots().renameWindow;
    ASSERT_TRUE(rename.isOpen());
    EXPECT_EQ(rename.getNameEdit()->getString(), "Alpha");

    // "Beta" belongs to rank "b". The window closes and an alert tells why, without a new title
    // for the row.
    rename.getNameEdit()->setString("Beta");
    rename.onWidgetAction(rename.getRenameButton().get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_FALSE(rename.isOpen());
    ASSERT_EQ(texts(), std::vector<std::string>{"В клане уже есть звание с таким названием."});
    // Presses the first button of the alert. The reopening is posted to the next frame, hence the
    // check before and after frames(1).
    screen->alerts[0].buttons.front().getOnPress()();
    EXPECT_FALSE(rename.isOpen()) << "posted, not run at once";
    frames(1);
    ASSERT_TRUE(rename.isOpen());

    rename.getNameEdit()->setString("Gamma");
    rename.onWidgetAction(rename.getRenameButton().get(), 0, EvtWidgetPush, {});
    auto const sent = await("editClanRole");
    // The id of the held rank goes along, so the command changes that rank instead of adding one.
    EXPECT_EQ(static_cast<std::string>(sent[0]["roleId"]), "a");
    EXPECT_EQ(static_cast<std::string>(sent[0]["title"]), "Gamma");
    EXPECT_EQ(row->getTitleLabel()->getString(), "Alpha") << "until the server agrees";
    schedule(195, rankEvent("a", "Gamma"));
    EXPECT_EQ(row->getTitleLabel()->getString(), "Gamma");
}

TEST_F(RanksTest, RemovingAsksThenSendsAndTheRowGoesOn196) {
    enter({rank("a", "Alpha")});
    auto row = page().getRow("a");
    push(*row, *row->getRemoveButton());
    ASSERT_EQ(screen->alerts.size(), 1u);
    // Confirms the question. The button is then disabled while the server's answer is awaited, but
    // the row stays.
    screen->alerts[0].buttons.front().getOnPress()();
    EXPECT_FALSE(row->getRemoveButton()->getIsEnabled());
    EXPECT_EQ(static_cast<std::string>(await("removeClanRole")[0]["roleId"]), "a");
    // The three rows are the leader, "a" and the newcomer; event 196 takes "a" and leaves two.
    EXPECT_EQ(ids().size(), 3u) << "until the server's event";
    schedule(196, {{"id", std::string("a")}});
    EXPECT_EQ(ids().size(), 2u);
}

TEST_F(RanksTest, TouchingARowTogglesItsPermissionsPopup) {
    enter({rank("a", "Alpha")});
    auto row = page().getRow("a");
    push(*row, *row->getNameFrame());
    EXPECT_TRUE(row->getIsRowSelected());
    EXPECT_TRUE(gui->getPopupManager()->hasOpenPopups());
    push(*row, *row->getNameFrame());
    // Lets the queued work of the closing run before the popup manager is asked.
    drain();
    EXPECT_FALSE(row->getIsRowSelected());
    EXPECT_FALSE(gui->getPopupManager()->hasOpenPopups());
    auto leader = page().getRow("ClanLeader");
    push(*leader, *leader->getNameFrame());
    EXPECT_FALSE(gui->getPopupManager()->hasOpenPopups()) << "read-only rows open nothing";
}

// Tests the permissions list by itself, created directly for one rank, with the catalogue of
// RanksTest and the player as clan leader but without opening the window.
class PermissionsTest : public RanksTest {
protected:
    void SetUp() override {
        RanksTest::SetUp();
        if (IsSkipped()) return;
        joinClan(5, true);
        // The names are given out of order, so that sorting is the list's doing, and "zz" is in no
        // catalogue, to cover a permission without a title.
        list = GUIPermissionsList::create(
            rank("r1", "Alpha", object({{"except", true}, {"accept", false}, {"zz", true}})), 400);
    }
    GUIPermission& line(int index) const {
        // The list keeps its items bottom first.
        auto const& panel = *std::static_pointer_cast<GUIListPanel>(list->getList());
        // Turns a position counted from the top into the panel's index: with three lines, line(0)
        // is item 2 and line(2) is item 0. The cast to a reference throws if the item is not a
        // permission line.
        return dynamic_cast<GUIPermission&>(*panel.getListItem(panel.getListSize() - 1 - index));
    }
    void toggle(int index) const {
        auto& box = *line(index).getCheckbox();
        box.onWidgetAction(&box, 0, EvtWidgetPush, {});
    }
    void save() const { push(*list->getSaveButton(), *list->getSaveButton()); }

    std::shared_ptr<GUIPermissionsList> list;
};

TEST_F(PermissionsTest, LinesByNameUnderTheirCatalogueTitles) {
    // The lines stand in the order of their names, and "zz" gets a general text because the
    // catalogue has no title for it.
    struct Case {
        int index;
        char const* name;
        char const* title;
        bool checked;
    } const cases[] = {{0, "accept", "Принимать", false},
                       {1, "except", "Исключать", true},
                       {2, "zz", "Неизвестное название", true}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(line(c.index).getName(), c.name);
        EXPECT_EQ(line(c.index).getTitle(), c.title);
        EXPECT_EQ(line(c.index).getCheckbox()->getIsChecked(), c.checked);
    }
}

TEST_F(PermissionsTest, TwoTogglesStillAskAndYesSendsTheWholeMap) {
    toggle(0);
    EXPECT_TRUE(line(0).getCheckbox()->getIsChecked());
    toggle(0);
    EXPECT_FALSE(line(0).getCheckbox()->getIsChecked());
    // The list remembers that something was toggled and does not compare with the start, so it
    // counts as changed although the box is back where it was.
    EXPECT_TRUE(list->getIsChanged());
    // Has to listen before save(), or an event sent too early would go unheard.
    testing_support::HeardEvents heard({373});
    save();
    ASSERT_EQ(texts(),
              std::vector<std::string>{"Сохранить изменения разрешений для этого звания?"});
    EXPECT_TRUE(heard.drain().empty()) << "open until \"Да\"";
    screen->alerts[0].buttons.front().getOnPress()();
    // The confirmation closes the popup through event 373, clears the changed mark and sends the
    // rank.
    EXPECT_EQ(heard.drain(), std::vector<int>{373});
    EXPECT_EQ(getEventData<int>(heard.payloads[0], "type", 0), 16);
    EXPECT_FALSE(list->getIsChanged());
    auto const sent = await("editClanRole");
    EXPECT_EQ(static_cast<std::string>(sent[0]["roleId"]), "r1");
    core::Amf const& permissions = sent[0]["permissions"];
    EXPECT_FALSE(static_cast<bool>(permissions["accept"]));
    EXPECT_TRUE(static_cast<bool>(permissions["except"]));
    // The command carries the whole map and not just the changed entries, so a permission the
    // client cannot name is kept.
    EXPECT_TRUE(static_cast<bool>(permissions["zz"])) << "an unknown name goes back as held";
}

TEST_F(PermissionsTest, SavingWithoutAChangeOnlyClosesAndCancelToo) {
    testing_support::HeardEvents heard({373});
    save();
    EXPECT_EQ(heard.drain(), std::vector<int>{373});
    push(*list->getCancelButton(), *list->getCancelButton());
    // Again a single event, because drain() hands over what was heard since the last call. Saving
    // gave one and cancelling gives one more.
    EXPECT_EQ(heard.drain(), std::vector<int>{373});
    EXPECT_TRUE(screen->alerts.empty());
    // Several frames pass before the check, so that a command sent by either button would have
    // shown up at the peer.
    frames(5);
    EXPECT_TRUE(sent("editClanRole").empty());
}

} // namespace
