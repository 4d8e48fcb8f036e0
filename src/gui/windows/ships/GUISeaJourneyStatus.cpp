// GUISeaJourneyStatus. GL thread.
#include "gui/windows/ships/GUISeaJourneyStatus.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/windows/WindowsScreenPort.h"
#include "messages/records/PartyRecords.h"
#include "templates/SeaportSettings.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

constexpr Evt kEvtAreaLinks = static_cast<Evt>(103);
constexpr Evt kRefreshEvents[] = {static_cast<Evt>(234), static_cast<Evt>(235),
                                  static_cast<Evt>(239), static_cast<Evt>(240)};

// A moment already past counts as 0 instead of a negative time, and the upper bound keeps the
// conversion inside a 32-bit int.
int journeySeconds(double seconds) {
    return int(std::clamp(seconds, 0.0, 2.0e9));
}

} // namespace

GUISeaJourneyStatus::GUISeaJourneyStatus() {
    setModuleName("seaJourneyStatus");
}

GUISeaJourneyStatus::~GUISeaJourneyStatus() {
    listen_(false);
}

void GUISeaJourneyStatus::init_construct() {
    GUIFrame::init_construct();
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel7", 8)) {
        skin->setColor({0, 0, 0});
        skin->setOpacity(127, true);
        addTileset(skin);
    }
    setWidthAndHeight(int(XY(280)), int(XY(80)));
    setIsAutoWidth(true);
    setLayout(LayoutRow, int(XY(8)));
    setClientMargin(int(XY(16)), int(XY(0)), int(XY(16)), int(XY(0)));
    addWidget(GUISprite::spriteWithName("static/data/gui/icons/clock.png", false));
    statusLabel_ =
        GUILabel::labelWithString("", "static/data/font/normal_gradient.fnt", 0, 0, true);
    addWidget(statusLabel_);
    onWindowResized();
}

void GUISeaJourneyStatus::listen_(bool on) {
    auto const& model = Model::sharedInstance();
    for (Evt evt : kRefreshEvents) {
        if (on)
            model->addEventListener(evt, this);
        else
            model->removeEventListener(evt, this);
    }
    if (on)
        model->addEventListener(kEvtAreaLinks, this);
    else
        model->removeEventListener(kEvtAreaLinks, this);
}

void GUISeaJourneyStatus::onWindowResized() {
    auto const screen = WindowsScreenPort::currentOrNone();
    setPosition(screen->getGuiWidth() / 2,
                screen->getGuiHeight() - screen->getTopPanelHeight(false),
                AnchorCenterX | AnchorTop);
}

// The id is taken by value because clearData() empties shipId_; a reference to that field would be
// wiped before use. Listening starts before refresh(), as a refresh that finds nothing to show
// calls clearData() and must be able to end it. Returns whether the pad has something to show.
bool GUISeaJourneyStatus::setData(std::string shipId) {
    clearData();
    shipId_ = std::move(shipId);
    listen_(true);
    return refresh();
}

// battleCountdown_ is left as it is, so a countdown announced earlier can resume after a new
// setData() if its time has not run out.
void GUISeaJourneyStatus::clearData() {
    battleTimer_.stop();
    setText_("");
    shipId_.clear();
    listen_(false);
}

void GUISeaJourneyStatus::setText_(std::string const& text) {
    // The label lays itself out again on every new text: keep it to changes.
    if (statusLabel_ && statusLabel_->getString() != text) {
        statusLabel_->setString(text);
        updateLayout();
    }
}

std::string GUISeaJourneyStatus::countdownText_(int seconds) const {
    return Morvik::format(Morvik::translate("До начала боя: %s"),
                          Utils::secondsToStr(seconds, true, 2));
}

// True only if the ship is in the dock, is sailing, has the id of the user's party, and no fight
// is on. Callers may rely on a true result to mean that getShipById(shipId_) is not null.
bool GUISeaJourneyStatus::aboardSailing_() const {
    UserVO const& user = World::sharedInstance().user();
    ShipVO const* ship = user.getDock().getShipById(shipId_);
    return ship && ship->getSailing() && user.getParty().getId() == shipId_ &&
           !WindowsScreenPort::currentOrNone()->isFightMode();
}

// Picks one of three states, in this order: the countdown to the battle, the sailing time, or
// nothing, which closes the pad. The countdown comes first because a ship may meet the sailing
// condition at the same time.
bool GUISeaJourneyStatus::refresh() {
    ++refreshes_;
    UserVO const& user = World::sharedInstance().user();
    ShipVO const* ship = user.getDock().getShipById(shipId_);
    int const trap = World::sharedInstance().getSeaportSettings().get<"trapDuration">();
    // The countdown needs both the flag set by kEvtAreaLinks and time left. With a pause time of
    // 1000 and a trapDuration of 30 it ends at 1030, so at 1012 there are 18 seconds to show; from
    // 1030 on the code falls through to the sailing check even if the flag is still set.
    if (ship && battleCountdown_ && Morvik::ServerTime::now() < ship->getPauseTime() + trap) {
        setIsAutoWidth(true);
        double const left = battleTimer_.init(ship->getPauseTime() + trap);
        setText_(countdownText_(journeySeconds(left)));
        // Both callbacks capture this, which holds because the timer is a member and does not
        // outlive the pad.
        battleTimer_.setOnTimerFunction([this](int seconds) { setText_(countdownText_(seconds)); });
        battleTimer_.setOnCompleteTimerFunction([this] {
            // The flag is cleared before refresh(), otherwise a clock reading just short of the
            // end would start the countdown again.
            battleCountdown_ = false;
            refresh();
        });
        // A countdown on a closed pad would never be seen: it opens the pad
        // as sailing does.
        if (!isOpen()) {
            onWindowResized();
            open();
        }
        return true;
    }
    if (aboardSailing_()) {
        // clientUpdate writes the sailing time only while this timer is inactive, so it has to be
        // stopped here. The text itself is left to clientUpdate.
        battleTimer_.stop();
        if (!isOpen()) {
            onWindowResized();
            open();
        }
        // The sailing text changes all the time, and a fixed width keeps the pad from resizing
        // with it; the countdown branch turns automatic width back on.
        setIsAutoWidth(false);
        setWidth(int(XY(280)));
        return true;
    }
    close();
    // This drops the ship id and the listeners too, so after a false result the pad stays closed
    // until setData() is called again.
    clearData();
    return false;
}

void GUISeaJourneyStatus::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kEvtAreaLinks) {
        int const trapLink = World::sharedInstance().getSeaportSettings().get<"arealinkToKraken">();
        if (World::sharedInstance().user().getAreaLinks().count(trapLink) != 0) {
            // Events only leave a mark, and the next clientUpdate does the work, so several events
            // in one frame cost one refresh. Area links start a countdown only when the link named
            // by the settings is among them.
            refreshPending_ = true;
            battleCountdown_ = true;
        }
    } else if (std::find(std::begin(kRefreshEvents), std::end(kRefreshEvents), evt) !=
               std::end(kRefreshEvents)) {
        refreshPending_ = true;
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUISeaJourneyStatus::clientUpdate(float dt) {
    battleTimer_.update();
    if (refreshPending_) {
        // Cleared before the call, so that a request raised during refresh() is kept for the next
        // update.
        refreshPending_ = false;
        refresh();
    }
    // An active countdown owns the label. The check is repeated on every update because the ship
    // can stop or leave the dock between refreshes, and it also covers the unchecked use of the
    // ship below.
    if (isOpen() && !battleTimer_.isActive() && aboardSailing_()) {
        ShipVO const* ship = World::sharedInstance().user().getDock().getShipById(shipId_);
        setText_(Utils::secondsToStr(journeySeconds(ship->getRemainingTime()), true, 2));
    }
    GUIFrame::clientUpdate(dt);
}
