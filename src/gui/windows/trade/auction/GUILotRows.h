// The auction's lot table: LotColumn, the description of one column (its
// key, titles, width and whether the title cell hides the seller), from
// which both the header and the rows are built; GUILotsHeader, the row of
// column titles (GUIColumnHeader) whose tap sets the page's order key and
// queries again; GUILotItem, one lot's row of cells (GUILotCells.h), brighter
// while selected. The page builds them and is the rows' delegate (tag −51).
// GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/records/AuctionRecords.h"

#include <list>
#include <memory>
#include <string>

class GUIAuctionBasePage;
class GUILabel;

struct LotColumn {
    LotColumn() = default;
    LotColumn(std::string key, std::string title, std::string shortTitle, int width, int hideSeller)
        : key(std::move(key)), title(std::move(title)), shortTitle(std::move(shortTitle)),
          width(width), hideSeller(hideSeller) {}

    // "title", "time", "level", "price" or "buyout": the row's cell and the
    // header's order key.
    std::string key;
    std::string title;
    // Shown when the full title does not fit the column.
    std::string shortTitle;
    int width = 0;
    // Non-zero: the title cell leaves out the seller's nick.
    int hideSeller = 0;
};

class GUIColumnHeader : public GUIWidget {
public:
    static std::shared_ptr<GUIColumnHeader> columnHeader(LotColumn const& column, int height) {
        return Morvik::create<GUIColumnHeader>(column, height);
    }
    GUIColumnHeader(LotColumn const& column, int height);
    ~GUIColumnHeader() override;

    // Both redraw the skin: full while selected or touched, half otherwise.
    void setIsSelected(bool selected) override;
    void setIsTouched(bool touched) override;

    std::string const& getKey() const { return key_; }
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

private:
    void refreshSkin_();

    std::string key_;
    std::string title_;
    std::string shortTitle_;
    int width_ = 0;
    std::shared_ptr<GUILabel> label_;
};

class GUILotsHeader : public GUIFrame {
public:
    static constexpr int kColumnTag = -52;

    static std::shared_ptr<GUILotsHeader> lotsHeader(GUIAuctionBasePage* page,
                                                     std::list<LotColumn> const& columns,
                                                     std::string const& order) {
        return Morvik::create<GUILotsHeader>(page, columns, order);
    }
    // `order`: the key of the column shown as chosen (none when no column
    // has it).
    GUILotsHeader(GUIAuctionBasePage* page, std::list<LotColumn> const& columns,
                  std::string const& order);
    ~GUILotsHeader() override;

    std::shared_ptr<GUIColumnHeader> createTitleColumn(LotColumn const& column, int height);

    // A tap on another column than the chosen one chooses it and has the
    // page query in that order; the chosen one again does nothing.
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::list<LotColumn> const& getColumns() const { return columns_; }

private:
    GUIAuctionBasePage* page_;
    std::list<LotColumn> columns_;
};

class GUILotItem : public GUIFrame {
public:
    static std::shared_ptr<GUILotItem> lotItem(Lot const& lot,
                                               std::list<LotColumn> const& columns) {
        return Morvik::create<GUILotItem>(lot, columns);
    }
    GUILotItem(Lot const& lot, std::list<LotColumn> const& columns);
    ~GUILotItem() override;

    // The column's cell for the lot, of the column's width and `height`;
    // null for a key outside the five.
    static std::shared_ptr<GUIWidget> createColumn(LotColumn const& column, Lot const& lot,
                                                   int height);

    void setIsSelected(bool selected) override;

    // Whether the row, given `lot` in place of its own, shows what a row
    // made for it with `columns` would (Gui::Auction::showsAlike).
    bool showsAgain(Lot const& lot, std::list<LotColumn> const& columns) const;
    // Takes `lot` for one that shows alike: what a tap opens and the page's
    // actions act on, and the time it shows.
    void setLot(Lot const& lot);

    // Whether show(lot) can make the row, built for another lot, show `lot`
    // as a row made for it with `columns` would: the same columns, and
    // cells of the same make (a seller of the same kind, a bid state or
    // none, a buyout or none in the same money, a quality colour or none).
    bool canShow(Lot const& lot, std::list<LotColumn> const& columns) const;
    // What makes the cells of a lot's row: lots of one make can show each
    // other's rows (the bits of a global-store good, a bid state, a
    // buyout, one in premium money and a quality colour).
    static int makeOf(Lot const& lot);
    // The row shows `lot`, one that canShow allows, as one made for it.
    void show(Lot const& lot);

    Lot const& getLot() const { return lot_; }
    std::list<LotColumn> const& getColumns() const { return columns_; }

private:
    Lot lot_;
    std::list<LotColumn> columns_;
};
