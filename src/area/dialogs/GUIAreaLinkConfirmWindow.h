// GUIAreaLinkConfirmWindow: the NPC's confirmation before an area link that
// names a confirmation record, or before an action of the action dialog that
// carries one: the NPC's picture beside a yellow panel with the record's
// description and a single "Продолжить". Continuing re-runs the link without
// asking again, or sends the action's token. Modal, without a close button;
// the main GUI makes one and reopens it. GL thread.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class ActionDialogData;
class GUIFrameButton;

class GUIAreaLinkConfirmWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAreaLinkConfirmWindow> create() {
        return Morvik::create<GUIAreaLinkConfirmWindow>();
    }
    GUIAreaLinkConfirmWindow();
    ~GUIAreaLinkConfirmWindow() override;
    void init_construct() override;

    // A link id names the record through its template (and wins over the
    // data's); link id 0 takes the action's token and record from the data.
    // Without the record or its NPC the window closes.
    void openWithData(int linkId, ActionDialogData const& data);
    void clear();

    int getLinkId() const { return linkId_; }
    std::string const& getToken() const { return token_; }
    std::shared_ptr<GUIFrame> const& getContent() const { return content_; }
    std::shared_ptr<GUIFrameButton> const& getContinueButton() const { return continue_; }

    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIFrameButton> continue_;
    int linkId_ = 0;
    std::string token_;
};
