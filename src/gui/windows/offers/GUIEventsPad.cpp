// The events pad. GL thread only.
#include "gui/windows/offers/GUIEventsPad.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/offers/GUIEventPanels.h"
#include "user/ActiveEvents.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

GUIEventsPad::GUIEventsPad() : GUIListPanel(true, false) { setModuleName("eventsPad"); }

GUIEventsPad::~GUIEventsPad() = default;

void GUIEventsPad::init_construct() {
    GUIListPanel::init_construct();
    setListSpace(int(XY(4)));
    setListItemsAnchor(AnchorCenterX | AnchorTop);
    setMinListAnchor(AnchorCenterX | AnchorTop);
    refreshPosition();
    Model::sharedInstance()->addEventListener(static_cast<Evt>(kEvtExpandEventPanel), this);
}

// On a screen 1000 wide the pad is 800 wide and centred at 500. The height set here is only a
// starting value: onEvent fits the pad to its content when a card expands or collapses.
void GUIEventsPad::refreshPosition() {
    auto const screen = WindowsScreenPort::currentOrNone();
    int const w = screen->getGuiWidth();
    int const h = screen->getGuiHeight();
    setWidthAndHeight(w * 4 / 5, int(XY(80)));
    setPosition(w / 2, h - screen->getTopPanelHeight(false), AnchorCenterX | AnchorTop);
}

// Works in three steps: drop the cards whose event or war is over, add the war card if one is due,
// then refresh or add the event cards.
void GUIEventsPad::refresh() {
    UserVO const& user = World::sharedInstance().user();
    ActiveEvents const& events = user.getEvents();
    bool const war = user.getClanInWar() != 0 || user.getClanWarDeclared();

    // Collected first and removed after the loop, since removing an item inside it would shift the
    // indexes still to be visited.
    std::vector<std::shared_ptr<GUIWidget>> gone;
    for (int i = 0; i < getListSize(); ++i) {
        auto card = std::dynamic_pointer_cast<GUIBaseEventPanel>(getListItem(i));
        if (!card) continue;
        if (card->getPanelKind() == GUIBaseEventPanel::ClanWarKind) {
            if (war) continue;
            // The pad's own reference goes too, so that the next war gets a new card.
            if (card == clanWarPanel_) clanWarPanel_.reset();
            gone.push_back(card);
        } else if (!events.getEventById(card->getId())) {
            gone.push_back(card);
        }
    }
    for (auto const& card : gone) removeListItem(card);

    if (war && !clanWarPanel_) {
        clanWarPanel_ = GUIClanWarEventPanel::panel();
        clanWarPanel_->setPanelKind(GUIBaseEventPanel::ClanWarKind);
        clanWarPanel_->setData(-1);
    }
    // The id check keeps the card from being added again on later refreshes.
    if (clanWarPanel_ && !getListItemById(-1)) addListItem(clanWarPanel_);

    std::vector<ActiveEventVO const*> shown;
    for (auto const& [id, event] : events.getEvents()) shown.push_back(&event);
    // The order by finish time decides only where new cards go. With a card ending at 300 already
    // there and new ones ending at 200 and 100, the pad shows 300, 100, 200.
    std::stable_sort(shown.begin(), shown.end(), [](ActiveEventVO const* a, ActiveEventVO const* b) {
        return a->getFinishTime() < b->getFinishTime();
    });
    for (ActiveEventVO const* event : shown) {
        int const id = event->getId();
        auto card = std::dynamic_pointer_cast<GUIBaseEventPanel>(getListItemById(id));
        if (card && card->getPanelKind() == GUIBaseEventPanel::EventKind) {
            // A card already on the pad is refilled in place and stays expanded if it was.
            card->setData(id);
        } else {
            auto made = GUIEventPanel::panel();
            made->setData(id);
            addListItem(made);
        }
    }
}

void GUIEventsPad::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (sender == Model::sharedInstance().get() && static_cast<int>(evt) == kEvtExpandEventPanel) {
        int const id = getEventData<int>(data, "panelId", 0);
        bool const expanded = getEventData<bool>(data, "expanded", false);
        // The event arrives after the tap, so the card may have been removed in between; then no
        // card changes.
        if (auto card = std::dynamic_pointer_cast<GUIBaseEventPanel>(getListItemById(id)))
            card->setExpand(expanded);
        resizeByContent(false, true);
    }
    GUIListPanel::onEvent(evt, sender, data);
}
