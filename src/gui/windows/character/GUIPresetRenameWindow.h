// GUIPresetRenameWindow: the small window in which the player gives an
// equipment preset a new name. The main GUI makes it once and opens it as
// the module "presetWindow" through MainGUI::showPresetRenameWindow (the
// rename button of a preset row), which closes it first when it is open.
// The rename is a "saveItemPreset" with "renameOnly", sent by the player
// state. It closes when the rename is handed on, on "Отменить", and when the
// character window opens or closes (Evt 344). GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUIFrameButton;
class GUILabel;
class GUITextEdit;

class GUIPresetRenameWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIPresetRenameWindow> presetRenameWindow() {
        return Morvik::create<GUIPresetRenameWindow>();
    }
    GUIPresetRenameWindow();
    ~GUIPresetRenameWindow() override;
    void init_construct() override;

    // Stores the preset and its place and opens the window.
    void openWithPresetId(int presetId, std::string const& place);
    int getPresetId() const { return presetId_; }
    std::string const& getPlace() const { return place_; }

    void setupWidgets();
    // Checks the new name (an alert for an empty or unchanged one) and hands
    // the rename to the player state; true only when the player state took
    // it (it refuses while another preset command waits).
    bool rename();
    void clear();

    std::shared_ptr<GUITextEdit> const& getNameField() const { return nameField_; }
    std::shared_ptr<GUIFrameButton> const& getRenameButton() const { return renameButton_; }
    std::shared_ptr<GUIFrameButton> const& getCancelButton() const { return cancelButton_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int presetId_ = 0;
    std::string place_;
    std::wstring currentName_;
    std::shared_ptr<GUIFrame> inner_;
    std::shared_ptr<GUILabel> nameLabel_;
    std::shared_ptr<GUITextEdit> nameField_;
    std::shared_ptr<GUIFrame> buttons_;
    std::shared_ptr<GUIFrameButton> renameButton_;
    std::shared_ptr<GUIFrameButton> cancelButton_;
};
