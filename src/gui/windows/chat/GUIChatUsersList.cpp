/*
 * Runs the players lists of the chat, map and war windows from one class, where the list type
 * picks the widgets, the event subscriptions and the filters. Server events and direct calls put
 * player records into a provider, and a virtualized list view draws its rows from that provider.
 * Arrivals and departures that come outside a battleground wait in two queues until the frame
 * update sees that no fight is on. Sizing divides the client height between buttons, rows and
 * totals under a re-entry guard, and selecting a line opens the user menu, whose closing clears
 * the selection again. The init step has to run before other calls, because it creates the
 * provider and the list view they use.
 */
#include "gui/windows/chat/GUIChatUsersList.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/ChatUsersProvider.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "gui/windows/chat/GUIUserMenu.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/FriendRecords.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/PartyRecords.h"
#include "templates/Settings.h"
#include "user/BgVO.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr char kListLineFont[] = "static/data/font/large_bold.fnt";

// Scales a design length to whole screen units, dropping the fraction.
int listXy(float length) {
    return int(XY(length));
}

// Queues the event on the shared model by its numeric code, with empty data unless some is given.
void scheduleListEvent(int evt, EventData const& data = {}) {
    Model::sharedInstance()->scheduleEvent(Evt(evt), data);
}

// The section's value of that key; a saved section missing it gets the
// default written into it (in memory only).
template <class T> T readListFilter(core::Amf* section, char const* key, T fallback) {
    // With no saved section there is nowhere to store the default, so the fallback is returned and
    // nothing is written.
    if (!section) return fallback;
    if (!section->isset(key)) {
        (*section)[key] = fallback;
        return fallback;
    }
    return static_cast<T>((*section)[key]);
}

ClanVO const& myClan() {
    return World::sharedInstance().user().getClan();
}

// A clan id of 0 means no clan, so a war relation needs both the player and the user to be in one.
bool clanWarCanExist(BaseUser const& user) {
    return myClan().getId() != 0 && user.get<"clan">().get<"id">() != 0;
}

// Empty ids never match, otherwise two clans without any alliance would count as allies of each
// other.
bool clansAreInAlliance(std::string const& a, std::string const& b) {
    return !a.empty() && !b.empty() && a == b;
}

bool oppPresent(ClanVO const& clan) {
    return clan.getOppClan().getId() != 0;
}

// Members of my own clan pass even when no war is on; members of the opposing clan pass only while
// the war flag is set.
bool userInMyClanWar(BaseUser const& user) {
    if (!clanWarCanExist(user)) return false;
    ClanVO const& clan = myClan();
    int const id = user.get<"clan">().get<"id">();
    if (id == clan.getId()) return true;
    return oppPresent(clan) && clan.getOppClan().getIsWar() && clan.getOppClan().getId() == id;
}

// Widens the clan war test to alliances: it looks at the user's clan as an ally of mine or as a
// clan on the other side, then checks whether either alliance is drawn into a war.
bool userInRelatedAlliance(BaseUser const& user) {
    if (!clanWarCanExist(user)) return false;
    ClanVO const& clan = myClan();
    auto const badge = user.get<"clan">();
    std::string alliance;
    int clanId = 0;
    bool inWar = false;
    // For a clan in my alliance the data comes from my clan's own ally record, which also tells
    // whether that ally is at war. If no record is found, the id stays 0 and the alliance empty,
    // so both alliance comparisons below fail.
    if (clansAreInAlliance(badge.get<"clanAllianceId">(), clan.getClanAllianceId())) {
        if (Alliancer const* ally = clan.getAlliancerByClanId(badge.get<"id">())) {
            clanId = ally->get<"id">();
            alliance = ally->get<"clanAllianceId">();
            inWar = ally->get<"inWar">().get<"id">() != 0;
        }
    } else {
        // A clan outside my alliance has no ally record here, so its id and alliance are taken
        // from the badge the user carries.
        clanId = badge.get<"id">();
        alliance = badge.get<"clanAllianceId">();
    }
    OppClanType const& opp = clan.getOppClan();
    // Only the ally branch can pass this: with both alliances "A" it holds when that ally is at
    // war or my own clan is.
    if (clansAreInAlliance(clan.getClanAllianceId(), alliance) && (inWar || opp.getIsWar()))
        return true;
    // Covers the opponent's allies, and again only while my clan's war is running.
    if (oppPresent(clan) && clansAreInAlliance(opp.getClanAllianceId(), alliance) && opp.getIsWar())
        return true;
    // What remains are enemies brought in by my allies, found by clan id or by alliance.
    return clan.clanIsMyAlliancersEnemy(clanId) || clan.isCounterAlliancer(alliance);
}

} // namespace

// Only stores the type; widgets and subscriptions are made in init_construct, since they need a
// finished object.
GUIChatUsersList::GUIChatUsersList(int type) : type_(type) {}

// The provider outlives nothing of the window: its lines point back at it.
GUIChatUsersList::~GUIChatUsersList() {
    // The provider exists only once init_construct has run, hence the test.
    if (provider_) provider_->setList(nullptr);
}

void GUIChatUsersList::init_construct() {
    GUIFrame::init_construct();
    setClientMargin(listXy(10), 0, listXy(10), 0);
    // Made before the list view, which is built over it, and before the sort and offline calls
    // further down.
    provider_ = std::make_shared<ChatUsersProvider>(this);

    // A throwaway line with a dummy record is built just to measure how tall a row is, because the
    // virtualized panel is given one fixed row height.
    BaseUser sample;
    sample.set<2>(std::string("1"));
    auto const probe =
        GUIChatUser::chatUser(sample, GUIChatUser::WithTilesets, kListLineFont, listXy(820), false);
    // The height is kept at 1 or more, even if no probe line could be made, so the panel never
    // gets a zero row height.
    int const rowHeight = std::max(1, probe ? probe->getHeight() : 1);
    listView_ = GUIVirtualizedListPanel::create(provider_, rowHeight, 1, 15, false, false);

    // The nearby list has no buttons frame, so later code must test the pointer, as the sizing
    // does.
    if (type_ != Nearby) {
        buttonsFrame_ = GUIFrame::frame();
        buttonsFrame_->setIsAutoWidth(true);
        buttonsFrame_->setIsAutoHeight(true);
        buttonsFrame_->setLayout(LayoutRow, listXy(20));
        buttonsFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        addWidget(buttonsFrame_);
    }
    // The hint starts hidden and is pinned; onSizeChanged gives it its text and centres it by
    // hand.
    if (type_ == Raid || type_ == Party) {
        hintLabel_ = GUILabel::labelWithString("", Gui::Default::Font::normalFont(), 0, 0, false);
        hintLabel_->setIsVisible(false);
        hintLabel_->setIsPined(true);
        hintLabel_->setColor(Gui::Default::Color("standart"));
        addWidget(hintLabel_);
    }
    if (type_ == RaidRequest || type_ == Request) listView_->setClientMargin(0, 0, 0, listXy(20));
    addWidget(listView_);
    if (type_ == MapClan || type_ == CaptureTheFlag) {
        alliesFrame_ = GUIFrame::frameAuto();
        alliesFrame_->setLayout(LayoutRow, 0);
        alliesFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        alliesFrame_->setClientMargin(0, 0, listXy(10), listXy(20));
        auto caption = GUILabel::labelWithString(Morvik::translate(std::string("Союзники")) + ":",
                                                 Gui::Default::Font::normalBold(), 0, 0, false);
        caption->setColor({0, 0, 0});
        alliesFrame_->addWidget(caption);
        addWidget(alliesFrame_);
        // Capture-the-flag starts with offline players shown and the clan map list with them
        // hidden; filteredByOffline later leaves the clan map list's choice alone.
        provider_->showOffline(type_ == CaptureTheFlag);
    }
    // The comparison leans on the order of the type enum: a new type placed before Clan would get
    // a totals line too. The text set here stands until writeTotals_ first replaces it.
    if (type_ <= Clan || type_ == War) {
        totalsText_ = GUICustomRichTextView::customRichText({0, 0});
        totalsText_->setLayoutAnchor(AnchorTop | AnchorLeft);
        totalsText_->setIsAutoWidth(true);
        totalsText_->setIsAutoHeight(true);
        totalsText_->pushDecoration(TextDecoration(true, Gui::Default::Font::normalFont(),
                                                   Gui::Default::Color("standart")));
        totalsText_->setText(Morvik::translate(std::string("Всего")), 0, false);
        addWidget(totalsText_);
    }
    setLayout(LayoutColumn, listXy(10));
    updateButtonsFrame();
    if (type_ == Clan) provider_->sortByClanRankAndNick();

    auto const model = Model::sharedInstance();
    auto listen = [&](std::initializer_list<int> codes) {
        for (int code : codes) model->addEventListener(Evt(code), this);
    };
    // Every type subscribes to this one, though only the raid and party lists act on it.
    listen({99});
    // These codes must agree with the cases in onEvent: a case there is reached through the model
    // only for types that subscribe to its code here.
    switch (type_) {
    case Nearby:
        listen({218, 216, 217, 219, 77});
        break;
    case Raid:
        listen({138});
        break;
    case Party:
        listen({127});
        break;
    case Clan:
    case MapClan:
        listen({180, 183, 184, 185, 186, 187});
        break;
    case CaptureTheFlag:
        listen({78, 81, 77});
        break;
    case War:
        listen({216, 217, 77});
        break;
    default:
        break;
    }
    // A war list opened in mid-session would stay empty until the next users event, so it is
    // seeded with the nearby players that pass the war filter.
    if (type_ == War) {
        // The war list starts from the players nearby the chat panel holds.
        if (auto const panel = WindowsScreenPort::chatPanel()) {
            auto const& lists = panel->getUsersLists();
            auto const nearby = lists.find(Nearby);
            if (nearby != lists.end() && nearby->second && nearby->second->getProvider())
                for (BaseUser const& user : nearby->second->getProvider()->getStoredUsers())
                    if (filterUser(user)) addWarUser_(user);
        }
        reportChatUserListUpdated_();
    }
    if (auto skin = Tileset::tilesetWithBody(0, "static/data/gui/chatMainBg.png", 8))
        addTileset(skin);
}

// ---- Events -----------------------------------------------------------------

void GUIChatUsersList::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Each case breaks instead of returning, so the base class also gets the event, after this
    // list has handled it.
    switch (int(evt)) {
    case 216:
        onUsersList_(getEventData(data, "users", AmfLongMap<BaseUser>()));
        break;
    case 217:
        onUsersDiff_(getEventData(data, "usersIn", AmfLongMap<BaseUser>()),
                     getEventData(data, "usersOut", AmfLongMap<int>()));
        break;
    case 218:
        provider_->setEvents(getEventData(data, "eventsInfo", AmfLongMap<EventInfo>()));
        break;
    case 219:
        if (auto const* info = findEventData<EventInfo>(data, "eventInfo"))
            provider_->updateEvent(*info);
        break;
    // Undoes the battleground sort if onUsersList_ had switched it on, so that the next
    // battleground can switch it on again.
    case 77:
        listView_->clear();
        if (bgOrder_) {
            provider_->sortByNick();
            bgOrder_ = false;
        }
        break;
    case 78:
    case 81:
        if (type_ == CaptureTheFlag) refreshBgUserList();
        break;
    case 99:
        if (type_ == Raid || type_ == Party) {
            clear();
            updateButtonsFrame();
        }
        break;
    case 127:
        onPartyInfo();
        break;
    case 138:
        onRaidInfo();
        break;
    case 180:
        onClanInfo(0);
        break;
    case 183:
        if (auto const* user = findEventData<BaseUser>(data, "user")) onClanMemberInfo(*user);
        break;
    case 184:
        provider_->removeUser(getEventData(data, "nick", std::string()));
        resizeListViewForClan_();
        break;
    // One handler serves both codes: 185 marks the member online and 186 offline.
    case 185:
    case 186:
        provider_->setUserOnline(getEventData(data, "nick", std::string()), int(evt) == 185);
        resizeListViewForClan_();
        break;
    case 187:
        onClanMemberUpdated(getEventData(data, "nick", std::string()),
                            getEventData(data, "areaId", 0));
        break;
    default:
        break;
    }
    GUIFrame::onEvent(evt, sender, data);
}

// Takes the record by value so the war colour can be written into a copy, and writes it before the
// provider receives the record.
void GUIChatUsersList::addWarUser_(BaseUser user) {
    user.set<14>(getChatColorByUserWarrior(user));
    provider_->updateUser(user);
}

// A full list replaces everything, including the two queues; changes left over from before it
// would otherwise be applied on top of newer data.
void GUIChatUsersList::onUsersList_(AmfLongMap<BaseUser> const& users) {
    clear();
    battleInUsers_.clear();
    battleOutIds_.clear();
    // The flag makes the battleground sort run once rather than on each list; event 77 clears it.
    if (isBgExist() && !bgOrder_) {
        bgOrder_ = true;
        provider_->sortByBgRoleAndNick();
    }
    for (auto const& [id, record] : users) {
        BaseUser user = record;
        user.set<16>(true);
        if (type_ == Nearby)
            provider_->updateUser(user);
        else if (type_ == War && filterUser(user))
            addWarUser_(user);
    }
    reportChatUserListUpdated_();
}

// Applies a change at once during a battleground and otherwise queues it for clientUpdate.
// Departures go first, so a player named in both maps ends up present. If id 7 leaves and returns
// before the queues are emptied, the return takes 7 out of the departures and leaves one pending
// update.
void GUIChatUsersList::onUsersDiff_(AmfLongMap<BaseUser> const& in, AmfLongMap<int> const& out) {
    bool const now = isBgExist();
    for (auto const& [id, unused] : out) {
        if (now) {
            provider_->removeUser(id);
        } else {
            removeUserFromBattleIn_(id);
            addUserToBattleOut_(id);
        }
    }
    for (auto const& [key, record] : in) {
        BaseUser user = record;
        if (type_ == War) {
            // The war list takes in only players tied to the war, while departures above are
            // handled without a filter because they carry just an id.
            if (!filterUser(user)) continue;
            user.set<14>(getChatColorByUserWarrior(user));
        }
        user.set<16>(true);
        if (now) {
            provider_->updateUser(user);
        } else {
            removeUserFromBattleOut_(user.getId());
            addUserToBattleIn_(user);
        }
    }
    if (now) reportChatUserListUpdated_();
}

// A queued arrival with the same nick is overwritten, so the latest record wins and the queue
// holds one entry per nick.
void GUIChatUsersList::addUserToBattleIn_(BaseUser const& user) {
    auto const it = std::find_if(battleInUsers_.begin(), battleInUsers_.end(),
                                 [&](BaseUser const& u) { return u.getNick() == user.getNick(); });
    if (it != battleInUsers_.end())
        *it = user;
    else
        battleInUsers_.push_back(user);
}

// Cancels a pending arrival by id, the only thing a departure carries; the result tells whether
// there was one.
bool GUIChatUsersList::removeUserFromBattleIn_(int id) {
    auto const it = std::find_if(battleInUsers_.begin(), battleInUsers_.end(),
                                 [&](BaseUser const& u) { return u.getId() == id; });
    if (it == battleInUsers_.end()) return false;
    battleInUsers_.erase(it);
    return true;
}

void GUIChatUsersList::addUserToBattleOut_(int id) {
    battleOutIds_.push_back(id);
}

bool GUIChatUsersList::removeUserFromBattleOut_(int id) {
    auto const it = std::find(battleOutIds_.begin(), battleOutIds_.end(), id);
    if (it == battleOutIds_.end()) return false;
    battleOutIds_.erase(it);
    return true;
}

// ---- The frame --------------------------------------------------------------

void GUIChatUsersList::clientUpdate(float dt) {
    bool const fight = WindowsScreenPort::currentOrNone()->isFightState();
    // The queues are held back for as long as a fight is on, which keeps the rows still during it;
    // the first frame afterwards applies arrivals, then departures, and reports once.
    if (!fight && (!battleInUsers_.empty() || !battleOutIds_.empty())) {
        for (BaseUser const& user : battleInUsers_) provider_->updateUser(user);
        battleInUsers_.clear();
        for (int id : battleOutIds_) provider_->removeUser(id);
        battleOutIds_.clear();
        reportChatUserListUpdated_();
    }
    totalsTimer_ += dt;
    // The timer is reset only when the text is written, so it keeps growing while the list is
    // hidden and the totals are renewed on the first visible frame. With frames of 0.25 the fifth
    // one, at 1.25, passes the limit.
    if (getIsVisible() && totalsTimer_ > 1 && totalsText_) {
        totalsTimer_ = 0;
        writeTotals_();
    }
    GUIFrame::clientUpdate(dt);
}

// Nearby and war lists show just the count that passes the filter. Others show the total with its
// split: 12 players, 5 of them online, give 12 (5/7). A raid or party the player is not in shows a
// sentence instead.
void GUIChatUsersList::writeTotals_() {
    UserVO const& me = World::sharedInstance().user();
    bool const visibleOnly = type_ == Nearby || type_ == War;
    int const count = visibleOnly ? provider_->getVisibleCount() : provider_->getCount();
    int const online = provider_->getOnlineCount();
    std::string const total = Morvik::translate(std::string("Всего"));
    std::string text;
    if (visibleOnly)
        text = Morvik::format("%s: %i", total, count);
    else if (type_ == Raid && me.getRaid().isEmpty() && !me.isNoParty())
        text = Morvik::translate(std::string("Вы не состоите в рейде"));
    else if (type_ == Party && me.getParty().getId().empty())
        text = Morvik::translate(std::string("Вы не состоите в группе"));
    else
        text = Morvik::format("%s: %i ({sys %i, %s}/{sys %i, %s})", total, count, online,
                              Utils::intToHexStr(0x7F00), count - online,
                              Utils::intToHexStr(0x7F0000));
    totals_ = text;
    totalsText_->setText(text, 0, false);
}

// ---- Filters ----------------------------------------------------------------

char const* GUIChatUsersList::filterKey(int type) {
    // Types without a key have no saved filters: readFilters gives them the defaults and
    // setFilterSettings leaves their provider untouched.
    switch (type) {
    case Nearby:
        return "all";
    case Friends:
        return "friends";
    case Raid:
        return "raid";
    case Party:
        return "party";
    case Clan:
        return "clan";
    default:
        return nullptr;
    }
}

GUIChatUsersList::Filters GUIChatUsersList::defaultFilters() {
    Filters out;
    // The upper level starts at the game's level cap, so by default no player is cut off from
    // above.
    out.levelTo = World::sharedInstance().getSettings().get<"levelCap">();
    return out;
}

GUIChatUsersList::Filters GUIChatUsersList::readFilters(int type) {
    Filters out = defaultFilters();
    char const* key = filterKey(type);
    if (!key) return out;
    core::Amf& settings = World::sharedInstance().user().getChatSettings();
    // The key is checked before indexing, and a missing one leaves the section null so the
    // defaults apply.
    core::Amf* section = settings.isArray() && settings.isset(key) ? &settings[key] : nullptr;
    // Level and injury filters are read for the nearby and clan lists only; the offline choice is
    // read for every keyed type but nearby.
    if (type == Nearby || type == Clan) {
        out.levelFrom = readListFilter(section, "levelFrom", out.levelFrom);
        out.levelTo = readListFilter(section, "levelTo", out.levelTo);
        out.injuredOnly = readListFilter(section, "injuredOnly", out.injuredOnly);
    }
    if (type != Nearby) out.offline = readListFilter(section, "offline", out.offline);
    return out;
}

// Passes the saved filters to the provider through the call that suits the type; the clan list is
// also sorted again afterwards.
void GUIChatUsersList::setFilterSettings() {
    if (!filterKey(type_)) return;
    Filters const f = readFilters(type_);
    if (type_ == Nearby) {
        provider_->setFilter(f.levelFrom, f.levelTo, f.injuredOnly);
    } else if (type_ == Clan) {
        provider_->setFilterAndOffline(f.levelFrom, f.levelTo, f.injuredOnly, f.offline);
        provider_->sortByClanRankAndNick();
    } else {
        provider_->showOffline(f.offline);
    }
}

void GUIChatUsersList::filteredByLevelsAndInjured(int from, int to, bool injuredOnly) {
    provider_->setFilter(from, to, injuredOnly);
}

void GUIChatUsersList::filteredByOffline(bool showOffline) {
    if (type_ != MapClan) provider_->showOffline(showOffline);
}

void GUIChatUsersList::filteredByLevelsAndInjuredAndOffline(int from, int to, bool injuredOnly,
                                                            bool showOffline) {
    if (type_ == Clan) provider_->setFilterAndOffline(from, to, injuredOnly, showOffline);
}

// ---- Clan lists -------------------------------------------------------------

void GUIChatUsersList::onClanInfo(int areaId) {
    // The area is stored and handed to the provider before the refill. Event 180 passes 0, which
    // also turns off the resizing below.
    areaId_ = areaId;
    provider_->setAreaFilter(areaId);
    clear();
    ClanVO const& clan = myClan();
    for (BaseUser const& member : clan.getClanMembers()) provider_->updateUser(member);
    // The clan map list adds the members of allied clans to those of the player's own.
    if (type_ == MapClan)
        for (auto const& [key, ally] : clan.getAllianceClans())
            for (auto const& [id, member] : ally.get<"members">()) provider_->updateUser(member);
    reportChatUserListUpdated_();
    resizeListViewForClan_();
    updateButtonsFrame();
}

void GUIChatUsersList::onClanMemberInfo(BaseUser const& user) {
    provider_->updateUser(user);
    reportChatUserListUpdated_();
    resizeListViewForClan_();
}

void GUIChatUsersList::onClanMemberRemoved(std::string const& nick) {
    provider_->removeUser(nick);
    resizeListViewForClan_();
}

void GUIChatUsersList::onClanMemberOnOff(std::string const& nick, bool online) {
    provider_->setUserOnline(nick, online);
    resizeListViewForClan_();
}

void GUIChatUsersList::onClanMemberUpdated(std::string const& nick, int areaId) {
    // Areas matter only to the clan map list, and only once an area has been set.
    if (type_ != MapClan || areaId_ == 0) return;
    provider_->setClanMemberArea(nick, areaId);
    resizeListViewForClan_();
}

// ---- Battleground and popups ------------------------------------------------

void GUIChatUsersList::refreshBgUserList() {
    clear();
    provider_->setAreaFilter(areaId_);
    for (auto const& [id, user] : World::sharedInstance().user().getBg().getUsers()) {
        BaseUser const& record = user;
        provider_->updateUser(record);
        // Must follow updateUser, since the player is looked up by nick; everyone in the
        // battleground is shown as online.
        provider_->setUserOnline(record.getNick(), true);
    }
    resizeListViewForClan_();
    updateButtonsFrame();
    reportChatUserListUpdated_();
}

// Other types just remember the area for later; capture-the-flag refills itself at once.
void GUIChatUsersList::setAreaIdForMap(int areaId) {
    areaId_ = areaId;
    if (type_ == CaptureTheFlag) refreshBgUserList();
}

void GUIChatUsersList::setStaffMembers(AmfLongMap<BaseUser> const& users) {
    clear();
    for (auto const& [id, user] : users) provider_->updateUser(user);
    reportChatUserListUpdated_();
    int const count = provider_->getCount();
    // Reset first, so that a longer list after a short one goes back to filling the window.
    staffListHeight_.reset();
    if (count <= 5) {
        // Up to five rows get an exact height: at scale 1, three rows take 420 and the window 460.
        // The height is stored before the window is resized, because onSizeChanged reads it during
        // that call.
        int const rows = int(XY(140) * float(count));
        staffListHeight_ = rows;
        setWidthAndHeight(getWidth(), rows + listXy(40));
    }
}

void GUIChatUsersList::resizeListViewForClan_() {
    // Without an area the list is not shown for a map place, so neither refresh nor resizing is
    // done.
    if (areaId_ == 0) return;
    int const count = provider_->getCount();
    listView_->refresh();
    if (type_ != MapClan && type_ != CaptureTheFlag) return;
    int const allies = alliesFrame_ ? alliesFrame_->getHeight() : 0;
    // An empty map list has nothing to show, so its popup is asked to close.
    if (count == 0) {
        scheduleListEvent(Gui::kEvtClosePopups, {{"type", kListPopup}});
    } else if (count <= 5) {
        // Shrinks the popup to its rows: three at scale 1 give a list of 420 and a frame of 430
        // plus the allies row. The base class sizing is called directly to bypass this class's
        // override.
        listView_->setWidthAndHeight(listView_->getWidth(), int(XY(140) * float(count)));
        GUIFrame::setWidthAndHeight(listView_->getWidth() + listXy(20),
                                    listView_->getHeight() + allies + listXy(10));
    } else {
        // Beyond five rows the frame keeps its height and the list takes what the allies row
        // leaves, scrolling the rest.
        listView_->setWidthAndHeight(listView_->getWidth(), getHeight() - allies - listXy(10));
        GUIFrame::setWidthAndHeight(listView_->getWidth() + listXy(20), getHeight());
    }
}

void GUIChatUsersList::reportChatUserListUpdated_() {
    // Only the nearby list announces its changes; for other types the call does nothing.
    if (type_ == Nearby) scheduleListEvent(306);
}

bool GUIChatUsersList::isBgExist() const {
    BgVO const& bg = World::sharedInstance().user().getBg();
    return bg.isValid() && !bg.getFinished();
}

// ---- Layout -----------------------------------------------------------------

void GUIChatUsersList::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    // The column layout sizes the window again: that pass lays nothing out.
    if (!sizing_) onSizeChanged();
}

void GUIChatUsersList::onSizeChanged() {
    // Sizes can arrive before init_construct has made the list view, and the layout pass at the
    // end sizes the window again; both are turned away here.
    if (!listView_ || sizing_) return;
    sizing_ = true;
    if (type_ != MapClan && type_ != CaptureTheFlag) {
        int height = getClientHeight();
        if (buttonsFrame_) {
            // The buttons are hidden when they would fill the whole height, which leaves the room
            // to the rows; a hidden frame takes no height or spacing.
            bool const fits = buttonsFrame_->getHeight() < getClientHeight();
            buttonsFrame_->setIsVisible(fits);
            if (fits) height -= buttonsFrame_->getHeight() + getLayoutSpace();
        }
        if (totalsText_) height -= totalsText_->getHeight() + getLayoutSpace();
        // A short staff list overrides the computed height with its exact one.
        if (staffListHeight_) height = *staffListHeight_;
        listView_->setWidthAndHeight(getClientWidth(), std::max(0, height));
    }
    if (hintLabel_) {
        char const* text =
            type_ == Raid
                ? "Объединение до 10 игроков разных уровней для координации боевых действий."
                : "Группы позволяют вместе сражаться с врагами, получая общие трофеи.";
        // Sized several times while the chat panel is made: the hint is
        // wrapped again only at a new width or text.
        std::string hint = Morvik::translate(std::string(text));
        if (getClientWidth() != hintWidth_ || hintLabel_->getString() != hint) {
            hintWidth_ = getClientWidth();
            hintLabel_->setStringWithAlign(hint, hintWidth_, 1, 0);
        }
        hintLabel_->setPosition(getClientWidth() / 2, getClientHeight() / 2,
                                AnchorCenterX | AnchorCenterY);
    }
    // Runs while the guard is still set, so the sizing it causes returns early instead of
    // recursing.
    updateLayout();
    sizing_ = false;
}

// ---- Selection --------------------------------------------------------------

bool GUIChatUsersList::userExists(std::string const& nick) const {
    return provider_ && provider_->userExists(nick);
}

std::string const& GUIChatUsersList::getSelectedNick() const {
    return provider_->getSelectedNick();
}

void GUIChatUsersList::selectUser(std::shared_ptr<GUIChatUser> const& line) {
    if (selectedUser_) selectedUser_->setVisualState(GUIChatUser::Normal, false);
    // Passing null, or the line that is already selected, clears the selection, so a second tap
    // works as a toggle.
    if (!line || line == selectedUser_) {
        selectedUser_.reset();
        provider_->setSelectedUser("");
        return;
    }
    selectedUser_ = line;
    std::string const nick = line->getData().getNick();
    line->setVisualState(GUIChatUser::Selected, false);
    provider_->setSelectedUser(nick);
    Gui::PopupParams params(kUserMenuPopup, GUIUserMenu::userMenu(nick, 0, line), line);
    params.sides = {Gui::SideRight, Gui::SideLeft};
    params.touchWidgets.push_back(std::dynamic_pointer_cast<GUIFrame>(shared_from_this()));
    // The popup's callback holds the list weakly, so an open menu does not keep the list alive,
    // and a late close after its end does nothing.
    std::weak_ptr<GUIChatUsersList> self =
        std::dynamic_pointer_cast<GUIChatUsersList>(shared_from_this());
    params.onClosed = [self] {
        if (auto list = self.lock()) list->selectUser(nullptr);
    };
    if (auto screen = WindowsScreenPort::current()) screen->openPopup(params);
}

void GUIChatUsersList::clear() {
    provider_->onClear();
    provider_->notifyReset();
    // Lets go of the held line so that a removed row is not kept alive or treated as selected
    // later.
    selectedUser_.reset();
}

// ---- War list ---------------------------------------------------------------

bool GUIChatUsersList::filterUser(BaseUser const& user) const {
    // The tests run from narrow to wide: both need a clan, then the two warring clans pass, and
    // alliance ties count only while my clan or one of its allies is at war.
    if (!clanWarCanExist(user)) return false;
    if (userInMyClanWar(user)) return true;
    ClanVO const& clan = myClan();
    return (clan.anyAlliancersInWarMode() || clan.getOppClan().getIsWar()) &&
           userInRelatedAlliance(user);
}

// The order decides the colour: my own clan comes first because its members usually share my
// alliance id as well, then allies, then the clan at war with mine. The last colour is for
// everyone else the war filter let in, such as the opponent's allies.
std::string GUIChatUsersList::getChatColorByUserWarrior(BaseUser const& user) {
    ClanVO const& clan = myClan();
    auto const badge = user.get<"clan">();
    int const id = badge.get<"id">();
    if (id != 0 && id == clan.getId()) return "#006600";
    if (clansAreInAlliance(badge.get<"clanAllianceId">(), clan.getClanAllianceId()))
        return "#009900";
    if (oppPresent(clan) && clan.getOppClan().getIsWar() && clan.getOppClan().getId() == id)
        return "#FF0000";
    return "#B10000";
}
