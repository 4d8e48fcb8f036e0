/*
 * Shows the player's reals, an entry for how many to give and the money they bring, and sends the
 * exchange to the server. A change of the entry, by number pad or arrow, leads to one method that
 * recomputes the result, so the two figures stay in step. The widgets are built on construction
 * and again on each load, and unloading drops them. User-change events update only the player's
 * own reals and leave the entry alone.
 */
#include "gui/windows/trade/bank/GUIExchangePage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Tileset.h"
#include "gui/windows/trade/bank/BankPageParts.h"
#include "network/commands/GameCommands.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr char const* kLabelFont = "static/data/font/large.fnt";

// Truncates to whole units: 4.9 becomes 4.
int exXy(float length) {
    return static_cast<int>(XY(length));
}

// A box of the page's look: a row on the light yellow skin, of its height.
std::shared_ptr<GUIFrame> exBox(int width) {
    auto box = GUIFrame::frame(width, 0);
    box->setLayout(GUIFrame::LayoutRow, exXy(4));
    box->setClientMargin(exXy(20), 0, exXy(20), 0);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h74_", 8)) {
        // The height is taken from the skin, because the box is created with height 0 and has no
        // auto height.
        box->addTileset(skin);
        box->setHeight(skin->getTilesetHeight());
    }
    return box;
}

// A caption over its box.
std::shared_ptr<GUIFrame> exColumn(std::string const& caption, std::shared_ptr<GUIFrame> box) {
    // The caption has order 0 and the box order 1, which puts the caption on top in the column.
    auto column = GUIFrame::frameAuto();
    column->setLayout(GUIFrame::LayoutColumn, exXy(20));
    column->addWidget(Gui::Bank::label(Morvik::translate(caption) + ":", kLabelFont, "title"), 0,
                      0);
    column->addWidget(box, 0, 1);
    return column;
}

} // namespace

GUIExchangePage::GUIExchangePage(std::shared_ptr<GUILabel> titleLabel)
    : GUIPropertyPage("static/data/gui/bank/icon_bank2.png", Morvik::translate("Обмен")),
      titleLabel_(std::move(titleLabel)) {}

GUIExchangePage::~GUIExchangePage() = default;

void GUIExchangePage::init_construct() {
    GUIPropertyPage::init_construct();
    int const margin = exXy(40);
    setClientMargin(margin, margin, margin, margin);
    setLayout(LayoutColumn, exXy(40));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    // Builds the widgets at once, so the getters return real objects even before the first load.
    setupWidgets();
}

// Starts from an empty page, so it can run again: init_construct() and each onLoad() call it, and
// the members then point to the new widgets.
void GUIExchangePage::setupWidgets() {
    removeAllWidgets();
    // A fifth of the page for each box: a page 1000 wide gives 200.
    int const boxWidth = getWidth() / 5;
    auto row = GUIFrame::frameAuto();
    row->setLayout(LayoutRow, exXy(80));

    auto haveBox = exBox(boxWidth);
    haveMoney_ = GUIMoney::createMoneyWithSize(true, false, nullptr);
    haveBox->addWidget(haveMoney_);
    row->addWidget(exColumn("У Вас сейчас", haveBox), 0, 0);

    // The width comes from the content here: auto width measures arrows and entry, then it is
    // switched off and the larger of that and the common box width is fixed. With a common width
    // of 200, content of 260 gives 260 and content of 150 gives 200.
    auto giveBox = exBox(0);
    giveBox->setIsAutoWidth(true);
    // Order 0 puts each after those before: the minus, the amount, the plus.
    giveBox->addWidget(GUISpriteButton::scrollArrowButton(false, this, kMinusTag), 0, 0);
    // The callback holds a plain pointer to the page, so it must not run once the page is gone.
    giveMoney_ = GUIMoney::createMoneyWithSize(true, true, [this] { onActionNumpad(); });
    giveMoney_->setReal(0);
    giveMoney_->setMaxHeroMoney(true);
    giveMoney_->setNumpadOffset({-XY(24), 0});
    giveBox->addWidget(giveMoney_, 0, 0);
    giveBox->addWidget(GUISpriteButton::scrollArrowButton(true, this, kPlusTag), 0, 0);
    giveBox->setIsAutoWidth(false);
    giveBox->setWidth(std::max(boxWidth, giveBox->getWidth()));
    row->addWidget(exColumn("Обменять", giveBox), 0, 0);

    auto resultBox = exBox(boxWidth);
    resultMoney_ = GUIMoney::createMoneyWithSize(true, false, nullptr);
    resultBox->addWidget(resultMoney_);
    row->addWidget(exColumn("Вы получите", resultBox), 0, 0);

    addWidget(row, 0, 0);
    exchangeButton_ = makeFrameButton(Morvik::translate("Обменять"), "Green");
    exchangeButton_->setDelegate(this, 0);
    addWidget(exchangeButton_, 0, 1);

    refresh();
    Model::sharedInstance()->addEventListener(EvtUserChanged, this);
}

// The check covers events that come after onUnload() has reset the widgets.
void GUIExchangePage::refresh() {
    if (haveMoney_) haveMoney_->setReal(World::sharedInstance().user().getReal());
}

void GUIExchangePage::onActionNumpad() {
    // Reals are counted in hundredths and one of them is worth 100 units of money, so 250, which
    // is two and a half reals, shows as 25000.
    if (giveMoney_ && resultMoney_) resultMoney_->setMoney(giveMoney_->getReal() * 100, true);
}

void GUIExchangePage::onLoad() {
    setupWidgets();
    if (titleLabel_)
        titleLabel_->setString(
            Morvik::translate("Укажите, сколько реалов Вы хотете обменять на монеты") + ":");
    giveMoney_->setReal(0);
    resultMoney_->setMoney(0, true);
}

// Also closes the "numpad" module, which edits an entry that is being dropped here. The next
// onLoad() rebuilds everything and registers the listener again through setupWidgets().
void GUIExchangePage::onUnload() {
    removeAllWidgets();
    haveMoney_.reset();
    giveMoney_.reset();
    resultMoney_.reset();
    exchangeButton_.reset();
    scheduleCloseModule("numpad");
    Model::sharedInstance()->removeEventListener(EvtUserChanged, this);
}

void GUIExchangePage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtUserChanged) refresh();
    GUIPropertyPage::onEvent(evt, sender, data);
}

void GUIExchangePage::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && giveMoney_ && (eventId == kMinusTag || eventId == kPlusTag)) {
        // A step of 100 is one real. The result is recomputed right after it, as the number pad's
        // callback does.
        giveMoney_->setReal(
            Utils::addClamped(giveMoney_->getReal(), eventId == kMinusTag ? -100 : 100));
        onActionNumpad();
        return;
    }
    if (evt == EvtWidgetPush && sender && exchangeButton_ && sender == exchangeButton_.get()) {
        // The amount is read before the fields are cleared. Clearing them after the request means
        // that a second push finds 0 and sends nothing until a new amount is entered.
        int const amount = giveMoney_->getReal();
        if (amount <= 0) return;
        Morvik::Network::Default::Request::cmdExchange(amount);
        giveMoney_->setReal(0);
        resultMoney_->setMoney(0, true);
        return;
    }
    GUIPropertyPage::onWidgetAction(sender, eventId, evt, param);
}
