// GUIBgListPad: what the two battleground pads beside the screen's centre
// share (the score pad and the nearby players pad): the skin, a header row,
// the first two rows always shown and the others in a frame the arrow or a
// touch on the header expands, the list capped at a third of the screen
// while expanded, and the place under the top panel. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIListPanel;
class GUISprite;

class GUIBgListPad : public GUIFrame {
public:
    GUIBgListPad();
    ~GUIBgListPad() override;

    void setExpand(bool expand);
    void checkContentSize();

    bool getIsExpanded() const { return expanded_; }
    std::shared_ptr<GUISprite> const& getArrow() const { return arrow_; }
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<GUIFrame> const& getHeader() const { return header_; }
    std::shared_ptr<GUIFrame> const& getFirstPlaces() const { return firstPlaces_; }
    std::shared_ptr<GUIFrame> const& getMorePlaces() const { return morePlaces_; }

protected:
    // Builds the pad; the header row holds `headerChildren`, left first.
    void build_(std::initializer_list<std::shared_ptr<GUIWidget>> headerChildren);
    // The first two rows go to the first places, the rest below.
    void addRow_(std::shared_ptr<GUIWidget> const& row, int index);
    void clearRows_();
    // Under the top panel, with that edge (AnchorLeft or AnchorRight) at x.
    void placeUnderTopPanel_(int x, int edge);
    // The arrow or the header row was pushed: flips the expansion.
    bool onToggle_(GUIWidget* sender);

private:
    std::shared_ptr<GUISprite> arrow_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUIFrame> header_;
    std::shared_ptr<GUIFrame> firstPlaces_;
    std::shared_ptr<GUIFrame> morePlaces_;
    bool expanded_ = false;
};
