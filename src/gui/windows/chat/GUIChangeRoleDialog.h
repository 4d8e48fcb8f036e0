// GUIChangeRoleDialog: the modal window in which a ship's captain gives a
// crew member a role (assign mode: the roles the member may take) or swaps
// roles between that member and another member (swap mode: the members who
// hold roles). The boxes act as radio buttons; the button sends
// "partyChangeRole" or "partyExchangeRoles" and closes the window. The main
// GUI makes it once, kept closed, and opens it through showChangeRoleDialog.
// GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIWindow2.h"

#include <map>
#include <memory>
#include <string>

class BaseUser;
class GUIListPanel;

class GUIChangeRoleDialog : public GUIWindow2 {
public:
    using RoleBox = Gui::Default::Button::Detail::CheckboxFrame;
    using Button = Gui::Default::Button::Detail::SkinnedButton;
    static constexpr int kRoleBoxTag = -206;

    static std::shared_ptr<GUIChangeRoleDialog> changeRoleDialog() {
        return Morvik::create<GUIChangeRoleDialog>();
    }
    GUIChangeRoleDialog();
    ~GUIChangeRoleDialog() override;
    void init_construct() override;

    void openWithData(BaseUser const& member, bool assignMode);
    // The member's record under "user".
    void openWithData(EventData const& user, bool assignMode);
    // Enabled at full opacity while a box is checked, else disabled at 127.
    void refreshButtonState();
    std::shared_ptr<RoleBox> getSelectedCheckBox() const;

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIListPanel> const& getRoleList() const { return roleList_; }
    std::vector<std::shared_ptr<RoleBox>> const& getRoleBoxes() const { return boxes_; }
    std::shared_ptr<Button> const& getAssignButton() const { return assignButton_; }
    std::shared_ptr<Button> const& getSwapButton() const { return swapButton_; }
    std::shared_ptr<GUIFrame> const& getBodyFrame() const { return bodyFrame_; }

private:
    std::shared_ptr<RoleBox> addBox_(std::string const& image, std::string const& text);

    std::shared_ptr<GUIFrame> bodyFrame_;
    std::shared_ptr<GUIListPanel> roleList_;
    std::shared_ptr<Button> assignButton_;
    std::shared_ptr<Button> swapButton_;
    std::map<RoleBox const*, int> roleIdByBox_;
    std::map<RoleBox const*, std::string> nickByBox_;
    std::string targetNick_;
    std::vector<std::shared_ptr<RoleBox>> boxes_;
};
