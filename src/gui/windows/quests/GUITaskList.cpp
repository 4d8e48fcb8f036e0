// GUITaskList and GUITaskListItem: the main screen's task column. GL thread
// only.
#include "gui/windows/quests/GUITaskList.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/quests/GUIQuestIcon.h"
#include "templates/TaskTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <list>

namespace {

constexpr int kChatHeightChanged = 301;
constexpr char const* kMeasure = "static/data/gui/quests/circleFrameHighlightGold.png";

// The size of the highlighted frame, the widest of the icon's pictures.
engine::Size frameSize() {
    // A sprite is made only to be measured. The item's size and the list's width both come from
    // here, which keeps the column as wide as its icons.
    auto sprite = GUIBatchSprite::batchSprite(kMeasure, 1);
    return {float(sprite->getWidth()), float(sprite->getHeight())};
}

// A task without a template is left out too, so the tasks reorderTasks sorts have one when they
// are chosen.
bool shownInList(TaskVO const& task) {
    if (task.getFinished() || task.getNotActual()) return false;
    Task const* tpl = task.getArticle();
    return tpl && !tpl->get<"hiddenMobile">() && !tpl->get<"hiddenInTaskList">();
}

} // namespace

// ---- GUITaskListItem --------------------------------------------------------------

GUITaskListItem::GUITaskListItem(int taskId) : taskId_(taskId) {}

GUITaskListItem::~GUITaskListItem() = default;

void GUITaskListItem::init_construct() {
    GUIFrame::init_construct();
    // The node id is the task id: getScrollItemById and findItemInArray find the item by it.
    setId(taskId_);
    setModuleName("task_icon_" + std::to_string(taskId_));
    engine::Size const size = frameSize();
    setWidthAndHeight(int(size.width), int(size.height) + int(XY(8)));
    pointer_ = TaskListActionPointer::taskListActionPointer();
    // The pointer starts XY(4) beyond the item's right edge, so it lies outside the item's own
    // bounds.
    pointer_->setPosition(getWidth() + int(XY(4)), getHeight() / 2, AnchorLeft | AnchorCenterY);
    pointer_->setIsPined(true);
    addWidget(pointer_, 1);
    setSoundForAction(EvtWidgetPush, "button");
    setEffectForAction(EvtWidgetPress, "tap_uni");
    setAltData({{"type", std::string("task")}, {"taskId", taskId_}});
    setIsAltEnabled(true);
}

void GUITaskListItem::loadIcon() {
    // A second call does nothing, so onOpen and reorderTasks can both ask for icons without
    // doubling them.
    if (questIcon_) return;
    questIcon_ = GUIQuestIcon::questIcon(taskId_);
    questIcon_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    addWidget(questIcon_);
}

void GUITaskListItem::unloadIcon() {
    if (!questIcon_) return;
    removeWidget(questIcon_);
    questIcon_.reset();
}

// Compares the task with the state seen at the last call. A fresh item starts from 0 and false, so
// its first call announces whatever already holds. Several pointers may follow each other in one
// call: for a task with followed goal 7 that is also ready, the follow pointer is asked for first
// and the ready one after it, and pointerText_ ends with the ready text.
void GUITaskListItem::refreshTaskHints() {
    if (TaskVO const* task = World::sharedInstance().user().getTaskVOById(taskId_)) {
        if (task->getFollowGoal() != 0 && task->getFollowGoal() != lastFollowGoal_)
            // The first letter is a Latin C: the translation is keyed by these bytes.
            showPointer("static/data/gui/follow/taskFollowIcon.png", Morvik::translate("Cлежение"),
                        "");
        // Stored even when it is 0: following the same goal again after dropping it then counts as
        // a change and shows the pointer.
        lastFollowGoal_ = task->getFollowGoal();
        if (!lastNewTask_ && task->getNewTask())
            showPointer("static/data/gui/follow/taskNewIcon.png",
                        Morvik::translate("Новое задание"), "");
        lastNewTask_ = task->getNewTask();
        if (!lastFinish_ && task->getFinish())
            showPointer("static/data/gui/follow/taskCompleteIcon.png",
                        Morvik::translate("Задание выполнено"), "morvik_task_complete");
        lastFinish_ = task->getFinish();
    }
    if (questIcon_) questIcon_->refreshTask();
}

void GUITaskListItem::refreshGoalHints(int goalId) {
    TaskVO const* task = World::sharedInstance().user().getTaskVOById(taskId_);
    GoalVO const* goal = task ? task->getGoal(goalId) : nullptr;
    if (!goal) return;
    std::string text;
    // A goal reached earlier falls through to the progress branch. There a count of 3 with a
    // goalCounterHint of 10 gives "hint: 3/10"; without a template the hint is empty and the total
    // 0.
    if (goal->getReached() && !goal->getWasReached()) {
        text = Morvik::translate("Цель выполнена");
    } else if (goal->getProgress()) {
        TaskGoal const* tpl = goal->getArticle();
        // The casts to long match the %ld in the format.
        text =
            Morvik::format("%s: %ld/%ld", tpl ? tpl->get<"goalHint">() : std::string(),
                           long(goal->getCount()), long(tpl ? tpl->get<"goalCounterHint">() : 0));
    }
    if (!text.empty()) showPointer("static/data/gui/follow/taskProgressIcon.png", text, "");
}

void GUITaskListItem::showPointer(std::string const& picture, std::string const& text,
                                  std::string const& sound) {
    pointerText_ = text;
    // The sound hangs on the pointer's opened action, so it is set before the pointer is shown.
    pointer_->setSoundForAction(EvtWidgetOpened, sound);
    pointer_->showPointer(taskId_, picture, text, 2.0f);
}

std::shared_ptr<GUITaskListItem>
findItemInArray(std::vector<std::shared_ptr<GUIWidget>> const& widgets, int id) {
    // Widgets of another type are skipped, and null is returned when no item has the id.
    for (auto const& widget : widgets)
        if (auto item = std::dynamic_pointer_cast<GUITaskListItem>(widget))
            if (item->getId() == id) return item;
    return nullptr;
}

// ---- GUITaskList ------------------------------------------------------------------

GUITaskList::GUITaskList() : GUIScrollPanel(false) {}

GUITaskList::~GUITaskList() = default;

void GUITaskList::init_construct() {
    GUIScrollPanel::init_construct();
    setModuleName("taskList");
    setScrollSpeed(XY(400));
    int const width = int(frameSize().width) + getClientLeft() + getClientRight();
    setWidthAndHeight(width, fullHeight_());
    refreshPosition();
    Model::sharedInstance()->addEventListener(static_cast<Evt>(kChatHeightChanged), this);
}

int GUITaskList::fullHeight_() const {
    auto screen = WindowsScreenPort::currentOrNone();
    return int(float(screen->getGuiHeight()) -
               (XY(40) + float(screen->getBottomPanelHeight(false, false)) +
                float(screen->getTopPanelHeight(false))));
}

// Uses the same bottom margin as fullHeight_, so a list of full height ends right below the top
// panel.
void GUITaskList::refreshPosition() {
    auto screen = WindowsScreenPort::currentOrNone();
    setPosition(0, int(XY(40) + float(screen->getBottomPanelHeight(false, false))),
                AnchorLeft | AnchorBottom);
}

void GUITaskList::refreshQuests() {
    reorderTasks(false);
}

// The rebuild comes first, so the hints go to a fresh item that remembers no earlier state. A task
// that is not shown has no item and gets no hint.
void GUITaskList::refreshQuest(int taskId) {
    reorderTasks(false);
    if (auto* item = dynamic_cast<GUITaskListItem*>(getScrollItemById(taskId).get()))
        item->refreshTaskHints();
    // Cleared only after the sort has read it. The task therefore keeps its place among the
    // progressed ones until the next reorder.
    World::sharedInstance().user().setTaskProgressState(taskId, false);
}

void GUITaskList::refreshGoal(int goalId) {
    TaskGoal const* goal = World::sharedInstance().getTaskGoalById(goalId);
    if (!goal) return;
    // Keeping the items matters here: a rebuild would drop the states the item compares against,
    // along with its loaded icon.
    reorderTasks(true);
    int const taskId = goal->get<"taskId">();
    if (auto* item = dynamic_cast<GUITaskListItem*>(getScrollItemById(taskId).get()))
        item->refreshGoalHints(goalId);
    World::sharedInstance().user().setTaskProgressState(taskId, false);
}

// Each test decides only when the two tasks differ in it, so an earlier one outweighs all later
// ones: a followed task of level 1 stands before a ready one of level 50. A task compared with
// itself gives false, as the sort requires.
bool GUITaskList::sortFunc(TaskVO const& a, TaskVO const& b) {
    bool const followA = a.getFollowGoal() != 0, followB = b.getFollowGoal() != 0;
    if (followA != followB) return followA;
    if (a.getFinish() != b.getFinish()) return a.getFinish();
    if (a.getNewTask() != b.getNewTask()) return a.getNewTask();
    bool const progressA = a.getProgressState() != 0, progressB = b.getProgressState() != 0;
    if (progressA != progressB) return progressA;
    // The larger expire time comes first, so a task with 0 stands after one with a positive time.
    if (a.getExpireTime() != b.getExpireTime()) return a.getExpireTime() > b.getExpireTime();
    Task const* ta = a.getArticle();
    Task const* tb = b.getArticle();
    // The template tests need both templates; without one the order falls to the task id.
    if (ta && tb) {
        if (ta->get<"importantTutorial">() != tb->get<"importantTutorial">())
            return ta->get<"importantTutorial">();
        if (ta->get<"showOnTop">() != tb->get<"showOnTop">()) return ta->get<"showOnTop">();
        if (ta->get<"level">() != tb->get<"level">())
            return ta->get<"level">() > tb->get<"level">();
    }
    // The lower id goes first, which gives two otherwise equal tasks a fixed order.
    return a.getTaskId() < b.getTaskId();
}

void GUITaskList::reorderTasks(bool keepItems) {
    // The list holds pointers into the player's own tasks, so they are good only within this call
    // and while those tasks stay in place.
    std::list<TaskVO const*> tasks;
    for (auto const& [id, task] : World::sharedInstance().user().getTasksVO())
        if (shownInList(task)) tasks.push_back(&task);
    // A list's sort is a stable merge sort.
    tasks.sort([](TaskVO const* a, TaskVO const* b) { return sortFunc(*a, *b); });

    if (keepItems) {
        // This is a copy, not a reference: it keeps the items alive while removeAllScrollItems
        // takes them out of the frame.
        std::vector<std::shared_ptr<GUIWidget>> const old =
            getListFrame() ? getListFrame()->getWidgets()
                           : std::vector<std::shared_ptr<GUIWidget>>{};
        removeAllScrollItems();
        for (TaskVO const* task : tasks) {
            auto item = findItemInArray(old, task->getTaskId());
            // An item that still has a parent is not added a second time.
            if (!item || item->getParentFrame()) continue;
            addScrollItem(item);
            item->setDelegate(this, kTagItem);
        }
    } else {
        removeAllScrollItems();
        for (TaskVO const* task : tasks) {
            auto item = GUITaskListItem::taskListItem(task->getTaskId());
            // The tag set together with the delegate is what onWidgetAction recognises a tap on an
            // item by.
            addScrollItem(item);
            item->setDelegate(this, kTagItem);
        }
    }
    setScrollMin();
    // Kept items still have their icons. New ones get theirs here only if the list is open;
    // otherwise onOpen loads them.
    if (isOpen() && !keepItems) loadIcons();
}

// Works from fullHeight_ each time, not from the current height, so repeated calls with the same
// flag do not shrink the list further.
void GUITaskList::setDragonMode(bool on) {
    int const height = fullHeight_() - (on ? int(XY(160)) : 0);
    if (height == getHeight()) return;
    // The scroll position is read before the height changes and set again after it, so the player
    // keeps the place in the list.
    int const position = getScrollPosition();
    setHeight(height);
    setScrollPosition(position);
}

// Here the list hangs from its top edge, where refreshPosition stands it on its bottom edge. With
// a GUI height of 1000, a bottom panel of 100, a top panel of 80, an offset of 10 and XY(40) equal
// to 40, the height is 1000 - 230 = 770. The top lies at 910 and the bottom at 140, which is the
// margin above the bottom panel.
void GUITaskList::refreshHeight() {
    auto screen = WindowsScreenPort::currentOrNone();
    int const top = screen->getTopPanelHeight(false);
    int const offset = Gui::Default::Geometry::TaskList::offsetFromTopPanel();
    int const height = int(
        float(screen->getGuiHeight()) -
        (XY(40) + float(screen->getBottomPanelHeight(false, true)) + float(top) + float(offset)));
    if (height == getHeight()) return;
    setPosition(0, screen->getGuiHeight() - top - offset, AnchorLeft | AnchorTop);
    int const position = getScrollPosition();
    setHeight(height);
    setScrollPosition(position);
}

// The pointers do not own the items; they hold only until the scroll items are next removed.
std::vector<GUITaskListItem*> GUITaskList::items_() const {
    std::vector<GUITaskListItem*> out;
    for (int i = 0, n = getScrollItemsCount(); i < n; ++i)
        if (auto* item = dynamic_cast<GUITaskListItem*>(getScrollItem(i).get()))
            out.push_back(item);
    return out;
}

void GUITaskList::loadIcons() {
    for (GUITaskListItem* item : items_()) item->loadIcon();
}

void GUITaskList::unloadIcons() {
    for (GUITaskListItem* item : items_()) item->unloadIcon();
}

// The event goes on to the base class in either case.
void GUITaskList::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (static_cast<int>(evt) == kChatHeightChanged) refreshHeight();
    GUIScrollPanel::onEvent(evt, sender, data);
}

void GUITaskList::onOpen() {
    loadIcons();
    GUIScrollPanel::onOpen();
}

// The reverse of onOpen: the base closes first, and only then are the icons dropped.
void GUITaskList::onClose() {
    GUIScrollPanel::onClose();
    unloadIcons();
}

void GUITaskList::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The window is scheduled, not opened inside the tap's own handling. The base class still
    // receives the action.
    if (eventId == kTagItem && evt == EvtWidgetPush)
        if (auto* item = dynamic_cast<GUITaskListItem*>(sender))
            scheduleOpenModule("taskWindow", item->getTaskId());
    GUIScrollPanel::onWidgetAction(sender, eventId, evt, param);
}
