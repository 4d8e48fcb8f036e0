// GUIShipInfoBlock and GUIShipInfo. GL thread only.
#include "gui/windows/ships/GUIShipInfo.h"

#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/improvement/GUISkillsFrame.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "gui/windows/ships/SeaDockKit.h"
#include "templates/AreaTemplates.h"
#include "templates/ShipTemplates.h"
#include "user/ShipVO.h"
#include "world/World.h"

namespace SeaDock = Gui::SeaDock;

namespace {

// Builds the description of a ship, or of a bare ship template, and shows it in a window.
// GUIShipInfoBlock::setData discards its widgets and makes new ones from the template, adding the
// ship's own rows when the id is found in the dock. GUIShipInfo holds one such block and a
// picture: openWithData stores the two ids, and refresh fills everything from them, again on later
// events of the same ship. The window listens from onOpen to onClose, which also forgets the ids.
constexpr char kShipInfoPlainFont[] = "static/data/font/normal.fnt";
constexpr char kShipInfoBoldFont[] = "static/data/font/normal_bold.fnt";
constexpr char kShipInfoPanelSkin[] = "static/data/gui/panels/ListFrame";

// Used both to subscribe and to unsubscribe. Each event listed has a branch in
// GUIShipInfo::onEvent, so an addition here needs one there too.
constexpr std::initializer_list<Evt> kShipInfoEvents = {
    SeaDock::kEvtShipSelected,  SeaDock::kEvtShipState,       SeaDock::kEvtShipData,
    SeaDock::kEvtShipBuffAdded, SeaDock::kEvtShipBuffDropped, SeaDock::kEvtShipItemOn,
    SeaDock::kEvtShipItemOff};

std::shared_ptr<GUILabel> shipInfoLabel(std::string const& text, char const* font) {
    auto label = GUILabel::labelWithString(text, font, 0, 0, false);
    label->setColor(Gui::Default::Color("title"));
    return label;
}

// The template's title, then the ship's in double quotes when it exists.
std::string shipInfoTitle(ShipTpl const& tpl, ShipVO const* ship) {
    std::string title = tpl.get<"title">();
    if (ship) title += " \"" + ship->getTitle() + "\"";
    return title;
}

// "0" at the left and the maximum at the right end of the scale, the
// caption over its middle, the gauge, then "Прочность: cur/max".
std::shared_ptr<GUIFrame> shipInfoGauge(ShipVO const& ship, int width) {
    auto outer = GUIFrame::frame(width, 0);
    outer->setClientMargin(0, int(XY(4)), 0, int(XY(4)));
    outer->setIsAutoHeight(true);
    outer->setLayout(GUIFrame::LayoutColumn, int(XY(4)));
    outer->setLayoutAnchor(AnchorDefault);
    int const max = ship.getMaxDurability(), current = ship.getDurability();

    auto scale = GUIFrame::frame(outer->getClientWidth(), 0);
    scale->setLayout(GUIFrame::LayoutStretchRow, 0);
    scale->setIsAutoHeight(true);
    scale->addWidget(shipInfoLabel("0", kShipInfoPlainFont));
    scale->addWidget(shipInfoLabel(Utils::itoa(max), kShipInfoPlainFont));
    auto caption = shipInfoLabel(Morvik::translate("Состояние корабля"), kShipInfoPlainFont);
    // Pinned, so the stretch row spreads only "0" and the maximum to its ends and the caption can
    // be placed by hand.
    caption->setIsPined(true);
    scale->addWidget(caption);
    // Comes after the labels are added, because the row has auto height and its middle is known
    // only once they are in it.
    caption->setPosition(scale->getWidth() / 2, scale->getHeight() / 2,
                         AnchorCenterX | AnchorCenterY);

    auto gauge = SeaDock::durabilityBar(outer->getClientWidth());
    gauge->setProgress(SeaDock::durabilityPercent(ship), true);

    auto text = shipInfoLabel(Morvik::translate("Прочность") + ": " + Utils::itoa(current) + "/" +
                                  Utils::itoa(max),
                              kShipInfoPlainFont);
    // The last argument sets the order from the top, 1 being the highest: scale, gauge, text.
    outer->addWidget(scale, 0, 1);
    outer->addWidget(gauge, 0, 2);
    outer->addWidget(text, 0, 3);
    return outer;
}

} // namespace

// ---- GUIShipInfoBlock ----

std::shared_ptr<GUIShipInfoBlock> GUIShipInfoBlock::shipInfoBlock(int width) {
    return Morvik::create<GUIShipInfoBlock>(width);
}

GUIShipInfoBlock::GUIShipInfoBlock(int width) : width_(width) {}

GUIShipInfoBlock::~GUIShipInfoBlock() = default;

void GUIShipInfoBlock::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(4)));
    setLayoutAnchor(AnchorCenterX | AnchorBottom);
}

void GUIShipInfoBlock::addStatBlock(std::shared_ptr<GUIFrame> const& parent,
                                    std::string const& caption,
                                    std::shared_ptr<GUIWidget> const& value) {
    // Without a parent nothing is made; without a value the row still appears, with its caption
    // alone.
    if (!parent) return;
    auto row = GUIFrame::frame(parent->getClientWidth(), 0);
    row->setIsAutoHeight(true);
    row->setLayout(LayoutStretchRow, 0);
    row->addWidget(shipInfoLabel(caption, kShipInfoPlainFont));
    if (value) row->addWidget(value);
    // The current count serves as the order number: the first row gets 0, the next 1, and so on.
    // Rows that setData leaves out therefore make no gaps.
    parent->addWidget(row, 0, parent->getWidgetCount());
}

// Removes the widgets only; shipTplId_ and shipId_ keep their values until the next setData.
void GUIShipInfoBlock::clearData() {
    removeAllWidgets(false);
}

void GUIShipInfoBlock::setData(int shipTplId, std::string const& shipId, bool showTitle) {
    clearData();
    // The ids are stored before the template is checked, so the getters report what was asked for
    // even when the block stays empty.
    shipTplId_ = shipTplId;
    shipId_ = shipId;
    World& world = World::sharedInstance();
    ShipTpl const* tpl = world.getShipTplById(shipTplId);
    if (!tpl) return;
    // Null for a template that has no ship in the dock. Every later use of ship is guarded by a
    // test, and the skills part has a separate form for that case.
    ShipVO const* ship = SeaDock::findShip(shipId);

    // Without the title, number 1 is simply unused; panel, skills and gauge keep 2, 3 and 4.
    if (showTitle) addWidget(shipInfoLabel(shipInfoTitle(*tpl, ship), kShipInfoBoldFont), 0, 1);

    auto panel = GUIFrame::frame(getClientWidth(), 0);
    panel->setIsAutoHeight(true);
    int const side = int(XY(16)), edge = int(XY(8));
    panel->setClientMargin(side, edge, side, edge);
    panel->setLayout(LayoutColumn, 0);
    panel->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    if (auto skin = Tileset::tilesetWithPattern(0, kShipInfoPanelSkin, 8)) panel->addTileset(skin);
    auto bold = [](std::string const& text) { return shipInfoLabel(text, kShipInfoBoldFont); };
    if (ship && !ship->getCaptain().empty())
        addStatBlock(panel, Morvik::translate("Капитан"), bold(ship->getCaptain()));
    addStatBlock(panel, Morvik::translate("Требуемый уровень клана"),
                 bold(Utils::itoa(tpl->get<"minClanLevel">())));
    // With no kind record, the class and dock place rows are both left out and the rest of the
    // panel is still built.
    if (ShipKind const* kind = world.getShipKindById(tpl->get<"kind">())) {
        addStatBlock(panel, Morvik::translate("Класс корабля"), bold(kind->get<"title">()));
        addStatBlock(panel, Morvik::translate("Занимает места на причале"),
                     bold(Utils::itoa(kind->get<"sectionsCnt">())));
    }
    if (ship) {
        addStatBlock(panel, Morvik::translate("Статус"), bold(ship->getStateToString()));
        if (Area const* area = world.getAreaById(ship->getAreaTplId()))
            addStatBlock(panel, Morvik::translate("Локация"),
                         shipInfoLabel(area->get<"title">(), kShipInfoPlainFont));
    }
    addWidget(panel, 0, 2);

    int const width = getClientWidth();
    if (ship) {
        AmfMap<double> const aggregated = ship->getAgregatedSkills();
        // The names take 70 percent, rounded down, and the values get the remainder, so no pixel
        // is lost: a width of 805 gives 563 and 242.
        int const nameWidth = int(0.7 * width);
        // The lower bound of 0 matters because a negative int cast to unsigned would become a huge
        // column width.
        std::vector<unsigned> const columns = {unsigned(std::max(0, nameWidth)),
                                               unsigned(std::max(0, width - nameWidth))};
        addWidget(StatsViewImmutable::statsView(
                      StatsViewImmutable::mergeSkills(aggregated, tpl->get<"skills">(), aggregated),
                      columns, false, false, false),
                  0, 3);
    } else {
        // No ship means no aggregated skills, so the template's own are listed in a frame skinned
        // like the panel above.
        auto skills = GUISkillsFrame::skillsFrame(width);
        if (auto skin = Tileset::tilesetWithPattern(0, kShipInfoPanelSkin, 8))
            skills->addTileset(skin);
        int const m = int(XY(4));
        skills->setClientMargin(m, m, m, m);
        skills->setSkills(tpl->get<"skills">(), std::string(), 0, 0);
        addWidget(skills, 0, 3);
    }

    // Durability belongs to a built ship, so a bare template ends with the skills.
    if (ship) addWidget(shipInfoGauge(*ship, width - int(XY(20))), 0, 4);
}

// ---- GUIShipInfo ----

GUIShipInfo::GUIShipInfo() : GUIWindow2("shipInfoWindow", WithTitle, 100) {}

GUIShipInfo::~GUIShipInfo() {
    // Covers a window destroyed while still open, when onClose has not ended the subscription.
    SeaDock::listenTo(this, kShipInfoEvents, false);
}

void GUIShipInfo::init_construct() {
    GUIWindow2::init_construct();
    setWidth(int(XY(880)));
    setLayout(LayoutColumn, int(XY(16)));
    setLayoutAnchor(AnchorDefault);
    setIsAutoHeight(true);
    setIsAutoClose(true);
    int const m = int(XY(16));
    // The last value adds to the top margin the window already has instead of replacing it, so it
    // must be read after the base init_construct.
    setClientMargin(m, m, m, getClientTop() + int(XY(8)));
    picture_ = GUILazySprite::lazySprite("", 0);
    picture_->setIsPined(true);
    addWidget(picture_, 0, 0);
    // Taken after the width and margins are set, since the block keeps the width it is given here.
    infoBlock_ = GUIShipInfoBlock::shipInfoBlock(getClientWidth());
    addWidget(infoBlock_, 0, 0);
    auto const screen = WindowsScreenPort::currentOrNone();
    setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight() / 2,
                AnchorCenterX | AnchorCenterY);
}

void GUIShipInfo::openWithData(int shipTplId, std::string const& shipId) {
    shipTplId_ = shipTplId;
    shipId_ = shipId;
    // Reads the two ids just stored, and runs before open() so that the window appears already
    // filled.
    refresh();
    open();
}

void GUIShipInfo::refresh() {
    // Leaves the ids alone, which is what lets refresh clear first and then read them. An unknown
    // template therefore ends as a blank window.
    clearData();
    ShipTpl const* tpl = World::sharedInstance().getShipTplById(shipTplId_);
    if (!tpl) return;
    setTitle(shipInfoTitle(*tpl, SeaDock::findShip(shipId_)), 0);
    picture_->loadImage(tpl->get<"picture">(), 0);
    // No title line in the block, because the window's title already carries the same text.
    infoBlock_->setData(shipTplId_, shipId_, false);
}

void GUIShipInfo::clearData() {
    setTitle(std::string(), 0);
    if (picture_) picture_->loadImage(std::string(), 0);
    setTitleColor(Gui::Default::Color("title"));
    if (infoBlock_) infoBlock_->clearData();
}

// The picture is pinned, so it is placed here at each change of size and follows the top edge as
// the content grows or shrinks. The base call comes first because getHeight has to return the new
// height. init_construct sizes the window before it makes the picture, hence the null test.
void GUIShipInfo::setWidthAndHeight(int width, int height) {
    GUIWindow2::setWidthAndHeight(width, height);
    // The picture hangs outside the left edge, its top 4 below the window's.
    if (picture_) picture_->setPosition(0, getHeight() - int(XY(4)), AnchorRight | AnchorTop);
}

void GUIShipInfo::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == SeaDock::kEvtShipSelected) {
        // An empty shown id compares like any other: only "" keeps it open.
        if (getEventData<std::string>(data, "shipId", std::string()) != shipId_) close();
    } else if (evt == SeaDock::kEvtShipState || evt == SeaDock::kEvtShipData ||
               evt == SeaDock::kEvtShipBuffAdded || evt == SeaDock::kEvtShipBuffDropped ||
               evt == SeaDock::kEvtShipItemOn || evt == SeaDock::kEvtShipItemOff) {
        // A change to the shown ship rebuilds the whole content, not single rows. A window showing
        // a bare template has an empty shipId_ and so ignores events that name a ship.
        if (getEventData<std::string>(data, "shipId", std::string()) == shipId_) refresh();
    }
    GUIWindow2::onEvent(evt, sender, data);
}

void GUIShipInfo::onOpen() {
    GUIWindow2::onOpen();
    // Listening starts only on opening, so a closed window does no rebuilding when ships change.
    SeaDock::listenTo(this, kShipInfoEvents, true);
}

void GUIShipInfo::onClose() {
    GUIWindow2::onClose();
    // Drops the content, then the ids, since clearData does not touch them; the closed window is
    // left tied to no ship, and openWithData sets both ids afresh.
    clearData();
    shipTplId_ = 0;
    shipId_.clear();
    SeaDock::listenTo(this, kShipInfoEvents, false);
}
