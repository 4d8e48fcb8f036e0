// GUITopBuffs and GUITopBuffsPanel. GL thread.
#include "gui/main/hud/GUITopBuffsPanel.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIBuffData.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// Builds the strips of effect icons under the top panel and divides the width between the player's
// and the opponent's. A strip is a scrolling list between two arrows; its own push and scroll
// events come back to onWidgetAction, while the model's events refill the player's buffs and the
// punishment icon. The panel drives both strips: setFightMode swaps the rows first and then hands
// out new widths. Fight effects are not filled here; callers fetch the effect row and fill it
// themselves.
enum : int { EvtPlayerReset = 98, EvtBuffs = 153, EvtPunishments = 245 };
constexpr char const* kBuffFrame = "static/data/gui/toppanel/buff_frame.png";
constexpr char const* kArrowOff = "static/data/gui/toppanel/buf_arrow0.png";
constexpr char const* kArrowOn = "static/data/gui/toppanel/buf_arrow1.png";

// A missing widget counts as width 0, so resizeWidth can serve the opponent's strip, which has no
// quick-buy button.
int widthOf(std::shared_ptr<GUIWidget> const& widget) {
    return widget ? widget->getWidth() : 0;
}

} // namespace

GUITopBuffs::~GUITopBuffs() = default;

void GUITopBuffs::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setIsTransparent(false);
    auto skin = addTileset(
        Tileset::tilesetWithPattern(0,
                                    own_ ? "static/data/gui/tilesets/toppanel2/top_bottom_left_"
                                         : "static/data/gui/tilesets/toppanel2/top_bottom_right_",
                                    8));
    // Without a tileset the strip has height 0.
    setHeight(skin ? skin->getTilesetHeight() : 0);
    setModuleName(own_ ? "my_buffs_panel" : "opp_buffs_panel");

    list_ = GUIListPanel::listPanel(true, false);
    list_->setScrollMode(GUIScroll::ModeHidden);
    list_->setLowShadow(GUISprite::spriteWithName(""), nullptr);
    list_->setHighShadow(GUISprite::spriteWithName(""), nullptr);
    list_->setStickMode(GUIListPanel::StickEnd);
    list_->setDelegate(this, 0);
    if (own_) {
        // This row exists in the own strip only, so code that both strips run must test it for
        // null.
        buffRow_ = GUIBuffFrame::buffFrameRow(kBuffFrame, 0);
        list_->addListItem(buffRow_);
    }
    effectRow_ = GUIBuffFrame::buffFrameRow(kBuffFrame, 0);
    // The rows give way to each other through the node's visibility: the
    // list's row leaves the invisible one out.
    effectRow_->setIsVisible(false);
    list_->addListItem(effectRow_);

    leftArrow_ = GUISpriteButton::buttonWithName(kArrowOff);
    rightArrow_ = GUISpriteButton::buttonWithName(kArrowOff);
    rightArrow_->setSpriteFlipX(true);
    for (auto const& arrow : {leftArrow_, rightArrow_}) arrow->setDelegate(this, 0);
    addWidget(leftArrow_);
    addWidget(list_);
    addWidget(rightArrow_);

    if (own_) {
        quickBuy_ = GUISpriteButton::buttonWithName("static/data/gui/toppanel/vip_buff_button.png");
        // Pushes go straight to the main GUI under the id -201 and not to this strip's
        // onWidgetAction.
        if (auto gui = World::sharedInstance().gui()) quickBuy_->setDelegate(gui.get(), -201);
        quickBuy_->setTextAlt(Morvik::translate("Особые эффекты"), false);
        quickBuy_->setModuleName("button_quickBuyEffect");
        quickBuyFrame_ = GUIFrame::frameAuto();
        quickBuyFrame_->setLayout(LayoutColumn, 0);
        quickBuyFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        quickBuyFrame_->setClientMargin(0, 0, 0, int(XY(2)));
        quickBuyFrame_->addWidget(quickBuy_);
        addWidget(quickBuyFrame_);
        // Only the own strip listens: the handlers behind these events write to buffRow_, which
        // the opponent's strip does not have.
        for (int evt : {EvtBuffs, EvtPunishments, EvtPlayerReset})
            Model::sharedInstance()->addEventListener(Evt(evt), this);
    }
}

// The list takes what the arrows and the quick-buy button leave over. With a client width of 600,
// arrows of 30 each and a button of 60, it gets 600 - 30 - 30 - 60 = 480. The margins must be set
// before getClientWidth() is read, as they reduce it.
void GUITopBuffs::resizeWidth(int width) {
    setWidth(width);
    setClientMargin(int(XY(22.5)), int(XY(6)), int(XY(22.5)), int(XY(18)));
    int const listWidth =
        getClientWidth() - widthOf(leftArrow_) - widthOf(rightArrow_) - widthOf(quickBuy_);
    list_->setWidthAndHeight(listWidth, effectRow_->getHeight());
    updateLayout();
}

// In a fight the effect row replaces the buff row. The opponent's strip is hidden outside a fight,
// while the own strip stays on screen in both modes.
void GUITopBuffs::setFightMode(bool fight) {
    if (buffRow_) buffRow_->setIsVisible(!fight);
    effectRow_->setIsVisible(fight);
    if (!own_) setIsHidden(!fight);
    list_->refreshListLayout();
}

void GUITopBuffs::clearEffects() {
    effectRow_->clearBuffs();
}

engine::Point GUITopBuffs::getQuickBuffButtonPos() const {
    if (!quickBuy_) return {0, 0};
    return quickBuy_->convertToWorldSpace({float(quickBuy_->getWidth() / 2), 0});
}

// Rebuilds the whole row, so a buff that has left the user's map disappears without being tracked
// singly.
void GUITopBuffs::refreshBuffs_() {
    buffRow_->clearBuffs();
    // The player's buffs are keyed by id, so they go in ascending id order.
    for (auto const& [id, buff] : World::sharedInstance().user().getBuffs())
        buffRow_->setBuff(GUIBuffData(buff));
    list_->refreshListLayout();
}

// Acts only when the punished state and the icon disagree: it adds a missing icon, removes a stale
// one and otherwise does nothing, so repeated events do not add a second icon.
void GUITopBuffs::refreshPunishment_() {
    UserVO const& user = World::sharedInstance().user();
    bool const punished = user.isPunished();
    if (punished && !punishment_) {
        punishment_ = GUISpriteButton::buttonWithName(
            user.isImprisoned() ? "static/data/gui/icons/notification/i_alert1.png"
                                : "static/data/gui/icons/no_money.png");
        // Without its picture the icon has no width to scale by: it stays as it is.
        float const spriteWidth = punishment_->getSpriteWidth();
        // Scales by width to the height of a buff cell: a cell of 40 and a picture 80 wide give
        // 0.5.
        if (spriteWidth > 0)
            punishment_->setSpriteScale(float(buffRow_->getCellHeight()) / spriteWidth);
        punishment_->setDelegate(this, 0);
        list_->addListItem(punishment_);
    } else if (!punished && punishment_) {
        list_->removeListItem(punishment_, false);
        // The reset matters as much as the removal, since a null pointer is what lets the next
        // punishment create an icon.
        punishment_.reset();
    }
}

void GUITopBuffs::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (own_) {
        switch (int(evt)) {
        case EvtBuffs:
            refreshBuffs_();
            break;
        case EvtPunishments:
        case EvtPlayerReset:
            refreshPunishment_();
            break;
        default:
            break;
        }
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUITopBuffs::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
    if (!sender) return;
    if (evt == EvtListShadows && sender == list_.get()) {
        // Bit 1 lights the left arrow and bit 2 the right one, so 3 lights both and 0 turns both
        // off.
        int const edges = int(param.value);
        leftArrow_->setSprite((edges & 1) ? kArrowOn : kArrowOff, false);
        rightArrow_->setSprite((edges & 2) ? kArrowOn : kArrowOff, false);
        return;
    }
    if (evt != EvtWidgetPush) return;
    if (sender == leftArrow_.get()) {
        list_->setScrollPosition(list_->getScrollPosition() - int(XY(64)));
    } else if (sender == rightArrow_.get()) {
        list_->setScrollPosition(list_->getScrollPosition() + int(XY(64)));
    } else if (punishment_ && sender == punishment_.get()) {
        // The state is asked again at the push, so an icon that outlived the punishment opens
        // nothing.
        if (World::sharedInstance().user().isPunished())
            scheduleOpenModule("prisonWindow", EventData());
    }
}

void GUITopBuffsPanel::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorBottom);
    setIsAutoHeight(true);
    setClientMargin(int(XY(450)), 0, int(XY(390)), -int(XY(18)));
    own_ = Morvik::create<GUITopBuffs>(true);
    opp_ = Morvik::create<GUITopBuffs>(false);
    addWidget(own_);
    addWidget(opp_);
    // Only the opponent's strip is sized here; the own strip gets its width from setFightMode,
    // which therefore has to run before the panel is shown.
    opp_->resizeWidth(getClientWidth() / 2);
}

void GUITopBuffsPanel::setFightMode(bool fight) {
    own_->setFightMode(fight);
    opp_->setFightMode(fight);
    // The right margin is wider outside a fight. It is set before the client width is read,
    // because that width is what the strips share: a client width of 800 in a fight gives 400 to
    // each, and outside a fight the own strip takes the whole of it.
    setClientMargin(int(XY(450)), 0, fight ? int(XY(390)) : int(XY(636)), -int(XY(18)));
    int const width = fight ? getClientWidth() / 2 : getClientWidth();
    own_->resizeWidth(width);
    opp_->resizeWidth(width);
    updateLayout();
}

void GUITopBuffsPanel::clearEffects(bool own) {
    // The strips are null until init_construct has run, so an early call does nothing.
    if (auto const& strip = getStrip(own)) strip->clearEffects();
}

std::shared_ptr<GUIBuffFrame> GUITopBuffsPanel::getEffIcons(bool own) const {
    auto const& strip = getStrip(own);
    return strip ? strip->getEffIcons() : nullptr;
}

engine::Point GUITopBuffsPanel::getQuickBuffButtonPos() const {
    return own_ ? own_->getQuickBuffButtonPos() : engine::Point{0, 0};
}
