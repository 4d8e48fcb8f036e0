// GUIEventsPad ("eventsPad"): the strip of event cards hanging centred under
// the top panel: one card for each active world event that has counters,
// and one for the player's clan war while a war is declared or running.
// The main GUI shows it among the top pads and refreshes it when the
// player's events or clan change; the pad expands and collapses its cards
// on their Evt 376. Cards keep their places: new ones go to the end. GL
// thread only.
#pragma once

#include "gui/controls/GUIListPanel.h"

#include <memory>

class GUIClanWarEventPanel;

class GUIEventsPad : public GUIListPanel {
public:
    static std::shared_ptr<GUIEventsPad> eventsPad() { return Morvik::create<GUIEventsPad>(); }
    GUIEventsPad();
    ~GUIEventsPad() override;
    void init_construct() override;

    // Brings the cards in line with the player's events and clan war.
    void refresh();
    // Width 4/5 of the screen, hanging from the top panel's lower edge.
    void refreshPosition();
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    std::shared_ptr<GUIClanWarEventPanel> const& getClanWarPanel() const { return clanWarPanel_; }

private:
    std::shared_ptr<GUIClanWarEventPanel> clanWarPanel_;
};
