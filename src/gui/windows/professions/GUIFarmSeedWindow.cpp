/*
 * Builds the seeding window for one farm point and keeps its header text current. Opening counts
 * the offers to choose a width, makes a fresh sheet with a header label in its caption, adds the
 * pages and then grows the window for the net strip and the clan resource line. The pages share
 * that one header label, so a page writes it on load and blanks it on unload. The improvements
 * page also rereads the player's record when the point changes and refreshes its countdown on
 * client updates. Closing unloads the sheet before its widgets and references are dropped.
 */
#include "gui/windows/professions/GUIFarmSeedWindow.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/professions/FarmOfferKit.h"
#include "gui/windows/professions/GUIAssortmentLines.h"
#include "gui/windows/professions/GUICurrentNetFrame.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "user/ClanVO.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <list>

namespace FarmEvents = Gui::Professions::FarmEvents;

namespace {

int seedXY(float length) {
    return int(XY(length));
}

// Null both for a null point and for an unknown farm, so callers need one test only.
Farm const* farmOf(FarmPoint const* point) {
    return point ? World::sharedInstance().getFarmById(point->get<"farmId">()) : nullptr;
}

// The page's panel: the farm's light yellow box the row stands in.
std::shared_ptr<GUIFrame> offerPanel(GUIFrame& page, int width, int sideMargin, bool autoWidth) {
    // The height starts at 0 and grows with the row through auto height; the width is 48 units
    // less than the one passed in, and may follow the content when autoWidth is set.
    auto panel = GUIFrame::frame(width - seedXY(48), 0);
    panel->setLayout(GUIFrame::LayoutColumn, 0);
    panel->setClientMargin(sideMargin, seedXY(16), sideMargin, seedXY(16));
    panel->setIsAutoHeight(true);
    panel->setIsAutoWidth(autoWidth);
    panel->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    panel->addTileset(
        Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel_light_yellow", 8));
    page.addWidget(panel);
    return panel;
}

void setupPage(GUIPropertyPage& page) {
    page.setClientMargin(seedXY(8), seedXY(16), seedXY(8), seedXY(16));
    page.setLayout(GUIFrame::LayoutColumn, seedXY(16));
}

} // namespace

// ---- The seeds page ----

GUISeedPage::GUISeedPage(FarmPoint const* point, std::string const& /*caption*/,
                         std::string const& icon, std::shared_ptr<GUILabel> header, int width)
    : GUIPropertyPage(icon, ""), point_(point), width_(width), header_(std::move(header)) {}

GUISeedPage::~GUISeedPage() = default;

void GUISeedPage::init_construct() {
    GUIPropertyPage::init_construct();
    setupPage(*this);
    Farm const* farm = farmOf(point_);
    // Without a farm the page stays empty and line_ stays null, which is why onLoad and onUnload
    // test it.
    if (!farm) return;
    description_ = farm->get<"seedWindowDescription">();
    auto panel = offerPanel(*this, width_, seedXY(32), true);
    line_ = GUISeedsAssortmentLine::seedsAssortmentLine(
        getClientWidth(), World::sharedInstance().user().getFollowGoal());
    panel->addWidget(line_);
}

// The seeds are looked up on each load and not kept, so the row is filled from the world's present
// data.
void GUISeedPage::onLoad() {
    if (header_) header_->setString(description_);
    if (!line_) return;
    std::list<FarmSeed const*> seeds;
    World::sharedInstance().getSeedsByFarmPoint(point_, seeds);
    line_->setData(point_, seeds);
}

void GUISeedPage::onUnload() {
    // The label is shared with the other page, so the text must not stay behind when this page
    // goes.
    if (header_) header_->setString("");
    if (line_) line_->clearData();
}

// ---- The improvements page ----

GUIImprovePage::GUIImprovePage(FarmPoint const* point, std::string const& /*caption*/,
                               std::string const& icon, std::shared_ptr<GUILabel> header, int width)
    : GUIPropertyPage(icon, ""), point_(point), width_(width), header_(std::move(header)) {}

// Pairs with the listener added at the end of init_construct, so the model holds no pointer to a
// destroyed page.
GUIImprovePage::~GUIImprovePage() {
    Model::sharedInstance()->removeEventListener(FarmEvents::FarmPointChanged, this);
}

void GUIImprovePage::init_construct() {
    GUIPropertyPage::init_construct();
    setupPage(*this);
    // Unlike the seeds page, this one builds its row even without a farm; just the description
    // stays empty. So onLoad and onUnload use line_ without a test once init_construct has run.
    if (Farm const* farm = farmOf(point_)) description_ = farm->get<"improveWindowDescription">();
    auto panel = offerPanel(*this, width_, 0, false);
    line_ = GUIImproveAssortmentLine::improveAssortmentLine(getClientWidth());
    panel->addWidget(line_);
    Model::sharedInstance()->addEventListener(FarmEvents::FarmPointChanged, this);
}

void GUIImprovePage::showHeader_(std::string const& text) {
    // The label belongs to the sheet's caption, which the shown page owns.
    if (header_ && loaded_) header_->setString(text);
}

void GUIImprovePage::onLoad() {
    // Must come before onFarmPointUpdated: showHeader_ drops any text while loaded_ is false, and
    // the header would stay blank.
    loaded_ = true;
    std::list<FarmImprove const*> improves;
    World::sharedInstance().getImprovesByFarmPoint(point_, improves);
    line_->setData(point_, improves);
    onFarmPointUpdated(true);
}

void GUIImprovePage::onUnload() {
    // Written directly and not through showHeader_, so the blanking does not depend on loaded_.
    if (header_) header_->setString("");
    loaded_ = false;
    line_->clearData();
    // Without the record refreshTimer sees no time left, so a stale countdown cannot come back
    // before the next load looks the record up again.
    record_.reset();
    improveTitle_.clear();
}

void GUIImprovePage::onFarmPointUpdated(bool showDescription) {
    World& world = World::sharedInstance();
    record_ = point_ ? world.user().getUserFarmPointById(point_->get<"id">()) : nullptr;
    // An improvement counts as running only in state 0 with its end still ahead of the server
    // clock; in any other case the description is shown if asked for.
    if (record_ && record_->getState() == 0 &&
        record_->getImproveTime() > Morvik::ServerTime::now()) {
        FarmImprove const* improve = world.getFarmImproveById(record_->getImproveId());
        if (!improve) return;
        ItemTpl const* item = world.getItemTplById(improve->get<"itemTplId">());
        // Kept as a member so that the countdown refreshes need not look up the improvement and
        // its item again.
        improveTitle_ = item ? item->get<"title">() : std::string();
        refreshTimer(true);
        return;
    }
    if (showDescription) showHeader_(description_);
}

// Recomputes the time left from the record's end on every call, so no error builds up between
// updates. With an end of 1300 and a clock of 1000 the text shows 300 seconds; fractions are cut
// off. Without time left and without force the header is not touched.
void GUIImprovePage::refreshTimer(bool force) {
    Farm const* farm = farmOf(point_);
    double const left = record_ ? record_->getImproveTime() - Morvik::ServerTime::now() : 0.0;
    if (farm && left > 0) {
        // The farm's title is data: it goes in as an argument, never as the
        // format.
        showHeader_(Morvik::format("%s: %s (%s)", farm->get<"currentImproveTitle">(), improveTitle_,
                                   Utils::secondsToStr(int(left), false, 2)));
    } else if (force) {
        showHeader_(description_);
    }
}

void GUIImprovePage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == FarmEvents::FarmPointChanged && sender == Model::sharedInstance().get())
        onFarmPointUpdated(true);
    GUIPropertyPage::onEvent(evt, sender, data);
}

void GUIImprovePage::clientUpdate(float dt) {
    // Force is false here, so updates without a running improvement do not rewrite the description
    // over and over.
    if (isOpen()) refreshTimer(false);
    GUIPropertyPage::clientUpdate(dt);
}

// ---- The window ----

GUIFarmSeedWindow::GUIFarmSeedWindow() : GUIWindow2("farmSeedWindow", Big) {}

GUIFarmSeedWindow::~GUIFarmSeedWindow() = default;

void GUIFarmSeedWindow::init_construct() {
    GUIWindow2::init_construct();
    setSuperTitle(Morvik::translate("Вам доступно:"));
    setLayout(LayoutColumn, 0);
    // The strip is added before innerFrame_ because columns stack upward, which puts it at the
    // bottom. It is made once and hidden until an opening finds a net.
    netFrame_ = GUICurrentNetFrame::currentNetFrame(this);
    netFrame_->setIsVisible(false);
    addWidget(netFrame_);
    innerFrame_ = GUIFrame::frame();
    innerFrame_->setLayout(LayoutColumn, 0);
    innerFrame_->setIsAutoWidth(true);
    innerFrame_->setIsAutoHeight(true);
    addWidget(innerFrame_);
    updateWidthAndHeight(8);
}

// Each cell takes 168 units and the 48 unit gaps number one more than the cells, so both outer
// edges have one. Three cells are raised to four: 5 * 48 + 4 * 168 = 912 units. The height is set
// back to 620 units on each call.
void GUIFarmSeedWindow::updateWidthAndHeight(int cells) {
    int const m = std::max(cells, 4);
    setWidthAndHeight(int(XY(48) * float(m + 1) + float(m * seedXY(168))), seedXY(620));
}

void GUIFarmSeedWindow::openFarmSeedWindow(FarmPoint const* point) {
    farmPointId_ = point ? point->get<"id">() : 0;
    if (!point) {
        open();
        return;
    }
    World& world = World::sharedInstance();
    Farm const* farm = farmOf(point);
    std::list<FarmSeed const*> seeds;
    world.getSeedsByFarmPoint(point, seeds);
    // The window must fit the longer of the two rows: 5 seeds and 7 improvements give 7 cells.
    // Improvements count only when the farm allows them, as their page is added under the same
    // condition.
    int cells = int(seeds.size());
    if (farm && farm->get<"improvement">()) {
        std::list<FarmImprove const*> improves;
        world.getImprovesByFarmPoint(point, improves);
        cells = std::max(cells, int(improves.size()));
    }
    // Comes before the sheet, which takes its size from the client area. It also resets the
    // height, so the strip and resource line heights added further down do not pile up from one
    // opening to the next.
    updateWidthAndHeight(cells);

    sheet_ = GUIPropertySheet::propertySheet({float(getClientWidth()), float(getClientHeight())},
                                             true, 0, 0, 0, 0, false);
    sheet_->movePagesOnTop();
    sheet_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    innerFrame_->addWidget(sheet_);
    header_.reset();
    // A sheet may come without a caption bar; header_ then stays null, which the pages allow for.
    if (auto const& caption = sheet_->getCaptionBar()) {
        caption->setLayout(LayoutRow, 0);
        caption->setLayoutAnchor(AnchorRight | AnchorCenterY);
        header_ = GUILabel::labelWithString("", "static/data/font/large_bold.fnt", 0, 0, false);
        header_->setColor(Gui::Default::Color("title"));
        header_->setIsPined(true);
        caption->addWidget(header_);
        header_->setPosition(caption->getWidth() / 2, caption->getHeight() / 2,
                             AnchorCenterX | AnchorCenterY);
    }
    if (farm) {
        int const width = getClientWidth();
        sheet_->addPage(GUISeedPage::seedPage(point, farm->get<"seedWindowCaption">(),
                                              farm->get<"seedIcon">(), header_, width),
                        0, "", 0);
        if (farm->get<"improvement">())
            sheet_->addPage(GUIImprovePage::improvePage(point, farm->get<"improveWindowCaption">(),
                                                        farm->get<"improveIcon">(), header_, width),
                            0, "", 0);
        // The net comes from the player's own record even for clan points, whose resource quantity
        // below is read from the clan.
        auto const own = world.user().getUserFarmPointById(point->get<"id">());
        bool const withNet = own && !own->getNetItemId().empty();
        netFrame_->setIsVisible(withNet);
        if (withNet) {
            netFrame_->setData(point, own->getNetItemId());
            // The strip's height is read after setData has filled it.
            setWidthAndHeight(getWidth(), getHeight() + netFrame_->getHeight());
        }
    }
    if (point->isClanWar() || point->isSidians() || point->isLighthouse()) {
        ClanVO const& clan = world.user().getClan();
        int const id = point->get<"id">();
        // The area's record is preferred; the clan's own one is the fallback.
        auto record = clan.getAreaFarmPointById(id);
        if (!record) record = clan.getFarmPointById(id);
        // Tests that a quantity is present, not that it is above zero, so a point with 0 left
        // still gets its line.
        if (record && record->getQuantity()) {
            resourceLabel_ = GUILabel::labelWithString(
                Morvik::format("%s: %ld", Morvik::translate("Количество ресурса на точке"),
                               long(*record->getQuantity())),
                "static/data/font/large.fnt", 0, 0, false);
            resourceLabel_->setColor(Gui::Default::Color("standart"));
            // Columns stack upward: the line goes under the sheet.
            innerFrame_->addWidget(resourceLabel_, 0, -1);
            setWidthAndHeight(getWidth(), getHeight() + resourceLabel_->getHeight() + seedXY(48));
        }
    }
    // Centred last, once the strip and the resource line have had their effect on the size.
    if (auto const screen = WindowsScreenPort::current())
        setPosition(screen->getGuiWidth() / 2, screen->getGuiHeight() / 2,
                    AnchorCenterX | AnchorCenterY);
    open();
}

void GUIFarmSeedWindow::onClose() {
    GUIWindow2::onClose();
    // The sheet is null after an opening without a point, hence the test. It is unloaded while its
    // widgets are still in place.
    if (sheet_) sheet_->unload();
    // Empties just the inner frame, so the net strip outside it survives for the next opening. The
    // members below are shared pointers and would keep the removed widgets alive if they were not
    // reset.
    innerFrame_->removeAllWidgets();
    sheet_.reset();
    header_.reset();
    resourceLabel_.reset();
    farmPointId_ = 0;
}
