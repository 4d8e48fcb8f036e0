// GUIDragonRenameWindow: the small window in which the player names the
// dragon (free while it has no name) or renames it for the dragon settings'
// "renamePrice" in real money. It shows the price, swaps "Переименовать"
// for "Пополнить счет" (the bank) when the player cannot pay, checks the
// new name and sends "dragonRename". The main GUI makes it once and opens it
// as the module "dragonRenameWindow". While open it follows the money, the
// dragon and the bag (Evt 102, 125, 144, 145: each puts the dragon's current
// name back into the field); it closes after a sent rename, on "Отменить"
// and when the character window opens or closes (Evt 344). GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUICustomRichTextView;
class GUIFrameButton;
class GUILabel;
class GUITextEdit;

class GUIDragonRenameWindow : public GUIWindow2 {
public:
    static constexpr int kMaxNameLength = 20;

    static std::shared_ptr<GUIDragonRenameWindow> dragonRenameWindow() {
        return Morvik::create<GUIDragonRenameWindow>();
    }
    GUIDragonRenameWindow();
    ~GUIDragonRenameWindow() override;
    void init_construct() override;

    void setupWidgets();
    // Reads the dragon, the price and the money into the field, the note and
    // the buttons.
    void refresh();
    // The player's real money covers the price (an equal amount does).
    bool checkMoney() const;
    // Checks the new name (an alert for each refusal) and sends it; true
    // when sent.
    bool rename();
    void clear();

    bool getIsFirstNaming() const { return firstNaming_; }
    std::shared_ptr<GUITextEdit> const& getNameField() const { return nameField_; }
    std::shared_ptr<GUICustomRichTextView> const& getCostNote() const { return costNote_; }
    std::shared_ptr<GUIFrameButton> const& getTopUpButton() const { return topUpButton_; }
    std::shared_ptr<GUIFrameButton> const& getRenameButton() const { return renameButton_; }
    std::shared_ptr<GUIFrameButton> const& getCancelButton() const { return cancelButton_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    bool firstNaming_ = false;
    std::wstring currentName_;
    std::shared_ptr<GUIFrame> inner_;
    std::shared_ptr<GUILabel> nameLabel_;
    std::shared_ptr<GUITextEdit> nameField_;
    std::shared_ptr<GUICustomRichTextView> costNote_;
    std::shared_ptr<GUIFrame> buttons_;
    std::shared_ptr<GUIFrameButton> topUpButton_;
    std::shared_ptr<GUIFrameButton> renameButton_;
    std::shared_ptr<GUIFrameButton> cancelButton_;
};
