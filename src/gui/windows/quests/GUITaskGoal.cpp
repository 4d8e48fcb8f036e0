// GUITaskGoal and GUITaskGoalsContainer. GL thread only.
#include "gui/windows/quests/GUITaskGoal.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/quests/GUITaskGoalAdditionalInfo.h"
#include "network/commands/GameCommands.h"
#include "templates/AreaTemplates.h"
#include "templates/TaskTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <list>

namespace {

// Used for the optional marker and for the description of an optional goal that is not reached
// yet.
constexpr engine::Color3B kGrey{51, 51, 51};
// Both row backgrounds, the yellow frame of a reached goal and the plain panel, go under this one
// key, so removing the key clears whichever was set last.
constexpr int kSkinKey = 0;

std::shared_ptr<GUILabel> rowLabel(int width) {
    return GUILabel::labelWithString("", Gui::Default::Font::normalFont(), width, 0, false);
}

// The text is translated in here, so callers pass the source string and must not translate it
// first.
std::shared_ptr<GUILabel> oneLine(std::string const& text, engine::Color3B const& color) {
    auto label = GUILabel::labelWithString(Morvik::translate(text),
                                           Gui::Default::Font::normalFont(), 0, 0, true);
    label->setColor(color);
    return label;
}

} // namespace

// The optional flag outweighs the order: a required goal with order 5 comes before an optional one
// with order 1. The id settles ties, so two goals with the same order keep the same places each
// time the list is built.
bool sortGoals(GoalVO const& a, GoalVO const& b) {
    TaskGoal const* ga = a.getArticle();
    TaskGoal const* gb = b.getArticle();
    if (!ga || !gb) return false;
    bool const oa = ga->get<"optional">();
    bool const ob = gb->get<"optional">();
    if (oa != ob) return !oa;
    if (ga->get<"order">() != gb->get<"order">()) return ga->get<"order">() < gb->get<"order">();
    return ga->get<"id">() < gb->get<"id">();
}

bool notAvailableMobile(TaskGoal const* goal) {
    return goal && goal->get<"notAvailableMobile">();
}

// ---- GUITaskGoal --------------------------------------------------------------

std::shared_ptr<GUITaskGoal> GUITaskGoal::taskGoal(int width) {
    return Morvik::create<GUITaskGoal>(width);
}

GUITaskGoal::GUITaskGoal(int width) : width_(width) {}

GUITaskGoal::~GUITaskGoal() = default;

// Creates every widget of the row once and hides the ones that depend on the goal's state.
// refreshGoal later only switches, fills and places them, so it can run any number of times on the
// same row.
void GUITaskGoal::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, int(XY(80)));
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);

    // The button has to exist before the margins are set, because its width is part of the left
    // margin. The margin is 24 plus that width, and refreshGoal puts the button at 12, which
    // leaves 12 on either side of it.
    follow_ = GUISpriteButton::buttonWithName("static/data/gui/quests/eye1.png");
    follow_->setDelegate(this, kTagFollow);
    follow_->setIsPined(true);
    follow_->setIsVisible(false);
    setClientMargin(int(XY(24)) + follow_->getWidth(), int(XY(6)), int(XY(16)), int(XY(6)));

    // The client width is read after setClientMargin, so the labels do not run under the follow
    // button.
    place_ = rowLabel(getClientWidth());
    place_->setColor(Gui::Default::Color("standart"));
    // Both labels carry the follow button's tag, so a push on the text toggles following just like
    // a push on the eye.
    place_->setDelegate(this, kTagFollow);
    addWidget(place_);
    description_ = rowLabel(getClientWidth());
    description_->setDelegate(this, kTagFollow);
    addWidget(description_);
    addWidget(follow_);

    done_ = oneLine("Выполнена", Gui::Default::Color("green"));
    done_->setIsVisible(false);
    addChild(done_);
    check_ = GUISprite::spriteWithName("static/data/gui/icons/checkBigIcon.png");
    check_->setIsVisible(false);
    addChild(check_);

    buy_ = GUIFrameButton::buttonEmpty();
    // The buy and skip buttons share the tag 0, so onWidgetAction tells them apart by the sender
    // pointer.
    buy_->setDelegate(this, 0);
    buy_->setIsVisible(false);
    buy_->setIsPined(true);
    addWidget(buy_);
    skip_ = makeFrameButton(Morvik::translate("Пропустить"), "Green");
    skip_->setDelegate(this, 0);
    skip_->setIsVisible(false);
    skip_->setIsPined(true);
    addWidget(skip_);
    details_ = GUITaskGoalAdditionalInfo::taskGoalAdditionalInfo();
    details_->setIsVisible(false);
    details_->setIsPined(true);
    addWidget(details_);
    optional_ = oneLine("Дополнительная", kGrey);
    optional_->setIsVisible(false);
    addChild(optional_);
}

void GUITaskGoal::setGoal(int goalId) {
    goalId_ = goalId;
    refreshGoal();
}

// There is no separate flag: the visibility of the done label is the state. Hiding that label for
// any other reason would also change what isAllGoalsFinished returns.
bool GUITaskGoal::isFinish() const {
    return done_->getIsVisible();
}

// Rebuilds the row from the player state in a fixed order: clear, look up, switch widgets while
// subtracting their widths from the text width, set the texts, lay out, then place the side
// widgets by hand. The texts come after the switching because their wrapping width depends on
// which widgets are shown.
void GUITaskGoal::refreshGoal() {
    setModuleName("task_goal_" + std::to_string(goalId_));
    // Cleared before the lookup, so a row whose goal or task is gone shows no old text and no old
    // shortcut buttons.
    description_->setString("");
    place_->setString("");
    details_->clearData();
    // An earlier refresh may have fixed the height at the minimum; without this the row could not
    // grow with a longer text.
    setIsAutoHeight(true);

    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    // Each lookup depends on the one before: the goal gives its template, and the template's task
    // id gives the task. The check below therefore also covers a missing template.
    GoalVO const* goal = user.getGoalVOById(goalId_);
    TaskGoal const* tpl = goal ? goal->getArticle() : nullptr;
    TaskVO const* task = tpl ? user.getTaskVOById(tpl->get<"taskId">()) : nullptr;
    if (!goal || !task) return;

    int w = getClientWidth();
    std::string text = tpl->get<"description">();
    // A target of 0 means the goal has no counter. With a target of 10 and a count of 3, the hint
    // and "3/10" follow the description in brackets.
    if (int const target = tpl->get<"goalCounterHint">(); target != 0)
        text = Morvik::format("%s (%s: %ld/%ld)", tpl->get<"description">(), tpl->get<"goalHint">(),
                              long(goal->getCount()), long(target));
    std::string placeText;
    // True for a goal that cannot be done on mobile, as the text below tells the player. Once such
    // a goal is reached, the area title is shown instead.
    bool const mobileOnly = tpl->get<"notAvailableMobile">();
    if (mobileOnly && !goal->getReached()) {
        placeText = Morvik::translate(
            "Цель не доступна на мобильных устройствах. Вы можете выполнить цель в браузерной "
            "версии игры, или нажать кнопку \"Пропустить\"");
    } else if (Area const* area = world.getAreaById(tpl->get<"areaId">())) {
        placeText = area->get<"title">();
    }
    // Both branches below add a background under this key, so the old one is taken off first.
    removeTileset(kSkinKey);

    bool const optional = tpl->get<"optional">();
    if (goal->getReached()) {
        description_->setColor(Gui::Default::Color("green"));
        done_->setIsVisible(true);
        check_->setIsVisible(true);
        for (GUIWidget* hide :
             {static_cast<GUIWidget*>(follow_.get()), static_cast<GUIWidget*>(buy_.get()),
              static_cast<GUIWidget*>(skip_.get()), static_cast<GUIWidget*>(details_.get()),
              static_cast<GUIWidget*>(optional_.get())})
            hide->setIsVisible(false);
        // The shortcut buttons are not refilled in this branch, and clearData above has already
        // reset their rate flag, so the place text is still set below.
        addTileset(Tileset::tilesetWithPattern(
            kSkinKey, "static/data/gui/tilesets/general/frames/panel_yellow_", 8));
        w -= int(XY(8)) + done_->getWidth();
    } else {
        description_->setColor(optional ? kGrey : Gui::Default::Color("brown"));
        done_->setIsVisible(false);
        check_->setIsVisible(false);
        // Following needs something to highlight, so a goal with an empty "hilights" gets no eye.
        bool const followable = !tpl->get<"hilights">().empty() && !mobileOnly;
        follow_->setIsVisible(followable);
        if (followable) {
            bool const followed = task->getFollowGoal() == goalId_;
            follow_->loadImage(followed ? "static/data/gui/quests/eye2.png"
                                        : "static/data/gui/quests/eye1.png",
                               0);
            follow_->setTextAlt(
                Morvik::translate(followed ? "Выключить слежение" : "Включить слежение"), false);
            follow_->setModuleName(followed ? "button_task_unfollow_" + std::to_string(goalId_)
                                            : "button_task_follow" + std::to_string(goalId_));
        }
        // setData only adds buttons and relies on the clearData above to avoid doubles. It must
        // also run before isRateTheGame is read, as it sets that flag.
        details_->setData(goalId_);
        // An empty frame stays hidden, so it takes no width from the text and no place in the row
        // below.
        details_->setIsVisible(details_->getWidgetCount() > 0);
        if (details_->getIsVisible()) w -= int(XY(8)) + details_->getWidth();
        bool const rate = details_->isRateTheGame();
        skip_->setIsVisible(false);
        buy_->setIsVisible(false);
        // Skip wins over buy: a goal that is unavailable on mobile and also has a price shows only
        // skip. A rate-the-game goal shows neither, because its own button already sends the buy
        // command.
        if (mobileOnly && !rate) {
            skip_->setIsVisible(true);
            w -= int(XY(8)) + skip_->getWidth();
        } else if (tpl->get<"price">() != 0 && tpl->get<"moneyType">() != 0 && !rate) {
            bool const premium = tpl->get<"moneyType">() == world.getEnum("moneyType", "real");
            buy_->initWithMoney("Green", Morvik::translate("Выполнить за"), true,
                                tpl->get<"price">(), premium);
            buy_->setIsVisible(true);
            w -= int(XY(8)) + buy_->getWidth();
        }
        optional_->setIsVisible(optional);
        if (optional) w -= int(XY(8)) + optional_->getWidth();
        addTileset(Tileset::tilesetWithPattern(kSkinKey, "static/data/gui/panels/panel10", 8));
    }
    // The side widgets can need more than the row has. With a client width of 300, a 180 button
    // and a 150 marker, each with a gap of 8, leave -46, which becomes 0.
    w = std::max(w, 0);
    description_->setStringWithAlign(text, w, 0, false);
    // A rate-the-game row keeps the place line empty, as cleared above.
    if (!details_->isRateTheGame()) place_->setStringWithAlign(placeText, w, 0, false);
    updateLayout();

    // Short rows are raised to a minimum of 128: a row of 90 becomes 128, one of 200 stays. Auto
    // height is switched off first so that the next layout keeps the fixed value.
    if (getHeight() < int(XY(128))) {
        setIsAutoHeight(false);
        setHeight(int(XY(128)));
        updateLayout();
    }
    // Read only now, after the last layout, since everything below is centred on the final height.
    int const h = getHeight();
    // Places the visible side widgets from right to left in the order of the list. In a row 600
    // wide, a skip button of 100 has its right edge at 588, and the next widget's right edge is at
    // 480. Hidden widgets leave no gap.
    int x = getWidth() - int(XY(12));
    for (GUIWidget* widget :
         {static_cast<GUIWidget*>(skip_.get()), static_cast<GUIWidget*>(buy_.get()),
          static_cast<GUIWidget*>(details_.get()), static_cast<GUIWidget*>(optional_.get())}) {
        if (!widget->getIsVisible()) continue;
        widget->setPosition(x, h / 2, AnchorRight | AnchorCenterY);
        x -= int(XY(8)) + widget->getWidth();
    }
    bool const followable = follow_->getIsVisible();
    // The labels accept pushes only while the eye is shown; otherwise a reached goal or one
    // without highlights could be followed through its text.
    description_->setIsEnabled(followable);
    place_->setIsEnabled(followable);
    follow_->setPosition(int(XY(12)), h / 2, AnchorLeft | AnchorCenterY);
    // The check sits centred in the left margin, where the eye is otherwise; the two are never
    // shown together.
    check_->setPosition(getClientLeft() / 2, h / 2, AnchorCenterX | AnchorCenterY);
    done_->setPosition(getWidth() - getClientRight(), h / 2, AnchorRight | AnchorCenterY);
}

// Compares the price with the player's balance in the goal's own money type before sending. A
// balance equal to the price is enough; a smaller one leads to the alert with the bank button, and
// no command goes out.
void GUITaskGoal::buyGoal_() {
    World& world = World::sharedInstance();
    TaskGoal const* tpl = world.getTaskGoalById(goalId_);
    if (!tpl) return;
    if (world.user().getMoneyWithType(tpl->get<"moneyType">()) < tpl->get<"price">()) {
        if (auto screen = ScreenPort::current())
            screen->showAlert(
                Morvik::translate("Сообщение"),
                Morvik::translate("Недостаточно денег для покупки цели задания. Воспользуйтесь "
                                  "банком для пополнения своего счета."),
                {GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green",
                                       GUITaskGoalAdditionalInfo::kTagBank)},
                false, true, {});
        return;
    }
    Morvik::Network::Default::Request::cmdBuyTaskGoal(goalId_);
}

void GUITaskGoal::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
    if (evt != EvtWidgetPush) return;
    if (eventId == kTagFollow) {
        UserVO& user = World::sharedInstance().user();
        GoalVO const* goal = user.getGoalVOById(goalId_);
        TaskGoal const* tpl = goal ? goal->getArticle() : nullptr;
        TaskVO const* task = tpl ? user.getTaskVOById(tpl->get<"taskId">()) : nullptr;
        if (!task) return;
        // A push on the goal already followed sends 0, which ends the following; a push on another
        // goal replaces the followed one.
        user.setFollowGoal(task->getFollowGoal() == goalId_ ? 0 : goalId_, true);
    } else if (sender == buy_.get()) {
        buyGoal_();
    } else if (sender == skip_.get()) {
        // Skipping sends the same command as buying, but without the balance check of buyGoal_.
        Morvik::Network::Default::Request::cmdBuyTaskGoal(goalId_);
    }
}

// ---- GUITaskGoalsContainer -----------------------------------------------------

std::shared_ptr<GUITaskGoalsContainer> GUITaskGoalsContainer::goalsContainer(int width) {
    return Morvik::create<GUITaskGoalsContainer>(width);
}

GUITaskGoalsContainer::GUITaskGoalsContainer(int width)
    : GUIListPanel(false, false), width_(width) {}

void GUITaskGoalsContainer::init_construct() {
    GUIListPanel::init_construct();
    // The cap is 35 percent of the GUI height, rounded down, so 1000 gives 350. It is taken once
    // here and does not follow a later change of the GUI height.
    maxHeight_ = int(WindowsScreenPort::currentOrNone()->getGuiHeight() * 0.35);
    setWidth(width_);
}

void GUITaskGoalsContainer::clearContent() {
    clearList();
}

// Builds the rows anew from the player's task. An unknown task id leaves the list empty, and the
// panel is still resized to that.
void GUITaskGoalsContainer::setGoals(int taskId) {
    clearContent();
    if (TaskVO const* task = World::sharedInstance().user().getTaskVOById(taskId)) {
        std::list<GoalVO const*> goals;
        for (auto const& [id, goal] : task->getGoals()) goals.push_back(&goal);
        // Only pointers are sorted, so the player's goals are neither copied nor reordered.
        goals.sort([](GoalVO const* a, GoalVO const* b) { return sortGoals(*a, *b); });
        for (GoalVO const* goal : goals) {
            auto row = GUITaskGoal::taskGoal(getClientWidth());
            row->setGoal(goal->getTaskGoalId());
            addListItem(row);
        }
    }
    resizeByContent(true, true);
    // The cap comes after the resize, which would otherwise overwrite it. Short lists keep their
    // own height and longer ones scroll.
    if (maxHeight_ != 0 && getHeight() > maxHeight_) setHeight(maxHeight_);
}

// Updates the existing rows in place. Goals that were added or removed, or a changed order, need
// setGoals.
void GUITaskGoalsContainer::refreshGoals() {
    for (int i = 0; i < getListSize(); ++i)
        if (auto* row = dynamic_cast<GUITaskGoal*>(getListItem(i).get())) row->refreshGoal();
}

// Stops at the first match, as a goal has one row; an id without a row changes nothing.
void GUITaskGoalsContainer::refreshGoal(int goalId) {
    for (int i = 0; i < getListSize(); ++i) {
        auto* row = dynamic_cast<GUITaskGoal*>(getListItem(i).get());
        if (row && row->getGoalId() == goalId) {
            row->refreshGoal();
            return;
        }
    }
}

// Asks the rows and not the player state, so the rows must be refreshed after a goal changes
// before this answer is current. Rows of optional goals count too.
bool GUITaskGoalsContainer::isAllGoalsFinished() const {
    for (int i = 0; i < getListSize(); ++i) {
        auto* row = dynamic_cast<GUITaskGoal*>(getListItem(i).get());
        if (row && !row->isFinish()) return false;
    }
    return true;
}
