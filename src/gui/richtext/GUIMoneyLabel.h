// GUIMoneyLabel: the player's own money (and badge counts) as one line of
// mark-up ("{money %i}", "{real %i}", "{badge %i, %i}" joined by three
// spaces), refreshed on Evt 102 while open; window title strips show it
// (setMoneyLabelToDefaultPosition). It reads the player through the
// installed PlayerPurse and shows nothing without one. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"

#include <memory>
#include <set>

class GUIMoneyLabel : public GUIFrame {
public:
    static std::shared_ptr<GUIMoneyLabel> create(bool showMoney, bool showReal) {
        return Morvik::create<GUIMoneyLabel>(showMoney, showReal);
    }

    GUIMoneyLabel(bool showMoney, bool showReal) : showMoney_(showMoney), showReal_(showReal) {}
    ~GUIMoneyLabel() override;
    void init_construct() override;

    void refresh();
    void startListeningEvents();
    void stopListeningEvents();
    void showBadges(std::set<int> const& badgeIds);
    void hideBadges();

    std::shared_ptr<GUICustomRichTextView> const& getView() const { return view_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;

private:
    bool showMoney_;
    bool showReal_;
    bool showBadges_ = false;
    std::set<int> badgeIds_;
    std::shared_ptr<GUICustomRichTextView> view_;
};

// Pins the label into a window's title strip: left edge at XY(80), centred
// on top + band height / 2 − the skin's top border.
void setMoneyLabelToDefaultPosition(GUIMoneyLabel& label, int top, Tileset const* skin,
                                    int bandHeight);
