// GUIQuestsWindow and GUIQuestsFrame: the quest journal. GL thread only.
#include "gui/windows/quests/GUIQuestsWindow.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/GUIMoneyLabel.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/quests/GUIQuestIcon.h"
#include "messages/records/NpcDialogRecords.h"
#include "templates/TaskTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Fills the quest journal from the player's own tasks. A chosen tab sets the window's task type,
// which passes to the frame; the frame empties itself, filters the tasks, sorts them by level and
// builds new tiles. Pushing a tile comes back to the frame, which schedules the task window. The
// tile size has to be measured before the grid is computed, and the grid before tiles are laid
// out. Opening fills the window and closing empties it, so refreshes in between do nothing unless
// the window is open or the call is forced.
int journalLength(float length) {
    return int(XY(length));
}

} // namespace

// ---- GUIQuestsFrame ---------------------------------------------------------------

GUIQuestsFrame::GUIQuestsFrame(int width, int height, bool paged)
    : GUIFrame(width, height), width_(width), height_(height), paged_(paged) {}

GUIQuestsFrame::~GUIQuestsFrame() = default;

namespace {

// How many tiles of `tile` fit in `room`: at least one, also for a tile of
// no size (a screen without a scale yet, where the quotient is no number),
// and at most kMaxTiles, so that columns times rows stays an int.
constexpr int kMaxTiles = 4096;
int tilesIn(float room, float tile) {
    // The negated test also catches a NaN, which compares false with everything.
    if (!(tile > 0)) return 1;
    float const count = room / tile;
    // A quotient below one, or a NaN from the division, still gives one tile. With room 1000 and
    // tile 300 the quotient is 3.33 and the result below is 3.
    if (!(count >= 1)) return 1;
    // The limit is tested before the cast, because converting a float beyond the range of int is
    // undefined.
    return count >= float(kMaxTiles) ? kMaxTiles : int(count);
}

} // namespace

// Derives the grid from the frame's current size and the measured tile, so it must run again after
// either changes. In list mode rows_ and questsPerPage_ keep their initial values, since the list
// scrolls.
void GUIQuestsFrame::computeGrid_() {
    // A frame narrower (or lower) than one tile still shows one.
    if (paged_) {
        // 66 is the 44 and 22 of the page frame's margins, and 20 is the gap between its columns.
        // Every tile is counted with a gap, the last one too: at a scale of 1, width 1066 and
        // tiles of 180 give 1000 / 200 = 5 columns.
        columns_ = tilesIn(float(getWidth()) - XY(66), XY(20) + float(itemWidth_));
        rows_ = tilesIn(float(getHeight()), XY(36) + float(itemHeight_));
        questsPerPage_ = columns_ * rows_;
    } else {
        // Here 16 is only the room reserved per tile; refreshQuests works out the real gap from
        // the width left over.
        columns_ = tilesIn(float(getClientWidth()), XY(16) + float(itemWidth_));
    }
}

// Fits whichever parts exist to the current client area. Both init_construct and doResize call it,
// so sizes given when the parts are created need not be final.
void GUIQuestsFrame::placeParts_() {
    if (pageFrame_) {
        pageFrame_->setWidthAndHeight(getClientWidth(), getClientHeight());
        pageFrame_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    }
    if (list_) {
        list_->setWidthAndHeight(getClientWidth(), getClientHeight());
        list_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    }
    if (emptyText_) {
        emptyText_->setWidth(int(float(getClientWidth()) * 0.8f));
        emptyText_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    }
}

void GUIQuestsFrame::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    // This sprite is only measured and is not added to the frame. Its size stands for every tile
    // in the grid arithmetic.
    auto back = GUISprite::spriteWithName("static/data/gui/quests/questItemBack.png");
    back->setImageScale(1.2f);
    itemWidth_ = back->getWidth();
    itemHeight_ = back->getHeight();
    computeGrid_();
    // Exactly one of pageFrame_ and list_ is created, and later methods tell the mode by which
    // pointer is set.
    if (paged_) {
        pageFrame_ = GUIFrame::frame(getClientWidth(), getClientHeight());
        pageFrame_->setLayout(LayoutRow, journalLength(20));
        pageFrame_->setLayoutAnchor(AnchorLeft | AnchorTop);
        pageFrame_->setClientMargin(journalLength(44), journalLength(8), journalLength(22),
                                    journalLength(16));
        addWidget(pageFrame_, 0, 0);
    } else {
        list_ = GUIListPanel::listPanel(false, false);
        list_->setListSpace(journalLength(16));
        addWidget(list_, 0, 0);
    }
    emptyText_ =
        GUICustomRichTextView::customRichText(engine::Size(float(getClientWidth()) * 0.8f, 0));
    TextDecoration decoration = emptyText_->getDecoration();
    decoration.color = Gui::Default::Color("standart");
    decoration.setBold(true);
    decoration.align = 2;
    emptyText_->pushDecoration(decoration);
    emptyText_->setIsPined(true);
    emptyText_->setIsVisible(false);
    addWidget(emptyText_, 0, 0);
    placeParts_();
}

void GUIQuestsFrame::clearContent() {
    if (list_) {
        // The position is read before the list is emptied; refreshQuests puts it back once the new
        // rows are in.
        scrollPosition_ = list_->getScrollPosition();
        list_->clearList();
    }
    if (pageFrame_) pageFrame_->removeAllWidgets();
    if (emptyText_) emptyText_->setIsVisible(false);
}

// Decides whether a task belongs under a tab. A task without a template is left out, and the null
// test has to come before the template's fields are read.
bool GUIQuestsFrame::isTaskVisible(TaskVO const& task, int taskType) const {
    if (task.getNotActual()) return false;
    Task const* tpl = task.getArticle();
    if (!tpl || tpl->get<"hiddenInTaskList">() || tpl->get<"hiddenMobile">() ||
        tpl->get<"type">() != taskType)
        return false;
    // A finished quest shows while it waits to become available again.
    return !task.getFinished() || task.getAssignTime() > Morvik::ServerTime::now();
}

// Equal levels compare false both ways, as std::stable_sort requires, so such quests keep their
// incoming order. A missing template counts as level 0.
bool GUIQuestsFrame::sortFunc(TaskVO const& a, TaskVO const& b) {
    Task const* ta = a.getArticle();
    Task const* tb = b.getArticle();
    return (ta ? ta->get<"level">() : 0) > (tb ? tb->get<"level">() : 0);
}

// The result points at the user's tasks instead of copying them, so it must not be kept past a
// change to that collection. The callers here use it within one call.
std::vector<TaskVO const*> GUIQuestsFrame::visibleTasks_(int taskType) const {
    std::vector<TaskVO const*> out;
    for (auto const& [id, task] : World::sharedInstance().user().getTasksVO())
        if (isTaskVisible(task, taskType)) out.push_back(&task);
    return out;
}

int GUIQuestsFrame::getPageCount(int taskType) const {
    int const n = int(visibleTasks_(taskType).size());
    if (n == 0) return 0;
    // questsPerPage_ is 0 in list mode; this guard avoids dividing by it and reports a single
    // page.
    if (questsPerPage_ <= 0) return 1;
    // Rounds up: 13 quests at 6 per page give 2 + 1 = 3 pages, and 12 give 2.
    return n / questsPerPage_ + (n % questsPerPage_ != 0 ? 1 : 0);
}

// Both values are reset because clearContent copies the list's position back into scrollPosition_;
// clearing the field alone would be undone by the next refill.
void GUIQuestsFrame::resetScrollPosition() {
    if (!list_) return;
    scrollPosition_ = 0;
    list_->setScrollPosition(0);
}

void GUIQuestsFrame::showEmptyText_(int taskType) {
    // The general text is used when the type is unknown or has no text of its own.
    std::string text = Morvik::translate("Задания отсутствуют");
    if (TaskType const* type = World::sharedInstance().getTaskTypeById(taskType))
        if (!type->getEmptyText().empty()) text = type->getEmptyText();
    emptyText_->setText(text, 0, false);
    emptyText_->setIsVisible(true);
}

// Rebuilds all tiles from scratch, so a task that appeared, vanished or changed level needs no
// special handling. The page set by setPage counts only in paged mode.
void GUIQuestsFrame::refreshQuests(int taskType) {
    clearContent();
    std::vector<TaskVO const*> tasks = visibleTasks_(taskType);
    auto const byLevel = [](TaskVO const* a, TaskVO const* b) { return sortFunc(*a, *b); };
    auto const tile = [this](TaskVO const& task) {
        auto item = GUIQuestItem::questItem(task.getTaskId());
        // A finished quest is listed only while it waits to return, so its tile is disabled.
        item->setIsEnabled(!task.getFinished());
        item->setDelegate(this, kTagItem);
        return item;
    };
    if (list_) {
        std::stable_sort(tasks.begin(), tasks.end(), byLevel);
        if (tasks.empty()) {
            showEmptyText_(taskType);
            return;
        }
        std::shared_ptr<GUIFrame> row;
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            // A new row starts at every multiple of columns_, which is never below 1. Seven tiles
            // in three columns open rows at 0, 3 and 6.
            if (i % std::size_t(columns_) == 0) {
                row = GUIFrame::frame(list_->getListClientWidth(), itemHeight_);
                row->setClientMargin(journalLength(8), 0, journalLength(8), 0);
                row->setLayoutAnchor(AnchorLeft | AnchorBottom);
                // Shares the leftover width among the gaps: a row of 1000 with four tiles of 220
                // leaves 120, or 40 for each of three gaps. A single column has no gap, and the
                // test avoids dividing by zero. A short last row gets the same spacing, so its
                // tiles line up with those above.
                int const spacing =
                    columns_ > 1 ? (row->getClientWidth() - columns_ * itemWidth_) / (columns_ - 1)
                                 : 0;
                row->setLayout(LayoutRow, spacing);
                list_->addListItem(row);
            }
            row->addWidget(tile(*tasks[i]), 0, 0);
        }
        list_->setScrollPosition(scrollPosition_);
        return;
    }
    // A negative page counts as the first. The slice is cut from the unsorted tasks: with 6 per
    // page, page 1 takes indexes 6 to 11. A page past the end is empty and shows the empty text.
    std::size_t const from = std::size_t(questsPerPage_) * std::size_t(std::max(currentPage_, 0));
    std::vector<TaskVO const*> slice;
    for (std::size_t i = from; i < tasks.size() && i < from + std::size_t(questsPerPage_); ++i)
        slice.push_back(tasks[i]);
    std::stable_sort(slice.begin(), slice.end(), byLevel);
    if (slice.empty()) {
        showEmptyText_(taskType);
        return;
    }
    std::vector<std::shared_ptr<GUIFrame>> columns;
    for (int c = 0; c < columns_; ++c) {
        auto column = GUIFrame::frame(0, pageFrame_->getClientHeight());
        column->setIsAutoWidth(true);
        column->setLayout(LayoutColumn, journalLength(36));
        column->setLayoutAnchor(AnchorLeft | AnchorTop);
        pageFrame_->addWidget(column, 0, 0);
        columns.push_back(column);
    }
    std::size_t next = 0;
    for (int c = 0; c < columns_ && next < slice.size(); ++c) {
        std::size_t const remaining = slice.size() - next;
        std::size_t const left = std::size_t(columns_ - c);
        // Rounds up the share of the columns still to fill, so counts differ by at most one and
        // earlier columns get the extra tile. Seven tiles in three columns go 3, 2, 2. No column
        // exceeds rows_, because the slice holds at most columns_ times rows_ tiles.
        std::size_t const take = (remaining + left - 1) / left;
        for (std::size_t k = 0; k < take; ++k, ++next)
            columns[std::size_t(c)]->addWidget(tile(*slice[next]), 0,
                                               columns[std::size_t(c)]->getWidgetCount());
    }
}

void GUIQuestsFrame::doResize(int width, int height, int taskType) {
    setWidthAndHeight(width, height);
    // A new size can change the number of quests per page, so the old page number would point at
    // other quests.
    if (paged_) currentPage_ = 0;
    // The grid reads the size just set, and the refill needs both the new grid and the resized
    // parts.
    computeGrid_();
    placeParts_();
    refreshQuests(taskType);
}

void GUIQuestsFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam) {
    if (eventId != kTagItem || evt != EvtWidgetPush) return;
    // A sender that is null or not a quest tile fails the cast and is ignored.
    if (auto* item = dynamic_cast<GUIQuestItem*>(sender))
        scheduleOpenModule("taskWindow", item->getTaskId());
}

// ---- GUIQuestsWindow --------------------------------------------------------------

GUIQuestsWindow::GUIQuestsWindow() : GUIWindow2("taskslog", Big, 0) {}

GUIQuestsWindow::~GUIQuestsWindow() = default;

void GUIQuestsWindow::init_construct() {
    GUIWindow2::init_construct();
    setSuperTitle(Morvik::translate("Журнал заданий"));
    setHelpTutorialStep("taskslog");
    setIsHelpButton(true);
    setDefaultSizeAndPlace(2);
    setLayout(LayoutColumn, 0);
    setIsStayAlone(true);
    setSoundForAction(EvtWidgetOpened, "taskslog");

    tabPanel_ = GUITabPanel::tabPanelDefault(getClientWidth());
    tabPanel_->setButtonOffset(0, getRightButtonsWidth());
    tabPanel_->setDelegate(this, kTagTabs);
    addWidget(tabPanel_, 99, 1);

    captionLabel_ = GUILabel::labelWithString("", Gui::Default::Font::largeBold(), 0, 0, false);
    captionLabel_->setColor(Gui::Default::Color("standart"));
    captionFrame_ = GUITabPanel::tabPanelCaptionFrameDefault(getClientWidth(), false);
    captionLabel_->setPosition(captionFrame_->getWidth() / 2, captionFrame_->getHeight() / 2,
                               AnchorCenterX | AnchorCenterY);
    captionFrame_->addChild(captionLabel_);
    addWidget(captionFrame_, 1, 2);

    // The quest frame gets the height left by the caption and the tabs, so both must already
    // exist.
    questFrame_ = GUIQuestsFrame::questsFrame(
        getClientWidth(), getClientHeight() - captionFrame_->getHeight() - tabPanel_->getHeight(),
        false);
    addWidget(questFrame_, 1, 3);

    moneyLabel_ = makeTitleMoneyLabel();
    addWidget(moneyLabel_, 0, 0);
}

void GUIQuestsWindow::refreshTabs() {
    if (!tabPanel_) return;
    tabPanel_->removeAllTabs();
    for (auto const& [id, type] : World::sharedInstance().getTaskTypes()) {
        // 0 means no type chosen yet, so the first one listed is taken. A later call keeps the
        // player's choice and selects it again on the rebuilt tabs.
        if (selectedTaskType_ == 0) selectedTaskType_ = type.getId();
        auto tab = GUITab::tabWithBody(GUILazySprite::lazySprite(type.getIcon(), 0));
        tab->setTextAlt(type.getTitle(), true);
        tabPanel_->addTab(tab, type.getId(), false, 0);
    }
    tabPanel_->selectTabById(selectedTaskType_, false);
}

void GUIQuestsWindow::refreshQuests(bool force) {
    if ((!isOpen() && !force) || !questFrame_) return;
    questFrame_->refreshQuests(selectedTaskType_);
    if (TaskType const* type = World::sharedInstance().getTaskTypeById(selectedTaskType_))
        if (captionLabel_) captionLabel_->setString(type->getTitle());
}

// The id is ignored: one changed quest can enter, leave or move within the list, so the whole
// frame is refilled.
void GUIQuestsWindow::refreshQuest(int) {
    if (isOpen()) refreshQuests(false);
}

void GUIQuestsWindow::refreshGoal(int) {
    if (isOpen()) refreshQuests(false);
}

void GUIQuestsWindow::onOpen() {
    // The tabs come first because they settle selectedTaskType_, which the refill uses. The refill
    // is forced since it runs before GUIWindow2::onOpen.
    refreshTabs();
    refreshQuests(true);
    if (moneyLabel_) moneyLabel_->startListeningEvents();
    GUIWindow2::onOpen();
}

void GUIQuestsWindow::onClose() {
    GUIWindow2::onClose();
    if (questFrame_) questFrame_->clearContent();
    if (tabPanel_) tabPanel_->removeAllTabs();
    if (moneyLabel_) moneyLabel_->stopListeningEvents();
}

void GUIQuestsWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
    if (!sender) return;
    if (eventId == kTagTabs && evt == EvtWidgetOtherSelected) {
        selectedTaskType_ = Utils::toIntClamped(param.value);
        // This must precede the refill, which would otherwise carry the previous tab's scroll
        // position over to the new one.
        if (questFrame_ && questFrame_->getList()) questFrame_->resetScrollPosition();
        refreshQuests(false);
    } else if (eventId == kHelpEventId && evt == EvtWidgetPush) {
        TaskType const* type = World::sharedInstance().getTaskTypeById(selectedTaskType_);
        // The address goes through the web window, which opens only a game
        // host's https pages.
        if (type && !type->getInfoUrl().empty())
            WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate("Задания"),
                                                              type->getInfoUrl(), true, true);
    }
}
