// GUIDiceWnd: the dice game.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/windows/Placeholder.h"
#include "messages/records/ShipDiceEvents.h"

#include <memory>

class GUIDiceWnd : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIDiceWnd> diceWnd() { return Morvik::create<GUIDiceWnd>(); }
    GUIDiceWnd() : PlaceholderWindow("diceWindow", "GUIDiceWnd", WithTitle) {}
    void updateDice(EventData const& info) { record_("updateDice", info); }
    void updateDice(DiceInfo const& info) { record_("updateDice", info); }
};
