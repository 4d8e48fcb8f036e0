// GUIMainArea: the location screen, one for the whole game. It shows the
// location the player stands on as layers inside an area frame: the back
// picture (z 1), the client-data object (z 2), the fog (z 3, a second one at
// z 0), the flag video (z 4), the map and the sea battle scene (z 5). The
// area frame reaches the screen only through a stencil surface sprite drawn
// once a frame, so the dark ("morok") and flashlight modes shade the whole
// composed picture. It loads the location's back and front movies, its
// client data and music; zooms with the wheel, pinches and double taps; and
// keeps the camera target that GUIMainAreaFrame scrolls to, with a priority
// telling who set it (0 none, 1 fog, 2 client-data focus, 3 the links' focus
// point, 4 a followed object). GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "area/GUIArea.h"
#include "platform/engine/Geometry.h"
#include "templates/AreaTemplates.h"

#include <memory>
#include <string>
#include <vector>

class AreaSeaFight;
class GUISprite;
class GUISurfaceSprite;
class SwfObject2;
class TSWFDefinition;
class TSWFLoader;
class VideoSprite;
class AreaPreloader;

class GUIMainArea : public GUIArea {
public:
    static std::shared_ptr<GUIMainArea> mainArea() { return Morvik::create<GUIMainArea>(); }
    GUIMainArea();
    ~GUIMainArea() override;
    void init_construct() override;

    // ---- Loading (GUIMainArea.cpp) ----
    // True when the back movie is being loaded (the main GUI's loader waits
    // for it); false when it was there already or the area has no record.
    bool initWithAreaId(int areaId);
    void onLoadBack();
    void onLoadFront();
    void setAreaSize(int width, int height);
    void loadMusic(bool ambientOnly);
    void unloadMusic(bool atOnce);
    void initObjects(AmfLongMap<int> const& links);
    void switchAreaObjects();
    int getAreaId() const;
    std::shared_ptr<AreaMap> const& getAreaMap() const { return getAreaMapPtr(); }

    // ---- Fog, flag, farms, goal (GUIMainAreaFog.cpp) ----
    void setFlagPosition();
    void checkFog();
    bool SetFog(std::shared_ptr<TSWFDefinition> const& definition);
    void refreshFog();
    void clearFog();
    void initFarmProfObjects();
    void DoMonitoringRoutine();

    // ---- Input, zoom, camera, frame (GUIMainAreaInput.cpp) ----
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    GUIWidget* getModuleByName(std::string const& name, bool recursive, bool visibleOnly) override;
    bool isReadyForTutorial() override;
    void setIsMouseOver(bool over) override;
    bool touchesBegan(engine::TouchSet const& touches) override;
    bool touchesMoved(engine::TouchSet const& touches) override;
    bool touchesEnded(engine::TouchSet const& touches) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void setAreaScale(float scale);
    void refreshMinScale();
    void zoomIn(float amount);
    void zoomOut(float amount);
    // A point of the map's node space (objects below its top edge have
    // negative y): the camera slides there from now on.
    void followCameraToPosition(engine::Point const& point);
    bool GetNeedSmoothMoving() const { return smoothMoving_; }
    void suspend();
    void resume();
    bool selectObjectByAreaLinkId(int id);
    bool getAreaLinkPosition(int id, engine::Point& out) const;
    void unselectAllObjects();
    void updateBotLevelColor();

    // ---- State read by the frame and the tests ----
    int getCameraTargetX() const { return cameraX_; }
    int getCameraTargetY() const { return cameraY_; }
    int getCameraPriority() const { return cameraPriority_; }
    bool getCameraSettled() const { return cameraSettled_; }
    void setCameraSettled(bool settled) { cameraSettled_ = settled; }
    float getScale() const override { return scale_; }
    float getMinScale() const { return minScale_; }
    float getMaxScale() const { return maxScale_; }
    float getZoomDirection() const { return zoomDirection_; }
    bool getBackLoaded() const { return backLoaded_; }
    bool getFrontLoaded() const { return frontLoaded_; }
    bool getFogSet() const { return fogSet_; }
    bool getLinksPending() const { return linksPending_; }
    void setLinksPending(bool pending) { linksPending_ = pending; }
    int getMusicState() const { return musicState_; }
    std::string const& getIntroUrl() const { return introUrl_; }
    std::string const& getAmbientUrl() const { return ambientUrl_; }
    engine::Point getHoverPoint() const { return hover_; }
    std::shared_ptr<GUIFrame> const& getAreaFrame() const { return areaFrame_; }
    std::shared_ptr<GUISurfaceSprite> const& getSurfaceSprite() const { return surface_; }
    std::shared_ptr<engine::Node> const& getRootNode() const { return root_; }
    std::shared_ptr<GUISprite> const& getBackSprite() const { return back_; }
    std::shared_ptr<GUISprite> const& getFogSprite() const { return fog_; }
    std::shared_ptr<GUISprite> const& getSecondFogSprite() const { return fog2_; }
    std::shared_ptr<VideoSprite> const& getFlagVideo() const { return flag_; }
    engine::Point getFlagPosition() const { return flagPosition_; }
    std::shared_ptr<SwfObject2> const& getClientDataObject() const { return clientObject_; }
    std::shared_ptr<GUIFrame> const& getFlashlightFrame() const { return flashlight_; }
    std::shared_ptr<GUIWidget> const& getLocationFrame() const { return locFrame_; }
    std::shared_ptr<AreaSeaFight> const& getSeaFight() const { return seaFight_; }
    TSWFLoader& getBackLoader() { return *backLoader_; }
    TSWFLoader& getFrontLoader() { return *frontLoader_; }
    Area const& getAreaRecord() const { return area_; }

private:
    // The camera target of a point in the back picture's SWF space, scaled
    // once the back is there, raw before.
    void aimAt_(engine::Point const& swf, int priority);
    void placeClientDataLine_(std::string const& line, bool& placed);
    void requestSound_(std::string const& url);
    void onFlashlightMoved_();

    bool firstSetUp_ = true;
    bool frontLoaded_ = false;
    // The location preloader, kept by id and looked up when used.
    int preloaderId_ = 0;
    std::string preloaderSwf_;
    std::shared_ptr<TSWFDefinition> preloaderDefinition_;
    std::unique_ptr<TSWFLoader> backLoader_, frontLoader_;
    std::shared_ptr<AreaSeaFight> seaFight_;
    std::shared_ptr<GUISprite> back_;
    std::shared_ptr<VideoSprite> flag_;
    engine::Point flagPosition_, fogPosition_;
    std::shared_ptr<GUISprite> fog_;
    std::shared_ptr<SwfObject2> clientObject_;
    std::shared_ptr<GUISprite> fog2_;
    std::shared_ptr<GUIWidget> locFrame_;
    bool showAll_ = false;
    int cameraX_ = 0, cameraY_ = 0;
    float zoomDirection_ = 0;
    float scale_ = 1.0f, maxScale_ = 1.5f, minScale_ = 0.75f, zoomSpeed_ = 1.0f;
    bool cameraSettled_ = false;
    bool backLoaded_ = false;
    bool fogSet_ = false;
    int cameraPriority_ = 0;
    int musicState_ = 0;
    Area area_;
    bool smoothMoving_ = false;
    std::string ambientUrl_, introUrl_, introPath_, ambientPath_;
    float zoomRemaining_ = 0;
    int pinchDistance_ = 0;
    engine::Point hover_;
    std::vector<std::shared_ptr<SwfObject2>> pendingBattleground_;
    std::shared_ptr<GUIFrame> flashlight_;
    engine::Point flashlightPosition_;
    std::shared_ptr<GUIFrame> areaFrame_;
    std::shared_ptr<GUISurfaceSprite> surface_;
    std::shared_ptr<engine::Node> root_;
    bool linksPending_ = false;
};
