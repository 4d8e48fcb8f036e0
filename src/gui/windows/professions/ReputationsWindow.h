// Gui::Reputations::Window: the reputations window.
// A placeholder until its feature is built: it keeps the calls made of it
// (Gui::Windows::CallRecord) and does nothing else. GL thread.
#pragma once

#include "gui/windows/Placeholder.h"

#include <memory>

namespace Gui::Reputations {

class Window : public Gui::Windows::PlaceholderWindow {
public:
    Window() : PlaceholderWindow("reputations", "Репутации", Big) {}
    void onUserInfo() { record_("onUserInfo"); }
    void onUserItemsInfo() { record_("onUserItemsInfo"); }
    void onUserAttrs() { record_("onUserAttrs"); }
    void onUserClanInfo() { record_("onUserClanInfo"); }
    void openOnCurrentReputationRank(int id) { record_("openOnCurrentReputationRank", id); }
};

} // namespace Gui::Reputations
