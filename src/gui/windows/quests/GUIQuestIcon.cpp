// GUIQuestIcon and GUIQuestItem. GL thread only.
#include "gui/windows/quests/GUIQuestIcon.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/windows/quests/QuestPictures.h"
#include "templates/Npc.h"
#include "templates/TaskTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Put in front of a file name made of a state and a colour: "circleFrame" with "Gold" gives
// static/data/gui/quests/circleFrameGold.png.
constexpr char const* kQuests = "static/data/gui/quests/";

// The task is looked up each time instead of being kept, so no pointer outlives a change to the
// player's tasks. Callers must handle null.
TaskVO const* playerTask(int taskId) {
    return World::sharedInstance().user().getTaskVOById(taskId);
}

// Whole seconds from now to a server moment (whole seconds too).
int secondsUntil(int moment) {
    // Negative once the moment has passed: 1000 seen at 1003 gives −3. The clientUpdate methods
    // raise that to 0 before showing it.
    return Utils::toIntClamped(double(moment) - Morvik::ServerTime::now());
}

} // namespace

// ---- GUIQuestIcon -----------------------------------------------------------------

std::shared_ptr<GUIQuestIcon> GUIQuestIcon::questIcon(int taskId) {
    // setTaskId uses the child sprites without checking them, so init_construct must have run by
    // then.
    auto icon = Morvik::create<GUIQuestIcon>();
    icon->setTaskId(taskId);
    return icon;
}

GUIQuestIcon::GUIQuestIcon() = default;

GUIQuestIcon::~GUIQuestIcon() = default;

// Creates every part once and hides the marks and the timer. refreshTask later only swaps
// pictures, visibility and positions, so it can be called as often as the task changes.
void GUIQuestIcon::init_construct() {
    GUIFrame::init_construct();
    picture_ = GUILazySprite::lazySprite("", 0);
    addChild(picture_, 0);
    frame_ = GUIBatchSprite::batchSprite("", 1);
    addChild(frame_, 0);
    checkMark_ = GUISprite::spriteWithName("");
    checkMark_->setIsVisible(false);
    addChild(checkMark_, 2);
    eyeMark_ = GUISprite::spriteWithName("static/data/gui/quests/eye3.png");
    eyeMark_->setIsVisible(false);
    addChild(eyeMark_, 3);
    exclamationMark_ = GUISprite::spriteWithName("");
    exclamationMark_->setIsVisible(false);
    addChild(exclamationMark_, 3);
    timerLabel_ = GUILabel::labelWithString("", "static/data/font/small_gradient.fnt", 0, 0, false);
    timerLabel_->setIsVisible(false);
    addChild(timerLabel_, 4);
    setIsTransparent(false);
}

// The NPC's portrait is loaded here and not in refreshTask, so later refreshes don't load it
// again. A task without a template, or with an unknown NPC, keeps the picture it had.
void GUIQuestIcon::setTaskId(int taskId) {
    taskId_ = taskId;
    setId(taskId);
    refreshTask();
    TaskVO const* task = playerTask(taskId);
    Task const* tpl = task ? task->getArticle() : nullptr;
    if (!tpl) return;
    if (Npc const* npc = World::sharedInstance().getNpcById(tpl->get<"npc">()))
        picture_->loadImage(npc->get<"iconMobile">(), 0);
}

// Redraws the whole state from the task's current data. If the player no longer has the task, the
// icon keeps its last look.
void GUIQuestIcon::refreshTask() {
    TaskVO const* task = playerTask(taskId_);
    if (!task) return;
    Task const* tpl = task->getArticle();
    std::string const color = tpl ? Quests::taskColor(*tpl) : "Gold";
    // Read once, so that all the comparisons below use the same moment.
    double const now = Morvik::ServerTime::now();

    // Everything is hidden first because the branches below only switch marks on. Without this, a
    // mark from an earlier state would remain.
    exclamationMark_->setIsVisible(false);
    checkMark_->setIsVisible(false);
    eyeMark_->setIsVisible(false);
    timerLabel_->setIsVisible(false);

    // The icon takes the size of its frame picture. This must happen before the marks, timer and
    // portrait are placed, since they are positioned from getWidth and getHeight.
    auto setFrame = [this](std::string const& name) {
        frameName_ = name;
        frame_->setSprite(name, 1);
        setWidthAndHeight(frame_->getWidth(), frame_->getHeight());
        frame_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    };
    // A finished task whose assign time still lies ahead gets the plain frame and no check mark.
    // The same time test holds back the exclamation mark of a new task.
    if (task->getFinish() && task->getAssignTime() < now) {
        setFrame(kQuests + std::string("circleFrameHighlight") + color + ".png");
        checkMark_->setSprite(kQuests + std::string("checked") + color + ".png", false);
        checkMark_->setIsVisible(true);
        checkMark_->setPosition(getWidth(), 0, AnchorRight | AnchorBottom);
    } else {
        setFrame(kQuests + std::string("circleFrame") + color + ".png");
        if (task->getNewTask() && task->getAssignTime() < now) {
            exclamationMark_->setSprite(kQuests + std::string("exclamation") + color + ".png",
                                        false);
            exclamationMark_->setIsVisible(true);
            exclamationMark_->setPosition(0, getHeight(), AnchorLeft | AnchorTop);
        }
    }
    // The eye and the exclamation mark share the upper left corner, and the exclamation mark wins.
    // The check mark sits in the lower right, so it can appear together with the eye.
    if (task->getFollowGoal() != 0 && !exclamationMark_->getIsVisible()) {
        eyeMark_->setSprite(kQuests + std::string("eye") + color + ".png", false);
        eyeMark_->setIsVisible(true);
        eyeMark_->setPosition(1, getHeight(), AnchorLeft | AnchorTop);
    }
    // An expire time of 0 or one already past leaves the timer hidden, which also keeps
    // clientUpdate from counting.
    if (task->getExpireTime() > now) {
        expiryMoment_ = Utils::toIntClamped(task->getExpireTime());
        secondsLeft_ = secondsUntil(expiryMoment_);
        timerText_ = Utils::secondsToStr(secondsLeft_, true, 2);
        timerLabel_->setString(timerText_);
        timerLabel_->setIsVisible(true);
        timerLabel_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    }
    picture_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
}

void GUIQuestIcon::setOpacity(int opacity) {
    // Clamping comes before the narrowing to eight bits, which would otherwise wrap: 300 would
    // turn into 44 and −1 into 255.
    auto const value = std::uint8_t(std::clamp(opacity, 0, 255));
    frame_->setOpacity(value);
    picture_->setOpacity(value);
    checkMark_->setOpacity(value);
    eyeMark_->setOpacity(value);
    exclamationMark_->setOpacity(value);
    timerLabel_->setOpacity(value);
}

// Darkens the frame and portrait while the icon is touched or pointed at; the marks and the timer
// keep their colours. The null checks allow a call before init_construct has created the sprites.
void GUIQuestIcon::updateColors() {
    engine::Color3B const tint = getIsTouched() || getIsMouseOver()
                                     ? engine::Color3B{196, 196, 196}
                                     : engine::Color3B{255, 255, 255};
    if (frame_) frame_->setColor(tint);
    if (picture_) picture_->setColor(tint);
}

void GUIQuestIcon::setIsTouched(bool touched) {
    // The base class stores the flag first, because updateColors reads it back. Releasing a touch
    // with the mouse still over the icon leaves it dark.
    GUIFrame::setIsTouched(touched);
    updateColors();
}

void GUIQuestIcon::setIsMouseOver(bool over) {
    GUIFrame::setIsMouseOver(over);
    updateColors();
}

// Compares the seconds first and then the text, so the label is only set when what it shows really
// changes. After expiry the value stays at 0; hiding the timer is left to refreshTask.
void GUIQuestIcon::clientUpdate(float dt) {
    if (timerLabel_ && timerLabel_->getIsVisible()) {
        int const seconds = secondsUntil(expiryMoment_);
        if (seconds != secondsLeft_) {
            secondsLeft_ = std::max(seconds, 0);
            std::string text = Utils::secondsToStr(secondsLeft_, true, 2);
            if (text != timerText_) {
                timerText_ = std::move(text);
                timerLabel_->setString(timerText_);
            }
        }
    }
    GUIFrame::clientUpdate(dt);
}

// ---- GUIQuestItem -----------------------------------------------------------------

GUIQuestItem::GUIQuestItem(int taskId) : GUISpriteButton(std::string()), taskId_(taskId) {}

GUIQuestItem::~GUIQuestItem() = default;

// Used for the first text and for each update, so clientUpdate compares strings built in the same
// way.
std::string GUIQuestItem::formatCountdown_(int seconds) {
    return Morvik::format("%s: %s", Morvik::translate("Доступен через"),
                          Utils::secondsToStr(seconds, true, 2));
}

// Level, countdown and title are chosen from the task as it is now. Afterwards clientUpdate
// changes only the countdown text. Without a task the item shows just its background and icon.
void GUIQuestItem::init_construct() {
    GUISpriteButton::init_construct();
    setSprite("static/data/gui/quests/questItemBack.png", false);
    setImageScale(1.2f);
    // Read after the sprite and its scale are set, since the whole layout below is derived from
    // this size.
    int const width = getWidth(), height = getHeight();

    questIcon_ = GUIQuestIcon::questIcon(taskId_);
    questIcon_->setPosition(int(XY(8)), height / 2, AnchorLeft | AnchorCenterY);
    addChild(questIcon_, 2);

    TaskVO const* task = playerTask(taskId_);
    Task const* tpl = task ? task->getArticle() : nullptr;
    if (!task) return;

    // Room for the icon with 8 on either side. Leaving scaling aside, an item 300 wide with an
    // icon of 60 gives 76, and the text is 300 − 8 − 76 = 216 wide, ending 8 before the right
    // edge.
    int const iconRoom = questIcon_->getWidth() + int(XY(16));
    auto text = GUIFrame::frame(width - int(XY(8)) - iconRoom, height - int(XY(4)) - int(XY(4)));
    text->setPosition(iconRoom, height / 2, AnchorLeft | AnchorCenterY);
    text->setLayout(GUIFrame::LayoutColumn, 0);
    text->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    addChild(text, 1);

    engine::Color3B const color = Gui::Default::Color("title");
    // Level 0 stands for no level, and a missing template is treated the same way: the label is
    // left out.
    int const level = tpl ? tpl->get<"level">() : 0;
    if (level != 0) {
        levelLabel_ =
            GUILabel::labelWithString(Morvik::format("%i %s", level, Morvik::translate("уровень")),
                                      Gui::Default::Font::normalFont(), 0, 0, false);
        levelLabel_->setColor(color);
        text->addWidget(levelLabel_, 0, 2);
    }
    // The countdown exists only if the task is still to be assigned when the item is built.
    // clientUpdate uses the label's presence as its switch.
    if (task->getAssignTime() > Morvik::ServerTime::now()) {
        availabilityMoment_ = Utils::toIntClamped(task->getAssignTime());
        secondsLeft_ = secondsUntil(availabilityMoment_);
        countdownText_ = formatCountdown_(secondsLeft_);
        countdownLabel_ = GUILabel::labelWithString(countdownText_,
                                                    Gui::Default::Font::normalFont(), 0, 0, false);
        countdownLabel_->setColor(color);
        text->addWidget(countdownLabel_, 0, 3);
    }
    // Created last because one of its arguments depends on whether there is a countdown. Its
    // position number 1 still puts it ahead of the level (2) and the countdown (3).
    titleLabel_ = GUILabel::labelWithString(
        tpl ? tpl->get<"title">() : std::string(), Gui::Default::Font::normalFont(),
        std::max(text->getClientWidth(), 0), 0, countdownLabel_ != nullptr);
    titleLabel_->setLineSpace(-10);
    titleLabel_->setColor(color);
    text->addWidget(titleLabel_, 0, 1);
}

// Once the moment has passed the countdown stays at 0. The label isn't removed here, so the item
// has to be built again to lose it.
void GUIQuestItem::clientUpdate(float dt) {
    if (countdownLabel_) {
        int const seconds = secondsUntil(availabilityMoment_);
        if (seconds != secondsLeft_) {
            secondsLeft_ = std::max(seconds, 0);
            std::string text = formatCountdown_(secondsLeft_);
            if (text != countdownText_) {
                countdownText_ = std::move(text);
                countdownLabel_->setString(countdownText_);
            }
        }
    }
    GUISpriteButton::clientUpdate(dt);
}
