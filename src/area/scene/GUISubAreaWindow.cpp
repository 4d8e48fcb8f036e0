/*
 * Opens a sub-area in a window and draws its part of the location's AreaMap there.
 * openWithSubAreaId wakes the objects on the map, then lets the view look up the record and start
 * loading the picture. The view's clientUpdate drives the loader, whose completion puts the
 * background in place, while the window's own clientUpdate moves the map's objects. The
 * description goes the other way, from the view up to its parent window. Drawing and tapping share
 * scale_, one applying it and the other undoing it.
 */
#include "area/scene/GUISubAreaWindow.h"

#include "animation/swf/TSWFAnimations.h"
#include "app/platform/XY.h"
#include "area/map/AreaMap.h"
#include "area/scene/AreaClientData.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIAlert.h"
#include "platform/engine/MatrixStack.h"
#include "templates/AreaTemplates.h"
#include "world/World.h"

#include <set>

namespace {

constexpr int kClick = 309;

// Null for id 0 and for an id the world does not know, so callers check the result.
SubArea const* subAreaRecord(int id) {
    return id ? World::sharedInstance().getSubAreaById(id) : nullptr;
}

} // namespace

// ---- GUISubArea ----

GUISubArea::GUISubArea(std::shared_ptr<AreaMap> map)
    : GUIArea(std::move(map)), loader_(std::make_unique<TSWFLoader>()), scale_(XY(2)) {}

GUISubArea::~GUISubArea() = default;

void GUISubArea::init_construct() {
    GUIArea::init_construct();
    // The view is its own delegate, which is why its taps reach onWidgetAction with itself as the
    // sender.
    setDelegate(this, 0);
    setIsClipChildren(true, true);
}

std::string GUISubArea::getTitle() const {
    SubArea const* record = subAreaRecord(subAreaId_);
    return record ? record->get<"title">() : std::string();
}

void GUISubArea::initWithSubAreaId(int id) {
    SubArea const* record = subAreaRecord(id);
    // An unknown id changes nothing: the sub-area set before stays.
    if (!record) return;
    subAreaId_ = id;
    // A size that yields no value leaves the view as large as it was. With scale_ at 2, a size of
    // 300 by 200 makes it 600 by 400.
    if (auto size = Morvik::Area::subAreaSize(record->get<"size">()))
        setWidthAndHeight(int(scale_ * float(size->first)), int(scale_ * float(size->second)));
    std::string const& description = record->get<"description">();
    if (!description.empty())
        if (auto* window = dynamic_cast<GUISubAreaWindow*>(getParentFrame()))
            window->setDescription(description);
    // The loader belongs to the view and keeps this callback. A shared pointer in it would keep
    // the view alive through its own member.
    std::weak_ptr<GUIFrame> self = this_frame();
    loader_->setOnLoadCompleteFunc([self] {
        if (auto view = std::static_pointer_cast<GUISubArea>(self.lock()))
            view->CreateMapDefinitions();
    });
    std::string const& back = record->get<"areaBack">();
    // Started after the callback is set, so that the completion is not missed. The "swf" file is
    // the fallback when "areaBack" is empty.
    loader_->startLoad(back.empty() ? record->get<"swf">() : back);
}

void GUISubArea::CreateMapDefinitions() {
    auto const& definition = loader_->getDefinition();
    std::set<std::string> names;
    if (definition) definition->GetObjectsSet("Loc", names);
    std::shared_ptr<engine::Texture> texture;
    // Without a "back" in "Loc" the former background stays, and the view is shown all the same.
    if (names.count("back")) texture = definition->GetFirstTextureForObject("Loc", "back", "");
    if (texture) {
        if (background_) removeWidget(background_);
        background_ = GUISprite::spriteWithClientTexture(texture);
        background_->setSpriteScale(scale_);
        background_->setDelegate(this, 0);
        background_->setIsTransparent(true);
        addWidget(background_, -1);
    }
    setIsVisible(true);
}

void GUISubArea::draw() {
    auto const& map = getAreaMapPtr();
    if (map && subAreaId_) {
        // Map coordinates have their origin at the top left of the view, with y negative below it,
        // hence the shift by the height before scaling. The pop restores the matrix for the base
        // class's drawing.
        engine::MatrixStack::push();
        engine::MatrixStack::translate(0, float(getHeight()));
        engine::Matrix4 scale = engine::Matrix4::fromAffine({scale_, 0, 0, scale_, 0, 0});
        engine::MatrixStack::multiply(scale);
        map->drawWithSubId(subAreaId_);
        engine::MatrixStack::pop();
    }
    GUIArea::draw();
}

void GUISubArea::clientUpdate(float dt) {
    loader_->update();
    GUIArea::clientUpdate(dt);
}

void GUISubArea::onWidgetAction(GUIWidget* sender, int /*eventId*/, int evt, WidgetParam param) {
    if (sender != this || evt != kClick) return;
    auto const& map = getAreaMapPtr();
    if (!map || !subAreaId_) return;
    // Undoes the transform of draw: in a view 400 high with scale_ at 2, a tap at 100, 300 becomes
    // 50, -50 on the map.
    engine::Point p = convertToNodeSpace({float(param.x), float(param.y)});
    p.x = p.x / scale_;
    p.y = (p.y - float(getHeight())) / scale_;
    selectObject(map->selectObjectLocalSpace(p, subAreaId_, false), false);
}

// ---- GUISubAreaWindow ----

GUISubAreaWindow::GUISubAreaWindow(std::shared_ptr<AreaMap> map)
    : GUIWindow2("subAreaWindow", Big, 0), map_(std::move(map)) {}

GUISubAreaWindow::~GUISubAreaWindow() = default;

void GUISubAreaWindow::init_construct() {
    GUIWindow2::init_construct();
    view_ = GUISubArea::createSubArea(map_);
    addWidget(view_, 0);
    setLayout(1, 0);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setUseEffect(false);
    description_ = GUIFrame::frame(getWidth() - int(XY(32)), 0);
    description_->setIsAutoHeight(true);
    description_->setLayout(1, 0);
    description_->setLayoutAnchor(3);
    int const m = int(XY(16));
    description_->setClientMargin(m, m, m, m);
    auto skin =
        description_->addTileset(Tileset::tilesetWithBody(0, "static/data/gui/fight/redC.png", 8));
    if (skin) skin->setColor({16, 16, 16});
    description_->setIsPined(true);
    // Built once and kept hidden; setDescription fills it when a sub-area has a text.
    description_->setPosition(m, 0, AnchorLeft | AnchorTop);
    description_->setIsVisible(false);
    addWidget(description_, float(getWidgetCount()));
}

void GUISubAreaWindow::openWithSubAreaId(int subAreaId, int goalId) {
    // The ids are stored before open, because clientUpdate and onClose pass subAreaId_ to the map.
    // The title is read after the view has been given its sub-area, since it comes from the view's
    // record.
    goalId_ = goalId;
    if (map_) map_->resume(subAreaId);
    subAreaId_ = subAreaId;
    view_->initWithSubAreaId(subAreaId);
    setSuperTitle(view_->getTitle());
    open();
}

void GUISubAreaWindow::setDescription(std::string const& text) {
    // The width is taken afresh from the window, and the old content is removed so that texts do
    // not pile up over several openings.
    description_->setWidth(getWidth() - int(XY(32)));
    description_->removeAllWidgets();
    auto inner = GUIFrame::frame(description_->getWidth() - int(XY(32)), 0);
    inner->setIsAutoHeight(true);
    inner->setLayout(1, 0);
    inner->setLayoutAnchor(6);
    inner->setClientMargin(int(XY(16)), int(XY(12)), int(XY(16)), int(XY(12)));
    inner->addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel4", 8));
    auto label = GUILabel::labelWithString(text, "static/data/font/normal.fnt",
                                           inner->getClientWidth() - 8, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    inner->addWidget(label);
    description_->addWidget(inner);
    description_->setIsVisible(true);
}

void GUISubAreaWindow::onClose() {
    // Hidden here because a sub-area without a description never calls setDescription and would
    // otherwise show the last text.
    description_->setIsVisible(false);
    // Needs the id that was given to resume, so subAreaId_ has to stay unchanged while the window
    // is open.
    if (map_) map_->suspend(subAreaId_);
    goalId_ = 0;
    GUIWindow2::onClose();
}

void GUISubAreaWindow::clientUpdate(float dt) {
    // The sub-area's objects stand still while the window is closed.
    if (isOpen() && map_) map_->updateWithSubId(dt, subAreaId_);
    GUIWindow2::clientUpdate(dt);
}

void GUISubAreaWindow::visit() {
    // A window that is not shown must return before the effect, or the effect would be drawn
    // without it.
    if (!getIsVisible() || getIsHidden()) return;
    // Drawn before the window, so that it lies behind it.
    Detail::visitWithEffect(this, getEffectTime());
    GUIWindow2::visit();
}

namespace Morvik::Area {

std::shared_ptr<GUISubAreaWindow> subAreaWindow() {
    auto gui = World::sharedInstance().gui();
    return gui ? std::dynamic_pointer_cast<GUISubAreaWindow>(gui->getSubAreaWindow()) : nullptr;
}

} // namespace Morvik::Area
