// The player's money line. GL thread only.
#include "gui/richtext/GUIMoneyLabel.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "gui/controls/PlayerPurse.h"

// Turns the player's purse into one string of tags and gives it to a child rich-text view, whose
// tag handlers draw it. Opening the label, showing or hiding badges, and a user change while it is
// open and visible lead to refresh, which rebuilds the whole string. The label listens on Model
// from onOpen to onClose; the destructor drops the listener too, for a label destroyed while still
// open.
GUIMoneyLabel::~GUIMoneyLabel() {
    stopListeningEvents();
}

void GUIMoneyLabel::init_construct() {
    GUIFrame::init_construct();
    view_ = GUICustomRichTextView::customRichText({0, 0});
    TextDecoration decoration;
    decoration.setFontFace("static/data/font/normal_gradient.fnt");
    view_->pushDecoration(decoration);
    view_->setIsAutoWidth(true);
    addWidget(view_);
    view_->setPosition(0, getHeight() / 2, AnchorLeft | AnchorCenterY);
    refresh();
}

void GUIMoneyLabel::refresh() {
    auto purse = PlayerPurse::current();
    // showBadges may run before init_construct has made the view; the ids are kept, and the
    // refresh ending init_construct draws them.
    if (!view_ || !purse) return;
    std::string text;
    auto add = [&](std::string const& part) {
        if (!text.empty()) text += "   ";
        text += part;
    };
    if (showMoney_) add(Morvik::format("{money %i}", purse->getMoney()));
    if (showReal_) add(Morvik::format("{real %i}", purse->getReal()));
    if (showBadges_)
        for (int id : badgeIds_) add(Morvik::format("{badge %i, %i}", id, purse->getBadges(id)));
    view_->setText(text, 0, false);
}

void GUIMoneyLabel::startListeningEvents() {
    Model::sharedInstance()->addEventListener(EvtUserChanged, this);
}

void GUIMoneyLabel::stopListeningEvents() {
    Model::sharedInstance()->removeEventListener(EvtUserChanged, this);
}

void GUIMoneyLabel::showBadges(std::set<int> const& badgeIds) {
    badgeIds_ = badgeIds;
    showBadges_ = !badgeIds_.empty();
    refresh();
}

void GUIMoneyLabel::hideBadges() {
    badgeIds_.clear();
    showBadges_ = false;
    refresh();
}

void GUIMoneyLabel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    GUIFrame::onEvent(evt, sender, data);
    if (evt == EvtUserChanged && isOpen() && getIsVisible()) refresh();
}

void GUIMoneyLabel::onOpen() {
    startListeningEvents();
    refresh();
    GUIFrame::onOpen();
}

void GUIMoneyLabel::onClose() {
    stopListeningEvents();
    GUIFrame::onClose();
}

void setMoneyLabelToDefaultPosition(GUIMoneyLabel& label, int top, Tileset const* skin,
                                    int bandHeight) {
    label.setIsPined(true);
    int const border = skin ? skin->getTilesetTop() : 0;
    // With top 10, a band of 40 and a border of 6 the centre lies at 10 + 20 - 6 = 24; without a
    // skin, at 30.
    label.setPosition(int(XY(80)), top + bandHeight / 2 - border, AnchorLeft | AnchorCenterY);
}
