/*
 * Builds the widgets that show one store good and turns its button into a purchase or a basket
 * event. setItem and refillItem both take a snapshot through lookOf_ of what would be drawn.
 * refillItem compares it with look_ and keeps the widgets when they match, otherwise setItem
 * rebuilds the picture column, title, chooser and button. A push runs pushed_, which reads
 * npcItem_ and the chooser at that moment, so a refilled cell acts on its new good without a new
 * button. What the button captures when built, the belt and the level, therefore has to be part of
 * the snapshot.
 */
#include "gui/windows/trade/store/GUIStoreCell.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/MessageWindows.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "gui/windows/inventory/StoreItemSelection.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ChatTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Scales a design length and drops the fraction, since frames, margins and positions here are
// given in whole units.
int scXy(float length) {
    return int(XY(length));
}

constexpr char scKNormalFont[] = "static/data/font/normal.fnt";

// What makeButton_ needs for one mode: text is the untranslated key and colour a name for
// Gui::Default::Color, so both are resolved when the button is built.
struct scModeLook {
    char const* skin;
    char const* text;
    char const* icon;
    char const* colour;
};

// The rows are picked by the numeric value of CellMode, so their order must stay Buy, AddToBasket,
// RemoveFromBasket. A value outside 0 to 2 gives null, which makeButton_ turns into a disabled
// button without content.
scModeLook const* scLookOf(GUIStoreCell::CellMode mode) {
    static scModeLook const looks[] = {
        {"static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_", "Купить",
         "static/data/gui/iteminfo/buttons/icon_coin.png", "standart"},
        {"static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_", "Корзина",
         "static/data/gui/iteminfo/buttons/icon_buy.png", "standart"},
        {"static/data/gui/tilesets/general/buttons/btn_light_red_shadow_h34_", "Удалить",
         "static/data/gui/iteminfo/buttons/icon_cancel_yellow.png", "lightYellow"},
    };
    int const index = static_cast<int>(mode);
    return index >= 0 && index < 3 ? &looks[index] : nullptr;
}

// Evaluates a data condition with the player as both of its subjects; a result other than 0 counts
// as true.
bool scHolds(ExpressionTree const& condition) {
    UserVO& user = World::sharedInstance().user();
    ExpressionContext context(&user, &user, nullptr);
    return condition.apply(context) != 0.0;
}

} // namespace

// Starts hidden, because there is nothing to show until setItem finds a template. A missing skin
// leaves the frame without a background.
GUIStoreCell::GUIStoreCell(int width, CellMode mode) : GUIFrame(width, scXy(320)), cellMode_(mode) {
    setIsHidden(true);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        addTileset(skin);
}

GUIStoreCell::~GUIStoreCell() = default;

// look_ is left as it was, so resetting pictureCell_ is what stops the next refillItem from taking
// an emptied cell for one that already shows the good.
void GUIStoreCell::clearCell() {
    setIsHidden(true);
    removeAllWidgets();
    pictureCell_.reset();
    button_.reset();
    npcItem_ = NpcItem();
}

// Gathers what the widgets depend on, so that equal results mean the built widgets can stay.
// Anything new that the cell draws, or that its button captures, has to be added here and to Look,
// or refillItem would keep outdated widgets. Without a template it returns early, and setItem
// leaves the cell hidden.
GUIStoreCell::Look GUIStoreCell::lookOf_(NpcItem const& item, std::string const& beltName) {
    World& world = World::sharedInstance();
    Look look;
    look.tpl = world.getItemTplById(item.get<"itemTplId">());
    if (!look.tpl) return look;
    look.title = look.tpl->get<"title">();
    look.level = look.tpl->get<"level">();
    if (Quality const* quality = world.getQualityById(look.tpl->get<"quality">()))
        look.colour = static_cast<int>(quality->getColor());
    look.beltName = beltName;
    // The labels hold text already translated, so a new translations version has to make the looks
    // differ and force a rebuild.
    look.translations = Morvik::translationsVersion();
    look.canBuy = Gui::Store::Detail::canBuy(item);
    // A single good is capped at 1. For the others a negative limit becomes 0, so a result of -1
    // gives the chooser a maximum of 0.
    look.maximum = std::max(item.get<"single">() ? 1 : world.user().getNpcItemMaxCount(item), 0);
    look.price = item.get<"price">();
    look.moneyType = item.get<"moneyType">();
    look.badge = item.get<"badge">();
    ExpressionTree const& bestDeal = item.get<"condBestDeal">();
    // A good without a condition is no best deal; the node type is tested first so that an empty
    // tree is not evaluated.
    look.bestDeal = bestDeal.nodeType != ExpressionTree::None && scHolds(bestDeal);
    look.discount = item.get<"discount">();
    std::string const& badgeIcon = item.get<"discountBgIcon">();
    // The badge needs a discount, an icon name and a picture known by that name. If one of them is
    // missing, discountShown stays false and no percentage is drawn.
    if (look.discount != 0 && !badgeIcon.empty())
        if (ChatPicture const* picture = world.getChatPictureByName(badgeIcon)) {
            look.discountShown = true;
            look.discountPicture = picture->get<"urlMobile">();
        }
    return look;
}

void GUIStoreCell::refillItem(NpcItem const& item, int initialCount, float iconDelay,
                              std::string const& beltName) {
    // The new look is computed before anything changes, because it has to be compared with the
    // look the present widgets were built from.
    Look look = lookOf_(item, beltName);
    if (!look.tpl || !(look == look_) || !pictureCell_ || !amountChooser_) {
        setItem(item, initialCount, iconDelay, beltName);
        return;
    }
    // Equal looks can still belong to different goods, for example two offers of one template at
    // the same price. The item is therefore replaced even though the widgets stay, and pushed_
    // then sends the new id.
    npcItem_ = item;
    pictureCell_->setNpcItem(npcItem_, true);
    amountChooser_->setCount(initialCount);
}

// Rebuilds the cell from nothing. The item passed in must not be this cell's own npcItem_, because
// clearCell empties that before the copy is made.
void GUIStoreCell::setItem(NpcItem const& item, int initialCount, float iconDelay,
                           std::string const& beltName) {
    clearCell();
    npcItem_ = item;
    look_ = lookOf_(item, beltName);
    setClientMargin(scXy(8), scXy(8), scXy(8), scXy(12));
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    if (!look_.tpl) return;
    ItemTpl const& tpl = *look_.tpl;
    setModuleName("store_slot_" + std::to_string(npcItem_.get<"itemTplId">()));
    setIsHidden(false);
    // Has to be set before the column and the button are made, as both read canBuy_.
    canBuy_ = look_.canBuy;

    auto left = makeLeftColumn_(tpl, iconDelay);
    addWidget(left);

    // Takes the width the left column leaves: with 300 inside the margins and a column of 100, the
    // right part gets 200. The clamp keeps a very narrow cell from asking for a negative width.
    auto right = GUIFrame::frame(
        std::max(getClientWidth() - left->getWidth() - getLayoutSpace(), 0), getClientHeight());
    right->setLayout(LayoutColumn, 0);
    right->setLayoutAnchor(AnchorTop | AnchorLeft);

    auto titleFrame = GUIFrame::frame(right->getClientWidth(), scXy(64));
    titleFrame->setLayout(LayoutColumn, 0);
    titleFrame->setClientMargin(scXy(8), 0, 0, 0);
    titleFrame->setLayoutAnchor(AnchorTop | AnchorLeft);
    auto title = GUILabel::labelWithString(look_.title, "static/data/font/normal_bold.fnt",
                                           titleFrame->getClientWidth(), 0, false);
    title->setLineSpace(-8);
    // Colour 0 means the template's quality was not found, and the title then falls back to the
    // default title colour.
    if (look_.colour != 0) {
        HtmlColor colour;
        colour.setColor(look_.colour);
        title->setColor(static_cast<engine::Color3B>(colour));
    }
    if (look_.colour == 0) title->setColor(Gui::Default::Color("title"));
    titleFrame->addWidget(title);

    // Fills the height under the title: 300 available less a title of 64 leaves 236. Its bottom
    // right anchor keeps the chooser and button at the foot of the cell however short the title
    // is.
    auto purchase = GUIFrame::frame(
        right->getClientWidth(),
        std::max(right->getClientHeight() - titleFrame->getHeight() - right->getLayoutSpace(), 0));
    purchase->setLayout(LayoutColumn, 0);
    purchase->setLayoutAnchor(AnchorBottom | AnchorRight);

    amountChooser_ = GUIItemCount::itemCount(purchase->getClientWidth());
    amountChooser_->initItemCount(false, look_.price, false, look_.moneyType, look_.maximum,
                                  initialCount, false, look_.badge);
    button_ = makeButton_(beltName, look_.level);
    // A column stacks from the bottom: the button under the chooser.
    purchase->addWidget(button_);
    purchase->addWidget(amountChooser_);

    // The same stacking from the bottom applies here, so the title is added last to end up on top.
    right->addWidget(purchase);
    right->addWidget(titleFrame);
    addWidget(right);
}

// Collects the widgets in reading order and adds them in reverse, since a column stacks from the
// bottom. It relies on npcItem_, look_ and canBuy_ being set already.
std::shared_ptr<GUIFrame> GUIStoreCell::makeLeftColumn_(ItemTpl const& tpl, float iconDelay) {
    auto column = GUIFrame::frame();
    column->setIsAutoHeight(true);
    column->setLayout(LayoutColumn, scXy(4));
    column->setLayoutAnchor(AnchorTop | AnchorCenterX);

    pictureCell_ = GUIItemCell::itemCell("static/data/gui/bagtile.png", "store",
                                         GUICell::defaultOverlayImageFileName());
    pictureCell_->setCell(npcItem_.get<"itemTplId">(), iconDelay);
    pictureCell_->setNpcItem(npcItem_, true);
    if (canBuy_)
        pictureCell_->hideOverlay();
    else
        pictureCell_->showOverlay({255, 0, 0});

    std::vector<std::shared_ptr<GUIWidget>> topDown{pictureCell_};
    if (tpl.get<"level">() > 0) {
        auto level = GUILabel::labelWithString(
            Morvik::format(Morvik::translate("%s ур."), tpl.get<"level">()), scKNormalFont, 0, 0,
            true);
        level->setColor(Gui::Default::Color("standart"));
        topDown.push_back(level);
    }
    // Created even when the good is no best deal, because its width also sets the width of the
    // column below. That keeps the columns of cells with and without the badge equally wide.
    auto bestBuy = GUISprite::spriteWithName("static/data/gui/store/best_buy.png");
    if (look_.bestDeal) {
        auto text = GUILabel::labelWithString(Morvik::translate("лучшая покупка"),
                                              "static/data/font/small_gradient.fnt",
                                              bestBuy->getWidth(), 1, false);
        text->setPosition(bestBuy->getWidth() / 2, bestBuy->getHeight() / 2,
                          AnchorCenterX | AnchorCenterY);
        bestBuy->addChild(text, 1);
        topDown.push_back(bestBuy);
    }
    if (look_.discountShown) {
        // The address is the data's: the lazy sprite reads only the game's
        // own https hosts and package names.
        auto discount = GUILazySprite::lazySprite(look_.discountPicture, 0);
        auto label = GUILabel::labelWithString("-" + std::to_string(look_.discount) + "%",
                                               "static/data/font/normal_gradient.fnt", 0, 0, true);
        // The label is a child of the picture and not a column entry, so it lies over the badge
        // and takes no row of its own. A discount of 15 reads "-15%".
        label->setPosition(scXy(60), scXy(52), AnchorCenterX | AnchorCenterY);
        discount->addChild(label, 2);
        topDown.push_back(discount);
    }
    column->setWidth(std::max(bestBuy->getWidth(), pictureCell_->getWidth()));
    for (auto it = topDown.rbegin(); it != topDown.rend(); ++it) column->addWidget(*it);
    return column;
}

// Builds the button for the cell's mode; the belt and level are captured by value for the later
// push.
std::shared_ptr<GUIFrameButton> GUIStoreCell::makeButton_(std::string const& beltName, int level) {
    scModeLook const* look = scLookOf(cellMode_);
    auto content = GUIFrame::frameAuto();
    content->setLayout(LayoutRow, scXy(6));
    content->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content->setClientMargin(scXy(10), 0, scXy(10), 0);
    if (look) {
        content->addWidget(GUISprite::spriteWithName(look->icon));
        auto text =
            GUILabel::labelWithString(Morvik::translate(look->text), scKNormalFont, 0, 0, true);
        text->setColor(Gui::Default::Color(look->colour));
        content->addWidget(text);
    }
    auto button = GUIFrameButton::buttonWithWidget(
        look ? look->skin : "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
        content);
    button->setIsColored(true);
    // canBuy_ disables the button in AddToBasket mode alone. The other two known modes stay
    // enabled, so a good can be taken out of the basket even when the player may not buy it.
    button->setIsEnabled(look != nullptr && (cellMode_ != AddToBasket || canBuy_));
    if (look) {
        // The cell owns the button and the button owns this action, so a strong pointer here would
        // form a cycle and keep the cell alive. The weak one is tested before this is used.
        std::weak_ptr<GUIWidget> weak = this_widget();
        button->setPushAction([weak, this, beltName, level] {
            if (weak.lock()) pushed_(beltName, level);
        });
    }
    return button;
}

void GUIStoreCell::pushed_(std::string const& beltName, int level) {
    int const id = npcItem_.get<"id">();
    if (cellMode_ == RemoveFromBasket) {
        Model::sharedInstance()->scheduleEvent(EvtStoreBasket,
                                               {{"npcItemId", id}, {"remove", true}});
    } else if (cellMode_ == AddToBasket) {
        int const count = amountChooser_ ? amountChooser_->getAmount() : 0;
        Model::sharedInstance()->scheduleEvent(EvtStoreBasket,
                                               {{"npcItemId", id}, {"count", count}});
    } else if (cellMode_ == Buy) {
        // Only a good above the player's level needs the question: at level 18 a good of level 20
        // asks first, one of level 18 is bought at once.
        if (World::sharedInstance().user().getLevel() >= level) {
            buyItem(beltName);
            return;
        }
        Gui::Message::MessageDef def;
        auto text = GUILabel::labelWithString(
            Morvik::translate(
                "Вы уверены, что хотите купить предмет, не подходящий вам по уровню?"),
            scKNormalFont, scXy(600), 1, false);
        text->setColor(Gui::Default::Color("standart"));
        def.content = text;
        def.title = Morvik::translate("Магазин");
        def.yesText = Morvik::translate("Да");
        def.noText = Morvik::translate("Нет");
        // The window can outlast the cell, hence the weak pointer. buyItem reads the chooser when
        // the player agrees, not when the question opens.
        std::weak_ptr<GUIWidget> weak = this_widget();
        def.onYes = [weak, this, beltName] {
            if (weak.lock()) buyItem(beltName);
        };
        def.onNo = [] {};
        WindowsScreenPort::currentOrNone()->showMsgWindow(def);
    }
}

// An empty belt name is replaced by the item information's choice for this template. Without a
// chooser one piece is bought.
bool GUIStoreCell::buyItem(std::string const& beltName) {
    std::string const belt = beltName.empty()
                                 ? GUIItemInfo::getBeltPlaceForBuyMore(npcItem_.get<"itemTplId">())
                                 : beltName;
    int const count = amountChooser_ ? amountChooser_->getAmount() : 1;
    return World::sharedInstance().user().buyNpcItem(npcItem_, count, belt);
}

// The callback sits on the present chooser. setItem makes a new chooser without it, so it must be
// set again after a rebuild, while a refill that keeps the widgets keeps it too.
void GUIStoreCell::setOnCount(std::function<void(int)> const& callback) {
    onCount_ = callback;
    if (amountChooser_) amountChooser_->setOnCount(callback);
}

void GUIStoreCell::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    GUIWidget::onEvent(evt, sender, data);
}

// Does nothing, as the button works through its push action and the chooser reports through the
// callback of setOnCount.
void GUIStoreCell::onWidgetAction(GUIWidget*, int, int, WidgetParam) {}
