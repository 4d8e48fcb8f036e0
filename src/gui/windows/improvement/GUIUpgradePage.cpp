// GUIUpgradePage and UpgradePageItem. GL thread only.
#include "gui/windows/improvement/GUIUpgradePage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "expressions/ExpressionTree.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/inventory/GUICellForCollections.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ItemClassRecords.h"
#include "templates/ShopTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Builds the list of upgrades for one item and sends the chosen one. The page asks upgradesOf for
// the ids and makes one UpgradePageItem for each; after that the rows live on their own. A row
// collects its ingredient ids once, then refresh rebuilds its widgets from the world's tables, and
// bag or money events lead back to refresh. A push on the current button runs upgrade_, which
// checks the balance, sends the request and closes the window. The set watched_ links the two
// halves: it decides which bag events matter to the row.
constexpr Evt kUpgradeMoneyChanged = static_cast<Evt>(112);
constexpr Evt kUpgradeItemChanged = static_cast<Evt>(144);
constexpr Evt kUpgradeItemRemoved = static_cast<Evt>(145);
constexpr Evt kUpgradeHelpStep = static_cast<Evt>(374);
constexpr char const* kUpgradeCell = "static/data/gui/userInfo/cellBig.png";
// The alert buttons the main GUI answers: open the bank, only close.
constexpr int kUpgradeBankTag = -63;
constexpr int kUpgradeCloseTag = -255;

std::shared_ptr<GUIFrame> upgradeRowFrame(int space) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(GUIFrame::LayoutRow, space);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    return frame;
}

// Used both for drawing the price in refresh and for choosing the balance in upgrade_, so the
// currency shown is the currency checked.
bool upgradeInRealMoney(ItemUpgrade const& upgrade) {
    return upgrade.get<"moneyType">() == World::sharedInstance().getEnum("moneyType", "real");
}

} // namespace

// ---- The page ----

GUIUpgradePage::GUIUpgradePage(std::string const& iconName,
                               std::shared_ptr<GUIPropertySheet> const& sheet, ItemData item)
    : GUIPropertyPage(iconName, ""), sheet_(sheet), item_(std::move(item)) {}

GUIUpgradePage::~GUIUpgradePage() = default;

// Filters the whole upgrade table by template, then sorts pointers into that table. Just the ids
// leave the function, and the rows look them up again when they need the record.
std::vector<int> GUIUpgradePage::upgradesOf(int itemTplId) {
    World& world = World::sharedInstance();
    bool const admin = world.user().getIsAdmin();
    std::vector<ItemUpgrade const*> kept;
    for (auto const& [id, upgrade] : world.getItemUpgrades())
        if (upgrade.get<"itemTplId">() == itemTplId && (admin || !upgrade.get<"admin">()))
            kept.push_back(&upgrade);
    // The sort must be stable to keep the table's sequence among equal orders: ids 7, 8, 9 with
    // orders 2, 1, 1 come out as 8, 9, 7.
    std::stable_sort(kept.begin(), kept.end(), [](ItemUpgrade const* a, ItemUpgrade const* b) {
        return a->get<"order">() < b->get<"order">();
    });
    std::vector<int> ids;
    for (ItemUpgrade const* upgrade : kept) ids.push_back(upgrade->get<"id">());
    return ids;
}

void GUIUpgradePage::init_construct() {
    GUIPropertyPage::init_construct();
    // The sheet is held weakly and may be gone. The size has to be set before the header and the
    // list are built, as both take their widths from the page's client width.
    if (auto sheet = sheet_.lock()) {
        engine::Size const size = sheet->getContentViewSize();
        setWidthAndHeight(int(size.width), int(size.height));
    }
    setLayout(LayoutColumn, int(XY(30)));
    setLayoutAnchor(AnchorLeft | AnchorTop);
    setClientMargin(int(XY(40)), int(XY(20)), int(XY(40)), int(XY(30)));

    World& world = World::sharedInstance();
    // May be null. The header is then still built, with an empty title and kind and the standard
    // colour.
    ItemTpl const* tpl = item_.getArticle();
    auto header = GUIFrame::frame(getClientWidth(), 0);
    header->setLayout(LayoutRow, int(XY(20)));
    header->setLayoutAnchor(AnchorLeft | AnchorTop);
    header->setIsAutoHeight(true);
    auto cell = GUIItemCell::itemCell(kUpgradeCell, "", GUICell::defaultOverlayImageFileName());
    cell->setItem(item_, 0);
    cell->setIsEnchantsVisible(true);
    header->addWidget(cell);
    auto names = GUIFrame::frameAuto();
    names->setLayout(LayoutColumn, int(XY(4)));
    names->setLayoutAnchor(AnchorLeft | AnchorTop);
    engine::Color3B titleColour = Gui::Default::Color("standart");
    if (Quality const* quality = tpl ? world.getQualityById(tpl->get<"quality">()) : nullptr)
        titleColour = quality->getColor();
    // The title gets what the cell and the gap of the header row leave. With a client width of
    // 600, a cell of 100 and a gap of 20 that is 480.
    auto title = GUILabel::labelWithString(
        tpl ? tpl->get<"title">() : std::string(), "static/data/font/large_bold.fnt",
        std::max(0, getClientWidth() - cell->getWidth() - int(XY(20))), 0, false);
    title->setColor(titleColour);
    ItemKind const* kind = tpl ? world.getItemKindById(tpl->get<"kindId">()) : nullptr;
    auto kindLabel = GUILabel::labelWithString(kind ? kind->get<"title">() : std::string(),
                                               "static/data/font/normal_bold.fnt", 0, 0, true);
    kindLabel->setColor(Gui::Default::Color("standart"));
    // From the bottom up: the kind under the title.
    names->addWidget(kindLabel);
    names->addWidget(title);
    header->addWidget(names);

    list_ = GUIListPanel::listPanel(false, false);
    list_->setListSpace(int(XY(30)));
    // The header must be complete by now, since the list takes the height left under it: 500 - 100
    // for the header - 30 for the page's own gap = 370. A header taller than the page gives 0, not
    // a negative height.
    list_->setWidthAndHeight(getClientWidth(), std::max(0, getClientHeight() - header->getHeight() -
                                                                int(XY(30))));
    for (int upgradeId : upgradesOf(item_.getItemTplId()))
        list_->addListItem(UpgradePageItem::pageItem(item_, upgradeId, getClientWidth()));
    // The list goes in before the header because a column stacks its first child lowest.
    addWidget(list_);
    addWidget(header);
}

// Puts the page's caption into the sheet's shared bar. The bar is emptied first, so loading the
// page again doesn't pile up labels, and a caption from another page is replaced.
void GUIUpgradePage::onLoad() {
    if (auto sheet = sheet_.lock()) {
        if (auto const& caption = sheet->getCaptionBar()) {
            caption->removeAllWidgets();
            auto label = GUILabel::labelWithString(Morvik::translate("Усиливаемый предмет"),
                                                   "static/data/font/large.fnt", 0, 0, false);
            label->setColor(Gui::Default::Color("dark"));
            caption->addWidget(label);
        }
    }
    // Reports through the model that this page is now shown, under the same module name that
    // upgrade_ later uses to close the window.
    Model::sharedInstance()->scheduleEvent(
        kUpgradeHelpStep,
        {{"window", std::string("enchants")}, {"state", std::string("window_upgrade_item")}});
}

// ---- A row ----

UpgradePageItem::UpgradePageItem(ItemData item, int upgradeId, int width)
    : GUIFrame(width, 0), item_(std::move(item)), upgradeId_(upgradeId) {}

// The listener base leaves the model's dispatcher.
UpgradePageItem::~UpgradePageItem() = default;

// Picks the ingredients out of the world's table once; refresh doesn't search for them again. The
// events are subscribed last, when the row already has its ids, its watched templates and its
// first set of widgets.
void UpgradePageItem::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, int(XY(20)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoHeight(true);
    std::vector<ItemUpgradeIngredient const*> ingredients;
    for (auto const& [id, ingredient] : World::sharedInstance().getItemUpgradeIngredients())
        if (ingredient.get<"itemUpgradeId">() == upgradeId_) {
            ingredients.push_back(&ingredient);
            // A bag change of an ingredient's template can alter the verdict. The result's
            // template joins the set later, in refresh.
            watched_.insert(ingredient.get<"itemTplId">());
        }
    std::stable_sort(ingredients.begin(), ingredients.end(),
                     [](ItemUpgradeIngredient const* a, ItemUpgradeIngredient const* b) {
                         return a->get<"order">() < b->get<"order">();
                     });
    // Ids are kept instead of pointers, so that refresh looks each record up anew and can skip one
    // that is no longer in the table.
    for (ItemUpgradeIngredient const* ingredient : ingredients)
        ingredientIds_.push_back(ingredient->get<"id">());
    refresh();
    auto model = Model::sharedInstance();
    for (Evt evt : {kUpgradeItemChanged, kUpgradeItemRemoved, kUpgradeMoneyChanged})
        model->addEventListener(evt, this);
}

// Throws away the row's widgets and builds them again, in this order: button, panel, recipe,
// verdict, price. The recipe loop finds out whether the ingredients suffice, the upgrade's
// condition adds its own answer, and both together set the button, the verdict text and the
// price's background. Any pointer to a former child is out of date afterwards, so button_ and
// priceBackground_ are set anew here.
void UpgradePageItem::refresh() {
    removeAllWidgets();
    // Without this the row would go on returning the former background after a refresh in which
    // the price has gone.
    priceBackground_.reset();
    World& world = World::sharedInstance();

    auto button = Gui::Default::Button::createActiveThinButtonFrameH44(
        Morvik::translate("Улучшить предмет"));
    button->setModuleName("button_upgrade_item");
    button->setDelegate(this, 0);
    // The new button must replace the stored one, as onWidgetAction accepts a push from this
    // widget alone. It is added first and so lies under the panel.
    button_ = button;
    addWidget(button);

    auto panel = GUIFrame::frame(getClientWidth(), 0);
    panel->setLayout(LayoutColumn, int(XY(20)));
    panel->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    panel->setIsAutoHeight(true);
    int const margin = int(XY(20));
    panel->setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8))
        panel->addTileset(skin);

    auto recipe = upgradeRowFrame(int(XY(10)));
    auto plus = [&] {
        recipe->appendWidget(GUISprite::spriteWithName("static/data/gui/userInfo/plus.png"), 0, 0);
    };
    // Stays true for a recipe without ingredients, which then depends on the upgrade's condition
    // alone.
    bool ok = true;
    for (int id : ingredientIds_) {
        ItemUpgradeIngredient const* ingredient = world.getItemUpgradeIngredientById(id);
        if (!ingredient) continue;
        auto cell = GUICellForCollections::cell(ingredient->get<"itemTplId">(),
                                                ingredient->get<"amount">(), 0, "itemUpgrade",
                                                kUpgradeCell, true);
        cell->showConditionOverlay(true);
        // After the first failed cell the others are no longer asked, but they are still built and
        // shown with their own overlay.
        if (ok) ok = cell->checkCondition();
        // A plus goes before a cell unless it is the first, so two ingredients and a price read:
        // cell, plus, cell, plus, price, arrow, result.
        if (recipe->getWidgetCount() > 0) plus();
        recipe->appendWidget(cell, 0, 0);
    }

    ItemUpgrade const* upgrade = world.getItemUpgradeById(upgradeId_);
    std::string condError;
    std::shared_ptr<GUIFrame> priceBox;
    if (upgrade) {
        if (upgrade->get<"price">() != 0) {
            plus();
            // The box takes its place in the recipe now but is filled at the end, because its
            // background depends on the verdict, which isn't known yet. For an upgrade with price
            // 0 the pointer stays null, and that step is skipped.
            priceBox = upgradeRowFrame(0);
            recipe->appendWidget(priceBox, 0, 0);
        }
        // A copy of the item with the new template, for display. The id and the article have to
        // change together, or the cell would have one template's number and another's record;
        // item_ itself stays as it is.
        ItemData result = item_;
        result.setItemTplId(upgrade->get<"toItemTplId">());
        result.setArticle(world.getItemTplById(upgrade->get<"toItemTplId">()));
        auto resultCell =
            GUIItemCell::itemCell(kUpgradeCell, "", GUICell::defaultOverlayImageFileName());
        resultCell->setItem(result, 0);
        auto arrow = upgradeRowFrame(0);
        arrow->setClientMargin(int(XY(10)), 0, int(XY(10)), 0);
        arrow->addWidget(GUISprite::spriteWithName("static/data/gui/userInfo/arrow.png"));
        recipe->appendWidget(arrow, 0, 0);
        recipe->appendWidget(resultCell, 0, 0);

        ExpressionTree const& condition = upgrade->get<"condCraft">();
        // A tree of type None means no condition and isn't evaluated. Otherwise the player stands
        // on both sides of the context, and a result of 0 is a refusal whose text is taken from
        // the context.
        if (condition.nodeType != ExpressionTree::None) {
            UserVO& user = world.user();
            ExpressionContext context(&user, &user, nullptr);
            if (condition.apply(context) == 0.0) condError = context.getCondErr();
        }
        if (!ok || !condError.empty()) resultCell->showOverlay({255, 255, 255});
        // Watched as well, so that the row is redrawn when an item of the result's template
        // changes in the bag. As this is a set, adding it on each refresh changes nothing.
        watched_.insert(upgrade->get<"toItemTplId">());
    }

    bool const possible = ok && condError.empty();
    if (!possible) {
        // There is no branch that enables the button again: the next refresh makes a new one.
        button->setOpacity(127);
        button->setIsEnabled(false);
        // The reasons follow the colon, parted by "; " when both apply. With a failed condition
        // alone its text comes straight after the colon.
        std::string text = Morvik::translate("Улучшение невозможно") + ": ";
        if (!ok) text += Morvik::translate("Недостаточно ресурсов");
        // The condition's text is game data: escaped, it opens no tag.
        if (!condError.empty()) text += (ok ? "" : "; ") + RichText::escape(condError);
        auto verdict = GUICustomRichTextView::customRichText(
            {static_cast<float>(panel->getClientWidth()), 0});
        verdict->setIsAutoHeight(true);
        TextDecoration decoration(true, "static/data/font/normal.fnt",
                                  Gui::Default::Color("redred"));
        decoration.align = 1;
        verdict->pushDecoration(decoration);
        verdict->setText(text, 0, true);
        // Added before the recipe, so the verdict stands below it.
        panel->addWidget(verdict);
    }
    panel->addWidget(recipe);
    addWidget(panel);

    if (priceBox && upgrade) {
        // Green means that the ingredients and the condition are in order. It says nothing about
        // the balance: a price the player can't pay may still be green.
        auto background = GUISprite::spriteWithName(
            possible ? "static/data/gui/userInfo/cellBgGreen.png"
                     : "static/data/gui/userInfo/cellBgRed.png");
        background->setImageScaleX(2.2f);
        priceBackground_ = background;
        priceBox->addWidget(background);
        auto money = GUIMoney::createMoneyWithSize(true, false, nullptr);
        if (upgradeInRealMoney(*upgrade))
            money->setReal(upgrade->get<"price">());
        else
            money->setMoney(upgrade->get<"price">(), true);
        // Pinned and then centred by hand, so that the sum lies over the background instead of
        // beside it. The box's size is read after the background has been added.
        money->setIsPined(true);
        priceBox->addWidget(money);
        money->setPosition(priceBox->getClientWidth() / 2, priceBox->getClientHeight() / 2,
                           AnchorCenterX | AnchorCenterY);
    }
}

// A money event always redraws the row; the two bag events do so when they concern a watched
// template. A missing key or a value of another type is ignored, since any_cast on a pointer gives
// null instead of throwing. The base class gets the event in each case.
void UpgradePageItem::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kUpgradeMoneyChanged) {
        refresh();
    } else if (evt == kUpgradeItemRemoved) {
        // A removal is matched by the template id in the event's data, without asking the bag.
        auto it = data.find("itemTplId");
        if (it != data.end())
            if (int const* id = boost::any_cast<int>(&it->second); id && watched_.count(*id))
                refresh();
    } else if (evt == kUpgradeItemChanged) {
        // Here the data has the item's own id, so the template comes from the bag. An item the bag
        // doesn't have causes no redraw.
        auto it = data.find("itemId");
        if (it != data.end())
            if (auto const* id = boost::any_cast<std::string>(&it->second))
                if (ItemData const* item = World::sharedInstance().user().getBag().getItem(*id);
                    item && watched_.count(item->getItemTplId()))
                    refresh();
    }
    GUIFrame::onEvent(evt, sender, data);
}

void UpgradePageItem::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // Compared with the button of the latest refresh; actions from other widgets go on to the base
    // class.
    if (evt == EvtWidgetPush && sender && sender == button_.get()) {
        upgrade_();
        return;
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

// Checks and sends one upgrade. The record is looked up again, so the price is the one in the
// table at the time of the push, not the one drawn earlier.
void UpgradePageItem::upgrade_() {
    World& world = World::sharedInstance();
    // A row whose upgrade has left the tables has nothing to send.
    ItemUpgrade const* upgrade = world.getItemUpgradeById(upgradeId_);
    if (!upgrade) return;
    int const price = upgrade->get<"price">();
    if (price != 0) {
        UserVO const& user = world.user();
        int const balance = upgradeInRealMoney(*upgrade) ? user.getReal() : user.getMoney();
        // An exact balance is enough: 100 for a price of 100 passes, 99 doesn't. When the money is
        // short nothing is sent and the window stays open, with or without a screen to show the
        // alert.
        if (balance < price) {
            if (auto screen = ScreenPort::current())
                screen->showAlert(
                    Morvik::translate("Улучшение предмета"),
                    Morvik::translate("Недостаточно денег для улучшения предмета. Воспользуйтесь "
                                      "банком для пополнения своего счета."),
                    {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Red", kUpgradeCloseTag),
                     GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", kUpgradeBankTag)},
                    false, true, nullptr);
            return;
        }
    }
    // The request takes the item's id and the upgrade's id, no price. The window is told to close
    // right after, without waiting here for an answer.
    Morvik::Network::Default::Request::upgradeItem(item_.getId(), upgradeId_);
    scheduleCloseModule("enchants");
}
