// Modules::Bonus::DailyBonusWindow: the daily bonus window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

namespace Modules::Bonus {

class DailyBonusWindow : public Gui::Windows::PlaceholderWindow {
public:
    DailyBonusWindow()
        : PlaceholderWindow("dailyBonusWindow", "Modules::Bonus::DailyBonusWindow", WithTitle) {}
    void onDailyBonus() { record_("onDailyBonus"); }
};

} // namespace Modules::Bonus
