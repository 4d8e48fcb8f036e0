#include "fight/commands/BgCommands.h"

#include "amf/AmfMap.h"
#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "battle/FightModel.h"
#include "gui/core/GUIFrame.h"
#include "messages/BaseEvent.h"
#include "user/BgVO.h"
#include "user/FightResultsCL.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <array>
#include <string_view>

namespace {

UserVO& player() {
    return World::sharedInstance().user();
}

void schedule(Evt evt, EventData data = {}) {
    Model::sharedInstance()->scheduleEvent(evt, data);
}

// The record the event is applied to: only with an event and a valid record.
BgVO* validRecord(std::shared_ptr<BaseEvent> const& event) {
    BgVO& bg = player().getBg();
    return event && bg.isValid() ? &bg : nullptr;
}

// A key of the event that names it rather than a battleground attribute.
bool isEventKey(std::string_view key) {
    static constexpr std::array<std::string_view, 5> keys{"evt", "evtId", "evtTime", "ownerPackage",
                                                          "evtCnt"};
    for (auto const reserved : keys)
        if (key == reserved) return true;
    return false;
}

} // namespace

BgCmd::BgCmd(std::string name, std::shared_ptr<BaseEvent> event)
    : BaseCmd(std::move(name), std::move(event)) {
    setUrgent(true);
}

void BgCmd::start() {
    apply();
    result();
}

void BgInfoCmd::apply() {
    if (auto const& event = getData()) player().setBg(BgVO(event->getAmf()));
    scheduleCloseModule("battles");
}

void BgFinishCmd::apply() {
    BgVO& bg = player().getBg();
    bg.setFinished(true);
    if (auto const& event = getData(); event && bg.isValid()) bg.deserialize(event->getAmf());
    std::string const fightId = FightModel::shared()->getId();
    if (!fightId.empty()) player().getMutableFightResults().dispathResultByFightIdNow(fightId);
    schedule(EvtBgFinished);
}

void BgPhaseStartedCmd::apply() {
    if (auto const& event = getData()) player().getBg().deserialize(event->getAmf());
    schedule(EvtBgPhaseStarted);
}

namespace {

// A member event: with a valid record and both keys, the member's change
// and Evt 81; else nothing.
template <class Change>
void changeMember(std::shared_ptr<BaseEvent> const& event, char const* key, Change const& change) {
    BgVO* bg = validRecord(event);
    if (!bg) return;
    core::Amf const& amf = event->getAmf();
    if (!amf.isset("nick") || !amf.isset(key)) return;
    change(*bg, static_cast<std::string>(amf["nick"]),
           Utils::toIntClamped(static_cast<double>(amf[key])));
    schedule(EvtBgMembersChanged);
}

} // namespace

void BgAddScoreCmd::apply() {
    changeMember(getData(), "value", [](BgVO& bg, std::string const& nick, int value) {
        bg.addScoreByNick(nick, value);
    });
}

void BgMemberUpdatedCmd::apply() {
    changeMember(getData(), "areaId", [](BgVO& bg, std::string const& nick, int areaId) {
        bg.setAreaByNick(nick, areaId);
    });
}

void BgAddAttrCmd::apply() {
    BgVO* bg = validRecord(getData());
    if (!bg) return;
    // One attribute per event: the first key, in key order, that is not the
    // event's own. With none, the key reported is the last one looked at.
    std::string key;
    for (auto const& [name, value] : AmfMap<core::Amf>(getData()->getAmf())) {
        key = name;
        if (isEventKey(name)) continue;
        bg->addAttr(name, static_cast<double>(value));
        break;
    }
    schedule(EvtBgAttrAdded, {{"key", key}});
}

void BgLeaveCmd::apply() {
    BgVO* bg = validRecord(getData());
    if (!bg) return;
    core::Amf const& amf = getData()->getAmf();
    if (amf.isset("nick")) bg->setUnboundByNick(static_cast<std::string>(amf["nick"]), true);
    schedule(EvtBgLeft);
}
