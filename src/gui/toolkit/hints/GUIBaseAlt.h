// GUIBaseAlt: the base frame of every hint popup. It keeps its own copy of
// the hint payload (later changes to the widget's payload do not reach a
// hint on screen) and the rule that places a hint beside the finger and
// inside the screen. The Hints helpers are what the hint classes share: the
// common skins, the pointer in the main GUI's space, the greyed look.
// GL thread.
#pragma once

#include "app/bus/EventRead.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIBaseAlt : public GUIFrame {
public:
    explicit GUIBaseAlt(EventData payload) : payload_(std::move(payload)) {}

    EventData const& getPayload() const { return payload_; }

    // Places the hint for the node that asked for it, right after it is
    // added; the base leaves it where it is.
    virtual void checkPosition(engine::Node* /*node*/) {}

    // Right of the main GUI's middle the right edge goes `leftGap` left of
    // the pointer, else the left edge `rightGap` right of it; the top
    // `verticalGap` below it. A hint that would come within XY(20) of the
    // bottom flips above the pointer (or, with no room there either, sits
    // with its bottom at XY(20)). Gaps are screen units, already scaled.
    void repositionByMousePosition(int leftGap, int rightGap, int verticalGap);

protected:
    EventData payload_;
};

namespace Hints {

constexpr char const* kHintSkin = "static/data/gui/tilesets/general/frames/panel_dark_yellow_";
constexpr char const* kPanelSkin = "static/data/gui/panels/ListFrame";
constexpr char const* kBarSkin = "static/data/gui/tilesets/progressbars/progressBarPanel";
constexpr char const* kGreyShader = "blackandwhite";
constexpr char const* kSeparator = "static/data/gui/separators/horizontal_yellow.png";
constexpr char const* kNormalFont = "static/data/font/normal.fnt";
constexpr char const* kBoldFont = "static/data/font/normal_bold.fnt";
constexpr char const* kSmallFont = "static/data/font/small.fnt";

// A nine-part skin of that prefix, greyed when asked.
std::shared_ptr<Tileset> skin(std::string const& prefix, bool grey = false);
// The last pointer position in the main GUI's node space; (0, 0) without a
// main GUI.
engine::Point pointerInGui();
// The main GUI's frame, or null.
GUIFrame* guiFrame();
// A string payload value; an empty one counts as missing.
std::string text(EventData const& payload, std::string const& key, std::string const& fallback);

} // namespace Hints
