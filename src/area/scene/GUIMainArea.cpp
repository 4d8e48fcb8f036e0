/*
 * Builds the location screen's layers and moves it from one area to the next. initWithAreaId
 * clears the old state, copies the new record and starts the back and front loaders, whose
 * callbacks may come in either order; backLoaded_ and frontLoaded_ let the later one complete the
 * fog. Links flagged by linksPending_ are applied once the back picture is dealt with, and
 * battleground objects wait until initObjects hands them to the map. The camera target stays in
 * raw SWF coordinates until onLoadBack converts it. init_construct must run first, because the
 * loading methods use its nodes unchecked.
 */
#include "area/scene/GUIMainArea.h"

#include "animation/swf/TSWFAnimations.h"
#include "animation/video/VideoSprite.h"
#include "app/audio/MusicPlayer.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "area/map/AreaMap.h"
#include "area/map/SwfObject2.h"
#include "area/scene/AreaClientData.h"
#include "area/scene/AreaSeaFight.h"
#include "area/scene/AreaShaders.h"
#include "battle/sea/SeaFightModel.h"
#include "gui/controls/GUISprite.h"
#include "gui/main/MainGUI.h"
#include "resources/io/ResourceManager.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <set>

namespace {

bool seaFightRuns() {
    auto const& sea = SeaFightModel::shared();
    return sea->getStarted() && !sea->getFinished();
}

// May come back empty, so callers test the result before using it.
std::shared_ptr<MainGUI> mainGui() {
    return World::sharedInstance().gui();
}

} // namespace

GUIMainArea::GUIMainArea()
    : GUIArea(AreaMap::areaMap()), backLoader_(std::make_unique<TSWFLoader>()),
      frontLoader_(std::make_unique<TSWFLoader>()) {}

GUIMainArea::~GUIMainArea() {
    if (musicState_ == 1) MusicPlayer::sharedInstance().stopMusic(true);
    // These codes must match the ones added in init_construct, or the model would be left with a
    // pointer to a destroyed listener.
    for (int code : {292, 294, 90}) Model::sharedInstance()->removeEventListener(Evt(code), this);
}

void GUIMainArea::init_construct() {
    GUIArea::init_construct();
    root_ = engine::Node::create();
    root_->setAnchorPoint({0.5f, 0.5f});
    addChild(root_, 0);

    // Shown, drawn into the surface and hidden again every frame: the scene
    // reaches the screen only as the surface's picture.
    areaFrame_ = GUIFrame::frame();
    root_->addChild(areaFrame_, 0);
    areaFrame_->setIsVisible(false);

    surface_ = GUISurfaceSprite::surfaceSprite(true);
    surface_->setSpriteFlipY(true);
    surface_->setSpriteScale(1.0f);
    // A provisional place: setAreaSize anchors the surface to the top left once the picture's size
    // is known.
    surface_->setPosition(getWidth() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    root_->addChild(surface_, 0);

    flag_ = VideoSprite::videoSprite();
    flag_->setAnchorPoint({0.5f, 0});
    areaFrame_->addChild(flag_, 4);
    areaFrame_->addChild(getAreaMapPtr(), 5);
    seaFight_ = AreaSeaFight::areaSeaFight();
    areaFrame_->addChild(seaFight_, 5);

    flashlight_ = GUIFrame::frame(200, 200);
    flashlight_->setIsTransparent(false);
    flashlight_->setIsMovable(true);
    flashlight_->setIsVisible(false);
    flashlight_->setIsPined(true);
    flashlight_->setDelegate(this, 0);
    addWidget(flashlight_, 1);

    locFrame_ = GUIWidget::widget();
    locFrame_->addTileset(
        Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/arealinks/locFrame", 8));
    locFrame_->setPosition(int(-XY(8)), int(-XY(8)), AnchorLeft | AnchorBottom);
    locFrame_->setIsVisible(false);
    root_->addChild(locFrame_, 6);

    setModuleName("area");
    setIsClipChildren(true, true);
    setIsMovable(true);
    setIsForceWheel(true);
    setIsTransparent(false);
    setDelegate(this, 0);
    setSoundForAction(309, "");
    for (int code : {292, 294, 90}) Model::sharedInstance()->addEventListener(Evt(code), this);
}

int GUIMainArea::getAreaId() const {
    return area_.get<"id">();
}

bool GUIMainArea::initWithAreaId(int areaId) {
    unloadMusic(true);
    frontLoaded_ = false;
    backLoaded_ = false;
    flashlight_->setIsVisible(false);
    // If the id is unknown, this empty record stays, so later reads of area_ find nothing of the
    // previous area.
    area_ = Area();
    fogSet_ = false;
    pendingBattleground_.clear();
    cameraPriority_ = 0;
    flag_->freeVideo();

    World& world = World::sharedInstance();
    Area const* area = world.getAreaById(areaId);
    bool started = false;
    if (area) {
        auto gui = mainGui();
        seaFight_->resetMainSwf();
        if (gui) {
            gui->hideSeaFightWidgets();
            gui->checkTopPadsVisible(false);
        }
        preloaderDefinition_.reset();
        clearFog();
        area_ = *area;

        // The loaders belong to this object, so a shared pointer in their callbacks would keep it
        // alive in a cycle. With a weak one, a callback after destruction does nothing.
        std::weak_ptr<GUIFrame> self = this_frame();
        backLoader_->setOnLoadCompleteFunc([self] {
            if (auto view = std::static_pointer_cast<GUIMainArea>(self.lock())) view->onLoadBack();
        });
        started = backLoader_->startLoad(area_.get<"areaBack">());
        if (started) {
            getAreaMapPtr()->setIsVisible(false);
            if (gui) gui->showLoader("", 0, false, nullptr, true);
        } else {
            // A false startLoad is taken as the back movie being there already. onLoadBack is not
            // awaited then, so waiting links and the camera's centring are handled here with the
            // existing sprite.
            backLoaded_ = true;
            if (linksPending_) {
                linksPending_ = false;
                initObjects(AmfLongMap<int>(world.user().getAreaLinks().begin(),
                                            world.user().getAreaLinks().end()));
            }
            if (back_) {
                cameraX_ = int(back_->getWidth()) / 2;
                cameraY_ = int(back_->getHeight()) / 2;
            }
        }

        if (auto const& front = area_.get<"areaFrontSwf">()) {
            frontLoader_->setOnLoadCompleteFunc([self] {
                if (auto view = std::static_pointer_cast<GUIMainArea>(self.lock()))
                    view->onLoadFront();
            });
            // With no load to wait for, the completion step runs directly. An area without a front
            // movie never gets here, so frontLoaded_ stays false and checkFog does nothing.
            if (!frontLoader_->startLoad(*front)) onLoadFront();
        }

        bool placed = false;
        for (auto const& line : Morvik::Area::splitClientData(area_.get<"clientData">())) {
            if (line.type == "swf") {
                placeClientDataLine_(line.text, placed);
            } else if (line.type == "focus") {
                if (auto point = Morvik::Area::focusPoint(line.text))
                    aimAt_({float(point->first), float(point->second)}, 2);
            }
        }
        // No line asked for a plain object, so the previous area's one goes. Battleground lines
        // leave placed false and therefore do not keep it.
        if (!placed && clientObject_) {
            areaFrame_->removeChild(clientObject_);
            clientObject_.reset();
        }

        preloaderId_ = 0;
        preloaderSwf_.clear();
        // Skipped on the very first set-up. Below, a user without the setting counts as wanting
        // the preloader.
        if (auto const& preloader = area_.get<"preloader">(); preloader && !firstSetUp_) {
            preloaderId_ = *preloader;
            if (AreaPreloader const* record = world.getAreaPreloaderById(preloaderId_)) {
                core::Amf const& settings = world.user().getGlobalSettings();
                core::Amf const* show = settings.find("showLocationPreloader");
                preloaderSwf_ = record->get<"swf">();
                if ((!show || bool(*show)) && TAnimationsManager::isReadableName(preloaderSwf_))
                    ResourceManager::sharedInstance().readFile(preloaderSwf_);
            }
        }

        Morvik::Area::ensureAreaShaders();
        // The surface outlives the area, so the former mode's uniforms are dropped before new ones
        // are set. A record with both modes set gets morok, as it is tested first.
        surface_->clearCustomUniforms();
        if (area_.get<"morok">()) {
            surface_->setCustomShader(Morvik::Area::kMorokShader);
            surface_->setCustomUniform1f("fPower", 0.66f);
            surface_->setColor({127, 127, 223});
        } else if (area_.get<"flashlight">()) {
            surface_->setCustomShader(Morvik::Area::kFlashlightShader);
            flashlight_->setIsVisible(true);
            surface_->setCustomUniform2f("center", 0.5f, 0.5f);
            surface_->setCustomUniform2f("aspect", 1, 1);
            surface_->setCustomUniform3f("redColor", 0.1f, 0.1f, 0.1f);
            surface_->setCustomUniform1f("width", 0.01f);
            surface_->setColor({255, 255, 255});
        } else {
            surface_->setCustomShader("");
            surface_->setColor({255, 255, 255});
        }
    }
    cameraSettled_ = false;
    getAreaMapPtr()->initLayerWithAreaId(areaId);
    firstSetUp_ = false;
    return started;
}

void GUIMainArea::placeClientDataLine_(std::string const& line, bool& placed) {
    auto object = SwfObject2::swfObject2(nullptr);
    object->initWithAreaString(line);
    // Such an object belongs to the map, not to the area frame. It is queued because initObjects
    // may run much later, after the back movie has loaded.
    if (object->relatedToBattleGround()) {
        object->setArea(getAreaMapPtr().get());
        pendingBattleground_.push_back(object);
        return;
    }
    placed = true;
    // The same movie keeps its running object instead of starting afresh; placed is already true,
    // so the caller will not remove it.
    if (clientObject_ && clientObject_->getMovieFileName() == object->getMovieFileName()) return;
    if (clientObject_) areaFrame_->removeChild(clientObject_);
    clientObject_ = object;
    areaFrame_->addChild(clientObject_, 2);
    clientObject_->setPosition({0, float(areaFrame_->getHeight())});
    clientObject_->resume();
    // Before the back picture exists the object stays hidden. onLoadBack shows it, after
    // setAreaSize has corrected its height.
    clientObject_->setIsVisible(backLoaded_);
}

// A weaker request is dropped, while an equal one replaces the target, so the last of several
// focus lines wins. SWF y grows downwards and view y upwards: with a client height of 600, a scale
// of 0.75 and y 200, the target is 600 - 150 = 450.
void GUIMainArea::aimAt_(engine::Point const& swf, int priority) {
    if (cameraPriority_ > priority) return;
    if (backLoaded_) {
        cameraX_ = int(swf.x * root_->getScaleX());
        cameraY_ = int(float(getClientHeight()) - swf.y * root_->getScaleY());
    } else {
        cameraX_ = int(swf.x);
        cameraY_ = int(swf.y);
    }
    cameraPriority_ = priority;
}

// Replaces the back sprite and then releases whatever waited for it. If the movie yields no "back"
// texture, backLoaded_ stays false and no fog is set, yet links, loader, map and music are still
// handled so the screen does not hang.
void GUIMainArea::onLoadBack() {
    auto const& definition = backLoader_->getDefinition();
    std::set<std::string> names;
    if (definition) definition->GetObjectsSet("Loc", names);
    if (back_) {
        areaFrame_->removeChild(back_);
        back_.reset();
    }
    std::shared_ptr<engine::Texture> texture;
    if (definition && names.count("back"))
        texture = definition->GetFirstTextureForObject("Loc", "back", "");
    if (texture) {
        back_ = GUISprite::spriteWithClientTexture(texture);
        back_->setSpriteScale(1.0f);
        back_->setDelegate(this, 0);
        back_->setSoundForAction(309, "");
        back_->setIsTransparent(true);
        // The clip, not the texture, decides the size on screen: a texture 512 wide for a clip
        // 1024 wide gets a scale of 2.
        TSWFAnimation animation(definition);
        animation.SetMovieClip("Loc", false, true);
        animation.SetObject("back");
        engine::Size const size = animation.GetSize();
        // A picture of no pixels keeps its own scale rather than dividing
        // by zero.
        float const w = back_->getSpriteWidth(), h = back_->getSpriteHeight();
        if (w > 0 && size.width > 0) back_->setSpriteScaleX(size.width / w);
        if (h > 0 && size.height > 0) back_->setSpriteScaleY(size.height / h);
        areaFrame_->addChild(back_, 1);
        // The order matters. setAreaSize may write the raw centre into the camera target,
        // setAreaScale applies the zoom, and only then is the target converted: x 800 at a root
        // scale of 0.75 becomes 600. backLoaded_ turns true afterwards, so aimAt_ calls from then
        // on convert for themselves and nothing is scaled twice.
        setAreaSize(back_->getWidth(), back_->getHeight());
        setAreaScale(scale_);
        cameraX_ = int(root_->getScaleX() * float(cameraX_));
        cameraY_ = int(float(getClientHeight()) - root_->getScaleY() * float(cameraY_));
        backLoaded_ = true;
        if (clientObject_) clientObject_->setIsVisible(true);
        setFlagPosition();
        checkFog();
    }
    World& world = World::sharedInstance();
    // The flag is cleared before the links are applied, so they are consumed once. This comes
    // after the conversion above because the links' focus point may aim the camera.
    if (linksPending_) {
        linksPending_ = false;
        auto const& links = world.user().getAreaLinks();
        initObjects(AmfLongMap<int>(links.begin(), links.end()));
    }
    auto gui = mainGui();
    // During a sea battle the loader stays up until onLoadFront, which hides it in either case.
    if (!seaFightRuns() && gui) gui->hideLoader();
    getAreaMapPtr()->setIsVisible(true);
    showTutorial();
    if (MusicPlayer::sharedInstance().isMusicEnabled()) loadMusic(false);
}

void GUIMainArea::onLoadFront() {
    frontLoaded_ = true;
    // For setFlagPosition the point 0, 0 means that there is no flag; SetFog, reached through
    // checkFog, fills in a real one.
    flagPosition_ = {0, 0};
    auto const& definition = frontLoader_->getDefinition();
    auto gui = mainGui();
    if (!seaFightRuns()) {
        if (seaFight_->getIsActive()) seaFight_->reset();
        checkFog();
    } else {
        if (gui) {
            gui->hideSeaFightWidgets();
            gui->checkTopPadsVisible(false);
        }
        // The scene gets its movie before it is shown and before the model is told to prepare the
        // view. A null definition is possible here, when no load was started.
        seaFight_->setDefinition(definition);
        seaFight_->setIsVisible(true);
        SeaFightModel::shared()->viewPrepare();
    }
    if (gui) gui->hideLoader();
    getAreaMapPtr()->refreshRazmapData(definition);
    DoMonitoringRoutine();
}

void GUIMainArea::setAreaSize(int w, int h) {
    // Only a target nobody has claimed is centred; a focus already chosen survives the resize.
    if (cameraPriority_ <= 0) {
        cameraX_ = w / 2;
        cameraY_ = h / 2;
    }
    root_->setContentSize({float(w), float(h)});
    areaFrame_->setWidthAndHeight(w, h);
    areaFrame_->setPosition(0, h, AnchorLeft | AnchorTop);
    surface_->setPosition(0, h, AnchorLeft | AnchorTop);
    // The frame was placed 8 units left of and below the picture, so 16 more in each direction
    // leave a border of 8 on every side.
    locFrame_->setWidthAndHeight(w + int(XY(16)), h + int(XY(16)));
    locFrame_->setIsVisible(true);
    refreshMinScale();
    if (back_) back_->setPosition(0, h, AnchorLeft | AnchorTop);
    getAreaMapPtr()->setPosition(0, h, AnchorLeft | AnchorTop);
    seaFight_->setPosition(0, h, AnchorLeft | AnchorTop);
    if (clientObject_) clientObject_->setPosition({0, float(h)});
    if (flashlight_->getIsVisible()) flashlightPosition_ = {float(w / 2), float(h / 2)};
    refreshFog();
}

void GUIMainArea::unloadMusic(bool atOnce) {
    // With the names forgotten, the next loadMusic sees a difference and requests the sounds
    // again, even for the same area.
    introUrl_.clear();
    ambientUrl_.clear();
    introPath_.clear();
    ambientPath_.clear();
    MusicPlayer::sharedInstance().stopMusic(atOnce);
}

void GUIMainArea::requestSound_(std::string const& url) {
    // The names come from the game data: only the game's own files and
    // hosts are read.
    if (!url.empty() && TAnimationsManager::isReadableName(url))
        ResourceManager::sharedInstance().readFile(url, ResourcesNeedData(ResourcesNeedData::No{}));
}

// Compares the record's names with those last requested, so repeated calls for the same sounds do
// not restart them. A new intro fetches both sounds; otherwise a changed ambient is fetched alone.
// After unloadMusic an area without an intro takes the second path, since both intro names are
// empty.
void GUIMainArea::loadMusic(bool ambientOnly) {
    std::string const& intro = area_.get<"soundIntro">();
    std::string const& ambient = area_.get<"soundAmbient">();
    if (!ambientOnly && introUrl_ != intro) {
        unloadMusic(false);
        introUrl_ = intro;
        ambientUrl_ = ambient;
        requestSound_(introUrl_);
        requestSound_(ambientUrl_);
        return;
    }
    if (ambientUrl_ == ambient) return;
    unloadMusic(false);
    introUrl_ = intro;
    ambientUrl_ = ambient;
    requestSound_(ambientUrl_);
}

// Fills the map either with everything the area has or with the links given; in the first mode the
// links are ignored and the camera is not aimed.
void GUIMainArea::initObjects(AmfLongMap<int> const& links) {
    AreaMap& map = *getAreaMapPtr();
    if (showAll_) {
        map.showAllForArea(getAreaId());
    } else {
        map.refreshLinks(links);
        if (auto point = map.getFocusPointOpt()) aimAt_(*point, 3);
        initFarmProfObjects();
        map.refreshFogOnObjects();
    }
    auto const& front = frontLoader_->getDefinition();
    // If the front movie is not prepared yet, onLoadFront passes its data to the map later.
    if (front && front->IsPrepared()) map.refreshRazmapData(front);
    for (auto const& object : pendingBattleground_) map.addSwfObject(object);
    // Emptied so that a second call, such as from switchAreaObjects, does not add the same objects
    // again.
    pendingBattleground_.clear();
}

void GUIMainArea::switchAreaObjects() {
    showAll_ = !showAll_;
    auto const& links = World::sharedInstance().user().getAreaLinks();
    initObjects(AmfLongMap<int>(links.begin(), links.end()));
}
