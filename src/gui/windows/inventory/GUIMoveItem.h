// GUIMoveItem: two arrows that move an item one cell left or right within its
// belt or quick bar. Moves change the player's cells at once (and make the
// bars redraw); closing stores them on the server when any happened. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUIMoveItem : public GUIFrame {
public:
    static std::shared_ptr<GUIMoveItem> moveItem(int width) {
        return Morvik::create<GUIMoveItem>(width);
    }
    explicit GUIMoveItem(int width);
    ~GUIMoveItem() override;
    void init_construct() override;

    void initMoveFrame(int itemTplId, std::string const& place);
    bool getMoved() const { return moved_; }

    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    int width_;
    int itemTplId_ = 0;
    std::string place_;
    bool moved_ = false;
};
