// GUIButtonPanel: the main menu, a vertical scrolling column of fifteen
// buttons (GUIButtonPanelItem) along the right edge between the top and the
// bottom panels, each opening one module by name. It follows the chat
// panel's height (Evt 301) and points at the buttons a followed quest goal
// names. GL thread only.
#pragma once

#include "gui/controls/GUIScrollPanel.h"

#include <memory>
#include <string>

class GoalVO;
class GUIButtonPanelItem;

class GUIButtonPanel : public GUIScrollPanel {
public:
    static std::shared_ptr<GUIButtonPanel> buttonPanel() {
        return Morvik::create<GUIButtonPanel>();
    }
    GUIButtonPanel();
    ~GUIButtonPanel() override;
    void init_construct() override;

    // Stands between the top and the bottom panels at the right edge;
    // without force, nothing when the height it would take is unchanged.
    void refreshPositionAndHeight(bool force);
    void refreshButtonsColor();

    // Goals: a goal sub-type names the menu button it points at.
    void hilightButton(std::string const& subType, std::string const& name);
    void setGoalHilight(GoalVO const& goal);
    void removeGoalHilight();
    // The highlight last set on the panel's buttons, "" when none is.
    std::string getGoalHilight() const;

    GUIButtonPanelItem* getItemByCode(std::string const& code) const;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
};
