// GUIBottomPanel: the bottom HUD: belts, the linked bar, the chat button.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>
#include <string>

class GUIBottomPanel : public Gui::Windows::PlaceholderPanel {
public:
    static std::shared_ptr<GUIBottomPanel> bottomPanel() {
        return Morvik::create<GUIBottomPanel>();
    }
    GUIBottomPanel() : PlaceholderPanel("bottomPanel", "GUIBottomPanel") {}
    void setBeltWeightVisible(bool visible) { record_("setBeltWeightVisible", visible); }
    void refreshBelt(bool flag) { record_("refreshBelt", flag); }
    void setExclamationChatValue(int value) { record_("setExclamationChatValue", value); }
    void removeExclamationChatIcon() { record_("removeExclamationChatIcon"); }
    void disableBeltSwitcher() { record_("disableBeltSwitcher"); }
    void refreshShortcuts() { record_("refreshShortcuts"); }
    void refreshAutocharge() { record_("refreshAutocharge"); }
    void setActiveBelt(std::string const& belt) { record_("setActiveBelt", belt); }
    void setActiveLinked(std::string const& place) { record_("setActiveLinked", place); }
    void refreshSliders(int left, int right) { record_("refreshSliders", left, right); }
};
