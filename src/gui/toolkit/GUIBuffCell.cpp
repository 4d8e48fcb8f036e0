// GUIBuffCell. GL thread only.
#include "gui/toolkit/GUIBuffCell.h"

#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "expressions/ExpressionSubjects.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"

#include <algorithm>
#include <string>

namespace {

// An item cell is specialised here by its constructor, which sizes it, fills it through setCell
// and then settles which single label, rounds or time, it gets. refreshTimer and refreshRound each
// return at once when their label was not made, so callers may run both on any cell. The time is
// polled from clientUpdate on every frame, while the rounds move only when addToStock or the
// owning frame asks. A timed-out buff is not removed here: the cell schedules an event and the
// frame drops the buff.
constexpr char const* kCountFont = "static/data/font/small_outlined.fnt";
constexpr char const* kTimeFont = "static/data/font/small_bold.fnt";

} // namespace

GUIBuffCell::GUIBuffCell(GUIBuffData data, engine::Size const& size,
                         std::string const& backgroundName)
    : GUICell("", "buff", GUICell::defaultOverlayImageFileName()), data_(std::move(data)) {
    setWidthAndHeight(static_cast<int>(size.width), static_cast<int>(size.height));
    refreshContentSize();
    setId(data_.getId());
    setCell(data_.getItemTplId(), 0);
    // The cell is its own delegate, so its push comes back to onWidgetAction with itself as
    // sender.
    setDelegate(this, 0);
    setIsVisibleQuantityLabel(false);

    int const w = getWidth(), h = getHeight();
    countLabel_ = GUILabel::labelWithString("", kCountFont, 0, 0, false);
    countLabel_->setIsPined(true);
    countLabel_->setColor(Gui::Default::Color("lightYellow"));
    addWidget(countLabel_, 101);

    if (!backgroundName.empty()) {
        countLabel_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorBottom);
        auto makeTimeLabel = [&] {
            auto label = GUILabel::labelWithString("", kTimeFont, 0, 0, false);
            label->setIsPined(true);
            label->setColor(Gui::Default::Color("lightYellow"));
            label->setPosition(w / 2, 0, AnchorCenterX | AnchorCenterY);
            addWidget(label, 100);
            return label;
        };
        // Rounds win over time: a buff with drop round 3 and an expiry gets the round label only,
        // and without a timer label refreshTimer never asks for its removal.
        if (data_.getDropRound() != 0) {
            roundLabel_ = makeTimeLabel();
            refreshRound();
        } else if (data_.getExpireTime() > 0) {
            timerLabel_ = makeTimeLabel();
            refreshTimer();
            // The alt data set by setCell (type, template, place) is extended, not replaced, so
            // this has to come after setCell.
            EventData alt = getAltData();
            alt["buffExpireTime"] = data_.getExpireTime();
            setAltData(alt);
        }
        if (roundLabel_ || timerLabel_) {
            background_ = GUISprite::spriteWithName(backgroundName, false);
            background_->setIsPined(true);
            background_->setPosition(0, 0, AnchorLeft | AnchorBottom);
            background_->setColor(Gui::Default::Color("green"));
            addWidget(background_, 99);
        }
    } else {
        countLabel_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    }
    setIsEnchantsVisible(false);
}

void GUIBuffCell::addToStock(GUIBuffData const& data) {
    data_.setExpireTime(std::max(data_.getExpireTime(), data.getExpireTime()));
    data_.setDropRound(std::max(data_.getDropRound(), data.getDropRound()));
    // The count starts at 1 with an empty label, so the first buff to join shows 2.
    ++stackCount_;
    countLabel_->setString(Utils::itoa(stackCount_));
    refreshTimer();
    refreshRound();
}

void GUIBuffCell::refreshTimer() {
    if (!timerLabel_) return;
    // A server time may be anything: clamped to the int range, NaN as 0.
    int const seconds = Utils::toIntClamped(data_.getExpireTime() - Morvik::ServerTime::now());
    if (seconds == lastShownSeconds_) return;
    lastShownSeconds_ = seconds;
    timerLabel_->setString(Utils::secondsToStr(seconds, true, 1));
    // Clearing the flag in the cell's own copy before scheduling keeps the next seconds, -1, -2
    // and so on, from asking again.
    if (seconds <= 0 && data_.getAutoRemove()) {
        data_.setAutoRemove(false);
        Model::sharedInstance()->scheduleEvent(EvtBuffTimeOut, {{"buffId", data_.getId()}});
    }
}

void GUIBuffCell::refreshRound() {
    if (!roundLabel_) return;
    ExpressionFight const* fight = ExpressionHost::shared().getFightModel();
    if (!fight || !fight->inFight()) return;
    // Drop round 7 with the fighter in round 5 shows 2; in round 9 the -2 is raised to 0. Without
    // a battle or a known fighter the old text stays.
    if (ExpressionFighter const* fighter = fight->getUser(data_.getOwnerId()))
        roundLabel_->setString(
            Utils::itoa(std::max(data_.getDropRound() - fighter->getRound(), 0)));
}

void GUIBuffCell::clientUpdate(float dt) {
    refreshTimer();
    GUICell::clientUpdate(dt);
}

void GUIBuffCell::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (sender == this && evt == EvtWidgetPush)
        if (std::shared_ptr<GUIRoot> const root = GUIRoot::current())
            root->openItemInfo({{"place", std::string("buff")},
                                {"npcId", 0},
                                {"buff", data_},
                                {"itemTplId", data_.getItemTplId()}});
    GUICell::onWidgetAction(sender, eventId, evt, param);
}
