// The cells of an auction lot row, one per column key, each built whole in
// its constructor from its own copy of the lot and never changed after:
// - GUILotIcon: the item's picture with the count ("1.5k"; for an NPC lot
//   "pieces/left", or "*" when nothing is left to buy); a tap opens the item
//   information for the lot.
// - GUIColTitle: the icon, the item's name in its quality's colour and,
//   unless hidden, the seller's nick under it (an NPC's in bold red).
// - GUIColTime: "-" for an NPC lot, the outcome of a finished lot, else the
//   hours left.
// - GUIColLevel: the item's level, a dimmed "-" below 1.
// - GUIColBid, GUIColBuyout: the bid (always game money, with the bid state)
//   and the buyout (in reals for a real-money lot); their hint is the price
//   of one piece, rounded up.
// A lot with the huckster or the shop flag stands for a global-store good.
// GL thread only.
#pragma once

#include "gui/controls/GUILazySprite.h"
#include "gui/core/GUIFrame.h"
#include "messages/records/AuctionRecords.h"
#include "platform/engine/Geometry.h"

#include <memory>
#include <optional>
#include <string>

class GUICustomRichTextView;
class GUILabel;
class GUIMoney;

namespace Gui::Auction {
// Whether the lot stands for a global-store good.
bool isNpcLot(Lot const& lot);
// Whether the lot's buyout is in premium money.
bool isRealBuyout(Lot const& lot);
// The colour of the quality of the lot's item, when it has one.
std::optional<engine::Color3B> qualityColor(Lot const& lot);
// The amount for one of `pieces` pieces, rounded up; the amount itself when
// the count is 0 or less (a lot the server sent without its pieces).
int pricePerPiece(int amount, int pieces);
// Whether the cells of one lot show what those of the other would, but for
// the time (which a row takes with its lot, GUILotItem::setLot): the seller,
// the item's template, pieces and stock, the status, the prices, bids and
// money type.
bool showsAlike(Lot const& a, Lot const& b);
} // namespace Gui::Auction

class GUILotIcon : public GUILazySprite {
public:
    static std::shared_ptr<GUILotIcon> lotIcon(Lot const& lot) {
        return Morvik::create<GUILotIcon>(lot);
    }
    explicit GUILotIcon(Lot const& lot);
    ~GUILotIcon() override;
    void init_construct() override;

    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void updateSize() override;
    // White, or (192, 192, 192) while touched or under the mouse.
    void updateColors();

    Lot const& getLot() const { return lot_; }
    // The lot a tap opens, for one that shows alike (Gui::Auction::showsAlike).
    void setLot(Lot const& lot) { lot_ = lot; }
    std::shared_ptr<GUILabel> const& getCountLabel() const { return countLabel_; }

private:
    Lot lot_;
    std::shared_ptr<GUILabel> countLabel_;
    bool countReplaced_ = false;
};

class GUIColTitle : public GUIFrame {
public:
    static std::shared_ptr<GUIColTitle> colTitle(engine::Size const& size, Lot const& lot,
                                                 bool hideSeller) {
        return Morvik::create<GUIColTitle>(size, lot, hideSeller);
    }
    GUIColTitle(engine::Size const& size, Lot const& lot, bool hideSeller);
    ~GUIColTitle() override;

    Lot const& getLot() const { return lot_; }
    // The lot, and its icon's, for one that shows alike.
    void setLot(Lot const& lot);
    // Whether show(lot) can make the cell show `lot` as one made for it
    // would (a seller of the same kind, a quality colour or none as before).
    bool canShow(Lot const& lot) const;
    // The cell shows `lot`, another lot that canShow allows.
    void show(Lot const& lot);
    std::shared_ptr<GUILotIcon> const& getIcon() const { return icon_; }
    // Null when the seller is hidden.
    std::shared_ptr<GUILabel> const& getNickLabel() const { return nick_; }
    std::shared_ptr<GUILabel> const& getNameLabel() const { return name_; }

private:
    Lot lot_;
    std::shared_ptr<GUILotIcon> icon_;
    std::shared_ptr<GUILabel> nick_;
    std::shared_ptr<GUILabel> name_;
    // The name is in its quality's colour.
    bool tinted_ = false;
};

class GUIColTime : public GUIWidget {
public:
    static std::shared_ptr<GUIColTime> colTime(engine::Size const& size, Lot const& lot) {
        return Morvik::create<GUIColTime>(size, lot);
    }
    GUIColTime(engine::Size const& size, Lot const& lot);
    ~GUIColTime() override;
    // Shows the time or state of `lot` (one that shows alike but for them),
    // as a cell made for it would.
    void setLot(Lot const& lot);
    // The rich text shown, its colour's name and whether it is bold.
    std::string const& getText() const { return text_; }
    std::string const& getColorName() const { return colorName_; }
    bool getIsBold() const { return bold_; }

private:
    void show_(Lot const& lot);

    std::shared_ptr<GUICustomRichTextView> view_;
    bool shown_ = false;
    std::string text_;
    std::string colorName_;
    bool bold_ = false;
};

class GUIColLevel : public GUIWidget {
public:
    static std::shared_ptr<GUIColLevel> colLevel(engine::Size const& size, Lot const& lot) {
        return Morvik::create<GUIColLevel>(size, lot);
    }
    GUIColLevel(engine::Size const& size, Lot const& lot);
    ~GUIColLevel() override;
    // The level of another lot's item.
    void show(Lot const& lot);
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

private:
    std::shared_ptr<GUILabel> label_;
};

class GUIColBid : public GUIWidget {
public:
    static std::shared_ptr<GUIColBid> colBid(engine::Size const& size, Lot const& lot) {
        return Morvik::create<GUIColBid>(size, lot);
    }
    GUIColBid(engine::Size const& size, Lot const& lot);
    ~GUIColBid() override;
    // "Перебита", "Ваша ставка" or null.
    std::shared_ptr<GUILabel> const& getStateLabel() const { return state_; }
    // Whether show(lot) can make the cell show `lot` as one made for it
    // would: a global-store good or not as before, a bid state or none.
    bool canShow(Lot const& lot) const;
    void show(Lot const& lot);

private:
    static std::string stateText_(Lot const& lot);
    static engine::Color3B stateColor_(Lot const& lot);

    bool npc_ = false;
    std::shared_ptr<GUIMoney> money_;
    std::shared_ptr<GUILabel> state_;
};

class GUIColBuyout : public GUIWidget {
public:
    static std::shared_ptr<GUIColBuyout> colBuyout(engine::Size const& size, Lot const& lot) {
        return Morvik::create<GUIColBuyout>(size, lot);
    }
    GUIColBuyout(engine::Size const& size, Lot const& lot);
    ~GUIColBuyout() override;
    // Whether show(lot) can make the cell show `lot` as one made for it
    // would: a buyout or none as before, in the same money.
    bool canShow(Lot const& lot) const;
    void show(Lot const& lot);

private:
    bool real_ = false;
    std::shared_ptr<GUIMoney> money_;
};
