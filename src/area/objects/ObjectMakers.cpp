/*
 * Supplies the functions by which the location map builds monsters, movie parts, buttons, statues
 * and farm points. One table is keyed by the kind of a link entry and builds from its text; the
 * other builds from records the server sends. A maker hands over an object only after its set-up
 * has succeeded, and gives null or skips the record otherwise. Monsters from both sources get
 * their area and then their zones, and server records are first matched against the monsters
 * already on the map.
 */
#include "area/objects/ObjectMakers.h"

#include "app/text/Utils.h"
#include "area/map/MapStrings.h"
#include "area/objects/BotObject2.h"
#include "area/objects/FarmGroups.h"
#include "area/objects/FarmObjects.h"
#include "area/objects/RazmapObject2.h"
#include "area/objects/StatueObject.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/FarmRecords.h"
#include "templates/AreaTemplates.h"
#include "world/World.h"

#include <algorithm>

namespace Morvik::Area {

// Does nothing for objects that are no monsters or name no zones file. When the zones are not
// there yet, only the file's name goes into the request, not the monster.
void giveZones(AreaMap& map, MapObject& monster) {
    auto* bot = dynamic_cast<BotObject2*>(&monster);
    if (!bot || bot->getZonesFile().empty()) return;
    if (AreaZones const* zones = map.getZones(bot->getZonesFile()))
        bot->updateZones(*zones);
    else
        map.requestZones(bot->getZonesFile());
}

namespace {

AreaMap::LinkObjectMaker botRow() {
    AreaMap::LinkObjectMaker row;
    row.make = [](AreaMap& map, int linkId, std::string const& entry,
                  int status) -> AreaMap::ObjectPtr {
        auto bot = BotObject2::botObject2(&map);
        if (!bot->initWithAreaLink(linkId, entry)) return nullptr;
        // Status 0 is not passed on, so the monster keeps the one its set-up gave it. The row's
        // setStatus below does pass 0.
        if (status != 0) bot->setStatus(status);
        bot->setArea(&map);
        giveZones(map, *bot);
        return bot;
    };
    row.setStatus = [](MapObject& object, int status) {
        if (auto* bot = dynamic_cast<BotObject2*>(&object)) bot->setStatus(status);
    };
    row.list = AreaMap::ListKind::Monsters;
    row.queued = true;
    return row;
}

// T needs a constructor from AreaMap* and an initWithAreaLink that reports success. Such rows
// ignore the status argument and have no setStatus, so callers have to allow for an empty
// function.
template <class T> AreaMap::LinkObjectMaker plainRow(AreaMap::ListKind list) {
    AreaMap::LinkObjectMaker row;
    row.make = [](AreaMap& map, int linkId, std::string const& entry, int) -> AreaMap::ObjectPtr {
        auto object = std::make_shared<T>(&map);
        if (!object->initWithAreaLink(linkId, entry)) return nullptr;
        return object;
    };
    row.list = list;
    row.queued = false;
    return row;
}

// Both ids have to match, as the area is part of a monster's identity here. Removed monsters still
// in the list are passed over, so one that returns gets a new object. The result is a bare pointer
// into the map's list and gives no ownership.
BotObject2* findBot(AreaMap const& map, int id, int areaId) {
    for (auto const& object : map.getBots()) {
        auto* bot = dynamic_cast<BotObject2*>(object.get());
        if (bot && !bot->getIsRemoved() && bot->getBotId() == id && bot->getAreaId() == areaId)
            return bot;
    }
    return nullptr;
}

void serverBots(AreaMap& map, AmfLongMap<AreaBotInfo> const& bots) {
    World& world = World::sharedInstance();
    for (auto const& [key, info] : bots) {
        AreaBot const* areaBot = world.getAreaBotById(info.getAreaBotId());
        // A record whose area bot World does not know is skipped, and the rest are still handled.
        if (!areaBot) continue;
        if (BotObject2* known = findBot(map, info.getId(), areaBot->get<"areaId">())) {
            // A monster already on the map is updated in place; adding it again would show it
            // twice.
            known->updateFromServer(info);
            known->applyHilight();
            continue;
        }
        auto bot = BotObject2::botObject2(&map);
        if (!bot->initWithAreaBot(info)) continue;
        // A monster of another area is taken only if it shares the map's zones file. On a map of
        // area 7 with file "a", a monster of area 8 with file "a" is added and one with file "b"
        // is not.
        if (bot->getAreaId() != map.getAreaId() && bot->getZonesFile() != map.getZonesFile())
            continue;
        bot->setArea(&map);
        giveZones(map, *bot);
        map.addObject(AreaMap::ListKind::Monsters, bot, true);
        // The goal is set to its own value again after the monster has joined the list, so that
        // whatever the map does on setting it takes in the newcomer.
        map.setTaskGoalVO(map.getTaskGoalVO());
    }
}

// The last of the entries the data is cut into at "}": what follows the
// last "}", or, when the data ends with one, what stands before it back to
// the one before. Blanks after the last "}" are no entry of their own: a line
// break at the end of the data keeps the kind its last entry gives.
std::string lastEntry(std::string_view data) {
    // Trimming has to come first, or a line break would hide the final "}". "{a}{type:swf}" plus a
    // line break is trimmed, loses its last brace, and is cut after the one left, giving
    // "{type:swf".
    data = Utils::trimmed(data);
    if (!data.empty() && data.back() == '}') data.remove_suffix(1);
    std::size_t const close = data.rfind('}');
    return std::string(close == std::string_view::npos ? data : data.substr(close + 1));
}

// The id is looked up as a point first and as a group only after that, so a point wins if both
// exist. The flag returned beside the object is true for the SWF kinds and false for a "map" mine.
std::pair<AreaMap::ObjectPtr, bool> farmObject(AreaMap& map, std::string const& data, int id) {
    World& world = World::sharedInstance();
    if (FarmPoint const* point = world.getFarmPointById(id)) {
        std::shared_ptr<FarmObject> object;
        if (point->isClanWar() || point->isSidians() || point->isLighthouse())
            object = ClanWarObject::clanWarObject(&map, point);
        else
            object = FarmPointObject::farmPointObject(&map, point);
        // The area is set before the text is read, because reading it already runs updateStatus on
        // these objects.
        object->setArea(&map);
        object->initWithAreaString(data);
        return {object, true};
    }
    if (!world.getFarmPointGroupById(id)) return {nullptr, false};
    std::string const kind = MapStrings::trimmedValue(lastEntry(data), "type:");
    if (kind == "swf") {
        auto group = FarmGroupObject::farmGroupObject(&map, id);
        group->setArea(&map);
        group->initWithAreaString(data);
        return {group, true};
    }
    if (kind == "map") {
        auto mine = MinerFarmObject::minerFarmObject(&map, id);
        mine->setArea(&map);
        mine->initWithAreaString(data);
        return {mine, false};
    }
    // A group whose last entry names any other kind yields no object.
    return {nullptr, false};
}

void deadBots(AreaMap& map, int areaId, std::list<int> const& ids) {
    // The list is searched afresh for each id, so a removal cannot upset a loop still running over
    // it. Unknown ids are ignored.
    for (int id : ids)
        if (BotObject2* bot = findBot(map, id, areaId)) bot->removeFromMap();
}

} // namespace

void addObjectRows(std::map<std::string, AreaMap::LinkObjectMaker>& rows) {
    rows["bot"] = botRow();
    rows["map"] = plainRow<RazmapObject2>(AreaMap::ListKind::Razmap);
    rows["button"] = plainRow<GUIAreaButton>(AreaMap::ListKind::Buttons);
}

void addServerObjectMakers(AreaMap::ServerObjectMakers& makers) {
    makers.statue = [](AreaMap& map, AmfLongMap<StatueData> const& records) {
        auto statue = StatueObject::statueObject(&map);
        statue->init(records);
        return std::shared_ptr<SwfObject2>(statue);
    };
    makers.serverBots = serverBots;
    makers.farmObject = farmObject;
    makers.deadBots = deadBots;
    makers.monsterTemplateId = [](MapObject const& monster) {
        auto const* bot = dynamic_cast<BotObject2 const*>(&monster);
        // 0 stands for an object that is no monster.
        return bot ? bot->getBotTplId() : 0;
    };
}

} // namespace Morvik::Area
