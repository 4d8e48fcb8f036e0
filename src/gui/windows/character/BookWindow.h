// Gui::Book::Window: the spell book.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "user/QuestTargets.h"

#include <memory>

namespace Gui::Book {

class Window : public Gui::Windows::PlaceholderWindow {
public:
    Window() : PlaceholderWindow("book", "Книга заклинаний", Big) {}
    void setGoalHilight(TargetObjectVO const& target) { record_("setGoalHilight", target); }
    void removeGoalHilight() { record_("removeGoalHilight"); }
};

} // namespace Gui::Book
