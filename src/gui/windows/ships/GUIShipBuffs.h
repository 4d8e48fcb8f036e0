// Ship buffs: timed effects made from items, like the player's own buffs.
// GUIShipBuffsPanel shows one ship's active buffs as a row of icons (the
// ship top panel has one for the selected ship). GUIShipBuffs is the window
// "Корабельные усиления" (module "shipBuffsWindow"): the active buffs of the
// ship the player is aboard and, below them, every ship buff item he can buy
// or already owns, one GUIShipBuffsLine per item kind (GUIAvailableBuffsPanel),
// an offer that cannot be bought now tinted red. A ship buff item is an item
// template whose "buffGroupId" is the seaport's. The main GUI makes the window
// once, closed; opening it closes the ammunition panel and the other way
// round. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>
#include <vector>

class GUIBuffFrame;
class GUILabel;
class GUIListPanel;
class ItemTpl;

// Lower "quality" first, then lower "id".
bool shipBuffsItemSort(ItemTpl const& a, ItemTpl const& b);
// Never orders two kinds: a stable sort with it keeps the first-seen order.
bool shipBuffKindsSortFunc(int a, int b);

class GUIShipBuffsPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIShipBuffsPanel> shipBuffsPanel(int width, int cellSize);

    GUIShipBuffsPanel(int width, int cellSize);
    ~GUIShipBuffsPanel() override;
    void init_construct() override;

    // Nothing for the ship already shown.
    void setData(std::string const& shipId);
    void clearData();
    bool anyBuffs() const;
    void refreshWidth(int width);

    std::shared_ptr<GUIBuffFrame> const& getBuffFrame() const { return buffFrame_; }
    std::string const& getShipId() const { return shipId_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    int width_, cellSize_;
    std::shared_ptr<GUIBuffFrame> buffFrame_;
    std::string shipId_;
};

class GUIShipBuffsLine : public GUIFrame {
public:
    static std::shared_ptr<GUIShipBuffsLine> shipBuffsLine(int width, int itemKindId);

    GUIShipBuffsLine(int width, int itemKindId);
    ~GUIShipBuffsLine() override;
    void init_construct() override;

    void setData();
    // The same with the line's templates given: those of its kind in the
    // ship buff group, in table order (what setData walks the table for).
    void setData(std::vector<ItemTpl const*> const& tpls);
    void clearData();
    // Rebuilt by its panel on a change of the player's data, which walks the
    // item templates once for all its lines, rather than by itself.
    void setRebuiltByPanel(bool on);
    // True when the row is missing or has no cells.
    bool isEmpty() const;
    // The template is a ship buff item of this line's kind.
    bool itemFits(int itemTplId) const;
    void refreshWidth(int width);

    int getItemKindId() const { return itemKindId_; }
    std::shared_ptr<GUIFrame> const& getRow() const { return row_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    void fill_(std::vector<ItemTpl const*> const* given);

    int width_;
    int itemKindId_;
    bool rebuiltByPanel_ = false;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIFrame> row_;
};

class GUIAvailableBuffsPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIAvailableBuffsPanel> availableBuffsPanel(int width);

    explicit GUIAvailableBuffsPanel(int width);
    ~GUIAvailableBuffsPanel() override;
    void init_construct() override;

    void setData();
    void clearData();
    void refreshWidth(int width);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    int width_;
};

class GUIShipBuffs : public GUIWindow2 {
public:
    static std::shared_ptr<GUIShipBuffs> shipBuffs();

    GUIShipBuffs();
    ~GUIShipBuffs() override;
    void init_construct() override;

    // The active buffs of the player's current ship, again.
    void setData();
    void clearData();

    std::shared_ptr<GUIFrame> const& getActiveFrame() const { return activeFrame_; }
    std::shared_ptr<GUIShipBuffsPanel> const& getBuffsPanel() const { return buffsPanel_; }
    std::shared_ptr<GUIAvailableBuffsPanel> const& getAvailablePanel() const {
        return availablePanel_;
    }

    void onOpen() override;
    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    std::shared_ptr<GUIListPanel> list_;
    std::shared_ptr<GUIFrame> activeFrame_;
    std::shared_ptr<GUILabel> activeTitle_;
    std::shared_ptr<GUIShipBuffsPanel> buffsPanel_;
    std::shared_ptr<GUIFrame> offersFrame_;
    std::shared_ptr<GUILabel> offersTitle_;
    std::shared_ptr<GUIAvailableBuffsPanel> availablePanel_;
};
