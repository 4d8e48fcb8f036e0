/*
 * Builds the cells of an auction lot row and lets the column cells be refilled for another lot
 * instead of being rebuilt. A constructor fixes what a refill cannot change: the seller's look,
 * whether the name is tinted, whether there is a bid state or a money display, and which money it
 * is. So where a cell has canShow, it must be true before show is called; time and level cells
 * take any lot. The lighter setLot is for a lot that showsAlike accepts. Taps on the icon hand its
 * stored lot to the GUI root.
 */
#include "gui/windows/trade/auction/GUILotCells.h"

#include "app/platform/XY.h"
#include "app/text/AbbreviateNumber.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "messages/records/ItemTplRecords.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr char lcKNormal[] = "static/data/font/normal.fnt";
constexpr char lcKBold[] = "static/data/font/normal_bold.fnt";
constexpr char lcKInvert[] = "static/data/font/invert.fnt";
constexpr int lcKDimmed = 192;

int lcXy(float length) {
    return int(XY(length));
}

int lcPieces(Lot const& lot) {
    return lot.getItem().getPlaceCount("auction");
}

// A dimmed "-" centred in a cell of that size: no level, no bid, no buyout.
void lcAddDash(GUIWidget& cell, engine::Size const& size) {
    auto dash = GUILabel::labelWithString(Morvik::translate("-"), lcKInvert, 0, 0, true);
    dash->setOpacity(lcKDimmed);
    dash->setPosition(int(size.width) / 2, int(size.height) / 2, 3);
    cell.addChild(dash, 1);
}

// The amount on a money display of a cell `width` wide, shrunk when it is
// wider than the cell leaves it.
void lcShowMoney(GUIMoney& money, int width, int amount, bool real) {
    if (real)
        money.setReal(amount);
    else
        money.setMoney(amount, true);
    // Has to follow the amount, as the width measured is that of the amount just set. If XY(8)
    // comes to 8, a cell 100 wide shrinks a display of 93 and leaves one of 92.
    if (money.getWidth() > width - lcXy(8)) money.minimizeWidth();
}

// A read-only money display centred in the cell.
std::shared_ptr<GUIMoney> lcAddMoney(GUIWidget& cell, engine::Size const& size, int amount,
                                     bool real) {
    auto money = GUIMoney::createMoneyWithSize(false, false, nullptr);
    money->setIsAutosize(true);
    lcShowMoney(*money, int(size.width), amount, real);
    money->setPosition(int(size.width) / 2, int(size.height) / 2, 3);
    cell.addChild(money, 1);
    return money;
}

// Replaces the cell's hint, so it must run again whenever the amount or the pieces change. With
// "{money %i}", an amount of 10 and 3 pieces, the hint ends in "{money 4}".
void lcPerPieceHint(GUIWidget& cell, char const* tag, int amount, Lot const& lot) {
    cell.setIsTransparent(false);
    cell.setTextAlt(Morvik::translate("Цена за штуку") + ": " +
                        Morvik::format(tag, Gui::Auction::pricePerPiece(amount, lcPieces(lot))),
                    true);
}

// The whole hours of "менее %s ч.": 2 × (time + 1) truncated toward zero,
// clamped into the int range (a server's time may be anything).
int lcHalfHours(double time) {
    // A time of 1.5 gives 2 × 2.5 = 5, and 0.2 gives 2.4, cut to 2.
    double const n = std::trunc(2.0 * (time + 1.0));
    // Only NaN differs from itself. It would slip through both range tests below, and casting it
    // to int is undefined.
    if (!(n == n)) return 0;
    if (n >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (n <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(n);
}

} // namespace

namespace Gui::Auction {

bool isNpcLot(Lot const& lot) {
    return lot.getHucksterItem() || lot.getShopItem();
}

bool isRealBuyout(Lot const& lot) {
    int const realType = World::sharedInstance().getEnum("moneyType", "real");
    // Zero from getEnum counts as no such type. Without that test a lot whose own money type is 0
    // would match it and pass for a premium one.
    return realType != 0 && lot.getMoneyType() == realType;
}

std::optional<engine::Color3B> qualityColor(Lot const& lot) {
    if (ItemTpl const* tpl = lot.getItem().getArticle())
        if (Quality const* quality = World::sharedInstance().getQualityById(tpl->get<"quality">()))
            return engine::Color3B(quality->getColor());
    return std::nullopt;
}

// Templates are compared by pointer as well as by id: if just one lot has its template, the name,
// picture and level differ although the ids match. A new value drawn by a cell must be added here,
// or a row taken as alike would keep the old one.
bool showsAlike(Lot const& a, Lot const& b) {
    ItemData const& x = a.getItem();
    ItemData const& y = b.getItem();
    return a.getUser().getNick() == b.getUser().getNick() &&
           a.getHucksterItem() == b.getHucksterItem() && a.getShopItem() == b.getShopItem() &&
           x.getItemTplId() == y.getItemTplId() && x.getArticle() == y.getArticle() &&
           x.getPlaceCount("auction") == y.getPlaceCount("auction") &&
           x.getPlaceCount("shop") == y.getPlaceCount("shop") && a.getStatus() == b.getStatus() &&
           a.getPrice() == b.getPrice() && a.getBuyout() == b.getBuyout() &&
           a.getBid() == b.getBid() && a.getMyBid() == b.getMyBid() &&
           a.getMoneyType() == b.getMoneyType();
}

int pricePerPiece(int amount, int pieces) {
    if (pieces <= 0) return amount;
    // The remainder adds one for a part left over: 10 for 3 pieces is 3 + 1 = 4, while 9 for 3
    // stays 3. Unlike adding pieces - 1 before dividing, this cannot overflow for a large amount.
    return amount / pieces + (amount % pieces != 0 ? 1 : 0);
}

} // namespace Gui::Auction

// ---- GUILotIcon ----

GUILotIcon::GUILotIcon(Lot const& lot) : lot_(lot) {
    ItemData const& item = lot_.getItem();
    std::string text;
    if (Gui::Auction::isNpcLot(lot_)) {
        int const left = item.getPlaceCount("shop");
        // The "shop" place holds the stock left. Exactly 0 gives "*"; a lot of 5 pieces with 20
        // left reads "5/20".
        text = left == 0 ? std::string("*")
                         : Morvik::format("%i/%i",
                                          Morvik::abbreviateNumber<int>(
                                              item.getPlaceCount("auction"), 0, true, false),
                                          Morvik::abbreviateNumber<int>(left, 0, true, false));
    } else {
        text = Morvik::abbreviateNumber<int>(item.getPlaceCount("auction"), 1, true, false);
    }
    countLabel_ =
        GUILabel::labelWithString(text, "static/data/font/small_outlined.fnt", 0, 0, true);
    // Stays hidden until updateSize finds a texture, as the count is placed against the picture's
    // width.
    countLabel_->setIsVisible(false);
    addChild(countLabel_, 2);
    setTextAlt(Morvik::translate("Нажмите, чтобы увидеть описание предмета"), true);
}

GUILotIcon::~GUILotIcon() = default;

void GUILotIcon::init_construct() {
    GUILazySprite::init_construct();
    // The icon is its own delegate, so its push comes back to onWidgetAction with the icon as
    // sender.
    setDelegate(this, 0);
    ItemTpl const* tpl = lot_.getItem().getArticle();
    loadImage(tpl ? tpl->get<"picture">() : std::string(), 0);
}

void GUILotIcon::setIsTouched(bool touched) {
    // The base call comes first because updateColors reads the state back through the getters.
    GUILazySprite::setIsTouched(touched);
    updateColors();
}

void GUILotIcon::setIsMouseOver(bool over) {
    GUILazySprite::setIsMouseOver(over);
    updateColors();
}

void GUILotIcon::updateColors() {
    // Both flags count, so an icon that is still touched stays dim when the mouse leaves it.
    bool const dim = getIsTouched() || getIsMouseOver();
    setColor(dim ? engine::Color3B{192, 192, 192} : engine::Color3B{255, 255, 255});
}

void GUILotIcon::updateSize() {
    GUILazySprite::updateSize();
    if (!countLabel_) return;
    if (!getTexture()) {
        countLabel_->setIsVisible(false);
        return;
    }
    // The swap happens at most once per icon: countReplaced_ prevents another even if the bold
    // text is too wide as well.
    if (!countReplaced_ && countLabel_->getWidth() > getWidth() - lcXy(10)) {
        // Too wide in the outlined font: the bold one, in white.
        countReplaced_ = true;
        auto bold = GUILabel::labelWithString(countLabel_->getString(),
                                              "static/data/font/small_bold.fnt", 0, 0, true);
        bold->setColor(Gui::Default::Color("white"));
        // The old label must leave the children before the pointer is overwritten, or both counts
        // would be drawn.
        removeChild(countLabel_, true);
        countLabel_ = bold;
        addChild(countLabel_, 2);
    }
    countLabel_->setPosition(getWidth() - lcXy(10), 0, AnchorRight | AnchorBottom);
    countLabel_->setIsVisible(true);
}

void GUILotIcon::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The icon's own push ends here even without a GUI root; other events go to the base class.
    // The payload is filled from lot_ at the moment of the tap, which is why setLot has to keep it
    // current.
    if (sender == this && evt == EvtWidgetPush) {
        if (auto root = GUIRoot::current()) {
            EventData payload;
            payload["itemTplId"] = lot_.getItem().getItemTplId();
            payload["itemData"] = lot_.getItem();
            payload["lot"] = lot_;
            payload["place"] = std::string("auction");
            root->openItemInfo(payload);
        }
        return;
    }
    GUILazySprite::onWidgetAction(sender, eventId, evt, param);
}

// ---- GUIColTitle ----

GUIColTitle::GUIColTitle(engine::Size const& size, Lot const& lot, bool hideSeller)
    : GUIFrame(int(size.width), int(size.height)), lot_(lot) {
    icon_ = GUILotIcon::lotIcon(lot_);
    icon_->setIsPined(true);
    icon_->setPosition(lcXy(16), int(size.height) / 2, AnchorLeft | AnchorCenterY);
    setClientMargin(lcXy(160), 0, 0, 0);
    setLayout(LayoutColumn, lcXy(4));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    addWidget(icon_);
    // A column stacks from the bottom: the nick goes in first, under the name.
    bool const npc = Gui::Auction::isNpcLot(lot_);
    if (!hideSeller) {
        nick_ = GUILabel::labelWithString(lot_.getUser().getNick(), npc ? lcKBold : lcKNormal, 0, 0,
                                          true);
        nick_->setColor(npc ? engine::Color3B{255, 0, 0} : engine::Color3B{64, 64, 64});
        addWidget(nick_);
    }
    ItemTpl const* tpl = lot_.getItem().getArticle();
    // The name takes the client width, so the left margin has to be set before this. The max keeps
    // a column narrower than that margin from passing a negative width.
    name_ = GUILabel::labelWithString(tpl ? tpl->get<"title">() : std::string(), lcKBold,
                                      std::max(getClientWidth(), 0), 0, false);
    name_->setLineSpace(-8);
    if (auto const color = Gui::Auction::qualityColor(lot_)) {
        name_->setColor(*color);
        // Records that the label's own colour was overwritten. No copy of that colour is kept, so
        // canShow refuses to turn a tinted cell into an untinted one.
        tinted_ = true;
    }
    addWidget(name_);
}

GUIColTitle::~GUIColTitle() = default;

// Leaves the labels and the picture alone, which is right only for a lot that shows alike; what
// changes is the lot a tap sends on.
void GUIColTitle::setLot(Lot const& lot) {
    lot_ = lot;
    if (icon_) icon_->setLot(lot);
}

bool GUIColTitle::canShow(Lot const& lot) const {
    // The seller's font and colour, and a name's colour where none is set,
    // are the cell's own.
    return Gui::Auction::isNpcLot(lot) == Gui::Auction::isNpcLot(lot_) &&
           Gui::Auction::qualityColor(lot).has_value() == tinted_;
}

void GUIColTitle::show(Lot const& lot) {
    lot_ = lot;
    // The picture and its count are the icon's from the start: a new one.
    engine::Point const at{float(icon_->getX()), float(icon_->getY())};
    int const anchor = icon_->getAnchor();
    removeWidget(icon_);
    icon_ = GUILotIcon::lotIcon(lot_);
    icon_->setIsPined(true);
    icon_->setPosition(int(at.x), int(at.y), anchor);
    addWidget(icon_);
    if (nick_) nick_->setString(lot_.getUser().getNick());
    ItemTpl const* tpl = lot_.getItem().getArticle();
    name_->setString(tpl ? tpl->get<"title">() : std::string());
    // No colour needs no reset here, since canShow lets such a lot only into a cell that was never
    // tinted.
    if (auto const color = Gui::Auction::qualityColor(lot_)) name_->setColor(*color);
}

// ---- GUIColTime ----

GUIColTime::GUIColTime(engine::Size const& size, Lot const& lot) {
    setWidthAndHeight(int(size.width), int(size.height));
    view_ = GUICustomRichTextView::customRichText(size);
    view_->setPosition(int(size.width) / 2, int(size.height) / 2, 3);
    addChild(view_, 1);
    show_(lot);
}

void GUIColTime::setLot(Lot const& lot) {
    show_(lot);
}

void GUIColTime::show_(Lot const& lot) {
    std::string const& status = lot.getStatus();
    std::string colorName = "standart";
    bool bold = false;
    std::string text;
    // The NPC test comes before the status, so such a lot shows a dash whatever its status or
    // time.
    if (Gui::Auction::isNpcLot(lot)) {
        text = Morvik::translate("-");
    } else if (status == "normal" || status == "buyout") {
        // Here "normal" marks a lot that has ended. A running lot reaches the last branch, as does
        // any status not named here.
        colorName = "brown";
        bold = true;
        text = Morvik::translate(status == "normal" ? "Завершен" : "Выкуплен");
    } else if (status == "cancel") {
        bold = true;
        text = Morvik::translate("Отменен");
    } else {
        text = Morvik::format(Morvik::translate("менее %s ч."),
                              "<b>" + Utils::itoa(lcHalfHours(lot.getTime())) + "</b>");
    }
    // Nothing is redrawn when text, colour and weight are all unchanged. The shown_ flag keeps the
    // first call from being skipped, and below from popping a decoration that was never pushed.
    if (shown_ && text == text_ && colorName == colorName_ && bold == bold_) return;
    bool const again = shown_;
    // Drops the decoration of the previous call, so that they do not pile up and getDecoration
    // below starts from the view's own style. Otherwise bold from a finished lot would carry over
    // to a running one.
    if (again) view_->popDecoration();
    shown_ = true;
    text_ = std::move(text);
    colorName_ = std::move(colorName);
    bold_ = bold;
    TextDecoration style = view_->getDecoration();
    style.color = Gui::Default::Color(colorName_);
    style.align = 2;
    if (bold_) style.setBold(true);
    view_->pushDecoration(style);
    view_->setText(text_, 0, again);
}

GUIColTime::~GUIColTime() = default;

// ---- GUIColLevel ----

namespace {

// A missing template counts as level 0, which lcLevelText turns into a dash.
int lcLevel(Lot const& lot) {
    ItemTpl const* tpl = lot.getItem().getArticle();
    return tpl ? tpl->get<"level">() : 0;
}

std::string lcLevelText(int level) {
    return level < 1 ? Morvik::translate("-") : Utils::itoa(level);
}

} // namespace

GUIColLevel::GUIColLevel(engine::Size const& size, Lot const& lot) {
    setWidthAndHeight(int(size.width), int(size.height));
    int const level = lcLevel(lot);
    label_ = GUILabel::labelWithString(lcLevelText(level), lcKInvert, 0, 0, true);
    label_->setOpacity(level < 1 ? lcKDimmed : 255);
    label_->setPosition(int(size.width) / 2, int(size.height) / 2, 3);
    addChild(label_, 1);
}

GUIColLevel::~GUIColLevel() = default;

void GUIColLevel::show(Lot const& lot) {
    int const level = lcLevel(lot);
    label_->setString(lcLevelText(level));
    // Set both ways, as a reused label may go from a dash to a number or back.
    label_->setOpacity(level < 1 ? lcKDimmed : 255);
}

// ---- GUIColBid ----

GUIColBid::GUIColBid(engine::Size const& size, Lot const& lot) : npc_(Gui::Auction::isNpcLot(lot)) {
    setWidthAndHeight(int(size.width), int(size.height));
    // An NPC cell ends here with money_ and state_ null; npc_ is what keeps show from using them.
    if (npc_) {
        lcAddDash(*this, size);
        return;
    }
    money_ = lcAddMoney(*this, size, lot.getPrice(), false);
    if (lot.getBid() || lot.getMyBid()) {
        // Outbid wins over the player's own bid.
        state_ = GUILabel::labelWithString(stateText_(lot), lcKBold, 0, 0, true);
        state_->setColor(stateColor_(lot));
        state_->setPosition(int(size.width) / 2, int(size.height) - 6, AnchorCenterX | AnchorTop);
        addChild(state_, 1);
    }
    lcPerPieceHint(*this, "{money %i}", lot.getPrice(), lot);
}

GUIColBid::~GUIColBid() = default;

std::string GUIColBid::stateText_(Lot const& lot) {
    return Morvik::translate(lot.getBid() ? "Перебита" : "Ваша ставка");
}

engine::Color3B GUIColBid::stateColor_(Lot const& lot) {
    // Tests the same flag as stateText_, so text and colour cannot disagree.
    return Gui::Default::Color(lot.getBid() ? "brown" : "green");
}

bool GUIColBid::canShow(Lot const& lot) const {
    // The state label is made only in the constructor, so having a state or none must match. Which
    // of the two states it is may change, because show rewrites text and colour.
    return Gui::Auction::isNpcLot(lot) == npc_ &&
           (lot.getBid() || lot.getMyBid()) == (state_ != nullptr);
}

void GUIColBid::show(Lot const& lot) {
    if (npc_) return;
    lcShowMoney(*money_, getWidth(), lot.getPrice(), false);
    if (state_) {
        state_->setString(stateText_(lot));
        state_->setColor(stateColor_(lot));
    }
    lcPerPieceHint(*this, "{money %i}", lot.getPrice(), lot);
}

// ---- GUIColBuyout ----

GUIColBuyout::GUIColBuyout(engine::Size const& size, Lot const& lot) {
    setWidthAndHeight(int(size.width), int(size.height));
    if (lot.getBuyout() == 0) {
        lcAddDash(*this, size);
        return;
    }
    // Fixed for the life of the cell: show passes it on without asking the lot again, so canShow
    // must have matched the money first.
    real_ = Gui::Auction::isRealBuyout(lot);
    money_ = lcAddMoney(*this, size, lot.getBuyout(), real_);
    lcPerPieceHint(*this, real_ ? "{real %i}" : "{money %i}", lot.getBuyout(), lot);
}

GUIColBuyout::~GUIColBuyout() = default;

bool GUIColBuyout::canShow(Lot const& lot) const {
    // When either side lacks a buyout, both must: a dash cell takes any lot without one, whatever
    // its money type. Past this line both have one and the money decides.
    if (lot.getBuyout() == 0 || !money_) return lot.getBuyout() == 0 && !money_;
    return Gui::Auction::isRealBuyout(lot) == real_;
}

void GUIColBuyout::show(Lot const& lot) {
    if (!money_) return;
    lcShowMoney(*money_, getWidth(), lot.getBuyout(), real_);
    lcPerPieceHint(*this, real_ ? "{real %i}" : "{money %i}", lot.getBuyout(), lot);
}
