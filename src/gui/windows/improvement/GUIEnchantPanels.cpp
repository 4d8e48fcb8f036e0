// The metas page's widgets. GL thread only.
#include "gui/windows/improvement/GUIEnchantPanels.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/improvement/GUIEnchants.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/EnchantSlotGroup.h"
#include "templates/ItemClassRecords.h"
#include "templates/Settings.h"
#include "templates/ShopTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <list>

namespace {

// Builds the widgets of the metas page and turns taps on slot cells into windows. An item and the
// plan of metas enter through the left panel's setData, which hands them to the stats, to the slot
// panel and, for the item alone, to the header. Slot cells report back to the left panel, whose
// onWidgetAction opens the meta's information or the recommended metas. The child frames are
// created in init_construct, so that must have run before setData or reset. Between refreshes the
// slot panel keeps the item's template id and slot codes, which the tap handler and the window
// read.
constexpr char const* kPanelsLarge = "static/data/font/large.fnt";
constexpr char const* kPanelsLargeBold = "static/data/font/large_bold.fnt";
constexpr char const* kPanelsNormalBold = "static/data/font/normal_bold.fnt";
constexpr char const* kPanelsCell = "static/data/gui/userInfo/cellBig.png";
constexpr char const* kEnchantSlotPlace = "enchant_slot";

// The setting counts as on for values above zero, the same test that GUIEnchants::buildMetasPage_
// uses to leave out its best metas button. Change both together.
bool survivalMode() {
    return World::sharedInstance().getSettings().get<"survival">() > 0;
}

// The colour is a name that Gui::Default::Color looks up, not a colour value. Callers here pass
// width 0 for the free-standing captions and the panel's width for the requirement lines.
std::shared_ptr<GUILabel> panelsLabel(std::string const& text, char const* font, int width,
                                      int alignment, char const* colour) {
    auto label = GUILabel::labelWithString(text, font, width, alignment, false);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

} // namespace

// ---- The metas page ----

GUIMainEnchantsPage::GUIMainEnchantsPage(std::string const& iconName,
                                         std::shared_ptr<GUIPropertySheet> const& sheet)
    : GUIPropertyPage(iconName, ""), sheet_(sheet) {}

GUIMainEnchantsPage::~GUIMainEnchantsPage() = default;

// The page takes its size from the sheet's content view, so the sheet must be built before the
// page. The sheet is held weakly; if it is gone, the size stays as the base class left it.
void GUIMainEnchantsPage::init_construct() {
    GUIPropertyPage::init_construct();
    if (auto sheet = sheet_.lock()) {
        engine::Size const size = sheet->getContentViewSize();
        setWidthAndHeight(int(size.width), int(size.height));
    }
    // The gap has to stay 0: buildMetasPage_ splits the client width between the list side, the
    // separator and the bag side with nothing left over for spacing.
    setLayout(LayoutRow, 0);
}

// The caption bar belongs to the sheet and is shared by its pages, so old widgets are removed
// before this page's caption goes in. Without that, each load would add one more caption.
void GUIMainEnchantsPage::onLoad() {
    if (auto sheet = sheet_.lock())
        if (auto const& caption = sheet->getCaptionBar()) {
            caption->removeAllWidgets();
            caption->addWidget(panelsLabel(Morvik::translate("Улучшение предмета"), kPanelsLarge,
                                           0, 0, "dark"));
        }
    // GUIEnchants::onEvent listens for this number and reads both values with any_cast to
    // std::string. Passing plain literals instead would store another type, the cast would give
    // null and the help step would be ignored.
    Model::sharedInstance()->scheduleEvent(
        static_cast<Evt>(374),
        {{"window", std::string("enchants")}, {"state", std::string("window_enchant_item")}});
}

// ---- A slot cell ----

GUIEnchantCell::GUIEnchantCell(std::string const& background, std::string slotPicture,
                               std::string slotCode)
    : GUICell(background, kEnchantSlotPlace, GUICell::defaultOverlayImageFileName()),
      slotPicture_(std::move(slotPicture)), slotCode_(std::move(slotCode)) {}

GUIEnchantCell::~GUIEnchantCell() = default;

// The slot picture comes first and the question mark is added after it with order 1. Both are
// pinned and placed by hand at half the cell's width and height, anchored by their centres.
void GUIEnchantCell::init_construct() {
    GUICell::init_construct();
    auto picture = GUILazySprite::lazySprite(slotPicture_, 0);
    picture->setIsPined(true);
    addWidget(picture);
    picture->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    World& world = World::sharedInstance();
    // The mark is made only while the user's data still lists this slot code and survival mode is
    // off. Otherwise questionMark_ stays null, which the tap handler has to allow for.
    if (world.user().isSlotWithQuestionMark(kEnchantSlotPlace, slotCode_) && !survivalMode()) {
        questionMark_ = GUISprite::spriteWithName("static/data/gui/slots/smallQuestionIcon.png");
        questionMark_->setIsPined(true);
        addWidget(questionMark_, 1);
        questionMark_->setPosition(getWidth() / 2, getHeight() / 2,
                                   AnchorCenterX | AnchorCenterY);
    }
    // The slot's title serves as the hint. An unknown slot code leaves the hint as the base class
    // set it.
    if (EnchantSlot const* slot = world.getEnchantSlotByName(slotCode_))
        setTextAlt(slot->get<"title">(), true);
}

// fillCells calls this only with a nonzero meta. A cell for an empty slot therefore keeps its
// defaults (not pending, row 0, item template 0) and the slot title as its hint; passing 0 here
// swaps that title for the empty slot text.
void GUIEnchantCell::setData(int metaTplId, bool pending, int enchantedItemTplId, int row) {
    setCell(metaTplId, 0);
    pending_ = pending;
    enchantedItemTplId_ = enchantedItemTplId;
    row_ = row;
    // A planned meta is drawn as unavailable, which sets it apart from an installed one in the
    // same kind of cell.
    setIsAvailable(!pending);
    if (metaTplId == 0) setTextAlt(Morvik::translate("Empty metas slot!!!"), true);
}

// ---- The slot panel ----

GUIEnchantedItem::GUIEnchantedItem(int width) : GUIFrame(width, 0) {}

GUIEnchantedItem::~GUIEnchantedItem() = default;

// The two row frames are made once and live as long as the panel. clearItem and fillCells only
// change their children, so setData can run any number of times.
void GUIEnchantedItem::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setClientMargin(0, int(XY(20)), 0, int(XY(20)));
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel13", 8))
        addTileset(skin);
    auto rows = GUIFrame::frameAuto();
    rows->setLayout(LayoutColumn, int(XY(44)));
    rows->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    for (auto* row : {&row1_, &row2_}) {
        *row = GUIFrame::frameAuto();
        (*row)->setLayout(LayoutRow, 0);
        (*row)->setLayoutAnchor(AnchorBottom | AnchorCenterX);
    }
    // A column stacks its first child lowest: row 2 above row 1.
    rows->addWidget(row1_);
    rows->addWidget(row2_);
    addWidget(rows);
}

// A missing entry and a stored 0 give the same answer. This matters for the plan, where
// GUIEnchants::removeEnchant writes 0 instead of erasing the slot.
int GUIEnchantedItem::findEnchant(AmfMap<int> const& metas, std::string const& slotName) {
    auto it = metas.find(slotName);
    return it == metas.end() ? 0 : it->second;
}

// The connectors are children of the spacers in row 1, so the list must be emptied together with
// the rows; otherwise setData would go on showing sprites that are no longer in the panel.
// itemTplId_ is left alone, as setData overwrites it right after.
void GUIEnchantedItem::clearItem() {
    slotCodes_.clear();
    connectors_.clear();
    row1_->removeAllWidgets();
    row2_->removeAllWidgets();
}

// itemTplId_ must be set before the rows are filled, because fillCells copies it into the cells.
// An item without a template gets id 0 and no group, so both rows stay empty and are hidden.
void GUIEnchantedItem::setData(ItemData const& item, EnchantsInfo const& pending,
                               GUIWidget* delegate) {
    clearItem();
    World& world = World::sharedInstance();
    ItemTpl const* tpl = item.getArticle();
    itemTplId_ = tpl ? tpl->get<"id">() : 0;
    EnchantSlotGroup const* group =
        tpl ? world.getEnchantSlotGroupById(tpl->get<"enchantSlotGroupId">()) : nullptr;
    if (group) {
        EnchantsInfo const& installed = item.getEnchantsInfo();
        fillCells(*row1_, *group, installed.get<"enchants">(), pending.get<"enchants">(),
                  delegate, kRow1Action);
        // Both rows use the same slot group and so show the same slots. They differ in the metas
        // they read, enchants or enchants2, and in the action id that tells the rows apart.
        if (tpl->get<"weaponType">() == world.getEnum("weaponType", "doubleHand"))
            fillCells(*row2_, *group, installed.get<"enchants2">(), pending.get<"enchants2">(),
                      delegate, kRow2Action);
    }
    row1_->setIsVisible(row1_->getWidgetCount() > 0);
    row2_->setIsVisible(row2_->getWidgetCount() > 0);
    // Connectors start out hidden and appear only when row 2 has cells, so an item with a single
    // row shows none.
    if (row2_->getIsVisible())
        for (auto const& connector : connectors_) connector->setIsVisible(true);
}

// Walks the group's slots in map order and adds a cell for each known one, with a spacer between
// cells. Three known slots give cell, spacer, cell, spacer, cell, and in row 1 also two
// connectors.
void GUIEnchantedItem::fillCells(GUIFrame& row, EnchantSlotGroup const& group,
                                 AmfMap<int> const& installed, AmfMap<int> const& pending,
                                 GUIWidget* delegate, int actionId) {
    // The row number follows from the action id: -117 gives 1 and anything else gives 2. It is
    // stored in the cell and later sent on as enchantLine.
    int const rowNumber = actionId == kRow1Action ? 1 : 2;
    World& world = World::sharedInstance();
    auto const& slots = group.get<"slots">();
    std::size_t position = 0;
    for (auto const& [key, name] : slots) {
        // The counter goes up before the comparison, so with three slots the results are false,
        // false, true and nothing follows the last cell.
        bool const last = ++position == slots.size();
        EnchantSlot const* slot = world.getEnchantSlotByName(name);
        if (!slot) continue;
        auto cell = GUIEnchantCell::enchantCell(kPanelsCell, slot->get<"backPictureBig">(),
                                                slot->get<"code">());
        cell->setDelegate(delegate, actionId);
        cell->setIsEnabled(true);
        row.appendWidget(cell, 0, 0);
        if (!last) {
            // The rows have layout spacing 0, so these spacers alone make the gaps between cells.
            auto spacer = GUIFrame::frame(int(XY(40)), int(XY(2)));
            if (rowNumber == 1) {
                auto connector = GUISprite::spriteWithName(
                    "static/data/gui/panels/indentedConnector.png");
                connector->setIsPined(true);
                spacer->addWidget(connector);
                // The row lines its children up at the bottom and the spacer is only XY(2) high.
                // The height is therefore taken from the neighbouring cell, which puts the
                // connector's lower edge at the cell's middle.
                connector->setPosition(spacer->getWidth() / 2, cell->getHeight() / 2,
                                       AnchorBottom | AnchorCenterX);
                connector->setIsVisible(false);
                connectors_.push_back(connector);
            }
            row.appendWidget(spacer, 0, 0);
        }
        // Codes are collected for empty slots too, since the window offers recommended metas for
        // all of them. The set keeps one copy when row 2 repeats the slots of row 1.
        slotCodes_.insert(slot->get<"code">());
        // An installed meta wins over a planned one. With installed 0 and planned 812 the cell
        // shows 812 as pending; with installed 501 it shows 501 and the plan for that slot is not
        // displayed.
        if (int const meta = findEnchant(installed, name))
            cell->setData(meta, false, itemTplId_, rowNumber);
        else if (int const planned = findEnchant(pending, name))
            cell->setData(planned, true, itemTplId_, rowNumber);
    }
}

// ---- The stats and the requirements ----

GUIEnchantedStats::~GUIEnchantedStats() = default;

void GUIEnchantedStats::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
}

// Old blocks are removed first because fillEnchantsStats only appends. With titles and
// descriptions off, a meta whose skill table has nothing to show adds no block.
void GUIEnchantedStats::setData(ItemData const& item, EnchantsInfo const& pending) {
    removeAllWidgets();
    GUIEnchants::fillEnchantsStats(*this, item, pending, false, false, false);
}

GUIRequirementsPanel::~GUIRequirementsPanel() = default;

// The content is fixed and built at once, because buildMetasPage_ reads this panel's height to
// work out how many rows of bag cells fit.
void GUIRequirementsPanel::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(4)));
    setLayoutAnchor(AnchorLeft | AnchorBottom);
    int const width = getClientWidth();
    // From the bottom up: the rules under the heading.
    for (char const* rule : {"3. |Уровень меты не должен быть выше уровня предмета",
                             "2. |Мета должна быть такого же класса, как и предмет",
                             "1. |Мета должна соответствовать гнезду на предмете"}) {
        std::string const text(rule);
        // The bar separates the number from the translation key: in "3. |..." it is at index 3, so
        // "3. " is kept as it is and the text from index 4 is translated. Every rule needs a bar;
        // without one, npos + 1 wraps to 0 and the whole text would appear twice.
        std::size_t const bar = text.find('|');
        addWidget(panelsLabel(text.substr(0, bar) + Morvik::translate(text.substr(bar + 1)),
                              kPanelsNormalBold, width, 0, "standart"));
    }
    addWidget(GUIFrame::frame(0, int(XY(4))));
    addWidget(panelsLabel(Morvik::translate("Требования для использования мет") + ":",
                          kPanelsNormalBold, width, 1, "red"));
}

// ---- The left panel ----

GUIEnchantsLeftPanel::~GUIEnchantsLeftPanel() = default;

// Creates the header, the slot panel and the stats once; later calls only refill them. The header
// starts empty and is filled by setEnchantedItemFrame.
void GUIEnchantsLeftPanel::init_construct() {
    GUIFrame::init_construct();
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(4)));
    setClientMargin(int(XY(20)), int(XY(4)), int(XY(20)), int(XY(4)));
    int const width = getClientWidth();

    header_ = GUIFrame::frame(width, 0);
    header_->setLayout(LayoutRow, int(XY(20)));
    header_->setLayoutAnchor(AnchorLeft | AnchorTop);
    header_->setIsAutoHeight(true);
    header_->setClientMargin(int(XY(20)), int(XY(10)), 0, 0);

    auto block = GUIFrame::frameAuto();
    block->setLayout(LayoutColumn, 0);
    block->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    auto pointer = GUIFrame::frameAuto();
    pointer->setLayout(LayoutColumn, 0);
    pointer->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    pointer->setClientMargin(int(XY(64)), int(XY(-4)), 0, 0);
    pointer->addWidget(GUISprite::spriteWithName("static/data/gui/panels/panel13Pointer.png"));
    slots_ = GUIEnchantedItem::enchantedItem(width);
    // In this column the slot panel is added first and so lies lowest, with the pointer above it
    // on the side of the header.
    block->addWidget(slots_);
    block->addWidget(pointer, 10);

    stats_ = GUIEnchantedStats::enchantedStats(width);
    // From the bottom up: stats, heading, slots, header.
    addWidget(stats_);
    addWidget(panelsLabel(Morvik::translate("Характеристики") + ":", kPanelsLarge, 0, 0, "title"));
    addWidget(block);
    addWidget(header_);
}

// The header is not cleared here and keeps the last item until setEnchantedItemFrame runs. The
// item information is closed because it may describe a cell that is being removed.
void GUIEnchantsLeftPanel::reset() {
    stats_->clearStats();
    slots_->clearItem();
    WindowsScreenPort::currentOrNone()->closeItemInfo();
}

// Because of the reset, every refresh closes an open item information, including the one after a
// meta is planned. Passing this panel as the delegate is what brings the slot taps to
// onWidgetAction.
void GUIEnchantsLeftPanel::setData(ItemData const& item, EnchantsInfo const& pending) {
    reset();
    stats_->setData(item, pending);
    slots_->setData(item, pending, this);
    setEnchantedItemFrame(item);
}

// Rebuilds the header from nothing: the item's cell, then a column with its names. Without a
// template the cell stands alone beside an empty column.
void GUIEnchantsLeftPanel::setEnchantedItemFrame(ItemData const& item) {
    header_->removeAllWidgets();
    auto cell = GUIItemCell::itemCell(kPanelsCell, "", GUICell::defaultOverlayImageFileName());
    cell->setItem(item, 0);
    cell->setIsEnchantsVisible(true);
    header_->addWidget(cell);
    auto names = GUIFrame::frameAuto();
    names->setLayout(LayoutColumn, int(XY(4)));
    names->setLayoutAnchor(AnchorLeft | AnchorTop);
    header_->addWidget(names);
    ItemTpl const* tpl = item.getArticle();
    if (!tpl) return;
    World& world = World::sharedInstance();
    // A quality or kind missing from the tables gives the plain colour and
    // no kind line.
    engine::Color3B colour = Gui::Default::Color("standart");
    if (Quality const* quality = world.getQualityById(tpl->get<"quality">()))
        colour = quality->getColor();
    // The title gets the width left beside the cell and the header's gap, never below 0. With a
    // client width of 600, a cell of 100 and a gap of 20 that is 480.
    auto title = GUILabel::labelWithString(
        tpl->get<"title">(), kPanelsLargeBold,
        std::max(0, getClientWidth() - cell->getWidth() - int(XY(20))), 0, false);
    title->setColor(colour);
    if (ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">()))
        names->addWidget(panelsLabel(kind->get<"title">(), kPanelsNormalBold, 0, 0, "standart"));
    names->addWidget(title);
}

// Handles pushes that carry one of the two row action ids and come from an enchant cell. The slot
// is marked as seen first, whichever window opens afterwards.
void GUIEnchantsLeftPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam) {
    if (evt != EvtWidgetPush ||
        (eventId != GUIEnchantedItem::kRow1Action && eventId != GUIEnchantedItem::kRow2Action))
        return;
    auto* cell = dynamic_cast<GUIEnchantCell*>(sender);
    if (!cell) return;
    if (auto const& mark = cell->getQuestionMark()) mark->setIsVisible(false);
    World& world = World::sharedInstance();
    // Uses the same place and slot code that GUIEnchantCell::init_construct asks about. Hiding the
    // mark above affects only this cell; this call is what records the slot as seen for cells
    // built later.
    world.user().saveSlotWithoutQuestionMark(kEnchantSlotPlace, cell->getSlotCode());
    if (cell->getItemTplId() != 0) {
        if (auto root = GUIRoot::current())
            root->openItemInfo({{"itemTplId", cell->getItemTplId()},
                                {"enchantCode", cell->getSlotCode()},
                                {"enchantedItemTplId", slots_->getItemTplId()},
                                {"enchantAdd", cell->getPending()},
                                {"enchantLine", cell->getRow()},
                                {"place", std::string(kEnchantSlotPlace)}});
    } else if (!survivalMode()) {
        // The item template comes from the slot panel because an empty cell never received setData
        // and its own copy is still 0. In survival mode a tap on an empty slot opens nothing.
        WindowsScreenPort::currentOrNone()->openRecommendedEnchantsWindow(
            std::list<std::string>{cell->getSlotCode()}, slots_->getItemTplId());
    }
}
