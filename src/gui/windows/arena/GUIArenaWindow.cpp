// GUIArenaWindow. GL thread.
#include "gui/windows/arena/GUIArenaWindow.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "expressions/ExpressionTree.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/toolkit/SelectionActions.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/arena/GUIArenaInfo.h"
#include "gui/windows/arena/GUIArenaWidget.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/SkillRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/QueueTemplates.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <string>

namespace {

// Runs the arena window: tabs on top, the queue list at the left and the details of the selected
// queue at the right. Queue events rebuild or update the list items, and the details panel follows
// when it shows the same queue. Choosing a tab filters the list and selects a queue. A queue to
// show or a goal to point at is stored first and applied once the window and list are ready. Queue
// and star events are heard from init_construct until destruction, the dock event from opening to
// closing.
constexpr int kArenaTabsTag = -53;
constexpr int kArenaItemTag = -146;
constexpr Evt kArenaEvtReset = Evt(98);
constexpr Evt kArenaEvtEntered = Evt(198);
constexpr Evt kArenaEvtLeft = Evt(199);
constexpr Evt kArenaEvtQueueData = Evt(200);
constexpr Evt kArenaEvtQueuesInfo = Evt(201);
constexpr Evt kArenaEvtDock = Evt(235);
constexpr Evt kArenaEvtWindow = Evt(370);
// Level, tasks and items: what the battle-rating stars depend on.
constexpr int kArenaStarEvents[] = {106, 118, 119, 120, 144, 145, 148};
// The same codes as the named reset, entered, left, queue data and queues info events above;
// onEvent switches on the names, so the two must change together.
constexpr int kArenaQueueEvents[] = {198, 199, 200, 201, 98};

constexpr char kArenaMaxInstAgil[] = "maxInstAgil";

// One tab. The id is a TabMask bit, which applyFilter tests against the mask of each item.
struct ArenaTab {
    int id;
    char const* icon;
    char const* title;
};
// The tabs are added in this order, and updateTabsActivity and arenaTabTitle walk the same table,
// so a new tab needs a row here.
constexpr ArenaTab kArenaTabs[] = {
    {GUIArenaWidget::TabBattle, "static/data/gui/icons/axe.png", "Сражения"},
    {GUIArenaWidget::TabInstance, "static/data/gui/icons/tabInstances.png", "Инстансы"},
    {GUIArenaWidget::TabDice, "static/data/gui/dice/dice_dice.png", "Кости"},
};

std::string arenaTabTitle(int tab) {
    for (ArenaTab const& t : kArenaTabs)
        if (t.id == tab) return Morvik::translate(t.title);
    return {};
}

// The template's "condVisible" for the player; an empty one shows the queue.
bool queueVisible(QueueTpl const& tpl, UserVO& user) {
    ExpressionTree const& condition = tpl.get<"condVisible">();
    if (condition.nodeType == ExpressionTree::None) return true;
    // The player is passed for the first two parts of the context, and the third is null. A result
    // other than zero shows the queue.
    ExpressionContext context(&user, &user, nullptr);
    return condition.apply(context) != 0.0;
}

void announceArenaWindow(char const* state) {
    Model::sharedInstance()->scheduleEvent(kArenaEvtWindow, {{"state", state}});
}

} // namespace

GUIArenaWindow::GUIArenaWindow() : GUIWindow2("battles", Big, 0) {}

GUIArenaWindow::~GUIArenaWindow() {
    auto model = Model::sharedInstance();
    for (int code : kArenaQueueEvents) model->removeEventListener(Evt(code), this);
    for (int code : kArenaStarEvents) model->removeEventListener(Evt(code), this);
    // onClose removes this listener too; it is repeated here for a window destroyed while open.
    model->removeEventListener(kArenaEvtDock, this);
}

void GUIArenaWindow::init_construct() {
    GUIWindow2::init_construct();
    setDefaultSizeAndPlace(2.0f);
    setIsHelpButton(true);
    setIsStayAlone(true);
    setSoundForAction(EvtWidgetOpened, "battles");
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterY | AnchorLeft);

    tabPanel_ = GUITabPanel::tabPanelDefault(getClientWidth() / 3);
    for (ArenaTab const& tab : kArenaTabs) {
        tabPanel_->addTabWithBody(GUILazySprite::lazySprite(tab.icon, 0), tab.id, false, 0);
        tabPanel_->setTabTextAlt(tab.id, Morvik::translate(tab.title));
    }
    tabPanel_->setDelegate(this, kArenaTabsTag);
    // Each later child goes below the earlier ones: the column stacks upwards.
    addWidget(tabPanel_, 1, 1);

    auto strip = GUITabPanel::tabPanelCaptionFrameDefault(getClientWidth(), false);
    std::string const font = "static/data/font/large_bold.fnt";
    leftCaption_ = GUILabel::labelWithString(Utils::to_upper_copy(Morvik::translate("Сражения")),
                                             font, 0, 0, false);
    rightCaption_ = GUILabel::labelWithString("", font, 0, 0, false);
    int const stripW = strip->getWidth(), stripH = strip->getHeight();
    // The captions sit at the centres of the left third and of the other two thirds: in a strip
    // 900 wide they are centred at 150 and 600, over the list and the details.
    leftCaption_->setPosition(stripW / 6, stripH / 2, AnchorCenterX | AnchorCenterY);
    rightCaption_->setPosition(2 * stripW / 3, stripH / 2, AnchorCenterX | AnchorCenterY);
    for (auto const& caption : {leftCaption_, rightCaption_}) {
        caption->setColor(Gui::Default::Color("standart"));
        caption->setIsPined(true);
        strip->addWidget(caption);
    }
    addWidget(strip, 0, 2);

    // What the tabs and the caption strip leave. It is kept because onWidgetAction needs the full
    // height again each time it makes room for the instance bar.
    bodyHeight_ = std::max(0, getClientHeight() - tabPanel_->getHeight() - strip->getHeight());
    auto body = GUIFrame::frame(getClientWidth(), bodyHeight_);
    body->setLayout(LayoutRow, 0);
    addWidget(body, 0, 3);

    // A third of the body, but at least XY(640), so that the list items keep their room in a
    // narrow window.
    auto left = GUIFrame::frame(std::max(body->getClientWidth() / 3, int(XY(640))),
                                body->getClientHeight());
    left->setLayout(LayoutColumn, 0);
    left->setLayoutAnchor(AnchorTop | AnchorLeft);
    instBar_ = GUIFrame::frame(left->getClientWidth(), 0);
    instBar_->setLayout(LayoutColumn, int(XY(12)));
    instBar_->setIsAutoHeight(true);
    int const barMargin = int(XY(8));
    instBar_->setClientMargin(barMargin, barMargin, barMargin, barMargin);
    // Hidden until applyFilter picks the instance tab, so the list can start with the full height.
    instBar_->setIsVisible(false);
    instLabel_ = GUILabel::labelWithString("", "static/data/font/normal.fnt", 0, 0, false);
    instLabel_->setColor(Gui::Default::Color("standart"));
    instBar_->addWidget(instLabel_);
    instProgress_ = GUIProgressBar::progressBarBigWithLeftRightDecor(
        float(instBar_->getClientWidth()) - XY(64));
    instBar_->addWidget(instProgress_);
    queueList_ = GUIListPanel::listPanel(false, false);
    queueList_->setWidthAndHeight(left->getClientWidth(), left->getClientHeight());
    queueList_->setListSpace(int(XY(20)));
    // Columns stack upwards: the list first, the bar above it.
    left->addWidget(queueList_);
    left->addWidget(instBar_);

    auto separator = GUISeparator::createWithImage("static/data/gui/panels/defaultV.png", 0, true);
    auto right = GUIListPanel::listPanel(false, false);
    right->setWidthAndHeight(
        std::max(0, body->getClientWidth() - left->getWidth() - separator->getWidth()),
        body->getClientHeight());
    right->setListMargin(int(XY(12)), 0, int(XY(12)), 0);
    info_ = GUIArenaInfo::arenaInfo(right->getListClientWidth());
    right->addListItem(info_);
    // A row lays its first child leftmost: each part goes after the one at
    // its left.
    body->addWidget(left, 3);
    body->addWidget(separator, 2);
    body->addWidget(right, 0);

    auto model = Model::sharedInstance();
    // Heard while the window is closed as well, so the list is already current when it opens.
    for (int code : kArenaQueueEvents) model->addEventListener(Evt(code), this);
    for (int code : kArenaStarEvents) model->addEventListener(Evt(code), this);
}

// Gives a snapshot that shares ownership of the items, so callers may change the list while they
// walk it. It is empty before init_construct has made the list.
std::vector<std::shared_ptr<GUIArenaWidget>> GUIArenaWindow::items() const {
    std::vector<std::shared_ptr<GUIArenaWidget>> out;
    if (!queueList_) return out;
    int const size = queueList_->getListSize();
    out.reserve(std::size_t(size));
    for (int i = 0; i < size; ++i)
        if (auto item = std::dynamic_pointer_cast<GUIArenaWidget>(queueList_->getListItem(i)))
            out.push_back(std::move(item));
    return out;
}

// Also finds items that the tab filter hides, so a caller that wants the queue seen has to switch
// tabs first, as applyShowQueue does. Null means the queue is not in the list.
std::shared_ptr<GUIArenaWidget> GUIArenaWindow::itemOf(int queueId) const {
    for (auto& item : items())
        if (item->getQueueId() == queueId) return item;
    return nullptr;
}

void GUIArenaWindow::showQueueById(int id) {
    queueToShow_ = id;
    // The request may be met at once, which sets queueToShow_ back to 0; a queue still remembered
    // from the last closing would then replace it in onOpen.
    rememberedQueue_ = 0;
    applyShowQueue();
}

void GUIArenaWindow::setGoalHilight(TargetObjectVO const& target) {
    goal_ = target;
    // In a closed window the goal is just stored, and onOpen applies it.
    if (isOpen()) {
        applyHilight();
        applyShowQueue();
    }
}

void GUIArenaWindow::removeGoalHilight() {
    goal_ = TargetObjectVO();
    if (isOpen()) {
        applyHilight();
        applyShowQueue();
    }
}

void GUIArenaWindow::onQueuesInfo() {
    if (!queueList_) return;
    // The new items start unsigned, without pictures or goal pointer. The queues info branch of
    // onEvent puts these back after this call.
    queueList_->clearList();
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    int const width = queueList_->getListClientWidth() - 20;
    for (auto const& [id, entry] : user.getQueueList()) {
        QueueTpl const* tpl = world.getQueueTplById(entry.get<"queueTplId">());
        if (!tpl || !queueVisible(*tpl, user)) continue;
        auto item = GUIArenaWidget::arenaWidget(entry.get<"id">(), width);
        item->setDelegate(this, kArenaItemTag);
        // The template's order value decides the place in the list, not the order of the user's
        // queues.
        queueList_->insertListItem(item, tpl->get<"order">());
    }
    applyFilter(currentTab_);
}

// Shows the items of one tab and selects one of them. The selection is made anew on each call, so
// a caller that wants a certain queue must select it afterwards.
void GUIArenaWindow::applyFilter(int tab) {
    currentTab_ = tab;
    std::shared_ptr<GUIArenaWidget> topSigned, top;
    for (auto const& item : items()) {
        bool const visible = (item->getTabMask() & tab) != 0;
        item->setIsVisible(visible);
        if (!visible) continue;
        // Each visible item overwrites the one before, so the last in the list wins, and the last
        // signed one beats it. With A, B (signed) and C visible, B is chosen; with none signed, C
        // is.
        top = item;
        if (item->getIsSigned()) topSigned = item;
    }
    if (queueList_) queueList_->refreshList();
    auto const& chosen = topSigned ? topSigned : top;
    // A tab with nothing to show passes 0, which clears the selection and the details.
    onSelectQueue(chosen ? chosen->getQueueId() : 0);
    std::string const title = arenaTabTitle(tab);
    if (instBar_) instBar_->setIsVisible(tab == GUIArenaWidget::TabInstance);
    if (leftCaption_) leftCaption_->setString(title);
    setSuperTitle(title);
    updateInstBar();
}

void GUIArenaWindow::onSelectQueue(int queueId) {
    // Queue 0 and a queue missing from the list are handled alike: nothing is selected, and the
    // panel and its caption are emptied.
    auto item = queueId != 0 ? itemOf(queueId) : nullptr;
    if (!item) {
        if (queueList_) queueList_->selectListItem(nullptr);
        if (info_) {
            info_->clearData();
            info_->setIsVisible(false);
        }
        if (rightCaption_) rightCaption_->setString("");
        return;
    }
    queueList_->selectListItem(item);
    info_->setQueueData(queueId, this);
    // The sign-up state is kept in the list item, so it is copied to the panel after the new queue
    // has been set there.
    info_->setIsSigned(item->getIsSigned(), item->getTeamId());
    info_->setIsVisible(true);
    World& world = World::sharedInstance();
    if (UserQueue const* entry = world.user().getQueueById(queueId))
        if (QueueTpl const* tpl = world.getQueueTplById(entry->get<"queueTplId">()))
            rightCaption_->setString(tpl->get<"title">());
}

void GUIArenaWindow::onQueueData(int queueId, bool update) {
    auto item = queueId != 0 ? itemOf(queueId) : nullptr;
    if (!item) return;
    item->updateQueueData(queueId);
    UserQueue const* entry = World::sharedInstance().user().getQueueById(queueId);
    // Can set the signed state but not clear it; clearing is left to onLeaveQueue.
    if (entry && entry->get<"my">()) item->setIsSigned(true, entry->get<"teamId">());
    if (!info_ || info_->getQueueId() != queueId) return;
    // An update event refreshes the queue already shown, while a new queue list sets its data
    // afresh.
    if (update)
        info_->updateQueue();
    else
        info_->setQueueData(queueId, this);
    // Read back from the item, so the panel gets the same state as the list whether or not the
    // line above changed it.
    info_->setIsSigned(item->getIsSigned(), item->getTeamId());
}

void GUIArenaWindow::onEnterQueue(int queueId) {
    UserQueue const* entry = World::sharedInstance().user().getQueueById(queueId);
    auto item = entry ? itemOf(queueId) : nullptr;
    // Entering a queue that is not in the user's data or is filtered out of the list changes
    // nothing here.
    if (!item) return;
    int const team = entry->get<"teamId">();
    item->updateQueueData(queueId);
    item->setIsSigned(true, team);
    if (info_ && info_->getQueueId() == queueId) {
        info_->setQueueData(queueId, this);
        info_->setIsSigned(true, team);
    }
}

void GUIArenaWindow::onLeaveQueue(int queueId) {
    // Needs no entry in the user's queue list, so it works even when leaving has already removed
    // that.
    if (auto item = itemOf(queueId)) item->setIsSigned(false, 0);
    if (info_ && info_->getQueueId() == queueId) info_->setIsSigned(false, 0);
}

void GUIArenaWindow::updateInstBar() {
    World& world = World::sharedInstance();
    Skill const* skill = world.getSkillByName(kArenaMaxInstAgil);
    if (!skill) return;
    UserVO const& user = world.user();
    int const maximum = user.getSkill(kArenaMaxInstAgil);
    int const value = int(user.getInstAgil());
    // clientUpdate calls this again and again on the instance tab, so the label and bar are
    // touched just when one of the numbers has changed.
    if (maximum == shownAgilMax_ && value == shownAgil_) return;
    instLabel_->setString(skill->getTitle() + ": " + Utils::itoa(value) + "/" +
                          Utils::itoa(maximum));
    if (maximum != 0)
        instProgress_->setProgress(int(static_cast<long long>(value) * 100 / maximum), true);
    shownAgilMax_ = maximum;
    shownAgil_ = value;
}

// True while the ship with the id of the player's party is sailing and the screen is not in fight
// mode. A missing ship counts as not sailing.
bool GUIArenaWindow::isDiceOnly() {
    UserVO const& user = World::sharedInstance().user();
    ShipVO const* ship = user.getDock().getShipById(user.getParty().getId());
    return ship && ship->getSailing() && !WindowsScreenPort::currentOrNone()->isFightMode();
}

void GUIArenaWindow::selectTab_(int tab) {
    if (tabPanel_) tabPanel_->selectTabById(tab, false);
    applyFilter(tab);
}

void GUIArenaWindow::updateTabsActivity() {
    if (!tabPanel_) return;
    bool const diceOnly = isDiceOnly();
    for (ArenaTab const& t : kArenaTabs)
        if (auto tab = tabPanel_->getTabById(t.id))
            tab->setIsEnabled((t.id == GUIArenaWidget::TabDice) == diceOnly);
    auto const& selected = tabPanel_->getSelectedTab();
    // The tab now selected may just have been disabled. Sailing moves to dice, its end moves from
    // dice to battles, and another selected tab is left as it is.
    if (diceOnly)
        selectTab_(GUIArenaWidget::TabDice);
    else if (selected && selected == tabPanel_->getTabById(GUIArenaWidget::TabDice))
        selectTab_(GUIArenaWidget::TabBattle);
}

void GUIArenaWindow::applyHilight() {
    if (!queueList_) return;
    std::vector<int> const& ids = goal_.getIds();
    // A goal without a status still needs an icon name, since an empty name means no pointer to
    // the item.
    std::string const name = goal_.getStatus().empty() ? "mouse" : goal_.getStatus();
    int goalTab = currentTab_;
    for (auto const& item : items()) {
        int const id = item->getQueueId();
        bool const aimed =
            id == goal_.getId() || std::find(ids.begin(), ids.end(), id) != ids.end();
        item->setHilight(aimed ? name : std::string());
        item->refreshPointer();
        // If the goal aims at several queues, the last one in the list decides the tab. With none
        // aimed at, goalTab stays equal to currentTab_ and no switch follows.
        if (aimed) goalTab = item->getTabMask();
    }
    if (goalTab != currentTab_) {
        bool const diceOnly = isDiceOnly();
        auto tab = tabPanel_ ? tabPanel_->getTabById(goalTab) : nullptr;
        // The same rule as in updateTabsActivity: a goal can't move the player to a tab that is
        // disabled now.
        if (tab && (goalTab == GUIArenaWidget::TabDice) == diceOnly) selectTab_(goalTab);
    }
    if (info_) info_->setHilight(goal_);
}

void GUIArenaWindow::applyShowQueue() {
    // An empty list keeps the request, and the next queues info event tries again. With items in
    // the list the request is used up, even if the queue is not among them.
    if (queueToShow_ == 0 || !queueList_ || queueList_->getListSize() == 0) return;
    if (auto item = itemOf(queueToShow_))
        if (item->getTabMask() != currentTab_) selectTab_(item->getTabMask());
    onSelectQueue(queueToShow_);
    queueToShow_ = 0;
}

void GUIArenaWindow::loadArenaWidgetImages() {
    for (auto const& item : items()) item->loadImage();
}

void GUIArenaWindow::unloadArenaWidgetImages() {
    for (auto const& item : items()) item->unloadImage();
}

void GUIArenaWindow::onOpen() {
    // Read before the request goes out, to be compared with the "seq" of the queues info event in
    // onEvent.
    pendingSeq_ = Morvik::Network::Default::getSeq();
    Morvik::Network::Default::Request::getQueuesInfo();
    applyHilight();
    // The queue shown at the last closing comes back unless showQueueById has asked for another.
    if (rememberedQueue_ != 0 && queueToShow_ == 0) {
        queueToShow_ = rememberedQueue_;
        rememberedQueue_ = 0;
    }
    applyShowQueue();
    loadArenaWidgetImages();
    Model::sharedInstance()->addEventListener(kArenaEvtDock, this);
    // Follows the restored queue and goal, so the tabs allowed at this moment have the last word
    // on what is selected.
    updateTabsActivity();
    GUIWindow2::onOpen();
    announceArenaWindow("open");
}

void GUIArenaWindow::onClose() {
    GUIWindow2::onClose();
    // Must be read before onSelectQueue(0) below clears the panel.
    if (info_) rememberedQueue_ = info_->getQueueId();
    unloadArenaWidgetImages();
    Model::sharedInstance()->removeEventListener(kArenaEvtDock, this);
    onSelectQueue(0);
    announceArenaWindow("close");
}

void GUIArenaWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (int(evt)) {
    case int(kArenaEvtReset):
        // Goes first because closing stores the shown queue in rememberedQueue_, which the lines
        // after it set back to 0.
        close();
        pendingSeq_ = 0;
        queueToShow_ = 0;
        rememberedQueue_ = 0;
        shownAgilMax_ = 0;
        shownAgil_ = 0;
        break;
    case int(kArenaEvtEntered):
        onEnterQueue(getEventData<int>(data, "queueId", 0));
        break;
    case int(kArenaEvtLeft):
        onLeaveQueue(getEventData<int>(data, "queueId", 0));
        break;
    case int(kArenaEvtQueueData):
        onQueueData(getEventData<int>(data, "queueId", 0), true);
        break;
    case int(kArenaEvtQueuesInfo): {
        int const seq = getEventData<int>(data, "seq", 0);
        // Clears the wait for the reply that onOpen asked for. The list is rebuilt for other
        // sequence numbers as well.
        if (pendingSeq_ != 0 && seq == pendingSeq_) pendingSeq_ = 0;
        onQueuesInfo();
        // A copy: the list may change under the item updates.
        auto const queues = World::sharedInstance().user().getQueueList();
        // Gives the rebuilt items their length, status and sign-up state. The steps after it
        // depend on the new items too: pictures if the window is open, then the pointer, then a
        // queue waiting to be shown.
        for (auto const& [id, entry] : queues) onQueueData(entry.get<"id">(), false);
        if (isOpen()) loadArenaWidgetImages();
        applyHilight();
        applyShowQueue();
        break;
    }
    case int(kArenaEvtDock):
        updateTabsActivity();
        break;
    default:
        if (std::find(std::begin(kArenaStarEvents), std::end(kArenaStarEvents), int(evt)) !=
            std::end(kArenaStarEvents))
            starsDirty_ = true;
        break;
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUIArenaWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
    if (!sender) return;
    if (eventId == kArenaTabsTag && evt == EvtWidgetOtherSelected) {
        applyFilter(Utils::toIntClamped(param.value));
        // Done after applyFilter, which shows or hides the bar. With a body of 900 and a bar of 80
        // the list gets 820 on the instance tab and 900 on the others.
        if (queueList_ && instBar_)
            queueList_->setWidthAndHeight(
                queueList_->getWidth(),
                bodyHeight_ - (instBar_->getIsVisible() ? instBar_->getHeight() : 0));
    } else if (eventId == kArenaItemTag && evt == EvtWidgetPush) {
        // The tag is shared by the list items, so the queue is taken from the sender itself.
        if (auto* item = dynamic_cast<GUIArenaWidget*>(sender)) onSelectQueue(item->getQueueId());
    }
}

void GUIArenaWindow::clientUpdate(float dt) {
    // The value is polled here while the instance tab is in view, as no event handled in onEvent
    // updates it.
    if (currentTab_ == GUIArenaWidget::TabInstance && isOpen()) updateInstBar();
    if (starsDirty_) {
        // Cleared before the refresh, so an event that arrives during it is kept for the next
        // update.
        starsDirty_ = false;
        if (info_) info_->refreshStars();
        for (auto const& item : items()) item->refreshStars();
    }
    GUIWidget::clientUpdate(dt);
}
