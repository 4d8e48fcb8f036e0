// The gift shop's grid: GUIGiftsList shows the gifts of one gift type as
// rows of GUIGiftsRoomCell (picture, title in its quality's colour, validity,
// price), best quality first, then the dearest, then by title. Every cell of
// the grid is there from the start, with its gift's id and its place; a cell
// out of view makes its title, validity and price when it is first drawn,
// as the rows scroll in. A tap on a
// cell selects it and raises event 255 {"giftId"} for the send panel; event
// 256 (the panel's clear button) drops the selection. The catalogue is built
// at the first setData and kept, so the personal gifts listed are those
// available then. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <map>
#include <memory>
#include <vector>

class EventListener;
class GiftTpl;
class GUISprite;

// The gift order: strict goes-before tests, each falling back on the next.
// Titles compare byte by byte (UTF-8), a prefix first.
bool giftsSortOnAZ(GiftTpl const& a, GiftTpl const& b);
// Dearer first; equal prices by title.
bool giftsSortOnPrice(GiftTpl const& a, GiftTpl const& b);
// Premium money before game money; otherwise by price.
bool giftsSortOnReal(GiftTpl const& a, GiftTpl const& b);
// Better quality first; equal qualities by price.
bool giftsSortOnQuality(GiftTpl const& a, GiftTpl const& b);

namespace Gui::Gifts {
// Starts or stops `listener` hearing `evt` on Model; `listening` keeps the state.
void listenOnModel(EventListener* listener, Evt evt, bool on, bool& listening);
} // namespace Gui::Gifts

class GUIGiftsRoomCell : public GUIFrame {
public:
    static std::shared_ptr<GUIGiftsRoomCell> giftsRoomCell(int width) {
        return Morvik::create<GUIGiftsRoomCell>(width);
    }
    explicit GUIGiftsRoomCell(int width);
    ~GUIGiftsRoomCell() override;
    void init_construct() override;

    // Shows the gift; `delay` staggers the loading of its picture. With
    // `whenDrawn` the title, validity and price wait for the cell's first
    // draw (a cell out of view).
    void initWithData(GiftTpl const& gift, float delay, bool whenDrawn = false);
    // True while the title, validity and price wait for the first draw.
    bool getIsInfoWaiting() const { return waitingInfo_ != nullptr; }
    // Makes the waiting title, validity and price now.
    void makeWaitingInfo();
    void setIsSelected(bool selected) override;
    void setIsTouched(bool touched) override;
    void visit() override;

    std::shared_ptr<GUISprite> const& getCheckMark() const { return checkMark_; }

private:
    void addInfo_(GiftTpl const& gift);

    int width_;
    std::shared_ptr<GUISprite> checkMark_;
    std::unique_ptr<GiftTpl> waitingInfo_;
};

class GUIGiftsList : public GUIFrame {
public:
    static constexpr int kCellTag = -196;

    static std::shared_ptr<GUIGiftsList> giftsList(int width, int height) {
        return Morvik::create<GUIGiftsList>(width, height);
    }
    GUIGiftsList(int width, int height);
    ~GUIGiftsList() override;
    void init_construct() override;

    // Builds the catalogue on the first call; later calls keep it.
    void setData();
    // Shows the gifts of that type; none for a type without gifts.
    void setFilter(int giftTypeId);
    // Selects the cell of that gift only; 0 selects none.
    void selectGift(int giftId);
    // Drops the grid.
    void clearData();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    int getCellsPerRow() const { return cellsPerRow_; }
    std::map<int, std::vector<GiftTpl>> const& getGiftsByType() const { return giftsByType_; }
    std::vector<std::shared_ptr<GUIGiftsRoomCell>> const& getCells() const { return cells_; }
    // The rows of the grid now shown, top first.
    std::vector<std::shared_ptr<GUIFrame>> const& getRows() const { return rows_; }

private:
    int cellsPerRow_ = 0;
    std::map<int, std::vector<GiftTpl>> giftsByType_;
    std::vector<std::shared_ptr<GUIGiftsRoomCell>> cells_;
    std::vector<std::shared_ptr<GUIFrame>> rows_;
    bool listening_ = false;
};
