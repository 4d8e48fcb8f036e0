// GUIAuctionBag: the own-lots page's left column while no lot is being
// made: under "Создание лота" a paged grid of the bag's tradable, non-clan
// items and the arrows that turn its pages. A tapped item opens the item
// window for the place "lot", whose "Создать" comes back into the auction
// with the lot form. It refills on every change of the bag (Evt 144, 145,
// 148), keeping its page while that page exists. The grid's cell is the
// size of the bag tile picture; without the picture it has no cells.
// GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUIArrowScroll;
class GUIItemCells;

class GUIAuctionBag : public GUIFrame {
public:
    static constexpr char kTileName[] = "static/data/gui/bagtile.png";

    static std::shared_ptr<GUIAuctionBag> auctionBag(int width, int height) {
        return Morvik::create<GUIAuctionBag>(width, height);
    }
    GUIAuctionBag(int width, int height);
    ~GUIAuctionBag() override;
    void init_construct() override;

    void refresh();
    int getCurrentPage() const { return currentPage_; }
    std::shared_ptr<GUIItemCells> const& getBagCells() const { return bagCells_; }
    std::shared_ptr<GUIArrowScroll> const& getPageScroll() const { return pageScroll_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIItemCells> bagCells_;
    std::shared_ptr<GUIArrowScroll> pageScroll_;
    int currentPage_ = 0;
};

namespace Gui::Auction {

// The frame of the auction's column headings: "Создание лота" on the
// half-transparent panel, `width` wide.
std::shared_ptr<GUIFrame> lotHeader(int width);

} // namespace Gui::Auction
