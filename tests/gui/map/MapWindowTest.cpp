// The world map window in a main GUI against a game server peer on loopback:
// its tabs by "order" and the catacomb's level, the player's point on a sized
// picture and the scroll to it, travel by a touched zone, the filters' rules
// and their saving per map, the calendar list with its flags, the pursuit
// page and the clan-war page's defence.
#include "gui/map/MapTestSupport.h"

#include "area/dialogs/GUITeleportDialog.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/map/GUIClanWarsPage.h"
#include "gui/windows/map/GUIEventsPage.h"
#include "gui/windows/map/GUIPursuitPage.h"
#include "messages/BaseUser.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "support/ScreenOrder.h"
#include "user/ClanVO.h"

#include <gtest/gtest.h>

namespace {

using namespace maptest;

// The fixture hands over the window without opening it. The tests first put the player, calendar
// or clan into the state they need and then call open(), since tabs, event list and clan-war page
// are built from that state.
class MapWindowTest : public MapTest {
protected:
    // The open popup of that type, or null.
    Gui::Popup* popupOfType(int type) const {
        // The manager's list is searched by type and open state together, so a closed popup of the
        // right type is passed over. The pointer returned is borrowed from that list.
        for (auto const& child : gui->getPopupManager()->getWidgets())
            if (auto* popup = dynamic_cast<Gui::Popup*>(child.get()))
                if (popup->getType() == type && popup->isOpen()) return popup;
        return nullptr;
    }
    // The teleport dialog of the open travel popup (type 4), or null.
    GUITeleportDialog* teleportPopup() const {
        // Null has two causes here: no open popup of type 4, or one that has no teleport dialog
        // among its direct children.
        Gui::Popup* popup = popupOfType(4);
        if (!popup) return nullptr;
        for (auto const& child : popup->getWidgets())
            if (auto* dialog = dynamic_cast<GUITeleportDialog*>(child.get())) return dialog;
        return nullptr;
    }
    // Zones carry their area's id. An area without a full position has no zone, so the result can
    // be null and is only dereferenced unchecked for areas known to be placed.
    std::shared_ptr<GUIWidget> zoneOf(int areaId) const {
        for (auto const& zone : map->getClickZones())
            if (zone->getId() == areaId) return zone;
        return nullptr;
    }
    // Calls the window's handler directly with the widget and tag, without a touch or a hit test,
    // so the position and visibility of the widget play no part.
    void push(GUIWidget& widget, int tag) { map->onWidgetAction(&widget, tag, EvtWidgetPush, {}); }
    bool checked(int tag) const { return map->getCheckbox(tag)->getIsChecked(); }
    // The keys of `areas` are the area ids where the event takes place; without that argument the
    // event has no places.
    static core::Amf calendarItem(int id, int next, bool running, core::Amf areas = object({})) {
        return object({{"id", id}, {"next", next}, {"inProgress", running}, {"areas", areas}});
    }
};

// By "order" the maps run sea 2 (1), catacomb 3 (2), land 1 (3), single map 4 (9). Level 10 is
// below the catacomb's 20, so 3 drops out; at level 25 it returns in second place. Area 13 lies on
// the single map, which then stands alone.
TEST_F(MapWindowTest, TabsFollowOrderLeaveTheCatacombBelowItsLevelAndASingleMapAlone) {
    struct Case {
        int level;
        int areaId;
        std::vector<int> tabs;
    } const cases[] = {
        {10, 10, {2, 1, 4}},
        {25, 10, {2, 3, 1, 4}},
        {25, 13, {4}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.areaId);
        // Level and area must both be in place before open(), which chooses the tabs and the
        // selected one from them.
        World::sharedInstance().user().getImpl().level = c.level;
        World::sharedInstance().user().getImpl().areaId = c.areaId;
        // The listener has to exist before open() to hear its event, and a new one in each round
        // keeps the payload at index 0.
        testing_support::HeardEvents opened({315});
        map->open();
        EXPECT_EQ(tabIds(), c.tabs);
        ASSERT_EQ(opened.drain(), std::vector<int>{315});
        EXPECT_EQ(getEventData<std::string>(opened.payloads[0], "module", ""), "map");
        EXPECT_EQ(map->getMapTabs()->getSelectedTab()->getId(), c.areaId == 13 ? 4 : 1)
            << "the player's own map is shown";
        map->close();
        // Whatever closing has queued is delivered now, before the next round's listener starts to
        // count.
        drain();
    }
}

TEST_F(MapWindowTest, AnAreaChangeClosesTheWindow) {
    map->open();
    ASSERT_TRUE(map->isOpen());
    World::sharedInstance().user().setArea(11);
    // Queued events are delivered here, so the check on the window has to come after this line.
    drain();
    EXPECT_FALSE(map->isOpen());
}

// Area 10 is at map position (100, 50), with y counted from the top. At two layout units per map
// unit that is x 200 and, on a picture 1000 high, y 1000 - 100 = 900. The marker itself is placed
// 4 to the left of that and 2 below it.
TEST_F(MapWindowTest, TheCurrentPointStandsOnItsAreaAndTheMapScrollsThereWithinItsEdges) {
    map->open();
    ASSERT_TRUE(map->getIsBgLoaded()) << "a picture in the caches is in at once";
    EXPECT_FALSE(map->getLoadingGear()->isOpen());
    EXPECT_EQ(map->getMapScale(), 1.0f);
    auto const& point = map->getCurrentPoint();
    ASSERT_TRUE(point->getIsVisible());
    EXPECT_EQ(point->getX(), 196 + map->getClientLeft());
    EXPECT_EQ(point->getY(), 898 + map->getClientBottom());
    // The view is narrower and lower than the picture: the area in the middle,
    // held at the picture's left edge.
    auto const& view = map->getMapView();
    int const w = view->getClientWidth(), h = view->getClientHeight();
    ASSERT_LT(w, kPictureWidth);
    ASSERT_LT(h, 1000);
    // The client offsets are added because the content's coordinates include its border, while the
    // area's position is counted from the picture's corner.
    float const px = 200.0f + map->getClientLeft(), py = 900.0f + map->getClientBottom();
    // Content offsets run from view size minus picture size up to 0; outside that range an empty
    // strip would show beside the picture. For y, a view 600 high with no border would want 300 -
    // 900 = -600 and is held at 600 - 1000 = -400.
    int const x = int(std::max(std::min(w / 2.0f - px, 0.0f), float(w - kPictureWidth)));
    int const y = int(std::max(std::min(h / 2.0f - py, 0.0f), float(h - 1000)));
    EXPECT_EQ(map->getMapContent()->getX(), x);
    EXPECT_EQ(map->getMapContent()->getY(), y);
    // Pins down which branch of the clamp was taken: the area is nearer the left edge than half
    // the view, so centring it would need a positive offset.
    EXPECT_EQ(x, 0);
    // A title and a zone per area with both positions: 10, 11 and 20 (on the
    // main map through its empty map id), not 14.
    std::vector<int> zones;
    for (auto const& zone : map->getClickZones()) zones.push_back(zone->getId());
    EXPECT_EQ(zones, (std::vector<int>{10, 11, 20}));
    EXPECT_EQ(map->getAreaTitles().size(), 3u);
    // The point pulses between scales 1 and 1.7.
    map->animatePoints(3.14159f / 2);
    EXPECT_NEAR(point->getImageScaleX(), 1.7f, 1e-3);
}

TEST_F(MapWindowTest, ATouchedZoneOpensTheTeleportPopupAndTheOwnAreaNothing) {
    map->open();
    auto zone = zoneOf(11);
    ASSERT_TRUE(zone);
    push(*zone, GUIMap::TagArea);
    Gui::Popup* popup = popupOfType(4);
    ASSERT_TRUE(popup);
    // The popup belongs to the touched zone, which lets the second half tell whether a later push
    // has taken it over.
    EXPECT_EQ(popup->getOwner(), zone.get());
    GUITeleportDialog* dialog = teleportPopup();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->getTargetAreaId(), 11);
    EXPECT_EQ(dialog->getFarmPointId(), 0) << "no farm point to defend";

    // The first popup is deliberately left open. The same pointer with the same owner afterwards
    // shows that the push neither closed, replaced nor moved it.
    push(*zoneOf(10), GUIMap::TagArea);
    EXPECT_EQ(popupOfType(4), popup) << "the player's own area opens no popup of its own";
    EXPECT_EQ(popup->getOwner(), zone.get());
}

// Three rules meet here: chests excludes clan and the navigation filters, the navigation filters
// may be on together, and "available" affects none of them. The sea map keeps its choice under
// keys of its own.
TEST_F(MapWindowTest, FiltersSwitchEachOtherOffAndTheSeaMapSavesItsOwnSet) {
    map->open();
    EXPECT_FALSE(checked(GUIMap::TagAvailable)) << "never saved reads unchecked";
    // Opening the map may leave events in the queue; they are cleared before the listener starts,
    // so that the two 389 counted below belong to the two pushes.
    drain();
    testing_support::HeardEvents changed({389});
    push(*map->getCheckbox(GUIMap::TagClan), GUIMap::TagClan);
    EXPECT_TRUE(checked(GUIMap::TagClan));
    push(*map->getCheckbox(GUIMap::TagChests), GUIMap::TagChests);
    EXPECT_TRUE(checked(GUIMap::TagChests));
    EXPECT_FALSE(checked(GUIMap::TagClan)) << "chests unchecks clan";
    EXPECT_EQ(changed.drain(), (std::vector<int>{389, 389}));
    push(*map->getCheckbox(GUIMap::TagNaviFarm), GUIMap::TagNaviFarm);
    push(*map->getCheckbox(GUIMap::TagNaviClanFarm), GUIMap::TagNaviClanFarm);
    EXPECT_TRUE(checked(GUIMap::TagNaviFarm)) << "the navigation filters combine";
    EXPECT_TRUE(checked(GUIMap::TagNaviClanFarm));
    EXPECT_FALSE(checked(GUIMap::TagChests));
    push(*map->getCheckbox(GUIMap::TagAvailable), GUIMap::TagAvailable);
    EXPECT_TRUE(checked(GUIMap::TagNaviFarm)) << "available is apart from them all";

    // The sea map reads its own set; its chests are saved when the popup closes.
    map->onSelectMapTab(2);
    EXPECT_TRUE(map->isCurrentMapSailing());
    EXPECT_FALSE(checked(GUIMap::TagNaviFarm));
    push(*map->getCheckbox(GUIMap::TagChests), GUIMap::TagChests);
    // The filter frame is put into a popup of type 9 by this push and has a parent only while that
    // popup is in use, which is how the checks before and after the close event tell the two
    // states apart.
    push(*map->getFilterButton(), 0);
    ASSERT_TRUE(popupOfType(9));
    ASSERT_TRUE(map->getFilterPopupFrame()->getParentFrame());
    // Drops the changes heard so far; the final count of two covers what happens from this line
    // on.
    changed.drain();
    // The popup's closing is announced by event 373 with its type. Saving hangs on this event, so
    // the settings are checked only after it has been delivered.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(373), {{"type", 9}});
    drain();
    EXPECT_FALSE(map->getFilterPopupFrame()->getParentFrame());
    UserVO const& user = World::sharedInstance().user();
    // The trailing underscore marks the sea map's key. The land's "chests" stays off, because the
    // navigation filter unchecked it earlier.
    EXPECT_TRUE(user.getMapSettings("chests_"));
    EXPECT_FALSE(user.getMapSettings("chests"));
    // Waits for the command to reach the peer; the last one is read because it carries the newest
    // state.
    auto const saved = commands("storeCustomData", 1);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(static_cast<std::string>(saved.back()["key"]), "mapSettingsMobile");
    // The value travels as Base64 text around an encoded AMF object holding the filters by key, so
    // it is decoded before a filter can be looked up.
    core::Amf const set = decodeStored(static_cast<std::string>(saved.back()["val"]));
    EXPECT_TRUE(static_cast<bool>(set["chests_"]));

    // Back on the land the land's own filters come back.
    map->onSelectMapTab(1);
    EXPECT_FALSE(checked(GUIMap::TagChests));
    EXPECT_EQ(changed.drain(), (std::vector<int>{389, 389}))
        << "the filters read, the layers built";
}

TEST_F(MapWindowTest, AChestIconAsksTheMainGuiForItsHouse) {
    map->open();
    drain();
    // A bare frame is enough as the icon: the handler goes by the tag passed to it and takes the
    // house id from the widget's own id.
    auto icon = GUIFrame::frame(4, 4);
    icon->setId(3);
    testing_support::HeardEvents asked({387});
    push(*icon, GUIMap::TagChest);
    ASSERT_EQ(asked.drain(), std::vector<int>{387});
    EXPECT_EQ(getEventData<int>(asked.payloads[0], "houseId", 0), 3);
}

// A bound of 0 means no bound on that side, which gives four wordings; both at 0 means all levels.
// The text comes from a static function, so no window or fixture is needed.
TEST(MapEventFrameTest, LevelTextsByBounds) {
    struct Case {
        int min, max;
        char const* text;
    } const cases[] = {
        {10, 20, "Уровни: 10-20"},
        {10, 0, "Уровни: с 10"},
        {0, 20, "Уровни: до 20"},
        {0, 0, "Уровни: все"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(GUIEventFrame::getLevelsString(
                      EventGroup(object({{"id", 1}, {"minLevel", c.min}, {"maxLevel", c.max}}))),
                  c.text);
}

// Event 2 has the latest next start, 500, yet leads because it is running. The other two follow by
// their start, 50 before 100, giving 2, 1, 3.
TEST_F(MapWindowTest, RunningEventsComeFirstAndAChosenEventPlantsItsFlagsUntilPushedAgain) {
    World& world = World::sharedInstance();
    world.setEventGroups(AmfLongMap<EventGroup>(object({
        {"1", object({{"id", 1}, {"title", "ONE"}, {"minLevel", 30}})},
        {"2", object({{"id", 2}, {"title", "TWO"}})},
        {"3", object({{"id", 3}, {"title", "THREE"}})},
    })));
    // The calendar is keyed by event id and matches the event groups set above; the title and
    // level come from the group, the times and areas from the item.
    auto& calendar = world.user().getImpl().calendar;
    calendar[1] = CalendarItem(calendarItem(1, 50, false));
    calendar[2] =
        CalendarItem(calendarItem(2, 500, true, object({{"10", 1}, {"11", 1}, {"12", 1}})));
    calendar[3] = CalendarItem(calendarItem(3, 100, false));
    map->open();
    std::vector<int> ids;
    for (auto const& frame : map->getEventFrames()) ids.push_back(frame->getEventId());
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3})) << "in progress first, then by next start";
    EXPECT_EQ(map->getEventFrames()[0]->getStatusLabel()->getString(), "Активно");
    EXPECT_FALSE(map->getEventFrames()[1]->availableForHero()) << "level 10 below 30";

    // A copy of the shared pointer, so the same frame can be pushed twice and compared with the
    // active event whatever the list does meanwhile.
    auto const running = map->getEventFrames()[0];
    push(*running, 0);
    EXPECT_EQ(map->getActiveEvent(), running);
    EXPECT_TRUE(running->getIsSelected());
    EXPECT_EQ(map->getEventFlags().size(), 2u) << "areas 10 and 11 are on the land, 12 at sea";
    for (auto const& flag : map->getEventFlags()) EXPECT_TRUE(flag->getIsVisible());
    // The same push acts as a toggle: on the active event it clears the selection and removes the
    // flags instead of planting them again.
    push(*running, 0);
    EXPECT_FALSE(map->getActiveEvent());
    EXPECT_FALSE(running->getIsSelected());
    EXPECT_TRUE(map->getEventFlags().empty());

    // "Available by level" hides the event of level 30.
    push(*map->getCheckbox(GUIMap::TagAvailable), GUIMap::TagAvailable);
    // Filtering only hides the frame. It keeps its place in the list, so index 1 is still event 1.
    EXPECT_FALSE(map->getEventFrames()[1]->getIsVisible());
    EXPECT_TRUE(map->getEventFrames()[0]->getIsVisible());
}

// Choosing an event normally looks for its areas on the shown map. With an empty map table there
// is none, and the call has to end with no flags rather than fail.
TEST_F(MapWindowTest, WithoutAnyMapAChosenEventPlantsNothing) {
    World& world = World::sharedInstance();
    world.user().getImpl().calendar[2] =
        CalendarItem(calendarItem(2, 500, true, object({{"10", 1}})));
    map->open();
    ASSERT_EQ(map->getEventFrames().size(), 1u);
    // Held by a shared pointer of its own, so the frame can be handed to another window after this
    // one has closed.
    auto const frame = map->getEventFrames()[0];
    map->close();
    // The window built afresh on a world with no maps: nothing to plant on.
    world.setMaps({});
    // This window is separate from the fixture's, whose TearDown closes only its own; hence the
    // close() at the end of the test.
    auto bare = GUIMap::createMap();
    bare->open();
    bare->setActiveEvent(frame);
    EXPECT_TRUE(bare->getEventFlags().empty());
    bare->close();
}

// The trackings are given as 900, 100, 500 and must come out by finish time as SOON, LOST, LATE.
// The page is refreshed by event 102, and 145 and 222 take entries away by item id and by nick.
TEST_F(MapWindowTest, PursuitsComeFirstByEndAndTheirEventsMatchOnlyTheirOwnKind) {
    UserVO& user = World::sharedInstance().user();
    auto const tracking = [](char const* nick, double finish, int areaId, bool online) {
        return UserTracking(object({{"target", object({{"nick", nick}})},
                                    {"finishTime", finish},
                                    {"areaId", areaId},
                                    {"online", online}}));
    };
    user.getImpl().userTrackings = {tracking("LATE", 900, 11, true),
                                    tracking("SOON", 100, 11, false),
                                    tracking("LOST", 500, 999, true)};
    map->open();
    auto const& page = map->getPursuitPage();
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(102), {});
    drain();
    // Collected anew after every change, because the raw pointers belong to the list and a removed
    // entry's pointer must not be used again.
    auto const entries = [&] {
        std::vector<GUIPursuitItem*> out;
        // From the top: a vertical list keeps its newest item first.
        for (int i = page->getItemsList()->getListSize() - 1; i >= 0; --i)
            out.push_back(
                dynamic_cast<GUIPursuitItem*>(page->getItemsList()->getListItem(i).get()));
        return out;
    };
    auto list = entries();
    ASSERT_EQ(list.size(), 3u);
    std::vector<std::string> nicks;
    for (auto* entry : list) nicks.push_back(entry->getTracking().get<"target">().getNick());
    EXPECT_EQ(nicks, (std::vector<std::string>{"SOON", "LOST", "LATE"}));
    // Sorting happens in place: LATE was put in first, but index 0 of the player's own list is now
    // SOON. Code that keeps an index into that list must expect it to move.
    EXPECT_EQ(user.getUserTrackings()[0].get<"target">().getNick(), "SOON")
        << "the player state's own list is sorted";
    // Being offline takes precedence over the place: SOON has the known area 11 and still shows no
    // area title.
    EXPECT_EQ(list[0]->getLocationLabel()->getString(), "(вне игры)");
    EXPECT_EQ(list[1]->getLocationLabel()->getString(), "") << "an unknown area shows no place";
    EXPECT_EQ(list[2]->getLocationLabel()->getString(), "PLACE");
    // Compared with the entry's own calculation instead of a fixed text, since the remaining time
    // depends on the clock.
    EXPECT_EQ(list[0]->getTimeLabel()->getString(), list[0]->countdownText());

    // An empty item id matches no pursued player; a nick removes only its own.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(145), {{"itemId", std::string()}});
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(222), {{"nick", std::string("LOST")}});
    drain();
    list = entries();
    // Of the three entries only LOST has gone, so the empty item id in event 145 removed nobody.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->getTracking().get<"target">().getNick(), "LATE");

    // Pushing the online player selects him and offers travel to his area;
    // the offline one cannot be chosen.
    push(*list[0], 0);
    EXPECT_FALSE(list[0]->getIsSelected());
    push(*list[1], 0);
    EXPECT_TRUE(list[1]->getIsSelected());
    ASSERT_TRUE(teleportPopup());
    EXPECT_EQ(teleportPopup()->getTargetAreaId(), 11);
}

// Checks the layout by where children stand, not by the order they were added: the helpers return
// them sorted by position, and the pointers are compared with the window's accessors.
TEST_F(MapWindowTest, RowsReadFromTheLeftAndEntriesFromTheTop) {
    using testing_support::leftToRight;
    using testing_support::topToBottom;
    map->open();
    using Order = std::vector<GUIWidget*>;
    EXPECT_EQ(leftToRight(*map->getFarmCountFrame()),
              (Order{map->getFarmCaptionLabel().get(), map->getFarmCountLabel().get()}));
    Order const body = leftToRight(*map->getMapView()->getParentFrame());
    // The size is asserted before indexing, here and below, so a missing child ends the test
    // instead of reading past the list.
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body[0], map->getMapView().get()) << "the side panel at the right of the map";
    EXPECT_EQ(body[1], map->getEventsColumn().get());
    Order const header = leftToRight(*map->getEventFiltersButton());
    ASSERT_EQ(header.size(), 2u);
    EXPECT_TRUE(dynamic_cast<GUILazySprite*>(header[0])) << "the page's icon, then its title";

    // The entry is built on its own, outside the pursuit page, because only the arrangement of its
    // four rows matters here.
    auto const player = GUIPursuitItem::createAsUserItem(UserTracking(
        object({{"target", object({{"nick", "ORC"}})}, {"areaId", 11}, {"online", true}})));
    Order const lines = topToBottom(*player);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], player->getInfoButton()->getParentFrame()) << "the player's line on top";
    EXPECT_EQ((Order{lines[1], lines[2], lines[3]}),
              (Order{player->getLocationLabel().get(), player->getTimeLabel().get(),
                     player->getDetailsButton().get()}));
    EXPECT_EQ(leftToRight(*player->getInfoButton()->getParentFrame()).back(),
              player->getInfoButton().get());

    // An empty item is enough for a marker entry: the cell and the three texts are laid out
    // without any data in them.
    auto const marker = GUIPursuitItem::createAsMarkerItem(ItemData());
    Order const parts = leftToRight(*marker);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1], marker->getTimeLabel()->getParentFrame()) << "the cell, then the texts";
    Order const texts = topToBottom(*marker->getTimeLabel()->getParentFrame());
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ((Order{texts[1], texts[2]}),
              (Order{marker->getTimeLabel().get(), marker->getDetailsButton().get()}))
        << "name, countdown, button";

    // Built without an owner, which the layout does not need; only the lowest child is compared
    // here, and the texts are checked in their own frame next.
    auto const event = GUIEventFrame::eventFrame(nullptr, CalendarItem(calendarItem(1, 50, false)));
    EXPECT_EQ(topToBottom(*event).back(), event->getDetailsButton().get()) << "texts above it";
    EXPECT_EQ(topToBottom(*event->getStatusLabel()->getParentFrame()),
              (Order{event->getEventTitleLabel().get(), event->getLevelsLabel().get(),
                     event->getStatusLabel().get()}));

    auto const war = GUIClanWarsItem::create(BaseUser(object({{"nick", "ORC"}})), 7, nullptr);
    Order const rows = topToBottom(*war);
    ASSERT_EQ(rows.size(), 4u);
    auto* headline = dynamic_cast<GUILabel*>(rows[0]);
    ASSERT_TRUE(headline);
    EXPECT_EQ(headline->getString(), "Ваши работники атакованы!");
    EXPECT_EQ(rows[3], war->getDefendButton().get());
}

// The link from 10 to 11 costs 300 and the skill teleportCostMult is 50, so the defence costs 300
// * 50 / 100 = 150. The attacked farm point 7 lies in area 11, where the player starts.
TEST_F(MapWindowTest, TheClanWarPageDefendsAtTheRoutesScaledCostAndRecaptionsOnAnAreaChange) {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    world.setFarmPoints(
        AmfLongMap<FarmPoint>(object({{"7", object({{"id", 7}, {"areaId", 11}})}})));
    ClanVO& clan = user.getClan();
    clan.setId(1);
    OppClanType opponent;
    opponent.setId(2);
    opponent.setIsWar(true);
    clan.setOppClan(opponent);
    user.setSkills(AmfMap<double>(object({{"teleportCostMult", 50}})));
    // The player stands in the farm point's area before the window opens, so the caption first
    // offers defence without travel.
    user.getImpl().areaId = 11;
    map->open();
    auto const& page = map->getClanWarsPage();
    ASSERT_TRUE(page) << "the war is found when the top layer is built";
    EXPECT_EQ(map->getEventFilter(), GUIMap::ClanWars);
    // Finding the war also switches the clan filter on in the player's settings, though nobody has
    // pushed its checkbox.
    EXPECT_TRUE(user.getMapSettings("clan"));
    // The attacker's clan is 5 and the player's is 1, so the entry is not on the player's own side
    // and offers defence.
    Model::sharedInstance()->scheduleEvent(
        static_cast<Evt>(143),
        {{"id", 7}, {"user", BaseUser(object({{"nick", "ORC"}, {"clan", object({{"id", 5}})}}))}});
    drain();
    ASSERT_EQ(page->getItemsList()->getListSize(), 1u);
    auto* entry = dynamic_cast<GUIClanWarsItem*>(page->getItemsList()->getListItem(0).get());
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->getIsOwnSide());
    EXPECT_EQ(entry->getCaption(), "Защитить");

    // The area change does two things: it closes the window, and the entry, which outlives the
    // closing, changes its caption because the way to area 11 is now part of the defence.
    user.setArea(10);
    drain();
    EXPECT_EQ(entry->getCaption(), "Перейти и защитить");
    EXPECT_FALSE(map->isOpen());
    // The push goes to the entry itself, so it works although the window is closed; the command
    // must carry the path and cost from the new area 10.
    entry->onWidgetAction(entry->getDefendButton().get(), 0, EvtWidgetPush, {});
    auto const sent = commands("defendFarmPoint", 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<int>(sent[0]["farmPointId"]), 7);
    EXPECT_EQ(static_cast<int>(sent[0]["cost"]), 150) << "half of 300";
    // The path is a list of link ids, not area ids: the single step from 10 to 11 is link 5.
    ASSERT_EQ(sent[0]["path"].size(), 1u);
    EXPECT_EQ(static_cast<int>(sent[0]["path"][0]), 5);
    // The clan belongs to the shared World, so the war is taken back for the tests that follow.
    clan.setId(0);
    clan.setOppClan(OppClanType());
}

} // namespace
