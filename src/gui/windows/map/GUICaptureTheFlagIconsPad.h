// The world map in a capture-the-flag battle: over the picture, one icon
// group per area with a map position telling whether the red or the blue
// flag lies there and whether other fighters stand there (tapping them lists
// them). GUICaptureTheFlagIconsPad is the layer of groups, rebuilt only when
// the shown map changes; each GUICaptureTheFlagIcon keeps itself current
// from the battleground's participant and attribute events. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUISprite;

class GUICaptureTheFlagIcon : public GUIFrame {
public:
    static std::shared_ptr<GUICaptureTheFlagIcon> captureTheFlagIcon(int areaId) {
        return Morvik::create<GUICaptureTheFlagIcon>(areaId);
    }
    explicit GUICaptureTheFlagIcon(int areaId) : areaId_(areaId) {}
    ~GUICaptureTheFlagIcon() override;
    void init_construct() override;

    // The fighters shown while another participant stands in the area.
    void updateUsers();
    // Each flag shown exactly where its attribute puts it.
    void updateStatus();

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

    int getAreaId() const { return areaId_; }
    std::shared_ptr<GUISprite> const& getRedFlag() const { return redFlag_; }
    std::shared_ptr<GUISprite> const& getBlueFlag() const { return blueFlag_; }
    std::shared_ptr<GUISprite> const& getFighters() const { return fighters_; }

private:
    int areaId_;
    std::shared_ptr<GUISprite> redFlag_;
    std::shared_ptr<GUISprite> blueFlag_;
    std::shared_ptr<GUISprite> fighters_;
};

class GUICaptureTheFlagIconsPad : public GUIFrame {
public:
    static std::shared_ptr<GUICaptureTheFlagIconsPad> captureTheFlagIconsPad() {
        return Morvik::create<GUICaptureTheFlagIconsPad>();
    }

    // The groups of the map's areas; the map already shown changes nothing.
    void setData(int mapId, float scale);
    void clearData();
    int getMapId() const { return mapId_; }

private:
    int mapId_ = 0;
};
