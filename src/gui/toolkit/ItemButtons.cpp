// Item buttons: the buy and auction buttons and the variant frame. GL thread
// only.
#include "gui/toolkit/ItemButtons.h"

#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "messages/records/ItemTplRecords.h"
#include "world/World.h"

#include <cmath>

namespace Gui::Item {

namespace {

// Held weakly: the installer keeps ownership, so once it is destroyed current() yields null and
// the widgets behave as with no port, without an uninstall step.
std::weak_ptr<ItemStorePort>& installedPort() {
    static std::weak_ptr<ItemStorePort> port;
    return port;
}

constexpr char const* kSmallFont = "static/data/font/small_gradient.fnt";
constexpr char const* kNormalFont = "static/data/font/normal.fnt";

// The item information mode that works on the store offer given as
// "npcItem".
constexpr int kItemInfoStateNpcItem = 2;

std::shared_ptr<GUILabel> buttonLabel(std::string const& text) {
    auto label = GUILabel::labelWithString(Morvik::translate(text), kSmallFont, 0, 0, false);
    if (MorvikPlatforms::useTtfFonts()) label->setColor(Gui::Default::Color("standart"));
    return label;
}

} // namespace

// The caller shares ownership while it holds the result, so a port found non-null cannot vanish
// between two calls. Take it once per operation and test it, as the methods below do.
std::shared_ptr<ItemStorePort> ItemStorePort::current() {
    return installedPort().lock();
}

void ItemStorePort::install(std::weak_ptr<ItemStorePort> port) {
    installedPort() = std::move(port);
}

// ---- BasicButton -----------------------------------------------------------

namespace BasicButton {

int Frame::defaultWidth() {
    return int(XY(160));
}

std::string const& Frame::getNormalTilesetPatternName() {
    static std::string const name =
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_";
    return name;
}

Gui::Button::ButtonWithTilesets::PressedLook Frame::getPressedVariant() {
    return std::string("static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_");
}

// Static because the base constructor receives it inside a lambda: Frame's own part does not exist
// yet at that point, so the lambda captures only the width and works on the frame passed in.
void Frame::setupWidgets(GUIFrame* frame, int width) {
    frame->setWidth(width);
    frame->setClientMargin(int(XY(10)), 0, int(XY(10)), 0);
}

Frame::Frame(Action action, int width)
    : Base(std::move(action), getNormalTilesetPatternName(), getPressedVariant(),
           [width](GUIFrame* frame) { setupWidgets(frame, width); }) {}

} // namespace BasicButton

// ---- BuyInStoreButton, FindOnAuctionButton ---------------------------------

namespace BuyInStoreButton {

// A badge id takes precedence over the money type, and with neither the button carries its label
// alone. So price_ and badge_ are never both set, and either getter may return null. The label is
// added last because a column stacks its children from the bottom up.
Frame::Frame(MoneyType const* moneyType, int price, int badgeId, int width)
    : BasicButton::Frame(width) {
    label_ = buttonLabel("Купить");
    if (badgeId != 0) {
        badge_ = GUIBadge::createBadge(badgeId, price, false);
        addWidget(badge_);
    } else if (moneyType) {
        price_ = Morvik::create<Gui::Money::Frame>(moneyType, price);
        addWidget(price_);
    }
    addWidget(label_);
    setLayout(LayoutColumn, int(-XY(4)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
}

} // namespace BuyInStoreButton

namespace FindOnAuctionButton {

Frame::Frame(int width) : BasicButton::Frame(width) {
    label_ = buttonLabel("Найти");
    addWidget(label_);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
}

} // namespace FindOnAuctionButton

// ---- VariantButtonFrame ----------------------------------------------------

namespace VariantButton {

// Measured from the button skin, so a caller can reserve the space without building a button; 0
// when there is no skin.
int VariantButtonFrame::getDefaultHeight() {
    auto skin =
        Tileset::tilesetWithPattern(0, BasicButton::Frame::getNormalTilesetPatternName(), 8);
    return skin ? skin->getTilesetHeight() : 0;
}

VariantButtonFrame::VariantButtonFrame(int itemTplId, NpcItem npcItem, std::string place, int mode,
                                       int buttonWidth, int level)
    : itemTplId_(itemTplId), place_(std::move(place)), mode_(mode), buttonWidth_(buttonWidth),
      level_(level), npcItem_(std::move(npcItem)) {}

// The frame is its own delegate, so its pushes come back to onWidgetAction with itself as sender.
// Layout and auto size are set before updateWidgets adds the first child.
void VariantButtonFrame::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setDelegate(this, 0);
    updateWidgets();
}

// count_, level_ and buttonWidth_ carry over to the new item; a caller that needs another count
// calls setCount as well.
void VariantButtonFrame::setData(int itemTplId, NpcItem const& npcItem, std::string const& place,
                                 int mode) {
    itemTplId_ = itemTplId;
    npcItem_ = npcItem;
    place_ = place;
    mode_ = mode;
    removeAllWidgets();
    // What was made for the old data goes with it: a later push must not
    // follow the previous item's buttons or owned item.
    buyButton_.reset();
    auctionButton_.reset();
    countdownLabel_.reset();
    ownedItem_.reset();
    timer_.stop();
    updateWidgets();
}

// Gathers what the port and the item template say, then shows at most one of the three variants.
// Without a port, or with an offer id of 0, the offer counts as neither available nor used up,
// which leaves only the auction button possible.
void VariantButtonFrame::updateWidgets() {
    std::shared_ptr<ItemStorePort> const port = ItemStorePort::current();
    if (port)
        if (std::optional<ItemData> owned = port->getOwnedItem(itemTplId_)) ownedItem_ = *owned;

    bool available = false, limitReached = false, tradable = false;
    if (npcItem_.get<"id">() != 0 && port) {
        available = port->isItemAvailable(npcItem_, level_);
        if (!available) limitReached = port->getNpcItemMaxCount(npcItem_) == 0;
    }
    if (!available)
        if (ItemTpl const* tpl = World::sharedInstance().getItemTplById(itemTplId_))
            tradable = tpl->get<"tradable">();

    // Any mode prefers buying, then the auction, then the countdown. For a tradable item whose
    // limit is used up, available is false while tradable and limitReached are true: Any gives
    // Find, Store gives Countdown and Auction gives Find.
    enum { None, Buy, Find, Countdown } show = None;
    if (mode_ == Any)
        show = available ? Buy : tradable ? Find : limitReached ? Countdown : None;
    else if (mode_ == Store)
        show = available ? Buy : limitReached ? Countdown : None;
    else if (mode_ == Auction)
        show = tradable ? Find : None;

    if (show == Buy) {
        removeAllWidgets();
        MoneyType const* moneyType =
            World::sharedInstance().getMoneyTypeById(npcItem_.get<"moneyType">());
        buyButton_ = Morvik::create<BuyInStoreButton::Frame>(moneyType, npcItem_.get<"price">(),
                                                             npcItem_.get<"badge">(), buttonWidth_);
        addWidget(buyButton_);
    } else if (show == Find) {
        removeAllWidgets();
        auctionButton_ = Morvik::create<FindOnAuctionButton::Frame>(buttonWidth_);
        addWidget(auctionButton_);
    } else if (show == Countdown) {
        showCountdown_();
    }
}

// Adds nothing unless the offer's expiration lies ahead on the server clock. An expiration of 0,
// as without a port, ends at the test below, whose negated form also turns away a NaN.
void VariantButtonFrame::showCountdown_() {
    std::shared_ptr<ItemStorePort> const port = ItemStorePort::current();
    double const expiration = port ? port->getNpcItemExpiration(npcItem_) : 0;
    double const now = Morvik::ServerTime::now();
    if (!(expiration > now)) return;
    auto panel = GUIFrame::frame();
    panel->setLayout(LayoutColumn, int(XY(8)));
    panel->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    int const margin = int(XY(8));
    panel->setClientMargin(margin, margin, margin, margin);
    panel->setIsAutoHeight(true);
    engine::Color3B const colour = Gui::Default::Color("standart");
    auto title =
        GUILabel::labelWithString(Morvik::translate("Купить через"), kNormalFont, 0, 0, false);
    title->setColor(colour);
    // The cap keeps the conversion to int in range: 90.7 seconds left becomes 90, while an
    // expiration extremely far ahead becomes 1000000000.
    int const seconds = int(std::trunc(std::min(expiration - now, 1e9)));
    countdownLabel_ =
        GUILabel::labelWithString(Utils::secondsToStr(seconds, true, 2), kNormalFont, 0, 0, false);
    countdownLabel_->setColor(colour);
    // The first child of a column is the lowest: the time under the title.
    panel->addWidget(countdownLabel_);
    panel->addWidget(title);
    timer_.init(expiration);
    // The callback holds the label weakly, so it neither keeps a dropped label alive nor touches a
    // destroyed one.
    std::weak_ptr<GUILabel> weakLabel = countdownLabel_;
    timer_.setOnTimerFunction([weakLabel](int left) {
        if (auto label = weakLabel.lock()) label->setString(Utils::secondsToStr(left, true, 2));
    });
    panel->setWidth(buttonWidth_);
    addWidget(panel);
}

// The countdown advances only from here, so its text stands still while the frame gets no updates.
void VariantButtonFrame::clientUpdate(float dt) {
    timer_.update();
    GUIFrame::clientUpdate(dt);
}

// Acts only on the frame's own push. The button that was built decides the action: buyButton_
// opens the item information, auctionButton_ starts the search, and with neither, as when setData
// led to a countdown, the push does nothing.
void VariantButtonFrame::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (sender != this || evt != EvtWidgetPush) return;
    std::shared_ptr<ItemStorePort> const port = ItemStorePort::current();
    if (!port) return;
    if (buyButton_ && npcItem_.get<"id">() != 0) {
        EventData parameters;
        parameters["place"] = place_;
        parameters["itemTplId"] = itemTplId_;
        // The key is present only when the player owns the item, so the receiver must treat it as
        // optional.
        if (ownedItem_) parameters["itemData"] = *ownedItem_;
        parameters["npcItem"] = npcItem_;
        parameters["count"] = count_;
        parameters["state"] = kItemInfoStateNpcItem;
        port->openItemInfo(parameters);
    } else if (auctionButton_) {
        port->auctionWithItemTplFinding(itemTplId_);
    }
}

} // namespace VariantButton

} // namespace Gui::Item
