// Modules::Bonus::WindowBase: the modal frame of the bonus announcements
// (the money offer, the timed sale's neighbours): a content column that the
// window fills through its setup function at every opening, a red ribbon, a
// picture the game settings name and a localized text picture around it,
// and the main GUI dimmed behind it. The content exists only while the
// window is open. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <functional>
#include <memory>
#include <string>

class GUIBatchSprite;

namespace Modules::Bonus {

class WindowBase : public GUIWindow2 {
public:
    using SetupFunction = std::function<void(std::shared_ptr<GUIFrame> const&)>;

    WindowBase(SetupFunction setupFunction, std::string textPicture);
    ~WindowBase() override;
    void init_construct() override;

    void visit() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void onOpen() override;
    void onClose() override;

    // Drops the content column.
    void clear();
    std::shared_ptr<GUIFrame> const& getMainFrame() const { return mainFrame_; }

protected:
    void setupWidgets();
    void setupDecor(std::shared_ptr<GUIFrame> const& mainFrame);

private:
    SetupFunction setupFunction_;
    std::string textPicture_;
    std::shared_ptr<GUIFrame> mainFrame_;
};

namespace Detail {
// Lowers the window's top margin by 50 and empties the top row of its skin:
// the bonus windows' ribbons stand where the skin's top would be.
void cutWindowTop(GUIWindow2& window);
// The window sized to its content and centred on the main GUI, then fixed
// at that size while it stays open.
void centreSizedWindow(GUIWindow2& window);
// The ribbon "static/data/gui/quests/ribbonWideRed.png" added to the decor
// with its top edge `above` over the main frame's top and its left edge 70
// left of the frame's; the frame then takes the ribbon's width less 140.
std::shared_ptr<GUIBatchSprite> addDecorRibbon(GUIFrame& decor, GUIFrame& mainFrame, int above);
// A decor picture with its top-left corner at (left, mainFrame top + above)
// in the main frame's space.
void pinDecor(GUIFrame& decor, GUIFrame& mainFrame, std::shared_ptr<GUIWidget> const& picture,
              int left, int above);
// A new content column: spacing 20, anchored top-centre, growing with its
// content, margins 260, 40, 20, 80.
std::shared_ptr<GUIFrame> makeBonusColumn();
// Empties the content column, takes it out of the window and drops it.
void dropColumn(GUIWindow2& window, std::shared_ptr<GUIFrame>& column);
// Size 0 × 0 at the origin, no close button, a column anchored top-left
// that sizes the window to its content.
void resetBonusWindow(GUIWindow2& window);
} // namespace Detail

} // namespace Modules::Bonus
