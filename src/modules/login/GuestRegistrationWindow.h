// Modules::Login::Alert::GuestRegistrationWindow: the modal window that tells
// a guest the trial is over: the faction's NPC picture standing out below the
// window's left, a red ribbon above its corner, a short text and one button.
// The button leaves the game for the login screen's guest registration; the
// window has no close button. The main GUI makes it with its game windows
// and opens it when the server asks. Its content is built at every opening
// and dropped at every closing; the picture follows the player's faction
// (Evt 105). GL thread.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUILazySprite;

namespace Modules::Login::Alert {

class GuestRegistrationWindow : public GUIWindow2 {
public:
    GuestRegistrationWindow();
    ~GuestRegistrationWindow() override;
    void init_construct() override;

    // The picture of the NPC of the player's faction; kept as it was when
    // the faction or its NPC is not in the game data.
    void updateNpcPictureFileName();
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;

    std::string const& getNpcPictureFileName() const { return npcPictureFileName_; }
    std::shared_ptr<GUIFrame> const& getTextFrame() const { return textFrame_; }
    std::shared_ptr<GUIFrame> const& getRibbonFrame() const { return ribbonFrame_; }
    std::shared_ptr<GUIFrame> const& getPictureFrame() const { return pictureFrame_; }
    std::shared_ptr<GUILazySprite> const& getPicture() const { return picture_; }
    std::shared_ptr<GUIWidget> const& getRegisterButton() const { return registerButton_; }

private:
    void setupWidgets_();

    std::shared_ptr<GUIFrame> textFrame_;
    std::shared_ptr<GUIFrame> ribbonFrame_;
    std::shared_ptr<GUIFrame> pictureFrame_;
    std::string npcPictureFileName_;
    // Inside the frames above, dropped with them.
    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUIWidget> registerButton_;
};

} // namespace Modules::Login::Alert
