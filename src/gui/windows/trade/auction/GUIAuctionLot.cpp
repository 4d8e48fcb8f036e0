/*
 * Builds and drives the form that puts one bag item up for auction. initWith keeps the item's id
 * and fills the count, prices and fee text; the price, fee and check methods then look the item up
 * in the bag again by that id, so they notice when it has gone. The count block reports a change
 * through refreshText(true), the duration block through refreshText(false), and both hold a plain
 * pointer to the form that owns them. The create button runs checkOutputData, then hands the
 * values to the page. init_construct has to run first, since the methods use the child widgets
 * without checking them.
 */
#include "gui/windows/trade/auction/GUIAuctionLot.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIInputNumber.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/GUIRoot.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/trade/auction/GUIAuctionBag.h"
#include "gui/windows/trade/auction/GUIMyPages.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ItemClassRecords.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr char alYellowSkin[] =
    "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h38_";
constexpr char alGreenPressedSkin[] =
    "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h38_";
constexpr char alSmallBold[] = "static/data/font/small_bold.fnt";
engine::Color3B const alBrown{64, 32, 0};

// Scales a layout length and cuts the fraction off, so a scaled 7.9 becomes 7; positions and sizes
// here are whole numbers.
int alXy(float length) {
    return int(XY(length));
}

// Callers test the result for null and look the item up again on their next call instead of
// keeping the pointer, which could outlive the item's stay in the bag.
ItemData const* alBagItem(std::string const& itemId) {
    return World::sharedInstance().user().getBag().getItem(itemId);
}

// `count` pieces at the template's price, in 64 bits: 20000 pieces at
// 200000 already pass the int range.
std::int64_t alAmount(ItemData const& item, int count) {
    // An item without a template counts as worth 0. The cast comes before the multiplication, so
    // the product itself is made in 64 bits.
    ItemTpl const* tpl = item.getArticle();
    return tpl ? std::int64_t(count) * tpl->get<"price">() : 0;
}

void alAlert(std::string const& text) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Аукцион"), text, {}, false, true, nullptr);
}

std::shared_ptr<GUISeparator> alSeparator() {
    return GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0,
                                         false);
}

std::shared_ptr<GUILabel> alCaption(std::string const& text) {
    auto label = GUILabel::labelWithString(Morvik::translate(text) + ":", alSmallBold, 0, 0, false);
    label->setColor(alBrown);
    return label;
}

} // namespace

// ---- GUILotInfo ----

GUILotInfo::GUILotInfo(GUIAuctionLot* form, int width) : GUIFrame(width, alXy(260)), form_(form) {}

GUILotInfo::~GUILotInfo() = default;

void GUILotInfo::init_construct() {
    GUIFrame::init_construct();
    int const margin = alXy(8);
    setClientMargin(margin, margin, margin, margin);
    // One left arrow picture serves both buttons, mirrored for the right one. The tag comes back
    // as eventId in onWidgetAction and tells the two apart.
    auto arrowButton = [this](bool flip, int tag) {
        auto button =
            GUISpriteButton::buttonWithName("static/data/gui/scroll/scroll_button_small.png");
        auto arrow = GUISprite::spriteWithName("static/data/gui/scroll/scroll_left.png");
        arrow->setSpriteFlipX(flip);
        arrow->setPosition(button->getWidth() / 2, button->getHeight() / 2,
                           AnchorCenterX | AnchorCenterY);
        button->addChild(arrow, 1.0f);
        button->setDelegate(this, tag);
        return button;
    };
    int const left = getClientLeft();
    int const bottom = getClientBottom();
    auto decrease = arrowButton(false, kDecreaseTag);
    decrease->setPosition(left, bottom, AnchorLeft | AnchorBottom);
    addWidget(decrease, 3);
    auto increase = arrowButton(true, kIncreaseTag);
    increase->setPosition(left + getClientWidth(), bottom, AnchorRight | AnchorBottom);
    addWidget(increase, 1);
    // The input takes what the two arrows leave of the row, less 40 scaled units; centred, that is
    // a gap of about 20 on each side. Both arrows must exist by now, as their sizes are read.
    engine::Size const size(
        float(getClientWidth() - decrease->getWidth() - increase->getWidth() - alXy(40)),
        float(decrease->getHeight()));
    countInput_ = GUIInputNumber::inputNumber(size, "static/data/font/invert.fnt",
                                              engine::Color3B{255, 255, 255}, true);
    countInput_->setDelegate(this, kCountTag);
    countInput_->setPosition((getWidth() - countInput_->getWidth()) / 2, bottom,
                             AnchorLeft | AnchorBottom);
    addWidget(countInput_, 2);
    int const top = getClientBottom() + getClientHeight();
    picture_ = GUILazySprite::lazySprite("", 0);
    picture_->setPosition(left, top, AnchorLeft | AnchorTop);
    addWidget(picture_);
    // The left 128 scaled units are kept for the picture; title and info share the column to its
    // right.
    int const textWidth = getClientWidth() - alXy(128);
    titleLabel_ = GUILabel::labelWithString("", alSmallBold, textWidth, 0, false);
    titleLabel_->setPosition(left + alXy(128), top, AnchorLeft | AnchorTop);
    addWidget(titleLabel_);
    // It gets no position here: it hangs below the title, whose height is known only once
    // initWithItemId has set the text.
    infoLabel_ = GUILabel::labelWithString("", alSmallBold, textWidth, 0, false);
    infoLabel_->setColor(alBrown);
    addWidget(infoLabel_);
}

// Also drops the number pad subscription, so a result still to come for the previous item cannot
// change the count of the next one.
void GUILotInfo::clearInfo() {
    count_ = 0;
    maxCount_ = 0;
    countInput_->setValue("");
    picture_->loadImage("", 0);
    titleLabel_->setString("");
    infoLabel_->setString("");
    listenToPad_(false);
}

// Clearing first means that an item no longer in the bag leaves a blank block with count 0, not
// the data of the item shown before.
void GUILotInfo::initWithItemId(std::string const& itemId, int count) {
    clearInfo();
    ItemData const* item = alBagItem(itemId);
    if (!item) return;
    World& world = World::sharedInstance();
    ItemTpl const* tpl = item->getArticle();
    int const left = getClientLeft();
    int const top = getClientBottom() + getClientHeight();
    if (tpl) {
        picture_->loadImage(tpl->get<"picture">(), 0);
        titleLabel_->setString(tpl->get<"title">());
        // A quality id without a record falls back to the brown of the other texts.
        Quality const* quality = world.getQualityById(tpl->get<"quality">());
        titleLabel_->setColor(quality ? engine::Color3B(quality->getColor()) : alBrown);
    }
    titleLabel_->setPosition(left + alXy(128), top, AnchorLeft | AnchorTop);
    std::string info;
    if (ItemKind const* kind = tpl ? world.getItemKindById(tpl->get<"kindId">()) : nullptr)
        info = Morvik::translate("Тип") + ": " + kind->get<"title">();
    // The durability line is left out for items whose maximum is 0, that is, those that do not
    // wear.
    if (int const maxDurability = item->getArticleMaxDurability(); maxDurability > 0)
        info += "\n" + Morvik::translate("Прочность") + ": " +
                std::to_string(item->getDurability()) + "/" + std::to_string(maxDurability);
    infoLabel_->setString(info);
    // Placed from the title's height, so this must stay after the title's setString, or the two
    // texts could overlap.
    infoLabel_->setPosition(left + alXy(128), top - titleLabel_->getHeight() - alXy(8),
                            AnchorLeft | AnchorTop);
    // The count asked for may come from an earlier lot and exceed what is left: 20 asked with 5 in
    // the bag gives 5. The input is written directly, not through refreshCount, which would make
    // the form reset its start price in the middle of initWith.
    maxCount_ = item->getPlaceCount("bag");
    count_ = std::min(maxCount_, count);
    countInput_->setValue(std::to_string(count_));
}

// The one way a count change by arrow, wheel or pad reaches the form. count_ must already hold the
// new value, because refreshText reads it back through getCount.
void GUILotInfo::refreshCount() {
    countInput_->setValue(std::to_string(count_));
    if (form_) form_->refreshText(true);
}

// Only the sign of `delta` matters; each call moves by one piece. Stepping down stops at 1 (from 2
// to 1 works, from 1 nothing happens), stepping up stops at maxCount_, where 0 means no upper
// bound. A refused step leaves the start price alone, as refreshCount is not called.
void GUILotInfo::step_(int delta) {
    if (delta < 0 && count_ >= 2) {
        --count_;
        refreshCount();
    } else if (delta > 0 && (maxCount_ == 0 || count_ < maxCount_)) {
        ++count_;
        refreshCount();
    }
}

// The flag keeps adding and removing paired: a repeated call with the same value does nothing, so
// this block is never registered twice for one event.
void GUILotInfo::listenToPad_(bool on) {
    if (on == listening_) return;
    listening_ = on;
    auto model = Model::sharedInstance();
    for (Evt evt : {EvtNumpadResult, EvtNumpadEnd}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

void GUILotInfo::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && eventId == kDecreaseTag) {
        step_(-1);
    } else if (evt == EvtWidgetPush && eventId == kIncreaseTag) {
        step_(1);
    } else if (sender == countInput_.get() && evt == EvtWidgetWheel) {
        // The size of the wheel value is ignored: 5 raises the count by one, just as 1 does.
        if (param.value > 0)
            step_(1);
        else if (param.value < 0)
            step_(-1);
    } else if (sender == countInput_.get() && evt == EvtWidgetPush) {
        // The pad tells its previous caller at once (367): not us.
        listenToPad_(false);
        if (auto root = GUIRoot::current())
            root->showNumpad(kPadCaller, Morvik::translate("Количество:"), "", count_, maxCount_,
                             countInput_->getGUICenter());
        // Subscribed only after the pad is shown. An end event sent while it opens would otherwise
        // reach onEvent, which unsubscribes, and the player's number would be lost.
        listenToPad_(true);
    }
}

void GUILotInfo::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Pad results go to whoever listens on the model, so the caller name picks out our own. A
    // result does not end the subscription; the end event does.
    if (evt == EvtNumpadResult && getEventData<std::string>(data, "name", "") == kPadCaller) {
        // Without a value in the event the present count stays.
        count_ = getEventData<int>(data, "value", count_);
        refreshCount();
    } else if (evt == EvtNumpadEnd) {
        listenToPad_(false);
    }
    GUIFrame::onEvent(evt, sender, data);
}

// ---- GUILotTime ----

GUILotTime::GUILotTime(GUIAuctionLot* form, int width) : GUIFrame(width, alXy(200)), form_(form) {}

void GUILotTime::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutRow, alXy(8));
    // The duration comes from the settings in seconds and is used only for the button's caption.
    int const duration = World::sharedInstance().getSettings().get<"auctionLotDuration">();
    auto button = GUIAuctionButton::buttonSmallWithLabel(
        alXy(120), Utils::secondsToStr(duration, false, 1), alYellowSkin, alGreenPressedSkin);
    button->setDelegate(this, 0);
    addWidget(button);
    buttons_.emplace_back(1, button);
    // Must follow the emplace_back, since selectTime presses only buttons already in the list. It
    // does not call the form, which is still being built at this point and has no fee text yet.
    selectTime(1);
}

// Works like a radio group: the button with this id is pressed and any other is released. An id
// without a button would release them all.
void GUILotTime::selectTime(int id) {
    selectedTime_ = id;
    for (auto const& [buttonId, button] : buttons_) button->setIsPressed(buttonId == id);
}

void GUILotTime::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush) return;
    for (auto const& [id, button] : buttons_)
        if (button.get() == sender) {
            selectTime(id);
            // Passing false keeps the start price the player typed; only a count change resets it.
            if (form_) form_->refreshText(false);
            return;
        }
}

// ---- GUIAuctionLot ----

GUIAuctionLot::GUIAuctionLot(GUIMyLotsPage* page, int width, int height)
    : GUIFrame(width, height), page_(page) {}

GUIAuctionLot::~GUIAuctionLot() = default;

void GUIAuctionLot::init_construct() {
    GUIFrame::init_construct();
    int const space = alXy(8);
    setLayout(LayoutColumn, space);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    setClientMargin(space, space, space, 0);

    // The two buttons are pinned at the bottom, either side of the middle, instead of taking part
    // in the column layout. They are made before the list because its height is what they leave
    // free.
    createButton_ = GUIAuctionButton::buttonSmallWithLabel(alXy(200), Morvik::translate("Создать"),
                                                           alYellowSkin, alGreenPressedSkin);
    createButton_->setDelegate(this, 0);
    createButton_->setIsPined(true);
    createButton_->setPosition(getWidth() / 2 - space, space, AnchorRight | AnchorBottom);
    addWidget(createButton_);
    cancelButton_ = GUIAuctionButton::buttonSmallWithLabel(alXy(200), Morvik::translate("Отменить"),
                                                           alYellowSkin, alGreenPressedSkin);
    cancelButton_->setDelegate(this, 0);
    cancelButton_->setIsPined(true);
    cancelButton_->setPosition(getWidth() / 2 + space, space, AnchorLeft | AnchorBottom);
    addWidget(cancelButton_);

    int const width = getClientWidth();
    auto list = GUIListPanel::listPanel(false, false);
    list->setWidthAndHeight(width, getClientHeight() - cancelButton_->getHeight() - space);
    addWidget(list);
    list->addListItem(Gui::Auction::lotHeader(width));
    lotInfo_ = GUILotInfo::lotInfo(this, width);
    list->addListItem(lotInfo_);
    list->addListItem(alSeparator());
    list->addListItem(alCaption("Начальная цена"));
    priceMoney_ = GUIMoney::createMoneyWithSize(true, true, nullptr);
    priceMoney_->setMoney(0, false);
    list->addListItem(priceMoney_);
    // The push actions are owned by buttons inside this form, so a shared pointer in them would
    // keep the form alive in a cycle. The weak one breaks the cycle and is tested before `this` is
    // used.
    std::weak_ptr<GUIWidget> weak = this_widget();
    auto toPrice = makeFrameButton(Morvik::translate("Уравнять с ценой выкупа"), "Green");
    toPrice->setPushAction([weak, this] {
        if (weak.lock() && priceMoney_ && buyoutMoney_)
            priceMoney_->setMoney(buyoutMoney_->getMoney(), false);
    });
    list->addListItem(toPrice);
    list->addListItem(alSeparator());
    list->addListItem(alCaption("Выкуп (0 — без выкупа)"));
    buyoutMoney_ = GUIMoney::createMoneyWithSize(true, true, nullptr);
    buyoutMoney_->setMoney(0, false);
    list->addListItem(buyoutMoney_);
    auto toBuyout = makeFrameButton(Morvik::translate("Уравнять с начальной ценой"), "Green");
    toBuyout->setPushAction([weak, this] {
        if (weak.lock() && priceMoney_ && buyoutMoney_)
            buyoutMoney_->setMoney(priceMoney_->getMoney(), false);
    });
    list->addListItem(toBuyout);
    list->addListItem(alSeparator());
    list->addListItem(alCaption("Длительность аукциона"));
    lotTime_ = GUILotTime::lotTime(this, width);
    list->addListItem(lotTime_);
    list->addListItem(alSeparator());
    auto fee = GUICustomRichTextView::customRichText(engine::Size(float(width - alXy(20)), 0));
    // The colour is pushed before there is any text; refreshText fills the view later, so the
    // decoration has to be in place by then.
    TextDecoration decoration = fee->getDecoration();
    decoration.color = engine::Color3B{100, 50, 0};
    fee->pushDecoration(decoration);
    feeText_ = fee;
    list->addListItem(feeText_);
}

ItemData const* GUIAuctionLot::item_() const {
    return alBagItem(itemId_);
}

// Starts from one piece at its lowest price, with `buyout` or, when that is 0, the same price as
// buyout. Values kept from the last lot of the same template replace all three, even a `buyout`
// passed in.
void GUIAuctionLot::initWith(std::string const& itemId, int buyout, bool showPointer) {
    itemId_ = itemId;
    // Needs itemId_ set just above, as getMinPrice finds the item through it.
    int price = getMinPrice(1);
    int count = 1;
    int buyoutPrice = buyout != 0 ? buyout : price;
    ItemData const* item = item_();
    if (ItemTpl const* tpl = item ? item->getArticle() : nullptr; tpl && page_) {
        auto const& stored = page_->lastLotValues();
        if (auto it = stored.find(tpl->get<"id">()); it != stored.end()) {
            count = it->second.count;
            price = it->second.price;
            buyoutPrice = it->second.buyout;
        }
    }
    lotInfo_->initWithItemId(itemId, count);
    priceMoney_->setMoney(price, false);
    buyoutMoney_->setMoney(buyoutPrice, false);
    lotTime_->selectTime(1);
    // Comes after the count is set, because the fee depends on it, and passes false so that a
    // remembered start price is not replaced by the lowest one.
    refreshText(false);
    if (showPointer)
        createButton_->showPointer();
    else
        createButton_->hidePointer();
}

// The drop price is worked out for the whole amount at once, with the item's broken state, and
// only the result is narrowed to int, so a huge lot ends at the int limit instead of wrapping
// round.
int GUIAuctionLot::getMinPrice(int count) const {
    ItemData const* item = item_();
    if (!item) return 0;
    return Utils::toIntClamped(Bag::getItemDropPrice(alAmount(*item, count), item->getBroken()));
}

int GUIAuctionLot::getFee(int count) const {
    ItemData const* item = item_();
    float const tax = item ? Bag::getItemTax(alAmount(*item, count)) : 0.0f;
    // The tax is rounded down first and raised to 1 afterwards: 3.9 gives 3, while 0.7 gives 0 and
    // so 1. A missing item also ends at 1.
    return std::max(Utils::toIntClamped(std::floor(tax)), 1);
}

void GUIAuctionLot::refreshText(bool resetPrice) {
    // With the item gone, the old fee text and start price stay as they were.
    if (!item_()) return;
    int const count = getCount();
    std::string const text = Morvik::format(
        Morvik::translate("В случае если аукцион состоится, аукционный сбор составит {money "
                          "%s}.\nТакже с Вас будет дополнительно удержан налог в размере %s от "
                          "суммы продажи."),
        std::to_string(getFee(count)), std::string("1%"));
    feeText_->setText(text, 0, false);
    // This replaces even a higher price typed by the player, but not the buyout. With both at 50,
    // a count that lifts the minimum to 100 leaves start 100 and buyout 50, which checkOutputData
    // then refuses.
    if (resetPrice) priceMoney_->setMoney(getMinPrice(count), false);
}

// The order of the tests decides which message the player sees, as only the first failure is kept.
// A buyout of 0 skips the comparison with the start price, and equal prices pass: start 100
// accepts buyout 100 but not 99. Without a current root the fight test is skipped.
bool GUIAuctionLot::checkOutputData(bool showAlert) const {
    int const price = getPrice();
    int const buyout = getBuyout();
    int const minimum = getMinPrice(getCount());
    UserVO const& user = World::sharedInstance().user();
    auto root = GUIRoot::current();
    std::string message;
    if (!item_())
        message = Morvik::translate("Объект не выбран");
    else if (price == 0)
        message = Morvik::translate("Стартовая цена не может быть нулевой");
    else if (buyout > 0 && buyout < price)
        message = Morvik::translate("Цена выкупа должна быть\nбольше стартовой цены");
    else if (price < minimum)
        message = Morvik::format(Morvik::translate("Минимальная стартовая цена лота {money %s}"),
                                 std::to_string(minimum));
    else if (user.getInvis())
        message =
            Morvik::translate("Невозможно создать лот, находясь под действием заклятия морока");
    else if (root && root->isFightMode())
        message = Morvik::translate("Невозможно создать лот, находясь в бою");
    else if (user.isBgDenySellItems())
        message = Morvik::translate("Невозможно создать лот, находясь на этом поле битвы");
    // An empty message is the sign of success, so each refusal must set a text that is not empty.
    if (message.empty()) return true;
    if (showAlert) alAlert(message);
    return false;
}

int GUIAuctionLot::getCount() const {
    return lotInfo_->getCount();
}

int GUIAuctionLot::getPrice() const {
    return priceMoney_->getMoney();
}

int GUIAuctionLot::getBuyout() const {
    return buyoutMoney_->getMoney();
}

void GUIAuctionLot::removeHilight() {
    createButton_->hidePointer();
}

void GUIAuctionLot::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender || !page_) return;
    // Both buttons carry the same tag 0, so the sender pointer tells them apart.
    if (sender == createButton_.get()) {
        if (!checkOutputData(true)) return;
        ItemData const* item = item_();
        // Kept per template, not per item, so another stack of the same goods opens with these
        // values in initWith. A later lot overwrites them.
        if (ItemTpl const* tpl = item ? item->getArticle() : nullptr)
            page_->lastLotValues()[tpl->get<"id">()] = {getCount(), getPrice(), getBuyout()};
        // The form's values are read before the page switches back to the bag. The switch does not
        // wait for the server's answer to the command.
        page_->auctionStart(itemId_, getCount(), getPrice(), getBuyout());
        page_->switchToSelectMode();
    } else if (sender == cancelButton_.get()) {
        page_->switchToSelectMode();
    }
}
