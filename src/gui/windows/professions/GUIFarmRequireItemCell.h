// GUIFarmRequireItemCell: one offer of the seeding window's rows: the item a
// seed or an improvement consumes, with the count the bag holds and the
// green use button, or, when the bag holds none, the buttons that buy it or
// look for it. A cell above the player's gathering rank is locked: its
// button is hidden and a lock picture stands on it. Using a seed starts
// farming on the point (asking first when someone else grows there) and
// closes the window; using an improvement sends it and, when the server
// accepts it (Evt 208 with the sequence number the send carried), records
// the improvement on the player's own point and raises Evt 141.
//
// GUIFarmUseButton: the cell's small green "Исп." button; its skin is
// tinted grey while disabled and dimmed while touched. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class ActionPointer;
class FarmPoint;
class GUICell;
class Tileset;

class GUIFarmUseButton : public GUIFrame {
public:
    explicit GUIFarmUseButton(int width);
    ~GUIFarmUseButton() override;
    void init_construct() override;
    void setIsEnabled(bool enabled) override;
    void setIsTouched(bool touched) override;
    std::shared_ptr<Tileset> const& getSkin() const { return skin_; }

private:
    void refreshTilesetColor_();

    int width_;
    std::shared_ptr<Tileset> skin_;
};

class GUIFarmRequireItemCell : public GUIFrame {
public:
    static std::shared_ptr<GUIFarmRequireItemCell>
    farmRequireItemCell(FarmPoint const* point, int itemTplId, int recordId, bool isImprovement) {
        return Morvik::create<GUIFarmRequireItemCell>(point, itemTplId, recordId, isImprovement);
    }
    GUIFarmRequireItemCell(FarmPoint const* point, int itemTplId, int recordId,
                           bool isImprovement);
    ~GUIFarmRequireItemCell() override;
    void init_construct() override;

    void setLock(bool lock);
    void placeMarker();

    bool getIsLocked() const { return locked_; }
    int getItemTplId() const { return itemTplId_; }
    int getRecordId() const { return recordId_; }
    int getPendingSeq() const { return pendingSeq_; }
    std::shared_ptr<GUICell> const& getItemCell() const { return itemCell_; }
    // The use button, or the offer buttons when the bag holds none.
    std::shared_ptr<GUIWidget> const& getActionWidget() const { return actionWidget_; }
    std::shared_ptr<GUIWidget> const& getLockPicture() const { return lockPicture_; }
    std::shared_ptr<ActionPointer> const& getMarker() const { return marker_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void useSeed_();

    FarmPoint const* point_;
    int itemTplId_;
    int recordId_;
    bool isImprovement_;
    bool locked_ = false;
    int pendingSeq_ = -1;
    std::shared_ptr<GUICell> itemCell_;
    std::shared_ptr<GUIWidget> actionWidget_;
    std::shared_ptr<GUIWidget> lockPicture_;
    std::shared_ptr<ActionPointer> marker_;
};
