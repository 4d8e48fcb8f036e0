// GUIEmptySlotDescrWindow. GL thread only.
#include "gui/windows/improvement/GUIEmptySlotDescrWindow.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <list>
#include <utility>

namespace {

// The popup type the slot cells show this panel in.
constexpr int kEmptySlotPopupType = 1;

} // namespace

GUIEmptySlotDescrWindow::GUIEmptySlotDescrWindow(std::vector<Slot const*> slots)
    : slots_(std::move(slots)) {}

GUIEmptySlotDescrWindow::~GUIEmptySlotDescrWindow() = default;

void GUIEmptySlotDescrWindow::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, int(XY(20)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    int const margin = int(XY(20));
    setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
        addTileset(skin);
    setIsTransparent(false);
    // Empties the member, so the record pointers live only until this method ends. Null entries
    // give no id: {A, null, B} leaves two ids.
    std::vector<Slot const*> const slots = std::move(slots_);
    slots_.clear();
    for (Slot const* slot : slots)
        if (slot) slotIds_.push_back(slot->getId());
    // Text and caption come from the first slot alone; without it the panel stays an empty frame.
    if (slots.empty() || !slots.front()) return;

    Slot const& first = *slots.front();
    TextDecoration const look(true, "static/data/font/normal.fnt", Gui::Default::Color("standart"));
    text_ = GUICustomRichTextView::customRichText({XY(700), 0});
    text_->pushDecoration(look);
    text_->setText(first.getEmptyDescr(), 0, false);

    World& world = World::sharedInstance();
    // The level is tested first, so the equipment search is skipped for players below it. The
    // bound is inclusive: with a setting of 10, level 10 already gets the button if the search
    // finds something.
    if (world.user().getLevel() >= world.getSettings().get<"recomendedItemsLevelCap">() &&
        !world.getBestAmunitionForSlots(slots).empty()) {
        button_ = Gui::Default::Button::createThinButtonFrame(
            Morvik::translate(first.getShipMask() != 0 ? "Лучшая оснастка" : "Лучшая амуниция"));
        button_->setDelegate(this, 0);
        // Added before the text, so the button stands below it in the column.
        addWidget(button_);
    }
    addWidget(text_);
}

// A panel without a button ignores pushes: the sender is known to be non-null by then and cannot
// equal the null button_.
void GUIEmptySlotDescrWindow::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender || sender != button_.get()) return;
    // Hands over ids and not records, since the records may have been reloaded while the panel was
    // shown.
    WindowsScreenPort::currentOrNone()->openRecommendedItemsWindow(
        {slotIds_.begin(), slotIds_.end()});
    // Names the popup by its type, so the panel needs no pointer to the popup that holds it.
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                           {{"type", kEmptySlotPopupType}});
}
