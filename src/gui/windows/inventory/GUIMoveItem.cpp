// GUIMoveItem. GL thread only.
#include "gui/windows/inventory/GUIMoveItem.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/windows/inventory/GUIItemCount.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {
// The quick bars and the belts redraw on these.
constexpr Evt EvtLinkedChanged = static_cast<Evt>(113);
constexpr Evt EvtBeltChanged = static_cast<Evt>(114);
} // namespace

GUIMoveItem::GUIMoveItem(int width) : width_(width) {}

GUIMoveItem::~GUIMoveItem() = default;

void GUIMoveItem::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, 0);
    setClientMargin(int(XY(16)), int(XY(8)), int(XY(16)), int(XY(8)));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
}

// Can be called again for another item: the old row goes first, and moved_ starts at false so that
// onClose saves only after a move made since this call.
void GUIMoveItem::initMoveFrame(int itemTplId, std::string const& place) {
    removeAllWidgets();
    itemTplId_ = itemTplId;
    place_ = place;
    moved_ = false;
    auto row = GUIFrame::frame(getClientWidth(), 0);
    row->setIsAutoHeight(true);
    row->setLayout(LayoutRow, int(XY(12)));
    std::shared_ptr<GUISpriteButton> less, more;
    auto left = Gui::Inventory::makeArrow(this, GUIItemCount::kLess, false, less);
    auto right = Gui::Inventory::makeArrow(this, GUIItemCount::kMore, true, more);
    // The label gets what the two arrows and the two gaps leave, never less than 0: a row 400 wide
    // with arrows of 40 and gaps of 12 leaves 400 - 80 - 24 = 296.
    int const width = std::max(row->getClientWidth() - left->getWidth() - right->getWidth() -
                                   2 * int(XY(12)),
                               0);
    auto label = GUILabel::labelWithString(Morvik::translate("Переместить"),
                                           "static/data/font/large.fnt", width, 1, true);
    label->setColor(Gui::Default::Color("title"));
    row->addWidget(left, 0, 3);
    row->addWidget(label, 0, 2);
    row->addWidget(right, 0, 1);
    addWidget(row);
}

void GUIMoveItem::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // A push and a secondary press both count as one step, and other ids fall through to the base
    // class, which gets each action in either case.
    if ((evt == EvtWidgetPush || evt == EvtWidgetSecondaryPress) &&
        (eventId == GUIItemCount::kLess || eventId == GUIItemCount::kMore)) {
        int const direction = eventId == GUIItemCount::kLess ? -1 : 1;
        // Only a move that the user object reports as done sets moved_ and redraws, so a refused
        // step causes neither a redraw nor a save.
        if (World::sharedInstance().user().moveItem(itemTplId_, place_, direction)) {
            moved_ = true;
            // The two quick bars share one event; any other place is treated as a belt.
            bool const bar = place_ == "linked" || place_ == "linked2";
            Model::sharedInstance()->scheduleEvent(bar ? EvtLinkedChanged : EvtBeltChanged, {});
        }
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

void GUIMoveItem::onClose() {
    GUIFrame::onClose();
    // Saves the whole place once, however many steps were made; clearing moved_ keeps a second
    // close from saving again.
    if (moved_ && itemTplId_ != 0) {
        World::sharedInstance().user().saveBeltsCells(place_);
        moved_ = false;
    }
}
