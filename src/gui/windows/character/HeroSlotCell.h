// HeroSlotCell: one equipment slot of a paper doll. It shows the item worn
// in its slot, the slot's silhouette while nothing is worn, and, on the
// player's own doll, a question mark on a slot the player never looked at.
// In compare mode the doll gives it the verdict against the other side's
// item (text, colour, the other item), which its hint and the item
// information window show. A tap opens the item information, or for an
// empty slot the description of what can be worn there. GL thread only.
#pragma once

#include "gui/windows/inventory/GUIItemCell.h"
#include "platform/base/Color.h"

#include <memory>
#include <string>

class GUILazySprite;
class GUISprite;

class HeroSlotCell : public GUIItemCell {
public:
    enum CellType { CellSmall = 0, CellBig = 1, CellLong = 2 };

    // `section`: the enum group that numbers this kind of slot ("slotMask",
    // "dragonSlotMask", …); `slot`: the slot key ("dualHand" is the
    // two-hand cell: "leftHand" with the mask 7).
    static std::shared_ptr<HeroSlotCell> slotCell(std::string const& section,
                                                  std::string const& slot,
                                                  std::string const& shadowPath, int cellType,
                                                  bool otherPlayer, float scale) {
        return Morvik::create<HeroSlotCell>(section, slot, shadowPath, cellType, otherPlayer,
                                            scale);
    }
    HeroSlotCell(std::string section, std::string slot, std::string const& shadowPath, int cellType,
                 bool otherPlayer, float scale);
    ~HeroSlotCell() override;

    virtual std::string const& getEnumSection() const { return section_; }
    virtual void setEnumSection(std::string const& section) { section_ = section; }
    virtual std::string const& getSlot() const { return slot_; }
    virtual void setSlot(std::string const& slot) { slot_ = slot; }
    virtual int getMask() const { return mask_; }
    virtual void setMask(int mask) { mask_ = mask; }

    int getCellType() const { return cellType_; }
    bool getIsOtherPlayer() const { return otherPlayer_; }
    void setIsOtherPlayer(bool other) { otherPlayer_ = other; }

    // The silhouette; the first call may add the question mark.
    void setShadow(std::string const& path);
    // Shows the question mark on the player's own doll, outside the
    // battleground's well phase, while the slot is not marked seen.
    void refreshQuestionSprite();

    // Each also goes into the hint data ("compareText",
    // "compareTextColorR/G/B", "compareItem").
    void setCompareText(std::string const& text);
    void setCompareTextColor(engine::Color3B const& colour);
    void setCompareItem(ItemData const& item);
    std::string const& getCompareText() const { return compareText_; }
    engine::Color3B const& getCompareTextColor() const { return compareColour_; }
    ItemData const& getCompareItem() const { return compareItem_; }

    std::shared_ptr<GUILazySprite> const& getShadow() const { return shadow_; }
    std::shared_ptr<GUISprite> const& getQuestionSprite() const { return question_; }

    // Empties the cell, its verdict included, and enables it.
    void clearCell(std::string const& place) override;
    // The item information with the verdict ("msgText", "msgColor",
    // "compareItem" when there is one).
    void showItemInfo() override;
    void defaultAction() override;

private:
    void putCompareIntoHint_();

    std::string section_;
    std::string slot_;
    int mask_ = 0;
    float scale_ = 1;
    int cellType_ = CellSmall;
    bool otherPlayer_ = false;
    std::shared_ptr<GUILazySprite> shadow_;
    std::shared_ptr<GUISprite> question_;
    std::string compareText_;
    engine::Color3B compareColour_{};
    ItemData compareItem_;
};
