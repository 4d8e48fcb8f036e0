// The colour picker: a scrolling grid of flat swatches (GUIColorItem). Its
// owner names the event to raise, the number of columns and, optionally,
// the colours; a pushed swatch raises that event on Model with {"color":
// 0xRRGGBB}. The picker keeps no selection. The dress room's hair colour
// and skin tone pages are two of them. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/controls/GUIRect.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <vector>

// One square swatch filled with its colour, darkened to three quarters while
// the finger is on it.
class GUIColorItem : public GUIWidget {
public:
    static std::shared_ptr<GUIColorItem> colorItem(int size, int color) {
        return Morvik::create<GUIColorItem>(size, color);
    }
    GUIColorItem(int size, int color);

    int getColorValue() const { return color_; }
    // The colour as drawn, shaded while touched. The picker's rows draw
    // their swatches themselves; a swatch on its own draws this fill.
    Gui::Rect::FillColor getFill() const;
    void draw() override;
    bool hashContent(engine::ContentHash& hash) const override;

private:
    int color_;
};

class GUIColorPicker : public GUIFrame {
public:
    // Options: "eventId" (Evt), "columns" (int, 12), "colors"
    // (std::vector<int>, the default palette). Without "eventId" a push
    // raises nothing.
    static std::shared_ptr<GUIColorPicker> colorPicker(int width, int height,
                                                       EventData const& options) {
        return Morvik::create<GUIColorPicker>(width, height, options);
    }
    GUIColorPicker(int width, int height, EventData const& options);
    void init_construct() override;

    // 12 greys, then colorMap(0) to colorMap(215).
    static std::vector<int> const& defaultPalette();
    int getSwatchSize() const { return swatchSize_; }
    std::vector<std::shared_ptr<GUIColorItem>> const& getItems() const { return items_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    EventData options_;
    Evt eventId_ = Evt(0);
    bool hasEvent_ = false;
    int swatchSize_ = 0;
    std::vector<std::shared_ptr<GUIColorItem>> items_;
};

// One colour of the 216-colour web-safe grid, read as 18 columns by 12 rows:
// green steps along each run of 6 columns, red by run (0-2 in rows 0-5, 3-5
// below), blue by row. 0 outside 0 to 215.
int colorMap(int index);
