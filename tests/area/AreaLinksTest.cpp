// The location's links bar and its panel on a main GUI in its normal state:
// the rows built from the player's links and sorted, the category filters,
// the vigour bars under the pointer, the follow arrows, and what a tapped row
// or button does, with the game peer on loopback receiving what is sent.
#include "area/dialogs/GUITeleportDialog.h"
#include "area/links/GUIAreaLinks.h"
#include "area/links/GUILinkButton.h"
#include "area/links/GUILinksPanel.h"

#include "area/LinkWindowsTestSupport.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/RichTextTestSupport.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/ShipRecords.h"
#include "templates/ClanTemplates.h"
#include "templates/SeaportSettings.h"
#include "user/ShipVO.h"

#include <gtest/gtest.h>

namespace {

using namespace linkstest;

// Takes the bar and its panel from the main GUI and feeds them through the World's link table and
// the player's link statuses. Neither change shows in the rows until rebuild() is called.
class AreaLinksTest : public LinkWindowsTest {
protected:
    void SetUp() override {
        LinkWindowsTest::SetUp();
        if (IsSkipped()) return;
        // The GUI owns the bar and the bar owns the panel, so the plain pointers are good only
        // while the GUI of the running test lives.
        bar = dynamic_cast<GUIAreaLinks*>(slots().areaLinks.get());
        ASSERT_TRUE(bar);
        panel = bar->getPanel().get();
        // The statuses given to playerLinks() are read against these values: 1 marks a quest to
        // take and 3 a quest to talk about. Links with status 0 carry neither.
        World::sharedInstance().setEnums(AmfMap<AmfMap<int>>(
            object({{"questStatus", object({{"available", 1}, {"availableTalk", 3}})}})));
    }
    // The player's links: every id of the table, with the given statuses.
    static void playerLinks(std::map<int, int> statuses) {
        World::sharedInstance().user().getImpl().areaLinks = std::move(statuses);
    }
    // Sends the event that makes the bar build its rows again and waits until it is handled. Tests
    // look their rows up afresh after this call instead of keeping pointers over it.
    void rebuild() {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(103), {});
        drain();
    }
    // Top to bottom: a list's index 0 is its lowest row.
    std::vector<GUILinkButton*> rows(bool shownOnly = false) const {
        std::vector<GUILinkButton*> out;
        auto const& list = *panel->getList();
        for (int i = list.getListSize() - 1; i >= 0; --i)
            if (auto* row = dynamic_cast<GUILinkButton*>(list.getListItem(i).get()))
                if (!shownOnly || row->getIsVisible()) out.push_back(row);
        return out;
    }
    // The ids of rows() in the same top to bottom order, for comparing a whole panel at once. Rows
    // that stand for no link can carry id 0.
    std::vector<int> ids(bool shownOnly = false) const {
        std::vector<int> out;
        for (GUILinkButton* row : rows(shownOnly)) out.push_back(row->getId());
        return out;
    }
    // Finds a row whether or not a filter hides it, and gives null when the id is not listed or
    // its item is not a link button.
    GUILinkButton* row(int id) const {
        return dynamic_cast<GUILinkButton*>(panel->getList()->getListItemById(id).get());
    }
    // By default a link leads out of area 1, where the player stands, to area 2. The title is made
    // from the id, so a row's text tells which record it came from.
    static core::Amf link(int id, char const* group, int order, char const* icon, int from = 1,
                          int to = 2) {
        return object({{"id", id},
                       {"group", group},
                       {"order", order},
                       {"locIcon", icon},
                       {"fromId", from},
                       {"toId", to},
                       {"title", "L" + std::to_string(id)}});
    }

    GUIAreaLinks* bar = nullptr;
    GUILinksPanel* panel = nullptr;
};

// Compares pairs directly with the sort function, without a panel. The group decides first, then
// the order number, and the icon's direction only when both are equal.
TEST_F(AreaLinksTest, SortPutsGroupsThenOrderThenDirection) {
    using Morvik::Area::linkSortFunc;
    auto entry = [](char const* group, int order, char const* icon) {
        // Id and status are 0 throughout, so only the group, the order number and the icon can
        // make a difference.
        return Morvik::Area::LinkEntry(0, AreaLink(link(0, group, order, icon)));
    };
    // A store link of order 9 still comes before a sea link of order 0, as the group outweighs the
    // number. The unknown icon "zz" ranks 0 and so precedes "t" with 1, while "b" with 8 follows
    // "bl" with 7. Two equal entries must give false, since std::sort needs a strict order.
    struct Case {
        Morvik::Area::LinkEntry a, b;
        bool before;
    } const cases[] = {
        {entry("store", 9, ""), entry("sea", 0, ""), true},
        {entry("instance", 9, ""), entry("sea", 0, ""), true},
        {entry("sea", 9, ""), entry("npc", 0, ""), true},
        {entry("npc", 9, ""), entry("location", 0, ""), true},
        {entry("location", 0, ""), entry("store", 9, ""), false},
        {entry("location", 1, "tr"), entry("location", 2, "t"), true},
        {entry("location", 1, "t"), entry("location", 1, "tr"), true},
        {entry("location", 1, "zz"), entry("location", 1, "t"), true},
        {entry("location", 1, "b"), entry("location", 1, "bl"), false},
        {entry("location", 1, "t"), entry("location", 1, "t"), false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(linkSortFunc(c.a, c.b), c.before)
            << c.a.second.getGroup() << c.a.second.getOrder() << c.a.second.getLocIcon() << " vs "
            << c.b.second.getGroup() << c.b.second.getOrder() << c.b.second.getLocIcon();
    // The list is written in rising rank, from 0 for no icon to 8 for "b", so the counter supplies
    // each expected value.
    int order = 0;
    for (char const* icon : {"", "t", "tr", "tl", "r", "l", "br", "bl", "b"})
        EXPECT_EQ(Morvik::Area::iconOrder(icon), order++) << icon;
    // Directions are matched by case, so "T" is unknown and falls back to 0.
    EXPECT_EQ(Morvik::Area::iconOrder("T"), 0);
    EXPECT_TRUE(Morvik::Area::findFilter({"npc", "store"}, "store"));
    // A filter has to match the whole group name. "np" is only the start of "npc" and is not
    // found.
    EXPECT_FALSE(Morvik::Area::findFilter({"npc"}, "np"));
    // The entry takes the default target 2 of link(), which is the id searched for.
    EXPECT_TRUE(Morvik::Area::isLinkWithToIdExist({entry("sea", 0, "")}, 2));
}

TEST_F(AreaLinksTest, PanelListsTheClanHallLinkFirstThenTheSortedLinksAndFiltersThem) {
    setLinks({link(1, "location", 1, "tr"), link(2, "location", 1, "t"),
              link(3, "location", 1, "zz"), link(4, "npc", 0, ""), link(5, "sea", 0, ""),
              link(6, "store", 5, ""), link(7, "instance", 9, ""), link(9, "location", 0, "portal"),
              // Into the clan hall from another area: first, and listed once.
              link(8, "location", 3, "", 9, kClanHall),
              // From another area: not listed.
              link(10, "location", 0, "", 2, 3)});
    // Id 77 has no link record and must simply be left out of the rows.
    playerLinks(
        {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {77, 0}});
    rebuild();
    // After the hall's link 8 come the store 6, the instance 7, the sea 5 and the NPC 4. Among the
    // locations, 9 leads with order 0. The other three share order 1 and go by icon: "zz" with
    // rank 0, "t" with 1, "tr" with 2, hence 3, 2, 1.
    EXPECT_EQ(ids(), (std::vector<int>{8, 6, 7, 5, 4, 9, 3, 2, 1}));

    // The passages filter takes out the NPC row 4 and also the store row 6, and leaves the rest in
    // their sorted order.
    bar->openAreaLinks();
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(bar->getLocationButton()->getIsSelected());
    EXPECT_EQ(ids(true), (std::vector<int>{8, 7, 5, 9, 3, 2, 1})) << "passages only";
    EXPECT_TRUE(panel->getAgilityFrame()->getIsVisible());
    // A row filtered out stays out through the list's culling of the rows
    // in view, and so is not drawn or tapped over the rows shown.
    panel->visit();
    for (int id : {4, 6}) EXPECT_FALSE(row(id)->getIsVisible()) << id;
    // The rows shown stand one under the other, with no room kept for the
    // rows filtered out.
    std::vector<GUILinkButton*> const shown = rows(true);
    int const space = panel->getList()->getListSpace();
    // Heights grow upwards and a row's top is the last line it covers, so the row above starts at
    // top + 1 + space. With a space of 0 and a top of 39, the next row's bottom is 40.
    for (std::size_t i = 1; i < shown.size(); ++i)
        EXPECT_EQ(shown[i - 1]->getBottom(), shown[i]->getTop() + 1 + space) << shown[i]->getId();
    // Switching the filter while the panel is open swaps the rows in place and takes away the
    // agility frame, which the passages had shown.
    bar->openNpcLinks();
    EXPECT_EQ(ids(true), std::vector<int>{4});
    panel->visit();
    EXPECT_FALSE(row(5)->getIsVisible());
    EXPECT_FALSE(panel->getAgilityFrame()->getIsVisible());
    auto const& list = *panel->getList();
    // The content is the one visible row plus a margin of XY(16) above and below. Eight hidden
    // rows must not add to it, or the list would scroll through empty room.
    EXPECT_EQ(list.getContentHeight(), row(4)->getHeight() + 2 * int(XY(16))) << "one row's room";
    EXPECT_EQ(panel->getHeight(),
              list.getHeight() + panel->getClientBottom() + panel->getClientTop())
        << "no room for the agility frame";

    // The look follows the group, the icon name and the quest status. Link 1 turns its icon "tr"
    // into arrtr.png, link 9 gets the portal picture, and the NPC link 4 gets an exclamation mark
    // because its status is 1.
    struct Look {
        int id;
        engine::Color3B text;
        char const* tileset;
        char const* icon;
    } const looks[] = {
        {8, {255, 127, 0}, "blue", "static/data/gui/icons/clanhall.png"},
        {1, {170, 255, 102}, "green", "static/data/gui/icons/arrtr.png"},
        {9, {170, 255, 102}, "green", "static/data/gui/icons/locPortal.png"},
        {4, {255, 221, 51}, "yellow", "static/data/gui/icons/goldExclamation.png"},
        {5, {119, 238, 255}, "blue", "static/data/gui/icons/swim.png"},
        {6, {119, 238, 255}, "blue", "static/data/gui/icons/locBlueBuildingIcon.png"},
    };
    for (Look const& look : looks) {
        GUILinkButton* r = row(look.id);
        ASSERT_TRUE(r) << look.id;
        // A title is rich text and may consist of several labels. The first one carries the text
        // and the colour checked here.
        auto const labels = richtexttest::labels(*r->getTitleView());
        ASSERT_FALSE(labels.empty()) << look.id;
        EXPECT_EQ(labels[0]->getString(), "L" + std::to_string(look.id));
        EXPECT_EQ(labels[0]->getColor(), look.text) << look.id;
        EXPECT_EQ(r->getTilesetColor(), look.tileset) << look.id;
        EXPECT_EQ(r->getIconFile(), look.icon) << look.id;
        EXPECT_EQ(r->getModuleName(), "button_link_" + std::to_string(look.id));
    }
    // The NPC row with an open quest blinks, while a plain passage with status 0 does not.
    EXPECT_TRUE(row(4)->getIsBlinking());
    EXPECT_FALSE(row(1)->getIsBlinking());

    // The NPC icon pulses from 50 up to 255 and back down over a second each.
    row(4)->clientUpdate(0.5f);
    // Halfway up the opacity is 50 + 205 × 0.5 = 152.5, cut to 152. After 0.75 s more the pulse is
    // a quarter of a second into its way down: 255 - 205 × 0.25 = 203.75, cut to 203.
    EXPECT_EQ(row(4)->getIcon()->getOpacity(), 152);
    row(4)->clientUpdate(0.75f);
    EXPECT_EQ(row(4)->getIcon()->getOpacity(), 203) << "fading out after the first second";
}

// When no listed link leads into the hall, a clan of sufficient level gets a row of its own for
// it. Link 2 ends in the hall but starts in area 2 and is not among the player's links, so it
// makes no row.
TEST_F(AreaLinksTest, WithoutAClanHallLinkTheClanMayTeleportToItsHall) {
    World& world = World::sharedInstance();
    // A money route 1 → 50 and a clan level 2 record asking level 3.
    setLinks({object({{"id", 1}, {"group", "location"}, {"fromId", 1}, {"toId", 2}, {"cost", 5}}),
              object({{"id", 2}, {"fromId", 2}, {"toId", kClanHall}, {"cost", 5}})});
    world.setClanLevels(AmfLongMap<ClanLevel>(object({{"2", object({{"id", 2}, {"level", 3}})}})));
    // The minimum of 2 names a clan level record and is not compared with the clan's level itself.
    // Record 2 asks for level 3, so a clan of level 2 has no hall row yet and a clan of level 3
    // has one.
    world.setClanSettings(ClanSettings(
        object({{"clanHallAreaTplId", kClanHall}, {"minClanLevelWhenClanHallEnables", 2}})));
    world.setAreas(AmfLongMap<Area>(object({{"50", object({{"id", 50}, {"title", "HALL"}})}})));
    playerLinks({{1, 0}});
    auto& clan = world.user().getImpl().clan;
    clan.setId(4);
    struct Case {
        int level;
        std::vector<int> ids;
    } const cases[] = {{2, {1}}, {3, {kClanHall, 1}}};
    for (Case const& c : cases) {
        clan.setLevel(c.level);
        rebuild();
        EXPECT_EQ(ids(), c.ids) << "clan level " << c.level;
    }
    // No link stands behind this row, so it is found by the hall's area id and takes its title
    // from the area record.
    GUILinkButton* hall = row(kClanHall);
    ASSERT_TRUE(hall);
    EXPECT_EQ(hall->getGroup(), "clanhall");
    EXPECT_EQ(richtexttest::shown(*hall->getTitleView()), "HALL");

    // Kept as the game has it: without a clan hall area no link rows at all.
    world.setClanSettings(ClanSettings(object({})));
    rebuild();
    EXPECT_TRUE(ids().empty());
}

// The player has 40 vigour of 100. Link 1 asks for 50, which is too much, and link 2 for 40, which
// is just enough.
TEST_F(AreaLinksTest, HoveredLinkCostShowsOnTheVigourBars) {
    setLinks(
        {object({{"id", 1}, {"group", "location"}, {"fromId", 1}, {"toId", 2}, {"agilAmount", 50}}),
         object(
             {{"id", 2}, {"group", "location"}, {"fromId", 1}, {"toId", 3}, {"agilAmount", 40}})});
    playerLinks({{1, 0}, {2, 0}});
    rebuild();
    setAgil(40, 100);
    bar->openAreaLinks();
    // The cost bar reads as what a walk would leave. It is 40 with nothing under the pointer, 40 -
    // 40 = 0 for link 2, and also 0 for link 1, where 40 - 50 would fall below zero. Red and the
    // waiting label appear only when the vigour does not suffice, so an exact match stays yellow.
    struct Case {
        int hovered;
        int agility, cost;
        engine::Color3B fill;
        bool label;
    } const cases[] = {
        {1, 40, 0, {255, 0, 0}, true},
        {2, 40, 0, {255, 255, 0}, false},
        {0, 40, 40, {255, 255, 0}, false},
    };
    for (Case const& c : cases) {
        // The pointer is set on the row before the refresh, because the refresh works from the
        // hovered link. Case 0 touches no row and expects the panel to report none.
        if (c.hovered != 0) row(c.hovered)->setIsMouseOver(true);
        EXPECT_EQ(panel->getHoveredLinkId(), c.hovered);
        panel->refreshAgilityBar();
        EXPECT_EQ(panel->getAgilityBar()->getProgress(), c.agility) << c.hovered;
        EXPECT_EQ(panel->getCostBar()->getProgress(), c.cost) << c.hovered;
        EXPECT_EQ(panel->getAgilityBar()->getFillTileset()->getColor(), c.fill) << c.hovered;
        EXPECT_EQ(!panel->getRestoreLabel()->getIsHidden(), c.label) << c.hovered;
        if (c.label) {
            std::string const text = panel->getRestoreLabel()->getString();
            // Finding the prefix at position 0 means that the text begins with it. The waiting
            // time after it is only required to be there, as its exact value is not checked.
            EXPECT_EQ(text.rfind("Бодрость восстановится через ", 0), 0u) << text;
            EXPECT_GT(text.size(), std::string("Бодрость восстановится через ").size());
        }
        // Takes the pointer off again, so that the next case starts with no hovered link.
        if (c.hovered != 0) row(c.hovered)->setIsMouseOver(false);
    }
    // Without a maximum both bars are full and the label stays as it was.
    World::sharedInstance().user().setSkills({});
    // Even the link that was too dear before changes nothing when there is no maximum to measure
    // against.
    row(1)->setIsMouseOver(true);
    panel->refreshAgilityBar();
    EXPECT_EQ(panel->getAgilityBar()->getProgress(), 100);
    EXPECT_EQ(panel->getCostBar()->getProgress(), 100);
}

TEST_F(AreaLinksTest, RowTapsFollowTheLinkOpenTheHallOrBoardTheShip) {
    // Link 3 joins the ship's area 7 to this location. It is not among the player's links and so
    // gives no row of its own, which leaves two rows: the invitation and link 1.
    setLinks({link(1, "location", 0, ""), object({{"id", 3}, {"fromId", 7}, {"toId", 1}})});
    playerLinks({{1, 0}});
    auto& dock = World::sharedInstance().user().getImpl().dock;
    AmfMap<ShipInviteVO> invites;
    // A title with a tag and a money tag in it, as a player may name a ship.
    std::string const title = "<b>X</b>{MONEY_5}";
    invites.emplace("s1", ShipInviteVO(ShipInviteData(
                              object({{"shipId", "s1"}, {"areaId", 7}, {"title", title}}))));
    dock.setInvites(invites);
    rebuild();
    ASSERT_EQ(rows().size(), 2u);
    GUILinkButton* invite = rows()[0];
    EXPECT_EQ(invite->getGroup(), "shipInvite");
    EXPECT_EQ(richtexttest::shown(*invite->getTitleView()), title) << "shown as written";
    EXPECT_TRUE(bar->getShipButton()->getIsVisible());
    EXPECT_FALSE(bar->getNpcButton()->getIsEnabled()) << "no NPC rows";

    bar->openShips();
    // The invitation stands for a ship and not for a link, so its row id is 0. The ship is told
    // apart by its own id, which the command below carries.
    EXPECT_EQ(ids(true), std::vector<int>{0});
    // The tap closes the panel and releases the ship button, besides sending the command.
    push(*bar, invite, GUILinksPanel::kRowEventId);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(bar->getShipButton()->getIsSelected());
    // Fetches what the peer has received. A command fetched once does not come back, so the next
    // call has exactly one again.
    auto sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0]["cmd"]), "boardShip");
    EXPECT_EQ(std::string(sent[0]["shipId"]), "s1");

    // The panel is closed by now, but its rows are still in the list and the tap is handed
    // straight to the bar.
    push(*bar, row(1), GUILinksPanel::kRowEventId);
    sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0]["cmd"]), "processLink");
    EXPECT_EQ(int(sent[0]["id"]), 1);
}

TEST_F(AreaLinksTest, OnlyATapOffTheBarAndItsOpenLinksClosesThem) {
    setLinks({link(1, "location", 0, "")});
    playerLinks({{1, 0}});
    rebuild();
    bar->openAreaLinks();
    ASSERT_TRUE(panel->isOpen());
    // Two units inside the panel's corner, turned into screen coordinates, which is what
    // isLinksHit expects.
    engine::Point const onLinks = panel->convertToWorldSpace({2, 2});
    EXPECT_TRUE(bar->isLinksHit(onLinks));
    // Makes sure the tap really falls outside both the bar and the panel. Otherwise the closing
    // below would prove nothing.
    ASSERT_FALSE(bar->isTouchContent({1, 1}) || bar->isLinksHit({1, 1}));
    // The touch goes through the main GUI and not to the bar's handler, because a tap elsewhere on
    // the screen has to reach the bar this way.
    gui->touchesEnded(at(1, 1));
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(bar->getLocationButton()->getIsSelected());
    // The same point was a hit a moment ago. The panel's place must stop counting once it is
    // closed, or it would swallow taps meant for what lies there.
    EXPECT_FALSE(bar->isLinksHit(onLinks)) << "closed links take no tap";
}

TEST_F(AreaLinksTest, ButtonsToggleThePanelAndTheirTimeoutRunsOut) {
    setLinks({link(1, "location", 0, "")});
    playerLinks({{1, 0}});
    rebuild();
    GUIAreaLinksButton& passages = *bar->getLocationButton();
    // The first push opens the panel and selects the button, and the second undoes both.
    push(*bar, &passages);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(passages.getIsSelected());
    push(*bar, &passages);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_FALSE(passages.getIsSelected());

    // The timeout given to the passages button locks the ship button as well.
    bar->disableLocationButton(3);
    EXPECT_FALSE(passages.getIsEnabled());
    EXPECT_FALSE(bar->getShipButton()->getIsEnabled());
    EXPECT_EQ(passages.getButtonTileset()->getColor(), (engine::Color3B{128, 128, 128}));
    // Eighty steps of 1/30 s make about 2.67 s, and fifteen more bring it to about 3.17 s. Both
    // checks keep clear of the 3 s mark, where the rounding of the summed steps could decide the
    // result.
    for (int i = 0; i < 80; ++i) passages.clientUpdate(1.0f / 30);
    EXPECT_FALSE(passages.getIsEnabled()) << "still under 3 s";
    for (int i = 0; i < 15; ++i) passages.clientUpdate(1.0f / 30);
    EXPECT_TRUE(passages.getIsEnabled());
    // The timeout stops at 0 and does not run on below it.
    EXPECT_EQ(passages.getDisableTimeout(), 0);
    bar->disableLocationButton(5);
    // A timeout of 0 lifts a running one at once, for both buttons.
    bar->disableLocationButton(0);
    EXPECT_TRUE(passages.getIsEnabled());
    EXPECT_TRUE(bar->getShipButton()->getIsEnabled());
}

// A bar button shows one icon at a time in one place: touched, the active
// icon stands where the inactive one stood, and the button keeps its width.
TEST_F(AreaLinksTest, ATouchedButtonSwapsItsIconInPlace) {
    // Both icons are cut from the loaded atlas with the same size, so a shift in place or width
    // can come only from the button's layout.
    auto atlas = engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png");
    auto& frames = engine::SpriteFrameCache::shared();
    // The button builds its icon names from its own name, so the frames for a button called "test"
    // must be registered before it is made.
    char const* const icons[] = {"static/data/gui/icons/icon_test_active.png",
                                 "static/data/gui/icons/icon_test_inactive.png"};
    for (char const* icon : icons)
        frames.addSpriteFrame(engine::SpriteFrame::create(atlas, {0, 0, 20, 16}), icon);
    auto button = GUIAreaLinksButton::areaLinksButton("test", "T");
    // Applies the untouched state first, so that left and width are measured on a finished layout.
    button->refreshState();
    ASSERT_TRUE(button->getInactiveIcon()->getIsVisible());
    int const left = button->getInactiveIcon()->getLeft();
    int const width = button->getWidth();
    button->setIsTouched(true);
    ASSERT_TRUE(button->getActiveIcon()->getIsVisible());
    EXPECT_FALSE(button->getInactiveIcon()->getIsVisible());
    EXPECT_EQ(button->getActiveIcon()->getLeft(), left);
    EXPECT_EQ(button->getWidth(), width);
    button->setIsTouched(false);
    EXPECT_FALSE(button->getActiveIcon()->getIsVisible());
    EXPECT_EQ(button->getWidth(), width);
    // The frame cache is shared, so the two made-up names are taken out again.
    for (char const* icon : icons) frames.removeSpriteFrameByName(icon);
}

TEST_F(AreaLinksTest, FollowArrowsMarkTheRouteAndTheirButtons) {
    World& world = World::sharedInstance();
    setLinks(
        {object({{"id", 1}, {"group", "location"}, {"fromId", 1}, {"toId", 2}, {"agilAmount", 3}}),
         link(4, "npc", 0, "")});
    // Status 3 gives NPC link 4 the talk mark, while link 1 with status 0 has no mark.
    playerLinks({{1, 0}, {4, 3}});
    rebuild();
    EXPECT_TRUE(row(4)->isPointed()) << "a talk mark";
    // The panel gathers one arrow icon for a group, and the bar's button of that group takes its
    // highlight from there. That way a marked row can be found while the panel is closed.
    EXPECT_EQ(panel->getArrowsMap().at("npc"), "static/data/gui/follow/talkActionIcon.png");
    EXPECT_FALSE(row(1)->isPointed());
    EXPECT_EQ(bar->getNpcButton()->getHilight(), "static/data/gui/follow/talkActionIcon.png");
    EXPECT_FALSE(bar->getNpcButton()->getPointer()->getIsHidden());
    bar->openNpcLinks();
    // The highlight gives way while its own links are open, where the row carries the arrow
    // itself, and returns on closing.
    EXPECT_TRUE(bar->getNpcButton()->getPointer()->getIsHidden()) << "hidden while selected";
    bar->closeLinks(false);
    EXPECT_FALSE(bar->getNpcButton()->getPointer()->getIsHidden());

    // An event target wins over every quest mark: only passages point.
    world.user().getImpl().targetEventAreaId = 2;
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(299), {});
    drain();
    EXPECT_TRUE(row(1)->isPointed());
    EXPECT_FALSE(row(4)->isPointed());
    EXPECT_EQ(bar->getLocationButton()->getHilight(), "static/data/gui/follow/moveActionIcon.png");
    EXPECT_EQ(bar->getNpcButton()->getHilight(), "");
}

// An icon name from the data becomes part of a file path. A name with dots and slashes is refused
// and gives an empty file name, while a passage with no name at all falls back to the plain arrow.
TEST_F(AreaLinksTest, IconNamesFromDataPassOnlyWhenPlain) {
    setLinks(
        {link(1, "location", 0, "../../x"), link(2, "location", 0, ""), link(3, "store", 0, "")});
    playerLinks({{1, 0}, {2, 0}, {3, 0}});
    rebuild();
    EXPECT_EQ(row(1)->getIconFile(), "");
    EXPECT_EQ(row(2)->getIconFile(), "static/data/gui/icons/arr.png");
    // A name is completed to a file, as "talk" becomes talkActionIcon.png. An empty name gives the
    // moving arrow on a passage but nothing on a store link. "Talk" is refused for its capital
    // letter.
    struct Case {
        int id;
        char const* icon;
        char const* file;
    } const cases[] = {
        {2, "talk", "static/data/gui/follow/talkActionIcon.png"},
        {2, "", "static/data/gui/follow/moveActionIcon.png"},
        {2, "../secret", ""},
        {2, "Talk", ""},
        {3, "", ""},
    };
    for (Case const& c : cases) {
        EXPECT_EQ(row(c.id)->setupIconArrow(c.icon), c.file) << c.icon;
        // Being pointed at does not depend on having found a picture. It ends only with
        // removeIconArrow(), which also readies the row for the next case.
        EXPECT_TRUE(row(c.id)->isPointed()) << "shown even without an icon";
        row(c.id)->removeIconArrow();
        EXPECT_FALSE(row(c.id)->isPointed());
    }
}

TEST_F(AreaLinksTest, ChatHeightClosesWithoutRebuilding) {
    setLinks({link(1, "location", 0, "")});
    playerLinks({{1, 0}});
    rebuild();
    bar->openAreaLinks();
    // The links are emptied before the event, so a rebuild would show as an empty list. Row 1
    // still being there proves that the event only closed the panel, and the rebuild afterwards
    // shows that the change had been waiting.
    playerLinks({});
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(301), {{"height", 10}});
    drain();
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(ids(), std::vector<int>{1});
    rebuild();
    EXPECT_TRUE(ids().empty());
}

// The arrow fades out over a quarter of the row's height, here 40 / 4 = 10. A cut of 5 gives 255 ×
// (1 - 5 / 10) = 127.5, taken as 127, and a cut of 10 or more gives 0. A clip edge that only
// touches the row leaves the full 255.
TEST_F(AreaLinksTest, ArrowsFadeWhereTheListCutsTheirRow) {
    // A row at y 100, 40 high; the clip band's edges crossing it.
    struct Case {
        float clipY, clipHeight;
        int opacity;
    } const cases[] = {
        {0, 300, 255},                  // the whole row inside
        {105, 300, 127},                // the lower edge 5 into the row: half gone
        {110, 300, 0},                  // a quarter cut off: gone
        {130, 300, 0},   {0, 135, 127}, // the upper edge 5 below the row's top quarter
        {0, 125, 0},     {0, 100, 255}, // touching, not crossing
    };
    for (Case const& c : cases)
        EXPECT_EQ(Morvik::Area::arrowEdgeOpacity(c.clipY, c.clipHeight, 100, 40), c.opacity)
            << c.clipY << "+" << c.clipHeight;
    EXPECT_EQ(Morvik::Area::arrowEdgeOpacity(105, 300, 100, 0), 255) << "a row of no height";
}

TEST_F(AreaLinksTest, ClanShipsBoardUnlessBusyAndTheHallRowOpensTheTeleport) {
    World& world = World::sharedInstance();
    // Only two states are named. State 1 can be boarded and state 3 gets no row, while state 2,
    // which has no name here, is listed but counts as busy.
    world.setSeaportSettings(
        SeaportSettings(object({{"shipStates", object({{"Idle", 1}, {"Sailing", 3}})}})));
    setLinks({object({{"id", 3}, {"fromId", 7}, {"toId", 1}}),
              object({{"id", 4}, {"fromId", 1}, {"toId", kClanHall}, {"cost", 5}})});
    auto& s = world.user().getImpl();
    // The clan, the dock and the ships' dock id all agree on 6, so the ships belong to the
    // player's own clan dock.
    s.clan.setId(6);
    s.dock.setId(6);
    // The ships differ only in id, title and state, so the state alone decides which of them get a
    // row and which can be boarded. All lie in area 7, which link 3 joins to this location.
    auto ship = [](char const* id, int state) {
        ShipVO vo;
        vo.setId(id);
        vo.setTitle(std::string("SHIP") + id);
        vo.setDockId(6);
        vo.setAreaTplId(7);
        vo.setState(state);
        return vo;
    };
    AmfMap<ShipVO> ships;
    ships.emplace("a", ship("a", 1));
    ships.emplace("b", ship("b", 2));
    ships.emplace("c", ship("c", 3)); // sailing: no row
    s.dock.setShips(ships);
    playerLinks({{4, 0}});
    rebuild();
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[0]->getId(), 4) << "the link into the hall first";
    EXPECT_EQ(rows()[1]->getStringData(), "a");
    EXPECT_EQ(rows()[2]->getStringData(), "b");

    // Counted before the tap, so that only the alert it raises is judged.
    std::size_t const alerts = gui->getShownAlerts().size();
    push(*bar, rows()[2], GUILinksPanel::kRowEventId);
    ASSERT_EQ(gui->getShownAlerts().size(), alerts + 1);
    EXPECT_EQ(gui->getShownAlerts().back().title, "SHIPb");
    EXPECT_EQ(gui->getShownAlerts().back().text, "Корабль занят");
    EXPECT_TRUE(commands().empty()) << "a busy ship is not boarded";
    // Exactly one command for ship "a" also confirms that the earlier tap on the busy ship "b"
    // sent nothing late.
    push(*bar, rows()[1], GUILinksPanel::kRowEventId);
    auto const sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::string(sent[0]["shipId"]), "a");

    // The hall's own teleport row opens the teleport dialog for the hall.
    world.setClanLevels(AmfLongMap<ClanLevel>(object({{"1", object({{"id", 1}, {"level", 0}})}})));
    world.setClanSettings(ClanSettings(
        object({{"clanHallAreaTplId", kClanHall}, {"minClanLevelWhenClanHallEnables", 1}})));
    setLinks({object({{"id", 3}, {"fromId", 7}, {"toId", 1}}),
              object({{"id", 5}, {"fromId", 1}, {"toId", kClanHall}, {"cost", 5}})});
    world.setAreas(AmfLongMap<Area>(object({{"50", object({{"id", 50}, {"title", "HALL"}})}})));
    // Link 5 does lead from here into the hall, but the player does not have it. The hall
    // therefore gets its own teleport row, found by the area id.
    playerLinks({});
    rebuild();
    ASSERT_TRUE(row(kClanHall));
    push(*bar, row(kClanHall), GUILinksPanel::kRowEventId);
    auto* dialog = dynamic_cast<GUITeleportDialog*>(slots().teleportDialog.get());
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isOpen());
    // The dialog is aimed at the hall's area and not at link 5, and takes its title from the area
    // record.
    EXPECT_EQ(dialog->getTargetAreaId(), kClanHall);
    EXPECT_EQ(dialog->getTitleLabel()->getString(), "HALL");
    dialog->close();
}

} // namespace
