// The process-wide game state and the game's per-frame step. The engine hands
// over the root scene when it first runs it; the root scene's per-frame hook
// calls update, and its touch hooks the touch handlers here. The world runs
// the game's lifecycle (WorldLifecycle.cpp): the start-up loaders, the logo
// and the intro, the login menu, the login loaders, the promotional video,
// the entry into the game and the way back; it holds the template tables,
// the translations (WorldTranslations.cpp) and the player. The particles and
// the managers of the battle, the tutorial and the animations join it with
// their subsystems. GL thread only.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "app/text/HtmlColor.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Touch.h"
#include "templates/TemplateKeys.h"
#include "world/BestItems.h"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class AnimationPort;
class EffectsLayer;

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
class LoadController;
namespace engine::particles {
class Device;
}
class MainGUI;
class UserVO;
class WorldGui;
class BaseEvent;
class BaseUser;
class ClanRole;

class World : public EventListener {
public:
    // Built on first use, destroyed at process exit.
    static World& sharedInstance();

    World(World const&) = delete;
    World& operator=(World const&) = delete;
    ~World() override;

    // Does nothing: the world lives for the process.
    static void resetSharedInstance() {}
    // For tests, which share one process: the world as it was when first
    // made, built again from the current writable folder and package (the
    // play record, the saved translation), with no player, no tables, no
    // loaders, no screens and a new keeper. The server session is
    // MorvikServer's own and stays. The object stays where it is, so
    // references to it stay valid.
    void restoreFirstState();

    // Evt 18 (a server event under "evt"): the login notices for the
    // connection keeper (checkLoginMessage). Evt 392 (a particle effect
    // request {"state", "name", "loop", "x", "y", "scale"}): read with the
    // defaults of missing keys, played or stopped on the effects layer
    // (getParticlesEffects); dropped while there is none.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // ---- Lifecycle (WorldLifecycle.cpp) ----
    // The engine runs the first scene: keeps the root scene for the process
    // and starts the start-up loaders (the interface atlas, the locale atlas
    // of the device's resource language).
    void initWithScene(std::shared_ptr<engine::Scene> mainLayer);
    std::shared_ptr<engine::Scene> getMainLayer() const;
    // The layer the widgets' particle effects (Evt 392) play on, made through
    // the animation side at the first login menu; null before.
    std::shared_ptr<EffectsLayer> getParticlesEffects() const;

    // The main GUI, null until one is installed (MainGUI::install, from the
    // shell at start-up). The world keeps it for the process; `face` is what
    // the world asks of it (the same object).
    std::shared_ptr<MainGUI> gui() const;
    void setGui(std::shared_ptr<MainGUI> gui, std::shared_ptr<WorldGui> face);
    // Makes and installs a main GUI when the first login menu finds none
    // (the shell installs MainGUI::install(MainGUI::create())).
    void setGuiMaker(std::function<void()> make);
    // Run wherever the managers are cleared, after the managers' hook: the
    // login module drops the web-view reports still queued for its screen
    // (the login module sets it).
    void setResetHook(std::function<void()> hook);
    // Run wherever the managers are cleared (reset, first state, destroy):
    // the managers above the world that a reset stops (the shell sets it).
    void setClearManagersHook(std::function<void()> hook);
    // The animation side's steps (world/AnimationPort.h); null uninstalls.
    void setAnimationPort(std::shared_ptr<AnimationPort> port);
    // What the main GUI says is selected: the sea dock window's ship ("" without
    // one) and the mount page's mount (0 without one); none without a GUI.
    std::string getSelectedShipId() const;
    int getSelectedMountId() const;
    // Hands the player's global settings record to the settings window;
    // nothing without a GUI.
    void setGlobalSettings(bool save);
    // The keeper of the game channel (ConnectionKeeper::shared); a reset
    // replaces it.
    std::shared_ptr<ConnectionKeeper> const& getConnectionKeeper() const;
    // The player, made fresh when there is none.
    UserVO& user();

    // The first login menu (mode 0: the logo, the GUI in the root layer, the
    // loading screen) or the one after resetForLogin (mode 1: the intro and
    // the login screen).
    void showLoginMenu();
    // After a successful login: the login loaders, one after another, with
    // the login frame's progress view.
    void onLoginButton();
    // The entry into the game: the pending translations, the play count, the
    // session's language, a fresh player, the game screen, "enter", the
    // online state, the keeper and the store.
    void startGame();
    // Evt 275 {"event"} for an enter reply, Evt 274 for a login elsewhere;
    // both scheduled on Model for the connection keeper.
    void checkLoginMessage(std::shared_ptr<BaseEvent> const& event);
    // Clears the session state (managers, server session, keeper, player,
    // settings records, configuration, indexes); the tables stay.
    void reset();
    // Back to the login menu: the background downloader off, no screens,
    // reset, video state 3, login menu mode 1.
    void resetForLogin();
    // At the application's end: the managers, the keeper and the player go.
    void onDestroy();
    // Load failures reported by the login screen: pause (true when the
    // current item re-armed its failed files), retry, or give the load up.
    bool tryPauseLoading();
    void retryLoading();
    void loadingFailed();
    // The keyboard's text field lets go (windows call it when they open or
    // close).
    void detachCurrentWithIME();

    // ---- The frame's videos and loaders (WorldLifecycle.cpp) ----
    // The start-up videos: 0 nothing started, 1 logo, 2 intro after the
    // logo, 3 login menu, 4 game started, 5 in game, 7 promotional video,
    // 8 promotional video over, 9 promotional video handled.
    int getVideoState() const;
    void videoUpdate(float dt);
    // Polls the start-up and the login load controllers.
    void loadersUpdate(float dt);
    // True when it started the promotional video named by the settings'
    // "promoVideo", which must be in the file cache.
    bool playPromoVideo();
    // The login screen's taps through the logo and the promotional video.
    void stopLogo();
    void stopPromo();
    // The controllers while they run; null otherwise.
    LoadController* getStartupLoadController() const;
    LoadController* getLoginLoadController() const;
    // The server configuration's "settings"."timezoneOffset" (seconds) and
    // "settings"."langs" (code to name).
    int getTimeZoneOffset() const;
    AmfMap<std::string> const& getConfigLangs() const;

    // ---- Translations (WorldTranslations.cpp) ----
    // The active table's translation of a text (by its MD5 digest); the text
    // itself when the table has none, and "" for "".
    std::string translate(std::string const& text) const;
    std::string translate(std::string&& text) const;
    // With an empty file name the table is active at once; otherwise it waits
    // until startGame and is remembered as the saved translation of the
    // session's language.
    void setTranslations(AmfMap<std::string>&& table, std::string const& fileName = "");
    // The pending table, if any.
    AmfMap<std::string> const* getPendingTranslations() const;
    // "static/data/locale_" + language + "/" + name: the session's language
    // once the game started, else the device's resource language.
    std::string localizedResource(std::string const& name) const;
    // The session's "lang", when it is one of the fixed languages or a
    // configured one; none otherwise (it goes into file paths).
    std::optional<std::string> getSessionLanguage() const;

    // Once per frame, from the root scene's per-frame hook.
    void update(float dt);
    // The per-frame step of the process-wide managers, in their fixed order.
    void debugInfoUpdate(float dt);

    // The GL context was re-created: drops the login loaders, resets a
    // running game to no screens, reloads the shader programs, restores the
    // textures and sets the particle kit up again.
    void onGLContext();

    // The particle kit. initParticles makes the kit's render device through
    // the maker the drawing side installs (sized to the main layer) and sets
    // the kit up; with no maker the kit runs plain emitters that draw
    // nothing. destroyParticles ends the kit and its device, so the next
    // login preloads the interface particles again. Each does nothing when
    // the kit is already up or down.
    using ParticleDeviceMaker =
        std::function<std::unique_ptr<engine::particles::Device>(int width, int height)>;
    void setParticleDeviceMaker(ParticleDeviceMaker maker);
    // The log viewer's records, which take every new record of the game's
    // logger (Evt 271) for the life of the process: the shell installs
    // them once, the log window reads them.
    void setLogRecords(std::shared_ptr<EventListener> records) { logRecords_ = std::move(records); }
    std::shared_ptr<EventListener> const& getLogRecords() const { return logRecords_; }
    void initParticles();
    void destroyParticles();
    bool areParticlesUp() const;

    // Touch input from the root scene: remembers the first touch's position
    // and announces the set at once on Model as Evt 348, 349 or 350 with the
    // set under "touches".
    void onTouchesBegan(engine::TouchSet const& touches);
    void onTouchesMoved(engine::TouchSet const& touches);
    void onTouchesEnded(engine::TouchSet const& touches);
    // Pointer input: the position is kept (moves only) and the main GUI
    // routes it; no event is raised.
    void onMouseMoved(std::shared_ptr<engine::Touch> const& pointer);
    void onMouseWheel(std::shared_ptr<engine::Touch> const& pointer);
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
    // The same route search by agility amount (WorldRoutes.cpp).
    int agilAmountPath(int fromAreaId, int toAreaId, int kind, std::list<int>& path);
    // One agility search from the area for a player of `kind`, searched to
    // the end: (area id, number of links on its route) for every reached
    // area but the start, in ascending area id. What a nearest-of-many
    // question asks instead of a route search per candidate.
    std::vector<std::pair<int, int>> agilPathLinkCounts(int fromAreaId, int kind);
    // Every link starting in the area, in id order, from the whole table (so
    // links without a destination or a weight are among them).
    std::list<AreaLink const*> getAreaLinksByAreaId(int areaId) const;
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
    // The loader's setter for "introVideos": stores the table, then writes
    // the "video" names (field 1) in id order as one AMF array to
    // "settings/intro_videos.amf" in the writable folder on the background
    // worker (BackgroundTasks), replacing the file whole; a failed write
    // keeps the previous file and is logged.
    void setIntroVideos(AmfLongMap<IntroVideo>&& table);
    // The loader's setter for "mobilePayments": stores the table and makes
    // it the store's source of bundles (MorvikStore::setPaymentsSource).
    void setPayments(AmfMap<Payment>&& table);
    // What a return to the login menu clears of the template store: the
    // game, dragon, sea-fight and fight settings, the configuration, the
    // area search map, the area-bot index and the index of slots by mask.
    // Every other table survives until the next login replaces it.
    void resetTemplates();

    // ---- Keyed lookups (WorldLookups.cpp) ----
    // Lookups by another key than the table's own. Each walks its table in
    // its order (ascending id or byte-wise name) and gives the first match,
    // or null, 0, -1 or an empty list where said; none throws.

    // The loader's setter for "slots": stores the table and drops the index
    // of slots by mask, which the next lookup by mask rebuilds.
    void setSlots(AmfLongMap<Slot>&& slots);
    // The slot worn under that player mask: of several slots of one mask the
    // highest id. The index is built on first use from every slot whose mask
    // is not 0.
    Slot const* getSlotByMask(int mask) const;
    // Every slot of the index whose mask holds all bits of `bits`, by
    // ascending mask, each once; every slot of the index for 0.
    std::list<Slot const*> getSlotsByBitValue(int bits) const;
    // The first slot whose mask for that owner equals the value.
    Slot const* getSlotByDragonMask(int mask) const;
    Slot const* getSlotByDragonformMask(int mask) const;
    Slot const* getSlotByMountMask(int mask) const;
    Slot const* getSlotByShipMask(int mask) const;
    // The first slot of that owner (its mask is not 0) with exactly that
    // title.
    Slot const* getUserSlotByTitle(std::string const& title) const;
    Slot const* getDragonSlotByTitle(std::string const& title) const;
    Slot const* getMountSlotByTitle(std::string const& title) const;

    // The class under that code: the trend under that id.
    Trend const* getTrendByCode(int code) const;
    FightStand const* getFightStandByType(int type) const;
    Level const* getLevelByLevel(int level) const;
    Tutorial const* getTutorialByTaskType(int taskTypeId) const;
    HealRank const* getHealRankByQuality(int quality) const;
    // The item template named by the heal rank of that quality; null when
    // either is missing.
    ItemTpl const* getHealCollectionItemTplByQuality(int quality) const;
    // The spell ranks from the highest "rank" down (ties in id order): the
    // rank of the first whose "attr" is not above the value, else 0; the
    // rank of the first whose "level" is not above the level, else -1.
    int getMyRank(int attrValue) const;
    int getAvailibleByLevelRank(int level) const;
    ClanLevel const* getClanLevelByLevel(int level) const;
    Smile const* getSmileById(int id) const;
    Socnet const* getSocnetByCode(std::string const& code) const;
    // The channel whose "channel" is the "chatChannel" constant of that
    // code (so a channel 0 answers a code the constants lack).
    ChatChannel const* getChannelByCode(std::string const& code) const;
    // Every tip of that tutorial, in descending name order.
    std::list<TutorialTip const*> getTipsByTutorialId(std::string const& tutorialId) const;
    // Sets the "level" of the menu button of that name to 0 until the table
    // is loaded again; nothing without such a button.
    void resetMenuButtonLevel(std::string const& name);
    DragonRank const* getDragonRankByLevel(int level) const;
    // The dragon attack under that code: the attack under that id.
    DragonAttack const* getDragonAttackByCode(int code) const;
    // The tint whose "color", as an integer, is the value.
    SkinTint const* getSkinTintByColor(int color) const;
    // The id of the first catacomb map with that "mapAttribute", or of that
    // "eventId"; 0 when none.
    int getCatacombMapIdByAttribute(int attribute) const;
    int getCatacombMapIdByEvent(int eventId) const;

    // The first offset in id order with that gender and animation label.
    MountEffectOffset const* getMountEffectOffset(std::string const& animLabel, int gender) const;
    // The first offset in id order with that animation label.
    DragonformEffectOffset const* getDragonformEffectOffset(std::string const& animLabel) const;

    // Every offer of the template in ascending offer id: all of them when
    // npcId is below 0, else those of npcId (otherNpcs false) or those of
    // every other NPC (otherNpcs true). Read from the item's offer index.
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
    // Farm, profession and fight-sound lookups (WorldFarms.cpp).
    // Appends a copy of every farm bot hunted at the point: not "noHunter",
    // of the point's farm and exactly its point type, whose bot template the
    // area-bot index lists for the point's area; then sorts the whole list
    // by quality and id. Nothing for a null point or an area without bots.
    void getBotsByFarmPoint(FarmPoint const* point, std::list<FarmBot>& bots) const;
    // The rank under that id of the reputation ranks, or null.
    ReputationRank const* getReputationRankById(int id) const;
    // The "file" of the first fight sound in id order whose "title" equals
    // the title exactly; none when no sound has it.
    std::optional<std::string> getFightSoundFileByTitle(std::string const& title) const;

    // Farm points, seeds and improvements (WorldFarmLookups.cpp). None empties
    // its list first except getFarmPointsByItemTplId.
    // Appends a copy of every farm point of that type, in id order.
    void getFarmPointsByTypeId(int typeId, std::list<FarmPoint>& points) const;
    // Appends every farm point of that group, in id order, then sorts the
    // whole list stably: by the resource's quality, then the title of its
    // item in code point order, then the id. A point whose resource is not in
    // the table goes after every other point, one whose item template is
    // missing after the others of its quality; such points keep their order.
    void getFarmPointsByGroupId(int groupId, std::list<FarmPoint const*>& points) const;
    // Empties `points`, then lists, in id order, the points that yield the
    // item: through their own resource, else through the seeds (a farmer's
    // farm) or the resources of their point type (any other farm); a point is
    // listed once per matching seed or resource.
    void getFarmPointsByItemTplId(int itemTplId, std::list<FarmPoint const*>& points) const;
    // Appends, in id order, the seeds (improvements) of the point's farm made
    // for its point type or for every type (0); nothing for a null point.
    void getSeedsByFarmPoint(FarmPoint const* point, std::list<FarmSeed const*>& seeds) const;
    void getImprovesByFarmPoint(FarmPoint const* point,
                                std::list<FarmImprove const*>& improves) const;

    // Event counters and collections (WorldCollectionLookups.cpp).
    // The counters of the event by ascending "order" (equal orders by id).
    std::list<EventCounter const*> getEventCountersByEventId(int eventId) const;
    // The ids of the collections holding the item among their "items", or
    // made into it ("targetItem").
    std::unordered_set<int> getCollectionIdSetByItemTplId(int itemTplId) const;
    std::unordered_set<int> getCollectionIdSetByTargetItemTplId(int itemTplId) const;

    // Clan ranks (WorldClanLookups.cpp), over a clan's ranks by rank id and
    // one of its members (null when the clan has no member of that nick); the
    // clan lists ask them of the player's clan (UserVO::getClan).
    // The member's "clanRoleId"; "" without a member.
    static std::string getClanRoleIdOf(BaseUser const* member);
    // The id of the first rank, by rank id, titled exactly `title`; "" when
    // none.
    static std::string getClanRoleIdByName(AmfMap<ClanRole> const& roles, std::string const& title);
    // The member's rank title: the translated "Глава клана" for the leader,
    // "Новичок" without a rank, else the title of the first rank with the
    // member's rank id ("" when none); "" without a member.
    std::string getClanRoleNameOf(AmfMap<ClanRole> const& roles, BaseUser const* member) const;
    // The same of the player's clan, its member by nick.
    std::string getClanRoleIdByNick(std::string const& nick);
    std::string getClanRoleIdByName(std::string const& title);
    std::string getClanRoleNameByNick(std::string const& nick);

    // The first belt place in id order whose "srcType" is the value, or null.
    BeltPlace const* getBeltPlaceBySrcType(int srcType) const;
    // The first look part in id order whose code is the value, or null.
    Part const* getPartByBinCode(int code) const;

    // The "title" of the record with that id in the table of that game-data
    // name (one of 52, matched case-sensitively), untranslated; otherwise
    // "InvalidTemplate: " and the name (WorldTplTitles.cpp).
    std::string getTplElementTitle(std::string const& tableName, int id) const;

    // ---- What the template loader reads and sets ----
    // The server configuration ("templates" lists the tables with their
    // modification times; "settings"."pathAmfObjects" is their folder);
    // undefined until the configuration loader sets it.
    core::Amf const& getConfig() const;
    // Also takes "settings"."timezoneOffset" and "settings"."langs" when
    // present; missing keys leave them.
    void setConfig(core::Amf&& config);
    // Set while loaded data must still be checked before the game may start.
    bool getIsNeedDelayStartGame() const;
    void setIsNeedDelayStartGame(bool delay);

    // ---- Shop lookups and best items ----
    // Offers at the global store and at the first NPC selling the item, the
    // two conditions of an offer for the player, and the ways an item can be
    // had (world/BestItems.h).
    bool checkVisibleCondition(NpcItem const* offer) const;
    bool checkBuyCondition(NpcItem const* offer, std::string& error) const;
    NpcItem const* getCheckedNpcItem(int itemTplId, bool strict) const;
    NpcItem const* getNpcItem(int itemTplId) const;
    bool isItemVisible(int itemTplId) const;
    bool itemCanBeCrafted(ItemTpl const* item) const;
    RecomendedItem const* getItemInRecomendedByItemTplId(int itemTplId) const;
    ButtonsData itemCanBeRecomended(int itemTplId) const;
    // The same for a template already looked up (null: none by that id).
    ButtonsData itemCanBeRecomended(int itemTplId, ItemTpl const* item) const;
    // The item templates of a slot id or an enchant slot name, cached on
    // first use until the reset.
    std::set<int> const& getItemsBySlotId(int slotId);
    std::set<int> const& getItemsByEnchantSlotId(std::string const& name);
    static void weakAdd(std::vector<ItemButtonsData>& list, ItemButtonsData const& entry);
    // The best items to wear in the slots (the first slot decides whose) and
    // the best enchants of the top level for an item's enchant slot.
    std::vector<ItemButtonsData> getBestAmunitionForSlots(std::vector<Slot const*> const& slots);
    std::vector<ItemButtonsData> getBestEnchantsForSlot(std::string const& enchantSlot,
                                                        int itemTplId);

    // ---- The NPC offer index (WorldShop.cpp) ----
    // Swaps the offer table in (the old one goes back in `offers`) and
    // indexes its offers by item template, so the offer lookups of an item
    // never walk the whole table.
    void setNpcItems(AmfLongMap<NpcItem>&& offers);
    // The same for the recipes and the recommended items, indexed by the
    // item template they name.
    void setRecipes(AmfLongMap<Recipe>&& recipes);
    void setRecomendedItems(AmfLongMap<RecomendedItem>&& items);
    // NPC id to item template id to the ids of its offers, ascending.
    using NpcItemIndex = std::unordered_map<int, std::unordered_map<int, std::vector<int>>>;
    // Adds every offer of the table to the index (startGame; reset empties
    // it).
    void setNpcItemData();
    NpcItemIndex const& getNpcIdToItemTplIdToNpcItemPtrMapMap() const;
    // The one offer of that NPC for that item a store shows: of the visible
    // ones the first in real money, else the first; null when none.
    NpcItem const* getNpcItemPtrByNpcIdAndItemTplId(int npcId, int itemTplId) const;
    // The NPCs (never 0) with an offer of the item.
    std::set<int> getNpcListByItemTplId(int itemTplId) const;
    // Visible and buyable; `error` as checkBuyCondition leaves it.
    bool isAllowByRestrict(NpcItem const* offer, std::string& error) const;
    // The first global-store offer of the item is visible, buyable and not
    // hidden.
    bool isItemAccessible(int itemTplId) const;
    std::list<Recipe const*> getRecipesByItemTplId(int itemTplId) const;
    // Some upgrade starts from the item, for administrators or not only them.
    bool canUpgradeItemByTplId(int itemTplId) const;

private:
    std::shared_ptr<EventListener> logRecords_;
    World();
    // What construction and destruction do to the rest of the process.
    void start_();
    void stop_();
    void onTouches_(Evt evt, engine::TouchSet const& touches);
    // What reset, onDestroy and restoreFirstState clear: the battle's
    // commands and models, the tutorial, the delayed actions, the account
    // client and the resource manager.
    void clearManagers_();
    // The animation side's packs and movies (reset, onDestroy).
    void clearAnimations_();
    // The template tables and the loader's state, made on first use.
    Detail::WorldTemplates& templates_() const;

    std::unique_ptr<Detail::WorldImpl> impl_;
    mutable std::shared_ptr<Detail::WorldTemplates> templateTables_;
};
