/*
 * Fills, filters and sizes the list of links and shows the player's agility above it. Model events
 * rebuild the rows from the user's area links and close the panel; opening it only changes which
 * of the existing rows are visible and fits the list to the screen. After each rebuild the follow
 * arrows are set again from the remembered task, since the new rows carry none. Hovering a link
 * row stores its id, which the per-frame agility refresh turns into a price on the bars. Row
 * actions go to the owner given at construction, not to the panel.
 */
#include "area/links/GUILinksPanel.h"

#include "area/links/GUILinkButton.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/FarmRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ClanTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/TaskTemplates.h"
#include "user/ClanVO.h"
#include "user/DockVO.h"
#include "user/QuestTargets.h"
#include "user/ShipVO.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Morvik::Area {

namespace {
// Later groups go later: 0 store, instance and the rest; 1 sea; 2 npc; 3 location.
int groupRank(std::string const& group) {
    if (group == "location") return 3;
    if (group == "npc") return 2;
    if (group == "sea") return 1;
    return 0;
}
} // namespace

// Compares by group rank, then by the link's order, then by its direction, so a store with order 9
// still precedes an NPC with order 1. Links equal in all three compare false both ways, as sorting
// requires, and stable_sort then leaves them in the order of their ids.
bool linkSortFunc(LinkEntry const& a, LinkEntry const& b) {
    int const ga = groupRank(a.second.getGroup()), gb = groupRank(b.second.getGroup());
    if (ga != gb) return ga < gb;
    if (a.second.getOrder() != b.second.getOrder())
        return a.second.getOrder() < b.second.getOrder();
    return iconOrder(a.second.getLocIcon()) < iconOrder(b.second.getLocIcon());
}

// Directions rank from 1 to 8 in the order of the table, so "tl" gives 3. Any other name, such as
// "portal", gives 0 and comes before them.
int iconOrder(std::string const& locIcon) {
    static char const* const kOrder[] = {"t", "tr", "tl", "r", "l", "br", "bl", "b"};
    for (int i = 0; i < 8; ++i)
        if (locIcon == kOrder[i]) return i + 1;
    return 0;
}

bool findFilter(std::vector<std::string> const& groups, std::string const& group) {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

bool isLinkWithToIdExist(std::vector<LinkEntry> const& links, int areaId) {
    return std::any_of(links.begin(), links.end(),
                       [areaId](LinkEntry const& l) { return l.second.getToId() == areaId; });
}

} // namespace Morvik::Area

namespace {

using namespace Morvik::Area;

// The constructor step subscribes to this table and onEvent tests against it, so an event added
// here is handled in both places.
constexpr Evt kRebuildEvents[] = {
    static_cast<Evt>(103), static_cast<Evt>(299), static_cast<Evt>(232), static_cast<Evt>(233),
    static_cast<Evt>(234), static_cast<Evt>(235), static_cast<Evt>(236), static_cast<Evt>(241)};
// Closes the panel without rebuilding its rows.
constexpr Evt kChatHeight = static_cast<Evt>(301);

// Links of other groups get no ordinary row in initWithLinks.
bool isLinkGroup(std::string const& group) {
    return group == "location" || group == "npc" || group == "store" || group == "sea" ||
           group == "instance";
}

// The clan may use its hall: a clan, the enabling level record, and a level
// (the clan's here, the player's in the teleport dialog) at least its "level".
bool clanHallOpen(int level) {
    World& world = World::sharedInstance();
    if (world.user().getClan().getId() == 0) return false;
    // The setting holds the id of a level record, not a level, hence the lookup and the comparison
    // with the record's own "level". Without the record the hall counts as closed.
    ClanLevel const* needed =
        world.getClanLevelById(world.getClanSettings().get<"minClanLevelWhenClanHallEnables">());
    return needed && level >= needed->get<"level">();
}

} // namespace

// The owner becomes the delegate of each row and so receives their actions directly.
GUILinksPanel::GUILinksPanel(GUIWidget* owner) : owner_(owner) {}

GUILinksPanel::~GUILinksPanel() = default;

void GUILinksPanel::init_construct() {
    GUIFrame::init_construct();
    setUseEffect(false);
    setIsStayAlone(true);
    setIsTransparent(false);
    auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/arealinks/loc_list_");
    setLayout(LayoutColumn, int(XY(4)));
    setClientMargin(int(XY(16)), skin ? skin->getTilesetBottom() : 0, int(XY(16)),
                    skin ? skin->getTilesetTop() : 0);
    // The width must be set before the bars and the list are made, since they take their own
    // widths from getClientWidth().
    if (skin) setWidth(skin->getTilesetWidth());
    setIsAutoHeight(true);
    addTileset(skin);

    agilityFrame_ = GUIFrame::frameAuto();
    agilityFrame_->setLayout(LayoutColumn, int(XY(4)));
    agilityFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    agilityFrame_->setIsTransparent(false);
    addWidget(agilityFrame_);
    restoreLabel_ = GUILabel::labelWithString(Morvik::translate("Бодрость восстановится через"),
                                              "static/data/font/small_bold.fnt", 0, 0, false);
    restoreLabel_->setColor(Gui::Default::Color("lightYellow"));
    // Stays hidden until refreshAgilityBar finds the hovered link too costly.
    restoreLabel_->setIsHidden(true);
    agilityFrame_->addWidget(restoreLabel_);
    std::string const bars = "static/data/gui/tilesets/arealinks/";
    agilityBar_ = GUIProgressBar::progressBar(float(getClientWidth()), bars + "stamina_back",
                                              bars + "stamina_fill", "");
    agilityBar_->setFillTilesetColor({255, 255, 0});
    costBar_ = GUIProgressBar::progressBar(float(getClientWidth()), "", bars + "stamina_fill", "");
    costBar_->setFillTilesetColor(Gui::Default::Color("lightGreen"));
    // The two bars share one frame, the cost bar laid over the agility bar. The lower shows the
    // agility now, the upper what would be left after the hovered passage, so the strip between
    // them is the price: with 100 of 200 and a cost of 30 they stand at 50 and 35 percent.
    auto barFrame = GUIFrame::frame(agilityBar_->getWidth(), agilityBar_->getHeight());
    barFrame->addWidget(agilityBar_, 0);
    barFrame->addWidget(costBar_, 1);
    agilityFrame_->addWidget(barFrame);
    titleLabel_ = GUILabel::labelWithString(Morvik::translate("Запас бодрости") + ":",
                                            "static/data/font/large.fnt", 0, 0, false);
    titleLabel_->setColor(Gui::Default::Color("lightGreen"));
    agilityFrame_->addWidget(titleLabel_);

    list_ = GUIListPanel::listPanel(false, false);
    list_->setWidth(getClientWidth());
    list_->setListMargin(0, int(XY(16)), 0, int(XY(16)));
    addWidget(list_);

    for (Evt evt : kRebuildEvents) Model::sharedInstance()->addEventListener(evt, this);
    Model::sharedInstance()->addEventListener(kChatHeight, this);
}

void GUILinksPanel::addLinkRow_(int id, std::string const& group) {
    auto row = GUILinkButton::linkButton(list_->getListClientWidth());
    row->setDelegate(owner_, kRowEventId);
    row->setData(id, group);
    // The row stores this callback itself, so a strong pointer here would form a cycle and the row
    // would never be freed.
    std::weak_ptr<GUILinkButton> weak = row;
    row->setOnMouseOver([this, weak](bool over) {
        auto self = weak.lock();
        if (!self) return;
        // Leaving a row clears the id only if it is still that row's. When the pointer moves from
        // row 5 to row 7 and 7 reports first, the late leave of 5 must not wipe out 7.
        if (over)
            hoveredLinkId_ = self->getId();
        else if (hoveredLinkId_ == self->getId())
            hoveredLinkId_ = 0;
    });
    list_->addListItem(row);
}

// Replaces all rows. The clan hall comes first, then the clan's ships, the invitations and last
// the sorted links. The rows are made for every category at once, and openWithFilter later picks
// the visible ones.
void GUILinksPanel::initWithLinks(std::map<int, int> const& links) {
    list_->clearList();
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    int const clanHall = world.getClanSettings().get<"clanHallAreaTplId">();
    int const here = user.getAreaId();

    std::vector<LinkEntry> sorted;
    AreaLink const* clanLink = nullptr;
    for (auto const& [id, status] : links) {
        AreaLink const* link = world.getAreaLinkById(id);
        if (!link) continue;
        // Only links that start in the player's current area are listed; a source of 0 is never
        // accepted.
        if (isLinkGroup(link->getGroup()) && link->getFromId() != 0 && link->getFromId() == here)
            sorted.emplace_back(id, *link);
        if (link->getToId() == clanHall) clanLink = link;
    }
    std::stable_sort(sorted.begin(), sorted.end(), linkSortFunc);

    // The hall gets at most one row here: its own link if there is one, otherwise a teleport row
    // when the clan may use the hall, the player is elsewhere and the path has a cost above 0. The
    // last loop skips links to the hall so that it is not listed twice.
    if (clanLink) {
        addLinkRow_(clanLink->getId(), clanLink->getGroup());
    } else if (clanHallOpen(user.getClan().getLevel()) && here != clanHall) {
        std::list<int> route;
        if (world.costAmountPath(here, clanHall, user.getKind(), route) > 0) {
            auto row = GUILinkButton::linkButton(list_->getListClientWidth());
            row->setDelegate(owner_, kRowEventId);
            // This row carries an area id, not a link id. It gets no hover callback, as
            // hoveredLinkId_ is looked up among the links.
            row->setData(clanHall, "clanhall");
            list_->addListItem(row);
        }
    }
    DockVO const& dock = user.getDock();
    auto addShipRow = [this](std::string const& shipId, char const* group) {
        auto row = GUILinkButton::linkButton(list_->getListClientWidth());
        row->setDelegate(owner_, kRowEventId);
        row->setStringData(shipId, group);
        list_->addListItem(row);
    };
    // Ships are shown only when the dock belongs to the player's own clan; the test for 0 keeps a
    // missing dock from matching a missing clan. Invitations below do not depend on this.
    if (dock.getId() != 0 && dock.getId() == user.getClan().getId())
        for (auto const& [shipId, ship] : dock.getShips())
            if (ship.getAvailable() && !ship.getSailing() && ship.getMyClanShip())
                addShipRow(ship.getId(), "ship");
    for (auto const& [key, invite] : dock.getInvites())
        if (invite.getAvailable()) addShipRow(invite.get<"shipId">(), "shipInvite");
    // Kept as the game has it: without a clan hall configured there are no
    // link rows at all.
    if (clanHall != 0)
        for (LinkEntry const& entry : sorted)
            if (entry.second.getToId() != clanHall)
                addLinkRow_(entry.first, entry.second.getGroup());
    refreshFollow(followedTaskId_);
}

// Works on the rows left by the last initWithLinks and makes none itself.
void GUILinksPanel::openWithFilter(std::vector<std::string> const& groups) {
    UserVO const& user = World::sharedInstance().user();
    agilityFrame_->setAltData({{"type", std::string("timer")},
                               {"text", Morvik::translate("Бодрость восстановится через") + " %s"},
                               {"finishText", Morvik::translate("Бодрость восстановлена")},
                               {"finishTime", user.getAgilT1()}});
    agilityFrame_->setIsAltEnabled(true);
    bool const passages = findFilter(groups, "location");
    // The agility frame and the rows come and go through the node's
    // visibility: the panel's column and the list leave the invisible ones
    // out, so the list holds only the rows shown, without gaps.
    agilityFrame_->setIsVisible(passages);
    // Must follow the visibility change, because the refresh returns at once while the frame is
    // hidden.
    if (passages) refreshAgilityBar();

    std::shared_ptr<GUIWidget> pointed;
    for (int i = 0; i < list_->getListSize(); ++i) {
        auto row = std::dynamic_pointer_cast<GUILinkButton>(list_->getListItem(i));
        if (!row) continue;
        bool const shown = findFilter(groups, row->getGroup());
        row->setIsVisible(shown);
        if (shown && row->isPointed()) pointed = row;
    }
    // The list is laid out again before its content height is read, so the height counts only the
    // rows just made visible.
    list_->refreshList();
    list_->setHeight(list_->getContentHeight());
    if (auto gui = World::sharedInstance().gui()) {
        float const y = list_->convertToWorldSpace({0, 0}).y;
        // Leaves a margin of XY(80) below the top of the screen. With a GUI 800 high, the list at
        // y 100 and XY(80) equal to 80, the cap is 620 and a longer list scrolls. A negative cap
        // becomes 0.
        int const cap = int(float(gui->getHeight()) - y - XY(80));
        if (list_->getHeight() > cap) list_->setHeight(std::max(cap, 0));
    }
    // Scrolling waits until the height is final. If several visible rows are pointed at, the last
    // one is scrolled to.
    if (pointed) list_->setScrollPositionToWidget(pointed);
    open();
}

void GUILinksPanel::refreshAgilityBar(float) {
    if (!agilityFrame_->getIsVisible()) return;
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    float const agility = float(user.getAgil());
    int const maximum = user.getSkill("maxAgil");
    int cost = 0;
    // The multiplier is a percentage: an amount of 30 at 150 costs 45, with fractions cut off. The
    // product is taken in long long so that it cannot overflow an int.
    if (hoveredLinkId_ != 0)
        if (AreaLink const* link = world.getAreaLinkById(hoveredLinkId_))
            cost = int((long long)link->getAgilAmount() * user.getSkill("agilCostMult") / 100);
    bool const tooCostly = agility < float(cost);
    // A maximum below 1 shows a full bar and avoids a division by zero.
    agilityBar_->setProgress(maximum < 1 ? 100 : Utils::toIntClamped(agility * 100 / maximum));
    agilityBar_->setFillTilesetColor(tooCostly ? engine::Color3B{255, 0, 0}
                                               : engine::Color3B{255, 255, 0});
    costBar_->setProgress(maximum < 1 ? 100
                                      : Utils::toIntClamped((agility - cost) * 100 / maximum));
    if (maximum < 1) return;
    restoreLabel_->setIsHidden(!tooCostly);
    if (!tooCostly) return;
    double const now = Morvik::Network::Default::getTime();
    // The rate is the time left until full agility divided by the points missing. With 40 of 100
    // and 600 seconds left it is 10 seconds a point, so a cost of 55 means a wait of 150 seconds.
    // At or above the maximum the rate is 0.
    double const rate = maximum - agility > 0 ? (user.getAgilT1() - now) / (maximum - agility) : 0;
    double const wait = (cost - agility) * rate;
    // When the restore time has already passed the wait is negative, and the label keeps its last
    // text.
    if (wait >= 0)
        restoreLabel_->setString(Morvik::translate("Бодрость восстановится через") + " " +
                                 Utils::secondsToStr(Utils::toIntClamped(wait), true, 2));
}

// Counts rows hidden by the filter too, so the result does not depend on which category is open.
int GUILinksPanel::getLinksCount(std::string const& group) const {
    int count = 0;
    for (int i = 0; i < list_->getListSize(); ++i) {
        auto* row = dynamic_cast<GUILinkButton*>(list_->getListItem(i).get());
        if (row && row->getGroup() == group) ++count;
    }
    return count;
}

// The map is cleared together with the rows' arrows, so that it does not name a group whose arrow
// is gone.
void GUILinksPanel::removeArrowIcons() {
    arrows_.clear();
    for (int i = 0; i < list_->getListSize(); ++i)
        if (auto* row = dynamic_cast<GUILinkButton*>(list_->getListItem(i).get()))
            row->removeIconArrow();
}

// A link without a row is ignored. arrows_ keeps one icon file per group, so a later arrow in the
// same group replaces the earlier entry, though both rows stay marked.
void GUILinksPanel::setArrowIcon(int linkId, std::string const& icon) {
    auto* row = dynamic_cast<GUILinkButton*>(list_->getListItemById(linkId).get());
    if (!row) return;
    arrows_[row->getGroup()] = row->setupIconArrow(icon);
}

// Sets the arrows from scratch. An event target with a route wins alone; otherwise NPCs ready to
// talk are marked and the followed goal is added to them. The id is taken by value because
// initWithLinks passes followedTaskId_ itself, which is reset below.
void GUILinksPanel::refreshFollow(int taskId) {
    removeArrowIcons();
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    int const here = user.getAreaId();
    std::list<int> route;
    if (int const target = user.getTargetEventAreaId(); target != 0)
        if (world.agilAmountPath(here, target, user.getKind(), route) != 0 && !route.empty()) {
            setArrowIcon(route.front(), "move");
            // Returning before followedTaskId_ is reset keeps the task remembered, so a later
            // rebuild can bring its arrow back once the event target is gone.
            return;
        }
    for (auto const& [linkId, status] : user.getAreaLinks())
        if (world.getEnum("questStatus", status) == "availableTalk") setArrowIcon(linkId, "talk");

    // Cleared first and set again only after the checks pass, so a finished task or a reached goal
    // ends the following.
    followedTaskId_ = 0;
    TaskVO const* task = user.getTaskVOById(taskId);
    if (!task || task->getFollowGoal() == 0 || task->getFinished()) return;
    GoalVO const* goal = task->getGoal(task->getFollowGoal());
    if (!goal || goal->getReached()) return;
    TaskGoal const* article = goal->getArticle();
    if (!article) return;
    followedTaskId_ = taskId;
    int goalArea = article->get<"areaId">();
    // The farm point nearest to the current area takes precedence over the goal's own area.
    if (FarmPoint const* point = goal->getNearestFarmPointVO(here))
        goalArea = point->get<"areaId">();
    // In the goal's area the arrow marks the first target link and uses its status as the icon
    // name. Elsewhere it marks the first link of the route, and the empty name lets the row choose
    // its icon.
    if (here == goalArea) {
        auto const& targets = goal->getTargetAreaLinks();
        if (!targets.empty()) setArrowIcon(targets.front().getSrc(), targets.front().getStatus());
        return;
    }
    // The list may still hold a route from the event target search above.
    route.clear();
    if (world.agilAmountPath(here, goalArea, user.getKind(), route) != 0 && !route.empty())
        setArrowIcon(route.front(), "");
}

// A task with a follow goal is taken up only when none is followed yet. The followed task is
// refreshed on any change, even when it has lost its goal, so that its arrow goes away; changes to
// other tasks are ignored.
void GUILinksPanel::refreshTask(int taskId) {
    TaskVO const* task = World::sharedInstance().user().getTaskVOById(taskId);
    if (!task) return;
    if ((followedTaskId_ == 0 && task->getFollowGoal() != 0) || followedTaskId_ == taskId)
        refreshFollow(taskId);
}

void GUILinksPanel::refreshGoal(int goalId) {
    if (TaskGoal const* goal = World::sharedInstance().getTaskGoalById(goalId))
        refreshTask(goal->get<"taskId">());
}

void GUILinksPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kChatHeight) {
        close();
    } else if (std::find(std::begin(kRebuildEvents), std::end(kRebuildEvents), evt) !=
               std::end(kRebuildEvents)) {
        // Reads the links afresh from the user, so the rows match the data at the time of the
        // event.
        initWithLinks(World::sharedInstance().user().getAreaLinks());
        close();
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUILinksPanel::clientUpdate(float dt) {
    // Runs each frame because hovering only stores an id and the waiting time counts down without
    // an event.
    refreshAgilityBar(dt);
    GUIFrame::clientUpdate(dt);
}
