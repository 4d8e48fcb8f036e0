// GUIAllItemsTabSettingsPanel and its quality chooser. GL thread only.
#include "gui/windows/inventory/GUIAllItemsTabSettingsPanel.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/DefaultButtons.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ItemClassRecords.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

namespace Button = Gui::Default::Button;

constexpr char const* kBoxSkin =
    "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_";
constexpr char const* kBoxSkinPressed =
    "static/data/gui/tilesets/general/buttons/btn_light_yellow_pressed_h34_";
constexpr char const* kCheckMark = "static/data/gui/buttons/check_box_check_green.png";
constexpr char const* kBox = "static/data/gui/buttons/check_box_yellow_normal.png";
constexpr char const* kBoxPressed = "static/data/gui/buttons/check_box_yellow_pressed.png";

// A linear search, used both to test a selection and to keep a type id from being added to a list
// twice.
bool contains(std::vector<int> const& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// ---- GUIBagQualityFiltersFrame ----

GUIBagQualityFiltersFrame::GUIBagQualityFiltersFrame(GUIWidget* delegate)
    : GUIQualityFiltersFrame(delegate, {}) {
    // Centred on the top edge and lowered by XY(4), so that the arrow's foot overlaps the frame
    // instead of floating above it.
    if (arrow_)
        arrow_->setPosition(getWidth() / 2, getHeight() - int(XY(4)), AnchorCenterX | AnchorBottom);
}

GUIBagQualityFiltersFrame::~GUIBagQualityFiltersFrame() = default;

// Copies the current toggles. The panel calls this on opening, after it has put the stored
// qualities on the chooser, so the copy equals the stored filter.
void GUIBagQualityFiltersFrame::backupQualities() {
    if (toggles_) savedQualities_ = toggles_->getFilter();
}

// Puts back the last backup. Without an earlier backupQualities the saved list is empty, and an
// empty filter is what the toggles get.
void GUIBagQualityFiltersFrame::restoreQualities() {
    if (toggles_) toggles_->setFilter(savedQualities_);
}

void GUIBagQualityFiltersFrame::setQualities(std::vector<int> const& qualities) {
    if (toggles_) toggles_->setFilter(qualities);
}

// ---- GUIAllItemsTabSettingsPanel ----

GUIAllItemsTabSettingsPanel::GUIAllItemsTabSettingsPanel() = default;

GUIAllItemsTabSettingsPanel::~GUIAllItemsTabSettingsPanel() = default;

void GUIAllItemsTabSettingsPanel::init_construct() {
    GUIFlyPanel::init_construct();
    content_ = GUIFrame::frame();
    content_->setIsAutoWidth(true);
    content_->setIsAutoHeight(true);
    content_->setLayout(LayoutColumn, int(XY(8)));
    content_->setClientMargin(int(XY(8)), int(XY(8)), int(XY(8)), int(XY(8)));

    auto heading = GUILabel::labelWithString(Morvik::translate("Отображать во вкладке"),
                                             "static/data/font/normal_bold.fnt", 0, 0, false);
    heading->setColor(Gui::Default::Color("standart"));

    // The full level range stands in until readStoredFilter_ replaces both bounds with the
    // player's own.
    minLevel_ = 1;
    maxLevel_ = World::sharedInstance().getSettings().get<"levelCap">();

    auto filterRow = GUIFrame::frameAuto();
    filterRow->setLayout(LayoutRow, int(XY(20)));
    levelFilter_ = GUIFilterLevel::filterLevel(this);
    levelFilter_->setMinLevel(minLevel_);
    levelFilter_->setMaxLevel(maxLevel_);
    filterRow->addWidget(levelFilter_);
    qualityButton_ = GUIQualityFiltersButton::qualityFiltersButton();
    qualityButton_->setDelegate(this, kQualityButtonTag);
    filterRow->addWidget(qualityButton_);

    // The chooser lives in content_ but starts closed; onWidgetAction places it under the quality
    // button each time it opens. It reports its changes to the panel, which copies them to the
    // button.
    qualityChooser_ = GUIBagQualityFiltersFrame::bagQualityFiltersFrame(this);
    qualityChooser_->setIsPined(true);
    qualityChooser_->setIsMoveTopSelected(true);
    qualityChooser_->close();
    content_->addWidget(qualityChooser_);

    // Stays empty here: the boxes depend on what the player holds, so createCheckBoxList fills the
    // list at each opening.
    typeList_ = GUIListPanel::listPanel(false, false);

    auto buttons = GUIFrame::frame();
    buttons->setLayout(LayoutRow, int(XY(20)));
    buttons->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    buttons->setIsAutoWidth(true);
    buttons->setIsAutoHeight(true);
    // Both buttons end in applyFilter and differ only in the flag, so saving and cancelling share
    // one closing path.
    auto save = Button::createActiveThinButtonFrame(Morvik::translate("Сохранить"));
    save->setAction([this] { applyFilter(true); });
    auto cancel = Button::createThinButtonFrame(Morvik::translate("Отменить"));
    cancel->setAction([this] { applyFilter(false); });
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    saveButton_ = save;
    cancelButton_ = cancel;

    // The column stacks from the bottom: buttons, types, filters, heading.
    content_->addWidget(buttons);
    content_->addWidget(typeList_);
    content_->addWidget(filterRow);
    content_->addWidget(heading);
    setContent(content_);
}

// Rereads the stored filter, which also replaces qualities_ and the two level bounds; a caller
// that wants the levels must therefore ask for them after this call. The reference is to a member
// that the next call rewrites, so copy the list to keep it.
std::vector<int> const& GUIAllItemsTabSettingsPanel::getTypeIDFilteres() {
    createTypeFilterList();
    return selectedTypes_;
}

std::vector<int> const& GUIAllItemsTabSettingsPanel::getQualitiesFilteres() {
    if (qualityChooser_) qualities_ = qualityChooser_->getQuality();
    return qualities_;
}

bool GUIAllItemsTabSettingsPanel::sortFunc(int a, int b) {
    World const& world = World::sharedInstance();
    ItemType const* ta = world.getItemTypeById(a);
    ItemType const* tb = world.getItemTypeById(b);
    // A missing type goes last, so the order stays a strict weak one.
    if (!ta || !tb) return ta != nullptr && tb == nullptr;
    // Types with an equal order compare as equivalent, and the stable sort then leaves them in the
    // order in which the items were walked.
    return ta->getOrder() < tb->getOrder();
}

// Overwrites the member lists and bounds on every call, whatever `show` says. Edits in an open
// panel survive this because they live in the check boxes, the chooser and the level filter, from
// which applyFilter collects them on saving.
void GUIAllItemsTabSettingsPanel::readStoredFilter_(bool show) {
    UserVO const& user = World::sharedInstance().user();
    allTypes_ = user.getBagAllItemType();
    selectedTypes_ = user.getBagSelectItemType();
    qualities_ = user.getFilterQualities();
    minLevel_ = user.getBagMinLevel();
    maxLevel_ = user.getBagMaxLevel();
    if (!show) return;
    if (qualityButton_) qualityButton_->setQuality(qualities_);
    if (qualityChooser_) qualityChooser_->setQualities(qualities_);
    if (levelFilter_) {
        levelFilter_->setMinLevel(minLevel_);
        levelFilter_->setMaxLevel(maxLevel_);
    }
}

void GUIAllItemsTabSettingsPanel::createTypeFilterList() {
    // The widgets take the stored filter only when the panel opens: the bag
    // asks for the lists at every rebuild, which would wipe open edits.
    readStoredFilter_(false);
    auto const& items = World::sharedInstance().user().getBag().getItems();
    // With no items at all the stored lists stand unchanged, so an empty bag does not erase the
    // known types.
    if (items.empty()) return;
    World const& world = World::sharedInstance();
    std::vector<int> held;
    for (auto const& [id, item] : items) {
        ItemTpl const* tpl = item.getArticle();
        // Items in a non-zero slot do not count as held here, nor do items without a template.
        if (!tpl || item.getSlot() != 0) continue;
        // The type is reached through template, kind and subtype; a break anywhere in that chain
        // leaves `sub` null and the item is passed over.
        ItemKind const* kind = world.getItemKindById(tpl->get<"kindId">());
        ItemSubType const* sub =
            kind ? world.getItemSubTypeById(kind->get<"subtypeId">()) : nullptr;
        if (sub && !contains(held, sub->getTypeId())) held.push_back(sub->getTypeId());
    }
    std::stable_sort(held.begin(), held.end(), sortFunc);
    // Example: known types {1, 2}, selected {1}, held {1, 2, 3}. Type 2 is known, so it stays
    // hidden; type 3 is in neither list, so the selection becomes {1, 3}. A type no longer held
    // leaves allTypes_ but keeps its place in the selection until the next save.
    if (!allTypes_.empty()) {
        // Types first held since the last save start out shown.
        for (int type : held)
            if (!contains(allTypes_, type) && !contains(selectedTypes_, type))
                selectedTypes_.push_back(type);
        allTypes_ = held;
    } else {
        // Nothing has been stored yet, so every held type is known and shown.
        allTypes_ = held;
        selectedTypes_ = held;
    }
}

void GUIAllItemsTabSettingsPanel::createCheckBoxList() {
    if (allTypes_.empty() || !typeList_) return;
    typeList_->clearList();
    World const& world = World::sharedInstance();
    std::vector<std::shared_ptr<GUIWidget>> boxes;
    std::shared_ptr<GUIFrame> row;
    // Hands over the row in progress and forgets it. It does nothing without a row, so the call
    // after the loop is right for both an even and an odd number of boxes.
    auto closeRow = [&] {
        if (row) typeList_->addListItem(row);
        row.reset();
    };
    for (int id : allTypes_) {
        ItemType const* type = world.getItemTypeById(id);
        // An id without a type record gets no box, and so drops out of the selection at the next
        // save.
        if (!type) continue;
        if (!row) {
            row = GUIFrame::frame();
            row->setLayout(LayoutRow, int(XY(10)));
            row->setLayoutAnchor(AnchorLeft | AnchorBottom);
            row->setIsAutoWidth(true);
            row->setIsAutoHeight(true);
        }
        auto box = Button::Detail::createThinCheckboxFrame(kBoxSkin, kBoxSkinPressed, kCheckMark,
                                                           kBox, kBoxPressed, type->getTitle(), {});
        // The box carries its type id; checkCheckBoxList reads the selection back from it.
        box->setId(id);
        box->setIsChecked(contains(selectedTypes_, id));
        row->addWidget(box);
        boxes.push_back(box);
        // Five types give rows of 2, 2 and 1; the call after the loop adds the last one.
        if (row->getWidgetCount() == 2) closeRow();
    }
    closeRow();
    // Two passes: the first measures each box at the width of its own title, the second gives them
    // all the widest, so that the second column lines up. Auto width goes off first, or the box
    // could return to its title's width.
    int widest = 0;
    for (auto const& box : boxes) widest = std::max(widest, box->getWidth());
    for (auto const& box : boxes) {
        if (auto* frame = dynamic_cast<GUIFrame*>(box.get())) frame->setIsAutoWidth(false);
        box->setWidth(widest);
    }
    // Laid out before the height is read, so that the cap below works on the height of the new
    // rows.
    typeList_->updateLayout();
    // The list takes at most two thirds of the root frame: with a root 900 high, 600. Multiplying
    // before dividing matters, as 2 / 3 in integers is 0.
    if (auto root = GUIRoot::current())
        if (GUIFrame* gui = root->rootFrame())
            typeList_->setHeight(std::min(typeList_->getHeight(), 2 * gui->getHeight() / 3));
}

// Rebuilds the selection from the boxes alone, in display order. It relies on the shape
// createCheckBoxList gives the list: row frames whose direct children are the boxes.
void GUIAllItemsTabSettingsPanel::checkCheckBoxList() {
    selectedTypes_.clear();
    if (!typeList_) return;
    for (int i = 0; i < typeList_->getListSize(); ++i) {
        auto* row = dynamic_cast<GUIFrame*>(typeList_->getListItem(i).get());
        if (!row) continue;
        for (auto const& widget : row->getWidgets()) {
            auto* box = dynamic_cast<Button::Detail::CheckboxFrame*>(widget.get());
            if (box && box->getIsChecked() && !contains(selectedTypes_, box->getId()))
                selectedTypes_.push_back(box->getId());
        }
    }
}

void GUIAllItemsTabSettingsPanel::applyFilter(bool save) {
    // Set before close(), because onClose reads it to decide whether the edits are dropped.
    isApplied_ = save;
    if (save) checkCheckBoxList();
    if (qualityButton_) qualityButton_->setIsSelected(false);
    if (qualityChooser_) {
        qualityChooser_->close();
        // Restored before the qualities are read, so that after a cancel both qualities_ and the
        // button show the backup rather than the edits.
        if (!save) qualityChooser_->restoreQualities();
        qualities_ = qualityChooser_->getQuality();
        if (qualityButton_) qualityButton_->setQuality(qualities_);
    }
    if (save) {
        // The bounds are taken from the widget only on saving. Until then the members keep the
        // stored values, which onClose needs to undo an edit.
        if (levelFilter_) {
            minLevel_ = levelFilter_->getMinLevel();
            maxLevel_ = levelFilter_->getMaxLevel();
        }
        // Saved before the event is scheduled, since a listener answers it by reading the filter
        // back from the player state.
        World::sharedInstance().user().saveBagFilter(allTypes_, selectedTypes_, qualities_,
                                                     minLevel_, maxLevel_);
        Model::sharedInstance()->scheduleEvent(EvtBagFilterSaved, {});
    }
    close();
}

void GUIAllItemsTabSettingsPanel::onOpen() {
    // Cleared at each opening; otherwise a save from last time would make a plain close keep the
    // new edits.
    isApplied_ = false;
    GUIFrame::onOpen();
    // The widgets show the stored filter first, so that "Отменить" puts back
    // the selection the panel opened with.
    readStoredFilter_(true);
    if (qualityChooser_) qualityChooser_->backupQualities();
    // The lists come first, as the boxes are built from allTypes_ and checked from selectedTypes_.
    createTypeFilterList();
    createCheckBoxList();
    // XY(80) from the right edge matches the bag, which puts the panel's right edge XY(80) past
    // the gear button's centre, so the arrow points at the gear.
    if (auto const& arrow = getArrow())
        arrow->setPosition(getWidth() - int(XY(80)), getHeight() - int(XY(6)),
                           AnchorCenterX | AnchorBottom);
}

void GUIAllItemsTabSettingsPanel::onClose() {
    if (qualityButton_) qualityButton_->setIsSelected(false);
    if (qualityChooser_) {
        qualityChooser_->close();
        // Undoes edits to the qualities and levels. The check boxes need no undoing: their state
        // reaches selectedTypes_ only on saving, and the next opening builds them anew.
        if (!isApplied_) {
            qualityChooser_->restoreQualities();
            qualities_ = qualityChooser_->getQuality();
            if (qualityButton_) qualityButton_->setQuality(qualities_);
            if (levelFilter_) {
                levelFilter_->setMinLevel(minLevel_);
                levelFilter_->setMaxLevel(maxLevel_);
            }
        }
    }
    GUIFrame::onClose();
}

void GUIAllItemsTabSettingsPanel::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                                 WidgetParam param) {
    if (evt == EvtWidgetPush && eventId == kQualityButtonTag && qualityButton_) {
        // The button's selected state stands for the chooser being open, which is why each path
        // that closes the chooser also deselects the button.
        qualityButton_->setIsSelected(!qualityButton_->getIsSelected());
        if (qualityChooser_) {
            if (!qualityButton_->getIsSelected()) {
                qualityChooser_->close();
            } else {
                // Button and chooser have different parents, so the middle of the button's lower
                // edge goes through world space into content_'s coordinates. The chooser's top
                // then hangs XY(20) below it.
                engine::Point const world =
                    qualityButton_->convertToWorldSpace({qualityButton_->getWidth() / 2.0f, 0});
                engine::Point const local = content_->convertToNodeSpace(world);
                qualityChooser_->setPosition(int(local.x), int(local.y - XY(20)),
                                             AnchorCenterX | AnchorTop);
                qualityChooser_->open();
            }
        }
    } else if (evt == EvtWidgetPush && eventId == GUIQualityFiltersFrame::kChangedTag &&
               qualityChooser_) {
        // Each toggle shows on the button at once, but the player state changes only in
        // applyFilter.
        qualities_ = qualityChooser_->getQuality();
        if (qualityButton_) qualityButton_->setQuality(qualities_);
    }
    GUIFlyPanel::onWidgetAction(sender, eventId, evt, param);
}
