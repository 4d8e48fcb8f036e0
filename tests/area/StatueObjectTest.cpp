// Statues building and built, parts of the location movie, and the map's
// buttons.
#include "area/objects/StatueObject.h"
#include "area/AreaTestSupport.h"
#include "area/objects/RazmapObject2.h"
#include "gui/main/MainGUI.h"
#include "gui/main/MainGuiSlots.h"
#include "messages/records/StatueRecords.h"

namespace {

using namespace areatest;

// Fixture that loads two statues with their views, installs a fresh main GUI and creates a map
// with no links. Tests obtain a statue through statue(), which sends the map an event with
// server-style records and ticks it once, so the object has been through the map's own creation
// path before it is checked.
class StatueObjectTest : public AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one must stop by
        // itself. TearDown runs even then and repeats the check, as nothing below was set up.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // On a statue "underConstruction" is the building time in seconds; on a view the same key
        // is a flag.
        world.setStatues(
            testing_support_table<Statue>({{1, object({{"id", 1}, {"underConstruction", 60}})},
                                           {2, object({{"id", 2}, {"underConstruction", 60}})}}));
        // Statue 1 has two under-construction views; statue 2 none.
        world.setStatueViews(testing_support_table<StatueView>({
            {10, object({{"id", 10}, {"statueId", 1}, {"clientData", "{src:1,x:10}"}})},
            {11, object({{"id", 11},
                         {"statueId", 1},
                         {"underConstruction", true},
                         {"clientData", "{src:2,x:11}"}})},
            {12, object({{"id", 12},
                         {"statueId", 1},
                         {"underConstruction", true},
                         {"clientData", "{src:2,x:12}"}})},
            {20, object({{"id", 20}, {"statueId", 2}, {"clientData", "{src:1,x:20}"}})},
        }));
        // Kept so that TearDown can put back the GUI that was installed before the test.
        previousGui_ = world.gui();
        gui = MainGUI::create();
        MainGUI::install(gui);
        map = AreaMap::areaMap();
        map->refreshLinks({});
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The map is released first, while the GUI it was used with is still installed.
            map.reset();
            MainGUI::install(previousGui_);
            previousGui_.reset();
            gui.reset();
        }
        AreaTest::TearDown();
    }
    // A table with a single record. The record names a view, and that view's statueId decides
    // which statue it concerns: view 10 means statue 1, view 20 means statue 2.
    static AmfLongMap<StatueData> records(double createTime, int viewId) {
        return {{1, StatueData(object({{"createTime", createTime}, {"viewId", viewId}}))}};
    }
    std::shared_ptr<StatueObject> statue(double createTime, int viewId) {
        map->onEvent(
            Evt(146), nullptr,
            {{"statues", AmfLongMap<AmfLongMap<StatueData>>{{1, records(createTime, viewId)}}}});
        tick(*map);
        // Guards back() against an empty list. The result is also null when the last object is not
        // a statue, so tests assert it before use.
        if (map->getSwfObjects().empty()) return nullptr;
        return std::dynamic_pointer_cast<StatueObject>(map->getSwfObjects().back());
    }

    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<AreaMap> map;

private:
    std::shared_ptr<MainGUI> previousGui_;
};

// The record names the finished view 10, yet while building statue 1 shows a flagged view. Of 11
// and 12 the higher id wins, giving source 2 at x 12; once finished, view 10 gives source 1 at x
// 10.
TEST_F(StatueObjectTest, BuildsThenStandsFinished) {
    // Built 10 s ago, 60 s to build: the newest under-construction view.
    auto s = statue(now - 10, 10);
    ASSERT_TRUE(s && s->getBodyPlayer());
    EXPECT_TRUE(s->isUnderConstruction());
    EXPECT_EQ(s->getAreaObjectId(), 2);
    EXPECT_EQ(s->getPosition().x, 12);
    EXPECT_TRUE(s->getIsVisible());
    // Thirty ticks make a second. With 10 s already gone, 49 s more reach 59 of the 60 and the
    // building view must remain; the next 31 ticks cross the limit.
    tick(*map, 30 * 49);
    EXPECT_EQ(s->getAreaObjectId(), 2);
    tick(*map, 31);
    EXPECT_FALSE(s->isUnderConstruction());
    EXPECT_EQ(s->getAreaObjectId(), 1);
    EXPECT_EQ(s->getPosition().x, 10);
    EXPECT_TRUE(s->getBodyPlayer()); // the finished movie plays at once
    EXPECT_TRUE(s->getIsVisible());

    // Selected, it opens the statue window with its records.
    auto& window = gui->getSlots().statueWindow;
    window = Morvik::create<Modules::Statue::Window>();
    // Closed beforehand, so that an open window afterwards can only come from the selection.
    window->close();
    s->setIsSelected(true);
    EXPECT_TRUE(window->isOpen());
}

TEST_F(StatueObjectTest, UpdatesOfOtherStatuesAndEmptyOnesAreIgnored) {
    // 100 s exceed the 60 s of building, so the statue starts out finished.
    auto s = statue(now - 100, 10);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getPosition().x, 10);
    // View 20 belongs to statue 2. Had this record been taken, its creation time of now would have
    // restarted the building and changed the view.
    s->onEvent(Evt(147), nullptr, {{"data", records(now, 20)}});
    s->onEvent(Evt(147), nullptr, {{"data", AmfLongMap<StatueData>()}});
    EXPECT_EQ(s->getShownView()->get<"id">(), 10);
    // A new building of the same statue.
    s->onEvent(Evt(147), nullptr, {{"data", records(now, 10)}});
    // View 10 is named again, but with no time elapsed, so the statue goes back from finished to
    // its building view.
    EXPECT_EQ(s->getShownView()->get<"id">(), 12);

    // Without an under-construction view the finished one stands in.
    auto other = statue(now - 1, 20);
    ASSERT_TRUE(other && other->getShownView());
    // The state follows the clock, 1 s of 60, and not the kind of view shown.
    EXPECT_TRUE(other->isUnderConstruction());
    EXPECT_EQ(other->getShownView()->get<"id">(), 20);
    // A record naming no view makes nothing to show.
    auto none = StatueObject::statueObject(map.get());
    // View 99 is not in the table. The shown view is then null, which users of the object have to
    // check for.
    none->init(records(now, 99));
    EXPECT_FALSE(none->getShownView());
}

TEST_F(StatueObjectTest, AreaButtons) {
    struct Case {
        char const* entry;
        char const* colour;
        char const* title;
    };
    // The colour is the start of buttonType, so "RedMini" gives "Red", and a missing type gives
    // "Green". title:1 selects the link's areaObjBtnTitle; without the key, or with 2, the plain
    // title is used.
    Case const cases[] = {
        {"{type:button,x:5,y:-7,buttonType:RedMini}", "Red", "Gate"},
        {"{type:button,x:5,y:-7,title:1}", "Green", "Open the gate"},
        {"{type:button,x:5,y:-7,title:2,buttonType:GreenHuge}", "Green", "Gate"},
        {"{type:button,x:5,y:-7,buttonType:Blue}", "Blue", "Gate"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.entry);
        AmfLongMap<AreaLink> links;
        links.emplace(1, AreaLink(object({{"id", 1},
                                          {"fromId", 1},
                                          {"title", "Gate"},
                                          {"areaObjBtnTitle", "Open the gate"},
                                          {"clientData", c.entry}})));
        // The link table has to be in place before refreshLinks, which builds the button from link
        // 1.
        World::sharedInstance().setAndReInitAreaLinks(std::move(links));
        map->refreshLinks({{1, 0}});
        ASSERT_EQ(map->getButtons().size(), 1u);
        auto button = std::dynamic_pointer_cast<GUIAreaButton>(map->getButtons().front());
        ASSERT_TRUE(button);
        EXPECT_EQ(button->getColour(), c.colour);
        EXPECT_EQ(button->getTitle(), c.title);
        EXPECT_EQ(button->getPosition(), (engine::Point{5, 7}));
        EXPECT_FALSE(button->getIsSuspended());
        // Dropping the link and ticking clears the old button, so the next round again finds
        // exactly one.
        map->refreshLinks({});
        tick(*map);
    }
    auto lost = GUIAreaButton::areaButton(map.get());
    // The entry itself is well formed; initialising fails because no link 99 exists.
    EXPECT_FALSE(lost->initWithAreaLink(99, "{type:button}"));
}

TEST_F(StatueObjectTest, PartsOfTheLocationMovie) {
    // "Loc" holds "objects", which holds the part "object2".
    namespace w = swftest;
    // SWF lengths are in twips, 20 to a pixel: the shape is 30 by 20 pixels and its clip is placed
    // at (40, -50).
    w::Bytes tags = w::rectShape(1, 0, 0, 30 * 20, 20 * 20, {255, 255, 255, 255});
    w::append(tags, w::defineSprite(2, {w::placeAt(1, 1, w::matrix(1, 0, 0, 1, 40 * 20, -50 * 20),
                                                   "object2")}));
    w::append(tags, w::defineSprite(3, {w::placeAt(1, 2, {}, "objects")}));
    w::append(tags, w::exportAssets({{3, "Loc"}}));
    auto movie = std::make_shared<TSWFDefinition>(
        std::make_shared<engine::Data>(w::asChars(w::movie(tags))), "static/test/loc.swf");
    // The src number completes the part's name: 2 asks for "object2", which exists, and 5 for
    // "object5", which does not.
    setLinks({{1, 1, 0, 0, "{type:map,src:2}"},
              {2, 1, 0, 0, "{type:map,src:0}"},
              {3, 1, 0, 0, "{type:map,src:5}"}});
    map->refreshLinks({{1, 0}, {2, 0}, {3, 0}});
    // A fatal check, since part() below hands out pointers that the test dereferences directly.
    ASSERT_EQ(map->getRazmapObjects().size(), 3u);
    auto part = [&](int link) {
        return std::dynamic_pointer_cast<RazmapObject2>(
            AreaMap::getChildByAreaLinkId(map->getRazmapObjects(), link));
    };
    // Not yet prepared: nothing is taken.
    map->refreshRazmapData(movie);
    EXPECT_FALSE(part(1)->getDefinition());
    // Applying data works only on a prepared movie, so this must come before the applyData calls.
    movie->PrepareTextures();
    EXPECT_TRUE(part(1)->applyData(movie));
    EXPECT_TRUE(part(1)->getButtonPlayer());
    // The movie's y of -50 becomes 50 because the object's axis points the other way.
    EXPECT_EQ(part(1)->getPosition(), (engine::Point{40, 50}));
    EXPECT_FALSE(part(1)->getIsSuspended());
    // No part number, or a part the movie lacks: a failure, never hit.
    EXPECT_FALSE(part(2)->applyData(movie));
    EXPECT_FALSE(part(3)->applyData(movie));
    EXPECT_FALSE(part(3)->getButtonPlayer());
    // The point is where part 1 sits, so the miss is not merely a matter of distance.
    EXPECT_FALSE(part(3)->isIntersect({40, 50}));
}

} // namespace
