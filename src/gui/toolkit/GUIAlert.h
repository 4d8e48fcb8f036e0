// GUIAlert: the system's one message box. Every refused command, every
// server error the player is told about and every question goes through
// MainGUI::showAlert, which makes the box once and hands each request to
// openAlertWindow: a title, a text area at least 400 layout units high above
// a row of buttons (tag buttons reported to the delegate as Evt 322 with the
// tag as id, buttons with a function of their own, check boxes), in a modal,
// foreground window 720 units wide (wider when the row needs it) over a
// dimmed screen. A new request replaces the open content, unless that was
// opened with priority: such requests are dropped, not queued.
//
// Technical server texts are filtered: "Request error" and "Undefined error
// message" are never shown; "Unauthorized request", "Unhandled message" and
// "Unhandled request" are replaced by the priority box that asks the player
// to restore the connection (its button has tag −66).
//
// Texts and titles are mark-up: callers escape outside text first
// (Utils::escapeMarkup). The on-close function runs only when the player
// uses the window's close button, on the next frame; a replaced box's
// on-close is dropped. GL thread only.
#pragma once

#include "app/screen/GUIAlertButtonWithTag.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIWindow2.h"

#include <functional>
#include <list>
#include <memory>
#include <string>

class GUIAlert : public GUIWindow2 {
public:
    static constexpr int kReconnectTag = -66;

    static std::shared_ptr<GUIAlert> alertWindow();

    GUIAlert();
    ~GUIAlert() override;
    void init_construct() override;

    void openAlertWindow(std::string const& title, std::string const& text,
                         std::list<GUIAlertButtonWithTag> const& buttons, bool isPriority,
                         bool isClossable, std::function<void()> const& onCloseFunction);
    bool getIsClossable() const { return isClossable_; }
    bool getIsPriority() const { return isPriority_; }
    // Posts the on-close function (if any) to run at the start of the next frame.
    void callOnCloseFunction();
    // Centred on the main GUI.
    void checkPosition();

    std::shared_ptr<GUIFrame> const& getButtonsFrame() const { return buttonsFrame_; }
    std::shared_ptr<GUIFrame> const& getTextFrame() const { return textFrame_; }

    void visit() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIWidget> makeButton_(GUIAlertButtonWithTag const& description);

    std::shared_ptr<GUIFrame> buttonsFrame_;
    std::shared_ptr<GUIFrame> textFrame_;
    bool isPriority_ = false;
    bool isClossable_ = true;
    std::function<void()> onCloseFunction_;
};

namespace Detail {
// The black backdrop of a dimming window over the whole main GUI, 0.7 opaque
// once open, ramped over the 0.25 s open and close effect (`effectTime`, the
// effect's time left); drawn in the main GUI's space, where such windows live.
void visitWithEffect(GUIFrame* window, float effectTime);
} // namespace Detail
