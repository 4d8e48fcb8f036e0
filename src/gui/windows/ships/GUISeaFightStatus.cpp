// GUISeaFightStatus. GL thread.
#include "gui/windows/ships/GUISeaFightStatus.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/windows/WindowsScreenPort.h"
#include "templates/ProgressionTemplates.h"
#include "user/BgVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr Evt kEvtBgPhase = static_cast<Evt>(79);
constexpr Evt kEvtBgAttr = static_cast<Evt>(80);
constexpr char const* kStatusFont = "static/data/font/normal_gradient.fnt";

// The label is handed back through the reference, so the caller's field keeps the widget that
// later updates write to. The placeholder text stands only until the first fill.
std::shared_ptr<GUIFrame> statusHalf(int width, int height, char const* icon,
                                     std::shared_ptr<GUILabel>& label, char const* placeholder) {
    auto frame = GUIFrame::frame(width, height);
    frame->setLayout(GUIFrame::LayoutRow, int(XY(8)));
    frame->setClientMargin(int(XY(8)), int(XY(0)), int(XY(8)), int(XY(0)));
    frame->addWidget(GUISprite::spriteWithName(icon, false));
    label = GUILabel::labelWithString(placeholder, kStatusFont, 0, 0, false);
    frame->addWidget(label);
    return frame;
}

// A whole number of seconds from a difference of server times, kept in range.
int statusSeconds(double seconds) {
    // The bounds lie inside the range of a 32-bit int, because converting a double outside it is
    // undefined. Negative values pass through, and fractions are cut towards zero: 59.5 becomes
    // 59.
    return int(std::clamp(seconds, -2.0e9, 2.0e9));
}

} // namespace

GUISeaFightStatus::GUISeaFightStatus() {
    setModuleName("seaFightStatus");
}

// The model is given this object's raw pointer, so it must be unregistered before the memory goes.
GUISeaFightStatus::~GUISeaFightStatus() {
    listen_(false);
}

void GUISeaFightStatus::init_construct() {
    GUIFrame::init_construct();
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel16", 8))
        addTileset(skin);
    setWidthAndHeight(int(XY(680)), int(XY(80)));
    int const width = getWidth(), height = getHeight();

    auto separator = GUIFrame::frame();
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel16Separator", 8)) {
        separator->addTileset(skin);
        separator->setWidthAndHeight(skin->getTilesetWidth(), getClientHeight() - int(XY(20)));
    }
    separator->setIsPined(true);
    separator->setPosition(width / 2, height / 2, AnchorCenterX | AnchorCenterY);
    addWidget(separator);

    timeHalf_ = statusHalf(width / 2, height, "static/data/gui/icons/clock.png", timeLabel_,
                           "14 мин. 50 сек.");
    addWidget(timeHalf_);
    // The time half keeps its default place, and this one starts at the middle, where the
    // separator stands.
    attrHalf_ =
        statusHalf(width / 2, height, "static/data/gui/icons/moneyBagIcon.png", attrLabel_, "120");
    attrHalf_->setPosition(width / 2, 0, AnchorLeft | AnchorBottom);
    addWidget(attrHalf_);
    onWindowResized();
}

// Adding and removing run over the same event list, so the two cannot drift apart when an event is
// added.
void GUISeaFightStatus::listen_(bool on) {
    auto const& model = Model::sharedInstance();
    for (Evt evt : {kEvtBgPhase, kEvtBgAttr}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

void GUISeaFightStatus::onWindowResized() {
    auto const screen = WindowsScreenPort::currentOrNone();
    setPosition(screen->getGuiWidth() / 2,
                screen->getGuiHeight() - screen->getTopPanelHeight(false),
                AnchorCenterX | AnchorTop);
}

// Also runs as a refill on kEvtBgPhase while already listening. Clearing first drops the old
// registration before listen_(true) adds it again, and shows the attribute half that an earlier
// phase without an attribute may have hidden.
void GUISeaFightStatus::setData() {
    clearData();
    refreshTimer_ = 1;
    updateTimeField();
    if (!World::sharedInstance().user().getBg().getCurPhaseAttr()) attrHalf_->setIsVisible(false);
    updateAttrField();
    listen_(true);
    onWindowResized();
}

void GUISeaFightStatus::clearData() {
    refreshTimer_ = 0;
    attrHalf_->setIsVisible(true);
    listen_(false);
}

void GUISeaFightStatus::updateTimeField() {
    // The time left is worked out anew from the server clock on each call, so nothing accumulates
    // here. With a finish time of 1000 and a clock of 940.5 it shows 59 seconds; once the finish
    // has passed it shows "0" until a new phase refills the pad.
    double const left =
        World::sharedInstance().user().getBg().getPhaseFinishTime() - Morvik::ServerTime::now();
    timeLabel_->setString(left >= 0 ? Utils::secondsToStr(statusSeconds(left), false, 2) : "0");
}

void GUISeaFightStatus::updateAttrField() {
    BgVO const& bg = World::sharedInstance().user().getBg();
    // The phase names only the attribute; its current value is looked up in the battleground by
    // that attribute's code.
    if (Attr const* attr = bg.getCurPhaseAttr())
        attrLabel_->setString(Utils::itoa(statusSeconds(bg.getAttr(attr->get<"code">()))));
    else
        attrLabel_->setString("");
}

void GUISeaFightStatus::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtBgPhase)
        setData();
    else if (evt == kEvtBgAttr)
        updateAttrField();
    GUIFrame::onEvent(evt, sender, data);
}

void GUISeaFightStatus::clientUpdate(float dt) {
    // Zero means stopped, which is how clearData ends the refresh. The overshoot is dropped: with
    // steps of 0.4 s the timer goes 0.6, 0.2, -0.2 and the text is renewed after 1.2 s. That
    // delays a redraw but never falsifies the time shown.
    if (refreshTimer_ > 0) {
        refreshTimer_ -= dt;
        if (refreshTimer_ <= 0) {
            refreshTimer_ = 1;
            updateTimeField();
        }
    }
    GUIFrame::clientUpdate(dt);
}
