/*
 * Builds and draws one row of the links list. A caller fills the row through setData, or through
 * setStringData when the row stands for a ship, and the row looks up its title, icon and colours
 * in the world and user records. Touch and hover swap two tilesets laid over each other, while
 * clientUpdate pulses the icon and drawNodeContent fades the follow arrow near the edges of the
 * clip band. The arrow's visible flag is the shared state that tells others whether the row is
 * pointed at. The helpers at the top hold the arithmetic and the choice of icon files.
 */
#include "area/links/GUILinkButton.h"

#include "app/platform/XY.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/AreaRecords.h"
#include "resources/cache/Image.h"
#include "templates/AreaTemplates.h"
#include "templates/FeatureSettings.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Morvik::Area {

// The overshoot is carried into the next phase instead of being dropped, so the rhythm does not
// drift with the frame rate: at time 0.9 with a period of 1, a dt of 0.2 gives 0.1 and turns the
// direction round. The clamp keeps the value within a byte before the narrowing cast.
std::uint8_t IconPulse::step(float dt) {
    time += dt;
    if (time > period) {
        time -= period;
        fadingOut = !fadingOut;
    }
    float const value = fadingOut ? Utils::interpolate(255.0f, 50.2f, time, period)
                                  : Utils::interpolate(50.0f, 255.0f, time, period);
    return static_cast<std::uint8_t>(std::clamp(int(value), 0, 255));
}

// World y grows upwards, so clipY is the band's lower edge. For a row 40 high at y 100 the quarter
// is 10: a lower edge at 105 gives (100 + 10 - 105) / 10 = 0.5, returned as 127, and at 110 the
// arrow is gone. The upper edge mirrors this from the row's last quarter. A row crossed by neither
// edge gets 255.
std::uint8_t arrowEdgeOpacity(float clipY, float clipHeight, float rowY, float rowHeight) {
    // Keeps the divisions by a quarter of the height below away from zero.
    if (rowHeight <= 0) return 255;
    float const quarter = 0.25f * rowHeight;
    float opacity = 1;
    float const clipTop = clipY + clipHeight;
    if (rowY < clipY && clipY < rowY + rowHeight)
        opacity = (rowY + quarter - clipY) / quarter;
    else if (rowY < clipTop && clipTop < rowY + rowHeight)
        opacity = (clipTop - (rowY + 3 * quarter)) / quarter;
    return static_cast<std::uint8_t>(std::clamp(opacity, 0.0f, 1.0f) * 255);
}

// Dots, slashes and capitals fail, so a name cannot lead out of the icon folder. An empty name
// passes, because all_of holds for an empty range.
bool isIconName(std::string const& name) {
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace Morvik::Area

namespace {

using Morvik::Area::isIconName;

constexpr char kIcons[] = "static/data/gui/icons/";

struct Scheme {
    char const* tileset;
    engine::Color3B text;
};

// The order of the tests matters: a passage leading to the clan hall has the group "location" but
// must fall through to the blue strip with orange text. A group not listed gets an empty tileset
// name and black text.
Scheme schemeOf(std::string const& group, bool clanRow) {
    if (group == "location" && !clanRow) return {"green", {170, 255, 102}};
    if (clanRow || group == "clanhall") return {"blue", {255, 127, 0}};
    if (group == "npc") return {"yellow", {255, 221, 51}};
    if (group == "store" || group == "instance" || group == "sea" || group == "ship" ||
        group == "shipInvite")
        return {"blue", {119, 238, 255}};
    return {"", {0, 0, 0}};
}

std::string icon(std::string const& name) {
    return std::string(kIcons) + name + ".png";
}

// The player's area links map a link id to a quest status number, which the "questStatus" enum
// turns into a name. A link not in the map, a status below 1 or a name not listed here gives no
// icon.
std::string npcIcon(int linkId) {
    auto const& links = World::sharedInstance().user().getAreaLinks();
    auto const found = links.find(linkId);
    if (found == links.end() || found->second < 1) return "";
    std::string const name = World::sharedInstance().getEnum("questStatus", found->second);
    if (name == "goalReached") return icon("goldQuestion");
    if (name == "goalReachedReusable") return icon("blueQuestion");
    if (name == "available") return icon("goldExclamation");
    if (name == "availableReusable" || name == "availableTalk") return icon("blueExclamation");
    return "";
}

// The clan-hall test comes first, so such a link shows the hall's icon whatever its group is.
std::string linkIcon(AreaLink const& link, bool clanRow, int linkId) {
    if (clanRow) return icon("clanhall");
    std::string const& group = link.getGroup();
    if (group == "location") {
        std::string const& name = link.getLocIcon();
        if (name == "portal") return icon("locPortal");
        if (name == "zoom") return icon("locZoom");
        // The direction becomes part of the file name, for example "tr" gives arrtr.png; a name
        // with other characters gives no icon.
        return isIconName(name) ? std::string(kIcons) + "arr" + name + ".png" : "";
    }
    if (group == "npc") return npcIcon(linkId);
    if (group == "store") return icon("locBlueBuildingIcon");
    if (group == "instance") return icon("instance");
    if (group == "sea") return icon("swim");
    return "";
}

} // namespace

GUILinkButton::GUILinkButton(int width) : GUIFrame(width, 0) {}

GUILinkButton::~GUILinkButton() = default;

// The wide left margin keeps the title clear of the icon, which setData centres at half of
// getClientLeft().
void GUILinkButton::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setClientMargin(int(XY(64)), 0, int(XY(8)), 0);
    setIsTransparent(false);
}

// May run again on the same row: the icon, title view and arrow are created once and then reused,
// while the texts, colours and files are set anew. For the ship groups stringData_ must already
// hold the ship id.
void GUILinkButton::setData(int id, std::string const& group) {
    World& world = World::sharedInstance();
    group_ = group;
    AreaLink const* link = world.getAreaLinkById(id);
    int const clanHall = world.getClanSettings().get<"clanHallAreaTplId">();
    bool const clanRow = link && link->getToId() == clanHall;
    Scheme const scheme = schemeOf(group, clanRow);
    tilesetColor_ = scheme.tileset;
    textColor_ = scheme.text;

    std::string const prefix =
        std::string("static/data/gui/tilesets/arealinks/btn_") + scheme.tileset;
    auto dark = addTileset(Tileset::tilesetWithPattern(0, prefix + "_dark"));
    addTileset(Tileset::tilesetWithPattern(1, prefix + "_light"));
    // The row is constructed with height 0 and takes its height from the strip. This has to come
    // before the icon and arrow are placed, since both are centred on getHeight() / 2.
    if (dark) setHeight(dark->getTilesetHeight());
    hideTileset(1);

    if (!icon_) {
        icon_ = GUISprite::spriteWithName("");
        icon_->setIsPined(true);
        addWidget(icon_);
    }
    icon_->setPosition(getClientLeft() / 2, getHeight() / 2, AnchorCenterX | AnchorCenterY);
    if (!title_) {
        title_ = GUICustomRichTextView::customRichText(engine::Size(float(getClientWidth()), 0));
        title_->setIsAutoHeight(true);
        addWidget(title_);
    }
    TextDecoration decoration(true, "static/data/font/normal.fnt", textColor_);
    decoration.align = 0;
    title_->pushDecoration(decoration);
    if (!arrow_) {
        arrow_ = ActionPointer::actionPointer(ActionPointer::Right, XY(2));
        arrow_->setIsPined(true);
        arrow_->setDelegate(this, 0);
        arrow_->setIsVisible(false);
        addWidget(arrow_);
    }
    // The negative x puts the arrow outside the row, to the left of its edge.
    arrow_->setPosition(-int(XY(20)), getHeight() / 2, AnchorRight | AnchorCenterY);
    setId(id);
    setModuleName("button_link_" + std::to_string(id));

    blinking_ = false;
    std::string title;
    // A ship, invitation, area or link that is not found leaves the title empty instead of keeping
    // the one from an earlier call.
    iconFile_.clear();
    UserVO const& user = world.user();
    if (group == "ship") {
        if (ShipVO const* ship = user.getDock().getShipById(stringData_)) {
            title = ship->getTitle();
            iconFile_ = icon("ship");
        }
    } else if (group == "shipInvite") {
        if (ShipInviteVO const* invite = user.getDock().getInviteByShipId(stringData_)) {
            title = invite->get<"title">();
            iconFile_ = icon("ship");
        }
    } else if (group == "clanhall") {
        iconFile_ = icon("clanhall");
        if (Area const* area = world.getAreaById(id)) title = area->get<"title">();
        setTextAlt(Morvik::translate("Телепортироваться в локацию") + ":\n" +
                       Utils::escapeMarkup(title),
                   true);
    } else if (link) {
        title = link->getTitle();
        iconFile_ = linkIcon(*link, clanRow, id);
        if (!clanRow && link->getGroup() == "npc") blinking_ = true;
    }
    // Titles are data and player texts: they show as written.
    title_->setText(Utils::escapeMarkup(title), 0, false);
    icon_->setSprite(iconFile_, false);
}

// The ship id is stored first because setData reads it to find the ship or invitation; the numeric
// id of such a row is 0.
void GUILinkButton::setStringData(std::string const& data, std::string const& group) {
    stringData_ = data;
    setData(0, group);
}

// Touch and hover count alike, so ending one while the other lasts keeps the light strip.
void GUILinkButton::updateColors() {
    bool const lit = getIsTouched() || getIsMouseOver();
    if (lit) {
        hideTileset(0);
        showTileset(1);
    } else {
        hideTileset(1);
        showTileset(0);
    }
}

void GUILinkButton::setIsTouched(bool touched) {
    GUIFrame::setIsTouched(touched);
    updateColors();
}

void GUILinkButton::setIsMouseOver(bool over) {
    GUIFrame::setIsMouseOver(over);
    updateColors();
    if (onMouseOver_) onMouseOver_(over);
}

// A given name picks the file directly, "talk" giving talkActionIcon.png. An empty name lets the
// row decide: passages and instances get the move icon, other rows none. The arrow is shown even
// when the file is empty, so isPointed() is true after this call.
std::string GUILinkButton::setupIconArrow(std::string const& icon) {
    std::string file;
    if (!icon.empty()) {
        if (isIconName(icon)) file = "static/data/gui/follow/" + icon + "ActionIcon.png";
    } else if (AreaLink const* link = World::sharedInstance().getAreaLinkById(getId())) {
        if (link->getGroup() == "location" || link->getGroup() == "instance")
            file = "static/data/gui/follow/moveActionIcon.png";
    }
    if (arrow_) {
        arrow_->setIcon(file);
        arrow_->playAnim();
        arrow_->setIsVisible(true);
        arrow_->setOpacity(255);
    }
    return file;
}

void GUILinkButton::removeIconArrow() {
    if (!arrow_) return;
    arrow_->setIcon("");
    arrow_->stopAnim();
    arrow_->setIsVisible(false);
}

bool GUILinkButton::isPointed() const {
    return arrow_ && arrow_->getIsVisible();
}

void GUILinkButton::clientUpdate(float dt) {
    if (blinking_ && icon_) icon_->setOpacity(pulse_.step(dt));
    GUIFrame::clientUpdate(dt);
}

// The opacity is worked out on each draw, because scrolling moves the row under the clip band
// without any call to the row.
void GUILinkButton::drawNodeContent() {
    if (arrow_ && arrow_->getIsVisible()) {
        engine::Rect const clip = Image::getClipRect();
        float const y = convertToWorldSpace({0, 0}).y;
        arrow_->setOpacity(
            Morvik::Area::arrowEdgeOpacity(clip.origin.y, clip.size.height, y, float(getHeight())));
    }
    GUIFrame::drawNodeContent();
}

// A push on the arrow is passed on as the row's own, so tapping the arrow acts like tapping the
// row.
void GUILinkButton::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam param) {
    if (arrow_ && sender == arrow_.get() && evt == EvtWidgetPush)
        dispatchAction(EvtWidgetPush, param);
}
