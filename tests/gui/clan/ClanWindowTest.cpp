// The clan window's page sets as the player's clan comes and goes, its
// opening and closing, the table rows' lines and the clan label widgets.
#include "gui/clan/ClanTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/windows/clan/GUIClanChestPage.h"
#include "gui/windows/clan/GUIClanEmblem.h"
#include "gui/windows/clan/GUIClanExactionsPage.h"
#include "gui/windows/clan/GUIClanListPage.h"
#include "gui/windows/clan/GUIClanRegistrationPage.h"
#include "gui/windows/clan/GUIClanRolesSetupPage.h"
#include "gui/windows/clan/GUIDiplomacyPage.h"
#include "gui/windows/clan/GUIInfoPage.h"
#include "gui/windows/clan/GUIMembersPage.h"
#include "gui/windows/clan/TableRow.h"
#include "support/HeardEvents.h"
#include "templates/ClanTemplates.h"

#include <gtest/gtest.h>

namespace {

using namespace clantest;

// The helpers read the sheet afresh on each call, so a test can take a list before an event and
// compare it with one taken after. Pages are compared by address, which tells a page that stayed
// from one rebuilt in the same place.
class ClanWindowTest : public ClanTest {
protected:
    // The pointers are borrowed from the sheet. A list kept across an event that removes pages may
    // be compared but not dereferenced.
    std::vector<GUIPropertyPage*> pages() const {
        std::vector<GUIPropertyPage*> out;
        auto const& sheet = window->getSheet();
        for (int i = 0; i < sheet->getPagesCount(); ++i)
            out.push_back(sheet->getPageByIndex(i).get());
        return out;
    }
    std::vector<std::string> icons() const {
        std::vector<std::string> out;
        for (auto* page : pages()) out.push_back(page->getIconName());
        return out;
    }
};

// Walks the window through both page sets. Event 180 with "userInfo" true builds the member pages,
// while 102 and 188 take them down again. Each event is also raised a second time in a state where
// it must change nothing.
TEST_F(ClanWindowTest, PageSetsFollowTheClanAndRepeatsChangeNothing) {
    EXPECT_EQ(window->getModuleName(), "clans");
    EXPECT_EQ(window->getType(), GUIWindow2::Big);
    ASSERT_EQ(pages().size(), 2u);
    EXPECT_EQ(pages()[0], window->getClanListPage().get());
    EXPECT_EQ(pages()[1], window->getRegistrationPage().get());
    EXPECT_EQ(window->getPageHeight(), window->getSheet()->getContentViewSize().height + 3);

    schedule(180, {{"userInfo", false}, {"leaderVoteStarted", false}});
    EXPECT_EQ(pages().size(), 2u) << "a clan information update adds no tab";

    schedule(180, {{"userInfo", true}});
    std::string const tabs = "static/data/gui/clans/tabs/";
    // The clan list keeps place 0 and the exactions page takes the registration page's place 1.
    // Both use the same icon, so the icon list alone can't tell them apart and the pointer check
    // on place 1 is needed.
    EXPECT_EQ(icons(),
              (std::vector<std::string>{tabs + "clans.png", tabs + "clans.png", tabs + "info.png",
                                        tabs + "members.png", tabs + "diplomat.png",
                                        tabs + "roles.png", tabs + "buhgalteria.png"}));
    EXPECT_FALSE(window->getRegistrationPage());
    // Six member pages and the clan list make the seven tabs.
    EXPECT_EQ(window->getMemberPages().size(), 6u);
    EXPECT_EQ(pages()[1], window->getExactionsPage().get());
    ASSERT_TRUE(window->getActFiltersBtnPtr());
    EXPECT_EQ(window->getActFiltersBtnPtr(), window->getChestPage()->getGearHolder());
    // The pointers are kept in order, so the comparison fails on a rebuilt page as well as on a
    // moved one.
    auto const members = pages();
    schedule(180, {{"userInfo", true}});
    EXPECT_EQ(pages(), members) << "the member pages are never rebuilt";

    // The member pages are up, but no clan was joined in the player model. Event 102 goes by the
    // model, so it falls back to the two pages of a player without a clan.
    schedule(102);
    ASSERT_EQ(pages().size(), 2u) << "102 with clan id 0 leaves the clan";
    EXPECT_EQ(pages()[1], window->getRegistrationPage().get());
    EXPECT_FALSE(window->getActFiltersBtnPtr());

    schedule(180, {{"userInfo", true}});
    // Now the model holds a clan as well, so the same 102 leaves all seven pages. The 188 that
    // follows removes them although the model still holds that clan.
    joinClan(5, true);
    schedule(102);
    EXPECT_EQ(pages().size(), 7u) << "102 in a clan does nothing";
    schedule(188);
    ASSERT_EQ(pages().size(), 2u);
    // Taken by value, so the later comparison is with the page as it was before the repeated
    // events, not with whatever the window holds by then.
    auto const registration = window->getRegistrationPage();
    schedule(188);
    schedule(102);
    EXPECT_EQ(window->getRegistrationPage(), registration) << "no second registration page";
    EXPECT_EQ(pages().size(), 2u);
}

// Follows the tutorial step through opening, closing and opening again, since each page sets its
// own step when it loads. The events raised by closing are checked in their order as well as in
// their content.
TEST_F(ClanWindowTest, OpeningShowsTheLastPageAndClosingClosesTheRankHelpers) {
    // The member pages must exist before the test can select the chest and diplomacy pages.
    schedule(180, {{"userInfo", true}});
    joinClan(5, true);
    window->open();
    auto const& sheet = window->getSheet();
    EXPECT_EQ(sheet->getCurrentPage(), window->getClanListPage()) << "the first page first";
    EXPECT_EQ(window->getHelpTutorialStep(), "window_clan_list");
    ASSERT_EQ(await("getClanList").size(), 1u);

    sheet->selectPage(window->getChestPage());
    EXPECT_EQ(window->getHelpTutorialStep(), "window_clan_money");
    // Listening starts only after the chest page is selected, so what that switch raises stays out
    // of the lists below.
    testing_support::HeardEvents heard({373, 317});
    window->close();
    heard.drain();
    std::vector<int> popupTypes;
    // Both codes land in one recording, so each is picked out in turn with its order kept. A
    // payload without a "type" would read as 0 and fail the comparison.
    for (std::size_t i = 0; i < heard.codes.size(); ++i)
        if (heard.codes[i] == 373)
            popupTypes.push_back(getEventData<int>(heard.payloads[i], "type", 0));
    EXPECT_EQ(popupTypes, (std::vector<int>{8, 16}))
        << "the ledger unloads (its kind popup), then the window closes its popups";
    std::vector<std::string> closed;
    for (std::size_t i = 0; i < heard.codes.size(); ++i)
        if (heard.codes[i] == 317)
            closed.push_back(getEventData<std::string>(heard.payloads[i], "module", ""));
    EXPECT_EQ(closed, (std::vector<std::string>{"clanListWindow", "renameWindow"}))
        << "the members page's chooser, then the rename window";

    // The step still holds the chest page's value from before the close. Clearing it makes the
    // check below prove that the page loaded again.
    window->setHelpTutorialStep("");
    window->open();
    EXPECT_EQ(sheet->getCurrentPage(), window->getChestPage());
    EXPECT_EQ(window->getHelpTutorialStep(), "window_clan_money") << "the ledger loaded again";

    // The diplomacy page is loaded by the sheet, not by the window.
    sheet->selectPage(window->getDiplomacyPage());
    // The same proof for the diplomacy page: with the step cleared, only a fresh load can put its
    // value back.
    window->close();
    window->setHelpTutorialStep("");
    window->open();
    EXPECT_EQ(window->getHelpTutorialStep(), "window_clan_alliance") << "its onLoad ran";
}

// The info page is shown when the clan goes, and it is one of the pages removed. The sheet must
// move to a page that remains and open it, not just make it current.
TEST_F(ClanWindowTest, TheShownPageGoesWithTheClanAndAnotherIsShown) {
    schedule(180, {{"userInfo", true}});
    joinClan(5, true);
    window->open();
    window->getSheet()->selectPage(window->getInfoPage());
    // The model is emptied before the event is raised, so whatever handles 188 already finds a
    // player without a clan.
    World::sharedInstance().user().getClan() = ClanVO();
    schedule(188);
    auto const& current = window->getSheet()->getCurrentPage();
    ASSERT_TRUE(current);
    EXPECT_EQ(current, window->getClanListPage());
    EXPECT_TRUE(current->isOpen());
}

// ---- Table rows ----

TEST_F(ClanWindowTest, ATableRowDrawsItsLinesAtTheCellEdges) {
    // Widths 10, 20 and 30 add up to 60. The vertical lines stand at the running sums 0, 10, 30
    // and 60, so neighbouring cells share one line and both outer edges have theirs.
    auto row = TableRow::createTableRow({10, 20, 30}, 40, true);
    EXPECT_EQ(row->getWidth(), 60);
    EXPECT_EQ(row->getHeight(), 40);
    std::vector<int> cellWidths;
    for (auto const& cell : row->getCells()) cellWidths.push_back(cell->getWidth());
    EXPECT_EQ(cellWidths, (std::vector<int>{10, 20, 30}));
    std::vector<int> xs, ys;
    // Cells and lines are children of the same row, so the cast to a separator picks out the
    // lines. Positions are gathered in child order, which makes the comparisons below check the
    // order of creation too.
    for (auto const& child : row->getWidgets()) {
        auto* line = dynamic_cast<GUISeparator*>(child.get());
        if (!line) continue;
        EXPECT_TRUE(line->getIsPined());
        if (line->getIsVertical()) {
            xs.push_back(line->getLeft());
            EXPECT_EQ(line->getSeparatorLength(), 40);
        } else {
            ys.push_back(line->getBottom());
            EXPECT_EQ(line->getSeparatorLength(), 60);
        }
    }
    // The lower line lies at bottom 0 and the upper one at 37, which is 3 below the row's height
    // of 40.
    EXPECT_EQ(xs, (std::vector<int>{0, 10, 30, 60}));
    EXPECT_EQ(ys, (std::vector<int>{0, 37}));

    // Without cells there is no vertical line, not even at the left edge, and with the last
    // argument false there is no upper line either.
    auto empty = TableRow::createTableRow({}, 40, false);
    EXPECT_EQ(empty->getWidth(), 0);
    EXPECT_TRUE(empty->getCells().empty());
    EXPECT_EQ(empty->getWidgetCount(), 1) << "the bottom line only";
}

// ---- Clan labels ----

TEST_F(ClanWindowTest, EmblemFormsAndTheClanLabelShowTheFaction) {
    // The clan below names emblem 3, so the emblem table needs an entry under that id before the
    // widgets are made.
    World& world = World::sharedInstance();
    world.setClanEmblems(AmfLongMap<ClanEmblem>(
        object({{"3", object({{"id", 3}, {"icon", kInfoIcon}, {"picture", kInfoIcon}})}})));
    // Kind 2 decides the faction: the title takes the "valor" colour and the row form spells out
    // the empire's name.
    ClanChatData clan(
        object({{"id", 9}, {"title", "NORD"}, {"level", 2}, {"kind", 2}, {"emblemId", 3}}));
    auto column = Morvik::create<GUIClanEmblem>(clan, true);
    ASSERT_EQ(column->getWidgetCount(), 2);
    auto* title = dynamic_cast<GUILabel*>(column->getWidget(0).get());
    ASSERT_TRUE(title) << "the title lowest, the picture above it";
    EXPECT_EQ(title->getString(), "NORD");
    EXPECT_EQ(title->getColor(), Gui::Default::Color("valor"));

    // The same data in the row form. Here the picture is child 0 and the texts sit in a frame of
    // their own, whose first child is the empire's name.
    auto row = Morvik::create<GUIClanEmblem>(clan, false);
    ASSERT_EQ(row->getWidgetCount(), 2) << "the picture, then the texts";
    auto const* texts = dynamic_cast<GUIFrame*>(row->getWidget(1).get());
    ASSERT_TRUE(texts);
    auto* empire = dynamic_cast<GUILabel*>(texts->getWidget(0).get());
    ASSERT_TRUE(empire);
    EXPECT_EQ(empire->getString(), "Империя Валор");

    // Fields are set by position: 3 is the kind, as the "sadar" colour below shows, and 6 is the
    // emblem id, where 0 stands for no emblem.
    clan.set<3>(1);
    clan.set<6>(0);
    auto own = Morvik::create<GUIClanEmblem>(clan, false);
    ASSERT_EQ(own->getWidgetCount(), 1) << "no emblem, no picture";

    // Uses the changed data, so the title is child 0 and takes the colour of kind 1.
    auto label = GUIClanChatData::create(clan, 0, "static/data/font/normal.fnt");
    ASSERT_EQ(label->getWidgetCount(), 2) << "the title first without an emblem, then the level";
    auto* name = dynamic_cast<GUILabel*>(label->getWidget(0).get());
    ASSERT_TRUE(name);
    EXPECT_EQ(name->getColor(), Gui::Default::Color("sadar"));
    EXPECT_TRUE(dynamic_cast<LevelIndicator*>(label->getWidget(1).get()));
}

} // namespace
