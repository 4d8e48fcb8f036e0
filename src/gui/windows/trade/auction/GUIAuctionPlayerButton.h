// GUIAuctionPlayerButton: the lot panel's button to contact a lot's seller:
// "Связаться с продавцом:" above the seller's name in blue. GL thread only.
#pragma once

#include "gui/toolkit/GUIAuctionButton.h"

class GUIAuctionPlayerButton : public GUIAuctionButton {
public:
    static std::shared_ptr<GUIAuctionPlayerButton> auctionPlayerButton(int width) {
        return Morvik::create<GUIAuctionPlayerButton>(width);
    }
    explicit GUIAuctionPlayerButton(int width);
    ~GUIAuctionPlayerButton() override;

    // The seller's name.
    void setLabel(std::string const& name);
    std::shared_ptr<GUILabel> const& getPlayerLabel() const { return playerLabel_; }

private:
    std::shared_ptr<GUILabel> playerLabel_;
};
