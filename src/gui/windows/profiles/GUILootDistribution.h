// GUILootDistribution: the distribution of party loot.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "messages/records/PartyRecords.h"

#include <memory>
#include <string>

class GUILootDistribution : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUILootDistribution> createLootDistribution() {
        return Morvik::create<GUILootDistribution>();
    }
    GUILootDistribution()
        : PlaceholderWindow("lootDistrWindow", "GUILootDistribution", WithTitle) {}
    void openWithData(std::string const& text, PartyItem const& item, int number) {
        record_("openWithData", text, item, number);
    }
};
