// GUIProcessResults: the window, its ribbon, merging and waiting results.
// The awards are in GUIAwardsFrame.cpp. GL thread only.
#include "gui/windows/professions/GUIProcessResults.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUINegativeDamagedItems.h"
#include "templates/QueueTemplates.h"
#include "world/Locale.h"
#include "world/World.h"

#include <algorithm>

namespace {

// Turns a results record into window content, either by rebuilding everything or by adding to what
// is on show. An EvtProcessResults reaches onEvent, which calls openWithResults at once or keeps
// the record for openDelayed. openWithResults decides whether to merge, fills content_ and the
// list, sizes them and opens the window. Bag changes are listened to between onOpen and onClose,
// and onClose also drops the parts. Because clear resets the pointers to those parts, the other
// methods test them before use.
constexpr Evt EvtProcessResults = static_cast<Evt>(123);
constexpr Evt EvtBagItemChanged = static_cast<Evt>(144);
constexpr Evt EvtBagItemRemoved = static_cast<Evt>(145);
constexpr Evt EvtBagItemsReplaced = static_cast<Evt>(148);
constexpr char kGatherType[] = "farmPointGather";
constexpr int kCentreXTop = AnchorCenterX | AnchorTop;

bool ribbonHas(std::string const& text, char const* part) {
    return text.find(part) != std::string::npos;
}

} // namespace

GUIProcessResults::GUIProcessResults() : GUIWindow2("processResultWindow", Plain) {}

// The bag listeners normally go in onClose; they are removed here as well for a window destroyed
// while still open.
GUIProcessResults::~GUIProcessResults() {
    auto const& model = Model::sharedInstance();
    model->removeEventListener(EvtProcessResults, this);
    listenBag_(false);
}

void GUIProcessResults::init_construct() {
    GUIWindow2::init_construct();
    setIsCloseButton(false);
    setIsHelpButton(false);
    // Both sizes are only a start: the height follows the content, and fillHeader replaces the
    // width with one taken from the ribbon.
    setWidthAndHeight(int(XY(1036)), 0);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoHeight(true);
    setPositionToWinCenter(this, AnchorCenterX | AnchorCenterY);
    // This shifts the position just set by the centring call, so the two lines must stay in this
    // order.
    setPosition(getX(), getY() - int(XY(80)), AnchorCenterX | AnchorCenterY);
    content_ = GUIFrame::frame();
    content_->setLayout(LayoutColumn, int(XY(20)));
    content_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content_->setIsAutoWidth(true);
    content_->setIsAutoHeight(true);
    content_->setClientMargin(0, int(XY(20)), 0, int(XY(40)));
    addWidget(content_, 0, getWidgetCount());
    // This listener lives from construction to destruction, unlike the bag listeners, because
    // results have to arrive while the window is closed.
    Model::sharedInstance()->addEventListener(EvtProcessResults, this);
}

// ---- Showing results ----

void GUIProcessResults::openWithResults(ProcessResultsData const& results) {
    std::string const& type = results.get<"type">();
    // Merging needs all three conditions, and lastType_ must be read here before the next line
    // overwrites it. A "bg" result arriving over open gathering results therefore rebuilds the
    // window, and so does a gathering result arriving after the window was closed.
    merged_ = isOpen() && lastType_ == kGatherType && type == kGatherType;
    lastType_ = type;
    int const awardsWidth = getClientWidth() - int(XY(64));
    if (merged_) {
        if (awardsFrame_) awardsFrame_->refreshAwards(results, true, awardsWidth);
    } else {
        // Closing first ends the previous showing; the explicit clear then guarantees an empty
        // content_ even if the window was not open. Without it the new button and list would be
        // added beside the old ones.
        close();
        clear();
        closeButton_ = makeFrameButton(Morvik::translate("Закрыть"), "Green");
        closeButton_->setDelegate(this, 0);
        content_->addWidget(closeButton_, 0);
        listPanel_ = GUIListPanel::listPanel(false, false);
        listPanel_->setListSpace(int(XY(8)));
        content_->addWidget(listPanel_, 0);
        awardsFrame_ = GUIAwardsFrame::awardsFrame(results, awardsWidth);
        listPanel_->addListItem(awardsFrame_);
        fillHeader(results);
    }
    AmfMap<int> const& damaged = results.get<"damagedItems">();
    if (!damaged.empty()) {
        if (!merged_) {
            // A rebuilt window takes the damage counts as they are. A merged one adds them by key,
            // so {5: 1} followed by {5: 2, 7: 1} is shown as {5: 3, 7: 1}.
            damagedItems_ = damaged;
            damagedBlock_ = GUINegativeDamagedItems::negativeDamagedItems(getWidth() - int(XY(72)),
                                                                          damagedItems_);
            listPanel_->addListItem(damagedBlock_);
        } else if (damagedBlock_) {
            updateMap(damagedItems_, damaged);
            damagedBlock_->refresh(damagedItems_);
        }
    }
    if (listPanel_) {
        // Both branches above can change the heights, so the list is measured again each time. The
        // leading 8 stands for the list spacing. With XY at scale 1, blocks of 300 and 100 give a
        // panel of 408, while 500 and 200 give 708, which is held at 640.
        int const content = int(XY(8)) + (awardsFrame_ ? awardsFrame_->getHeight() : 0) +
                            (damagedBlock_ ? damagedBlock_->getHeight() : 0);
        listPanel_->setWidthAndHeight(getClientWidth(), std::min(int(XY(640)), content));
        content_->updateLayout();
    }
    updateLayout();
    // buildHeader placed the ribbon by the width and height of that moment. fillHeader may have
    // changed the width since, and updateLayout the height, so the ribbon is placed again once
    // both are final.
    if (header_) header_->setPosition(getWidth() / 2, getHeight() + int(XY(120)), kCentreXTop);
    open();
}

void GUIProcessResults::openDelayed() {
    // During a fight pending_ stays set, so a later call can still show the results.
    if (!pending_ || WindowsScreenPort::currentOrNone()->isFightState()) return;
    pending_ = false;
    // The copy keeps the record being shown independent of pendingResults_, which another event
    // may overwrite.
    ProcessResultsData const results = pendingResults_;
    openWithResults(results);
}

// Starts from the blue congratulation and replaces it only for a battleground whose "winner" is
// set. If the battleground template is not found, the win or defeat ribbon still appears, with an
// empty icon that buildHeader leaves out.
void GUIProcessResults::fillHeader(ProcessResultsData const& results) {
    std::string ribbon = "static/data/gui/fight/ribbonBlue.png";
    std::string text = Morvik::Locale::localizedResource("gui/congratulationText.png");
    std::string icon;
    boost::optional<bool> const& winner = results.get<"winner">();
    if (results.get<"type">() == "bg" && winner) {
        BgTpl const* bg = World::sharedInstance().getBgTplById(results.get<"bgTplId">());
        if (*winner) {
            ribbon = "static/data/gui/fight/ribbonGreen.png";
            text = Morvik::Locale::localizedResource("gui/youWinText.png");
            if (bg) icon = bg->get<"winnerResultIcon">();
        } else {
            ribbon = "static/data/gui/fight/ribbonRed.png";
            text = Morvik::Locale::localizedResource("gui/youLoseText.png");
            if (bg) icon = bg->get<"defeatResultIcon">();
        }
    }
    buildHeader(ribbon, text, icon);
    // The window is as wide as its ribbon less the ribbon's ends; a ribbon
    // whose picture is missing leaves the width as it is rather than
    // folding the window up.
    if (int const width = header_->getWidth() - int(XY(136)); width > 0) setWidth(width);
}

void GUIProcessResults::buildHeader(std::string const& ribbon, std::string const& textPicture,
                                    std::string const& icon) {
    if (header_) {
        removeChild(header_);
        header_.reset();
    }
    // The option follows from the file name alone: 1 for green and blue, 4 for red and 0 for
    // another ribbon. A renamed picture would fall through to 0.
    int const option = ribbonHas(ribbon, "ribbonGreen.png") || ribbonHas(ribbon, "ribbonBlue.png")
                           ? 1
                       : ribbonHas(ribbon, "ribbonRed.png") ? 4
                                                            : 0;
    header_ = GUIBatchSprite::batchSprite(ribbon, option);
    header_->setPosition(getWidth() / 2, getHeight() - int(XY(128)), kCentreXTop);
    // The ribbon is a child of the window and not one of its widgets, so it has to be taken off
    // with removeChild.
    addChild(header_, 10);
    int const width = header_->getWidth();
    int const height = header_->getHeight();
    if (!textPicture.empty()) {
        auto text = GUISprite::spriteWithName(textPicture);
        // The caption's offset from the ribbon's top grows from 20 to 32 when an icon is shown
        // too.
        text->setPosition(width / 2, height - (icon.empty() ? int(XY(20)) : int(XY(32))),
                          kCentreXTop);
        header_->addChild(text, 1);
    }
    if (!icon.empty()) {
        auto picture = GUILazySprite::lazySprite(icon, 0);
        picture->setPosition(width / 2, height + int(XY(188)), kCentreXTop);
        header_->addChild(picture, 2);
    }
}

// Drops the visible parts and the pointers to them. lastType_, damagedItems_ and waiting results
// are kept, so closing the window does not lose a record held for openDelayed.
void GUIProcessResults::clear() {
    content_->removeAllWidgets();
    listPanel_.reset();
    closeButton_.reset();
    awardsFrame_.reset();
    if (damagedBlock_) {
        removeWidget(damagedBlock_);
        damagedBlock_.reset();
    }
    if (header_) {
        removeChild(header_);
        header_.reset();
    }
}

bool GUIProcessResults::isMoveArea(engine::Point const& point) {
    // Without a ribbon there is no area to drag by.
    return header_ && header_->isIntersect(point);
}

// ---- Events ----

void GUIProcessResults::listenBag_(bool on) {
    auto const& model = Model::sharedInstance();
    // One list serves both adding and removing, so an event added here is also removed on close.
    for (Evt evt : {EvtBagItemsReplaced, EvtBagItemChanged, EvtBagItemRemoved}) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
}

void GUIProcessResults::onOpen() {
    GUIWindow2::onOpen();
    if (awardsFrame_ || !damagedItems_.empty()) listenBag_(true);
}

void GUIProcessResults::onClose() {
    GUIWindow2::onClose();
    // Listening stops before the parts are dropped, so bag events no longer arrive for an emptied
    // window.
    listenBag_(false);
    clear();
}

void GUIProcessResults::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (sender == Model::sharedInstance().get()) {
        if (evt == EvtProcessResults) {
            auto const results = getEventData<ProcessResultsData>(data, "data", {});
            auto const screen = WindowsScreenPort::currentOrNone();
            if (screen->isFightState() || screen->isDiceActive()) {
                pendingResults_ = results;
                pending_ = true;
            } else {
                openWithResults(results);
            }
        } else if (evt == EvtBagItemChanged || evt == EvtBagItemRemoved ||
                   evt == EvtBagItemsReplaced) {
            if (awardsFrame_) awardsFrame_->refreshItems();
            // damagedItems_ can outlive its block, because clear resets only the block; hence both
            // are tested.
            if (!damagedItems_.empty() && damagedBlock_) damagedBlock_->refreshCells();
        }
    }
    GUIWindow2::onEvent(evt, sender, data);
}

void GUIProcessResults::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && closeButton_ && sender == closeButton_.get()) close();
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
