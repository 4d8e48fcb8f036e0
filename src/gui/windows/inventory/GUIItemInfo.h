// GUIItemInfo: the information window of one item.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "gui/windows/Placeholder.h"
#include "user/QuestTargets.h"

#include <memory>

class GUIItemInfo : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIItemInfo> itemInfo() { return Morvik::create<GUIItemInfo>(); }
    GUIItemInfo() : PlaceholderWindow("itemInfo", "GUIItemInfo", WithTitle) {}
    void openWithData(EventData const& payload) { record_("openWithData", payload); }
    void confirmToClanChest() { record_("confirmToClanChest"); }
    void refreshItemInfo() { record_("refreshItemInfo"); }
    void setGoalHilight(TargetObjectVO const& target, bool flag) {
        record_("setGoalHilight", target, flag);
    }
    void removeGoalHilight() { record_("removeGoalHilight"); }
};
