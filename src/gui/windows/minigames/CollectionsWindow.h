// Modules::Collections::Window: the collections window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "user/QuestTargets.h"

#include <memory>

namespace Modules::Collections {

class Window : public Gui::Windows::PlaceholderWindow {
public:
    Window() : PlaceholderWindow("collections", "Коллекции", Big) {}
    void showOnCollectionTypePage(int typeId) { record_("showOnCollectionTypePage", typeId); }
    void showUsingCollectionId(int id, bool flag) { record_("showUsingCollectionId", id, flag); }
    void setGoalHilight(TargetObjectVO const& target) { record_("setGoalHilight", target); }
    void removeGoalHilight() { record_("removeGoalHilight"); }
};

} // namespace Modules::Collections
