// GUIAuction: the auction.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"
#include "user/QuestTargets.h"

#include <memory>
#include <string>

class GUIAuction : public Gui::Windows::PlaceholderWindow {
public:
    static std::shared_ptr<GUIAuction> createAuctionWindow() {
        return Morvik::create<GUIAuction>();
    }
    GUIAuction() : PlaceholderWindow("auction", "GUIAuction", WithTitle) {}
    void openNormal() { record_("openNormal"); }
    void openWithLotCreation(std::string const& itemId, int count, bool flag) {
        record_("openWithLotCreation", itemId, count, flag);
    }
    void openWithItemTplFinding(int itemTplId) { record_("openWithItemTplFinding", itemTplId); }
    void setGoalHilight(TargetObjectVO const& target, std::string const& text) {
        record_("setGoalHilight", target, text);
    }
    void removeGoalHilight() { record_("removeGoalHilight"); }
};
