// GUIUniqueItemBuyWindow: the purchase of an item that the main shop does not
// sell, only some NPCs elsewhere. It shows the item and every seller with its
// shop, location and description, and where the journey is possible a button
// that teleports the player to the seller's location for the price of the
// path. The price and the money check only shape the screen; the server
// decides the journey. GL thread.
#pragma once

#include "gui/controls/GUIFrameButton.h"
#include "gui/toolkit/GUIWindow2.h"

#include <list>
#include <memory>
#include <set>
#include <vector>

class GUIListPanel;

class GUIUniqueItemBuyWindow : public GUIWindow2 {
public:
    // A seller's journey as its go button carries it.
    struct Journey {
        int areaId = 0;
        int cost = 0;
        std::list<int> path;
        std::shared_ptr<GUIFrameButton> button;
    };

    static std::shared_ptr<GUIUniqueItemBuyWindow> createUniqueItemBuyWindow() {
        return Morvik::create<GUIUniqueItemBuyWindow>();
    }
    GUIUniqueItemBuyWindow();
    ~GUIUniqueItemBuyWindow() override;
    void init_construct() override;

    // Fills and opens the window with those sellers of the template; an
    // empty set does nothing.
    void openWithData(std::set<int> const& sellerNpcIds, int itemTplId);
    // The price of a path of that cost with the player's teleport skill
    // (a percentage; below 1 it leaves the cost).
    static int teleportCost(int pathCost, int costMult);
    void onClose() override;

    std::shared_ptr<GUIFrame> const& getContent() const { return content_; }
    std::shared_ptr<GUIListPanel> const& getSellers() const { return sellers_; }
    // The go buttons of the shown sellers, in ascending NPC id.
    std::vector<Journey> const& getJourneys() const { return journeys_; }

private:
    void go_(Journey const& journey);

    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIListPanel> sellers_;
    std::vector<Journey> journeys_;
};
