// The events pad's cards. GL thread only.
#include "gui/windows/offers/GUIEventPanels.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIWebViewBase.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/offers/GUIEventCounters.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/QueueRecords.h"
#include "templates/AchievementTemplates.h"
#include "templates/AreaTemplates.h"
#include "templates/PresentationTemplates.h"
#include "templates/TaskTemplates.h"
#include "user/ActiveEvents.h"
#include "user/ClanVO.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <list>

namespace {

constexpr char const* kPanelBold = "static/data/font/normal_bold.fnt";
// The Model event on which a shown event card reads its data again, so that the next area on the
// way and the buttons fit the player's new place.
constexpr int kAreaChanged = 169;
// The Model events on which the clan war card rebuilds itself. onEvent spells out the same three
// codes, so a code added here has to be added there too.
constexpr int kClanWarCodes[] = {189, 190, 191};

std::shared_ptr<GUIRichTextView> panelText(int width, engine::Color3B const& color) {
    auto view = GUICustomRichTextView::customRichText(engine::Size(float(width), 0));
    TextDecoration look(true, kPanelBold, color);
    look.align = 2;
    view->pushDecoration(look);
    return view;
}

// A tap on the card's own parts, not on a button.
bool isPush(int evt) {
    return evt == EvtWidgetPush;
}

// An address that fails the host check opens nothing, and the player gets no message.
void showEventWeb(std::string const& title, std::string const& address) {
    // Addresses come from the game data: the web window opens only pages of
    // the game's own hosts.
    if (::Detail::GUIWebViewBase::isAllowedUrl(address))
        WindowsScreenPort::currentOrNone()->showWebWindow(title, address, true, true);
}

} // namespace

// ---- The base ----

void GUIBaseEventPanel::init_construct() {
    GUIFrame::init_construct();
    int const m = int(XY(8));
    auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/arealinks/loc_list_", 8);
    if (skin) {
        skin->setTile(2, "static/data/gui/tilesets/arealinks/loc_list_B2.png", true);
        addTileset(skin);
        setWidth(skin->getTilesetWidth());
    }
    setLayout(LayoutColumn, m);
    setIsAutoHeight(true);
    setClientMargin(m, m, m, m);

    arrow_ = GUISprite::spriteWithName("static/data/gui/arrowDown.png");
    arrow_->setIsPined(true);
    addWidget(arrow_, 1);

    // Read only after the skin has set the card's width and the margins are in place, because the
    // texts, the frames, the separator and the list below take this width.
    int const w = getClientWidth();
    list_ = GUIListPanel::listPanel(false, false);
    list_->setWidth(w);
    titleView_ = panelText(w, {200, 220, 66});
    countersFrame_ = GUIFrame::frame(w, 0);
    countersFrame_->setLayout(LayoutColumn, m);
    countersFrame_->setIsAutoHeight(true);
    detailsFrame_ = GUIFrame::frame(w, 0);
    detailsFrame_->setLayout(LayoutColumn, m);
    detailsFrame_->setIsAutoHeight(true);
    readMoreView_ = panelText(w, {255, 169, 46});
    readMoreView_->setText(Morvik::translate("Читать подробнее") + "...", 0, true);
    separator_ =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", w, false);
    descriptionView_ = panelText(w, {255, 205, 31});
    for (auto const& part : {std::static_pointer_cast<GUIWidget>(readMoreView_),
                             std::static_pointer_cast<GUIWidget>(titleView_),
                             std::static_pointer_cast<GUIWidget>(descriptionView_)})
        part->setDelegate(this, 0);
    // Virtual, so an event card adds its buttons here. The read-more text, the separator and the
    // description have to exist by now, as both versions put them into the frame.
    fillDetails_();
    // A vertical list shows each new item below the earlier ones.
    list_->addListItem(titleView_);
    list_->addListItem(countersFrame_);
    list_->addListItem(detailsFrame_);
    addWidget(list_);
    // A card starts collapsed. This also hides the details and gives the list its first height.
    setExpand(false);
}

// The plain set of details, used by the clan war card. An event card overrides this and places its
// three buttons among the same parts.
void GUIBaseEventPanel::fillDetails_() {
    // Bottom up, as the column stacks from its first child: the description on top.
    for (auto const& part :
         std::vector<std::shared_ptr<GUIWidget>>{readMoreView_, separator_, descriptionView_})
        detailsFrame_->addWidget(part);
}

// Passes the state to the counters, then shows or hides the details, and only then measures,
// because both steps change how tall the content is. It is also called with an unchanged state
// after a rebuild, to fit the card to its new parts.
void GUIBaseEventPanel::setExpand(bool expand) {
    expanded_ = expand;
    for (auto const& child : countersFrame_->getWidgets())
        if (auto counter = std::dynamic_pointer_cast<GUIBaseEventCounter>(child))
            counter->setExpand(expand);
    // The node's visibility, not the hidden flag: the list's column leaves
    // only invisible items out, and a collapsed card keeps no room for its
    // details.
    detailsFrame_->setIsVisible(expand);
    checkContentSize();
}

// Fits the card to its content. A collapsed card takes the full content height; an expanded one is
// limited to the room between the top and bottom panels, and the list scrolls the rest. With a
// screen of 1000, panels of 100 and 150 and client edges of 10 each, the room is 730: content of
// 900 gives a list of 730, content of 400 stays 400. A negative room counts as 0.
void GUIBaseEventPanel::checkContentSize() {
    // The list has to be laid out first, or the height read next would be that of the content
    // before the last change.
    list_->refreshListLayout();
    int height = list_->getContentHeight();
    if (expanded_) {
        auto const screen = WindowsScreenPort::currentOrNone();
        int const room = screen->getGuiHeight() - screen->getTopPanelHeight(false) -
                         screen->getBottomPanelHeight(true, true) - getClientTop() -
                         getClientBottom();
        height = std::min(height, std::max(room, 0));
    }
    list_->setHeight(height);
    updateLayout();
    int const m = int(XY(8));
    arrow_->setSpriteFlipY(expanded_);
    // Placed by hand after the layout, since the top right corner moves with the card's height.
    arrow_->setPosition(getWidth() - m, getHeight() - m, AnchorRight | AnchorTop);
}

// Sends the state wanted, not a plain flip, and leaves expanded_ alone until the pad calls
// setExpand. Two taps before the event is delivered therefore ask for the same state and do not
// cancel each other.
void GUIBaseEventPanel::requestToggle_() {
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(kEvtExpandEventPanel),
                                           {{"panelId", getId()}, {"expanded", !expanded_}});
}

// ---- The event card ----

GUIEventPanel::~GUIEventPanel() = default;

// Runs from the base's init_construct, so the buttons exist before the first updateData sets their
// visibility.
void GUIEventPanel::fillDetails_() {
    followButton_ = makeFrameButton(Morvik::translate("Следить"), "Green");
    stopButton_ = makeFrameButton(Morvik::translate("Сбросить слежение"), "Red");
    questButton_ = makeFrameButton(Morvik::translate("Подробнее"), "Green");
    // Shown and hidden through the node's visibility, like the details
    // frame: a button that is not shown leaves no gap in the column.
    stopButton_->setIsVisible(false);
    // Hidden until updateData finds a task of the player's that belongs to this event.
    questButton_->setIsVisible(false);
    // Top to bottom: description, stop, follow, separator, quest, read-more;
    // added bottom up, as the column stacks from its first child.
    for (auto const& part :
         std::vector<std::shared_ptr<GUIWidget>>{readMoreView_, questButton_, separator_,
                                                 followButton_, stopButton_, descriptionView_}) {
        // Taps on the buttons and texts arrive in onWidgetAction, which tells them apart by
        // sender.
        part->setDelegate(this, 0);
        detailsFrame_->addWidget(part);
    }
}

// Turns the card to another event, or refreshes it for the same one. The id has to be set before
// updateData, which looks everything up by it. The expanded state is kept, as updateData ends by
// applying it again.
void GUIEventPanel::setData(int id) {
    clearBars();
    clearData();
    setId(id);
    updateData();
}

// Also stops listening for area changes; updateData starts again once it has found the event.
void GUIEventPanel::clearData() {
    setId(0);
    targetAreaId_ = 0;
    Model::sharedInstance()->removeEventListener(static_cast<Evt>(kAreaChanged), this);
}

void GUIEventPanel::clearBars() {
    countersFrame_->removeAllWidgets();
}

// Compares the ways from the player's area to the event's calendar areas and keeps the one with
// the fewest links; on a tie the first one found stays. The result is the area the first link of
// that way leads to, not the event's own area: with ways of 3 and 2 links, it is the end of the
// first link of the second way.
int GUIEventPanel::findTargetArea_() const {
    World& world = World::sharedInstance();
    Event const* event = world.getEventById(getId());
    if (!event) return 0;
    UserVO const& user = world.user();
    int best = 99999;
    std::list<int> bestPath;
    std::list<int> path;
    for (auto const& [key, areaId] : event->getCalendarAreas()) {
        // A cost of 0 leaves the area out of the comparison. If that happens to every area,
        // bestPath stays empty and the result is 0.
        if (world.costAmountPath(user.getAreaId(), areaId, user.getKind(), path) == 0) continue;
        if (int(path.size()) < best) {
            best = int(path.size());
            bestPath = path;
        }
    }
    if (bestPath.empty()) return 0;
    AreaLink const* link = world.getAreaLinkById(bestPath.front());
    if (!link) return 0;
    Area const* area = world.getAreaById(link->getToId());
    // An area with either map coordinate at 0 cannot serve as a target, so the card offers no
    // following.
    if (!area || area->get<"mapPosX">() == 0 || area->get<"mapPosY">() == 0) return 0;
    return area->get<"id">();
}

// Chooses between follow and stop, at most one of which is shown. Expects targetAreaId_ to be
// fresh from findTargetArea_. The followed area belongs to the player and not to the card, so a
// target set from another card makes this one show stop at its next update.
void GUIEventPanel::updateButtons_(int calendarAreas) {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    Event const* event = world.getEventById(getId());
    // Arrived means that there is no way on and that the event's single calendar area is the
    // player's own. An event with several areas does not count as arrived here, even if the player
    // stands in one of them. The count of 1 also makes sure that begin() has an entry to read.
    bool const arrived = targetAreaId_ == 0 && calendarAreas == 1 && event &&
                         event->getCalendarAreas().begin()->second == user.getAreaId();
    if (arrived) {
        followButton_->setIsVisible(false);
        stopButton_->setIsVisible(false);
        // The alert is for a player who was following a target; one who is here by chance sees
        // only the buttons go.
        if (user.getTargetEventAreaId() != 0) {
            if (auto screen = ScreenPort::current())
                screen->showAlert(Morvik::translate("Информация"),
                                  Morvik::translate("Нужное вам событие проходит на этой локации."),
                                  {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Green", 0)},
                                  false, true, nullptr);
        }
        // Cleared after the check above, so the next update in this area does not raise the alert
        // again.
        user.setTargetEventAreaId(0);
    } else {
        // Without a target area both buttons are hidden. With one, follow shows while the player
        // follows nothing, and stop otherwise.
        followButton_->setIsVisible(user.getTargetEventAreaId() == 0 && targetAreaId_ != 0);
        stopButton_->setIsVisible(!followButton_->getIsVisible() && targetAreaId_ != 0);
    }
}

// Rebuilds the card from the player's active event and its template. If either is gone it returns
// at once and the card keeps what it showed. The order matters: the target area decides the
// buttons, a matching task then overrides them, and the size is taken last, when the parts are
// final.
void GUIEventPanel::updateData() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    ActiveEventVO const* active = user.getEvents().getEventById(getId());
    Event const* event = active ? world.getEventById(getId()) : nullptr;
    if (!event) return;
    titleView_->setText(event->getTitle(), 0, true);
    descriptionView_->setText(event->getDescription(), 0, true);

    clearBars();
    int const w = countersFrame_->getClientWidth();
    for (EventCounter const* counter : world.getEventCountersByEventId(getId())) {
        std::string const& type = counter->get<"type">();
        std::shared_ptr<GUIBaseEventCounter> made;
        if (type == "progress")
            made = GUIProgressEventCounter::progressEventCounter(getId(), counter, w);
        else if (type == "timer")
            made = GUITimeEventCounter::timeEventCounter(getId(), counter, w);
        else if (type == "text")
            made = GUITextEventCounter::textEventCounter(getId(), counter, w);
        else if (type == "balance")
            made = GUIBalanceEventCounter::balanceEventCounter(getId(), counter, w);
        // A counter of a type not listed above is left out, and the rest are still shown.
        if (!made) continue;
        // A new counter starts out collapsed, so it is given the card's state before it joins the
        // frame.
        made->setExpand(expanded_);
        // A tap on a counter reaches the card, which takes it as a tap to expand or collapse.
        made->setDelegate(this, 0);
        // Below the counters already there: the column stacks upward.
        countersFrame_->addWidget(made, 0, -1);
    }

    targetAreaId_ = findTargetArea_();
    updateButtons_(int(event->getCalendarAreas().size()));

    // Looks for the first of the player's tasks whose template names this event; 0 means there is
    // none. A template can name several events, and a task without a template is passed over.
    eventTaskId_ = 0;
    for (auto const& [taskId, task] : user.getTasksVO()) {
        Task const* tpl = task.getArticle();
        if (!tpl) continue;
        for (auto const& [key, eventId] : tpl->get<"eventId">())
            if (eventId == getId()) eventTaskId_ = taskId;
        if (eventTaskId_ != 0) break;
    }
    // The quest button and read-more take each other's place: a player who has the event's task is
    // led to the task and not to the web page.
    readMoreView_->setIsVisible(eventTaskId_ == 0);
    questButton_->setIsVisible(eventTaskId_ != 0);
    // Has to come after updateButtons_, which may just have shown one of these two.
    if (eventTaskId_ != 0) {
        followButton_->setIsVisible(false);
        stopButton_->setIsVisible(false);
    }
    // Shows the new counters and buttons in the current state and measures the card again.
    setExpand(expanded_);
    // Reached only when the event was found, so a card set to an inactive event does not start
    // listening.
    Model::sharedInstance()->addEventListener(static_cast<Evt>(kAreaChanged), this);
}

// Sorts pushes by sender. Read-more opens the event's page, the quest button its task, and follow
// and stop swap places; a push from another part, such as the title, the description or a counter,
// expands or collapses the card.
void GUIEventPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (!isPush(evt)) return GUIFrame::onWidgetAction(sender, eventId, evt, param);
    World& world = World::sharedInstance();
    if (sender == readMoreView_.get()) {
        ActiveEventVO const* active = world.user().getEvents().getEventById(getId());
        // Looked up again at the tap, because the event may have ended since the card was built;
        // then nothing opens.
        if (Event const* event = active ? world.getEventById(getId()) : nullptr)
            showEventWeb(event->getTitle(), event->getInfoUrl());
    } else if (sender == questButton_.get()) {
        scheduleOpenModule("taskWindow", eventTaskId_);
    } else if (sender == followButton_.get() || sender == stopButton_.get()) {
        // Flips both buttons. Starting with follow shown and stop hidden, a tap hides follow and
        // shows stop, and a second tap reverses it. Without a target area both end up hidden.
        followButton_->setIsVisible(!followButton_->getIsVisible() && targetAreaId_ != 0);
        stopButton_->setIsVisible(!stopButton_->getIsVisible() && targetAreaId_ != 0);
        // A visible stop button now means that following has just begun, so the target is stored
        // with the player; otherwise it is cleared.
        if (stopButton_->getIsVisible())
            world.user().setTargetEventAreaId(targetAreaId_);
        else if (targetAreaId_ != 0)
            world.user().setTargetEventAreaId(0);
    } else {
        requestToggle_();
    }
}

// Moving to another area changes the way to the event, so the whole card is worked out again.
void GUIEventPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (sender == Model::sharedInstance().get() && static_cast<int>(evt) == kAreaChanged)
        updateData();
    GUIFrame::onEvent(evt, sender, data);
}

// ---- The clan war card ----

GUIClanWarEventPanel::~GUIClanWarEventPanel() = default;

void GUIClanWarEventPanel::setData(int id) {
    clearBars();
    clearData();
    setId(id);
    updateData();
}

// Removes the three listeners that updateData adds at its end, so a rebuild through setData does
// not add them on top of the old ones.
void GUIClanWarEventPanel::clearData() {
    setId(0);
    for (int code : kClanWarCodes)
        Model::sharedInstance()->removeEventListener(static_cast<Evt>(code), this);
}

void GUIClanWarEventPanel::clearBars() {
    countersFrame_->removeAllWidgets();
    // The card holds its own reference besides the frame's. Without this the old counter would
    // live on after its removal.
    counter_.reset();
}

// Builds the card for a war that is running or about to start; the text and the counter's first
// update depend on which it is.
void GUIClanWarEventPanel::updateData() {
    bool const inWar = World::sharedInstance().user().getClanInWar() != 0;
    titleView_->setText(Morvik::translate("Война кланов"), 0, true);
    descriptionView_->setText(inWar ? Morvik::translate("Война в самом разгаре! Спешите "
                                                        "зарабатывать очки.")
                                    : Morvik::translate("Скоро начнется клановая война."),
                              0, true);
    clearBars();
    counter_ = GUIClanWarEventCounter::clanWarEventCounter(countersFrame_->getClientWidth());
    counter_->setExpand(expanded_);
    counter_->setDelegate(this, 0);
    countersFrame_->addWidget(counter_);
    // Filled in before the card is measured below, so the height takes in what the counter shows.
    if (inWar) counter_->updateCounter();
    setExpand(expanded_);
    for (int code : kClanWarCodes)
        Model::sharedInstance()->addEventListener(static_cast<Evt>(code), this);
}

void GUIClanWarEventPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                          WidgetParam param) {
    if (!isPush(evt)) return GUIFrame::onWidgetAction(sender, eventId, evt, param);
    if (sender == readMoreView_.get()) {
        // Without a "clanWar" address in the game data the tap does nothing; it does not toggle
        // the card either.
        if (Url const* url = World::sharedInstance().getUrlByName("clanWar"))
            showEventWeb(Morvik::translate("Клановые войны"), url->get<"url">());
    } else {
        requestToggle_();
    }
}

void GUIClanWarEventPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    int const code = static_cast<int>(evt);
    // A change in the war rebuilds the card from scratch under its fixed id of -1. The expanded
    // state survives, as updateData applies it again.
    if (sender == Model::sharedInstance().get() && (code == 189 || code == 190 || code == 191))
        setData(-1);
    GUIFrame::onEvent(evt, sender, data);
}
