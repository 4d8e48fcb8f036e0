/*
 * Turns link entries, farm data and server events into map objects and takes them through waking,
 * updating, drawing and removal. Link objects come from the table of makers, which refreshLinks
 * reaches through createAreaLinks and createAreaLink; addObject then files them in a list and, if
 * queued, in the resume queue. The next clientUpdate wakes that queue before it updates anything.
 * Removal has two steps: removeFromMap marks an object, and updateList_ later drops it from its
 * list. Main-area objects carry sub-area id 0 and pass through the queue, while those of a
 * sub-area are woken directly by resume with their id.
 */
#include "area/map/AreaMap.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "area/map/MapStrings.h"
#include "area/map/SwfObject2.h"
#include "area/objects/BotObject2.h"
#include "area/objects/ObjectMakers.h"
#include "area/objects/RazmapObject2.h"
#include "area/scene/GUISubAreaWindow.h"
#include "messages/records/StatueRecords.h"
#include "platform/base/FileUtils.h"
#include "resources/io/ResourceManager.h"
#include "templates/AreaTemplates.h"
#include "templates/LoadedTemplates.h"
#include "templates/Settings.h"
#include "user/ChatVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// The same numbers stand as plain case labels in onEvent, so a change here must be made there too.
constexpr Evt kStatues = Evt(146);
constexpr Evt kServerBots = Evt(280);
constexpr Evt kDeadBots = Evt(281);
constexpr Evt kChatUsers = Evt(216);
constexpr Evt kChatUsersDiff = Evt(217);

std::string entryType(std::string const& entry) {
    return MapStrings::trimmedValue(entry, "type:");
}

// The entries of a link's client data, cut at "}".
std::vector<std::string> entriesOf(std::string text) {
    // The text is taken by value because the loop eats it from the front until nothing is left.
    // Empty client data gives no entries.
    std::vector<std::string> entries;
    while (!text.empty()) entries.push_back(Utils::cutLine(text, '}'));
    return entries;
}

bool inCaptureTheFlag() {
    return World::sharedInstance().user().isBgCaptureTheFlag();
}

AreaMap::LinkObjectMaker swfRow() {
    AreaMap::LinkObjectMaker row;
    row.make = [](AreaMap& map, int linkId, std::string const& entry,
                  int status) -> AreaMap::ObjectPtr {
        auto object = SwfObject2::swfObject2(&map);
        if (!object->initWithAreaLink(linkId, entry)) return nullptr;
        // freezeArea only reaches objects that exist when it is called, so one built during the
        // freeze has to be frozen here.
        if (map.isFreezing()) object->SetFreeze(true);
        if (status != 0) object->setStatus(status);
        return object;
    };
    row.setStatus = [](MapObject& object, int status) {
        if (auto* swf = dynamic_cast<SwfObject2*>(&object)) swf->setStatus(status);
    };
    row.list = AreaMap::ListKind::Swf;
    row.queued = true;
    return row;
}

} // namespace

std::map<std::string, AreaMap::LinkObjectMaker>& AreaMap::objectMakers() {
    // Filled on the first call and then shared by all maps. The swf row goes in first, so
    // addObjectRows sees it and could replace it. Callers get a mutable reference, so rows can
    // also change later.
    static std::map<std::string, LinkObjectMaker> makers = [] {
        std::map<std::string, LinkObjectMaker> rows{{"swf", swfRow()}};
        Morvik::Area::addObjectRows(rows);
        return rows;
    }();
    return makers;
}

AreaMap::ServerObjectMakers& AreaMap::serverObjectMakers() {
    static ServerObjectMakers makers = [] {
        ServerObjectMakers m;
        Morvik::Area::addServerObjectMakers(m);
        return m;
    }();
    return makers;
}

AreaMap::AreaMap() {
    auto const& model = Model::sharedInstance();
    for (Evt evt : {kStatues, kServerBots, kDeadBots, EvtResourceData, kChatUsers, kChatUsersDiff})
        model->addEventListener(evt, this);
}

AreaMap::~AreaMap() {
    // The markers leave first, so an object that outlives the map keeps no
    // marker in it.
    removeAllWidgets();
    // The objects are shared and may be held elsewhere, so they must stop pointing at this map
    // before it is gone.
    for (ObjectList* list : {&monsters_, &swf_, &farms_, &razmaps_, &buttons_})
        for (auto const& object : *list) object->setArea(nullptr);
}

AreaMap::ObjectList& AreaMap::list_(ListKind kind) {
    switch (kind) {
    case ListKind::Monsters:
        return monsters_;
    case ListKind::Farms:
        return farms_;
    case ListKind::Razmap:
        return razmaps_;
    case ListKind::Buttons:
        return buttons_;
    case ListKind::Swf:
        // Swf leaves the switch and shares the final return, which also catches a value outside
        // the enum.
        break;
    }
    return swf_;
}

void AreaMap::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    ServerObjectMakers const& makers = serverObjectMakers();
    switch (int(evt)) {
    case 146:
        if (auto const* statues =
                findEventData<AmfLongMap<AmfLongMap<StatueData>>>(data, "statues")) {
            // Only the inner map of each statue goes to the maker; the outer key is unused. A null
            // result is ignored by addSwfObject.
            for (auto const& [id, entry] : *statues)
                if (makers.statue) addSwfObject(makers.statue(*this, entry));
        }
        break;
    case 280:
        if (auto const* bots = findEventData<AmfLongMap<AreaBotInfo>>(data, "bots")) {
            if (makers.serverBots) makers.serverBots(*this, *bots);
            // Before the links are first shown, or while the map is suspended, new monsters only
            // wait in the queue. createAreaLinks or resume asks for the waking later.
            if (linksShown_ && !suspended_) {
                resumePending_ = true;
                sortQueue_();
            }
        }
        break;
    case 281:
        if (makers.deadBots)
            makers.deadBots(*this, getEventData<int>(data, "areaId", 0),
                            getEventData<std::list<int>>(data, "ids", {}));
        break;
    case 292:
        onZones_(data);
        break;
    case 216:
    case 217:
        // Only a flag is set, so several chat events within one frame cost a single reassignment
        // at the next draw.
        if (inCaptureTheFlag()) ctfRefresh_ = true;
        break;
    default:
        break;
    }
    GUIFrame::onEvent(evt, sender, data);
}

// ---- Building ----

void AreaMap::initLayerWithAreaId(int areaId) {
    // Must come before the id is stored, because clearLayer sets areaId_ back to 0. For an unknown
    // area the id stays set, but no zones are requested.
    clearLayer();
    areaId_ = areaId;
    Area const* area = World::sharedInstance().getAreaById(areaId);
    if (!area) return;
    zonesFile_ = area->get<"zones">();
    requestZones(zonesFile_);
}

void AreaMap::clearLayer() {
    // The suspended and pending flags, the freeze timer and the quest goal are not touched here,
    // so they carry over into the next area.
    zonesFile_.clear();
    for (ObjectList* list : {&monsters_, &swf_, &farms_, &razmaps_, &buttons_}) {
        for (auto const& object : *list) object->setArea(nullptr);
        list->clear();
    }
    resumeQueue_.clear();
    // Holds back the waking of monsters until refreshLinks has run for the new area.
    linksShown_ = false;
    currentLinks_.clear();
    removeAllWidgets();
    areaId_ = subAreaId_ = 0;
    zonesCache_.clear();
    lastSelected_.reset();
}

void AreaMap::requestZones(std::string const& file) {
    // An entry counts as asked for even while it is empty, so a file is read once, and a failed
    // read is not repeated until clearLayer empties the cache.
    if (zonesCache_.count(file)) return;
    // Creates the empty entry that marks the request. onZones_ accepts only files that have one,
    // so it must exist before the answer comes.
    zonesCache_[file];
    // The name comes from the game data: only the resource manager turns it
    // into a path, inside its own folders.
    ResourceManager::sharedInstance().readFile(file);
}

AreaZones const* AreaMap::getZones(std::string const& file) const {
    // Null means the file was never requested; a file still being read gives empty zones. The
    // pointer aims into the cache and is good until clearLayer, since adding other files does not
    // move map entries and setupZones assigns in place.
    auto it = zonesCache_.find(file);
    return it == zonesCache_.end() ? nullptr : &it->second;
}

void AreaMap::onZones_(EventData const& data) {
    if (!getEventData<bool>(data, "success", false)) return;
    std::string const url = getEventData<std::string>(data, "url", {});
    // Resource events also arrive for files that others asked for. This drops those, and late
    // answers for an area already cleared.
    if (!zonesCache_.count(url)) return;
    auto bytes = getEventData<std::shared_ptr<engine::Data>>(data, "data", nullptr);
    // decode takes its length as an int, so a larger size would be cut by the cast below.
    if (!bytes || bytes->empty() || bytes->size() > std::size_t(INT_MAX)) return;
    core::Amf value;
    // A file that does not decode whole leaves its zones empty.
    if (value.decode(bytes->bytes(), int(bytes->size())) < 0) return;
    setupZones(url, AreaZones(value));
}

void AreaMap::setupZones(std::string const& file, AreaZones const& zones) {
    zonesCache_[file] = zones;
    // Monsters built before their file arrived get the zones now.
    for (auto const& monster : monsters_)
        if (auto* bot = dynamic_cast<BotObject2*>(monster.get()); bot && bot->getZonesFile() == file)
            bot->updateZones(zones);
}

void AreaMap::refreshLinks(AmfLongMap<int> const& links) {
    // Compares the shown links with the new ones. With 3 and 5 shown and 5 and 9 coming in, 3 is
    // removed, 5 only gets its new status and 9 is created.
    std::vector<int> removed;
    std::vector<std::pair<int, int>> added;
    // currentLinks_ is ordered by id, so removed comes out ascending, which the binary search
    // below depends on.
    for (auto const& [id, status] : currentLinks_)
        if (!links.count(id)) removed.push_back(id);
    for (auto const& [id, status] : links) {
        if (currentLinks_.count(int(id)))
            updateAreaLinkStatus(int(id), status);
        else
            added.emplace_back(int(id), status);
    }
    currentLinks_.clear();
    for (auto const& [id, status] : links) currentLinks_[int(id)] = status;
    // Farms are left out because createFarmObjects does the same comparison for them by farm id.
    // The objects are only marked here and leave their lists in the next update.
    for (ObjectList* list : {&monsters_, &swf_, &razmaps_, &buttons_})
        for (auto const& object : *list)
            if (std::binary_search(removed.begin(), removed.end(), object->getAreaLinkId()))
                object->removeFromMap();
    createAreaLinks(added);
    // Drawing follows list order, so the new objects must be sorted in among the old ones.
    orderSortArray(swf_);
    // Applies the current goal again, now that the set of objects has changed.
    setTaskGoalVO(taskGoal_);
    linksShown_ = true;
}

void AreaMap::showAllForArea(int areaId) {
    AmfLongMap<int> links;
    // Each link gets status 0. An area without usable links passes an empty map, which removes all
    // link objects shown so far.
    for (auto const& [id, link] : World::sharedInstance().getAreaLinks())
        if (!link.getClientData().empty() && link.getFromId() == areaId) links[id] = 0;
    refreshLinks(links);
}

void AreaMap::createAreaLinks(std::vector<std::pair<int, int>> const& links) {
    World& world = World::sharedInstance();
    for (auto const& [id, status] : links) {
        AreaLink const* link = world.getAreaLinkById(id);
        if (link && !link->getClientData().empty()) createAreaLink(id, status);
    }
    // Waking is requested once for the whole batch, after all its objects have joined the queue.
    if (!suspended_) {
        resumePending_ = true;
        sortQueue_();
    }
    // Sub-area objects never enter the queue, so those of an open window would stay asleep unless
    // woken here. Note that resume also clears suspended_.
    auto window = Morvik::Area::subAreaWindow();
    if (window && window->isOpen()) resume(window->getSubAreaId());
}

void AreaMap::createAreaLink(int linkId, int status) {
    AreaLink const* link = World::sharedInstance().getAreaLinkById(linkId);
    if (!link) return;
    auto const& makers = objectMakers();
    // One link can make several objects, one for each entry; entries whose type has no row are
    // passed over.
    for (std::string const& entry : entriesOf(link->getClientData())) {
        auto row = makers.find(entryType(entry));
        if (row == makers.end() || !row->second.make) continue;
        // The row may be replaced while it runs; keep a copy.
        LinkObjectMaker const maker = row->second;
        if (ObjectPtr object = maker.make(*this, linkId, entry, status)) {
            // SWF objects take the route that also asks for a capture-the-flag refresh. That route
            // always queues them, whatever the row's queued flag says.
            if (maker.list == ListKind::Swf) {
                if (auto swf = std::dynamic_pointer_cast<SwfObject2>(object)) {
                    addSwfObject(swf);
                    continue;
                }
            }
            addObject(maker.list, object, maker.queued);
        }
    }
}

void AreaMap::addObject(ListKind list, ObjectPtr const& object, bool queued) {
    if (!object) return;
    // The object's sub-area id must already be set at this point, because addToSuspendedList reads
    // it to decide whether to queue.
    object->setArea(this);
    list_(list).push_back(object);
    if (queued) addToSuspendedList(object);
}

void AreaMap::updateAreaLinkStatus(int linkId, int status) {
    AreaLink const* link = World::sharedInstance().getAreaLinkById(linkId);
    if (!link) return;
    auto const& makers = objectMakers();
    // Walks the same entries as creation did, to find the lists involved. A link with two entries
    // of one type passes the status to each of its objects twice, so setStatus has to bear
    // repeated calls.
    for (std::string const& entry : entriesOf(link->getClientData())) {
        auto row = makers.find(entryType(entry));
        if (row == makers.end() || !row->second.setStatus) continue;
        for (auto const& object : list_(row->second.list))
            if (object->getAreaLinkId() == linkId) row->second.setStatus(*object, status);
    }
}

void AreaMap::createFarmObjects(std::map<int, std::string> farms) {
    // farms is a copy that shrinks to the ids still to be built. With objects 1 and 2 on the map
    // and 2 and 3 coming in, 1 is removed, 2 is struck off and 3 is created. A kept object is not
    // rebuilt when its data differs, while one already marked as removed leaves its id in, so a
    // new one is made.
    for (auto const& object : farms_) {
        auto it = farms.find(object->getId());
        if (it == farms.end())
            object->removeFromMap();
        else if (!object->getIsRemoved())
            farms.erase(it);
    }
    for (auto const& [id, data] : farms) createFarmObject(data, id);
    if (!suspended_) {
        resumePending_ = true;
        sortQueue_();
    }
    refreshFarmsFollow(taskGoal_);
}

void AreaMap::createFarmObject(std::string const& data, int id) {
    auto const& make = serverObjectMakers().farmObject;
    if (!make) return;
    auto [object, queued] = make(*this, data, id);
    if (!object) return;
    // createFarmObjects matches by this id, so without it the object would be removed and built
    // again on the next call.
    object->setId(id);
    addObject(ListKind::Farms, object, queued);
}

void AreaMap::addSwfObject(std::shared_ptr<SwfObject2> const& object) {
    if (!object) return;
    addObject(ListKind::Swf, object, true);
    if (inCaptureTheFlag()) ctfRefresh_ = true;
}

// ---- The resume queue ----

bool AreaMap::CompareSuspendedLinksFirst(ObjectPtr const& a, ObjectPtr const& b) {
    if (!a || !b) return false;
    bool const farmA = a->getType() == MapObjectsType::Farm;
    bool const farmB = b->getType() == MapObjectsType::Farm;
    // Farm objects are woken before the rest.
    if (farmA != farmB) return farmA;
    return a->getAreaLinkId() != 0 && b->getAreaLinkId() != 0 &&
           a->getAreaLinkId() < b->getAreaLinkId();
}

void AreaMap::sortQueue_() {
    std::stable_sort(resumeQueue_.begin(), resumeQueue_.end(), CompareSuspendedLinksFirst);
}

void AreaMap::addToSuspendedList(ObjectPtr const& object) {
    // Keeps to main-area objects; the others are woken by resume with their sub-area id.
    if (!object || object->getSubAreaId() != 0) return;
    if (std::find(resumeQueue_.begin(), resumeQueue_.end(), object) != resumeQueue_.end()) return;
    resumeQueue_.push_back(object);
}

bool AreaMap::ySortFunc(ObjectPtr const& a, ObjectPtr const& b) {
    // Larger y comes first and is drawn first, so a monster at y 120 covers one at y 300 where
    // they overlap.
    return a->getPosition().y > b->getPosition().y;
}

bool AreaMap::orderSortFunc(ObjectPtr const& a, ObjectPtr const& b) {
    // A higher order comes first and so lies beneath a lower one within the same drawing pass.
    return a->getOrder() > b->getOrder();
}

void AreaMap::ySortArray(ObjectList& list) {
    std::stable_sort(list.begin(), list.end(), ySortFunc);
}

void AreaMap::orderSortArray(ObjectList& list) {
    std::stable_sort(list.begin(), list.end(), orderSortFunc);
}

// ---- Per frame ----

void AreaMap::resumeQueued_() {
    // Resuming may queue or drop objects: walk a copy.
    ObjectList const queue = std::move(resumeQueue_);
    // A moved-from vector has no promised content, so it is emptied before objects can queue
    // themselves again.
    resumeQueue_.clear();
    for (auto const& object : queue) {
        object->resume();
        if (object == lastSelected_) object->respawn();
    }
    // Cleared after the loop, so anything queued while waking waits until the flag is set again.
    resumePending_ = false;
}

void AreaMap::clientUpdate(float dt) {
    freezeTimer_.update();
    // Waking goes before the update, so new objects are already awake for their first step.
    if (resumePending_) resumeQueued_();
    updateWithSubId(dt, 0);
    GUIFrame::clientUpdate(dt);
}

void AreaMap::updateList_(ObjectList& list, float dt, int subId) {
    // Survivors are moved to the front in place. From A, B, C with B removed, C goes to index 1
    // and the list is cut to two. Looping by index also takes in objects that an update appends.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // This reference keeps the object alive while it is taken out of the queue and the
        // selection.
        ObjectPtr object = list[i];
        if (object->getIsRemoved()) {
            if (object == lastSelected_) lastSelected_.reset();
            std::erase(resumeQueue_, object);
            object->setArea(nullptr);
            continue;
        }
        // Only the update depends on the sub-area; removed objects are dropped whichever id is
        // being run.
        if (object->getSubAreaId() == subId) object->update(dt);
        // An object woken by another route no longer needs the queue.
        if (!object->getIsSuspended()) std::erase(resumeQueue_, object);
        list[kept++] = std::move(object);
    }
    list.resize(kept);
}

void AreaMap::updateWithSubId(float dt, int subId) {
    for (ObjectList* list : {&razmaps_, &monsters_, &swf_, &farms_, &buttons_})
        updateList_(*list, dt, subId);
}

// ---- Drawing ----

void AreaMap::draw() {
    drawWithSubId(0);
    GUIFrame::draw();
}

void AreaMap::drawWithSubId(int subId) {
    // Outside capture the flag the request stays set and is served once that mode is on.
    if (ctfRefresh_ && inCaptureTheFlag()) assignCaptureTheFlag_();
    auto visitIf = [subId](ObjectList const& list, auto&& take) {
        for (auto const& object : list)
            if (object->getSubAreaId() == subId && take(*object)) object->visit();
    };
    auto all = [](MapObject const&) { return true; };
    // The farm list's farm objects are SWF objects; its mines are not.
    auto underBots = [](MapObject const& o) {
        auto const* swf = dynamic_cast<SwfObject2 const*>(&o);
        return swf && swf->isUnderBots();
    };
    auto overBots = [](MapObject const& o) {
        auto const* swf = dynamic_cast<SwfObject2 const*>(&o);
        return swf && !swf->isUnderBots();
    };
    auto farmUnder = [](MapObject const& o) {
        auto const* swf = dynamic_cast<SwfObject2 const*>(&o);
        // Farm objects that are not SWF count as lying under the monsters. overBots refuses them,
        // so they are drawn once and not twice.
        return !swf || swf->isUnderBots();
    };
    visitIf(razmaps_, all);
    visitIf(swf_, underBots);
    visitIf(farms_, farmUnder);
    // Sorted at each draw because monsters can change position between frames.
    ySortArray(monsters_);
    visitIf(monsters_, all);
    visitIf(swf_, overBots);
    visitIf(farms_, overBots);
    visitIf(buttons_, all);
}

void AreaMap::getCTFObjects(std::list<BaseUser>& opponents, std::list<BaseUser>& flagmen,
                            std::set<std::string>& fightIds,
                            std::set<std::string>& flagFightIds) const {
    UserVO& player = World::sharedInstance().user();
    ChatVO& chat = player.getChatVO();
    int const ownTeam = player.getCTFTeam();
    for (auto const& [id, user] : chat.getUsers()) {
        bool const carrier = chat.isFlagman(user);
        std::string const& fight = user.get<"fightId">();
        bool const otherTeam = player.getUserCTFTeam(user) != ownTeam;
        // A user in a fight is represented by the fight, whatever the team; a user outside one is
        // listed only when on the other team.
        if (fight.empty()) {
            if (otherTeam) (carrier ? flagmen : opponents).push_back(user);
        } else {
            (carrier ? flagFightIds : fightIds).insert(fight);
        }
    }
    // A fight with a carrier and an ordinary user lands in both sets. It is kept as a flag fight
    // only, so it does not take up two objects.
    for (std::string const& id : flagFightIds) fightIds.erase(id);
}

void AreaMap::assignCaptureTheFlag_() {
    std::list<BaseUser> opponents, flagmen;
    std::set<std::string> fights, flagFights;
    getCTFObjects(opponents, flagmen, fights, flagFights);
    int const ownTeam = World::sharedInstance().user().getCTFTeam();
    // Each map object takes the next waiting user. With two objects and one user, the first shows
    // that user and the second is hidden; users beyond the number of objects are not shown.
    auto takeUser = [](SwfObject2& object, std::list<BaseUser>& users) {
        object.setIsHidden(users.empty());
        if (users.empty()) return;
        object.setCtfFightUser(users.front());
        users.pop_front();
    };
    auto takeFight = [](SwfObject2& object, std::set<std::string>& ids) {
        object.setIsHidden(ids.empty());
        if (ids.empty()) return;
        // The set is ordered, so fights are handed out by ascending id text.
        object.setCtfFightId(*ids.begin());
        ids.erase(ids.begin());
    };
    for (auto const& entry : swf_) {
        auto* object = dynamic_cast<SwfObject2*>(entry.get());
        if (!object) continue;
        // Kind 0 is shown to both teams; any other kind must equal the player's own team.
        if (object->getKind() != 0 && object->getKind() != ownTeam) {
            object->setIsHidden(true);
            continue;
        }
        // Undoes hiding from an earlier round, also for objects that stand for no user or fight.
        // The helpers below hide it again when nothing is left to show.
        object->setIsHidden(false);
        if (object->getIsOppTeamUser())
            takeUser(*object, opponents);
        else if (object->getIsOppTeamFlagman())
            takeUser(*object, flagmen);
        else if (object->getIsFight())
            takeFight(*object, fights);
        else if (object->getIsFlagFight())
            takeFight(*object, flagFights);
    }
    ctfRefresh_ = false;
}

// ---- Visibility ----

void AreaMap::suspend(int subId) {
    if (subId == 0) {
        // The queue is built anew by the loop below, which puts in every main-area object still on
        // the map.
        resumeQueue_.clear();
        resumePending_ = false;
        suspended_ = true;
    }
    // Id 0 puts the whole map to sleep, sub-areas included, while another id touches only its own
    // objects and leaves suspended_ as it is.
    for (ObjectList* list : {&razmaps_, &swf_, &farms_, &monsters_, &buttons_})
        for (auto const& object : *list)
            if (!object->getIsRemoved() && (subId == 0 || object->getSubAreaId() == subId)) {
                object->suspend();
                addToSuspendedList(object);
            }
}

void AreaMap::resume(int subId) {
    // Main-area objects are not woken here; they wait for the next clientUpdate, whichever id is
    // given.
    resumePending_ = true;
    sortQueue_();
    // Sub-area objects are not in the queue, so they are woken at once.
    if (subId != 0) {
        for (ObjectList* list : {&razmaps_, &swf_, &farms_, &monsters_, &buttons_})
            for (auto const& object : *list)
                if (object->getSubAreaId() == subId) {
                    object->resume();
                    if (object == lastSelected_) object->respawn();
                    object->applyHilight();
                }
    }
    suspended_ = false;
}

void AreaMap::refreshFogOnObjects() {
    for (ObjectList* list : {&razmaps_, &swf_, &monsters_, &buttons_, &farms_})
        for (auto const& object : *list) object->refreshFogState();
}

void AreaMap::refreshLevelColor() {
    for (auto const& object : monsters_) object->refreshLevelColor();
}

void AreaMap::refreshRazmapData(std::shared_ptr<TSWFDefinition> const& definition) {
    if (!definition || !definition->IsPrepared()) return;
    // The farm list is searched too because it may hold objects of this class; the cast passes
    // over the others.
    for (ObjectList* list : {&razmaps_, &farms_})
        for (auto const& object : *list)
            if (auto* part = dynamic_cast<RazmapObject2*>(object.get())) part->applyData(definition);
}

void AreaMap::freezeArea() {
    // The countdown runs on the timer's own clock (the shell's server time),
    // so its end is computed there.
    double const delay = double(Morvik::Templates::getLoadedSettings().get<34>());
    // With server time 1000 and a delay of 3, the freeze ends at 1003.
    freezeTimer_.init(Morvik::ServerTime::now() + delay);
    // The timer is a member and goes away with the map, so the captured pointer does not outlive
    // its target.
    freezeTimer_.setOnCompleteTimerFunction([this] { unfreezeArea(); });
    World& world = World::sharedInstance();
    for (auto const& object : swf_) {
        AreaLink const* link = world.getAreaLinkById(object->getAreaLinkId());
        // Links without a destination stay usable during the freeze.
        if (link && link->getToId() != 0) object->SetFreeze(true);
    }
}

void AreaMap::unfreezeArea() {
    // Wider than the test in freezeArea, because objects built during the freeze were frozen
    // without a look at their destination.
    for (auto const& object : swf_)
        if (object->getAreaLinkId() != 0) object->SetFreeze(false);
}

std::optional<engine::Point> AreaMap::getFocusPointOpt() const {
    // The first match in list order wins, which after refreshLinks means the highest order.
    // Objects without a link, whose link id is 0, are not considered.
    for (auto const& object : swf_) {
        auto const* swf = dynamic_cast<SwfObject2 const*>(object.get());
        if (swf && swf->getAreaLinkId() != 0 && swf->getFocusPoint())
            return engine::Point{float(swf->getFocusPoint()->first),
                                 float(swf->getFocusPoint()->second)};
    }
    return std::nullopt;
}
