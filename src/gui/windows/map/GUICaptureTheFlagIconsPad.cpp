/*
 * Lays icons over a map for a capture-the-flag battle, one for each area that has a position on
 * it. The pad's setData creates and places the icons; from then on each icon listens to the model
 * itself and shows or hides its two flags and its team figure for its own area. The pad takes no
 * part in those updates. Pushing the figure opens a popup listing the participants in that area.
 */
#include "gui/windows/map/GUICaptureTheFlagIconsPad.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUISprite.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/chat/GUIChatUsersList.h"
#include "gui/windows/map/GUIMap.h"
#include "templates/AreaTemplates.h"
#include "templates/MapTemplates.h"
#include "user/BgVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// A participant left, an attribute changed, a participant's area or score.
constexpr int kFlagEvents[] = {78, 80, 81};

std::shared_ptr<GUISprite> flagSprite(char const* picture, char const* hint) {
    auto sprite = GUISprite::spriteWithName(picture);
    sprite->setTextAlt(Morvik::translate(hint), true);
    return sprite;
}

} // namespace

// Undoes the registration made in init_construct, code for code. The listener was given as a raw
// pointer, so an icon left registered could be called after its destruction.
GUICaptureTheFlagIcon::~GUICaptureTheFlagIcon() {
    for (int code : kFlagEvents) Model::sharedInstance()->removeEventListener(Evt(code), this);
}

// The sprites have to exist before the two updates, which use them unchecked, and the listeners
// are added last so that an event meets a finished icon.
void GUICaptureTheFlagIcon::init_construct() {
    GUIFrame::init_construct();
    redFlag_ = flagSprite("static/data/gui/icons/captureTheFlag/redFlagNormal.png",
                          "Красный флаг находится здесь");
    blueFlag_ = flagSprite("static/data/gui/icons/captureTheFlag/blueFlagNormal.png",
                           "Синий флаг находится здесь");
    fighters_ = flagSprite("static/data/gui/map/man_green.png", "Показать команду");
    // The flags take touches so that their hints can be called up.
    redFlag_->setIsTransparent(false);
    blueFlag_->setIsTransparent(false);
    // Makes this icon the receiver of the figure's push, which onWidgetAction handles.
    fighters_->setDelegate(this, 0);
    setLayout(LayoutRow, int(XY(4)));
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    addWidget(redFlag_);
    addWidget(fighters_);
    addWidget(blueFlag_);
    // Sets the first state from the current battle, without waiting for an event.
    updateUsers();
    updateStatus();
    for (int code : kFlagEvents) Model::sharedInstance()->addEventListener(Evt(code), this);
}

void GUICaptureTheFlagIcon::updateUsers() {
    UserVO const& user = World::sharedInstance().user();
    if (!user.isBgCaptureTheFlag()) return;
    bool others = false;
    // Looks for one participant in this area other than the player, told apart by nick; the first
    // found settles it.
    for (auto const& [id, member] : user.getBg().getUsers())
        if (member.get<"areaId">() == areaId_ && member.getNick() != user.getNick()) {
            others = true;
            break;
        }
    fighters_->setIsVisible(others);
}

void GUICaptureTheFlagIcon::updateStatus() {
    UserVO const& user = World::sharedInstance().user();
    if (!user.isBgCaptureTheFlag()) return;
    BgVO const& bg = user.getBg();
    // The attribute is read as an area id: if BlueFlagSteal is 12, the blue flag shows on the icon
    // of area 12. The flags are tested separately, so one icon can show both.
    blueFlag_->setIsVisible(Utils::toIntClamped(bg.getAttr("BlueFlagSteal")) == areaId_);
    redFlag_->setIsVisible(Utils::toIntClamped(bg.getAttr("RedFlagSteal")) == areaId_);
}

void GUICaptureTheFlagIcon::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    int const code = int(evt);
    // Whichever of the three codes arrives, both updates run, as the event's data is not examined.
    // A code added to kFlagEvents has to be added here too.
    if (code == 78 || code == 80 || code == 81) {
        updateUsers();
        updateStatus();
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUICaptureTheFlagIcon::onWidgetAction(GUIWidget* sender, int tag, int evt,
                                           WidgetParam param) {
    if (evt == EvtWidgetPush && sender == fighters_.get()) {
        auto list = GUIMap::usersListPopupContent(6);
        // The list is narrowed to this area before the popup opens.
        list->setAreaIdForMap(areaId_);
        Gui::PopupParams params(3, list, fighters_);
        params.pointAtOwnerCenter = true;
        params.detachKeyboard = true;
        WindowsScreenPort::currentOrNone()->openPopup(params);
    }
    GUIFrame::onWidgetAction(sender, tag, evt, param);
}

void GUICaptureTheFlagIconsPad::setData(int mapId, float scale) {
    // A repeated id changes nothing, even with another scale; after clearData the same map is
    // built anew.
    if (mapId == mapId_) return;
    // Must come before the assignment below, because clearData sets mapId_ to 0.
    clearData();
    mapId_ = mapId;
    World& world = World::sharedInstance();
    if (Map const* map = world.getMapById(mapId)) {
        double const height = map->get<"height">();
        // The size and the icon positions use the same doubling and scale, which keeps the icons
        // aligned with the map.
        setWidthAndHeight(Utils::toIntClamped(double(XY(float(2.0 * map->get<"width">()))) * scale),
                          Utils::toIntClamped(double(XY(float(2.0 * height))) * scale));
        for (auto const& [id, area] : world.getAreas()) {
            double const posX = area.get<"mapPosX">(), posY = area.get<"mapPosY">();
            // A 0 in either coordinate means the area has no place on the map.
            if (area.get<"mapId">() != mapId || posX == 0 || posY == 0) continue;
            auto icon = GUICaptureTheFlagIcon::captureTheFlagIcon(int(id));
            // The vertical coordinate is flipped: with height 300 and mapPosY 100, the icon starts
            // from 200, doubled to 400 before scaling. The shift of 28 is added after scaling, so
            // it stays the same at any scale.
            icon->setPosition(
                Utils::toIntClamped(double(XY(float(2 * posX))) * scale + double(XY(28))),
                Utils::toIntClamped(2.0 * double(XY(float(height - posY))) * scale -
                                    double(XY(28))),
                AnchorCenterX | AnchorTop);
            addWidget(icon);
        }
    }
    // Reached for an unknown map id as well, in which case the pad opens without icons.
    open();
}

void GUICaptureTheFlagIconsPad::clearData() {
    mapId_ = 0;
    removeAllWidgets(false);
    close();
}
