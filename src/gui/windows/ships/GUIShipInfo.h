// The facts of one ship of the player's dock, or of a ship template alone
// (a ship not built yet). GUIShipInfoBlock is the self-sizing block of them:
// an optional title line, a panel of captioned rows (captain, required clan
// level, class, dock places, status, location), the skills and the
// durability gauge, each row only with its data; its owners refill it with
// setData. GUIShipInfo is the information window ("shipInfoWindow") that
// MainGUI::showShipInfo opens again for each request; it follows its ship's
// dock events and closes when the dock selects another ship (Evt 363). The
// ship hint shows the block too, through HintBlocks. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUILazySprite;

class GUIShipInfoBlock : public GUIFrame {
public:
    static std::shared_ptr<GUIShipInfoBlock> shipInfoBlock(int width);

    explicit GUIShipInfoBlock(int width);
    ~GUIShipInfoBlock() override;
    void init_construct() override;

    // Rebuilds the block; empty for an unknown template. With showTitle the
    // first line is the template's title, then the ship's in quotes.
    void setData(int shipTplId, std::string const& shipId, bool showTitle);
    void clearData();
    // Appends a row of the caption (left) and the value (right) to parent,
    // below the rows it holds.
    static void addStatBlock(std::shared_ptr<GUIFrame> const& parent, std::string const& caption,
                             std::shared_ptr<GUIWidget> const& value);

    int getShipTplId() const { return shipTplId_; }
    std::string const& getShipId() const { return shipId_; }

private:
    int width_;
    int shipTplId_ = 0;
    std::string shipId_;
};

class GUIShipInfo : public GUIWindow2 {
public:
    static std::shared_ptr<GUIShipInfo> shipInfo() { return Morvik::create<GUIShipInfo>(); }

    GUIShipInfo();
    ~GUIShipInfo() override;
    void init_construct() override;

    // Shows that template, or that ship of the dock, and opens.
    void openWithData(int shipTplId, std::string const& shipId);
    void refresh();
    void clearData();

    int getShipTplId() const { return shipTplId_; }
    std::string const& getShipId() const { return shipId_; }
    std::shared_ptr<GUILazySprite> const& getPicture() const { return picture_; }
    std::shared_ptr<GUIShipInfoBlock> const& getInfoBlock() const { return infoBlock_; }

    void setWidthAndHeight(int width, int height) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onOpen() override;
    void onClose() override;

private:
    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUIShipInfoBlock> infoBlock_;
    int shipTplId_ = 0;
    std::string shipId_;
};
