// The location screen's taps, pinches, wheel and hover; its zoom; the camera
// target of followed objects; the per-frame update and the events.
#include "area/scene/GUIMainArea.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/audio/MusicPlayer.h"
#include "app/bus/EventRead.h"
#include "app/platform/MorvikPlatforms.h"
#include "area/map/AreaMap.h"
#include "area/map/SwfObject2.h"
#include "area/scene/AreaSeaFight.h"
#include "battle/sea/SeaFightModel.h"
#include "gui/controls/GUISprite.h"
#include "gui/main/MainGUI.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kClick = 309, kDrag = 310, kRelease = 311, kDoubleTap = 313, kPinch = 314,
              kHover = 338, kWheel = 339;

} // namespace

// Drags of the flashlight are taken first, and events of other widgets go to the base class. The
// screen's own events end here and are not passed on.
void GUIMainArea::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (sender == flashlight_.get() && evt == kDrag) {
        onFlashlightMoved_();
        return;
    }
    if (sender != this) {
        GUIArea::onWidgetAction(sender, eventId, evt, param);
        return;
    }
    engine::Point const p{float(param.x), float(param.y)};
    AreaMap& map = *getAreaMapPtr();
    switch (evt) {
    case kClick: {
        // Settling the camera stops a running slide, so the screen does not move away under the
        // finger.
        cameraSettled_ = true;
        auto object = map.selectObject(p, false);
        // During an active sea fight the tap goes to both the map and the fight. A tap on an empty
        // spot passes a null object on to selectObject.
        if (seaFight_->getIsActive()) seaFight_->selectObject(p);
        selectObject(object, false);
        // Zero means that no pinch has begun, so the next pinch event sets a new reference
        // distance.
        pinchDistance_ = 0;
        break;
    }
    case kDrag:
    case kRelease:
        cameraSettled_ = true;
        pinchDistance_ = 0;
        break;
    case kDoubleTap: {
        cameraSettled_ = true;
        auto object = map.selectObject(p, false);
        if (seaFight_->getIsActive()) seaFight_->selectObject(p);
        if (object) {
            selectObject(object, true);
            pinchDistance_ = 0;
        } else {
            // A double tap on an empty spot zooms in, or out if the scale is already at its
            // maximum. The -1 is not counted down in clientUpdate, so this zoom runs until it
            // meets a limit.
            zoomDirection_ = scale_ < maxScale_ ? 1.0f : -1.0f;
            zoomRemaining_ = -1;
        }
        break;
    }
    case kPinch: {
        // An animated zoom goes on undisturbed; a pinch during it is ignored.
        if (zoomDirection_ != 0) break;
        cameraSettled_ = true;
        float const value = param.value;
        // The first event of a pinch has nothing to compare with and changes no scale.
        if (pinchDistance_ == 0) {
            pinchDistance_ = int(value);
            break;
        }
        // Measured in float: whole units of 200 would drop every step below
        // 200 units of finger travel.
        int const d = int(float(pinchDistance_) - value);
        // From 300 to 340 units d is -40 and the scale grows by 0.2. The reference moves only with
        // a whole unit of travel, so slower movement adds up instead of getting lost.
        if (d != 0) {
            pinchDistance_ = int(value);
            setAreaScale(scale_ + float(d) / -200.0f);
        }
        break;
    }
    case kHover:
        // Just stored here; clientUpdate tests what lies under the point.
        if (getIsMouseOver()) hover_ = p;
        break;
    case kWheel:
        cameraSettled_ = true;
        // Each wheel event sets the remaining zoom to 0.1 again, so quick turns do not add up to a
        // longer zoom.
        zoomDirection_ = param.value > 0 ? 1.0f : -1.0f;
        zoomRemaining_ = 0.1f;
        break;
    default:
        break;
    }
}

// Keeps the dragged flashlight wholly inside the screen and remembers its centre in areaFrame_
// coordinates. setAreaScale uses that point to put it back after a zoom, and clientUpdate hands it
// to the shader.
void GUIMainArea::onFlashlightMoved_() {
    int const w = flashlight_->getWidth(), h = flashlight_->getHeight();
    int const W = getWidth(), H = getHeight();
    // A flashlight 200 wide on a screen 1000 wide may have its centre from 100 to 900. On a screen
    // narrower than the flashlight the outer max wins and gives w / 2.
    int x = std::max(w / 2, std::min(W - w / 2, flashlight_->getLeft() + w / 2));
    int y = std::max(h / 2, std::min(H - h / 2, flashlight_->getBottom() + h / 2));
    flashlight_->setPosition(x, y, AnchorCenterX | AnchorCenterY);
    engine::Point const centre{float(flashlight_->getWidth()) / 2,
                               float(flashlight_->getHeight()) / 2};
    // Has to follow setPosition, since the conversion starts from the flashlight's corrected
    // place.
    flashlightPosition_ = areaFrame_->convertToNodeSpace(flashlight_->convertToWorldSpace(centre));
}

// The map, the sea fight and the area frame are all told of the touches, whatever the others do
// with them. The result is the base class's alone; the same holds for moved and ended touches.
bool GUIMainArea::touchesBegan(engine::TouchSet const& touches) {
    getAreaMapPtr()->touchesBegan(touches);
    seaFight_->touchesBegan(touches);
    areaFrame_->touchesBegan(touches);
    return GUIArea::touchesBegan(touches);
}

bool GUIMainArea::touchesMoved(engine::TouchSet const& touches) {
    getAreaMapPtr()->touchesMoved(touches);
    seaFight_->touchesMoved(touches);
    areaFrame_->touchesMoved(touches);
    return GUIArea::touchesMoved(touches);
}

bool GUIMainArea::touchesEnded(engine::TouchSet const& touches) {
    getAreaMapPtr()->touchesEnded(touches);
    seaFight_->touchesEnded(touches);
    areaFrame_->touchesEnded(touches);
    return GUIArea::touchesEnded(touches);
}

// Brings the node, the widget size and the flashlight in line with one scale. Content of 1000 by
// 600 at 1.2 makes the widget 1200 by 720 with the root at its centre, 600 and 360.
void GUIMainArea::setAreaScale(float s) {
    // std::clamp needs a lower bound that is not above the upper one; the inner max ensures this.
    scale_ = std::clamp(s, minScale_, std::max(minScale_, maxScale_));
    root_->setScale(scale_);
    engine::Size const content = root_->getContentSize();
    setWidthAndHeight(int(content.width * scale_), int(content.height * scale_));
    root_->setPosition({float(getWidth()) / 2, float(getHeight()) / 2});
    // The remembered point is in areaFrame_ coordinates, so it is converted after the new scale
    // and size are in place. The flashlight's side follows the scale, 200 units at scale 1.
    if (flashlight_->getIsVisible()) {
        engine::Point const at =
            convertToNodeSpace(areaFrame_->convertToWorldSpace(flashlightPosition_));
        flashlight_->setPosition(int(at.x), int(at.y), AnchorCenterX | AnchorCenterY);
        flashlight_->setWidthAndHeight(int(scale_ * 200), int(scale_ * 200));
    }
}

void GUIMainArea::refreshMinScale() {
    float const rootWidth = root_->getContentSize().width;
    GUIFrame* parent = getParentFrame();
    float f = 1;
    // A root of no width (no back yet) would give an infinite factor: the
    // limits stay those of an unscaled location until a picture is there.
    if (parent && rootWidth > 0) f = float(parent->getWidth()) / rootWidth;
    // A frame 1200 wide over a picture 1000 wide gives f = 1.2 and limits of 0.9 and 1.8. A scale
    // of 0.5 then becomes their middle, 1.35. Only scale_ changes here; the node and the widget
    // size follow with the next setAreaScale.
    minScale_ = 0.75f * f;
    maxScale_ = 1.5f * f;
    if (scale_ < minScale_ || scale_ > maxScale_) scale_ = (minScale_ + maxScale_) / 2;
}

// Only starts the zoom; clientUpdate carries it out over the following frames. The amount is in
// units of scale, and one of zero or less runs to the limit, as for zoomOut.
void GUIMainArea::zoomIn(float amount) {
    zoomRemaining_ = amount;
    zoomDirection_ = 1;
    cameraSettled_ = true;
}

void GUIMainArea::zoomOut(float amount) {
    zoomRemaining_ = amount;
    zoomDirection_ = -1;
    cameraSettled_ = true;
}

void GUIMainArea::followCameraToPosition(engine::Point const& point) {
    // The target is counted from the screen's left and bottom, while the point's y is counted from
    // the top and is negative below it: -100 at scale 1.5 and height 900 gives 750. Without a
    // background the point is kept unscaled, with the sign of y turned.
    if (backLoaded_) {
        cameraX_ = int(point.x * root_->getScaleX());
        cameraY_ = int(point.y * root_->getScaleY() + float(getClientHeight()));
    } else {
        cameraX_ = int(point.x);
        cameraY_ = int(-point.y);
    }
    // Sets the camera going again: moveCamera_ heads for the target only while it is not settled.
    cameraSettled_ = false;
    cameraPriority_ = 4;
    smoothMoving_ = true;
}

void GUIMainArea::clientUpdate(float dt) {
    backLoader_->update();
    frontLoader_->update();

    // Runs once for a preloader, since a prepared definition fails the test. The file name is
    // compared because the definition may still be that of an earlier preloader.
    if (preloaderDefinition_ && preloaderId_ > 0 && !preloaderDefinition_->IsPrepared() &&
        preloaderDefinition_->GetFileName() == preloaderSwf_ && preloaderDefinition_->IsLoaded()) {
        preloaderDefinition_->PrepareTextures();
        if (auto gui = World::sharedInstance().gui()) gui->showPreloaderById(preloaderId_);
    }

    if (zoomDirection_ != 0) {
        float const step = zoomSpeed_ * dt;
        scale_ += step * zoomDirection_;
        // The last step is not shortened: with steps of 0.03 a remaining 0.1 takes four of them
        // and changes the scale by 0.12. A negative remainder skips this block and leaves the end
        // to the limits below.
        if (zoomRemaining_ > 0) {
            zoomRemaining_ -= step;
            if (zoomRemaining_ <= 0) {
                zoomRemaining_ = 0;
                zoomDirection_ = 0;
            }
        }
        if (zoomDirection_ > 0 && scale_ >= maxScale_) {
            scale_ = maxScale_;
            zoomDirection_ = 0;
        } else if (zoomDirection_ < 0 && scale_ <= minScale_) {
            scale_ = minScale_;
            zoomDirection_ = 0;
        }
        // Runs even if the zoom has just ended above, so that its last step is shown too.
        setAreaScale(scale_);
    }

    if (musicState_ == 1) {
        MusicPlayer& music = MusicPlayer::sharedInstance();
        // Paths are filled in by event 294 and cleared once used, so a track is not started again
        // on the next frame. The ambient track waits until nothing else is playing.
        if (!introPath_.empty()) {
            music.playMusic(introPath_, false);
            introPath_.clear();
        } else if (!ambientPath_.empty() && !music.isMusicPlaying()) {
            music.playMusic(ambientPath_, true);
            ambientPath_.clear();
        }
    }

    // Tested on each update and not just when the pointer moves, so the cursor is also right when
    // something changes under a still pointer. A point of 0, 0 stands for no hover.
    if (getIsMouseOver() && hover_.x > 0 && hover_.y > 0) {
        auto object = getAreaMapPtr()->selectObject(hover_, true);
        MorvikPlatforms::setHandCursor(object ? 1 : 0);
    }

    if (getIsVisible()) {
        // The frame is made visible just long enough to be captured into surface_, then hidden
        // again.
        areaFrame_->setIsVisible(true);
        engine::Rect rect;
        surface_->refreshWithContentOfWidget(areaFrame_.get(), rect);
        areaFrame_->setIsVisible(false);
        if (flashlight_->getIsVisible()) {
            if (auto const& surface = surface_->getSurfaceTexture()) {
                auto const texture = surface->getSprite()->getTexture();
                float const tw = texture ? float(texture->getPixelsWide()) : 0;
                float const th = texture ? float(texture->getPixelsHigh()) : 0;
                // The shader takes fractions of the texture, and a size of zero would mean
                // dividing by it. On a texture 1024 wide a centre at 512 becomes 0.5 and the
                // radius 190 / 1024.
                if (tw > 0 && th > 0) {
                    surface_->setCustomUniform2f("center", flashlightPosition_.x / tw,
                                                 flashlightPosition_.y / th);
                    surface_->setCustomUniform2f("aspect", tw / th, 1);
                    surface_->setCustomUniform1f("radius", 190 / tw);
                }
            }
        }
    }
    GUIArea::clientUpdate(dt);
}

void GUIMainArea::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    switch (int(evt)) {
    case 90: {
        auto const& sea = SeaFightModel::shared();
        // The fight's view is prepared once, and not before the front has loaded, because its
        // definition comes from the front loader.
        if (frontLoaded_ && !sea->getViewPrepared()) {
            seaFight_->setDefinition(frontLoader_->getDefinition());
            seaFight_->setIsVisible(true);
            sea->viewPrepare();
        }
        break;
    }
    case 294: {
        if (!getEventData<bool>(data, "success", false)) break;
        std::string const url = getEventData<std::string>(data, "url", "");
        std::string const path = getEventData<std::string>(data, "fullPath", "");
        // The address is compared with the ones now wanted, so a late download for an earlier
        // location is dropped. Just the path is stored; clientUpdate starts the playback.
        if (!introUrl_.empty() && url == introUrl_)
            introPath_ = path;
        else if (!ambientUrl_.empty() && url == ambientUrl_)
            ambientPath_ = path;
        break;
    }
    case 292: {
        if (!getEventData<bool>(data, "success", false) || preloaderId_ <= 0) break;
        std::string const url = getEventData<std::string>(data, "url", "");
        // Takes the file only if it is the preloader now wanted. The definition is not used yet:
        // clientUpdate waits until it reports itself loaded.
        if (url.empty() || url != preloaderSwf_) break;
        auto bytes = getEventData<std::shared_ptr<engine::Data>>(data, "data", nullptr);
        if (bytes)
            preloaderDefinition_ =
                TAnimationsManager::GetSharedInstance().addDefinition(bytes, preloaderSwf_);
        break;
    }
    default:
        break;
    }
    GUIArea::onEvent(evt, sender, data);
}

void GUIMainArea::setIsMouseOver(bool over) {
    GUIArea::setIsMouseOver(over);
    // Asks the base class for the state it settled on instead of trusting the argument.
    if (getIsMouseOver()) return;
    hover_ = {0, 0};
    MorvikPlatforms::setHandCursor(0);
    // Repeats the hover test at 0, 0 in place of the last pointer position.
    getAreaMapPtr()->selectObject({0, 0}, true);
}

GUIWidget* GUIMainArea::getModuleByName(std::string const& name, bool recursive, bool visibleOnly) {
    // The map's modules come first, so one of the same name in the widget tree is found only if
    // the map has none.
    if (GUIWidget* found = getAreaMapPtr()->getModuleByName(name, recursive, visibleOnly))
        return found;
    return GUIArea::getModuleByName(name, recursive, visibleOnly);
}

bool GUIMainArea::isReadyForTutorial() {
    return backLoaded_ && GUIArea::isReadyForTutorial();
}

void GUIMainArea::suspend() {
    // A second call in a row does nothing, so the objects and the music are not suspended twice;
    // resume guards itself in the same way.
    if (musicState_ == 2) return;
    musicState_ = 2;
    if (clientObject_) clientObject_->suspend();
    // Zero is passed where GUISubAreaWindow passes the id of a sub-area.
    getAreaMapPtr()->suspend(0);
    unloadMusic(true);
}

void GUIMainArea::resume() {
    if (musicState_ == 1) return;
    musicState_ = 1;
    if (clientObject_) clientObject_->resume();
    getAreaMapPtr()->resume(0);
    if (MusicPlayer::sharedInstance().isMusicEnabled()) loadMusic(true);
}

// Has the effect of a single tap on the object; false means that the map has none with this link.
bool GUIMainArea::selectObjectByAreaLinkId(int id) {
    auto object = getAreaMapPtr()->getObjectByAreaLinkId(id);
    if (!object) return false;
    selectObject(object, false);
    return true;
}

// When there is no such object, out is left as it was.
bool GUIMainArea::getAreaLinkPosition(int id, engine::Point& out) const {
    auto const& map = getAreaMapPtr();
    auto object = map->getObjectByAreaLinkId(id);
    if (!object) return false;
    out = map->convertToGUISpace(object->getPosition());
    return true;
}

void GUIMainArea::unselectAllObjects() {
    getAreaMapPtr()->unselectAllObjects(false);
}

void GUIMainArea::updateBotLevelColor() {
    getAreaMapPtr()->refreshLevelColor();
}
