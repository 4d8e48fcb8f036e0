/*
 * Builds one collection row as a tree of frames, and rebuilds it whole rather than patching it
 * when the player's state changes. The constructor stores only an id and the sizing, and
 * init_construct then makes the buy controller, builds the widgets and subscribes to the model.
 * While widgets are built, setupWidgets and its helpers record the template ids they show, and
 * onEvent uses that set to ignore item events about other templates. A relevant event goes to
 * updateWidgets, which clears the tree, refreshes the controller and builds again, in that order,
 * because the buttons and activator counts are read from the controller.
 */
#include "gui/windows/minigames/collections/CollectionPageItem.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/ItemButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUICellForCollections.h"
#include "gui/windows/minigames/collections/CollectionBuyController.h"
#include "gui/windows/minigames/collections/CollectionEvents.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/AchievementTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Modules::Collections {

namespace {

// The events init_construct subscribes to. onEvent has a branch for each of them, so an event
// added here also needs one there, or it reaches only the base class.
constexpr Evt kRowEvents[] = {kEvtItemChanged,  kEvtItemRemoved, kEvtBagReplaced,
                              kEvtAttrsChanged, kEvtWorldEvents, kEvtMoneyBonus};

constexpr char const* kCellPicture = "static/data/gui/userInfo/cellBig.png";

// The cast drops the fraction of the scaled length, so margins and sizes are whole numbers rounded
// toward zero.
int rowXy(float length) {
    return static_cast<int>(XY(length));
}

// Falls back to the standard colour when either the target template or its quality is not in the
// tables.
engine::Color3B titleColour(Template::Collection const& collection) {
    World const& world = World::sharedInstance();
    if (ItemTpl const* target = world.getItemTplById(collection.get<"targetItem">()))
        if (Quality const* quality = world.getQualityById(target->get<"quality">()))
            return engine::Color3B(quality->getColor());
    return Gui::Default::Color("standart");
}

std::shared_ptr<GUIWidget> actionButton(std::string const& title, int width,
                                        std::function<void()> action) {
    int const side = rowXy(20);
    return Gui::Default::Button::Detail::createButtonFrame(
        "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_",
        "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h34_", width, side, 0,
        side, 0, title, "static/data/font/small_gradient.fnt", std::nullopt, std::move(action));
}

// The pointer form of any_cast gives null instead of throwing when the stored type differs. A
// missing key or another type therefore returns false and leaves out untouched. The type must
// match exactly: a stored long is not read as an int.
template <typename Payload> bool read(EventData const& data, char const* key, Payload& out) {
    auto it = data.find(key);
    if (it == data.end()) return false;
    if (auto const* value = boost::any_cast<Payload>(&it->second)) {
        out = *value;
        return true;
    }
    return false;
}

} // namespace

// Sets aside two decoration icons of 64 units and gives a cell one eighth of the rest, capped at
// 200 units. With a scale of 1, a width of 1328 gives (1328 - 128) / 8 = 150, while 2000 gives
// 234, which the cap cuts to 200.
int cellForCollectionsFrameWidth(int width) {
    int const byWidth = static_cast<int>(std::trunc((width - 2 * XY(64)) * 0.125));
    int const cap = static_cast<int>(std::trunc(XY(200)));
    return std::min(byWidth, cap);
}

// Without a height the row sizes itself to its content, and the 0 set below is only a starting
// value. A null collection leaves the id empty, so getCollection keeps returning null and the row
// stays empty.
PageItem::PageItem(Template::Collection const* collection, int width, std::optional<int> height,
                   bool highlighted)
    : isHilight_(highlighted), isAutoHeight_(!height) {
    if (collection) collectionId_ = collection->get<"id">();
    setWidth(width);
    setHeight(height.value_or(0));
}

PageItem::~PageItem() = default;

Template::Collection const* PageItem::getCollection() const {
    return collectionId_ ? World::sharedInstance().getCollectionById(*collectionId_) : nullptr;
}

void PageItem::init_construct() {
    GUIFrame::init_construct();
    // The controller must exist before setupWidgets, whose target column asks it what can be
    // assembled. updateWidgets also uses it unchecked, so the listeners are added last.
    buyController_ = std::make_shared<CollectionBuyController>(getCollection());
    setupWidgets();
    auto const& model = Model::sharedInstance();
    for (Evt const evt : kRowEvents) model->addEventListener(evt, this);
}

// Shares what eight cells and two icons leave over among the nine gaps between those ten columns.
// With a scale of 1, a width of 2000 gives (2000 - 1600 - 128) / 9, cut to 30. Until the cell cap
// applies, the remainder is below 8, so the gap comes out as 0.
int PageItem::getCellsAndDecorIconsLayoutSpace(int width) {
    int const cell = cellForCollectionsFrameWidth(width);
    return static_cast<int>(std::trunc((width - 8 * cell - 2 * XY(64)) / 9));
}

int PageItem::getTargetItemCellCount() const {
    if (!getCollection()) return 0;
    ItemData const* item = World::sharedInstance().user().getBag().getItemByArticleId(
        getCollection()->get<"targetItem">(), "");
    return item ? item->getPlaceCount("collections") : 0;
}

// The flag is kept even when no pointer has been built. createTargetColumn reads it, so the
// highlight survives a rebuild.
void PageItem::setIsHilight(bool highlighted) {
    isHilight_ = highlighted;
    if (actionPointer_) actionPointer_->setIsVisible(highlighted);
}

// Besides removing the children, this drops the row's own references to them, which would
// otherwise keep the old widgets alive. The watched ids are emptied because building only adds to
// them. The controller and the subscriptions stay.
void PageItem::clearWidgets() {
    removeAllWidgets();
    actionPointer_.reset();
    getButton_.reset();
    buyButton_.reset();
    conditionLabel_.reset();
    watchedItemTplIds_.clear();
}

void PageItem::updateWidgets() {
    clearWidgets();
    buyController_->update();
    setupWidgets();
}

void PageItem::buyMissingComponents() {
    WindowsScreenPort::currentOrNone()->showCollectionBuyWnd(buyController_);
}

// Like the other builders that read the collection, this one does not check it for null. It relies
// on the early return in setupWidgets.
std::shared_ptr<GUIFrame> PageItem::createTitleFrame() {
    auto frame = GUIFrame::frame();
    frame->setLayout(LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorLeft | AnchorTop);
    frame->setIsAutoWidth(true);
    frame->setIsAutoHeight(true);
    frame->setClientMargin(rowXy(20), 0, rowXy(20), rowXy(30));
    auto label = GUILabel::labelWithString(getCollection()->get<"title">(),
                                           "static/data/font/large_bold.fnt", 0, 0, false);
    label->setColor(titleColour(*getCollection()));
    frame->addWidget(label);
    return frame;
}

// The common column for item, activator and target cells. Its width is fixed so that cells line
// up, while its height follows the content. A column layout stacks upward from the first widget
// added, so callers add the button first and the cell after it.
std::shared_ptr<GUIFrame> PageItem::createItemCellAndButtonFrame(int cellWidth) {
    auto column = GUIFrame::frame();
    column->setLayout(LayoutColumn, rowXy(10));
    column->setLayoutAnchor(AnchorTop | AnchorCenterX);
    column->setIsAutoHeight(true);
    column->setClientMargin(0, 0, 0, rowXy(6));
    column->setWidth(cellWidth);
    return column;
}

// The width of 64 units is the same figure that cellForCollectionsFrameWidth and
// getCellsAndDecorIconsLayoutSpace set aside for each of two icons. Change all three together, or
// the strip no longer fits its row.
std::shared_ptr<GUIFrame> PageItem::createDecorIconFrame(std::string const& picture) {
    auto frame = GUIFrame::frame(rowXy(64), rowXy(168));
    frame->setLayout(LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    frame->addWidget(GUILazySprite::lazySprite(picture, 0));
    return frame;
}

std::shared_ptr<GUIFrame> PageItem::creatCellsFrame(int cellWidth) {
    auto frame = GUIFrame::frame();
    frame->setLayout(LayoutRow, 0);
    frame->setLayoutAnchor(AnchorLeft | AnchorTop);
    frame->setIsAutoWidth(true);
    frame->setIsAutoHeight(true);
    Bag const& bag = World::sharedInstance().user().getBag();
    float delay = 0;
    for (auto const& [key, tplId] : getCollection()->get<"items">()) {
        auto cell = GUIItemCell::itemCell(kCellPicture, "collections",
                                          GUICell::defaultOverlayImageFileName());
        // Watched whether or not the player holds the item, so that gaining a missing one also
        // rebuilds the row.
        watchedItemTplIds_.insert(tplId);
        ItemData const* item = bag.getItemByArticleId(tplId, "");
        int const held = heldCountOf(bag, tplId);
        // Two or more held shows the count, and exactly one shows the item with the label hidden.
        // Otherwise the cell is set from the template as a requirement of 1, with "bag" passed
        // only when the bag lookup found no item.
        if (item && held >= 2) {
            cell->setItem(*item, held, delay);
        } else {
            cell->setIsVisibleQuantityLabel(false);
            if (item && held == 1)
                cell->setItem(*item, 1, delay);
            else
                cell->setItemWithReq(tplId, 1, item ? "" : "bag", delay);
        }
        cell->setMaxLevel(0);
        auto column = createItemCellAndButtonFrame(cellWidth);
        column->addWidget(Morvik::create<Gui::Item::VariantButton::VariantButtonFrame>(
            cell->getItemTplId(), cell->getNpcItem(),
            Gui::Item::VariantButton::VariantButtonFrame::defaultMode(), cellWidth, 0));
        column->addWidget(cell);
        frame->addWidget(column);
        // Staggers the cells: the first gets a delay of 0, the second 0.1, the third 0.2.
        delay += 0.1f;
    }
    return frame;
}

// Returns two frames through its reference parameters, which the caller adds to the strip in that
// order. The zero gap set here is replaced by the caller.
void PageItem::setupPlusFrameActivatorsFrame(std::shared_ptr<GUIFrame>& plus,
                                             std::shared_ptr<GUIFrame>& activators, int cellWidth) {
    plus = createDecorIconFrame("static/data/gui/userInfo/bigPlus.png");
    activators = GUIFrame::frame();
    activators->setLayout(LayoutRow, 0);
    activators->setLayoutAnchor(AnchorLeft | AnchorTop);
    activators->setIsAutoWidth(true);
    activators->setIsAutoHeight(true);
    unsigned const sets = buyController_->getSetWithoutActivatorsCount();
    float delay = 0.25f;
    for (auto const& [key, need] : getCollection()->get<"activators">()) {
        int tplId = 0;
        // Activator keys are template ids written as text. The whole key must parse as an int:
        // "12a", an empty key or an overflowing number is skipped, with no column and no added
        // delay.
        auto const [end, error] = std::from_chars(key.data(), key.data() + key.size(), tplId);
        if (error != std::errc() || end != key.data() + key.size()) continue;
        auto cell =
            GUICellForCollections::cell(tplId, need, delay, "collections", kCellPicture, false);
        cell->showConditionOverlay(true);
        watchedItemTplIds_.insert(tplId);
        using Gui::Item::VariantButton::VariantButtonFrame;
        auto buy =
            Morvik::create<VariantButtonFrame>(cell->getItemTplId(), cell->getNpcItem(),
                                               VariantButtonFrame::defaultMode(), cellWidth, -1);
        long long const required = cell->getRequired();
        // The need is counted for the controller's number of sets, or for one set when that is 0.
        // With 3 required and 4 held, two sets lack 2 * 3 - 4 = 2, while zero sets give 3 - 4 =
        // -1, which the clamp raises to 0. The upper bound keeps the cast to int in range.
        long long const missing = (sets > 0 ? sets * required : required) - cell->getQuantity();
        buy->setCount(static_cast<int>(std::clamp<long long>(missing, 0, INT32_MAX)));
        buy->setModuleName("button_collection_item_" + std::to_string(tplId));
        auto column = createItemCellAndButtonFrame(cellWidth);
        column->addWidget(buy);
        column->addWidget(cell);
        activators->addWidget(column);
        delay += 0.05f;
    }
}

std::shared_ptr<GUIFrame> PageItem::createTargetColumn(int cellWidth,
                                                       std::string const& condError) {
    auto column = createItemCellAndButtonFrame(cellWidth);
    int const id = getCollection()->get<"id">();
    auto target =
        GUIItemCell::itemCell(kCellPicture, "targets", GUICell::defaultOverlayImageFileName());
    // The delay of 0.35 starts the target after the first two activators, which use 0.25 and 0.30.
    target->setCell(getCollection()->get<"targetItem">(), 0.35f);
    int const targetCount = getTargetItemCellCount();
    target->setQuantity(targetCount);
    target->setRequired(1);
    if (targetCount <= 1) target->setIsVisibleQuantityLabel(false);
    target->updateOverlayEnable();
    watchedItemTplIds_.insert(getCollection()->get<"targetItem">());

    bool const can = buyController_->getCanCompileOneCollection();
    auto const maximum = buyController_->getMaxPotentialCollectionCount();
    // The action captures the id and the flag by value and holds nothing of the row. The flag is
    // the one from build time, and a rebuild makes a new button with a fresh one.
    getButton_ = actionButton(Morvik::translate("Собрать"), cellWidth,
                              [id, can] { exchangeCollection(id, can); });
    // The row owns this button and the button keeps its action, so a strong pointer here would
    // form a cycle and the row would never be freed. Once the row is gone, a press does nothing.
    std::weak_ptr<GUIWidget> weakSelf = this_widget();
    buyButton_ = actionButton(Morvik::translate("Купить"), cellWidth, [weakSelf] {
        if (auto self = weakSelf.lock()) static_cast<PageItem&>(*self).buyMissingComponents();
    });
    // Widens a button narrower than the target cell and leaves a wider one as it is.
    for (auto const& button : {getButton_, buyButton_})
        if (button->getWidth() < target->getWidth()) button->setWidth(target->getWidth());
    getButton_->setModuleName("button_collection_get_" + std::to_string(id));
    buyButton_->setModuleName("button_collection_buy_" + std::to_string(id));

    // Buying is offered when no set can be assembled and the maximum is either unset or above 0.
    // This holds even if the exchange condition fails. When a set is ready but the condition
    // fails, or the maximum is 0, the exchange button stays visible but dimmed and disabled.
    bool const offerBuy = !can && (!maximum || *maximum > 0);
    buyButton_->setIsVisible(false);
    if (!(can && condError.empty())) {
        if (offerBuy) {
            buyButton_->setIsVisible(true);
            getButton_->setIsVisible(false);
        } else {
            getButton_->setOpacity(127);
            getButton_->setIsEnabled(false);
        }
    }
    column->addWidget(getButton_);
    column->addWidget(buyButton_);
    column->addWidget(target);

    actionPointer_ = ActionPointer::actionPointer(ActionPointer::Down, XY(2));
    actionPointer_->setIcon("static/data/gui/follow/mouseActionIcon.png");
    actionPointer_->setIsPined(true);
    actionPointer_->playAnim();
    actionPointer_->setIsTransparent(true);
    // Placed from the button's height, so the button must have its final size by now.
    actionPointer_->setPosition(column->getWidth() / 2, getButton_->getHeight() - rowXy(20),
                                AnchorBottom | AnchorCenterX);
    actionPointer_->setIsVisible(isHilight_);
    column->addWidget(actionPointer_);
    return column;
}

std::shared_ptr<GUIFrame> PageItem::createDescriptionPanel() {
    auto panel = GUIFrame::frame();
    panel->setLayout(LayoutColumn, 0);
    panel->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    panel->setIsAutoHeight(true);
    int const side = rowXy(20);
    panel->setClientMargin(side, side, side, side);
    // The skin is optional: if the tileset is not available, the panel is still built, just
    // without a background.
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8))
        panel->addTileset(skin);
    return panel;
}

void PageItem::setupWidgets() {
    // A collection no longer in the tables leaves the row empty after a rebuild. The helpers below
    // count on this check.
    if (!getCollection()) return;
    setLayout(LayoutColumn, rowXy(10));
    setLayoutAnchor(AnchorLeft | AnchorTop);
    int const side = rowXy(20);
    setClientMargin(side, side, side, side);
    setIsAutoHeight(isAutoHeight_);
    // Reads the margins set just above, so it must follow them. Cells and gaps are both worked out
    // from this inner width.
    int const clientWidth = getWidth() - getClientLeft() - getClientRight();
    int const cellWidth = cellForCollectionsFrameWidth(clientWidth);

    std::string condError;
    // Failure is judged only by the error text left in the context after apply. A collection
    // without a condition skips this, leaves the text empty and so counts as allowed.
    if (ExpressionTree const& cond = getCollection()->get<"condExchange">();
        cond.nodeType != ExpressionTree::None) {
        UserVO& user = World::sharedInstance().user();
        ExpressionContext context(&user, &user, nullptr);
        cond.apply(context);
        condError = context.getCondErr();
    }

    auto title = createTitleFrame();
    auto strip = GUIFrame::frame();
    strip->setLayout(LayoutRow, 0);
    strip->setLayoutAnchor(AnchorLeft | AnchorTop);
    strip->setIsAutoWidth(true);
    strip->setIsAutoHeight(true);
    int const space = getCellsAndDecorIconsLayoutSpace(clientWidth);
    std::shared_ptr<GUIFrame> conditionFrame;
    if (condError.empty()) {
        auto cells = creatCellsFrame(cellWidth);
        // Replaces the zero gap from the builder, so that items, activators and the strip itself
        // are all spaced alike.
        cells->setLayout(LayoutRow, space);
        strip->addWidget(cells);
        if (!getCollection()->get<"activators">().empty()) {
            std::shared_ptr<GUIFrame> plus, activators;
            setupPlusFrameActivatorsFrame(plus, activators, cellWidth);
            activators->setLayout(LayoutRow, space);
            strip->addWidget(plus);
            strip->addWidget(activators);
        }
    } else {
        // No item or activator cells are built in this branch, so only the target's template is
        // watched. The row then returns to its normal form through the events that rebuild it
        // without checking a template.
        conditionFrame = GUIFrame::frame();
        conditionFrame->setLayout(LayoutColumn, 0);
        conditionFrame->setLayoutAnchor(AnchorLeft | AnchorTop);
        conditionFrame->setIsAutoHeight(true);
        conditionFrame->setClientMargin(side, 0, side, rowXy(30));
        auto label = GUILabel::labelWithString(" ", "static/data/font/large.fnt", 0, 0, false);
        label->setColor(Gui::Default::Color("red"));
        conditionLabel_ = label;
        conditionFrame->addWidget(label);
        strip->addWidget(conditionFrame);
    }
    strip->addWidget(createDecorIconFrame("static/data/gui/userInfo/bigArrowRight.png"));
    strip->addWidget(createTargetColumn(cellWidth, condError));
    strip->setLayout(LayoutRow, space);

    auto panel = createDescriptionPanel();
    // Added from the bottom up, as the column layout stacks: the panel ends lowest and the title
    // on top.
    addWidget(panel);
    addWidget(strip);
    addWidget(title);
    if (conditionFrame) {
        // The red text takes the room the cells would have had.
        strip->setIsAutoWidth(false);
        // The strip is widened before the condition frame inside it, because the frame can only
        // fill the room its parent has. The wrap width is measured after both.
        Gui::Layout::setWidgetWidthToMax(strip.get());
        Gui::Layout::setWidgetWidthToMax(conditionFrame.get());
        int const wrap = conditionFrame->getWidth() - conditionFrame->getClientLeft() -
                         conditionFrame->getClientRight();
        auto label =
            GUILabel::labelWithString(condError, "static/data/font/large.fnt", wrap, 0, false);
        label->setColor(Gui::Default::Color("red"));
        conditionFrame->removeAllWidgets();
        conditionFrame->addWidget(label);
        conditionLabel_ = label;
    }

    // The panel needs its final width first, as the text view takes its wrapping width from it.
    Gui::Layout::setWidgetWidthToMax(panel.get());
    int const viewWidth = panel->getWidth() - panel->getClientLeft() - panel->getClientRight();
    auto view = GUIRichTextView::richTextView("");
    view->pushDecoration(
        TextDecoration(false, "static/data/font/large.fnt", engine::Color3B{0, 0, 0}));
    view->setWidth(viewWidth);
    panel->addWidget(view);
    // In a row of fixed height, two placeholder lines set the panel's height, which is then
    // frozen. The real description that follows cannot change it, so a long text does not push the
    // other parts of the row. With automatic height the panel grows with the text.
    if (!isAutoHeight_) {
        view->setText("0\n0", 0, true);
        panel->setIsAutoHeight(false);
    }
    view->setText(getCollection()->get<"impactDesc">(), 0, true);
}

// Rebuilds the row for the events that concern it, then passes each event on to the base class,
// whether it was used or not.
void PageItem::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtItemChanged) {
        std::string itemId;
        // This event names an item by its own id, so the bag is asked for its template. An item
        // not found there, or of a template the row does not show, is ignored.
        if (read(data, "itemId", itemId))
            if (ItemData const* item = World::sharedInstance().user().getBag().getItem(itemId);
                item && watchedItemTplIds_.count(item->getItemTplId()))
                updateWidgets();
    } else if (evt == kEvtItemRemoved) {
        int tplId = 0;
        // A removal carries the template id itself, so no bag lookup is needed.
        if (read(data, "itemTplId", tplId) && watchedItemTplIds_.count(tplId)) updateWidgets();
    } else if (evt == kEvtBagReplaced || evt == kEvtAttrsChanged || evt == kEvtWorldEvents ||
               evt == kEvtMoneyBonus) {
        // These events are not filtered by template, because they can alter the condition or the
        // counts as a whole.
        updateWidgets();
    }
    GUIFrame::onEvent(evt, sender, data);
}

} // namespace Modules::Collections
