// GUIAmmoPanel ("ammoPanel"): the small window through which a ship's crew
// gives and follows orders in a sea battle. The captain who touches an
// enemy target picks an ammunition and the gunners he recommends it to
// (RecommendAmmo), on a shield the defenders (RecommendShield); any other
// crew member picks the ammunition of his shot (UseAmmo); from the top
// panel it lists the ammunition the NPC stores sell and leads to buying it
// (Buy). Its centre piece, GUIAmmoSelectionPad, is a row of ammunition cells
// between a header line and a description. The main GUI makes the panel
// once and rebuilds it at every opening (openWithData); it closes on the
// action, on a new round (Evt 92), on the reply to a recommendation (94)
// and on a touch outside it (modes 1 to 3 without a Buy button). Requests
// go as urgent battle commands. GL thread.
#pragma once

#include "battle/sea/GUIAmmoPanelMode.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIWindow2.h"

#include <list>
#include <memory>

class GUICustomRichTextView;
class GUIFrameButton;
class GUIListPanel;
class GUISimpleCell;
class SeaFightAmmoItem;

class GUIAmmoSelectionPad : public GUIFrame {
public:
    // chooser: the captain's choice (its own header, no recommendation glow);
    // withStock: the cells show the bag's counts and follow the bag.
    static std::shared_ptr<GUIAmmoSelectionPad>
    ammoSelectionPad(int width, bool chooser, std::list<SeaFightAmmoItem> const& ammo,
                     bool withStock, int partId);

    GUIAmmoSelectionPad(int width, bool chooser, std::list<SeaFightAmmoItem> ammo, bool withStock,
                        int partId);
    ~GUIAmmoSelectionPad() override;
    void init_construct() override;

    // Selects the cell, writes its description and tells the panel (Evt 346).
    void selectCell(std::shared_ptr<GUISimpleCell> const& cell);
    // The bag's count on every cell with an item behind it.
    void checkAvailable();
    // Only the cell of that ammunition glows.
    void glowCell(int ammoId);

    std::shared_ptr<GUIFrame> const& getCells() const { return cells_; }
    std::shared_ptr<GUISimpleCell> getCell(int ammoId) const;
    std::shared_ptr<GUICustomRichTextView> const& getHeader() const { return header_; }
    std::shared_ptr<GUICustomRichTextView> const& getDescription() const { return description_; }
    std::string const& getDescriptionText() const { return descriptionText_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int width_;
    bool chooser_;
    std::list<SeaFightAmmoItem> ammo_;
    bool withStock_;
    int partId_;
    std::shared_ptr<GUIFrame> cells_;
    std::shared_ptr<GUICustomRichTextView> header_, description_;
    std::string descriptionText_;
};

class GUIAmmoPanel : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAmmoPanel> ammoPanel() { return Morvik::create<GUIAmmoPanel>(); }

    GUIAmmoPanel();
    ~GUIAmmoPanel() override;
    void init_construct() override;

    // Rebuilds the panel for that part and mode, then opens it.
    void openWithData(int partId, GUIAmmoPanelMode mode);
    // Empties the panel and stops listening.
    void clearData();
    // The fire request (mode 3) or one recommendation per checked teammate.
    void onRecomendBtnClick();
    // The item information window of the chosen ammunition, to buy it.
    void onStoreBtnClick();
    void checkActionAvailable();

    GUIAmmoPanelMode getMode() const { return mode_; }
    int getPartId() const { return partId_; }
    int getSelectedAmmoId() const { return selectedAmmoId_; }
    std::shared_ptr<GUIAmmoSelectionPad> const& getPad() const { return pad_; }
    std::shared_ptr<GUIListPanel> const& getTeammateList() const { return teammateList_; }
    std::shared_ptr<GUIFrameButton> const& getActionButton() const { return actionButton_; }
    std::shared_ptr<GUIFrameButton> const& getBuyButton() const { return buyButton_; }
    std::shared_ptr<GUIFrame> const& getContent() const { return content_; }
    std::string const& getTitleText() const { return titleText_; }

    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void listen_(bool on);
    void centre_();

    GUIAmmoPanelMode mode_ = GUIAmmoPanelModeNone;
    int partId_ = 0;
    int selectedAmmoId_ = -1;
    bool bagListening_ = false;
    std::string titleText_;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIAmmoSelectionPad> pad_;
    std::shared_ptr<GUIListPanel> teammateList_;
    std::shared_ptr<GUIFrameButton> actionButton_, buyButton_;
};
