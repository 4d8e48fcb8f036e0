// GUIChest: the clan house chest.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "user/QuestTargets.h"

#include <memory>

class GUIChest : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIChest> chest() { return Morvik::create<GUIChest>(); }
    GUIChest() : PlaceholderWindow("chest", "GUIChest", WithTitle) {}
    void openWithData(int houseId, bool flag) { record_("openWithData", houseId, flag); }
    void setGoalHilight(TargetObjectVO const& target) { record_("setGoalHilight", target); }
    void removeGoalHilight() { record_("removeGoalHilight"); }
};
