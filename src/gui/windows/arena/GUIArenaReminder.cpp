// GUIArenaReminder. GL thread.
#include "gui/windows/arena/GUIArenaReminder.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/arena/GUIBgBaseBlock.h"
#include "messages/records/QueueRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/QueueTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Follows one of the player's own queues at a time and asks for confirmation as its start nears.
// Queue events pick the queue and rebuild the window's content through setData, while clientUpdate
// handles time: the countdown, the opening and the automatic refusal. queueId_ names the followed
// queue, startSet_ tells whether it has a start, and armed_ whether the question is still pending.
// Only setData arms, and closing disarms, so an answered question stays answered until setData
// runs again.
constexpr Evt kReminderEvents[] = {Evt(201), Evt(200), Evt(198), Evt(199), Evt(98)};

QueueTpl const* reminderTemplate(UserQueue const& entry) {
    return World::sharedInstance().getQueueTplById(entry.get<"queueTplId">());
}

} // namespace

// A linear scan, so the ids need no order; an empty list gives false.
bool checkArenaId(std::vector<int> const& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

GUIArenaReminder::GUIArenaReminder() : GUIWindow2("arenaReminder", WithTitle, 0) {}

// Walks the same event list that init_construct registered, so an event added to the array is
// covered on both sides.
GUIArenaReminder::~GUIArenaReminder() {
    auto model = Model::sharedInstance();
    for (Evt evt : kReminderEvents) model->removeEventListener(evt, this);
}

void GUIArenaReminder::init_construct() {
    GUIWindow2::init_construct();
    setTitle(Morvik::translate("Сражение"), 1);
    setIsForeground(true);
    setIsHelpButton(false);
    setIsCloseButton(false);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
    auto model = Model::sharedInstance();
    for (Evt evt : kReminderEvents) model->addEventListener(evt, this);
}

// Looked up at each use instead of being kept, as the entry can leave the player's list between
// events; null then, or when no queue is followed.
UserQueue const* GUIArenaReminder::entry_() const {
    return queueId_ != 0 ? World::sharedInstance().user().getQueueById(queueId_) : nullptr;
}

int GUIArenaReminder::chooseQueue() {
    std::vector<UserQueue const*> mine;
    for (auto const& [id, entry] : World::sharedInstance().user().getQueueList())
        if (entry.get<"my">()) mine.push_back(&entry);
    // Queues without a start come after those with one; the rest of the order
    // is the start, then the higher priority, then the id.
    auto const rank = [](UserQueue const* q) {
        double const start = q->get<"startTime">();
        // Tuples compare field by field. Starts 500 with priority 1, 500 with priority 3 and 0
        // rank as (0, 500, -1), (0, 500, -3) and (1, 0, ...), so the second wins. Negating puts
        // the higher priority first, and widening before it keeps the smallest int from
        // overflowing.
        return std::make_tuple(start > 0 ? 0 : 1, start > 0 ? start : 0.0,
                               -static_cast<long long>(q->get<"startPriority">()), q->get<"id">());
    };
    std::stable_sort(mine.begin(), mine.end(),
                     [&rank](UserQueue const* a, UserQueue const* b) { return rank(a) < rank(b); });
    return mine.empty() ? 0 : mine.front()->get<"id">();
}

// An unknown id returns before anything changes, so the previous queue stays followed. Calling it
// again for the same queue rebuilds the content and may arm the question anew.
void GUIArenaReminder::setData(int queueId) {
    UserQueue const* entry = World::sharedInstance().user().getQueueById(queueId);
    if (!entry) return;
    auto screen = WindowsScreenPort::currentOrNone();
    screen->showArenaTimer();
    screen->setArenaTimer("");
    screen->setQueueLabel("");
    double const start = entry->get<"startTime">();
    int const remaining = Gui::Arena::secondsUntil(start);
    startSet_ = start > 0;
    // Arms only with more than 60 seconds left and no stableBid: 61 arms, 60 does not. A queue
    // picked up in its last minute therefore never opens the window.
    armed_ = remaining > openThreshold_ && entry->get<"stableBid">() == 0;
    queueId_ = queueId;
    // With a start set the label stays empty here; the event handlers then fill it through
    // refreshQueueLine_, which needs the queueId_ stored above.
    if (!startSet_) screen->setQueueLabel(Morvik::translate("Идет поиск\nсоперников"));

    // The old frame must leave the window before its pointer is overwritten, or both would remain
    // in the layout.
    dropContent_();
    content_ = GUIFrame::frameAuto();
    int const gap = int(XY(20));
    content_->setLayout(LayoutColumn, gap);
    content_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content_->setClientMargin(gap, gap, gap, gap);
    QueueTpl const* tpl = reminderTemplate(*entry);
    auto const title = Gui::Default::Color("title");
    auto row = GUIFrame::frameAuto();
    row->setLayout(LayoutRow, gap);
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    confirm_ = makeFrameButton(Morvik::translate("Подтвердить"), "Green");
    refuse_ = makeFrameButton(Morvik::translate("Отказаться"), "Red");
    confirm_->setDelegate(this, 0);
    refuse_->setDelegate(this, 0);
    row->addWidget(confirm_);
    row->addWidget(refuse_);
    countdown_ = GUILabel::labelWithString("", "static/data/font/large_bold.fnt", 0, 0, false);
    countdown_->setColor(title);
    auto caption = GUILabel::labelWithString(Morvik::translate("Попытка старта через"),
                                             "static/data/font/normal_bold.fnt", 0, 0, false);
    caption->setColor(title);
    auto picture = GUILazySprite::lazySprite(tpl ? tpl->get<"image">() : std::string(), 0);
    auto name = GUILabel::labelWithString(tpl ? tpl->get<"title">() : std::string(),
                                          "static/data/font/large.fnt", 0, 0, true);
    name->setColor(title);
    // Columns stack upwards: the buttons first, the name on top.
    for (auto const& child : std::initializer_list<std::shared_ptr<GUIWidget>>{
             row, countdown_, caption, picture, name})
        content_->addWidget(child);
    addWidget(content_);
}

std::string GUIArenaReminder::getQueueLengthInfo() const {
    UserQueue const* entry = entry_();
    return entry ? Gui::Arena::queueLengthInfo(queueId_, entry->get<"teamId">()) : std::string();
}

void GUIArenaReminder::refreshQueueLine_() {
    WindowsScreenPort::currentOrNone()->setQueueLabel(Morvik::format(
        "(" + Morvik::translate("Игроков") + ": %s)", getQueueLengthInfo()));
}

// countdown_ becomes null as well, which clientUpdate checks before writing to it. A repeated call
// finds no content to remove.
void GUIArenaReminder::dropContent_() {
    if (content_) removeWidget(content_);
    content_.reset();
    countdown_.reset();
    confirm_.reset();
    refuse_.reset();
}

void GUIArenaReminder::clear_() {
    WindowsScreenPort::currentOrNone()->hideArenaTimer();
    queueId_ = 0;
    armed_ = false;
    startSet_ = false;
    // An open window drops its content through onClose; a closed one gets no such call, so it is
    // done directly.
    if (isOpen())
        close();
    else
        dropContent_();
}

// setData runs only when the choice differs. An event that leaves the same queue in front thus
// neither rebuilds the content nor re-arms a question the player has already confirmed.
void GUIArenaReminder::follow_() {
    int const chosen = chooseQueue();
    if (chosen == 0) return clear_();
    if (chosen != queueId_) setData(chosen);
    if (startSet_) refreshQueueLine_();
}

// Only sends the request; queueId_ and the labels stay until a queue event changes them.
void GUIArenaReminder::decline_() {
    Morvik::Network::Default::Request::queueDecline(queueId_);
}

void GUIArenaReminder::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (int(evt)) {
    case 98:
        clear_();
        break;
    case 198:
    case 199:
    case 201:
        follow_();
        break;
    case 200: {
        int const named = getEventData<int>(data, "queueId", 0);
        // Without a start change only the line with the player count can be out of date, and only
        // for the followed queue.
        if (!getEventData<bool>(data, "startTimeChange", false)) {
            if (queueId_ != 0 && queueId_ == named && startSet_) refreshQueueLine_();
            break;
        }
        int const chosen = chooseQueue();
        if (chosen == 0) {
            // Suppose 7 is followed. If the start of 9 moves and 7 stays first, nothing happens;
            // if 9 comes first, it takes over. If the start of 7 itself moves, setData reloads it
            // with the new time.
            clear_();
        } else if (chosen != queueId_ || chosen == named) {
            setData(chosen);
            if (startSet_) refreshQueueLine_();
        }
        break;
    }
    default:
        break;
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUIArenaReminder::clientUpdate(float dt) {
    GUIWidget::clientUpdate(dt);
    tickTimer_ -= dt;
    if (tickTimer_ >= 0) return;
    auto screen = WindowsScreenPort::currentOrNone();
    // Runs with the window closed too, so the countdown on the screen goes on after the player
    // confirms. If the entry is gone, the return leaves tickTimer_ negative and the next frame
    // tries again.
    if (queueId_ != 0 && startSet_) {
        UserQueue const* entry = entry_();
        if (!entry) return;
        screen->setArenaTimer(Morvik::format(
            Morvik::translate("До старта:") + " %s",
            Utils::secondsToStr(Gui::Arena::secondsUntil(entry->get<"startTime">()), true, 2)));
    }
    if (armed_) {
        UserQueue const* entry = entry_();
        if (!entry) return;
        int const remaining = Gui::Arena::secondsUntil(entry->get<"startTime">());
        if (countdown_) countdown_->setString(Utils::secondsToStr(remaining, false, 2));
        // Tested before the opening, since values below 3 are also below 60: at 3 it still waits,
        // at 2 it declines. This needs no open window, so it also applies when fight mode kept it
        // shut. Disarming stops the next tick from sending a second request.
        if (remaining < declineThreshold_) {
            decline_();
            armed_ = false;
            close();
        } else if (remaining < openThreshold_ && !screen->isFightMode() && !isOpen()) {
            QueueTpl const* tpl = reminderTemplate(*entry);
            core::Amf const* confirm =
                World::sharedInstance().user().getGlobalSettings().find("showBattleConfirm");
            // The template's queueReminder overrides the player's setting, and a missing setting
            // counts as yes. Otherwise disarming means no question and no automatic refusal, so
            // the player stays in the queue.
            if ((tpl && tpl->get<"queueReminder">()) || !confirm || static_cast<bool>(*confirm))
                open();
            else
                armed_ = false;
        }
    }
    tickTimer_ = 1.0;
}

void GUIArenaReminder::onOpen() {
    GUIWindow2::onOpen();
}

// Disarming here is what makes closing count as an answer: later ticks neither reopen the window
// nor decline.
void GUIArenaReminder::onClose() {
    armed_ = false;
    GUIWindow2::onClose();
    dropContent_();
}

void GUIArenaReminder::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // Closing drops the content, the pushed button with it: keep it alive
    // until the action has run its course.
    auto const keepConfirm = confirm_, keepRefuse = refuse_;
    if (sender && evt == EvtWidgetPush) {
        // Confirming sends nothing, as the player is already in the queue; closing disarms the
        // refusal.
        if (sender == confirm_.get()) {
            close();
        } else if (sender == refuse_.get()) {
            decline_();
            close();
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
