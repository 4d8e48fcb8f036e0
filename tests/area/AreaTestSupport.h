// The location tests' fixture: the widget fixture's GL frame and flat-colour
// atlas (its piece "skinC.png" stands for the follow arrow), World tables of
// a small location (links with client data, area objects, the quest-status
// names, "changeAreaDelay" 5), the player on area 1, a fake server clock,
// and in-memory movies: "npc.swf" (a 40 × 40 white body and selector),
// "big.swf" (an 80 × 20 selector). Recording stand-ins play the objects the
// map's table has no row of yet. Everything is put back in TearDown.
#pragma once

#include "animation/swf/TSWFAnimations.h"
#include "app/bus/Model.h"
#include "app/timer/ServerTime.h"
#include "area/map/AreaMap.h"
#include "area/map/MapStrings.h"
#include "area/map/SwfObject2.h"
#include "gui/GuiTestSupport.h"
#include "support/AmfValues.h"
#include "support/SwfMovies.h"
#include "templates/AreaTemplates.h"
#include "templates/Settings.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <memory>
#include <string>
#include <vector>

namespace areatest {

using testing_support::object;

// Every visit, by the name of the object's recording child.
inline std::vector<std::string>& visits() {
    static std::vector<std::string> v;
    return v;
}

struct VisitRecorder : engine::Node {
    explicit VisitRecorder(std::string name) : name(std::move(name)) {}
    void visit() override { visits().push_back(name); }
    std::string name;
};

inline void recordVisits(engine::Node& node, std::string const& name) {
    node.addChild(std::make_shared<VisitRecorder>(name), 100);
}

// An object of a kind not built yet: hit inside a square of side 2 × radius
// around its position, recording its resumes.
struct StandIn : MapObject {
    StandIn(MapObjectsType type, AreaMap* map, std::string name)
        : MapObject(type, map), name(std::move(name)) {
        recordVisits(*this, this->name);
    }
    bool isIntersect(engine::Point const& p) override {
        engine::Point const o = getPosition();
        return std::abs(p.x - o.x) < radius && std::abs(p.y - o.y) < radius;
    }
    void resume() override {
        MapObject::resume();
        resumed.push_back(name);
    }
    static inline std::vector<std::string> resumed;
    std::string name;
    float radius = 5;
};

class AreaTest : public guitest::GuiTest {
protected:
    static constexpr char kNpcMovie[] = "static/test/npc.swf";
    static constexpr char kBigMovie[] = "static/test/big.swf";

    void SetUp() override {
        guitest::GuiTest::SetUp();
        if (IsSkipped()) return;
        savedMakers_ = AreaMap::objectMakers();
        savedServer_ = AreaMap::serverObjectMakers();
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        visits().clear();
        StandIn::resumed.clear();
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(object(
            {{"questStatus", object({{"availableTalk", 3}, {"inFight", 7}, {"done", 9}})}})));
        world.setSettings(Settings(object({{"changeAreaDelay", 5}})));
        world.setAreaObjects(testing_support_table<AreaObject>(
            {{1, object({{"swf", kNpcMovie}})}, {2, object({{"swf", kBigMovie}})}}));
        world.user().setArea(1);
        Morvik::ServerTime::setSource([this] { return now; });
        auto& frames = engine::SpriteFrameCache::shared();
        frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"),
                              "static/data/gui/follow/actionBottom.png");

        // Movies as the content server sends them, registered as if read.
        auto& movies = TAnimationsManager::GetSharedInstance();
        swftest::RectObject npcBody{"obj", -20, -20, 40, 40};
        swftest::RectObject npcSelector{"selector", -20, -20, 40, 40};
        movies.addDefinition(swftest::asChars(swftest::clipMovie(
                                 {npcBody, npcSelector}, {{"idle", 10}, {"walk", 20}})),
                             kNpcMovie)
            ->PrepareTextures();
        movies.addDefinition(swftest::asChars(swftest::clipMovie(
                                 {{"obj", 0, 0, 80, 20}, {"selector", 0, 0, 80, 20}})),
                             kBigMovie)
            ->PrepareTextures();
    }

    void TearDown() override {
        if (!IsSkipped()) {
            AreaMap::objectMakers() = savedMakers_;
            AreaMap::serverObjectMakers() = savedServer_;
            TAnimationsManager::GetSharedInstance().reset();
            Morvik::ServerTime::setSource({});
            World::sharedInstance().user().setArea(0);
            templates_test::resetWorldTables();
            Model::sharedInstance()->clear();
        }
        guitest::GuiTest::TearDown();
    }

    template <class T>
    static AmfLongMap<T>
    testing_support_table(std::initializer_list<std::pair<int, core::Amf>> rows) {
        AmfLongMap<T> table;
        for (auto const& [id, row] : rows) table.emplace(id, T(row));
        return table;
    }

    struct Link {
        int id, from, to, order;
        std::string clientData;
    };
    static void setLinks(std::vector<Link> const& rows) {
        AmfLongMap<AreaLink> table;
        for (Link const& r : rows)
            table.emplace(r.id, AreaLink(object({{"id", r.id},
                                                 {"fromId", r.from},
                                                 {"toId", r.to},
                                                 {"order", r.order},
                                                 {"clientData", r.clientData}})));
        World::sharedInstance().setAndReInitAreaLinks(std::move(table));
    }

    // A row of the maker table making stand-ins of one type, at the entry's
    // x and y, named by the entry's "name:".
    static void standInRow(std::string const& type, MapObjectsType kind, AreaMap::ListKind list,
                           bool queued) {
        AreaMap::LinkObjectMaker row;
        row.make = [kind](AreaMap& map, int linkId, std::string const& entry, int) {
            auto o = std::make_shared<StandIn>(kind, &map, MapStrings::value(entry, "name:"));
            o->initWithAreaLink(linkId, entry);
            o->setPosition({float(MapStrings::toInt(MapStrings::value(entry, "x:"))),
                            -float(MapStrings::toInt(MapStrings::value(entry, "y:")))});
            return o;
        };
        row.list = list;
        row.queued = queued;
        AreaMap::objectMakers()[type] = row;
    }

    // Until the farm objects are built, an SWF object of the farm list
    // stands for one.
    static void swfFarms() {
        AreaMap::serverObjectMakers().farmObject = [](AreaMap& map, std::string const& data,
                                                      int) -> std::pair<AreaMap::ObjectPtr, bool> {
            auto o = SwfObject2::swfObject2(&map);
            o->initWithAreaString(data);
            recordVisits(*o, MapStrings::value(data, "name:"));
            return {o, true};
        };
    }

    // One frame of the map at 1/30 s, the server clock moving with it.
    void tick(AreaMap& map, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            now += 1.0 / 30;
            map.clientUpdate(1.0f / 30);
        }
    }

    double now = 1000;

private:
    std::map<std::string, AreaMap::LinkObjectMaker> savedMakers_;
    AreaMap::ServerObjectMakers savedServer_;
};

} // namespace areatest
