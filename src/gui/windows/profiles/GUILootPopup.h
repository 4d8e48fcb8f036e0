// GUILootPopup: the party leader's choice of who receives an item of the
// party's loot. One for the whole game (the main GUI makes it among its
// windows, module "lootPopup"); a loot item's recipient button hands it the
// item (setPartyItem) and opens it at the button. It lists the party's
// members, rebuilt on every opening, under "Укажите получателя:"; a tap on a
// member gives a single piece at once ("dropToPartyMember") or opens the
// loot distribution window for a stack, and closes the popup either way.
// The item is held weakly: once it is gone a tap only closes. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>
#include <vector>

class GUIPartyItem;

class GUILootPopup : public GUIFrame {
public:
    static std::shared_ptr<GUILootPopup> create() { return Morvik::create<GUILootPopup>(); }
    GUILootPopup();
    ~GUILootPopup() override;
    void init_construct() override;

    void setPartyItem(std::shared_ptr<GUIPartyItem> const& item) { partyItem_ = item; }
    // Rebuilds the member rows and places the popup at the item's button.
    void refreshContent();
    void onOpen() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIFrame> const& getContent() const { return content_; }
    std::shared_ptr<GUIFrame> const& getArrowFrame() const { return arrowFrame_; }
    std::vector<std::string> const& getNicks() const { return nicks_; }

private:
    std::shared_ptr<GUIFrame> arrowFrame_;
    std::shared_ptr<GUIFrame> content_;
    std::vector<std::string> nicks_;
    std::weak_ptr<GUIPartyItem> partyItem_;
};
