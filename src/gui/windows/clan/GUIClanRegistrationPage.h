// The registration page of the clan window ("Регистрация клана"), shown to a
// player without a clan: in one scrolling list the name row (the chosen
// emblem, the name field and the button with the price), the table of the
// emblems to choose from (unique ones are never offered), the documents the
// registration needs (or the note that the player has them all) and the
// settings' description. The button is enabled only while the player owns
// every document; pressed, it checks the name (4 to 25 characters), the
// money and the emblem, telling the player what is missing, and sends
// "createClan". The name and the choice stay across the page's unloading.
// The items are checked again once per frame after the bag changes.
// Modules::Clan::Detail::ClanNameFrame is the name row, which stretches the
// name field again when the chosen emblem's picture has come. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GUICellForCollections;
class GUILazySprite;
class GUIListPanel;
class GUIPropertySheet;
class GUITextEdit;

namespace Gui::ScrollableTable {
class Widget;
}

namespace Modules::Clan::Detail {

class ClanNameFrame : public GUIFrame {
public:
    // Listens for the picture's image (Evt 325 on the picture itself).
    explicit ClanNameFrame(std::shared_ptr<GUILazySprite> picture);
    ~ClanNameFrame() override;
    void init_construct() override;

    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    std::shared_ptr<GUILazySprite> picture_;
    std::function<void()> callback_;
};

} // namespace Modules::Clan::Detail

class GUIClanRegistrationPage : public GUIPropertyPage {
public:
    GUIClanRegistrationPage(std::string const& icon, std::string const& title, float width,
                            float height, std::shared_ptr<GUIPropertySheet> const& sheet);
    ~GUIClanRegistrationPage() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override;

    // Shows the picture as the chosen emblem and remembers the id.
    void selectEmblem(int id, std::string const& picture);
    // Refreshes the document cells; the button is enabled (opacity 255) only
    // when every one is owned, else disabled at opacity 127.
    void updateCreateClanButtonIsEnable();
    // The emblems offered, with the remembered choice selected again (a
    // choice no longer offered is forgotten).
    void fillEmblemsFrame();
    // The button's push: the name, money and emblem checks, then "createClan".
    void createClan();

    // 102, 144, 145, 148 mark the documents for a check in the next frame.
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    // 332 from the name field: the list back to its start.
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

    int getChosenEmblemId() const { return chosenEmblemId_; }
    int getPrice() const { return price_; }
    std::shared_ptr<GUIFrame> const& getCreateButton() const { return createButton_; }
    std::shared_ptr<GUITextEdit> const& getNameEdit() const { return nameEdit_; }
    std::shared_ptr<GUILazySprite> const& getChosenPicture() const { return chosenPicture_; }
    std::shared_ptr<Gui::ScrollableTable::Widget> const& getEmblemTable() const {
        return emblemTable_;
    }
    std::vector<std::shared_ptr<GUIFrame>> const& getEmblemButtons() const {
        return emblemButtons_;
    }
    std::vector<std::shared_ptr<GUICellForCollections>> const& getItemCells() const {
        return itemCells_;
    }
    std::shared_ptr<GUIFrame> const& getCollectedRow() const { return collectedRow_; }
    std::shared_ptr<GUIFrame> const& getItemsRow() const { return itemsRow_; }
    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    bool getItemsChanged() const { return itemsChanged_; }

private:
    void setupWidgets_();
    std::shared_ptr<GUIFrame> makeNameRow_(int width);
    std::shared_ptr<GUIFrame> makeEmblemSection_(int width);
    std::shared_ptr<GUIFrame> makeItemsSection_(int width);
    std::shared_ptr<GUIFrame> makeCreateButton_();
    void clearEmblems_();

    std::weak_ptr<GUIPropertySheet> sheet_;
    float width_;
    float height_;
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUIFrame> createButton_;
    std::shared_ptr<GUITextEdit> nameEdit_;
    std::shared_ptr<Gui::ScrollableTable::Widget> emblemTable_;
    std::shared_ptr<GUILazySprite> chosenPicture_;
    std::vector<std::shared_ptr<GUIFrame>> emblemButtons_;
    std::vector<int> emblemIds_;
    int chosenEmblemId_ = 0;
    unsigned savedScrollIndex_ = 0;
    std::vector<std::shared_ptr<GUICellForCollections>> itemCells_;
    std::shared_ptr<GUIFrame> collectedRow_;
    std::shared_ptr<GUIFrame> itemsRow_;
    bool itemsChanged_ = false;
    int price_ = 0;
    std::function<void(bool)> documentsState_;
};
