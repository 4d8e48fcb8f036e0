// GUIBagBoostWindow: the backpack is overloaded and the link cannot be
// walked. The window tells the player to unload, offers the bag boost item
// ("bagBoostItemTplId": buy it through the item window, or use one held) and
// after a successful use follows the link again. It follows the bag while
// open and closes when the player changes location. The main GUI keeps one
// ("bagBoostWindow"). GL thread.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUIFrameButton;
class GUIItemCell;
class GUILabel;

class GUIBagBoostWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIBagBoostWindow> bagBoostWindow() {
        return Morvik::create<GUIBagBoostWindow>();
    }
    GUIBagBoostWindow();
    ~GUIBagBoostWindow() override;
    void init_construct() override;

    void openWithAreaLinkId(int linkId);
    void setupWidgets();
    void refresh();
    void clear();

    // The "seq" of the "useItem" awaiting its reply; -1 for none.
    int getPendingSeq() const { return pendingSeq_; }
    int getLinkId() const { return linkId_; }
    std::shared_ptr<GUILabel> const& getTextLabel() const { return text_; }
    std::shared_ptr<GUIItemCell> const& getItemCell() const { return cell_; }
    std::shared_ptr<GUIFrameButton> const& getBuyButton() const { return buy_; }
    std::shared_ptr<GUIFrameButton> const& getUseButton() const { return use_; }
    std::shared_ptr<GUIFrameButton> const& getRefuseButton() const { return refuse_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void showItemInfo_(bool fromCell);

    int boostTplId_ = 0;
    int pendingSeq_ = -1;
    int linkId_ = 0;
    std::shared_ptr<GUIItemCell> cell_;
    std::shared_ptr<GUILabel> text_;
    std::shared_ptr<GUIFrameButton> buy_;
    std::shared_ptr<GUIFrameButton> use_;
    std::shared_ptr<GUIFrameButton> refuse_;
    std::shared_ptr<GUIFrame> info_;
    std::shared_ptr<GUIFrame> buttons_;
};
