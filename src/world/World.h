// The process-wide game state and the game's per-frame step. The engine hands
// over the root scene when it first runs it; the root scene's per-frame hook
// calls update, and its touch hooks the touch handlers here. This version
// drives the event bus and the hand-off from worker threads and holds the
// template tables; the player, the GUI, the loaders, the particles and the
// start-up videos join it with their subsystems. GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "app/text/HtmlColor.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"
#include "templates/TemplateKeys.h"

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace core {
class Amf;
} // namespace core

namespace Detail {
struct WorldImpl;
struct WorldTemplates;
} // namespace Detail

// World's declarations for one row of the key table: get<Table>, set<Table>
// and the lookup by id or by name.
#define MORVIK_WORLD_TPL_LOOKUP_ONE_(Type, Lookup)
#define MORVIK_WORLD_TPL_LOOKUP_LONG_(Type, Lookup)                                                \
    ::Morvik::Templates::ElementOf<Type>::type const* get##Lookup##ById(int id) const;
#define MORVIK_WORLD_TPL_LOOKUP_TEXT_(Type, Lookup)                                                \
    ::Morvik::Templates::ElementOf<Type>::type const* get##Lookup##ByName(std::string const& name) \
        const;
#define MORVIK_WORLD_TPL_DECLARE_(order, key, state, kind, Type, Table, Lookup, Setter)            \
    MORVIK_TPL_IF_##state(Type const& get##Table() const;)                                         \
        MORVIK_TPL_SETTER_IF_##state(void set##Table(Type&& table);)                               \
            MORVIK_TPL_IF_##state(MORVIK_WORLD_TPL_LOOKUP_##kind##_(Type, Lookup))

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

    // The main GUI, null until one is installed (MainGUI::install, from the
    // shell at start-up). The world keeps it for the process.
    std::shared_ptr<MainGUI> gui() const;
    void setGui(std::shared_ptr<MainGUI> gui);
    // The keeper of the game channel (ConnectionKeeper::shared), made with
    // the world.
    std::shared_ptr<ConnectionKeeper> const& getConnectionKeeper() const;
    // The game data's client colours by name; empty until the colour table
    // of the game data is read.
    std::map<std::string, HtmlColor> const& getClientColors() const;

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

    // ---- Template tables ----
    // One get<Table> and set<Table> per loaded key of the key table
    // (templates/TemplateKeys.h) and, for a table, its lookup: get<Lookup>ById
    // or get<Lookup>ByName gives the record stored under that key, or null.
    // A set replaces the whole table with the one passed in (the template
    // loader, once per login) and leaves the old one in the argument; a
    // record reached through a get or a lookup stays valid until its table is
    // set again, so callers keep ids, not pointers. A single record is an
    // empty record before its first load.
    MORVIK_TEMPLATE_KEYS(MORVIK_WORLD_TPL_DECLARE_)

    // The loader's setter for "areaLinks": stores the table and rebuilds the
    // search map of passages.
    void setAndReInitAreaLinks(AmfLongMap<AreaLink>&& links);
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

    // The loader's setter for "areaBots": stores the table, then adds every
    // bot's template (field 2), in id order, to the set of its area (field
    // 1). The sets are added to, not rebuilt: two loads without a reset keep
    // the templates of both.
    void initAreaBots(AmfLongMap<AreaBot>&& bots);
    // Area id to the ids of the bot templates placed there, ascending.
    std::map<int, std::set<int>> const& getAreaBotTplIds() const;
    // What a return to the login menu clears of the template store: the
    // game, dragon, sea-fight and fight settings, the configuration, the
    // area search map and the area-bot index. Every other table survives
    // until the next login replaces it.
    void resetTemplates();

    // The first offset in id order with that gender and animation label.
    MountEffectOffset const* getMountEffectOffset(std::string const& animLabel, int gender) const;
    // The first offset in id order with that animation label.
    DragonformEffectOffset const* getDragonformEffectOffset(std::string const& animLabel) const;

    // Every offer of the template in ascending offer id: all of them when
    // npcId is below 0, else those of npcId (otherNpcs false) or those of
    // every other NPC (otherNpcs true).
    std::list<NpcItem const*> getItemsOfNpcByArticleId(int itemTplId, int npcId,
                                                       bool otherNpcs) const;
    // A constant of a "fightConst" group; 0 when the group or the name is
    // missing.
    int getFightConstValue(std::string const& group, std::string const& name) const;
    // The other lookups of the constant tables (WorldConstants.cpp). A name's
    // value is 0 when the group or the name is missing; a value's name is the
    // first name in byte order with that value, "" when none. The "enum"
    // group "dragonformSlotMask" is answered from the dragon-form settings'
    // "slotMask", never from the "enum" table.
    int getEnum(std::string const& group, std::string const& name) const;
    std::string getEnum(std::string const& group, int value) const;
    std::string getFightConstKey(std::string const& group, int value) const;
    int getClanConstValue(std::string const& group, std::string const& name) const;
    std::string getClanConstKey(std::string const& group, int value) const;
    // The first name, in byte order, of the ledger's "actCode" with that code.
    std::string getLogConstByCode(int code) const;
    // The first belt place in id order whose "srcType" is the value, or null.
    BeltPlace const* getBeltPlaceBySrcType(int srcType) const;
    // The first look part in id order whose code is the value, or null.
    Part const* getPartByBinCode(int code) const;

    // ---- What the template loader reads and sets ----
    // The server configuration ("templates" lists the tables with their
    // modification times; "settings"."pathAmfObjects" is their folder);
    // undefined until the configuration loader sets it.
    core::Amf const& getConfig() const;
    void setConfig(core::Amf&& config);
    // Set while loaded data must still be checked before the game may start.
    bool getIsNeedDelayStartGame() const;
    void setIsNeedDelayStartGame(bool delay);

private:
    World();
    void onTouches_(Evt evt, engine::TouchSet const& touches);
    // The template tables and the loader's state, made on first use.
    Detail::WorldTemplates& templates_() const;

    std::unique_ptr<Detail::WorldImpl> impl_;
    mutable std::shared_ptr<Detail::WorldTemplates> templateTables_;
};
