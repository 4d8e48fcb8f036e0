// GUITaskContent. GL thread only.
#include "gui/windows/quests/GUITaskContent.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/quests/GUIAwardList.h"
#include "gui/windows/quests/GUIEventTaskFrame.h"
#include "gui/windows/quests/GUITaskGoal.h"
#include "network/commands/GameCommands.h"
#include "templates/TaskTemplates.h"
#include "user/ClanVO.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Shows one task's goals, rewards and buttons, and sends the command that finishes or cancels it.
// setTask builds the reward lists for a task, then refreshTask reads the player's progress, picks
// the buttons, sets the heights and lets updateAwardSelection decide on finishing and selling.
// Picking a reward runs only that last step again. Finishing and selling share one path, which may
// first ask for confirmation, and the window closes only once a command has been accepted. The
// flags for the earned extra reward, the clan restriction and the choice to sell link these steps.
constexpr char const* kClosedModule = "taskWindow";

// Buttons start hidden, and refreshTask later shows those that fit the task's state.
std::shared_ptr<GUIFrameButton> taskButton(char const* title, char const* colour,
                                           char const* module) {
    auto button = makeFrameButton(Morvik::translate(title), colour);
    button->setModuleName(module);
    button->setIsVisible(false);
    return button;
}

void taskAlert(std::string const& text, std::list<GUIAlertButtonWithTag> const& buttons) {
    // Without a current screen the message is dropped silently.
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Задание"), text, buttons, false, true, {});
}

// Only the yes button carries the caller's tag. The no button has tag 0, so yesTag must not be 0
// if the answers are to be told apart.
std::list<GUIAlertButtonWithTag> yesNo(int yesTag) {
    return {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green", yesTag),
            GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red", 0)};
}

} // namespace

std::shared_ptr<GUITaskContent> GUITaskContent::taskContent(int width) {
    return Morvik::create<GUITaskContent>(width);
}

GUITaskContent::GUITaskContent(int width) : width_(width) {}

GUITaskContent::~GUITaskContent() = default;

void GUITaskContent::init_construct() {
    GUIFrame::init_construct();
    // Width and margins are set first, because the children below take their sizes from
    // getClientWidth().
    setWidth(width_);
    setClientMargin(int(XY(20)), int(XY(4)), int(XY(20)), int(XY(4)));
    auto skin =
        addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/windows/general_", 8));
    // The window above draws the top edge.
    for (int tile : {7, 8, 9}) skin->setTile(tile, "", true);

    continue_ = taskButton("Продолжить", "Green", "buttonTaskContinue");
    // Continuing sends no command, it just closes the window. The lambda captures nothing, so it
    // does not depend on this object's lifetime.
    continue_->setPushAction([] { scheduleCloseModule(kClosedModule); });
    cancel_ = taskButton("Отказаться от задания", "Red", "buttonTaskCancel");
    cancel_->setDelegate(this, kTagCancel);
    sell_ = taskButton("Продать награду за", "Yellow", "buttonTaskSellRewards");
    sell_->setDelegate(this, kTagSell);
    finish_ = taskButton("Забрать награду", "Green", "buttonTaskFinish");
    finish_->setDelegate(this, kTagFinish);
    finish_->setIsColored(true);
    event_ = taskButton("Всё о событии", "Green", "buttonTaskEvent");
    // Tag 0 is not unique to this button, so onWidgetAction recognises it by its pointer.
    event_->setDelegate(this, 0);
    event_->setIsColored(true);

    // The row takes its height from finish_, so the buttons have to be created before it.
    buttonsFrame_ = GUIFrame::frame(getClientWidth(), finish_->getHeight());
    buttonsFrame_->setLayout(LayoutRow, int(XY(20)));
    for (auto const& button : {continue_, cancel_, sell_, finish_, event_})
        buttonsFrame_->addWidget(button);
    continue_->setIsPined(true);
    continue_->setPosition(getClientWidth(), 0, AnchorRight | AnchorBottom);

    awardsFrame_ = GUIFrame::frame();
    awardsFrame_->setIsAutoHeight(true);
    awardsFrame_->setIsAutoWidth(false);
    awardsFrame_->setWidth(getClientWidth());
    awardsFrame_->setLayout(LayoutRow, int(XY(8)));

    goals_ = GUITaskGoalsContainer::goalsContainer(getClientWidth());

    setLayout(LayoutColumn, int(XY(4)));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    // A column stacks from the bottom up: goals on top, then awards, buttons.
    addWidget(buttonsFrame_);
    addWidget(awardsFrame_);
    addWidget(goals_);
}

// Drops everything tied to the previous task. The flags are reset here because refreshTask returns
// early for a task the player does not hold and would leave old values standing.
void GUITaskContent::clearContent() {
    additionalEarned_ = false;
    clanBlock_ = false;
    sellChosen_ = false;
    goals_->clearContent();
    if (awardsFrame_) awardsFrame_->removeAllWidgets(false);
    mainAwards_.reset();
    additionalAwards_.reset();
}

void GUITaskContent::setTask(int taskId, int height) {
    clearContent();
    // A given height fixes the frame and pins the buttons near its bottom edge. With 0 the frame
    // grows with its content and the buttons take their place in the column. Both branches set
    // both properties, so the object can switch between the two modes.
    if (height != 0) {
        setIsAutoHeight(false);
        setHeight(height);
        buttonsFrame_->setIsPined(true);
        buttonsFrame_->setPosition(getClientWidth() / 2, int(XY(10)), AnchorCenterX | AnchorBottom);
    } else {
        setIsAutoHeight(true);
        buttonsFrame_->setIsPined(false);
    }
    taskId_ = taskId;
    goals_->setGoals(taskId);
    Task const* task = World::sharedInstance().getTaskById(taskId);
    // An unknown task gets no reward lists and no refresh.
    if (!task) return;
    int const client = awardsFrame_->getClientWidth();
    if (!task->get<"additionalImpactDescription">().empty()) {
        // Two halves and the gap of 8 between them fill the width exactly: at a scale of 1, a
        // width of 600 gives 296 + 8 + 296.
        int const half = client / 2 - int(XY(4));
        mainAwards_ = GUIAwardList::awardList(half, Morvik::translate("Основная награда") + ":");
        mainAwards_->setDelegate(this, kTagMainAward);
        awardsFrame_->addWidget(mainAwards_, 2);
        additionalAwards_ =
            GUIAwardList::awardList(half, Morvik::translate("Дополнительная награда") + ":");
        additionalAwards_->setDelegate(this, kTagAdditionalAward);
        additionalAwards_->setIsVisible(false);
        awardsFrame_->addWidget(additionalAwards_, 1);
    } else {
        mainAwards_ = GUIAwardList::awardList(client, "");
        mainAwards_->setDelegate(this, kTagMainAward);
        awardsFrame_->addWidget(mainAwards_, 0);
    }
    // Runs last, since it fills the lists created above.
    refreshTask();
}

void GUITaskContent::refreshGoal(int) {
    refreshTask();
}

// Brings goals, rewards, buttons and heights in line with the player's current progress. It can be
// called repeatedly, and changes nothing when the player does not hold the task.
void GUITaskContent::refreshTask() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    TaskVO const* held = user.getTaskVOById(taskId_);
    if (!held) return;
    bool allDone = false;
    if (goals_) {
        goals_->refreshGoals();
        allDone = goals_->isAllGoalsFinished();
    }
    Task const* task = world.getTaskById(taskId_);
    if (!task) return;
    // A clan task is blocked for a player without a clan, whose clan id is 0, and for a member who
    // is not the leader. The finish and sell buttons then answer with an alert instead of a
    // command.
    clanBlock_ = task->get<"clan">() && (user.getClan().getId() == 0 || !user.isMeClanLeader());
    bool const finish = held->getFinish();
    int const minHeight = int(XY(104));
    if (!task->get<"additionalImpactDescription">().empty()) {
        // The extra reward needs every goal done as well as the finish flag; the flag alone is
        // enough for the main one.
        additionalEarned_ = allDone && finish;
        int height = 0;
        if (mainAwards_) {
            mainAwards_->setAward(taskId_, false, finish, additionalEarned_);
            // The height is read while it still follows the content, and only then fixed. Both
            // lists end up as tall as the taller one, but at least the minimum: at a scale of 1,
            // 90 and 140 give 140, while 90 and 80 give 104.
            height = std::max(0, mainAwards_->getHeight());
            mainAwards_->setIsAutoHeight(false);
        }
        if (additionalAwards_) {
            additionalAwards_->setIsVisible(false);
            additionalAwards_->setAward(taskId_, true, additionalEarned_, additionalEarned_);
            height = std::max(height, additionalAwards_->getHeight());
            additionalAwards_->setIsAutoHeight(false);
        }
        height = std::max(height, minHeight);
        if (mainAwards_) {
            mainAwards_->setHeight(height);
            // The icons are placed again because the list's height has just changed.
            mainAwards_->refreshIconPosition();
        }
        if (additionalAwards_) additionalAwards_->setHeight(height);
    } else if (mainAwards_) {
        mainAwards_->setAward(taskId_, false, finish, true);
        mainAwards_->setIsAutoHeight(false);
        if (mainAwards_->getHeight() < minHeight) {
            mainAwards_->setHeight(minHeight);
            mainAwards_->refreshIconPosition();
        }
    }
    // Must come before the goals' height is computed, which reads the height of this frame.
    awardsFrame_->updateLayout();

    // All buttons are hidden first so that none remains from an earlier state; the conditions
    // below only switch buttons on.
    for (auto const& button : {finish_, cancel_, continue_, sell_, event_})
        button->setIsVisible(false);
    bool const cancelable = task->get<"cancelable">();
    // A finishable task that cannot be cancelled also offers to continue if goals are still open
    // or the clan rule blocks finishing, so the player has a way to leave it for now.
    if (finish) {
        finish_->setIsVisible(true);
        if (cancelable)
            cancel_->setIsVisible(true);
        else if (!allDone || clanBlock_)
            continue_->setIsVisible(true);
    } else {
        continue_->setIsVisible(true);
        if (cancelable) cancel_->setIsVisible(true);
    }
    if (!task->get<"eventId">().empty()) event_->setIsVisible(true);

    int const goalsHeight = getClientHeight() - finish_->getHeight() - awardsFrame_->getHeight() -
                            getClientBottom() - getClientTop() - getLayoutSpace();
    // The goals get whatever height the other parts leave; when those need more than there is, the
    // result is held at 0 instead of going negative.
    goals_->setHeight(std::max(0, goalsHeight));
    // Needs the button visibility set above, because it treats a hidden finish button as not
    // enabled.
    updateAwardSelection();
    updateLayout();
}

void GUITaskContent::updateAwardSelection() {
    // A choice is missing only if the list exists, offers a selection and still has id 0. A
    // missing list or one with fixed rewards never blocks finishing.
    auto const choiceMissing = [](std::shared_ptr<GUIAwardList> const& list) {
        return list && list->isSelectableAward() && list->getSelectedAwardId() == 0;
    };
    // The extra list has to have a choice only once its reward is earned.
    bool const enabled = finish_->getIsVisible() && !choiceMissing(mainAwards_) &&
                         !(additionalEarned_ && choiceMissing(additionalAwards_));
    finish_->setIsEnabled(enabled);
    // The price stays 0 when finishing is disabled or blocked by the clan rule, and the test
    // further down then hides the sell button.
    int price = 0;
    if (enabled && !clanBlock_ && mainAwards_ && mainAwards_->getIsVisible()) {
        price = mainAwards_->getSellPrice();
        // The sum is clamped, so two large prices cannot overflow into a negative one that would
        // hide the button.
        if (additionalAwards_ && additionalAwards_->getIsVisible())
            price = Utils::addClamped(price, additionalAwards_->getSellPrice());
    }
    Task const* task = World::sharedInstance().getTaskById(taskId_);
    if (price <= 0 || !task || !task->get<"optionalAward">()) {
        sell_->setIsVisible(false);
        return;
    }
    sell_->setIsVisible(true);
    // The button's body is rebuilt on each call because the price follows the selected rewards.
    auto body = GUIFrame::frameAuto();
    body->setLayout(LayoutRow, int(XY(4)));
    body->setClientMargin(int(XY(4)), int(XY(0)), int(XY(12)), int(XY(0)));
    body->addWidget(GUILabel::labelWithString(Morvik::translate("Продать награду за"),
                                              "static/data/font/small_gradient.fnt", 0, 0, true));
    auto money = GUIMoney::createMoneyWithSize(false, false, {});
    money->setMoney(price, true);
    body->addWidget(money);
    sell_->initWithWidget(tilesetForButton("Yellow"), body);
    buttonsFrame_->updateLayout();
}

// Asks first only when the extra reward is on display but not earned, as finishing now would
// forfeit it. Otherwise the command goes out at once.
void GUITaskContent::onButtonFinish() {
    if (!additionalAwards_ || !additionalAwards_->getIsVisible() || additionalEarned_) {
        finishFunc();
        return;
    }
    taskAlert(Morvik::translate("Вы уверены, что хотите завершить задание не забрав "
                                "дополнительную награду?"),
              yesNo(kTagFinish));
}

bool GUITaskContent::finishFunc() {
    Task const* task = World::sharedInstance().getTaskById(taskId_);
    // sellChosen_ is a member so that the choice outlives the confirmation. Selling also requires
    // the sell button to be visible still when the command is sent.
    bool const sellItems =
        task && task->get<"optionalAward">() && sell_->getIsVisible() && sellChosen_;
    auto const chosen = [](std::shared_ptr<GUIAwardList> const& list) {
        // A missing or hidden list reports 0, the same value as no choice.
        return list && list->getIsVisible() ? list->getSelectedAwardId() : 0;
    };
    int const seq = Morvik::Network::Default::Request::cmdTaskFinish(
        taskId_, chosen(mainAwards_), chosen(additionalAwards_), sellItems);
    // A command the session refused leaves the window for another try.
    if (seq == -1) return false;
    scheduleCloseModule(kClosedModule);
    return true;
}

// As in finishFunc, a result of -1 keeps the window open and returns false.
bool GUITaskContent::cancelFunc() {
    if (Morvik::Network::Default::Request::cmdTaskCancel(taskId_) == -1) return false;
    scheduleCloseModule(kClosedModule);
    return true;
}

void GUITaskContent::showClanAlert_() {
    taskAlert(Morvik::translate("Это клановое задание, Вы должны быть лидером клана для его "
                                "завершения."),
              {});
}

void GUITaskContent::openEventPopup_() {
    Gui::PopupParams params(kEventPopup, GUIEventTaskFrame::eventTaskFrame(taskId_), event_);
    params.sides = {Gui::SideBottom};
    // Touches in the item information belong to the popup: a look at an
    // offered item does not close it.
    WindowsScreenPort& screen = *WindowsScreenPort::currentOrNone();
    // The item window is optional: if the lookup or the cast gives null, the popup opens without
    // it.
    if (auto info = std::dynamic_pointer_cast<GUIFrame>(screen.getModuleByName("itemInfoWindow")))
        params.touchWidgets.push_back(info);
    screen.openPopup(params);
}

void GUITaskContent::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
    if (evt != EvtWidgetPush) return;
    if (sender && sender == event_.get()) {
        openEventPopup_();
        return;
    }
    switch (eventId) {
    case kTagSell:
        if (clanBlock_) {
            showClanAlert_();
            return;
        }
        // Set before onButtonFinish, which may send the command immediately. The finish case
        // clears it, so an abandoned sale cannot turn a later plain finish into a sale.
        sellChosen_ = true;
        onButtonFinish();
        break;
    case kTagFinish:
        if (clanBlock_) {
            showClanAlert_();
            return;
        }
        sellChosen_ = false;
        onButtonFinish();
        break;
    case kTagMainAward:
    case kTagAdditionalAward:
        updateAwardSelection();
        break;
    case kTagCancel:
        // Nothing is sent here, the player is only asked. Without a template there is no title to
        // show, and the push has no effect.
        if (Task const* task = World::sharedInstance().getTaskById(taskId_))
            taskAlert(Morvik::format(
                          Morvik::translate("Вы уверены, что хотите отказаться от задания %s?"),
                          task->get<"title">()),
                      yesNo(kTagCancel));
        break;
    default:
        break;
    }
}
