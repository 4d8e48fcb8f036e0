// Gui::Professions::Window: the professions window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "user/QuestTargets.h"

#include <memory>

namespace Gui::Professions {

class Window : public Gui::Windows::PlaceholderWindow {
public:
    Window() : PlaceholderWindow("professions", "Профессии", Big) {}
    void showCraftRecipeByItemTplId(int id) { record_("showCraftRecipeByItemTplId", id); }
    void setGoalHilight(TargetObjectVO const& target) { record_("setGoalHilight", target); }
    void removeGoalHilight() { record_("removeGoalHilight"); }
};

} // namespace Gui::Professions
