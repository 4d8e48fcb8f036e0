// GUIFightResults: the results of a battle.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "messages/records/FightRecords.h"

#include <memory>
#include <string>

class GUIFightResults : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIFightResults> fightResults() {
        return Morvik::create<GUIFightResults>();
    }
    GUIFightResults() : PlaceholderWindow("fightResults", "GUIFightResults", WithTitle) {}
    void openWithResults(FightResultVO const& result, float delay) {
        record_("openWithResults", result, delay);
    }
    void closeFightResult() { record_("closeFightResult"); }
    bool isItemInDamagedList(std::string const&) const { return false; }
};
