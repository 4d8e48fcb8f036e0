// GUIChestBag. GL thread only.
#include "gui/windows/treasury/GUIChestBag.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIScroll.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/House.h"
#include "templates/ItemClassRecords.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <map>

using namespace Gui::Treasury;

namespace {

// Shows the part of the player's bag that a house accepts, split into tabs by item type.
// cbAcceptedType decides for the tabs and counts, while the cells receive the same conditions as
// flags and a kind list, so the two must be changed together. setData refreshes tabs, items and
// weight in that order: the tabs may reset filter_, which the items use, and the items set
// usedCells_, which the weight line shows. Bag and player events repeat this sequence for as long
// as a house is set.
constexpr char const* cbAllTabIcon = "static/data/gui/icons/tabAll.png";
// The same number as cbAcceptedType's refusal, so a count for this tab must test for refusal
// separately.
constexpr int cbAllTab = -1;

// Flags of the bag filter: 1 leaves weightless items out, 2 keeps tradable
// ones only.
int cbFilterFlags(House const& house) {
    // A clan house takes both flags, 1 + 2 = 3; any other house takes only the first.
    return house.get<"clan">() ? 3 : 1;
}

// The item type of a bag item's template, or 0 when its kind or subtype is
// unknown; −1 when the house does not accept the item.
int cbAcceptedType(ItemData const& item, House const& house) {
    World& world = World::sharedInstance();
    // An item may be held in other places; only what lies in the bag counts.
    if (item.getPlaceCount("bag") == 0) return -1;
    ItemTpl const* tpl = world.getItemTplById(item.getItemTplId());
    if (!tpl || tpl->get<"noWeight">()) return -1;
    int const kindId = tpl->get<"kindId">();
    if (!GUIItemCells::findKindFilter(kindId, house.get<"itemKinds">())) return -1;
    if (house.get<"clan">() && !item.getTradable()) return -1;
    ItemKind const* kind = world.getItemKindById(kindId);
    ItemSubType const* sub = kind ? world.getItemSubTypeById(kind->get<"subtypeId">()) : nullptr;
    // 0 still means accepted: such an item is counted under "all" but gets no tab of its own.
    return sub ? sub->getTypeId() : 0;
}

} // namespace

GUIChestBag::GUIChestBag(int width, int height) : GUIFrame(width, height) {}

GUIChestBag::~GUIChestBag() {
    // Covers a destruction without clearData, which would leave the model holding a listener that
    // is gone.
    unsubscribeAllDispatchers();
}

void GUIChestBag::init_construct() {
    GUIFrame::init_construct();
    // Has to come first: the tabs and the caption used below belong to the view.
    view_.build(*this, "bag");
    addAllTab_();
    filterLabel_ = GUILabel::labelWithString(Morvik::translate("Все предметы"),
                                             "static/data/font/large_bold.fnt", 0, 0, false);
    filterLabel_->setColor(Gui::Default::Color("title"));
    filterLabel_->setIsPined(true);
    view_.caption->addWidget(filterLabel_);
    weightText_ = captionText(*view_.caption, {100, 50, 22}, 0);
    weightText_->setText(Morvik::translate("Вес") + ": ", 0, false);
}

void GUIChestBag::addAllTab_() {
    view_.tabs->addTabWithBody(GUISprite::spriteWithName(cbAllTabIcon), cbAllTab, false, 0);
    view_.tabs->setTabTextAlt(cbAllTab, Morvik::translate("Все предметы"));
}

// One event list serves both directions, so whatever is subscribed is also unsubscribed.
void GUIChestBag::listen_(bool on) {
    auto model = Model::sharedInstance();
    for (Evt evt : {kEvtUserInfo, kEvtItemRemoved, kEvtItemChanged}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

void GUIChestBag::setData(int houseId) {
    houseId_ = houseId;
    refreshTabs();
    refreshItems();
    refreshWeight();
    listen_(true);
}

void GUIChestBag::clearData() {
    // With the id at 0, onEvent no longer rebuilds the bag.
    houseId_ = 0;
    view_.cells->clearCells();
    listen_(false);
}

int GUIChestBag::getChestItemsCount(int typeId) const {
    House const* house = World::sharedInstance().getHouseById(houseId_);
    if (!house) return 0;
    int count = 0;
    for (auto const& [id, item] : World::sharedInstance().user().getBag().getItems()) {
        int const type = cbAcceptedType(item, *house);
        // With items of types 3, 0 and −1, the "all" tab counts two and type 3 counts one.
        count += type >= 0 && (typeId == cbAllTab || type == typeId) ? 1 : 0;
    }
    return count;
}

void GUIChestBag::refreshTabs() {
    view_.tabs->removeAllTabs();
    // removeAllTabs took the "all" tab too, so it is put back first and stays ahead of the types.
    addAllTab_();
    // One pass over the bag counts every type (getChestItemsCount per type
    // would walk the bag once for each).
    std::map<int, int> counts;
    if (House const* house = World::sharedInstance().getHouseById(houseId_))
        for (auto const& [id, item] : World::sharedInstance().user().getBag().getItems())
            if (int const type = cbAcceptedType(item, *house); type > 0) ++counts[type];
    // Walking the world's types, not the counts, gives the tabs that list's order. Indexing counts
    // adds a zero for a type the bag lacks.
    for (auto const& [id, type] : World::sharedInstance().getItemTypes()) {
        if (counts[type.getId()] > 0) {
            view_.tabs->addTabWithBody(GUILazySprite::lazySprite(type.getPicture(), 0),
                                       type.getId(), false, 0);
            view_.tabs->setTabTextAlt(type.getId(), type.getTitle());
        } else if (filter_ == type.getId()) {
            // The chosen type has no items left, for example after its last one went into the
            // storage, so the filter falls back to a tab that exists.
            filter_ = cbAllTab;
        }
    }
    // The tabs were all rebuilt, so the selection has to be made again.
    view_.tabs->selectTabById(filter_, true);
}

void GUIChestBag::refreshItems() {
    World& world = World::sharedInstance();
    House const* house = world.getHouseById(houseId_);
    if (house)
        view_.cells->refreshWithBagFilter(filter_, cbFilterFlags(*house), house->get<"itemKinds">());
    else
        view_.cells->refreshWithBagFilter(filter_, 1, {});
    // The page is applied again after the cells have been refilled.
    view_.showPage(page_);
    ItemType const* type = filter_ == cbAllTab ? nullptr : world.getItemTypeById(filter_);
    filterTitle_ = type ? type->getTitle() : Morvik::translate("Все предметы");
    refreshFilterLabel();
    // The weight of the whole bag, whatever tab is chosen. It is stored here for refreshWeight,
    // which therefore has to run afterwards.
    usedCells_ = world.user().getBag().getTotalCellWeight("bag");
}

void GUIChestBag::refreshWeight() {
    int const capacity = World::sharedInstance().user().getSkill("bagSize");
    weightText_->setText(usageMarkup(Morvik::translate("Вес"), usedCells_, capacity), 0, false);
    // The new text may have another width, so it is pinned to the right again, and the filter
    // label is then fitted to the room left over.
    pinRight(*weightText_, *view_.caption, 0);
    refreshFilterLabel();
}

// Centres the title in the caption left of the weight text. With a caption of 600 and a weight
// text of 200, the room is 400 and the centre lies at 200; the title may take 400 less XY(16). The
// lower bound stops a long weight text from making that width negative.
void GUIChestBag::refreshFilterLabel() {
    GUIFrame const& caption = *view_.caption;
    int const room = caption.getWidth() - weightText_->getWidth();
    filterLabel_->setPosition(room / 2, caption.getHeight() / 2, AnchorCenterX | AnchorCenterY);
    filterLabel_->setStringWithAlign(filterTitle_, std::max(room - int(XY(16)), 0), 1, true);
}

void GUIChestBag::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The id check drops events that come while no house is shown. The base class gets the event
    // in either case.
    if ((evt == kEvtUserInfo || evt == kEvtItemChanged || evt == kEvtItemRemoved) && houseId_ != 0)
        setData(houseId_);
    GUIFrame::onEvent(evt, sender, data);
}

void GUIChestBag::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (eventId == kTabsTag && evt == kTabSelected) {
        // Another tab starts at its first page; this has to precede refreshItems, which shows
        // page_.
        page_ = 0;
        filter_ = Utils::toIntClamped(param.value);
        refreshItems();
    } else if (evt == kScrollMoved && sender == view_.pages.get()) {
        view_.turnTo(page_, Utils::toIntClamped(param.value));
    } else if (evt == EvtWidgetPush && eventId == GUIItemCell::kEventTag) {
        openCellInfo(sender, houseId_);
    }
}
