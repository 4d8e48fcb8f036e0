#include "gui/windows/character/GUIColorPicker.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIRect.h"

#include <algorithm>

int colorMap(int i) {
    if (i < 0 || i > 215) return 0;
    int const red = ((i / 6) % 3 + 3 * (i / 108)) * 0x33;
    int const green = (i % 6) * 0x33;
    int const blue = ((i / 18) % 6) * 0x33;
    return red * 0x10000 + green * 0x100 + blue;
}

GUIColorItem::GUIColorItem(int size, int color) : color_(color) {
    setWidthAndHeight(size, size);
    setIsTransparent(false);
}

void GUIColorItem::draw() {
    float const shade = getIsTouched() ? 0.75f : 1.0f;
    Gui::Rect::FillColor fill;
    fill.r = float((color_ >> 16) & 0xFF) / 255 * shade;
    fill.g = float((color_ >> 8) & 0xFF) / 255 * shade;
    fill.b = float(color_ & 0xFF) / 255 * shade;
    Gui::Rect::Detail::drawFill(getWidth(), getHeight(), fill);
}

std::vector<int> const& GUIColorPicker::defaultPalette() {
    static std::vector<int> const palette = [] {
        std::vector<int> colors{0x000000, 0x151515, 0x333333, 0x454545, 0x666666, 0x757575,
                                0x999999, 0xD4D4D4, 0xCCCCCC, 0xE1E1E1, 0xEFEFEF, 0xFFFFFF};
        for (int i = 0; i < 216; ++i) colors.push_back(colorMap(i));
        return colors;
    }();
    return palette;
}

GUIColorPicker::GUIColorPicker(int width, int height, EventData const& options)
    : GUIFrame(width, height), options_(options) {}

void GUIColorPicker::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    int const margin = int(XY(16));
    setClientMargin(margin, margin, margin, margin);

    // The code may come as an Evt or as a plain integer.
    if (auto const* code = findEventData<Evt>(options_, "eventId")) {
        hasEvent_ = true;
        eventId_ = *code;
    } else if (auto const* number = findEventData<int>(options_, "eventId")) {
        hasEvent_ = true;
        eventId_ = Evt(*number);
    }
    int const columns = std::max(getEventData<int>(options_, "columns", 12), 0);
    auto const colors = getEventData<std::vector<int>>(options_, "colors", defaultPalette());
    options_.clear();

    auto list = GUIListPanel::listPanel(false, false);
    list->setWidthAndHeight(getClientWidth(), getClientHeight());
    int const gap = int(XY(8));
    list->setListSpace(gap);
    list->setListItemsAnchor(AnchorLeft | AnchorCenterY);
    swatchSize_ =
        columns == 0 ? 0 : std::max((getClientWidth() - gap * (columns - 1)) / columns, 0);

    std::shared_ptr<GUIFrame> row;
    int inRow = 0;
    for (int color : colors) {
        if (!row || inRow == columns) {
            row = GUIFrame::frameAuto();
            row->setLayout(LayoutRow, gap);
            list->addListItem(row);
            inRow = 0;
        }
        auto item = GUIColorItem::colorItem(swatchSize_, color);
        item->setDelegate(this, 0);
        row->addWidget(item);
        items_.push_back(item);
        ++inRow;
    }
    addWidget(list);
}

void GUIColorPicker::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !hasEvent_) return;
    auto* item = dynamic_cast<GUIColorItem*>(sender);
    if (!item) return;
    Model::sharedInstance()->scheduleEvent(eventId_, {{"color", item->getColorValue()}});
}
