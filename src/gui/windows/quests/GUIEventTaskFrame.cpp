// GUIEventTaskFrame and GUIEventTaskBuyItemFrame. GL thread only.
#include "gui/windows/quests/GUIEventTaskFrame.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUICell.h"
#include "gui/toolkit/ItemButtons.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/TaskTemplates.h"
#include "user/ActiveEvents.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

// The bag was reloaded, an item was added or its count changed, an item left.
constexpr Evt kBagEvents[] = {static_cast<Evt>(148), static_cast<Evt>(144), static_cast<Evt>(145)};

// Both frames subscribe through listenToBag() and filter through this test, so the one array keeps
// the two in step; a new bag event only needs adding there.
bool isBagEvent(Evt evt) {
    return std::find(std::begin(kBagEvents), std::end(kBagEvents), evt) != std::end(kBagEvents);
}

// Called last in both init_construct() methods, when the widgets that onEvent() touches have been
// set up.
void listenToBag(EventListener* listener) {
    for (Evt evt : kBagEvents) Model::sharedInstance()->addEventListener(evt, listener);
}

std::shared_ptr<GUIFrame> autoColumn() {
    auto frame = GUIFrame::frame();
    frame->setIsAutoWidth(true);
    frame->setIsAutoHeight(true);
    frame->setLayout(GUIFrame::LayoutColumn, int(XY(8)));
    return frame;
}

// A negative count becomes 0, so callers can test for n > 0 and the limit text never shows a
// negative number.
int npcItemLimit(NpcItem const& item) {
    return std::max(0, World::sharedInstance().user().getNpcItemMaxCount(item));
}

std::string timeLeftText(int seconds) {
    return Morvik::format(Morvik::translate("Время до конца события: %s"),
                          Utils::secondsToStr(seconds, false, 2));
}

std::string limitText(int count) {
    return Morvik::format(Morvik::translate("(макс: %d)"), count);
}

} // namespace

// ---- GUIEventTaskFrame ------------------------------------------------------------

std::shared_ptr<GUIEventTaskFrame> GUIEventTaskFrame::eventTaskFrame(int taskId) {
    return Morvik::create<GUIEventTaskFrame>(taskId);
}

GUIEventTaskFrame::GUIEventTaskFrame(int taskId) : taskId_(taskId) {}

GUIEventTaskFrame::~GUIEventTaskFrame() = default;

// Builds the buy column and the event line once. The task may be null for a stale id; the frame is
// still built then, with no items and the inactive text.
void GUIEventTaskFrame::init_construct() {
    GUIFrame::init_construct();
    World& world = World::sharedInstance();
    Task const* task = world.getTaskById(taskId_);
    addTileset(Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8));
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(8)));
    setLayoutAnchor(AnchorCenterX | AnchorTop);
    int const margin = int(XY(16));
    setClientMargin(margin, margin, margin, margin);

    // A column stacks from the bottom up: the separator goes in first.
    buyFrame_ = autoColumn();
    buyFrame_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    // This length is provisional, as the frame has no content yet; refreshBuyInterfaceVisible()
    // sets the real one at the end.
    separator_ = GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png",
                                               std::max(0, getWidth() - int(XY(16))), false);
    buyFrame_->addWidget(separator_);
    itemsRow_ = GUIFrame::frame();
    itemsRow_->setIsAutoWidth(true);
    itemsRow_->setIsAutoHeight(true);
    itemsRow_->setLayout(LayoutRow, int(XY(8)));
    itemsRow_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    buyFrame_->addWidget(itemsRow_);
    auto heading = GUILabel::labelWithString(Morvik::translate("Вы можете купить награды"),
                                             Gui::Default::Font::largeFont(), 0, 0, true);
    heading->setColor(Gui::Default::Color("standart"));
    buyFrame_->addWidget(heading);

    // Each listed item gets its own frame, even one that cannot be bought now; such a frame simply
    // adds no widgets of its own.
    if (task)
        for (auto const& [key, npcItemId] : task->get<"sellItems">())
            itemsRow_->addWidget(GUIEventTaskBuyItemFrame::eventTaskBuyItemFrame(npcItemId));

    // The first listed event still running gives the countdown; a task
    // without a template (a stale id) shows the event as not active.
    double const now = Morvik::ServerTime::now();
    ActiveEventVO const* running = nullptr;
    if (task)
        for (auto const& [key, eventId] : task->get<"eventId">()) {
            ActiveEventVO const* event = world.user().getEvents().getEventById(eventId);
            // The comparison is strict and uses server time, so an event finishing exactly now
            // counts as over.
            if (event && event->getFinishTime() > now) {
                running = event;
                break;
            }
        }
    std::string text = Morvik::translate("Событие не активно");
    if (running) {
        // Part seconds are dropped: 90.7 seconds left are shown as 90. This gives the label its
        // first text; the countdown's callback replaces it later.
        text = timeLeftText(Utils::toIntClamped(std::floor(running->getFinishTime() - now)));
        countdown_.init(running->getFinishTime());
        countdown_.setOnTimerFunction([this](int seconds) {
            // The callback is set before eventLabel_ is created below, hence the null check.
            if (eventLabel_) eventLabel_->setString(timeLeftText(seconds));
        });
    }
    eventLabel_ = GUILabel::labelWithString(text, Gui::Default::Font::normalFont(), 0, 0, true);
    eventLabel_->setColor(Gui::Default::Color("standart"));
    // Added first, so the event line stands below the buy column.
    addWidget(eventLabel_);
    addWidget(buyFrame_);
    refreshBuyInterfaceVisible();
    listenToBag(this);
}

// Stops at the first item the user can still buy. Ids without an NPC item are skipped, and an
// unknown task counts as having nothing to buy.
bool GUIEventTaskFrame::hasItemsToBuy() const {
    World& world = World::sharedInstance();
    Task const* task = world.getTaskById(taskId_);
    if (!task) return false;
    for (auto const& [key, npcItemId] : task->get<"sellItems">()) {
        NpcItem const* item = world.getNpcItemById(npcItemId);
        if (item && world.user().getNpcItemMaxCount(*item) > 0) return true;
    }
    return false;
}

// Hides or shows heading, items and separator together, since all three sit in buyFrame_. The
// separator is fitted to the current client width less 12 units and never gets a negative length.
// Needs buyFrame_ and separator_ to exist, so init_construct() calls it only near its end.
void GUIEventTaskFrame::refreshBuyInterfaceVisible() {
    buyFrame_->setIsVisible(hasItemsToBuy());
    separator_->setSeparatorLength(std::max(0, getClientWidth() - int(XY(12))));
}

void GUIEventTaskFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Buying changes the bag and may use up an item's limit, so the column is checked again on
    // each bag event.
    if (isBagEvent(evt)) refreshBuyInterfaceVisible();
    GUIFrame::onEvent(evt, sender, data);
}

void GUIEventTaskFrame::clientUpdate(float dt) {
    // Polled on every frame; the text changes only through the callback set in init_construct(),
    // which is installed only if an event was running.
    countdown_.update();
    GUIFrame::clientUpdate(dt);
}

// ---- GUIEventTaskBuyItemFrame -------------------------------------------------------

std::shared_ptr<GUIEventTaskBuyItemFrame>
GUIEventTaskBuyItemFrame::eventTaskBuyItemFrame(int npcItemId) {
    return Morvik::create<GUIEventTaskBuyItemFrame>(npcItemId);
}

GUIEventTaskBuyItemFrame::GUIEventTaskBuyItemFrame(int npcItemId) : npcItemId_(npcItemId) {}

GUIEventTaskBuyItemFrame::~GUIEventTaskBuyItemFrame() = default;

// Adds widgets only if the item is known and its limit is above 0 at this moment. Otherwise the
// frame stays empty and limitLabel_ stays null, which onEvent() takes as the sign that there is
// nothing to refresh.
void GUIEventTaskBuyItemFrame::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(8)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    if (NpcItem const* item = World::sharedInstance().getNpcItemById(npcItemId_)) {
        if (int const n = npcItemLimit(*item); n > 0) {
            namespace VB = Gui::Item::VariantButton;
            int const tplId = item->get<"itemTplId">();
            // The column stacks from the bottom, so the button is lowest, the limit stands above
            // it and the item cell is on top.
            addWidget(Morvik::create<VB::VariantButtonFrame>(
                tplId, *item, VB::VariantButtonFrame::defaultMode(),
                VB::VariantButtonFrame::defaultWidth(), -1));
            limitLabel_ = GUILabel::labelWithString(limitText(n), Gui::Default::Font::normalFont(),
                                                    0, 0, true);
            limitLabel_->setColor(Gui::Default::Color("red"));
            addWidget(limitLabel_);
            auto cell = GUICell::cell("static/data/gui/userInfo/cellBig.png", "",
                                      GUICell::defaultOverlayImageFileName());
            cell->setCell(tplId, 0);
            addWidget(cell);
        }
    }
    listenToBag(this);
}

void GUIEventTaskBuyItemFrame::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Refreshes the limit after a bag change. The frame hides when the limit reaches 0 and shows
    // again if it rises; the label keeps being updated while hidden, so the number is right when
    // it returns.
    if (isBagEvent(evt) && limitLabel_)
        if (NpcItem const* item = World::sharedInstance().getNpcItemById(npcItemId_)) {
            int const n = npcItemLimit(*item);
            limitLabel_->setString(limitText(n));
            setIsVisible(n > 0);
        }
    GUIFrame::onEvent(evt, sender, data);
}
