// The process-wide game state and the game's per-frame step. The engine hands
// over the root scene when it first runs it; the root scene's per-frame hook
// calls update, and its touch hooks the touch handlers here. This version
// drives the event bus and the hand-off from worker threads; the template
// tables, the player, the GUI, the loaders, the particles and the start-up
// videos join it with their subsystems. GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"

#include <list>
#include <memory>
#include <string>

template <class T> class AmfLongMap;
class AreaLink;
class DragonformEffectOffset;
class Event;
class EventGroup;
class MountEffectOffset;
class MountTpl;

// Item templates, NPCs, houses, NPC offers and the settings (WorldItems.cpp).
template <class T> class AmfMap;
class House;
class ItemTpl;
class Npc;
class NpcItem;
class Settings;
namespace Detail {
struct WorldItems;
} // namespace Detail

// Bot templates, looks, party roles and the seaport settings (WorldSocial.cpp).
class BotTpl;
class Look;
class LookGroup;
class PartyRole;
class SeaportSettings;
namespace Detail {
struct WorldSocial;
} // namespace Detail

namespace Detail {
struct WorldImpl;
struct WorldTemplates;
} // namespace Detail

class ConnectionKeeper;
class MainGUI;

class World : public EventListener {
public:
    // Built on first use, destroyed at process exit.
    static World& sharedInstance();

    World(World const&) = delete;
    World& operator=(World const&) = delete;
    ~World() override;

    // The world listens on the bus for nothing yet.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // The engine runs the first scene: keeps the root scene for the process.
    void initWithScene(std::shared_ptr<engine::Scene> mainLayer);
    std::shared_ptr<engine::Scene> getMainLayer() const;

    // The main GUI; until the login menu exists to create it, the world makes
    // it with itself.
    std::shared_ptr<MainGUI> gui() const;
    // The keeper of the game channel, made with the world.
    std::shared_ptr<ConnectionKeeper> const& getConnectionKeeper() const;

    // Once per frame, from the root scene's per-frame hook.
    void update(float dt);
    // The per-frame step of the process-wide managers, in their fixed order.
    void debugInfoUpdate(float dt);

    // The GL context was re-created: rebuilds what lived in the old one.
    void onGLContext();

    // Touch input from the root scene: remembers the first touch's position
    // and announces the set at once on Model as Evt 348, 349 or 350 with the
    // set under "touches".
    void onTouchesBegan(engine::TouchSet const& touches);
    void onTouchesMoved(engine::TouchSet const& touches);
    void onTouchesEnded(engine::TouchSet const& touches);
    // The last touch position, in GL coordinates; (0, 0) before any.
    engine::Point getMousePosition() const;

    // ---- Template tables of the server-message records (WorldTemplates.cpp) ----
    // Each set replaces its whole table with the one moved in (the template
    // loader, once per login); a record reached through a get stays valid
    // until its table is set again, so callers keep ids, not pointers.

    AmfLongMap<AreaLink> const& getAreaLinks() const;
    void setAreaLinks(AmfLongMap<AreaLink>&& links);
    // The loader's setter for "areaLinks": stores the table and rebuilds the
    // search map of passages.
    void setAndReInitAreaLinks(AmfLongMap<AreaLink>&& links);
    AreaLink const* getAreaLinkById(int id) const;
    // Area id to the ids of the links starting there (ascending), taking only
    // links that lead somewhere and cost agility or money.
    void initAreaSearchMap();
    // Clears `path`, fills it with the link ids of the route of least money
    // cost usable by a player of `kind` and returns that cost; 0 and an empty
    // path when there is no route or the areas are the same.
    int costAmountPath(int fromAreaId, int toAreaId, int kind, std::list<int>& path);
    // Clears `links` and appends a copy of every link leading to the area, in
    // id order.
    void getAreaLinksWhichLeadToArea(int areaId, std::list<AreaLink>& links);

    AmfLongMap<MountTpl> const& getMountTpls() const;
    void setMountTpls(AmfLongMap<MountTpl>&& mounts);
    MountTpl const* getMountTplById(int id) const;

    AmfLongMap<MountEffectOffset> const& getMountEffectsOffset() const;
    void setMountEffectsOffset(AmfLongMap<MountEffectOffset>&& offsets);
    // The first offset in id order with that gender and animation label.
    MountEffectOffset const* getMountEffectOffset(std::string const& animLabel, int gender) const;

    AmfLongMap<DragonformEffectOffset> const& getDragonformEffectsOffset() const;
    void setDragonformEffectsOffset(AmfLongMap<DragonformEffectOffset>&& offsets);
    // The first offset in id order with that animation label.
    DragonformEffectOffset const* getDragonformEffectOffset(std::string const& animLabel) const;

    AmfLongMap<Event> const& getEvents() const;
    void setEvents(AmfLongMap<Event>&& events);
    Event const* getEventById(int id) const;

    AmfLongMap<EventGroup> const& getEventGroups() const;
    void setEventGroups(AmfLongMap<EventGroup>&& groups);
    EventGroup const* getEventGroupById(int id) const;

    // ---- Item templates, NPCs, houses, NPC offers, fight constants and the
    // game settings (WorldItems.cpp); the same rules as the tables above ----

    AmfLongMap<ItemTpl> const& getItemTpls() const;
    void setItemTpls(AmfLongMap<ItemTpl>&& tpls);
    ItemTpl const* getItemTplById(int id) const;

    // An empty record before the first load.
    Settings const& getSettings() const;
    void setSettings(Settings&& settings);

    AmfLongMap<Npc> const& getNpcs() const;
    void setNpcs(AmfLongMap<Npc>&& npcs);
    Npc const* getNpcById(int id) const;

    AmfLongMap<House> const& getHouses() const;
    void setHouses(AmfLongMap<House>&& houses);
    House const* getHouseById(int id) const;

    AmfLongMap<NpcItem> const& getNpcItems() const;
    void setNpcItems(AmfLongMap<NpcItem>&& items);
    // Every offer of the template in ascending offer id: all of them when
    // npcId is below 0, else those of npcId (otherNpcs false) or those of
    // every other NPC (otherNpcs true).
    std::list<NpcItem const*> getItemsOfNpcByArticleId(int itemTplId, int npcId,
                                                       bool otherNpcs) const;

    // Groups of named constants of the "fightConst" table.
    void setFightConsts(AmfMap<AmfMap<int>>&& consts);
    // 0 when the group or the name is missing.
    int getFightConstValue(std::string const& group, std::string const& name) const;

private:
    // The tables of this section, made on first use.
    Detail::WorldItems& items_() const;

    mutable std::shared_ptr<Detail::WorldItems> itemTables_;

public:
    // ---- Bot templates, looks and look groups, party roles and the seaport
    // settings (WorldSocial.cpp); the same rules as the tables above ----

    AmfLongMap<BotTpl> const& getBotTpls() const;
    void setBotTpls(AmfLongMap<BotTpl>&& bots);
    BotTpl const* getBotTplById(int id) const;

    AmfLongMap<Look> const& getLooks() const;
    void setLooks(AmfLongMap<Look>&& looks);
    Look const* getLookById(int id) const;

    AmfLongMap<LookGroup> const& getLookGroups() const;
    void setLookGroups(AmfLongMap<LookGroup>&& groups);
    LookGroup const* getLookGroupById(int id) const;

    AmfLongMap<PartyRole> const& getPartyRoles() const;
    void setPartyRoles(AmfLongMap<PartyRole>&& roles);
    PartyRole const* getPartyRoleById(int id) const;

    // An empty record before the first load.
    SeaportSettings const& getSeaportSettings() const;
    void setSeaportSettings(SeaportSettings&& settings);

private:
    // The tables of this section, made on first use.
    Detail::WorldSocial& social_() const;

    mutable std::shared_ptr<Detail::WorldSocial> socialTables_;

private:
    World();
    void onTouches_(Evt evt, engine::TouchSet const& touches);
    // The tables above, made on first use.
    Detail::WorldTemplates& templates_() const;

    std::unique_ptr<Detail::WorldImpl> impl_;
    mutable std::shared_ptr<Detail::WorldTemplates> templateTables_;
};
