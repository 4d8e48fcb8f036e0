// The world map's icon layers in a main GUI against a game server peer on
// loopback: the instance frames and their small window, the profession
// layer (a farm whose code is not its id, so the layer's and the hints'
// lookups are told apart), the farm counter, the instances' skulls and the
// house chests, each with its touch.
#include "gui/map/MapTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/map/GUIInstAltFrame.h"
#include "messages/records/ClanRecords.h"
#include "gui/windows/map/GUIClanWarsPage.h"
#include "user/ClanVO.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ReputationRecords.h"
#include "templates/BotTpl.h"
#include "templates/House.h"
#include "templates/ProfessionTemplates.h"
#include "templates/QueueTemplates.h"
#include "user/UserFarmPointVO.h"

#include <gtest/gtest.h>

namespace {

using namespace maptest;

// Checks what the world map and its instance frames show for a given set of World records. The
// fixture fills farms, ranks, farm points and the player's own points; tests swap in records of
// their own before map->open() or a create call builds a layer, then compare the icon lists by id,
// opacity, offset and alt data. Touches go straight into the map's action handler, and their
// outcome is read after the event queue is drained. A second fixture adds a clan to the same world
// for member markers, war points and sidian battles.
constexpr int kGrow = 2;

class MapLayersTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        World& world = World::sharedInstance();
        // The enum table carries kGrow under "grow" and point 3 gets the same value below, so the
        // clock on area 11 depends on the map reading the state's number from the table.
        world.setEnums(AmfMap<AmfMap<int>>(object({{"farm", object({{"miner", 9}})},
                                                   {"farmPointState", object({{"grow", kGrow}})}})));
        // The profession's farm is 5; its code, 9, is the farm id of the
        // points the layer takes, and a farm of its own.
        world.setFarms(AmfLongMap<Farm>(object({
            {"5", object({{"id", 5},
                          {"profId", 3},
                          {"code", 9},
                          {"mapIcon", "static/data/gui/map/prof_icon.png"},
                          {"maxActivePointsCnt", 3},
                          {"useCntCaption", "MINES"}})},
            {"9", object({{"id", 9}, {"profId", 4}, {"code", 12}})},
        })));
        // What a point asks is found through a chain: farm 9, profession 4, reputation 1,
        // attribute "mining". The point's type gives a quality, and the rank of that quality the
        // value. Point 1 has type 2, quality 2 and so asks 100; the player's 0 leaves it closed.
        world.setProfs(AmfLongMap<Prof>(object({{"4", object({{"id", 4}, {"reputationId", 1}})}})));
        world.setReputations(
            AmfLongMap<Reputation>(object({{"1", object({{"id", 1}, {"attr", "mining"}})}})));
        world.setReputationRanks(ReputationRanks(object(
            {{"1", object({{"id", 1}, {"reputationId", 1}, {"quality", 2}, {"attrValue", 100}})}})));
        world.setFarmPointTypes(AmfLongMap<FarmPointType>(
            object({{"1", object({{"id", 1}, {"quality", 0}})},
                    {"2", object({{"id", 2}, {"quality", 2}})}})));
        world.setFarmPoints(AmfLongMap<FarmPoint>(object({
            {"1", point(1, 9, 10, 2)}, // closed: the rank asks 100
            {"2", point(2, 9, 10, 1)}, // open: quality 0 asks nothing
            {"3", point(3, 9, 11, 2)}, // the only point of 11, closed
            {"4", point(4, 5, 10, 1)}, // of the farm's own id: the hints'
            {"6", point(6, 5, 10, 1)},
            {"7", point(7, 9, 12, 1)}, // on the sea
            {"8", point(8, 77, 11, 1)}, // of no farm
        })));
        UserVO& user = world.user();
        // Profession 3 leads to farm 5. Its code 9 picks points 1, 2, 3 and 7 for the layer, while
        // its id 5 picks points 4 and 6 for the hints.
        user.getImpl().activeFarmProf = 3;
        user.getImpl().attrs["mining"] = 0;
        auto& own = user.getImpl().userFarmPoints;
        // Three used points fill farm 5's maxActivePointsCnt of 3. Point 1 needs an action and
        // point 3 grows, which gives area 10 a mark and area 11 a clock.
        own[1] = userPoint(1, true, 0);
        own[2] = userPoint(2, false, 0);
        own[3] = userPoint(3, false, kGrow);
    }
    void TearDown() override {
        // A touch can leave a popup open, so closing is scheduled before the base fixture tears
        // the rest down.
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                               {{"type", 0}});
        MapTest::TearDown();
    }
    static core::Amf point(int id, int farmId, int areaId, int typeId) {
        return object(
            {{"id", id}, {"farmId", farmId}, {"areaId", areaId}, {"farmPointTypeId", typeId}});
    }
    // Looks the record up at the moment of the call, so the farm points must already be in the
    // World. The point is set as used, which is what the farm counter counts.
    static std::shared_ptr<UserFarmPointVO> userPoint(int id, bool needAction, int state) {
        auto p = std::make_shared<UserFarmPointVO>();
        p->setFarmPointId(id);
        p->setArticle(World::sharedInstance().getFarmPointById(id));
        p->setNeedAction(needAction);
        p->setUsed(true);
        p->setState(state);
        return p;
    }
    // Type and open state are matched together, so a popup of the right type that is not open does
    // not count. Null when there is none.
    Gui::Popup* popupOfType(int type) const {
        for (auto const& child : gui->getPopupManager()->getWidgets())
            if (auto* popup = dynamic_cast<Gui::Popup*>(child.get()))
                if (popup->getType() == type && popup->isOpen()) return popup;
        return nullptr;
    }
    // Returns the first match, which matters where one list holds an area's icon followed by its
    // mark or clock: the icon comes first. Null when the id is absent.
    static std::shared_ptr<GUIWidget> withId(GUIMap::WidgetList const& list, int id) {
        for (auto const& w : list)
            if (w->getId() == id) return w;
        return nullptr;
    }
    // Alt data without "farmPointIds" falls back to an empty list, so a widget with no hint data
    // and one with no points give the same result.
    static std::vector<int> hintIds(GUIWidget const& widget) {
        auto const ids = getEventData<std::list<int>>(widget.getAltData(), "farmPointIds", {});
        return {ids.begin(), ids.end()};
    }
    // The centre of a widget, relative to the area's point on the map.
    engine::Point offsetFromArea(GUIWidget const& w, int areaId) const {
        // Halving as float keeps odd sizes exact: a width of 35 adds 17.5, where integer division
        // would add 17 and shift the offset.
        engine::Point const p = map->getAreaPositionOnMap(areaId);
        return {w.getX() + w.getWidth() / 2.0f - p.x, w.getY() + w.getHeight() / 2.0f - p.y};
    }
    void push(GUIWidget& widget, int tag) { map->onWidgetAction(&widget, tag, EvtWidgetPush, {}); }
    // The text of the first label within the widget, depth first.
    static std::string titleOf(GUIWidget const& widget) {
        // An empty label does not end the search: its parent goes on with the next child. The
        // result is the first non-empty text, or an empty string when there is none.
        if (auto const* label = dynamic_cast<GUILabel const*>(&widget)) return label->getString();
        if (auto const* frame = dynamic_cast<GUIFrame const*>(&widget))
            for (auto const& child : frame->getWidgets())
                if (auto text = titleOf(*child); !text.empty()) return text;
        return {};
    }
    static GUIFrame const* rowOf(GUIFrame const& frame, std::string const& title) {
        // A row: the picture, then the column whose top (last) child is the title.
        for (auto const& child : frame.getWidgets()) {
            // Both back() calls need a row and its column to have children. A row whose last child
            // is not a frame gives a null column and is passed over.
            auto const* row = dynamic_cast<GUIFrame const*>(child.get());
            auto const* column =
                row ? dynamic_cast<GUIFrame const*>(row->getWidgets().back().get()) : nullptr;
            if (column && titleOf(*column->getWidgets().back()) == title) return row;
        }
        return nullptr;
    }
};

TEST_F(MapLayersTest, InstanceFrameEndsAtAMissingTemplateAndStacksLaterRowsAbove) {
    World& world = World::sharedInstance();
    // Boss 201 has no bot template while 200 and 202 have one; the crypt still gives its one row.
    world.setInstanceTpls(AmfLongMap<InstanceTpl>(object({
        {"30", object({{"id", 30}, {"title", "CRYPT"}, {"minLevel", 5},
                       {"instanceBoss", object({{"200", 1}, {"201", 1}, {"202", 1}})}})},
        {"31", object({{"id", 31}, {"title", "CAVE"}})},
    })));
    world.setBotTpls(AmfLongMap<BotTpl>(object({{"200", object({{"id", 200}, {"title", "RAT"}, {"level", 7}})},
                                                {"202", object({{"id", 202}, {"title", "BAT"}, {"level", 9}})}})));
    // {30, 99} keeps the crypt's row and ends at 99. {99, 30} ends at once, so 30 gets no row
    // although its template exists.
    struct Case {
        std::vector<int> ids;
        int rows;
    } const cases[] = {{{}, 0}, {{30, 99}, 1}, {{99, 30}, 0}, {{30, 31}, 2}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.ids.size());
        auto frame = GUIInstAltFrame::instAltFrame(c.ids);
        ASSERT_EQ(frame->getWidgetCount(), c.rows);
        EXPECT_EQ(frame->getClientLeft(), 20);
        if (c.rows == 2) {
            // The layout has to run before positions are read. y grows upwards, so the larger y is
            // the higher row.
            frame->updateLayout();
            auto const* first = rowOf(*frame, "CRYPT");
            auto const* second = rowOf(*frame, "CAVE");
            ASSERT_TRUE(first && second);
            EXPECT_GT(second->getY(), first->getY()) << "the second id's row is drawn above the first";
            auto const& column = dynamic_cast<GUIFrame const&>(*first->getWidgets().back());
            EXPECT_GT(column.getWidgets().back()->getY(), column.getWidgets().front()->getY())
                << "the title tops its column";
        }
    }
    // The small window shows one frame in a list panel no taller than half
    // the main GUI.
    auto window = GUIMiniInstAlt::miniInstAlt({30, 31});
    EXPECT_EQ(window->getModuleName(), "miniInstAlt");
    EXPECT_FALSE(window->getIsCloseButton());
}

TEST_F(MapLayersTest, ProfessionAreasDimWhileEveryPointIsClosedAndHintThePointsOfTheFarmsId) {
    map->open();
    ASSERT_TRUE(map->getIsBgLoaded());
    ASSERT_TRUE(map->getCheckbox(GUIMap::TagProffs)->getIsChecked())
        << "without stored filters an active profession checks its filter";
    // Area 10 is bright because point 2 is open, even though point 1 is closed. Area 11 has just
    // the closed point 3 among the layer's points and is drawn at 150 instead of 255.
    auto const bright = withId(map->getProfIcons(), 10);
    auto const dim = withId(map->getProfIcons(), 11);
    ASSERT_TRUE(bright && dim);
    EXPECT_EQ(bright->getOpacity(), 255);
    EXPECT_EQ(dim->getOpacity(), 150);
    EXPECT_TRUE(bright->getIsVisible());
    EXPECT_EQ(offsetFromArea(*bright, 10).y, -36.0f);
    EXPECT_EQ(hintIds(*bright), (std::vector<int>{4, 6}));
    EXPECT_EQ(getEventData<std::string>(bright->getAltData(), "type", ""), "profArea");
    // Area 11 holds no point of farm 5, so its hint is empty even though point 3 of farm 9 gave it
    // an icon.
    EXPECT_TRUE(hintIds(*dim).empty());
    EXPECT_EQ(map->getFarmPointIds(10, 0), (std::vector<int>{4, 6}));
    // Area 10's point needs an action: the mark; 11's grows: the clock.
    // Icons, marks and clocks: 10, its mark, 11, its clock.
    ASSERT_EQ(map->getProfIcons().size(), 4u);
    auto const& mark = map->getProfIcons()[1];
    auto const& clock = map->getProfIcons()[3];
    EXPECT_EQ(offsetFromArea(*mark, 10).x, 20.0f);
    EXPECT_EQ(offsetFromArea(*mark, 10).y, -24.0f);
    EXPECT_EQ(offsetFromArea(*clock, 11).x, -20.0f);
    EXPECT_EQ(offsetFromArea(*clock, 11).y, -54.0f);
    // Three used points of three: red.
    EXPECT_TRUE(map->getFarmCountFrame()->getIsVisible());
    // The left number counts the player's used points, the right one is farm 5's limit. Reaching
    // the limit turns the label red, 0/3 is green; the caption is the farm's useCntCaption with a
    // colon added.
    EXPECT_EQ(map->getFarmCountLabel()->getString(), "3/3");
    EXPECT_EQ(map->getFarmCountLabel()->getColor(), Gui::Default::Color("red"));
    EXPECT_EQ(map->getFarmCaptionLabel()->getString(), "MINES:");
    // Every point closed: both areas dim.
    World::sharedInstance().user().getImpl().userFarmPoints.clear();
    World::sharedInstance().setFarmPoints(
        AmfLongMap<FarmPoint>(object({{"1", point(1, 9, 10, 2)}, {"3", point(3, 9, 11, 2)}})));
    // The icons and the counter are refreshed by separate calls. With point 2 gone, area 10 is
    // left with the closed point 1 and dims as area 11 does.
    map->createProffIcons();
    map->updateActiveFarmCntLabel();
    for (auto const& icon : map->getProfIcons())
        if (icon->getId() == 10 || icon->getId() == 11) {
            EXPECT_EQ(icon->getOpacity(), 150);
        }
    EXPECT_EQ(map->getFarmCountLabel()->getString(), "0/3");
    EXPECT_EQ(map->getFarmCountLabel()->getColor(), Gui::Default::Color("green"));
}

TEST_F(MapLayersTest, APointOfTheFarmsGroupOnlyBrightensAnAreaTheLayerNoted) {
    World& world = World::sharedInstance();
    // Point 3 has farm id 9 and notes area 11, but is closed. Point 20 reaches farm 9 through
    // group 1, and as its own farm 77 has no record it asks nothing, so it lifts the icon to 255.
    // Point 21 is the same on area 10, where no point of farm 9 itself lies, so no icon appears.
    world.setFarmPoints(AmfLongMap<FarmPoint>(object({
        {"3", point(3, 9, 11, 2)},
        {"20", object({{"id", 20}, {"farmId", 77}, {"areaId", 11}, {"farmPointTypeId", 1},
                       {"farmPointGroupId", 1}})},
        {"21", object({{"id", 21}, {"farmId", 77}, {"areaId", 10}, {"farmPointTypeId", 1},
                       {"farmPointGroupId", 1}})},
    })));
    world.setFarmPointGroups(
        AmfLongMap<FarmPointGroup>(object({{"1", object({{"id", 1}, {"farmId", 9}})}})));
    map->open();
    ASSERT_EQ(map->getProfIcons().size(), 2u) << "area 11's icon and its clock, nothing on 10";
    EXPECT_EQ(map->getProfIcons()[0]->getId(), 11);
    EXPECT_EQ(map->getProfIcons()[0]->getOpacity(), 255);
}

TEST_F(MapLayersTest, FarmLookupsOfEachKindAndMissingRecords) {
    World& world = World::sharedInstance();
    // "miner" and "sidians" share the value 9 but are used differently: the lookup by kind
    // compares it with a farm's code and finds farm 5, while isMinerProfActive takes it as a farm
    // id and finds farm 9.
    world.setEnums(AmfMap<AmfMap<int>>(
        object({{"farm", object({{"miner", 9}, {"clanWar", 12}, {"sidians", 9}})}})));
    // Kinds go by the code of the point's farm: 9's is 12, 5's is 9.
    EXPECT_EQ(map->getFarmPointIds(10, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(map->getFarmPointIds(10, 2), (std::vector<int>{4, 6}));
    EXPECT_TRUE(map->getFarmPointIds(10, 3).empty());
    EXPECT_EQ(map->getFarmPointIds(11, 1), std::vector<int>{3}) << "point 8 has no farm";
    EXPECT_FALSE(map->isMinerProfActive()) << "the miner's farm 9 is of profession 4";
    world.user().getImpl().activeFarmProf = 4;
    EXPECT_TRUE(map->isMinerProfActive());
    world.user().getImpl().activeFarmProf = 0;
    // No farm here belongs to profession 0, so kind 0, which follows the active profession, finds
    // no points.
    EXPECT_TRUE(map->getFarmPointIds(10, 0).empty());
    FarmPoint const orphan(object({{"farmId", 77}, {"farmPointTypeId", 55}}));
    // Neither farm 77 nor point type 55 has a record. Both lookups fall back to 0, so such a point
    // has the lowest quality and lacks nothing.
    EXPECT_EQ(GUIMap::getQualityByFarmPoint(orphan), 0);
    EXPECT_EQ(GUIMap::getRepAttrRemainedByFarmPoint(orphan), 0);
    FarmPoint const& closed = *world.getFarmPointById(1);
    EXPECT_EQ(GUIMap::getRepAttrRemainedByFarmPoint(closed), 100);
    // The remainder is what is asked minus what the player has: 100 - 130 = -30, and a negative
    // remainder means the point is open. For point 2 below it is 0 - (-5) = 5.
    world.user().getImpl().attrs["mining"] = 130;
    EXPECT_EQ(GUIMap::getRepAttrRemainedByFarmPoint(closed), -30);
    EXPECT_TRUE(GUIMap::checkFarmPointAvailable(closed));
    // Quality 0 asks nothing, so a negative reputation still lacks points.
    world.user().getImpl().attrs["mining"] = -5;
    EXPECT_EQ(GUIMap::getRepAttrRemainedByFarmPoint(*world.getFarmPointById(2)), 5);
}

TEST_F(MapLayersTest, InstancesOfOneAreaShareASkullWhoseTouchOpensTheSmallWindow) {
    // Four instances make one skull: 30 and 31 both enter at area 11, 32 enters at area 12 on the
    // sea, and 33 at area 99, which shows nothing either.
    World::sharedInstance().setInstanceTpls(AmfLongMap<InstanceTpl>(object({
        {"30", object({{"id", 30}, {"title", "CRYPT"}, {"enterLocationMap", 11}})},
        {"31", object({{"id", 31}, {"title", "CAVE"}, {"enterLocationMap", 11}})},
        {"32", object({{"id", 32}, {"enterLocationMap", 12}})},
        {"33", object({{"id", 33}, {"enterLocationMap", 99}})},
    })));
    map->open();
    ASSERT_EQ(map->getInstIcons().size(), 1u);
    auto const& skull = map->getInstIcons()[0];
    EXPECT_EQ(skull->getId(), 11);
    // The ids travel as an object keyed by position from 0, so their order can be checked along
    // with their values.
    auto const ids = AmfLongMap<int>(getEventData<core::Amf>(skull->getAltData(), "instIds", {}));
    EXPECT_EQ(ids, (AmfLongMap<int>{{0, 30}, {1, 31}}));
    EXPECT_EQ(getEventData<int>(skull->getAltData(), "areaId", 0), 11);
    push(*skull, GUIMap::TagInstIcon);
    // The touch's events have to be worked off before the popup is looked for.
    drain();
    Gui::Popup* popup = popupOfType(2);
    ASSERT_TRUE(popup);
}

TEST_F(MapLayersTest, BoughtOrRentedHousesShowChestsWhoseTouchAsksForTheHouse) {
    World& world = World::sharedInstance();
    world.setHouses(AmfLongMap<House>(object({
        {"40", object({{"id", 40}, {"areaId", 10}, {"chest", "house40"}})},
        {"41", object({{"id", 41}, {"areaId", 10}, {"chest", "house41"}})},
        {"42", object({{"id", 42}, {"areaId", 10}, {"chest", "house42"}})},
        {"43", object({{"id", 43}, {"areaId", 12}, {"chest", "house43"}})},
    })));
    // House 41 gets no user record and so no chest. House 40 counts by "bought" alone and 42 by
    // "rent" alone, so either one is enough.
    auto& houses = world.user().getImpl().houses;
    houses[40] = UserHouse(object({{"bought", 1.0}}));
    houses[42] = UserHouse(object({{"rent", 5000.0}}));
    houses[43] = UserHouse(object({{"bought", 1.0}}));
    map->open();
    ASSERT_EQ(map->getChestIcons().size(), 1u) << "one frame for area 10; 43 is on the sea";
    auto const* frame = dynamic_cast<GUIFrame*>(map->getChestIcons()[0].get());
    ASSERT_TRUE(frame);
    ASSERT_EQ(frame->getWidgetCount(), 2);
    EXPECT_EQ(frame->getWidgets()[0]->getId(), 40);
    EXPECT_EQ(frame->getWidgets()[1]->getId(), 42);
    // The listener must exist before the touch, or event 387 would pass unheard. The second chest
    // is pushed, so a house id taken from the frame's first chest would show up as 40.
    testing_support::HeardEvents heard({387});
    push(*frame->getWidgets()[1], GUIMap::TagChest);
    ASSERT_EQ(heard.drain(), std::vector<int>{387});
    EXPECT_EQ(getEventData<int>(heard.payloads[0], "houseId", 0), 42);
    // The houses belong to the World's shared user and would otherwise still be owned in the next
    // test.
    houses.clear();
}

} // namespace

namespace {

using namespace maptest;

// Keeps the farm records of the base fixture and gives the player a clan, without which the clan
// layer stays empty and its filter hidden.
class MapClanLayersTest : public MapLayersTest {
protected:
    void SetUp() override {
        MapLayersTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        World::sharedInstance().user().getClan().setId(3);
        // The sidian pictures told apart by their sizes.
        makePicture(kGreen, 5, 5);
        makePicture(kGrey, 7, 7);
    }
    static constexpr char const* kGreen = "static/data/gui/map/sidian_green.png";
    static constexpr char const* kGrey = "static/data/gui/map/sidian_gray.png";
    static BaseUser member(std::string const& nick, int areaId) {
        return BaseUser(object({{"nick", nick}, {"online", true}, {"areaId", areaId}}));
    }
    // Leaving out both teams makes a battle between others, which the map draws with white swords;
    // either team makes it the clan's own. The farm point must already be in the World, as its
    // record is looked up here.
    static std::shared_ptr<UserFarmPointVO> fight(int id, bool defender, bool pretender) {
        auto p = std::make_shared<UserFarmPointVO>();
        p->setFarmPointId(id);
        p->setArticle(World::sharedInstance().getFarmPointById(id));
        p->setFightId("f" + std::to_string(id));
        if (defender) p->setTeamDefender(1);
        if (pretender) p->setTeamPretender(2);
        return p;
    }
};

TEST_F(MapClanLayersTest, MembersMarkTheirAreasButThePlayerHimself) {
    ClanVO& clan = World::sharedInstance().user().getClan();
    clan.addClanMember(member("Hero", 10));
    map->open();
    EXPECT_TRUE(map->getClanIcons().empty()) << "the player alone: his own nick is skipped";
    EXPECT_TRUE(map->getCheckbox(GUIMap::TagClan)->getIsVisible());
    // The clan's own "Hero" at area 10 is still skipped, while the alliance's "Hero" at area 11 is
    // drawn. "Ally" stands on the sea and adds nothing, which leaves one icon.
    clan.replaceAllianceClans(AmfLongMap<Alliancer>(
        object({{"8", object({{"members", object({{"1", object({{"nick", "Hero"},
                                                                {"online", true},
                                                                {"areaId", 11}})}})}})}})));
    clan.addClanMember(member("Ally", 12)); // on the sea
    map->createAllClanIcons();
    ASSERT_EQ(map->getClanIcons().size(), 1u) << "an ally is never skipped by nick";
    EXPECT_EQ(map->getClanIcons()[0]->getId(), 11);
    // Clan id 0 means no clan: the rebuild drops the markers although the member records are still
    // there, and hides the filter.
    clan.setId(0);
    map->createAllClanIcons();
    EXPECT_TRUE(map->getClanIcons().empty());
    EXPECT_FALSE(map->getCheckbox(GUIMap::TagClan)->getIsVisible());
}

TEST_F(MapClanLayersTest, DuringAWarEachWarPointGetsAFrameAndTheFirstOfAnAreaItsMember) {
    World& world = World::sharedInstance();
    world.setEnums(AmfMap<AmfMap<int>>(object({{"farm", object({{"clanWar", 12}})},
                                               {"farmPointState", object({{"ready", 5}})}})));
    world.setFarmResources(AmfLongMap<FarmResource>(
        object({{"1", object({{"id", 1}, {"mapIconType", "blue"}})}})));
    // These points carry 12, the "clanWar" value, as their farm id, and the World holds no farm
    // 12. War points are thus matched by farm id, unlike the lookup by kind, which goes through
    // the farm's code.
    world.setFarmPoints(AmfLongMap<FarmPoint>(object({
        {"30", object({{"id", 30}, {"farmId", 12}, {"areaId", 10}, {"resourceId", 1}})},
        {"31", object({{"id", 31}, {"farmId", 12}, {"areaId", 10}})},
        {"32", object({{"id", 32}, {"farmId", 12}, {"areaId", 12}})}, // on the sea
    })));
    world.user().getImpl().userFarmPoints.clear();
    ClanVO& clan = world.user().getClan();
    OppClanType opponent;
    opponent.setId(4);
    opponent.setIsWar(true);
    clan.setOppClan(opponent);
    clan.addClanMember(member("Zed", 10));
    clan.addClanMember(member("Kim", 11));
    // State 5 is the "ready" of the enums above. The point is built after setFarmPoints because
    // userPoint reads record 30 from the World.
    auto ready = userPoint(30, false, 5);
    clan.getFarmPoints()[30] = ready;
    map->open();
    ASSERT_TRUE(map->getClanWarsPage());
    // Two war frames on 10, then the marker of 11, which has no war point.
    ASSERT_EQ(map->getClanIcons().size(), 3u);
    // Points 30 and 31 each give area 10 a frame, but Zed goes into the first alone. Kim's area 11
    // has no war point, so she gets a marker of her own: 2 + 1 = 3.
    auto const& first = dynamic_cast<GUIFrame&>(*map->getClanIcons()[0]);
    auto const& second = dynamic_cast<GUIFrame&>(*map->getClanIcons()[1]);
    EXPECT_EQ(first.getWidgetCount(), 2) << "the inner frame and the area's member";
    EXPECT_EQ(second.getWidgetCount(), 1) << "a second war point of the area gets none";
    EXPECT_EQ(map->getClanIcons()[2]->getId(), 11);
    EXPECT_FALSE(map->getClanIcons()[2]->getIsAltEnabled()) << "no text hint during a war";
    // The clan's point is ready: the bang, though the area's point is
    // missing; a blue crystal by the resource; the grey owner's background.
    auto const& inner = dynamic_cast<GUIFrame&>(*first.getWidgets()[0]);
    // Point 30 has all three children: background, crystal, and the bang last. Point 31 has
    // neither a resource nor a clan point, so its inner frame below holds the background alone.
    ASSERT_EQ(inner.getWidgetCount(), 3);
    EXPECT_EQ(inner.getWidgets()[2]->getEvent(), GUIMap::TagClanWarMark);
    EXPECT_EQ(dynamic_cast<GUIFrame&>(*second.getWidgets()[0]).getWidgetCount(), 1);
    clan.getFarmPoints().clear();
}

TEST_F(MapClanLayersTest, SidianBattlesOfTheClanAndOfOthersMarkTheirArea) {
    World& world = World::sharedInstance();
    world.setEnums(AmfMap<AmfMap<int>>(object({{"farm", object({{"sidians", 12}})}})));
    // The points belong to farm 9, whose code 12 is the "sidians" value here, so all four are
    // sidian points: three on area 12 and one on area 30.
    world.setFarmPoints(AmfLongMap<FarmPoint>(object({
        {"1", point(1, 9, 12, 1)},
        {"2", point(2, 9, 12, 1)},
        {"3", point(3, 9, 12, 1)},
        {"4", point(4, 9, 30, 1)},
    })));
    world.setAreas(AmfLongMap<Area>(object({{"12", area(12, 2, 50, 50)}, {"30", area(30, 2, 90, 90)}})));
    world.user().getImpl().userFarmPoints.clear();
    // A reference to the clan's own map: battles added through it reach the clan directly, and the
    // icons follow when createNaviIcons runs again.
    auto& held = world.user().getClan().getFarmPoints();
    held[1] = fight(1, true, false);
    held[2] = fight(2, false, true);
    map->open();
    map->onSelectMapTab(2);
    ASSERT_TRUE(map->isCurrentMapSailing());
    // Matches the event as well as the id, since another widget in the map's content may carry the
    // same area id. It is called again after a rebuild, because a frame found earlier may be gone
    // by then.
    auto areaFrame = [&](int areaId) -> GUIFrame* {
        for (auto const& child : map->getMapContent()->getWidgets())
            if (child->getId() == areaId)
                if (auto* frame = dynamic_cast<GUIFrame*>(child.get()))
                    if (frame->getEvent() == GUIMap::TagSidianIcon) return frame;
        return nullptr;
    };
    GUIFrame* battles = areaFrame(12);
    ASSERT_TRUE(battles);
    // Battles 1 and 2 lie in the same area and share one icon, so the area's frame has two
    // children: the picture and the swords.
    EXPECT_EQ(map->getNaviClanFarmIcons().size(), 1u) << "a defender and a pretender: one red swords";
    EXPECT_TRUE(map->getNaviPretenderFarmIcons().empty());
    auto const& picture = dynamic_cast<GUIFrame&>(*battles->getWidgets()[0]);
    auto const* green = dynamic_cast<GUISprite const*>(picture.getWidgets()[0].get());
    ASSERT_TRUE(green);
    EXPECT_EQ(green->getSpriteWidth(), 5.0f);
    EXPECT_EQ(battles->getWidgetCount(), 2);
    held[3] = fight(3, false, false);
    map->createNaviIcons();
    EXPECT_EQ(map->getNaviPretenderFarmIcons().size(), 1u) << "a fight of neither: white swords";
    // An area whose points need nothing: a grey picture, no mark.
    GUIFrame* quiet = areaFrame(30);
    ASSERT_TRUE(quiet);
    ASSERT_EQ(quiet->getWidgetCount(), 1) << "a rebuild leaves no frame of the last one";
    auto const& grey = dynamic_cast<GUIFrame&>(*quiet->getWidgets()[0]);
    ASSERT_EQ(grey.getWidgetCount(), 1);
    // Width 7 is the grey picture made in SetUp, width 5 the green one: area 30 has no battle,
    // while area 12 has.
    EXPECT_EQ(dynamic_cast<GUISprite const&>(*grey.getWidgets()[0]).getSpriteWidth(), 7.0f);
    // The clan belongs to the shared user, so its battles are removed before the next test.
    held.clear();
}

} // namespace
