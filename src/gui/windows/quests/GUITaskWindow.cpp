// GUITaskWindow. GL thread only.
#include "gui/windows/quests/GUITaskWindow.h"

#include "amf/AmfLongMap.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/text/Utils.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/quests/GUITaskContent.h"
#include "gui/windows/quests/GUITaskHeader.h"
#include "templates/TaskTemplates.h"
#include "user/ActiveEvents.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// The window's own module name, also used by checkAutoOpen to schedule its opening.
constexpr char const* kTaskWindowModule = "taskWindow";

void closeEventPopup() {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                           {{"type", GUITaskContent::kEventPopup}});
}

// Without a root there is no fight, so the answer is false.
bool fightMode() {
    auto root = GUIRoot::current();
    return root && root->isFightMode();
}

// Whether the player's event-task marks (stored data: task ids as decimal
// keys) hold the task; a key that is no number is no mark.
bool eventTaskMarked(UserVO const& user, int taskId) {
    core::Amf const& marks = user.getEventTasks();
    if (!marks.isArray()) return false;
    for (auto const& [key, value] : marks) {
        int id = 0;
        if (Morvik::Templates::Detail::parseLongKey(key, id) && id == taskId) return true;
    }
    return false;
}

} // namespace

GUITaskWindow::GUITaskWindow() : GUIWindow2(kTaskWindowModule, WithTitle) {}

GUITaskWindow::~GUITaskWindow() = default;

void GUITaskWindow::init_construct() {
    GUIWindow2::init_construct();
    fitToScreen_();
    setLayout(LayoutColumn, 0);
    setClientMargin(0, 0, 0, getClientTop());
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setIsHelpButton(true);
}

void GUITaskWindow::fitToScreen_() {
    WindowsScreenPort& screen = *WindowsScreenPort::currentOrNone();
    int const width = screen.getGuiWidth();
    int const height = screen.getGuiHeight();
    // Multiplying before dividing matters in whole numbers: 1200 by 800 gives 800 by 600, while 2
    // / 3 alone would be 0.
    setWidthAndHeight(2 * width / 3, 3 * height / 4);
    setPosition(width / 2, height / 2, AnchorCenterX | AnchorCenterY);
}

// An open window changes its task in place, without closing and without building its widgets anew.
// Asked for the task it already shows, it only comes to the top.
void GUITaskWindow::openWithTaskId(int taskId) {
    closeEventPopup();
    if (taskId == 0) {
        close();
        return;
    }
    if (isOpen()) {
        if (taskId != taskId_) {
            taskId_ = taskId;
            setData();
        }
        if (GUIFrame* parent = getParentFrame()) parent->moveWidgetOnTop(this);
        return;
    }
    // The id must be set before open, because setData reads it when onOpen runs.
    taskId_ = taskId;
    open();
}

// Old parts are removed first, so a repeated call does not double them. The new ones take their
// width from the client area, so the window must already have its size.
void GUITaskWindow::setupWidgets() {
    clear();
    if (auto skin = getTileset(0))
        for (int tile : {1, 2, 3, 5}) skin->setTile(tile, "", true);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    header_ = GUITaskHeader::taskHeader(getClientWidth());
    addWidget(header_, 1, 1);
    separator_ = GUISeparator::createWithImage("static/data/gui/panels/defaultH.png",
                                               getClientWidth() - 4, false);
    addWidget(separator_, 2, 2);
    content_ = GUITaskContent::taskContent(getClientWidth());
    addWidget(content_, 3, 3);
}

// Missing parts are skipped, so this also works before the first opening. The item info and the
// teleport dialog are closed along with the content.
void GUITaskWindow::clear() {
    for (std::shared_ptr<GUIWidget> widget : {std::static_pointer_cast<GUIWidget>(header_),
                                              std::static_pointer_cast<GUIWidget>(content_),
                                              std::static_pointer_cast<GUIWidget>(separator_)})
        if (widget) removeWidget(widget, false);
    header_.reset();
    content_.reset();
    separator_.reset();
    WindowsScreenPort::currentOrNone()->closeItemInfo();
    scheduleCloseModule("teleportDialog");
}

// The header goes first because its setTask fixes its height, and the content gets what is left.
// With a client height of 900, no layout space, a separator of 10 and a header of 400, that is
// 490. The layout space counts twice, for the two gaps between three parts.
void GUITaskWindow::setData() {
    setId(taskId_);
    refreshTitle();
    if (header_) header_->setTask(taskId_);
    if (content_) {
        int const separator = separator_ ? separator_->getHeight() : 0;
        int const header = header_ ? header_->getHeight() : 0;
        content_->setTask(taskId_, getClientHeight() - 2 * getLayoutSpace() - separator - header);
    }
    updateLayout();
    // Comes last, since marking the task as seen may raise task events, and by then the window is
    // filled.
    checkTask();
}

// The old title stays when the player does not hold the task or its type is unknown. A level 5
// task reads "Title [5]".
void GUITaskWindow::refreshTitle() {
    World& world = World::sharedInstance();
    TaskVO const* held = world.user().getTaskVOById(taskId_);
    Task const* task = held ? held->getArticle() : nullptr;
    if (!task || !world.getTaskTypeById(task->get<"type">())) return;
    setTitle(task->get<"title">() + " [" + Utils::itoa(task->get<"level">()) + "]", 1);
}

void GUITaskWindow::checkTask() {
    if (taskId_ == 0) return;
    UserVO& user = World::sharedInstance().user();
    TaskVO const* held = user.getTaskVOById(taskId_);
    if (!held || held->getFinished()) return;
    // The id is copied because a task event raised by a setter could change taskId_ between the
    // calls.
    int const id = taskId_;
    // Each setter may raise a task event; read the flags before any runs.
    bool const finish = held->getFinish();
    bool const shownOnFinish = held->getWasShownOnFinish();
    bool const isNew = held->getNewTask();
    bool const shown = held->getWasShown();
    // A task that is new and already ready is marked as shown on finish but keeps its new flag,
    // which is cleared only while the task is not ready.
    if (finish && !shownOnFinish) user.setTaskWasShownOnFinish(id, true);
    if (isNew && !finish) user.setTaskNew(id, false);
    if (!shown) user.setTaskWasShown(id, true);
}

// Uses refreshTask where setData uses setTask, so the portrait and the sizes given at opening stay
// as they are.
void GUITaskWindow::refreshQuest(int taskId) {
    if (!isOpen() || taskId_ == 0 || taskId != taskId_) return;
    closeEventPopup();
    refreshTitle();
    if (header_) header_->refreshTask();
    if (content_) content_->refreshTask();
    checkTask();
}

// The goal id is not looked at: an event for any goal refreshes the content.
void GUITaskWindow::refreshGoal(int) {
    if (isOpen() && content_) content_->refreshTask();
}

// The content exists only between onOpen and onClose; outside that time this and cancelTask do
// nothing.
void GUITaskWindow::finishTask() {
    if (content_) content_->finishFunc();
}

void GUITaskWindow::cancelTask() {
    if (content_) content_->cancelFunc();
}

// Looks through the player's tasks, or at the one given, and returns at the first that qualifies,
// so one call schedules no more than one opening. An open window or a fight stops the search
// before it begins.
void GUITaskWindow::checkAutoOpen(int taskId) {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    user.checkEventTasksWasShown();
    if ((taskId != 0 && taskId == taskId_) || isOpen()) return;
    if (fightMode()) return;
    // The platform's value is tested as a bit against autoOpenNew: with platform 2 a template
    // value of 6 opens the window (6 & 2 = 2), and one of 4 does not.
    int const platform = world.getEnum("platform", MorvikPlatforms::getPlatformName());
    for (auto const& [id, task] : user.getTasksVO()) {
        if (taskId != 0 && id != taskId) continue;
        if (task.getFinished()) continue;
        Task const* tpl = task.getArticle();
        if (tpl && !tpl->get<"eventId">().empty() && !task.getWasShown()) {
            for (auto const& [key, eventId] : tpl->get<"eventId">()) {
                ActiveEventVO const* event = user.getEvents().getEventById(eventId);
                if (!event) continue;
                if (eventTaskMarked(user, id)) return;
                double const until = event->getFinishTime();
                scheduleOpenModule(kTaskWindowModule, id);
                user.saveEventTaskWasShown(id, until);
                return;
            }
        }
        // checkTask sets the shown-on-finish flag once the window shows the ready task, so it does
        // not open by itself for it again.
        if (task.getFinish() && !task.getWasShownOnFinish() && tpl &&
            tpl->get<"autoOpenFinished">()) {
            scheduleOpenModule(kTaskWindowModule, id);
            return;
        }
        if (tpl && (tpl->get<"autoOpenNew">() & platform) != 0 && !task.getFinish() &&
            !task.getWasShownOnFinish() && task.getNewTask()) {
            scheduleOpenModule(kTaskWindowModule, id);
            return;
        }
    }
}

// While the window is closed and no fight runs, each update looks for a task to open; this stops
// as soon as the window is open.
void GUITaskWindow::clientUpdate(float dt) {
    if (!isOpen() && !fightMode()) checkAutoOpen(0);
    GUIWindow2::clientUpdate(dt);
}

// The order is fixed: the size first, then widgets cut to that size, then the data that fills
// them, and the base class last.
void GUITaskWindow::onOpen() {
    fitToScreen_();
    setupWidgets();
    setData();
    GUIWindow2::onOpen();
}

// The base class runs first, while the node id still names the task. Setting taskId_ to 0
// afterwards makes refreshQuest and checkTask ignore the closed window.
void GUITaskWindow::onClose() {
    GUIWindow2::onClose();
    clear();
    taskId_ = 0;
    setId(0);
}
