// GUIStore: the NPC store.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "user/QuestTargets.h"

#include <memory>

class GUIStore : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIStore> createStore() { return Morvik::create<GUIStore>(); }
    GUIStore() : PlaceholderWindow("store", "GUIStore", WithTitle) {}
    void openWithNpcId(int npcId) { record_("openWithNpcId", npcId); }
    void openWithFilter(int npcId, int subtypeId, int kindId, int slotId) {
        record_("openWithFilter", npcId, subtypeId, kindId, slotId);
    }
    void setForBuyMore(TargetObjectVO const& target) { record_("setForBuyMore", target); }
    void refreshFavorites() { record_("refreshFavorites"); }
    void refreshStoreSettings() { record_("refreshStoreSettings"); }
    void setMaxLevel(int level) { record_("setMaxLevel", level); }
    void setGoalHilight(TargetObjectVO const& target) { record_("setGoalHilight", target); }
    void removeGoalHilight() { record_("removeGoalHilight"); }
};
