// Map monsters: the walk over the zone's grid, standing monsters, levels and
// rings, fights, the fictive respawn, touches, the selector and the fog.
#include "animation/video/VideoSprite.h"
#include "app/bus/EventRead.h"
#include "area/AreaTestSupport.h"
#include "area/objects/BotObject2.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "messages/records/AreaRecords.h"
#include "templates/BotTpl.h"

#include <cstdlib>

namespace {

using namespace areatest;

constexpr char kBotMovie[] = "static/test/bot.swf";
constexpr char kBigBotMovie[] = "static/test/bigbot.swf";
// Areas 1 and 2 both name this file in their "zones", which lets a map opened on area 1 also hold
// a monster of area 2.
constexpr char kZones[] = "static/test/zones.amf";

// Fixture with two ways to a monster on the map: serverBot sends the server's list event, linkBot
// places an entry of an area link. Both run one frame before looking the monster up. Tests that
// need no place on the map build a BotObject2 directly and initialise it themselves.
class BotObjectTest : public AreaTest {
protected:
    void SetUp() override {
        AreaTest::SetUp();
        // A skip in the base SetUp returns from the base alone, so the derived part has to stop by
        // itself.
        if (IsSkipped()) return;
        // A fixed seed makes whatever draws from std::rand repeat from run to run.
        std::srand(7);
        World& world = World::sharedInstance();
        // The colour cases run from level 9 to 20 and are read against this player level of 10.
        world.user().setLevel(10);
        world.setAreas(testing_support_table<Area>({{1, object({{"id", 1}, {"zones", kZones}})},
                                                    {2, object({{"id", 2}, {"zones", kZones}})}}));
        // Template 1 has speed 4, which gives steps of 0.5 s. Template 3 hides its level and has
        // none set, and template 4 uses the movie with the wide selector.
        world.setBotTpls(testing_support_table<BotTpl>({
            {1, object({{"title", "Wolf"}, {"level", 12}, {"areaSwf", kBotMovie}, {"speed", 4}})},
            {2, object({{"title", "Ghost"}, {"level", 9}, {"areaSwf", kBotMovie}, {"ghost", true},
                        {"areaSwfStyle", "boss"}, {"noRespawn", true}})},
            {3, object({{"title", "Rat"}, {"hideLevel", true}, {"areaSwf", kBotMovie}})},
            {4, object({{"title", "Bear"}, {"areaSwf", kBigBotMovie}})},
        }));
        // Monsters 10 and 11 walk in a named zone; 12 belongs to area 2, has no zone and is frozen
        // by its client data.
        world.initAreaBots(testing_support_table<AreaBot>({
            {10, object({{"areaId", 1}, {"botTplId", 1}, {"zone", "open"}})},
            {11, object({{"areaId", 1}, {"botTplId", 2}, {"zone", "lone"}})},
            {12, object({{"areaId", 2}, {"botTplId", 1}, {"clientData", "{freezeDirection:BOTTOM}"}})},
        }));
        // Body objects are clear: only the selector shows in a frame.
        auto& movies = TAnimationsManager::GetSharedInstance();
        swftest::Color const clear{255, 255, 255, 0};
        std::vector<swftest::RectObject> bot;
        // Each body spans x -15 to 15 and y -40 to 0, so the monster's position is the middle of
        // its feet. The selector is centred on that same point.
        for (char const* name : {"idledown", "idleup", "moveup", "movedown"})
            bot.push_back({name, -15, -40, 30, 40, clear});
        bot.push_back({"selector", -30, -30, 60, 60, clear});
        movies.addDefinition(swftest::asChars(swftest::clipMovie(bot, {{"loop", 10}}, "Bot")),
                             kBotMovie)
            ->PrepareTextures();
        movies.addDefinition(swftest::asChars(swftest::clipMovie(
                                 {{"idledown", -15, -40, 30, 40, clear},
                                  {"selector", -50, -30, 100, 60, clear}},
                                 {}, "Bot")),
                             kBigBotMovie)
            ->PrepareTextures();
        // The selector's frame name is bound to an existing picture, which gives the pixel test
        // something visible to read.
        auto& frames = engine::SpriteFrameCache::shared();
        frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), BotObject2::kSelector);
        map = AreaMap::areaMap();
        map->initLayerWithAreaId(1);
        map->setupZones(kZones, zones());
        map->refreshLinks({});
    }
    void TearDown() override {
        // The map is dropped while the base fixture is still up. World is one shared instance, so
        // the level is put back too, or it would carry over into the next test.
        map.reset();
        World::sharedInstance().user().setLevel(0);
        AreaTest::TearDown();
    }

    // A 3 × 3 zone "open" with every cell walkable, and "lone" with only
    // its centre.
    static AreaZones zones() {
        AreaZones all;
        // A side of 90 in 3 subdivisions gives cells of 30 × 30, and "fills" holds one byte for
        // each of the 9 cells.
        auto zone = [](std::string const& name, std::string const& fills) {
            AreaZone z;
            z.setName(name);
            z.setX(0);
            z.setY(0);
            z.setWidth(90);
            z.setHeight(90);
            z.setSubdivs(3);
            z.setFills(std::vector<unsigned char>(fills.begin(), fills.end()));
            return z;
        };
        all["open"] = zone("open", std::string(9, 1));
        // The length 9 is needed: without it the string would end at its first zero byte and be
        // empty. The 1 stands at index 4 = 1 * 3 + 1, the cell (1, 1).
        all["lone"] = zone("lone", std::string("\0\0\0\0\1\0\0\0\0", 9));
        return all;
    }
    // A server monster, resumed.
    std::shared_ptr<BotObject2> serverBot(int id, int areaBotId) {
        map->onEvent(Evt(280), nullptr,
                     {{"bots", AmfLongMap<AreaBotInfo>{
                                   {id, AreaBotInfo(object({{"id", id}, {"areaBotId", areaBotId}}))}}}});
        tick(*map);
        // The list is searched by the server's id after the frame has run; the result is null when
        // no monster of that id came up, so callers assert on it.
        for (auto const& o : map->getBots())
            if (auto bot = std::dynamic_pointer_cast<BotObject2>(o); bot && bot->getBotId() == id)
                return bot;
        return nullptr;
    }
    std::shared_ptr<BotObject2> linkBot(std::string const& entry, int id = 1) {
        setLinks({{id, 1, 0, 0, entry}});
        map->refreshLinks({{id, 0}});
        tick(*map);
        return std::dynamic_pointer_cast<BotObject2>(map->getObjectByAreaLinkId(id));
    }
    std::shared_ptr<AreaMap> map;
};

TEST_F(BotObjectTest, WalksItsZoneOneCellAStep) {
    auto bot = serverBot(1, 10);
    ASSERT_TRUE(bot && bot->getBodyPlayer());
    EXPECT_EQ(bot->getStepDuration(), 0.5f); // speed 4
    // The frame that loaded it was the first after the zones: a move began.
    int const kind = bot->getAnimationKind();
    ASSERT_GE(kind, 0);
    ASSERT_LE(kind, 3);
    // Kinds 0 and 1 move up, 2 and 3 move down; the odd one of each pair is the same movie
    // mirrored by a negative x scale.
    EXPECT_EQ(bot->getBodyPlayer()->getObjectName(), kind < 2 ? "moveup" : "movedown");
    EXPECT_EQ(bot->getViewNode()->getScaleX() < 0, kind % 2 == 1);
    auto const start = bot->getCurrentCell();
    auto const target = bot->getTargetCell();
    // The two distances add up to 1, so a step goes to a neighbour in the row or the column, never
    // diagonally.
    EXPECT_EQ(std::abs(target.first - start.first) + std::abs(target.second - start.second), 1);

    // A step of 0.5 s lasts 15 frames at 1/30 s, the frame that lands on
    // the cell and picks the next step (or a rest) being the next one's
    // first; no frame stands still between two steps.
    int steps = 0, frames = 0;
    auto last = bot->getCurrentCell();
    engine::Point previous = bot->getPosition();
    bool moving = true;
    // 600 frames are 20 s, room for 40 steps of 15 frames. Asking for more than 20 steps leaves
    // space for rests but fails a monster that mostly stands.
    for (int i = 0; i < 15 * 40; ++i) {
        tick(*map);
        ++frames;
        // From one moving frame to the next the monster never stands.
        bool const nowMoving = bot->getTargetCell() != bot->getCurrentCell();
        if (moving && nowMoving) {
            EXPECT_NE(bot->getPosition(), previous) << "frame " << frames;
        }
        moving = nowMoving;
        previous = bot->getPosition();
        if (bot->getCurrentCell() != last) {
            // The cell changes on landing. Rests count as well: one that did not last a multiple
            // of 15 frames would shift the later landings off this grid.
            EXPECT_EQ(frames % 15, 0) << "step " << steps;
            ++steps;
            last = bot->getCurrentCell();
        }
        auto const [c, r] = bot->getTargetCell();
        ASSERT_TRUE(c >= 0 && c < 3 && r >= 0 && r < 3);
    }
    EXPECT_GT(steps, 20);
}

TEST_F(BotObjectTest, TheServersListsAddUpdateAndRemoveMonsters) {
    auto bot = serverBot(1, 10);
    ASSERT_TRUE(bot);
    EXPECT_EQ(map->getBot(1, 1), bot);
    EXPECT_FALSE(map->getBot(1, 2));
    // Known again: updated in place.
    map->onEvent(Evt(280), nullptr,
                 {{"bots", AmfLongMap<AreaBotInfo>{{1, AreaBotInfo(object({{"id", 1},
                                                                          {"areaBotId", 10},
                                                                          {"fightId", "f2"}}))}}}});
    // A second object for id 1 would make this 2, and the pointer held by the test would keep its
    // old fight.
    EXPECT_EQ(map->getBots().size(), 1u);
    EXPECT_EQ(bot->getFightId(), "f2");
    // Area 2 shares the zones file: its monster stays.
    EXPECT_TRUE(serverBot(3, 12));
    // Id 5 was never added; an unknown id in the list must not disturb the removal of id 1.
    map->onEvent(Evt(281), nullptr, {{"areaId", 1}, {"ids", std::list<int>{1, 5}}});
    tick(*map);
    EXPECT_FALSE(map->getBot(1, 1));
    EXPECT_EQ(map->getBots().size(), 1u);
}

TEST_F(BotObjectTest, ALoneCellIdlesForever) {
    auto bot = serverBot(2, 11);
    ASSERT_TRUE(bot);
    for (int i = 0; i < 200; ++i) {
        tick(*map);
        // Cell (1, 1) has no walkable neighbour, so there is no step to choose. Kind 6 is the
        // unmirrored "idledown".
        ASSERT_EQ(bot->getAnimationKind(), 6);
        ASSERT_EQ(bot->getCurrentCell(), std::make_pair(1, 1));
    }
    EXPECT_EQ(bot->getBodyPlayer()->getObjectName(), "idledown");
}

TEST_F(BotObjectTest, AFightStopsItWhereItIs) {
    auto bot = serverBot(1, 10);
    ASSERT_TRUE(bot);
    // Seven frames into a step of 15 the monster is between two cells, so a stop that snapped to a
    // cell would show.
    tick(*map, 7);
    bot->updateFromServer(AreaBotInfo(object({{"id", 1}, {"fightId", "f1"}})));
    engine::Point const stopped = bot->getPosition();
    EXPECT_EQ(bot->getAnimationKind(), 6);
    EXPECT_EQ(bot->getFightId(), "f1");
    tick(*map, 30);
    EXPECT_EQ(bot->getPosition(), stopped);
    bot->setStatus(0);
    EXPECT_EQ(bot->getFightId(), "");
    // It walks on from the point where it stopped.
    tick(*map);
    EXPECT_EQ(bot->getPosition(), stopped);
    // The first frame after the fight starts the move at the old point, and the second is the
    // first to change the position.
    tick(*map);
    EXPECT_NE(bot->getPosition(), stopped);
}

TEST_F(BotObjectTest, StandingMonsters) {
    // A server monster frozen by its area monster's client data.
    auto frozen = BotObject2::botObject2(map.get());
    ASSERT_TRUE(frozen->initWithAreaBot(AreaBotInfo(object({{"id", 3}, {"areaBotId", 12}}))));
    EXPECT_TRUE(frozen->getIsFrozen());
    EXPECT_EQ(frozen->getFrozenDirection(), 7);
    // Area monster 99 is not in the table, so the initialisation reports failure.
    EXPECT_FALSE(frozen->initWithAreaBot(AreaBotInfo(object({{"id", 4}, {"areaBotId", 99}}))));

    struct Case {
        char const* entry;
        int direction;
        float scaleX;
    };
    Case const cases[] = {
        // Odd kinds are mirrored, and "mirror:" mirrors once more.
        {"{type:bot,src:1,x:20,y:-30,sector:tl}", 5, -1},
        {"{type:bot,src:1,x:20,y:-30,sector:tr,mirror:-1}", 4, -1},
        {"{type:bot,src:1,x:20,y:-30,sector:bl,scale:2}", 7, -2},
        {"{type:bot,src:1,x:20,y:-30,sector:UP}", 6, 1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.entry);
        auto bot = linkBot(c.entry);
        ASSERT_TRUE(bot);
        tick(*map);
        EXPECT_TRUE(bot->getIsFrozen());
        EXPECT_EQ(bot->getNpc(), 1);
        // The entry's y counts the other way from the map's: -30 in the data becomes 30.
        EXPECT_EQ(bot->getPosition(), (engine::Point{20, 30}));
        EXPECT_EQ(bot->getAnimationKind(), c.direction);
        EXPECT_EQ(bot->getViewNode()->getScaleX(), c.scaleX);
        // The cases share link id 1, so the monster is removed before the next entry is placed
        // under it.
        map->refreshLinks({});
        tick(*map);
    }
    setLinks({{1, 1, 0, 0, "{type:bot,zone:open}"}});
    map->refreshLinks({{1, 0}});
    EXPECT_TRUE(map->getBots().empty()); // no "src:"
}

TEST_F(BotObjectTest, LevelColoursRingsAndHints) {
    struct Case {
        int level;
        engine::Color3B colour;
    };
    // Against a player of level 10: lower is grey, equal green, then yellow for +1, orange for +2
    // and red from +3 on. Level 20 shows that the scale ends there.
    Case const cases[] = {{9, {201, 201, 201}}, {10, {161, 211, 26}}, {11, {255, 216, 1}},
                          {12, {255, 126, 0}},  {13, {255, 0, 0}},     {20, {255, 0, 0}}};
    auto bot = BotObject2::botObject2(map.get());
    for (Case const& c : cases) {
        bot->setLevel(c.level);
        EXPECT_EQ(bot->getLevelLabel()->getColor(), c.colour) << c.level;
    }
    bot->setLevel(0);
    EXPECT_FALSE(bot->getLevelLabel()->getIsVisible());

    auto wolf = linkBot("{type:bot,src:1,zone:open,level:3,hideHP:1}");
    ASSERT_TRUE(wolf);
    // The entry's own level 3 wins over the 12 of the wolf's template.
    EXPECT_EQ(wolf->getLevel(), 3);
    EXPECT_EQ(wolf->getHideHP(), 1);
    EXPECT_FALSE(wolf->getIsFrozen());
    EXPECT_FALSE(wolf->getRing());
    auto ghost = serverBot(2, 11);
    ASSERT_TRUE(ghost && ghost->getRing());
    EXPECT_EQ(getEventData<std::string>(ghost->getAltData(), "text", {}), "Ghost [9]");
    auto rat = BotObject2::botObject2(map.get());
    // The table has to hold area monster 13 before the rat is initialised from it. With level 0
    // the hint is the bare title, without brackets.
    World::sharedInstance().initAreaBots(
        testing_support_table<AreaBot>({{13, object({{"areaId", 1}, {"botTplId", 3}})}}));
    ASSERT_TRUE(rat->initWithAreaBot(AreaBotInfo(object({{"id", 9}, {"areaBotId", 13}}))));
    EXPECT_EQ(rat->getLevel(), 0);
    EXPECT_EQ(getEventData<std::string>(rat->getAltData(), "text", {}), "Rat");
}

TEST_F(BotObjectTest, FictiveRespawn) {
    auto bot = serverBot(1, 10);
    ASSERT_TRUE(bot && bot->getIsVisible());
    // The map respawns its last selected monster on each resume: a second
    // call while hidden must not keep it hidden for good.
    bot->respawn();
    bot->respawn();
    EXPECT_FALSE(bot->getIsVisible());
    EXPECT_TRUE(bot->isRespawning());
    tick(*map, 30 * 6);
    EXPECT_FALSE(bot->getIsVisible()); // at least 7 s
    // Together with the 6 s before, 16 s have passed, so the longest wait has to end within that
    // time.
    tick(*map, 30 * 10);
    EXPECT_FALSE(bot->isRespawning());
    EXPECT_TRUE(bot->getIsVisible());

    // A spell's video ends in the respawn; one on another bot does nothing.
    World::sharedInstance().setItemTpls(testing_support_table<ItemTpl>(
        {{50, object({{"id", 50}, {"spellView1Desktop", "fx/kill"}})}}));
    bot->onEvent(Evt(285), nullptr, {{"botId", 2}, {"areaId", 1}, {"spellItemTplId", 50}});
    EXPECT_FALSE(bot->getVideoSprite());
    bot->onEvent(Evt(285), nullptr, {{"botId", 1}, {"areaId", 1}, {"spellItemTplId", 50}});
    ASSERT_TRUE(bot->getVideoSprite());
    EXPECT_TRUE(bot->getIsVisible());
    // A pack of no frames: the next step is past its last frame, its end.
    bot->getVideoSprite()->onLoadComplette(true);
    // The step is driven by hand so that the video ends here, without waiting for a real one.
    bot->getVideoSprite()->clientUpdate(1.0f);
    EXPECT_FALSE(bot->getIsVisible());

    // No respawn: a template's "noRespawn", equal bounds of a link bot.
    auto ghost = serverBot(2, 11);
    ghost->respawn();
    EXPECT_TRUE(ghost->getIsVisible());
    // These two keys are followed by a blank, not a colon, and the value is still read as 5.
    auto still = linkBot("{type:bot,src:1,zone:open,minRespawnTime 5,maxRespawnTime 5}");
    ASSERT_TRUE(still);
    EXPECT_EQ(still->getMinRespawnTime(), 5);
    still->respawn();
    EXPECT_TRUE(still->getIsVisible());
}

TEST_F(BotObjectTest, TouchesACircleUnderTheMinimumSize) {
    auto bot = linkBot("{type:bot,src:1,x:100,y:-100}");
    ASSERT_TRUE(bot && bot->isCircleHit());
    // The 60 × 60 selector centred on the monster: radius 40.
    EXPECT_TRUE(bot->isIntersect({100 + 39, 100}));
    // The distance is the root of 27² + 27², about 38.2, which is inside the radius of 40.
    EXPECT_TRUE(bot->isIntersect({100 + 27, 100 + 27})); // outside the square's corner
    EXPECT_FALSE(bot->isIntersect({100 + 41, 100}));
    // A 100 × 60 selector takes its rectangle.
    auto big = linkBot("{type:bot,src:4,x:100,y:-100}", 2);
    ASSERT_TRUE(big);
    EXPECT_FALSE(big->isCircleHit());
    // This point is about 57 from the centre: the rectangle of half sides 50 and 30 holds it,
    // while a circle of radius 40 would not.
    EXPECT_TRUE(big->isIntersect({100 + 49, 100 + 29}));
    EXPECT_FALSE(big->isIntersect({100, 100 + 31}));
    EXPECT_FALSE(big->isIntersect({100 + 51, 100}));
}

TEST_F(BotObjectTest, SelectorShowsFullWhenSelectedHalfWhenHovered) {
    auto bot = linkBot("{type:bot,src:1,x:32,y:-32}");
    ASSERT_TRUE(bot);
    scene->addChild(map);
    // Each call draws a new frame and reads the pixel at the monster's own position, the centre of
    // the selector.
    auto probe = [&] { return gltest::pixel(frame(), 32, 32); };
    EXPECT_EQ(probe()[0], 0);
    bot->setIsSelected(true);
    auto const full = probe();
    // The picture must be clearly visible here, or the comparison with half of it would hold for
    // black as well.
    ASSERT_GT(full[0] + full[1] + full[2], 90);
    bot->setIsSelected(false);
    bot->setIsMouseOver(true);
    auto const half = probe();
    // Half opacity is 128 of 255: a channel of 200 is expected at 100, and 2 either way allows for
    // rounding.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(half[i], full[i] * 128 / 255, 2) << i;
    bot->setIsMouseOver(false);
    EXPECT_EQ(probe()[0], 0);
    scene->removeChild(map);
}

TEST_F(BotObjectTest, FogOffTheArea) {
    auto here = serverBot(1, 10);
    auto ghost = serverBot(2, 11);
    ASSERT_TRUE(here && ghost);
    EXPECT_EQ(here->getBodyPlayer()->getColorForMultiplication().a, 1);
    EXPECT_EQ(ghost->getBodyPlayer()->getColorForMultiplication().a, 0.8f);
    World::sharedInstance().user().setArea(2);
    // The player now stands in area 2 while the map shows area 1. The refresh darkens the colours
    // to 0.4 and leaves each monster's own alpha, 1 or the ghost's 0.8.
    map->refreshFogOnObjects();
    auto const c = here->getBodyPlayer()->getColorForMultiplication();
    EXPECT_EQ(c.r, 0.4f);
    EXPECT_EQ(c.a, 1);
    EXPECT_EQ(ghost->getBodyPlayer()->getColorForMultiplication().a, 0.8f);
    EXPECT_EQ(ghost->getBodyPlayer()->getColorForMultiplication().g, 0.4f);
}

} // namespace
