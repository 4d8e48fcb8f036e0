// The top panel's smaller parts, placeholders until each is built: they keep
// the calls made of them (Gui::Windows::CallRecord) and show their titles.
// GUIBattleButton: the battle button of the wing, with its queue timer.
// GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <string>

class GUIBattleButton : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIBattleButton> battleButton() {
        return Morvik::create<GUIBattleButton>();
    }
    GUIBattleButton() : PlaceholderPanel("button_pvp", "GUIBattleButton") {}
    void setSeaJourneyMode(bool on) {
        seaJourney_ = on;
        record_("setSeaJourneyMode", on);
    }
    bool getSeaJourneyMode() const { return seaJourney_; }
    void setShipsCount(int count) { record_("setShipsCount", count); }
    void setShowHint(bool visible) { record_("setShowHint", visible); }
    void showTimer() { record_("showTimer"); }
    void hideTimer() { record_("hideTimer"); }
    void setTimer(std::string const& text) { record_("setTimer", text); }
    void setQueueLabel(std::string const& text) { record_("setQueueLabel", text); }

private:
    bool seaJourney_ = false;
};
