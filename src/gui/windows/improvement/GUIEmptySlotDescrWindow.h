// GUIEmptySlotDescrWindow: the small panel that pops up beside an empty
// equipment slot of a paper doll and says what the slot is for (the first
// slot's "emptyDescr", mark-up from the game data). From the level the game
// settings name, and when suitable equipment exists, it offers a button that
// opens the recommended equipment window for the slots. The slot cell shows
// it as the content of a popup of type 1; the panel never opens or closes
// itself. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <vector>

class GUICustomRichTextView;
class Slot;

class GUIEmptySlotDescrWindow : public GUIFrame {
public:
    static std::shared_ptr<GUIEmptySlotDescrWindow>
    createEmptySlotWindow(std::vector<Slot const*> const& slots) {
        return Morvik::create<GUIEmptySlotDescrWindow>(slots);
    }
    // The records are read while the panel is built; it keeps their ids,
    // since a reload of World's tables may free them while it is shown.
    explicit GUIEmptySlotDescrWindow(std::vector<Slot const*> slots);
    ~GUIEmptySlotDescrWindow() override;
    void init_construct() override;

    std::shared_ptr<GUICustomRichTextView> const& getText() const { return text_; }
    // Null when not offered.
    std::shared_ptr<GUIWidget> const& getButton() const { return button_; }
    std::vector<int> const& getSlotIds() const { return slotIds_; }

    // The button's push opens the recommended equipment and closes the popup.
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    // Until init_construct.
    std::vector<Slot const*> slots_;
    std::vector<int> slotIds_;
    std::shared_ptr<GUICustomRichTextView> text_;
    std::shared_ptr<GUIWidget> button_;
};
