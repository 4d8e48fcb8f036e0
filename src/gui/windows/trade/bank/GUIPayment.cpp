/*
 * Sells reals for platform money: a page with a scrolling list, in it a block of offers, and one
 * tile for each offer. The block picks the offers for the current platform from the World, sorts
 * them by amount and hands each tile its own copy of the payment. A tile rebuilds its widgets
 * whenever the user or the store's product data changes, and when a running bonus ends. A push on
 * the tile's button or picture goes to the store, while a push on the chest opens the item's
 * information.
 */
#include "gui/windows/trade/bank/GUIPayment.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/AbbreviateNumber.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/windows/trade/bank/GUIBankCollection.h"
#include "messages/records/PlayerRecords.h"
#include "network/store/MorvikStore.h"
#include "templates/FeatureSettings.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr char const* kButtonSkin =
    "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_";

// Cuts the scaled length to a whole number, so 7.6 becomes 7.
int pyXy(float length) {
    return static_cast<int>(XY(length));
}

// Gives null both when the user has no bonus and when it has ended; one that expires exactly now
// counts as ended. The pointer belongs to the user's data, so callers read it at once and do not
// keep it.
UserMoneyBonus const* runningBonus() {
    UserMoneyBonus const* bonus = World::sharedInstance().user().getMoneyBonus();
    return bonus && bonus->getExpireTime() > Morvik::ServerTime::now() ? bonus : nullptr;
}

} // namespace

// ---- GUIPayment ----

GUIPayment::GUIPayment(Payment payment, int multiplier, int height)
    : payment_(std::move(payment)), multiplier_(multiplier), height_(height) {}

GUIPayment::~GUIPayment() = default;

void GUIPayment::init_construct() {
    GUIFrame::init_construct();
    // The width follows the height in the proportion 540 to 508. If these scale to 270 and 254, a
    // height of 127 gives a width of 135. The check on the reference avoids a division by zero.
    float const reference = XY(508);
    int const width = reference > 0 ? static_cast<int>(XY(540) * (height_ / reference)) : 0;
    setWidthAndHeight(width, height_);
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel7", 8))
        addTileset(skin);
    setClientMargin(pyXy(12), pyXy(8), pyXy(12), pyXy(4));
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    // The size, margins and layout must be set by now, because refresh() measures the tile to
    // place its buttons.
    refresh(payment_);
    auto const& model = Model::sharedInstance();
    model->addEventListener(EvtUserChanged, this);
    model->addEventListener(EvtProductInfo, this);
}

std::string GUIPayment::buttonText(Payment const& payment) {
    // An empty answer means that the store has no price for this bundle, and the payment's own
    // price text is used instead.
    std::string price = MorvikStore::sharedInstance().getLocalizedPrice(payment.get<"bundleId">());
    if (price.empty()) price = payment.getPriceText();
    std::string const reals = Morvik::format("{real %i, 1}", payment.get<"amount">());
    // The platform's price text is outside text: it must not open a tag.
    return Morvik::format(Morvik::translate("Купить %s  за"), reals) + " " +
           RichText::escape(price);
}

std::string GUIPayment::bonusText(Payment const& payment) {
    UserMoneyBonus const* bonus = runningBonus();
    if (!bonus) return {};
    // The bonus is a percentage and the amounts are hundredths of a real. The limit caps the
    // purchased sum that earns a bonus, not the bonus itself, and 0 means no cap. A bonus of 50 on
    // an amount of 1000 gives 5 reals; with a limit of 600 it gives 3.
    float const share = bonus->getBonus() / 100.0f;
    float value = share * payment.get<"amount">() / 100.0f;
    if (bonus->getLimit() != 0) value = std::min(value, share * bonus->getLimit() / 100.0f);
    return Morvik::abbreviateNumber(value, 2, true, false);
}

// Rebuilds the tile from nothing, so it can run at any time. The old background button loses its
// listener before its pointer is dropped, and bonusShown_ goes back to false until a badge is
// really added.
void GUIPayment::refresh(Payment const& payment) {
    // The tile's own calls pass payment_ itself, and then there is nothing to copy.
    if (&payment != &payment_) payment_ = payment;
    removeAllWidgets();
    if (backgroundButton_) backgroundButton_->removeEventListener(EvtSpriteImageSet, this);
    buyButton_.reset();
    backgroundButton_.reset();
    chestButton_.reset();
    bonusLabel_.reset();
    bonusShown_ = false;
    setIsVisible(true);
    int const w = getClientWidth() - pyXy(16);
    bool const chest = payment_.get<"chestTplId">() != 0;

    auto const skin = Tileset::tilesetWithPattern(0, kButtonSkin, 8);
    // The text gets the height of the button skin, or 0 without a skin, and the width is kept from
    // going below 0.
    auto text = GUICustomRichTextView::customRichText(
        {static_cast<float>(std::max(w - pyXy(16), 0)),
         static_cast<float>(skin ? skin->getTilesetHeight() : 0)});
    text->setIsAutoWidth(true);
    TextDecoration decoration = text->getDecoration();
    decoration.setFontFace("static/data/font/normal.fnt");
    decoration.color = Gui::Default::Color("title");
    decoration.align = 2;
    decoration.valign = 2;
    text->pushDecoration(decoration);
    text->setText(buttonText(payment_), 0, false);
    // Shares the free width between the two sides. With lengths unscaled, a w of 500 and a text of
    // 300 give 92 on each side. A chest moves 40 from one side to the other, making 52 and 132, so
    // the total stays 184 and the button keeps its width.
    int const m = (w - text->getWidth() - pyXy(16)) / 2;
    if (chest)
        text->setClientMargin(m - pyXy(40), 0, m + pyXy(40), 0);
    else
        text->setClientMargin(m, 0, m, 0);

    // Created before the picture and the chest, because checkBg() subtracts this button's height
    // and the chest is placed by its edges.
    buyButton_ = makeFrameButton(text, "Yellow");
    buyButton_->setIsPined(true);
    buyButton_->setPosition(getWidth() / 2, getClientBottom(), AnchorCenterX | AnchorBottom);
    buyButton_->setDelegate(this, 0);
    addWidget(buyButton_);

    backgroundButton_ = GUISpriteButton::buttonWithName(payment_.get<"imageBg">());
    backgroundButton_->setDelegate(this, 0);
    // The picture may get its image later, so checkBg() runs once now and again when this event
    // comes.
    backgroundButton_->addEventListener(EvtSpriteImageSet, this);
    addWidget(backgroundButton_);
    checkBg();

    if (chest) {
        chestButton_ = GUISpriteButton::buttonWithName(payment_.get<"imageChest">());
        chestButton_->setIsPined(true);
        chestButton_->setPosition(buyButton_->getLeft() + buyButton_->getWidth() - pyXy(8),
                                  buyButton_->getBottom() + buyButton_->getHeight() / 2,
                                  AnchorRight | AnchorCenterY);
        chestButton_->setDelegate(this, 0);
        addWidget(chestButton_);
    }
    if (runningBonus()) addBonusBadge_();
}

// Hangs the badge over the tile's upper edge, with the caption and the bonus as its children, so
// that they move with it.
void GUIPayment::addBonusBadge_() {
    auto badge = GUISprite::spriteWithName("static/data/gui/bank/best.png");
    badge->setIsPined(true);
    badge->setPosition(getWidth() - pyXy(20), getHeight() + pyXy(32), AnchorRight | AnchorTop);
    int const bw = badge->getWidth();
    int const bh = badge->getHeight();
    auto caption =
        GUILabel::labelWithString(Morvik::translate("особый бонус"), "static/data/font/normal.fnt",
                                  std::max(bw - pyXy(32), 0), 1, false);
    caption->setColor(Gui::Default::Color("sandyBrown"));
    caption->setLineSpace(-8);
    // The caption grows upward from the middle of the badge and the row below hangs down from just
    // under it, so they do not overlap. In a badge 120 high, they meet around 60.
    caption->setPosition(bw / 2, bh / 2, AnchorCenterX | AnchorBottom);
    badge->addChild(caption, 1);
    auto row = GUIFrame::frame(bw, 0);
    row->setIsAutoHeight(true);
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    row->setLayout(LayoutRow, pyXy(2));
    row->addWidget(GUISprite::spriteWithName("static/data/gui/icons/money/moneyRealBig.png"));
    bonusLabel_ =
        GUILabel::labelWithString(bonusText(payment_), "static/data/font/large.fnt", 0, 0, false);
    bonusLabel_->setColor(Gui::Default::Color("sandyBrown"));
    // A row lays out from its first child: the amount goes right of the icon.
    row->addWidget(bonusLabel_);
    row->setPosition(bw / 2, bh / 2 - pyXy(4), AnchorCenterX | AnchorTop);
    badge->addChild(row, 1);
    addWidget(badge);
    // Tells clientUpdate() that there is a badge to take down when the bonus ends.
    bonusShown_ = true;
}

void GUIPayment::checkBg() {
    if (!backgroundButton_) return;
    float const pictureWidth = backgroundButton_->getSpriteWidth();
    float const pictureHeight = backgroundButton_->getSpriteHeight();
    int const buttonHeight = buyButton_ ? buyButton_->getHeight() : 0;
    float const sx = pictureWidth > 0 ? getClientWidth() / pictureWidth : 1.0f;
    float const sy = pictureHeight > 0
                         ? (getClientHeight() - buttonHeight - getLayoutSpace()) / pictureHeight
                         : 1.0f;
    backgroundButton_->setSpriteScale(std::min(sx, sy));
}

// Product data rebuilds the tile only if it reports success, and a missing flag counts as failure.
// The image event is accepted only from the current background button, not from one that a rebuild
// has replaced.
void GUIPayment::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtUserChanged ||
        (evt == EvtProductInfo && getEventData<bool>(data, "success", false)))
        refresh(payment_);
    else if (evt == EvtSpriteImageSet && sender && sender == backgroundButton_.get())
        checkBg();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIPayment::clientUpdate(float dt) {
    // The end of a bonus is found by the clock here. The rebuild clears bonusShown_, so this
    // happens once and not on each frame.
    if (bonusShown_ && !runningBonus()) refresh(payment_);
    GUIFrame::clientUpdate(dt);
}

void GUIPayment::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The null check matters for the comparisons below: chestButton_ is null on an offer without a
    // chest, and a null sender would match it.
    if (evt != EvtWidgetPush || !sender) {
        GUIFrame::onWidgetAction(sender, eventId, evt, param);
        return;
    }
    if (sender == chestButton_.get()) {
        if (auto root = GUIRoot::current())
            root->openItemInfo({{"itemTplId", static_cast<int>(payment_.get<"chestTplId">())}});
    } else if (sender == buyButton_.get() || sender == backgroundButton_.get()) {
        // The platform sells one bundle a purchase, and the server credits one.
        if (!MorvikStore::sharedInstance().purchaseProduct(payment_.get<"bundleId">(), 1))
            if (auto screen = ScreenPort::current())
                screen->showAlert(Morvik::translate("Банк"),
                                  Morvik::translate("Невозможно осуществить покупку"), {}, false,
                                  true, nullptr);
    } else {
        GUIFrame::onWidgetAction(sender, eventId, evt, param);
    }
}

// ---- GUIPayments ----

GUIPayments::GUIPayments(int width, int height) : width_(width), height_(height) {}

void GUIPayments::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    setLayout(LayoutBlock, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setClientMargin(pyXy(8), pyXy(16), pyXy(8), pyXy(16));

    World const& world = World::sharedInstance();
    int const platform = world.getEnum("platform", MorvikPlatforms::getPlatformName());
    int const real = world.getEnum("moneyType", "real");
    // The offers are copies, so sorting them and changing one below leaves the World's data as it
    // is. An entry with money type 0 is not sold; it only lends its pictures to the extra tile,
    // and if there are several the last one read is used.
    std::vector<Payment> offers;
    std::optional<Payment> pictures;
    for (auto const& [name, offer] : world.getPayments()) {
        if (offer.get<"platform">() != platform || offer.get<"npcAction">() != 0) continue;
        if (offer.get<"moneyType">() == real)
            offers.push_back(offer);
        else if (offer.get<"moneyType">() == 0)
            pictures = offer;
    }
    // Smallest amount first, with equal amounts left in the order they were read. The largest
    // offer is therefore at the back, which the extra tile relies on.
    std::stable_sort(offers.begin(), offers.end(), [](Payment const& a, Payment const& b) {
        return a.get<"amount">() < b.get<"amount">();
    });

    // Half of the inner height, so two rows of tiles fill the block: 1000 gives 500.
    int const tileHeight = getClientHeight() / 2;
    // These sizes serve the discount column when there is no offer to measure.
    int lastWidth = pyXy(540);
    int lastHeight = pyXy(508);
    for (Payment const& offer : offers) {
        auto tile = GUIPayment::payment(offer, 1, tileHeight);
        addWidget(tile, 0, getWidgetCount());
        lastWidth = tile->getWidth();
        lastHeight = tile->getHeight();
    }
    int const multiplier = world.getSettings().get<"mulHugeMobileIAP">();
    if (multiplier != 0 && !offers.empty()) {
        // The extra tile repeats the largest offer, bundle and amount included, with other
        // pictures. Fields 6 and 7 are set by position, so they must keep matching the payment
        // record's layout. Without a picture entry, both become empty strings.
        Payment huge = offers.back();
        huge.set<6>(pictures ? std::string(pictures->get<"imageBg">()) : std::string());
        huge.set<7>(pictures ? std::string(pictures->get<"imageChest">()) : std::string());
        addWidget(GUIPayment::payment(huge, multiplier, tileHeight), 0, getWidgetCount());
    }

    // The column is as high as a tile and takes its width from the discount card. It is added even
    // when no discount collection is found.
    auto column = GUIFrame::frame(0, lastHeight);
    column->setLayout(LayoutColumn, 0);
    column->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    column->setIsAutoWidth(true);
    PaymentSettings const& settings = world.getPaymentSettings();
    if (auto const* collection = world.getCollectionById(settings.get<"discountCollection">())) {
        auto card =
            GUIBankCollection::bankCollection(*collection, settings.get<"discountDescription">(),
                                              settings.get<"discountValue">(), 0, lastWidth);
        card->setHideInactive(true);
        column->addWidget(card);
    }
    addWidget(column, 0, 0);
    // Switched on last, since the tile height above was taken from the fixed height.
    setIsAutoHeight(true);
}

// ---- GUIPayPage ----

GUIPayPage::GUIPayPage(std::shared_ptr<GUILabel> titleLabel)
    : GUIPropertyPage("static/data/gui/bank/icon_bank1.png", Morvik::translate("Покупка")),
      titleLabel_(std::move(titleLabel)) {}

// Adds its widgets without clearing old ones, so each load must be followed by onUnload() before
// the next.
void GUIPayPage::onLoad() {
    if (titleLabel_) titleLabel_->setString(Morvik::translate("Покупка реалов"));
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    auto list = GUIListPanel::listPanel(false, false);
    list->setWidthAndHeight(getClientWidth(), getClientHeight());
    addWidget(list);
    // The list must have its size first, because the offers are laid out to its inner area.
    payments_ = GUIPayments::payments(list->getListClientWidth(), list->getListClientHeight());
    list->addListItem(payments_);
}

void GUIPayPage::onUnload() {
    removeAllWidgets();
    payments_.reset();
}
