// GUIQuickBuyingEffects: the quick purchase of effects.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "user/QuestTargets.h"

#include <memory>

class GUIQuickBuyingEffects : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIQuickBuyingEffects> quickBuyingEffects() {
        return Morvik::create<GUIQuickBuyingEffects>();
    }
    GUIQuickBuyingEffects()
        : PlaceholderWindow("quickBuyEffect", "GUIQuickBuyingEffects", WithTitle) {}
    void setGoalHilight(TargetObjectVO const& target) { record_("setGoalHilight", target); }
    void removeGoalHilight() { record_("removeGoalHilight"); }
};
