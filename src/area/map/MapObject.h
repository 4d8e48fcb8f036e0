// MapObject: the base of every object placed on a location (monsters, SWF
// objects, statues, razmap pictures, buttons, farm and clan-war points). The
// location map (AreaMap) owns the objects, runs and draws them; each is an
// engine node configured by a map-object string, with a follow marker (an
// ActionPointer living in the map frame or the sub-area view), an optional
// NPC ring, a video effect, a hint popup and an invisibility counter (visible
// at 0). Objects start suspended; a removed flag takes them off the map at
// the map's next update. GL thread only.
#pragma once

#include "app/bus/Evt.h"
#include "platform/engine/Node.h"

#include <array>
#include <memory>
#include <string>

class ActionPointer;
class AreaMap;
class GUIFrame;
class GUISprite;
class VideoSprite;

enum class MapObjectsType { Bot = 1, Swf = 2, Razmap = 3, Button = 4, Farm = 5 };

class MapObject : public engine::Node {
public:
    static constexpr char kMarkerIconDir[] = "static/data/gui/follow/";
    static constexpr char kNpcRing[] = "static/data/gui/location/npcRing.png";

    MapObject(MapObjectsType type, AreaMap* area);
    ~MapObject() override;

    void setIsVisible(bool visible) override;
    void clientUpdate(float dt) override;

    // Whether the object's link starts on the player's area (true without a
    // link).
    virtual bool isOnCurrentArea();
    virtual void CreatePlayers();
    virtual void updateMarkerPosition() {}
    virtual void showAlt();
    virtual void hideAlt();
    // The base keys: "sub:", "animSpeed:", "iconX:", "iconY:", "ghost:",
    // "module:".
    virtual void initWithAreaString(std::string const& text);
    virtual void checkMouseOver(engine::Point const& point);
    virtual void setIsSelected(bool selected) { selected_ = selected; }
    virtual void setIsMouseOver(bool over) { mouseOver_ = over; }
    // The point in world space; the base is never hit.
    virtual bool isIntersect(engine::Point const&) { return false; }
    virtual void setDefaultHilight(std::string const& name);
    virtual void setDialogueHilight(std::string const& name);
    // y as the string writes it (down); stored up.
    virtual void setTaskHilight(std::string const& name, float x, float y);
    virtual void setFollow(bool follow) { follow_ = follow; }
    virtual void refreshLevelColor() {}
    virtual void resume();
    virtual void suspend();
    virtual void respawn() {}
    // Removed at once, or once a playing video effect ends.
    virtual void removeFromMap();
    // Link id, its order, ring and hint title, then initWithAreaString. True.
    virtual bool initWithAreaLink(int linkId, std::string const& text);
    virtual void refreshFogState() {}

    MapObjectsType getType() const { return type_; }
    int getAreaLinkId() const { return areaLinkId_; }
    int getOrder() const { return order_; }
    int getSubAreaId() const { return subAreaId_; }
    bool getIsSelected() const { return selected_; }
    bool getIsMouseOver() const { return mouseOver_; }
    bool getIsSuspended() const { return suspended_; }
    bool getIsRemoved() const { return removed_; }
    bool getIsRemoveAfterVideo() const { return removeAfterVideo_; }
    bool getFollow() const { return follow_; }
    double getAnimSpeed() const { return animSpeed_; }
    std::string const& getModule() const { return module_; }
    std::array<float, 4> const& getTintColor() const { return tint_; }
    engine::Point getIconOffset() const { return iconOffset_; }
    engine::Point getTaskMarkerOffset() const { return taskOffset_; }
    std::string const& getDefaultHilight() const { return defaultHilight_; }
    std::string const& getTaskHilight() const { return taskHilight_; }
    std::string const& getDialogueHilight() const { return dialogueHilight_; }
    std::shared_ptr<engine::Node> const& getViewNode() const { return view_; }
    std::shared_ptr<GUISprite> const& getRing() const { return ring_; }
    std::shared_ptr<VideoSprite> const& getVideoSprite() const { return video_; }

    bool getIsAltEnabled() const { return altEnabled_; }
    void setIsAltEnabled(bool enabled) { altEnabled_ = enabled; }
    bool getIsAltShown() const { return altShown_; }
    EventData const& getAltData() const { return altData_; }
    void setAltData(EventData data) { altData_ = std::move(data); }
    // The hint becomes {"type": "text", "text": text}, enabled.
    void setTextAlt(std::string const& text);

    std::shared_ptr<ActionPointer> const& getMarker() const { return marker_; }
    // The marker's icon by task, then default, then dialogue hilight; with
    // none it stops and leaves its frame.
    void applyHilight();
    void updateVisible();
    void incInvisibilityLevel();
    void decInvisibilityLevel();
    int getInvisibilityLevel() const { return invisibility_; }
    void SetFreeze(bool frozen) { frozen_ = frozen; }
    bool getIsFrozen() const { return frozen_; }
    // The map lets go of an object (null) when it drops it or goes itself;
    // objects that hold objects of their own pass it on.
    virtual void setArea(AreaMap* area) { area_ = area; }
    AreaMap* getArea() const { return area_; }
    // The frame holding the marker: the map, or for an object of a sub-area
    // the sub-area view of the open sub-area window.
    GUIFrame* getMyParentArea() const;
    void setRing(std::string const& name);
    void createVideoEffect(int itemTplId);

protected:
    int invisibility_ = 0;
    int areaLinkId_ = 0;
    int order_ = 0;
    int subAreaId_ = 0;
    int altId_ = 0;
    MapObjectsType type_;
    bool selected_ = false;
    bool mouseOver_ = false;
    bool suspended_ = true;
    std::shared_ptr<engine::Node> view_;
    bool removeAfterVideo_ = false;
    bool removed_ = false;
    std::string defaultHilight_, taskHilight_, dialogueHilight_;
    engine::Point taskOffset_;
    std::shared_ptr<GUISprite> ring_;
    double animSpeed_ = 1.0;
    bool follow_ = false;
    std::string module_;
    std::array<float, 4> tint_{1, 1, 1, 1};
    std::shared_ptr<ActionPointer> marker_;
    engine::Point iconOffset_;
    AreaMap* area_;
    bool frozen_ = false;
    std::shared_ptr<VideoSprite> video_;
    EventData altData_;
    bool altShown_ = false;
    bool altEnabled_ = false;
};
