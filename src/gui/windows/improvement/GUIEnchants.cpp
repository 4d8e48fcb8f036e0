// GUIEnchants: the enchant window and the enchant summary of an item. GL
// thread only.
#include "gui/windows/improvement/GUIEnchants.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/improvement/GUIEnchantPanels.h"
#include "gui/windows/improvement/GUISkillsFrame.h"
#include "gui/windows/improvement/GUIUpgradePage.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "messages/records/ItemInfoRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/Settings.h"
#include "templates/ShopTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <boost/any.hpp>

#include <cmath>
#include <list>

namespace {

// Runs the enchant window and builds the summary of an item's metas. openWithItemInfo rebuilds the
// widgets, fills them and opens the window; setupWidgets has to come before setData, which fills
// what it created. Metas chosen by the user collect in pending_, a plan by slot for two rows, and
// are sent only by applyEnchants, while an installed meta is removed by its own command after a
// confirmation. Item events then make onEvent read the item from the bag again and refresh the
// window without dropping the plan. The summary functions need no window and also serve the left
// panel's stats.
constexpr char const* kEnchantsBoldFont = "static/data/font/normal_bold.fnt";
constexpr char const* kMetaInactive = "Мета не активна";
// The main GUI shows the tapped widget's own hint.
constexpr int kShowOwnHint = -119;
// These three events are switched on and off together by listenItems_ and have the same effect:
// the item is looked up again by its id.
constexpr Evt kEnchantsItemsReloaded = static_cast<Evt>(102);
constexpr Evt kEnchantsItemChanged = static_cast<Evt>(144);
constexpr Evt kEnchantsItemRemoved = static_cast<Evt>(145);
// Must equal the number that GUIMainEnchantsPage::onLoad schedules, or the help step never reaches
// this window.
constexpr Evt kEnchantsHelpStep = static_cast<Evt>(374);
// A bag grid cell's push.
constexpr int kEnchantsBagCellTag = -17;
// buildMetasPage_ measures this picture to count columns and rows and also gives it to the grid as
// its tile, so the two sizes agree.
constexpr char const* kEnchantsBagTile = "static/data/gui/bagtile.png";

// Entries holding 0 do not count, because removeEnchant leaves them behind. A plan of one slot set
// to 0 is empty and keeps the buttons disabled.
bool planIsEmpty(EnchantsInfo const& plan) {
    for (auto const* row : {&plan.get<"enchants">(), &plan.get<"enchants2">()})
        for (auto const& [slot, meta] : *row)
            if (meta != 0) return false;
    return true;
}

// Returns the metas without their slots, in the map's order. A row with one slot at 0 and another
// at 812 gives a list with just 812.
std::list<int> plannedIds(AmfMap<int> const& row) {
    std::list<int> ids;
    for (auto const& [slot, meta] : row)
        if (meta != 0) ids.push_back(meta);
    return ids;
}

// With no current screen the alert is dropped silently, so callers must not depend on it having
// been shown.
void showEnchantsAlert(std::string const& title, std::string const& text,
                       std::list<GUIAlertButtonWithTag> const& buttons) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(title, text, buttons, false, true, nullptr);
}

// The index passed is the current number of children, so widgets keep the order in which they are
// appended.
void appendEnchantsWidget(GUIFrame& frame, std::shared_ptr<GUIWidget> const& widget) {
    frame.addWidget(widget, 0, frame.getWidgetCount());
}

std::shared_ptr<GUILabel> enchantsLabel(std::string const& text, char const* colour) {
    auto label = GUILabel::labelWithString(text, kEnchantsBoldFont, 0, 0, false);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

} // namespace

// Planned metas come before installed ones, and row 1 before row 2 in both. The stripe state is
// carried from call to call so the shading alternates across the borders: three blocks in the
// first row get false, true, false, and the next row starts with true.
void GUIEnchants::fillEnchantsStats(GUIFrame& target, ItemData const& item,
                                    EnchantsInfo const& pending, bool withTitles,
                                    bool withDescription, bool grey) {
    EnchantsInfo const& installed = item.getEnchantsInfo();
    bool stripe = fillEnchantsFrame(target, pending.get<"enchants">(), withTitles, withDescription,
                                    true, false, grey);
    stripe = fillEnchantsFrame(target, pending.get<"enchants2">(), withTitles, withDescription,
                               true, stripe, grey);
    stripe = fillEnchantsFrame(target, installed.get<"enchants">(), withTitles, withDescription,
                               false, stripe, grey);
    fillEnchantsFrame(target, installed.get<"enchants2">(), withTitles, withDescription, false,
                      stripe, grey);
}

// The stripe flips only when a block was really added. Entries with no item template, or with
// nothing to show, leave the alternation intact. The returned value is the state for the next
// block.
bool GUIEnchants::fillEnchantsFrame(GUIFrame& target, AmfMap<int> const& metas, bool withTitles,
                                    bool withDescription, bool pending, bool stripe, bool grey) {
    World const& world = World::sharedInstance();
    for (auto const& [slot, metaTplId] : metas) {
        ItemTpl const* meta = world.getItemTplById(metaTplId);
        if (!meta) continue;
        if (addEnchantInfo(target, *meta, withTitles, withDescription, pending, stripe, grey))
            stripe = !stripe;
    }
    return stripe;
}

// Returns true only if a block was added to the target. The block is filled first and joined to
// the target at the very end, so an empty one is simply dropped.
bool GUIEnchants::addEnchantInfo(GUIFrame& target, ItemTpl const& meta, bool withTitles,
                                 bool withDescription, bool pending, bool stripe, bool grey) {
    auto block = GUIFrame::frame(target.getClientWidth(), 0);
    block->setLayout(GUIFrame::LayoutColumn, int(XY(4)));
    block->setIsAutoHeight(true);
    bool const inactive = !checkEnchantAttr(meta.get<"enchantAttrRequirements">());
    // 22 is 6 plus 16, so an inactive meta differs from an active one by a single extra bit. The
    // other flags are independent of it and are combined with it.
    int const flags = (pending ? GUISkillsFrame::FlagPending : GUISkillsFrame::FlagInstalled) |
                      (inactive ? 22 : 6) | (stripe ? GUISkillsFrame::FlagStripe : 0) |
                      (grey ? GUISkillsFrame::FlagGrey : 0);
    std::string const& title = meta.get<"title">();
    if (withTitles) {
        if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/ListFrame", 8))
            block->addTileset(skin);
        block->setClientMargin(0, 0, 0, int(XY(8)));
        appendEnchantsWidget(*block, enchantsLabel(title, inactive ? "red" : "green"));
    }
    auto table = GUISkillsFrame::skillsFrame(block->getClientWidth());
    int const margin = int(XY(4));
    table->setClientMargin(margin, margin, margin, margin);
    // The table is appended only when setSkills reports that it has something to show. The
    // description goes in as an empty string when it is not wanted.
    if (table->setSkills(meta.get<"skills">(),
                         withDescription ? meta.get<"effectDescription">() : std::string(), flags,
                         0))
        appendEnchantsWidget(*block, table);
    if (inactive && withTitles)
        appendEnchantsWidget(*block, enchantsLabel(Morvik::translate(kMetaInactive), "red"));

    block->setIsTransparent(false);
    // The title is template text: escaped, it opens no tag of the hint.
    std::string hint = "<b>" + RichText::escape(title) + "</b>\n";
    // An inactive meta shows the notice in place of its description. The format pads the colour to
    // six hex digits, so 0xB10000 becomes the text "0xB10000" inside the sys tag.
    hint += inactive ? "<b>{sys " + Morvik::translate(kMetaInactive) + "," +
                           Morvik::format("0x%|06X|", 0xB10000) + "}</b>"
                     : meta.get<"description">();
    block->setTextAlt(hint, true);
    // The hint text is stored in the block, but the block does not show it by itself. The push
    // goes to the root frame with kShowOwnHint; with no GUI root no delegate is set.
    block->setIsAltEnabled(false);
    if (auto root = GUIRoot::current()) block->setDelegate(root->rootFrame(), kShowOwnHint);
    // Without titles, a meta with no table leaves the block childless. Returning false here keeps
    // blank blocks out of the list and the stripes regular.
    if (block->getWidgetCount() == 0) return false;
    appendEnchantsWidget(target, block);
    return true;
}

// Attributes are cut to whole numbers before the comparison: 24.9 against a required 25 becomes 24
// and fails. An attribute of 0, or 0.7 cut to 0, fails even if the requirement is 0. An empty map
// passes.
bool GUIEnchants::checkEnchantAttr(AmfMap<int> const& requirements) {
    UserVO const& user = World::sharedInstance().user();
    for (auto const& [name, required] : requirements) {
        double const attr = std::trunc(user.getAttr(name));
        if (attr == 0 || attr < required) return false;
    }
    return true;
}

// ---- The window ----

GUIEnchants::GUIEnchants()
    : GUIWindow2("enchants", Big), pending_(std::make_unique<EnchantsInfo>()) {}

GUIEnchants::~GUIEnchants() = default;

void GUIEnchants::init_construct() {
    GUIWindow2::init_construct();
    setLayout(LayoutRow, 0);
    setIsHelpButton(true);
}

EnchantsInfo const& GUIEnchants::getPending() const {
    return *pending_;
}
std::shared_ptr<GUIPropertyPage> GUIEnchants::getMetasPage() const {
    return metasPage_;
}
std::shared_ptr<GUIPropertyPage> GUIEnchants::getUpgradePage() const {
    return upgradePage_;
}

// The help listener is added before the pages are built, since a page schedules its help step when
// it loads. onClose removes it again. The window opens last, with its content in place.
void GUIEnchants::openWithItemInfo(ItemData const& item) {
    Model::sharedInstance()->addEventListener(kEnchantsHelpStep, this);
    setupWidgets(item);
    setData(item, true);
    open();
}

// Builds the window anew for each item, since the item decides which pages exist. Either page may
// be absent and its pointer is then null, which the other methods test.
void GUIEnchants::setupWidgets(ItemData const& item) {
    // Drops the previous item's sheet, widgets and plan. Without it the old sheet would stay in
    // the window beside the new one.
    clear();
    setSuperTitle(Morvik::translate("Улучшение предмета"));
    setDefaultSizeAndPlace(2);
    sheet_ = GUIPropertySheet::propertySheet(
        {static_cast<float>(getClientWidth()), static_cast<float>(getClientHeight())}, true, 0, 0,
        0, 0, false);
    if (auto const& caption = sheet_->getCaptionBar()) {
        caption->setLayout(LayoutRow, 0);
        caption->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    }
    ItemTpl const* tpl = item.getArticle();
    // The metas page needs an item template with a slot group; group 0 means the item has no
    // slots. The upgrade page is decided separately, by template id.
    if (tpl && tpl->get<"enchantSlotGroupId">() != 0)
        metasPage_ = GUIMainEnchantsPage::create("static/data/gui/enchants/anvil.png", sheet_);
    if (World::sharedInstance().canUpgradeItemByTplId(item.getItemTplId()))
        upgradePage_ = GUIUpgradePage::create("static/data/gui/enchants/upgrade.png", sheet_, item);
    // The first page added is the current one: the upgrade page when there is one.
    if (upgradePage_) sheet_->addPage(upgradePage_, 0, "", 0);
    if (metasPage_) sheet_->addPage(metasPage_, 0, "", 0);
    addWidget(sheet_);
    if (metasPage_) buildMetasPage_();
}

// Lays the page out as the list side, the separator and the bag side. Widgets that later methods
// need are kept in members, and the rest are owned by their parents.
void GUIEnchants::buildMetasPage_() {
    World& world = World::sharedInstance();
    int const clientWidth = getClientWidth();
    int const height = metasPage_->getClientHeight();
    // The list side gets half the width plus a fixed extra. With a client width of 1000 and XY(40)
    // equal to 40 it is 540, which leaves 460 for the separator and the bag side.
    int const listWidth = int(XY(40)) + clientWidth / 2;

    listSide_ = GUIFrame::frame(listWidth, height);
    listSide_->setLayout(LayoutColumn, 0);
    listSide_->setLayoutAnchor(AnchorTop | AnchorCenterX);
    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, int(XY(16)));
    int const margin = int(XY(16));
    buttons->setClientMargin(margin, margin, margin, margin);
    applyButton_ = makeFrameButton(Morvik::translate("Применить"), "Green");
    resetButton_ = makeFrameButton(Morvik::translate("Сбросить"), "Red");
    for (auto const& button : {applyButton_, resetButton_}) {
        // The window's buttons share event id 0, so onWidgetAction tells them apart by comparing
        // pointers. A new button needs its own member and branch there.
        button->setDelegate(this, 0);
        buttons->addWidget(button);
    }
    auto list = GUIListPanel::listPanel(false, false);
    // The button strip must already hold its buttons, because its height is subtracted here. The
    // list in turn must have its size before its client width is used for the hint and the left
    // panel.
    list->setWidthAndHeight(listSide_->getClientWidth(),
                            std::max(0, listSide_->getClientHeight() - buttons->getHeight()));
    auto hint = GUIFrame::frame(list->getListClientWidth(), 0);
    hint->setLayout(LayoutRow, int(XY(30)));
    hint->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    hint->setIsAutoHeight(true);
    hint->setClientMargin(0, 0, 0, int(XY(8)));
    hint->addWidget(enchantsLabel(Morvik::translate("Не знаете что выбрать?"), "red"));
    // In survival mode the button is not made and bestButton_ stays null, so code that uses it has
    // to check.
    if (world.getSettings().get<"survival">() <= 0) {
        bestButton_ = makeFrameButton(Morvik::translate("Лучшие меты") + "!", "Green");
        bestButton_->setDelegate(this, 0);
        hint->addWidget(bestButton_);
    }
    list->addListItem(hint);
    leftPanel_ = GUIEnchantsLeftPanel::enchantsLeftPanel(list->getListClientWidth());
    list->addListItem(leftPanel_);
    // From the bottom up: the buttons under the list.
    listSide_->addWidget(buttons);
    listSide_->addWidget(list);

    separator_ = GUISeparator::createWithImage("static/data/gui/panels/defaultV.png", 0, true);
    // Takes exactly what the list side and the separator leave over, held at 0 if the window is
    // too narrow.
    bagSide_ = GUIFrame::frame(
        std::max(0, clientWidth - listWidth - static_cast<int>(separator_->getWidth())), height);
    bagSide_->setLayout(LayoutColumn, int(XY(20)));
    bagSide_->setLayoutAnchor(AnchorTop | AnchorCenterX);
    bagSide_->setClientMargin(int(XY(10)), int(XY(20)), int(XY(10)), int(XY(4)));
    auto title = GUILabel::labelWithString(
        Morvik::translate("Подходящие меты в вашем рюкзаке") + ":",
        "static/data/font/large_bold.fnt", bagSide_->getClientWidth(), 1, false);
    title->setColor(Gui::Default::Color("title"));
    auto requirements = GUIRequirementsPanel::requirementsPanel(bagSide_->getClientWidth());
    // This sprite is created only to be measured and is never added to the page.
    auto tile = GUISprite::spriteWithName(kEnchantsBagTile);
    int const tileWidth = tile->getWidth();
    int const tileHeight = tile->getHeight();
    // Whole tiles that fit across: a width of 440 with tiles of 72 gives 6. The fixed 6, like the
    // 5 for rows, avoids a division by zero when the picture has no size.
    int const columns = tileWidth > 0 ? bagSide_->getClientWidth() / tileWidth : 6;
    pageScroll_ = GUIArrowScroll::crearteArrowScroll(false, true);
    pageScroll_->setWidth(bagSide_->getClientWidth());
    pageScroll_->setIsPined(true);
    pageScroll_->setDelegate(this, 0);
    // The title, the requirements, the grid and the scroll have three gaps between them, hence
    // three times the spacing. With a height of 700, parts of 40, 120 and 40 and a spacing of 20,
    // 440 is left; tiles of 72 give 6 rows. At least one row is kept even if nothing fits.
    int const rows = tileHeight > 0
                         ? std::max(1, (bagSide_->getClientHeight() - title->getHeight() -
                                        requirements->getHeight() - pageScroll_->getHeight() -
                                        3 * bagSide_->getLayoutSpace()) /
                                           tileHeight)
                         : 5;
    bagGrid_ = GUIItemCells::createItemCells(kEnchantsBagTile, columns, rows, "bag");
    // Pushes on the bag cells arrive in this window's onWidgetAction, which tells them by
    // kEnchantsBagCellTag.
    bagGrid_->setCellsDelegate(this);
    bagGrid_->setIsPined(true);
    bagSide_->addWidget(pageScroll_);
    // The scroll is pinned to the bottom edge and the grid sits directly above it, raised by the
    // scroll's height. Both are placed after being added, apart from the column that holds the
    // title and the requirements.
    pageScroll_->setPosition(bagSide_->getClientLeft(), bagSide_->getClientBottom(),
                             AnchorLeft | AnchorBottom);
    bagSide_->addWidget(bagGrid_);
    bagGrid_->setPosition(bagSide_->getClientLeft() + bagSide_->getClientWidth() / 2,
                          bagSide_->getClientBottom() + pageScroll_->getHeight(),
                          AnchorCenterX | AnchorBottom);
    // The requirements go in before the title because a column stacks from the bottom up.
    bagSide_->addWidget(requirements);
    bagSide_->addWidget(title);

    metasPage_->addWidget(listSide_);
    metasPage_->addWidget(separator_);
    metasPage_->addWidget(bagSide_);
}

// Adds or removes all three listeners as a group, so that none stays registered after the window
// lets go of its item.
void GUIEnchants::listenItems_(bool on) {
    auto model = Model::sharedInstance();
    for (Evt evt : {kEnchantsItemsReloaded, kEnchantsItemChanged, kEnchantsItemRemoved}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

// Switches the window to an item, keeping the plan when clearPending is false. The argument must
// not refer to item_ itself, because clearData empties item_ before it is copied.
void GUIEnchants::setData(ItemData const& item, bool clearPending) {
    clearData(clearPending);
    // clearData has just removed these listeners, so repeated calls do not register the window
    // twice. They are needed without a metas page too, since the window must still notice when its
    // item goes away.
    listenItems_(true);
    item_ = item;
    if (!metasPage_) return;
    bagGrid_->refreshWithBagFilter(-3, item_.getItemTplId(), {});
    bagGrid_->setPage(bagGrid_->getCurrentPage());
    // The grid has to be refilled first, because the number of pages depends on which bag items
    // pass the filter. The length is set before the position that must lie within it.
    pageScroll_->setScrollLength(bagGrid_->getPageCount());
    pageScroll_->setScrollPosition(bagGrid_->getCurrentPage());
    leftPanel_->setData(item_, *pending_);
    refreshButtons();
}

// Also forgets a removal that is waiting for its answer, and stops the item listeners until
// setData turns them on again. The widgets are tested for null because there may be no metas page.
void GUIEnchants::clearData(bool clearPending) {
    item_ = ItemData();
    if (clearPending) *pending_ = EnchantsInfo();
    if (leftPanel_) leftPanel_->reset();
    if (bagGrid_) bagGrid_->clearCells();
    refreshButtons();
    removalMetaTplId_ = 0;
    removalRow_ = 0;
    listenItems_(false);
}

// The sheet is taken out of the window while its pointer is still held, then all the pointers are
// reset. The null pointers are what later calls check, so a new widget member has to be reset here
// as well.
void GUIEnchants::clear() {
    item_ = ItemData();
    *pending_ = EnchantsInfo();
    if (sheet_) removeWidget(sheet_);
    sheet_.reset();
    metasPage_.reset();
    upgradePage_.reset();
    bagGrid_.reset();
    pageScroll_.reset();
    leftPanel_.reset();
    applyButton_.reset();
    resetButton_.reset();
    bestButton_.reset();
    listSide_.reset();
    bagSide_.reset();
    separator_.reset();
}

// Undoes openWithItemInfo and setData: the plan is discarded, and the item and help listeners are
// removed so that a closed window gets no more events.
void GUIEnchants::onClose() {
    GUIWindow2::onClose();
    clear();
    listenItems_(false);
    WindowsScreenPort::currentOrNone()->closeItemInfo();
    Model::sharedInstance()->removeEventListener(kEnchantsHelpStep, this);
}

// Apply and Reset make sense only with something planned. They are disabled and drawn at about
// half opacity (128 of 255) for an empty plan. Call this after every change to pending_.
void GUIEnchants::refreshButtons() {
    if (!metasPage_) return;
    bool const empty = planIsEmpty(*pending_);
    for (auto const& button : {applyButton_, resetButton_}) {
        if (!button) continue;
        button->setIsEnabled(!empty);
        button->setButtonOpacity(empty ? 128 : 255);
    }
}

// A slot is free if it has no entry or its entry is 0, matching how removeEnchant clears a planned
// slot.
bool GUIEnchants::isFreeSlot(std::string const& slotName, AmfMap<int> const& metas) {
    auto it = metas.find(slotName);
    return it == metas.end() || it->second == 0;
}

void GUIEnchants::refillLeftPanel_() {
    if (leftPanel_) leftPanel_->setData(item_, *pending_);
}

// Puts a meta into the plan, in the slot named by its template; nothing is sent. Does nothing if
// the window is not open, has no metas page or the template is unknown.
void GUIEnchants::addEnchant(int metaTplId) {
    World& world = World::sharedInstance();
    ItemTpl const* meta = world.getItemTplById(metaTplId);
    if (!isOpen() || !metasPage_ || !meta) return;
    std::string const& slotName = meta->get<"enchantSlot">();
    EnchantSlot const* slot = world.getEnchantSlotByName(slotName);
    ItemTpl const* tpl = item_.getArticle();
    bool const twoHanded =
        tpl && tpl->get<"weaponType">() == world.getEnum("weaponType", "doubleHand");
    EnchantsInfo const& installed = item_.getEnchantsInfo();
    // The rows are changed as copies and stored back whole: set<0> replaces enchants and set<1>
    // replaces enchants2. The index must match the row that was copied.
    AmfMap<int> row1 = pending_->get<"enchants">();
    AmfMap<int> row2 = pending_->get<"enchants2">();
    bool const item1 = isFreeSlot(slotName, installed.get<"enchants">());
    bool const item2 = isFreeSlot(slotName, installed.get<"enchants2">());
    bool const plan1 = isFreeSlot(slotName, row1);
    bool const plan2 = isFreeSlot(slotName, row2);
    int row = 0;
    // A one-handed item has only row 1, and a planned meta there is replaced. For a two-handed
    // item with nothing installed in the slot, the first meta goes to row 1, the second to row 2,
    // and a third replaces the one planned in row 1. If row 1 holds an installed meta, row 2 is
    // used when nothing is installed there. Row 0 means installed metas block the slot.
    if (!twoHanded)
        row = item1 ? 1 : 0;
    else if (item1)
        row = !plan1 && item2 && plan2 ? 2 : 1;
    else
        row = item2 ? 2 : 0;
    if (row == 1) {
        row1[slotName] = metaTplId;
        pending_->set<0>(std::move(row1));
    } else if (row == 2) {
        row2[slotName] = metaTplId;
        pending_->set<1>(std::move(row2));
    } else if (slot) {
        // Reached only when installed metas leave no row. The text names the slot by its
        // translated title, so an unknown slot gives no alert.
        showEnchantsAlert(
            Morvik::translate("Внимание"),
            Morvik::format(Morvik::translate(
                               "Гнездо \"%s\" занято, очистите гнездо для добавления новой меты"),
                           Morvik::translate(slot->get<"title">())),
            {});
    }
    refillLeftPanel_();
    refreshButtons();
}

// The fraction is dropped, not rounded: a rate of 0.25 and a price of 1510 give 377.5 and so 377.
// The result is clamped to the int range. The question and the money check both use this, so they
// agree on the price.
int GUIEnchants::removalCost_(ItemTpl const& meta) const {
    double const rate = World::sharedInstance().getSettings().get<"removeEnchantRefundRate">();
    return Utils::toIntClamped(std::trunc(rate * meta.get<"price">()));
}

// A planned meta is dropped at once and for free, as it exists only in this window. An installed
// one costs money, so the removal is only remembered here and carried out by confirmRemove.
void GUIEnchants::removeEnchant(int metaTplId, bool pending, int row) {
    ItemTpl const* meta = World::sharedInstance().getItemTplById(metaTplId);
    if (!isOpen() || !metasPage_ || !meta) return;
    std::string const& slotName = meta->get<"enchantSlot">();
    if (pending) {
        if (row == 2) {
            AmfMap<int> row2 = pending_->get<"enchants2">();
            // Writing 0 is enough to free the slot, since planIsEmpty, plannedIds, isFreeSlot and
            // findEnchant all treat it as no entry.
            row2[slotName] = 0;
            pending_->set<1>(std::move(row2));
        } else if (row == 1) {
            AmfMap<int> row1 = pending_->get<"enchants">();
            row1[slotName] = 0;
            pending_->set<0>(std::move(row1));
        }
        refillLeftPanel_();
        refreshButtons();
        return;
    }
    // The alert's buttons carry only a tag, so the meta and the row are kept in members for
    // confirmRemove. They must be stored before the alert is shown.
    removalMetaTplId_ = metaTplId;
    removalRow_ = row;
    showEnchantsAlert(
        Morvik::translate("Удаление меты"),
        Morvik::format(
            Morvik::translate("Вы уверены, что хотите удалить мету? Стоимость удаления %s."),
            "{money " + std::to_string(removalCost_(*meta)) + "}"),
        {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green", kConfirmRemoveTag),
         GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red", 0)});
}

// Reads the meta and row stored by removeEnchant and checks the money at the time of the answer;
// having exactly the cost is enough. The display is not changed here but follows from the item
// events.
void GUIEnchants::confirmRemove() {
    World& world = World::sharedInstance();
    ItemTpl const* meta = world.getItemTplById(removalMetaTplId_);
    if (!metasPage_ || !meta) return;
    if (world.user().getMoney() >= removalCost_(*meta)) {
        Morvik::Network::Default::Request::cmdRemoveEnchant(item_.getId(), removalRow_,
                                                            meta->get<"enchantSlot">());
    } else {
        showEnchantsAlert(Morvik::translate("Удаление меты"),
                          Morvik::translate("Недостаточно денег для удаления меты. Воспользуйтесь "
                                            "банком для пополнения своего счета."),
                          {});
    }
}

// Sends both planned rows in a single command. An item without an id or a plan with no metas sends
// nothing.
void GUIEnchants::applyEnchants() {
    std::list<int> const row1 = plannedIds(pending_->get<"enchants">());
    std::list<int> const row2 = plannedIds(pending_->get<"enchants2">());
    if (!item_.getId().empty() && (!row1.empty() || !row2.empty())) {
        // A send the connection refuses keeps the plan, so nothing is lost.
        if (Morvik::Network::Default::Request::cmdEnchantItem(item_.getId(), row1, row2) >= 0)
            *pending_ = EnchantsInfo();
    }
    // The buttons follow the plan whether or not it was sent. The left panel is not refilled here;
    // that happens when an item event leads to setData.
    refreshButtons();
    WindowsScreenPort::currentOrNone()->closeItemInfo();
}

// Empties the plan before refilling the panel, so planned cells turn back into empty slots.
// Installed metas are not affected.
void GUIEnchants::resetEnchants() {
    *pending_ = EnchantsInfo();
    refillLeftPanel_();
    WindowsScreenPort::currentOrNone()->closeItemInfo();
    refreshButtons();
}

// Sorts events by sender and passes each one on to the base class at the end, handled or not.
void GUIEnchants::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // The scroll counts in pages, as setData gave it the page count and the current page, so its
    // value can be used directly as the page number.
    if (evt == EvtScrollPicked && sender && pageScroll_ && sender == pageScroll_.get() && bagGrid_)
        bagGrid_->setPage(static_cast<int>(param.value));
    if (evt == EvtWidgetPush && sender) {
        // A tap on a bag meta does not plan it; it opens the item information with the place
        // enchant_bag and the meta's template id.
        if (eventId == kEnchantsBagCellTag) {
            if (auto* cell = dynamic_cast<GUICell*>(sender))
                if (auto root = GUIRoot::current())
                    root->openItemInfo({{"place", std::string("enchant_bag")},
                                        {"itemTplId", cell->getItemTplId()}});
        } else if (applyButton_ && sender == applyButton_.get()) {
            applyEnchants();
        } else if (resetButton_ && sender == resetButton_.get()) {
            resetEnchants();
        } else if (bestButton_ && sender == bestButton_.get() && leftPanel_) {
            // The slot codes and the item template come from the slot panel, which gathered them
            // in its last setData. All the item's slots are passed, while a tap on an empty cell
            // passes just one.
            auto const& slots = *leftPanel_->getEnchantedItem();
            WindowsScreenPort::currentOrNone()->openRecommendedEnchantsWindow(
                {slots.getSlotCodes().begin(), slots.getSlotCodes().end()}, slots.getItemTplId());
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

// Handles the item events and the help step, then hands the event to the base class in every case.
void GUIEnchants::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEnchantsItemsReloaded || evt == kEnchantsItemChanged ||
        evt == kEnchantsItemRemoved) {
        // The item is found by id because its data may have changed. The plan is kept, so metas
        // chosen but not yet applied survive a change of the bag. If the item is no longer there,
        // the window closes.
        if (ItemData const* found = World::sharedInstance().user().getBag().getItem(item_.getId()))
            setData(ItemData(*found), false);
        else
            close();
    } else if (evt == kEnchantsHelpStep) {
        auto window = data.find("window");
        auto state = data.find("state");
        // any_cast on a pointer gives null for a value of another type instead of throwing, so an
        // event with missing or unexpected fields is ignored.
        std::string const* name =
            window == data.end() ? nullptr : boost::any_cast<std::string>(&window->second);
        std::string const* step =
            state == data.end() ? nullptr : boost::any_cast<std::string>(&state->second);
        // The event carries a window name, and comparing it with this window's module name keeps
        // out the help steps meant for other windows.
        if (name && step && *name == getModuleName()) setHelpTutorialStep(*step);
    }
    GUIWindow2::onEvent(evt, sender, data);
}
