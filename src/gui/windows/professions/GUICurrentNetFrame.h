// GUICurrentNetFrame: the strip at the bottom of the seeding window that
// shows the net the player has set on a fishing point: its picture, its
// name and durability, and the red "Снять" that takes it off and closes the
// window. The player's record of the point goes when the server accepts the
// take-off (Evt 209 with the sequence number the send carried and "status"
// true); Evt 141 then names the point. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class FarmPoint;
class GUICell;
class GUICustomRichTextView;
class GUIFarmSeedWindow;

class GUICurrentNetFrame : public GUIFrame {
public:
    static constexpr int kTakeOffTag = -158;

    static std::shared_ptr<GUICurrentNetFrame> currentNetFrame(GUIFarmSeedWindow* window) {
        return Morvik::create<GUICurrentNetFrame>(window);
    }
    explicit GUICurrentNetFrame(GUIFarmSeedWindow* window);
    ~GUICurrentNetFrame() override;
    void init_construct() override;

    void setData(FarmPoint const* point, std::string const& netItemId);
    void clear();

    int getPendingSeq() const { return pendingSeq_; }
    std::string const& getNetItemId() const { return netItemId_; }
    std::shared_ptr<GUICell> const& getItemCell() const { return itemCell_; }
    std::shared_ptr<GUICustomRichTextView> const& getText() const { return text_; }
    std::shared_ptr<GUIWidget> const& getButton() const { return button_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    GUIFarmSeedWindow* window_;
    FarmPoint const* point_ = nullptr;
    int pointId_ = 0;
    int pendingSeq_ = -1;
    std::string netItemId_;
    std::shared_ptr<GUICell> itemCell_;
    std::shared_ptr<GUICustomRichTextView> text_;
    std::shared_ptr<GUIWidget> button_;
};
