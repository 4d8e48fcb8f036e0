/*
 * Builds the widgets the trade dialog's halves have in common and reads their item lists back as
 * typed rows. No state is kept here: each call makes a new widget or works on the list passed in.
 * Lengths inside go through units(), while widths and heights passed in are used as they are.
 * Texts for thinButton and offerText are translated here, but boldLabel shows its text unchanged.
 */
#include "gui/windows/trade/exchange/TradeParts.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/windows/trade/exchange/GUITradeItem.h"

namespace Gui::Trade {

int units(float value) {
    return static_cast<int>(XY(value));
}

std::shared_ptr<GUIFrame> innerColumn(GUIFrame& half) {
    // Sized from the half's client area as it is at this call, so the half needs its final size
    // and margins beforehand.
    auto inner = GUIFrame::frame(half.getClientWidth(), half.getClientHeight());
    inner->setLayout(GUIFrame::LayoutColumn, units(8));
    inner->setLayoutAnchor(AnchorCenterX | AnchorBottom);
    inner->setClientMargin(units(20), 0, units(20), 0);
    half.setLayout(GUIFrame::LayoutColumn, 0);
    half.setLayoutAnchor(AnchorCenterX | AnchorBottom);
    half.addWidget(inner);
    return inner;
}

std::shared_ptr<Button> thinButton(std::string const& text, bool active, int width) {
    namespace DB = Gui::Default::Button;
    auto button = active ? DB::createActiveThinButtonFrame(Morvik::translate(text))
                         : DB::createThinButtonFrame(Morvik::translate(text));
    // Auto width goes off first, so that the button keeps the given width instead of fitting its
    // text.
    button->setIsAutoWidth(false);
    button->setWidthAndHeight(width, button->getHeight());
    return button;
}

std::shared_ptr<GUILabel> boldLabel(std::string const& text, std::string const& colour) {
    auto label = GUILabel::labelWithString(text, "static/data/font/normal_bold.fnt", 0, 0, true);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

std::shared_ptr<GUIWidget> separator() {
    return GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0,
                                         false);
}

std::shared_ptr<GUIFrame> block(int width, int height, int layout, int spacing) {
    auto frame = GUIFrame::frame(width, height);
    frame->setLayout(layout, spacing);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    return frame;
}

std::vector<std::shared_ptr<GUITradeItem>> rows(GUIListPanel const& list) {
    std::vector<std::shared_ptr<GUITradeItem>> out;
    // List entries of another type are skipped, so an index in the result may differ from the
    // index in the list.
    for (int i = 0, n = list.getListSize(); i < n; ++i)
        if (auto row = std::dynamic_pointer_cast<GUITradeItem>(list.getListItem(i)))
            out.push_back(std::move(row));
    return out;
}

std::shared_ptr<GUITradeItem> rowOf(GUIListPanel const& list, std::string const& itemId) {
    for (auto const& row : rows(list))
        if (row->getItem().getId() == itemId) return row;
    return nullptr;
}

std::string offerText(char const* text, GUIListPanel const& list, bool minusOne) {
    // With minusOne, a list of 4 entries is announced as 3; the list itself isn't touched.
    int const count = list.getListSize() - (minusOne ? 1 : 0);
    return Morvik::format(Morvik::translate(text), std::to_string(count));
}

} // namespace Gui::Trade
