// GUIBaseAlt and the hints' shared helpers. GL thread.
#include "gui/toolkit/hints/GUIBaseAlt.h"

#include "app/platform/XY.h"
#include "gui/core/GUIRoot.h"
#include "world/World.h"

namespace Hints {

// Gives the hints their skins, the main GUI's frame, the pointer and one placement rule. guiFrame
// is the common source: without it the pointer reads (0, 0) and repositionByMousePosition leaves
// the hint unmoved. That method settles left or right first, then above or below from the hint's
// current height.
std::shared_ptr<Tileset> skin(std::string const& prefix, bool grey) {
    auto tileset = Tileset::tilesetWithPattern(0, prefix, 8);
    if (tileset && grey) tileset->setCustomShader(kGreyShader);
    return tileset;
}

GUIFrame* guiFrame() {
    auto root = GUIRoot::current();
    return root ? root->rootFrame() : nullptr;
}

engine::Point pointerInGui() {
    GUIFrame* gui = guiFrame();
    if (!gui) return {0, 0};
    return gui->convertToNodeSpace(World::sharedInstance().getMousePosition());
}

std::string text(EventData const& payload, std::string const& key, std::string const& fallback) {
    std::string value = getEventData<std::string>(payload, key, {});
    return value.empty() ? fallback : value;
}

} // namespace Hints

void GUIBaseAlt::repositionByMousePosition(int leftGap, int rightGap, int verticalGap) {
    GUIFrame* gui = Hints::guiFrame();
    if (!gui) return;
    engine::Point const p = Hints::pointerInGui();
    int const px = static_cast<int>(p.x), py = static_cast<int>(p.y);
    int const W = gui->getWidth(), H = gui->getHeight();
    if (px > W / 2)
        setPosition(px - leftGap, py - verticalGap, AnchorRight | AnchorTop);
    else
        setPosition(px + rightGap, py - verticalGap, AnchorLeft | AnchorTop);
    int const h = getHeight();
    int const margin = static_cast<int>(XY(20));
    // For H 1000, margin 20, gap 56, h 300 and py 350, the lower edge would be at -6. The hint
    // flips, as 706 is under 980, and its bottom goes to 406. getLeft keeps the side chosen above.
    if (py - verticalGap - h < margin) {
        int const bottom = py + verticalGap + h < H - margin ? py + verticalGap : margin;
        setPosition(getLeft(), bottom, AnchorLeft | AnchorBottom);
    }
}
