// The location map: which objects its links make and how they follow a new
// link set, the depth passes of a frame, the resume queue, the freeze after
// a link is used, the zones file, and what a tap or a hover selects.
#include "area/AreaScreens.h"
#include "area/AreaTestSupport.h"
#include "gui/toolkit/ActionPointer.h"
#include "network/commands/GameCommands.h"
#include "platform/base/FileUtils.h"

#include <algorithm>

namespace {

using namespace areatest;
using List = std::vector<std::string>;

class AreaMapTest : public AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        // A skip in the base SetUp returns only from that function, so the flag is tested here
        // before anything is built.
        if (IsSkipped()) return;
        // Of these three rows only the bot passes true, and of the three only bots show up in the
        // resume queue.
        standInRow("bot", MapObjectsType::Bot, AreaMap::ListKind::Monsters, true);
        standInRow("map", MapObjectsType::Razmap, AreaMap::ListKind::Razmap, false);
        standInRow("button", MapObjectsType::Button, AreaMap::ListKind::Buttons, false);
        swfFarms();
        map = AreaMap::areaMap();
    }
    void TearDown() override {
        // The map goes first, while what the base fixture set up still stands.
        map.reset();
        AreaTest::TearDown();
    }

    // Builds one entry of a link's client data. Extra fields in more bring their own leading
    // comma, as ",underBots:1" does.
    static std::string swf(std::string const& name, int x, int y, std::string const& more = "") {
        return "{type:swf,src:1,name:" + name + ",x:" + std::to_string(x) +
               ",y:" + std::to_string(y) + more + "}";
    }
    // Each SWF object of a link records its visits by the link's name.
    void nameSwfObjects() {
        // Reaches only objects that exist now, so call it after refreshLinks and before the visit
        // to be recorded.
        for (auto const& o : map->getSwfObjects())
            if (o->getChildren().size() < 3) {
                // The link is used without a null test: World must still hold the link of each SWF
                // object.
                AreaLink const* link = World::sharedInstance().getAreaLinkById(o->getAreaLinkId());
                recordVisits(*o, MapStrings::value(link->getClientData(), "name:"));
            }
    }

    std::shared_ptr<AreaMap> map;
};

TEST_F(AreaMapTest, LinksMakeTheirObjectsAndFollowANewSet) {
    // Link 1 makes two objects from its two entries. The unknown type in link 2 and the empty data
    // of link 3 make none.
    setLinks({{1, 1, 2, 0, swf("gate", 10, 10) + "{type:bot,name:wolf}"},
              {2, 1, 0, 0, "{type:map,name:back}{type:button,name:go}{type:unknown}"},
              {3, 1, 0, 0, ""}});
    map->refreshLinks({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(map->getSwfObjects().size(), 1u);
    EXPECT_EQ(map->getBots().size(), 1u);
    EXPECT_EQ(map->getRazmapObjects().size(), 1u);
    EXPECT_EQ(map->getButtons().size(), 1u);
    // Razmap objects and buttons are not queued.
    EXPECT_EQ(map->getResumeQueue().size(), 2u);

    // The same set again makes nothing new; a dropped link leaves at the
    // next update, but never a farm object.
    map->refreshLinks({{1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(map->getSwfObjects().size(), 1u);
    map->createFarmObjects({{7, "{type:swf,src:1,name:bed}"}});
    map->refreshLinks({{2, 0}});
    EXPECT_EQ(map->getSwfObjects().size(), 1u);
    tick(*map);
    EXPECT_TRUE(map->getSwfObjects().empty());
    EXPECT_TRUE(map->getBots().empty());
    // Link 2 is in the new set, so its razmap object outlives the tick that removes those of link
    // 1.
    EXPECT_EQ(map->getRazmapObjects().size(), 1u);
    EXPECT_EQ(map->getFarmObjects().size(), 1u);
    // A farm object's id is the 7 passed to createFarmObjects, not an area link's id.
    EXPECT_EQ(map->getFarmObjects().front()->getId(), 7);
}

TEST_F(AreaMapTest, AFrameDrawsInDepthPasses) {
    setLinks({{1, 1, 0, 2, swf("swf2", 0, 0)},
              {2, 1, 0, 5, swf("swf5", 0, 0)},
              {3, 1, 0, 0, swf("underSwf", 0, 0, ",underBots:1")},
              {4, 1, 0, 0, "{type:bot,name:botY10,y:-10}{type:bot,name:botY20,y:-20}"},
              {5, 1, 0, 0, "{type:map,name:razmap}"},
              {6, 1, 0, 0, "{type:button,name:button}"}});
    // The links come in another order than the one expected below, so creation order alone can't
    // pass the test.
    map->refreshLinks({{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}});
    map->createFarmObjects(
        {{20, "{type:swf,name:farm}"}, {21, "{type:swf,name:farmUnder,underBots:1}"}});
    nameSwfObjects();
    // The markers are the map's own widgets, drawn after every object.
    auto marker = GUIFrame::frame();
    recordVisits(*marker, "markers");
    map->addWidget(marker);
    map->visit();
    // Objects marked underBots, from links and farms alike, go below the bots. Bots go from the
    // lower y to the higher, -20 before -10, while SWF objects go from the higher fourth number of
    // their link to the lower, 5 before 2.
    EXPECT_EQ(visits(), (List{"razmap", "underSwf", "farmUnder", "botY20", "botY10", "swf5", "swf2",
                              "farm", "button", "markers"}));
}

TEST_F(AreaMapTest, EqualHeightsKeepTheirOrder) {
    // a and b tie at 5, so a sort that isn't stable could swap them.
    setLinks({{1, 1, 0, 0, "{type:bot,name:a,y:5}{type:bot,name:b,y:5}{type:bot,name:c,y:9}"}});
    map->refreshLinks({{1, 0}});
    map->drawWithSubId(0);
    EXPECT_EQ(visits(), (List{"a", "b", "c"}));
}

TEST_F(AreaMapTest, ResumeComesAFrameLaterFarmsFirst) {
    setLinks({{4, 1, 0, 0, "{type:bot,name:bot4}"},
              {2, 1, 0, 0, "{type:bot,name:bot2}{type:bot,name:sub,sub:3}"}});
    AreaMap::serverObjectMakers().farmObject = [](AreaMap& map, std::string const&, int id) {
        return std::pair<AreaMap::ObjectPtr, bool>{
            std::make_shared<StandIn>(MapObjectsType::Farm, &map, "farm" + std::to_string(id)),
            true};
    };
    // The links are named as 4, then 2, and the farm comes last, yet the farm resumes first and
    // bot2 before bot4.
    map->refreshLinks({{4, 0}, {2, 0}});
    map->createFarmObjects({{9, ""}});
    tick(*map);
    EXPECT_EQ(StandIn::resumed, (List{"farm9", "bot2", "bot4"}));

    // The log is static and already holds the first round, which would otherwise be counted again.
    StandIn::resumed.clear();
    map->suspend(0);
    map->resume(0);
    // resume only queues the objects; the next tick calls them.
    EXPECT_TRUE(StandIn::resumed.empty());
    tick(*map);
    // The sub-area's monster waits for its own window.
    EXPECT_EQ(StandIn::resumed, (List{"farm9", "bot2", "bot4"}));
    // Empty although sub was not resumed: it isn't left waiting in this queue.
    EXPECT_TRUE(map->getResumeQueue().empty());
}

TEST_F(AreaMapTest, TheLinksLeadingAwayFreezeForTheDelay) {
    // The third number tells the links apart: away has 2 and freezes, here has 0 and stays usable.
    setLinks({{1, 1, 2, 0, swf("away", 0, 0)}, {2, 1, 0, 0, swf("here", 100, 0)}});
    map->refreshLinks({{1, 0}, {2, 0}});
    tick(*map);
    auto away = map->getObjectByAreaLinkId(1), here = map->getObjectByAreaLinkId(2);
    ASSERT_TRUE(away && here);
    // Shows that the point hits before the freeze, so the miss below can only come from the
    // freeze.
    ASSERT_TRUE(away->isIntersect({0, 0}));

    map->freezeArea();
    // Frames count from freezeArea at 30 a second: 140 + 8 = 148 make 4.93 s and 3 more make 5.03
    // s, either side of a 5 second delay.
    tick(*map, 140);
    EXPECT_FALSE(away->isIntersect({0, 0}));
    EXPECT_TRUE(here->isIntersect({100, 0}));
    // An object made while the freeze runs is frozen too.
    setLinks({{1, 1, 2, 0, swf("away", 0, 0)},
              {2, 1, 0, 0, swf("here", 100, 0)},
              {3, 1, 4, 0, swf("late", 200, 0)}});
    // Links 1 and 2 are named again because a refresh without them would drop the objects that
    // away and here point to.
    map->refreshLinks({{1, 0}, {2, 0}, {3, 0}});
    auto late = map->getObjectByAreaLinkId(3);
    ASSERT_TRUE(late);
    EXPECT_TRUE(late->getIsFrozen());
    tick(*map, 8); // 4.93 s
    EXPECT_FALSE(away->isIntersect({0, 0}));
    tick(*map, 3); // 5.03 s
    EXPECT_TRUE(away->isIntersect({0, 0}));
    // late has lived only 11 frames, so it thaws with the running freeze and has no delay of its
    // own.
    EXPECT_TRUE(late->isIntersect({200, 0}));
}

TEST_F(AreaMapTest, UsingALinkFreezesThroughTheNetworkHook) {
    int frozen = 0;
    // The hook is static and captures a local by reference, so it must be replaced before the test
    // returns.
    Morvik::Network::Default::Request::setProcessLinkHook([&] { ++frozen; });
    Morvik::Network::Default::Request::processLink(5, false);
    EXPECT_EQ(frozen, 1);
    // The area's own hook finds no location scene here and does nothing.
    Morvik::Area::installNetworkHooks();
    Morvik::Network::Default::Request::processLink(5, false);
    Morvik::Network::Default::Request::setProcessLinkHook(nullptr);
    // Still 1: installing the area's hook replaced the counting one.
    EXPECT_EQ(frozen, 1);
}

TEST_F(AreaMapTest, ZonesFileArrives) {
    World::sharedInstance().setAreas(
        testing_support_table<Area>({{1, object({{"zones", "z.amf"}})}}));
    map->initLayerWithAreaId(1);
    EXPECT_EQ(map->getZonesFile(), "z.amf");
    // The entry exists before any data arrives, so a null result means an unknown file and an
    // empty list one not yet read.
    ASSERT_TRUE(map->getZones("z.amf"));
    auto deliver = [&](std::string const& url, std::string const& bytes, bool success) {
        auto data = std::make_shared<engine::Data>(std::vector<char>(bytes.begin(), bytes.end()));
        map->onEvent(EvtResourceData, nullptr,
                     {{"url", url}, {"success", success}, {"data", data}});
    };
    // Bytes that can't be decoded leave the entry in place and empty.
    deliver("z.amf", "\x0a\x0b", true); // truncated
    EXPECT_TRUE(map->getZones("z.amf")->empty());
    core::Amf zone =
        object({{"name", "z1"}, {"width", 10}, {"height", 10}, {"subdivs", 1}, {"fills", "1"}});
    // Each mask is encoded on its own and stored as bytes, so the reader has to decode twice.
    core::Amf file =
        object({{"masks", testing_support::dense({testing_support::encodedAsBytes(zone)})}});
    // Both deliveries carry good bytes; only the foreign url and the failure flag keep them out.
    deliver("other.amf", testing_support::encoded(file), true);
    deliver("z.amf", testing_support::encoded(file), false);
    EXPECT_TRUE(map->getZones("z.amf")->empty());
    deliver("z.amf", testing_support::encoded(file), true);
    ASSERT_EQ(map->getZones("z.amf")->size(), 1u);
    EXPECT_FALSE(map->getZones("other.amf"));
    // Events without their keys are ignored.
    map->onEvent(EvtResourceData, nullptr, {});
    // Here the key is present but holds a plain number.
    map->onEvent(Evt(281), nullptr, {{"ids", 5}});
    map->clearLayer();
    // clearLayer removes the entry itself, not just its zones.
    EXPECT_FALSE(map->getZones("z.amf"));
}

TEST_F(AreaMapTest, TheLaterOfTwoOverlappingObjectsIsHit) {
    setLinks({{1, 1, 0, 0, swf("first", 0, 0)}, {2, 1, 0, 0, swf("second", 10, 0)}});
    map->refreshLinks({{1, 0}, {2, 0}});
    tick(*map);
    // The last argument is true for a hover and false for a tap. The point lies on both pictures,
    // placed at x 0 and 10.
    auto hit = map->selectObjectLocalSpace({5, 0}, 0, false);
    EXPECT_EQ(hit, map->getObjectByAreaLinkId(2));
    EXPECT_TRUE(hit->getIsSelected());
    EXPECT_EQ(map->getLastSelectedObject(), hit);
    EXPECT_FALSE(map->getObjectByAreaLinkId(1)->getIsSelected());
}

TEST_F(AreaMapTest, AnAnimatingMarkerBeatsAPictureOverIt) {
    setLinks(
        {{1, 1, 0, 0, "{type:bot,name:marked,x:0,y:100}"}, {2, 1, 0, 0, swf("over", 0, -100)}});
    map->refreshLinks({{1, 0}, {2, 0}});
    tick(*map);
    auto marked = map->getObjectByAreaLinkId(1);
    marked->setDefaultHilight("quest");
    auto const& marker = *marked->getMarker();
    // The marker is a child of the map, not of its object, so its edges serve directly as map
    // coordinates.
    ASSERT_EQ(marker.getParentFrame(), map.get());
    // One unit inside the marker's lower left corner.
    engine::Point const onMarker{float(marker.getLeft() + 1), float(marker.getBottom() + 1)};
    // Moved over the marker, the picture would take a hover...
    map->getObjectByAreaLinkId(2)->setPosition(onMarker);
    EXPECT_EQ(map->selectObjectLocalSpace(onMarker, 0, true), map->getObjectByAreaLinkId(2));
    // ...but a tap tries the marker first.
    EXPECT_EQ(map->selectObjectLocalSpace(onMarker, 0, false), marked);
    // A stopped marker no longer takes the tap, which falls through to the picture.
    marked->getMarker()->stopAnim();
    EXPECT_EQ(map->selectObjectLocalSpace(onMarker, 0, false), map->getObjectByAreaLinkId(2));
}

TEST_F(AreaMapTest, AHoverMissKeepsTheSelectionATapMissClearsIt) {
    setLinks({{1, 1, 0, 0, swf("npc", 0, 0)}});
    map->refreshLinks({{1, 0}});
    tick(*map);
    auto npc = map->selectObjectLocalSpace({0, 0}, 0, false);
    ASSERT_TRUE(npc);
    // The hover returns null for the miss, yet the earlier tap's selection stays.
    EXPECT_FALSE(map->selectObjectLocalSpace({500, 500}, 0, true));
    EXPECT_EQ(map->getLastSelectedObject(), npc);
    EXPECT_EQ(map->selectObjectLocalSpace({0, 0}, 0, true), npc);
    EXPECT_TRUE(npc->getIsMouseOver());
    EXPECT_FALSE(map->selectObjectLocalSpace({500, 500}, 0, false));
    EXPECT_FALSE(map->getLastSelectedObject());
    // The miss clears the object's own flag as well as the map's record of it.
    EXPECT_FALSE(npc->getIsSelected());
}

TEST_F(AreaMapTest, Lookups) {
    // The spaces around shop in link 2 are trimmed before comparing.
    setLinks({{1, 1, 0, 0, swf("a", 0, 0, ",module:bank_mobile")},
              {2, 1, 0, 0, "{type:bot,name:b,module: shop }"}});
    map->refreshLinks({{1, 0}, {2, 0}});
    EXPECT_FALSE(map->getObjectByAreaLinkId(0));
    EXPECT_EQ(map->getObjectByAreaLinkData("module:", "shop"), map->getObjectByAreaLinkId(2));
    EXPECT_EQ(map->getObjectByAreaLinkData("module:", "bank_mobile"),
              map->getObjectByAreaLinkId(1));
    // The suffix is forgiven one way only: asking for shop_mobile falls back to shop, but asking
    // for bank doesn't find bank_mobile.
    EXPECT_EQ(map->getObjectByAreaLinkData("module:", "shop_mobile"),
              map->getObjectByAreaLinkId(2));
    EXPECT_FALSE(map->getObjectByAreaLinkData("module:", "bank"));
}

} // namespace
