// AvailableItemFrame. GL thread only.
#include "gui/windows/improvement/AvailableItemFrame.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIBadge.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "gui/windows/inventory/StoreItemSelection.h"
#include "messages/BaseUser.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ItemClassRecords.h"
#include "user/Bag.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr char const* kEffectBold = "static/data/font/normal_bold.fnt";
constexpr char const* kEffectPlace = "quickEffects";
// The expiry line is rewritten once this much frame time has gathered.
constexpr float kExpiryPeriod = 0.5f;

// The player's own buff wins over the dragon's when both run. Null when neither has it or there is
// no dragon.
BuffData const* runningBuff(int buffTplId) {
    UserVO const& user = World::sharedInstance().user();
    if (BuffData const* buff = user.getBuffWithItemTplId(buffTplId)) return buff;
    DragonVO const* dragon = user.getDragonVO();
    return dragon ? dragon->getBuffWithItemTplId(buffTplId) : nullptr;
}

} // namespace

// An offer has to pass both the lookup and the availability test, which is made for the offer's
// own "npcId". refreshButtons uses it to choose the button and buy_ asks it again at the push, so
// both follow one rule.
NpcItem const* AvailableItemFrame::storeOfferFor(int articleId) {
    NpcItem const* offer = World::sharedInstance().getCheckedNpcItem(articleId, true);
    if (!offer ||
        !Gui::Store::isItemAvailable(*offer, offer->get<"npcId">(), 0, {}, 0, 0, {}, true, true))
        return nullptr;
    return offer;
}

AvailableItemFrame::AvailableItemFrame(int articleId, int buffTplId, int width)
    : articleId_(articleId), buffTplId_(buffTplId), width_(width) {}

AvailableItemFrame::~AvailableItemFrame() = default;

// Order matters here: the columns are sized first, the labels take their line width from the sized
// middle column, and refreshButtons comes near the end because it touches the cell, the right
// column, the expiry line, the spacer and the arrow.
void AvailableItemFrame::init_construct() {
    GUIFrame::init_construct();
    setId(articleId_);
    setWidth(width_);
    setIsAutoHeight(true);
    setLayout(LayoutRow, int(XY(20)));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    int const margin = int(XY(10));
    setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel_light_yellow", 8))
        addTileset(skin);

    cell_ = GUIItemCell::itemCell("static/data/gui/userInfo/cellBig.png", "",
                                  GUICell::defaultOverlayImageFileName());
    cell_->setCell(articleId_, 0);
    middle_ = GUIFrame::frame();
    middle_->setLayout(LayoutColumn, 0);
    middle_->setLayoutAnchor(AnchorLeft | AnchorTop);
    right_ = GUIFrame::frame();
    right_->setWidth(int(XY(260)));
    right_->setIsAutoHeight(true);
    right_->setLayout(LayoutColumn, 0);
    right_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    addWidget(cell_);
    addWidget(middle_);
    addWidget(right_);
    // From here the row no longer follows its children's height. That gives the middle column a
    // settled space to fill, where otherwise the row and the column would each depend on the
    // other.
    setIsAutoHeight(false);
    Gui::Layout::setWidgetWidthAndHeightToMax(middle_.get());

    World& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(articleId_);
    int const lineWidth = middle_->getClientWidth();
    auto title = GUILabel::labelWithString(tpl ? tpl->get<"title">() : std::string(), kEffectBold,
                                           lineWidth, 0, false);
    title->setLineSpacing(int(XY(-6)));
    // An article without a template gets an empty title, and one without a known quality keeps the
    // "standart" colour.
    Quality const* quality = tpl ? world.getQualityById(tpl->get<"quality">()) : nullptr;
    engine::Color3B colour = Gui::Default::Color("standart");
    if (quality) colour = quality->getColor();
    title->setColor(colour);
    // Takes up the height left between title and expiry line, which holds the title at the top and
    // the expiry line at the bottom.
    spacer_ = GUIFrame::frame();
    expiry_ = GUILabel::labelWithString(" ", kEffectBold, lineWidth, 0, false);
    expiry_->setColor(Gui::Default::Color("standart"));
    // A column stacks its first child lowest: the expiry line at the bottom.
    middle_->addWidget(expiry_);
    middle_->addWidget(spacer_);
    middle_->addWidget(title);

    // Starts hidden: refreshPointer shows it, and refreshButtons places it beside the button.
    pointer_ = ActionPointer::actionPointer(1, XY(2));
    pointer_->setIsPined(true);
    pointer_->setIsVisible(false);
    addWidget(pointer_);

    refreshButtons();
    Gui::Layout::setWidgetHeightToMax(spacer_.get());
}

// Finds the button by the start of its module name. All three names given in refreshButtons begin
// with "button_", and a new kind of button must do so too or it will not be found here.
std::shared_ptr<GUIWidget> AvailableItemFrame::getButton() const {
    for (auto const& child : right_->getWidgets())
        if (child->getModuleName().rfind("button_", 0) == 0) return child;
    return nullptr;
}

void AvailableItemFrame::refreshButtons() {
    // Everything is rebuilt from nothing, so no button, price or quantity of the previous state
    // survives. The overlay goes on by default and comes off only when the bag holds the item.
    right_->removeAllWidgets();
    cell_->clearCell(kEffectPlace);
    cell_->setCell(articleId_, 0);
    cell_->showOverlay({255, 255, 255});

    World& world = World::sharedInstance();
    UserVO& user = world.user();
    std::string const id = std::to_string(articleId_);
    int const count = user.getBag().getItemsCountByArticleId(articleId_, "bag");
    // The store is asked only when the bag has none, so the cases come in a fixed order. Three in
    // the bag give "Использовать" and quantity 3; none but an offer gives "Купить" with its price;
    // neither, but a tradable item, gives "Поиск"; otherwise there is no button.
    NpcItem const* offer = count == 0 ? storeOfferFor(articleId_) : nullptr;
    ItemTpl const* tpl = world.getItemTplById(articleId_);

    char const* text = nullptr;
    std::string module;
    Gui::Default::Button::Detail::Action action;
    if (count != 0) {
        text = "Использовать";
        // The article id makes the name differ from row to row: article 57 gives
        // "button_use_vipbuff_57".
        module = "button_use_vipbuff_" + id;
        action = [this] { use_(); };
        cell_->setQuantity(count);
        cell_->hideOverlay();
    } else if (offer) {
        text = "Купить";
        module = "button_buy_vipbuff_" + id;
        action = [this] { buy_(); };
    } else if (tpl && tpl->get<"tradable">()) {
        text = "Поиск";
        module = "button_search_vipbuff_" + id;
        // Copied so that the search action holds only the id and not the row, unlike the other two
        // actions.
        int const articleId = articleId_;
        action = [articleId] {
            WindowsScreenPort::currentOrNone()->auctionWithItemTplFinding(articleId);
        };
    }
    std::shared_ptr<GUIWidget> button;
    if (text) {
        button = Gui::Default::Button::Detail::createThinButtonFrame(
            "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_",
            "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h34_",
            "static/data/font/normal.fnt", Gui::Default::Color("title"), Morvik::translate(text),
            std::move(action), right_->getClientWidth());
        button->setModuleName(module);
        right_->addWidget(button);
    }
    // Added after the button, so the price stands above it in the column. A non-zero badge shows
    // the price itself; without one, "moneyType" decides between the two money displays.
    if (offer) {
        int const price = offer->get<"price">();
        if (offer->get<"badge">() != 0) {
            right_->addWidget(GUIBadge::createBadge(offer->get<"badge">(), price, false));
        } else {
            auto money = GUIMoney::createMoneyWithSize(false, false, nullptr);
            if (offer->get<"moneyType">() == 1)
                money->setMoney(price, true);
            else
                money->setReal(price);
            right_->addWidget(money);
        }
    }

    expiring_ = false;
    BuffData const* buff = runningBuff(buffTplId_);
    // An end time equal to the present still counts as running: ending at 1000, the buff is shown
    // at 1000 and gone at 1001. Only the time is copied, so no pointer to the buff outlives this
    // call.
    if (buff && buff->get<"expireTime">() - Morvik::Network::Default::getTime() >= 0) {
        expireTime_ = buff->get<"expireTime">();
        expiring_ = true;
    } else {
        expiry_->setString(" ");
    }
    // Writes the line at once instead of leaving it to the next half-second tick; it returns
    // straight away when nothing is running.
    updateExpireTimeLabel();

    if (button) {
        // The middle of the button's left edge, carried through world space because the button
        // lies in the right column and the arrow in the row itself. A height of 35 gives y = 17,
        // as the halving is done in whole numbers. Within this block world is a point and hides
        // the World reference above.
        engine::Point const world =
            button->convertToWorldSpace({0, float(button->getHeight() / 2)});
        engine::Point const here = convertToNodeSpace(world);
        pointer_->setPosition(int(here.x), int(here.y), AnchorRight | AnchorCenterY);
    }
}

void AvailableItemFrame::updateExpireTimeLabel() {
    if (!expiring_) return;
    double const remaining = expireTime_ - Morvik::Network::Default::getTime();
    if (remaining >= 0) {
        expiry_->setString(
            Morvik::format(Morvik::translate("Истекает через: %s"),
                           Utils::secondsToStr(Utils::toIntClamped(remaining), false, 2)));
    } else {
        expiry_->setString(" ");
        // Once the time has run out, later ticks return at the top until refreshButtons finds a
        // running buff again.
        expiring_ = false;
    }
    // The new text may differ in height, so the spacer is stretched again to keep the line at the
    // bottom.
    Gui::Layout::setWidgetHeightToMax(spacer_.get());
}

// Frames of 0.2 s gather 0.2, 0.4, 0.6, so the third one rewrites the line, and the surplus 0.1 is
// dropped. The text does not drift from this, since the remaining time is worked out from the
// clock and not from dt.
void AvailableItemFrame::clientUpdate(float dt) {
    gathered_ += dt;
    if (gathered_ > kExpiryPeriod) {
        updateExpireTimeLabel();
        gathered_ = 0;
    }
    GUIFrame::clientUpdate(dt);
}

void AvailableItemFrame::setHilight(std::string const& icon) {
    pointerIcon_ = icon;
    refreshPointer();
}

// The arrow shows only with an icon set and the row not selected. Selection is read at the moment
// of the call, so a later change shows after another call. The icon "use" would load
// "useActionIcon.png"; an empty one turns the arrow off.
void AvailableItemFrame::refreshPointer() {
    if (pointerIcon_.empty() || getIsSelected()) {
        pointer_->setIcon("");
        pointer_->stopAnim();
        pointer_->setIsVisible(false);
    } else {
        pointer_->setIcon("static/data/gui/follow/" + pointerIcon_ + "ActionIcon.png");
        pointer_->playAnim();
        pointer_->setIsVisible(true);
    }
}

void AvailableItemFrame::refreshWidth(int width) {
    width_ = width;
    setWidth(width);
    // The middle column comes before the spacer, because the spacer fills what that column has
    // left.
    Gui::Layout::setWidgetWidthAndHeightToMax(middle_.get());
    Gui::Layout::setWidgetHeightToMax(spacer_.get());
}

// The bag is searched again at the push, as its content may have changed since the button was
// made; with no such item nothing is sent. The command takes the id of the item itself, not the
// article id.
void AvailableItemFrame::use_() {
    // The bag's own item: the command names the place "bag".
    ItemData const* item =
        World::sharedInstance().user().getBag().getItemByArticleId(articleId_, "bag");
    if (item) Morvik::Network::Default::Request::useItem(item->getId(), "bag");
}

// Sends no purchase: it opens the item window in its Buy state. An offer that has lapsed since the
// button was made leaves the push without effect.
void AvailableItemFrame::buy_() {
    NpcItem const* offer = storeOfferFor(articleId_);
    auto root = GUIRoot::current();
    if (!offer || !root) return;
    root->openItemInfo({{"place", std::string("bag")},
                        {"itemTplId", offer->get<"itemTplId">()},
                        {"npcItem", *offer},
                        {"state", GUIItemInfoState::Buy}});
}
