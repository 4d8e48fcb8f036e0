// The notifications debug window ("debugWindow"): a development aid, one
// scrolling list with a live sample of every card kind, built from sample
// data, the player's bag and the loaded templates, so that the cards can be
// compared side by side. Rows that need an empty bag or table are left
// out. The list is built anew at every opening and dropped at closing;
// nothing in the game opens the window. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <functional>
#include <memory>
#include <vector>

class GUIListPanel;

namespace Modules::Notifications::Detail {

class DebugWindow : public GUIWindow2 {
public:
    DebugWindow();
    void init_construct() override;

    void onOpen() override;
    void onClose() override;
    void updateWidgets();

    // The sample makers, in the list's order; a maker whose data is
    // missing gives null.
    static std::vector<std::function<std::shared_ptr<GUIWidget>()>> sampleFactories();
    std::shared_ptr<GUIListPanel> const& getListPanel() const { return listPanel_; }

private:
    void clearWidgets();
    void setupWidgets();

    std::shared_ptr<GUIListPanel> listPanel_;
};

} // namespace Modules::Notifications::Detail
