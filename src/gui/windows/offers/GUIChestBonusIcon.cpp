// GUIChestBonusIcon: the online-time chest and the VIP offer. GL thread.
#include "gui/windows/offers/GUIChestBonusIcon.h"

#include "app/bus/Model.h"
#include "app/text/Translate.h"
#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/windows/WindowsScreenPort.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "templates/Npc.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Player-state events and a tick about once a second drive one small state machine. reevaluate_
// picks the mode from the user record and opens or closes the icon; refreshCountdown_ then
// rewrites the label and moves the icon to collectable when the chest falls due. mode_ holds what
// is offered and isCountdownActive_ whether it is still counting; a tap reads both to choose
// between collecting, opening the sale and explaining the wait. A due chest wins over the VIP
// offer. The label and VIP frame must exist before any of this runs, because setOpenChest uses
// them unchecked.
constexpr char const* kChestClosed = "static/data/gui/onlineBonus/chestClosed.png";
constexpr char const* kChestOpened = "static/data/gui/onlineBonus/chestOpened.png";
constexpr int kUserInfo = 102;
constexpr int kAttributes = 157;
constexpr int kOnlineChest = 164;

// Seconds until the online chest is due (≤ 0: due), whole seconds.
int chestSecondsLeft() {
    // The stored time is a moment on the same clock as getTime(): 1000 stored against a clock of
    // 940 gives 60 seconds, and 0 once the clock reads 1000, which already counts as due.
    double const time = World::sharedInstance().user().getOnlineBonus().get<"time">();
    return Utils::toIntClamped(time - Morvik::Network::Default::getTime());
}

// Visibility is tested first, so a past time on a chest the player does not have is not taken for
// a due one.
bool chestDue() {
    return World::sharedInstance().user().isChestBonusVisible() && chestSecondsLeft() <= 0;
}

} // namespace

GUIChestBonusIcon::GUIChestBonusIcon() : GUIFrame(int(XY(200)), int(XY(146))) {}

GUIChestBonusIcon::~GUIChestBonusIcon() = default;

void GUIChestBonusIcon::init_construct() {
    GUIFrame::init_construct();
    setModuleName("chestBonusIcon");
    setLayout(LayoutColumn);
    setLayoutAnchor(AnchorCenterX | AnchorBottom);
    setDelaydOpenAfterFight(true);

    // The picture comes later, from setOpenChest or onOpen, so a closed icon holds none.
    chestSprite_ = GUISprite::spriteWithName("");
    addWidget(chestSprite_, -1);

    timeLabel_ = GUILabel::labelWithString("", "static/data/font/small_bold.fnt", int(XY(240)), 1,
                                           false);
    timeLabel_->setColor(Gui::Default::Color("standart"));
    timeLabel_->setIsPined(true);
    timeLabel_->setPosition(getClientWidth() / 2, int(XY(14)), AnchorCenterX | AnchorCenterY);
    addWidget(timeLabel_);

    vipFrame_ = GUIFrame::frameAuto();
    vipFrame_->setLayout(LayoutColumn);
    vipFrame_->setLayoutAnchor(AnchorCenterX | AnchorBottom);
    vipFrame_->setClientMargin(0, 0, 0, 0);
    // Hidden until setOpenChest finds the VIP mode.
    vipFrame_->setIsHidden(true);
    vipFrame_->setIsPined(true);
    vipFrame_->setPosition(getWidth() / 2, int(XY(100)), AnchorCenterX | AnchorCenterY);
    auto vip = GUILabel::labelWithString(Morvik::translate("VIP\nпредложение"),
                                         "static/data/font/small_gradient.fnt", int(XY(240)), 1,
                                         false);
    vip->setLineSpacing(-int(XY(10)));
    vipFrame_->addWidget(vip);
    addWidget(vipFrame_);

    setDelegate(this, 0);
    // All three codes lead to the same full recomputation in reevaluate_, so the order in which
    // they arrive does not matter.
    for (int code : {kOnlineChest, kAttributes, kUserInfo})
        Model::sharedInstance()->addEventListener(static_cast<Evt>(code), this);
}

// Callers set mode_ before calling this, since the VIP frame's visibility is derived from it here.
// The flag is stored even while the icon is closed, and onOpen turns it into a picture later.
void GUIChestBonusIcon::setOpenChest(bool open) {
    isChestOpened_ = open;
    if (chestSprite_ && isOpen()) chestSprite_->setSprite(open ? kChestOpened : kChestClosed, false);
    timeLabel_->setColor(Gui::Default::Color(open ? "green" : "standart"));
    vipFrame_->setIsHidden(mode_ != VipOffer);
}

// Clearing isCountdownActive_ does two jobs: clientUpdate stops overwriting the label, and a tap
// now collects instead of showing the waiting message.
void GUIChestBonusIcon::setCollectable_() {
    mode_ = OnlineChest;
    setOpenChest(true);
    isCountdownActive_ = false;
    timeLabel_->setString(Morvik::translate("Можно собрать"));
}

// Priority is due chest, VIP sale, waiting chest, nothing. With 90 seconds left on the chest and a
// sale action id of 7, the icon shows the sale with the opened picture; with the id at 0 it shows
// the closed chest and counts down from 90.
void GUIChestBonusIcon::reevaluate_() {
    UserVO const& user = World::sharedInstance().user();
    int const vipActionId = user.getNpcActionIdVipChest();
    bool const hasChest = user.isChestBonusVisible();
    if (hasChest && chestSecondsLeft() <= 0) {
        setCollectable_();
    } else {
        // Switches ticking back on after a collectable state; the label text itself is written by
        // refreshCountdown_.
        isCountdownActive_ = true;
        if (vipActionId != 0) {
            mode_ = VipOffer;
            setOpenChest(true);
        } else if (hasChest) {
            mode_ = OnlineChest;
            setOpenChest(false);
        } else {
            mode_ = Hidden;
        }
    }
    // Runs after the mode and the opened flag are settled, because onOpen picks the picture from
    // that flag.
    if (mode_ == Hidden)
        close();
    else
        open();
}

void GUIChestBonusIcon::refreshCountdown_() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    double const now = Morvik::Network::Default::getTime();
    if (mode_ == VipOffer) {
        // The action template names the user attribute that holds the end of the sale, so the end
        // time takes two lookups. When the action is not found the label keeps its last text.
        if (NpcAction const* action = world.getNpcActionById(user.getNpcActionIdVipChest()))
            timeLabel_->setString(Utils::secondsToStr(
                Utils::toIntClamped(user.getAttr(action->get<"attrActionFinish">()) - now), false,
                2));
        // The chest can fall due while the sale is on show; this check lets it take over without
        // waiting for an event.
        if (chestDue()) setCollectable_();
    } else if (mode_ == OnlineChest && user.isChestBonusVisible()) {
        // Read once, so the test and the label use the same value.
        int const left = chestSecondsLeft();
        if (left <= 0)
            setCollectable_();
        else
            timeLabel_->setString(Utils::secondsToStr(left, false, 2));
    }
}

void GUIChestBonusIcon::clientUpdate(float dt) {
    if (isCountdownActive_) {
        refreshTimeLeft_ -= dt;
        if (refreshTimeLeft_ <= 0) {
            refreshCountdown_();
            // Restarts from a full second instead of carrying the overshoot: with frames of 0.4
            // the count goes 0.6, 0.2, -0.2 and fires after 1.2 seconds.
            refreshTimeLeft_ = 1;
        }
    }
    GUIWidget::clientUpdate(dt);
}

void GUIChestBonusIcon::collect_() {
    // The chest stays when the session refuses the command: the player can
    // tap again instead of losing it.
    if (Morvik::Network::Default::Request::getBonus("online") == -1) return;
    UserVO& user = World::sharedInstance().user();
    // Reached only when the command was not refused, so local state changes after a successful
    // send.
    user.setOnlineBonusTime(0);
    if (user.getNpcActionIdVipChest() != 0) {
        mode_ = VipOffer;
        setOpenChest(true);
        isCountdownActive_ = true;
    } else {
        // This runs inside the icon's own tap handling, so the close is scheduled, not made on the
        // spot. The name must match the one given to setModuleName.
        scheduleCloseModule("chestBonusIcon");
    }
}

void GUIChestBonusIcon::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt != EvtWidgetPush) return GUIFrame::onWidgetAction(sender, eventId, evt, param);
    if (mode_ == VipOffer) {
        WindowsScreenPort::currentOrNone()->openNpcAction(
            World::sharedInstance().user().getNpcActionIdVipChest());
    } else if (mode_ == OnlineChest && !isCountdownActive_) {
        collect_();
    } else if (mode_ == OnlineChest) {
        WindowsScreenPort::currentOrNone()->showInfoWindow(
            Morvik::translate("Внимание"),
            Morvik::translate(
                "Оставайтесь в игре указанное время и вы получите щедрую награду."));
    }
}

void GUIChestBonusIcon::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    int const code = static_cast<int>(evt);
    // The same codes from another sender do not recompute the mode, but they still reach the base
    // class below.
    if (sender == Model::sharedInstance().get() &&
        (code == kUserInfo || code == kAttributes || code == kOnlineChest))
        reevaluate_();
    GUIWidget::onEvent(evt, sender, data);
}

void GUIChestBonusIcon::setColor(engine::Color3B const& color) {
    GUIWidget::setColor(color);
    // Passes the tint on to the picture, which is how the grey of setIsTouched reaches it. The
    // check covers calls made before init_construct has built the sprite.
    if (chestSprite_) chestSprite_->setColor(color);
}

void GUIChestBonusIcon::onOpen() {
    GUIFrame::onOpen();
    if (chestSprite_) chestSprite_->setSprite(isChestOpened_ ? kChestOpened : kChestClosed, false);
}

void GUIChestBonusIcon::onClose() {
    GUIFrame::onClose();
    if (chestSprite_) chestSprite_->clearSprite();
}

void GUIChestBonusIcon::setIsTouched(bool touched) {
    GUIWidget::setIsTouched(touched);
    // Half brightness while pressed; release sets plain white, replacing any tint set before the
    // touch.
    setColor(touched ? engine::Color3B{128, 128, 128} : engine::Color3B{255, 255, 255});
}
