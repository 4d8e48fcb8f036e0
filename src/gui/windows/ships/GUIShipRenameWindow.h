// GUIShipRenameWindow: the window in which the player names a ship, either a
// ship of his dock to rename (MainGUI::showShipRenameWindow, "renameShip")
// or a ship about to be built from a template (MainGUI::showShipBuildWindow,
// "startShipBuilding": building always passes through here). It shows the
// price and refuses, with an alert, an empty or unchanged name, a name of 3
// characters or fewer, and a price the player cannot pay; the name is sent
// as typed. The main GUI makes it once, closed. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUICustomRichTextView;
class GUIFrameButton;
class GUILabel;
class GUITextEdit;

class GUIShipRenameWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIShipRenameWindow> shipRenameWindow() {
        return Morvik::create<GUIShipRenameWindow>();
    }
    GUIShipRenameWindow();
    ~GUIShipRenameWindow() override;
    void init_construct() override;

    // Renaming that ship of the dock; then opens.
    void openWithShipId(std::string const& shipId);
    // Naming a new ship of that template; then opens.
    void openWithShipTplId(int shipTplId);

    void setupWidgets();
    void clear();
    // Checks the name and the money (an alert for each refusal) and sends
    // the rename or the build; true when a request went.
    bool rename();
    // The player has at least the price of the current case.
    bool checkMoney() const;

    std::string const& getShipId() const { return shipId_; }
    int getShipTplId() const { return shipTplId_; }
    std::shared_ptr<GUITextEdit> const& getNameField() const { return nameField_; }
    std::shared_ptr<GUICustomRichTextView> const& getPriceText() const { return priceText_; }
    std::shared_ptr<GUIFrameButton> const& getConfirmButton() const { return confirmButton_; }
    std::shared_ptr<GUIFrameButton> const& getCancelButton() const { return cancelButton_; }

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    // The price of the current case and whether it is premium money.
    struct Price {
        int amount = 0;
        bool real = true;
    };
    Price price_() const;

    std::string shipId_;
    int shipTplId_ = 0;
    std::wstring initialName_;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUILabel> caption_;
    std::shared_ptr<GUITextEdit> nameField_;
    std::shared_ptr<GUICustomRichTextView> priceText_;
    std::shared_ptr<GUIFrame> buttons_;
    std::shared_ptr<GUIFrameButton> confirmButton_;
    std::shared_ptr<GUIFrameButton> cancelButton_;
};
