// ServEvt: the base of the commands made from the server's pushed fight
// events. It carries its event, runs in "fight" unless its class chooses
// otherwise, and is actual only while a land battle runs.
//
// createEvent is the routing table from an event's type to its command: the
// fight area fills it at start-up (Morvik::Fight::install) with one maker per
// type; a type without a maker is not played as a command (other listeners
// of Evt 18 handle it). GL thread.
#pragma once

#include "battle/commands/BaseCmd.h"
#include "messages/BaseEvent.h"

#include <functional>
#include <memory>
#include <string>

class ServEvt : public BaseCmd {
public:
    using Maker = std::function<std::shared_ptr<BaseCmd>(std::string const& name,
                                                         std::shared_ptr<BaseEvent> const& event,
                                                         BaseEvent::EventsPtr const& package)>;

    ServEvt(std::string name, std::shared_ptr<BaseEvent> event);

    bool isActual() override;

    // Marks of a command made for an event nested in a cast or a damage.
    virtual bool getInCast() const { return inCast_; }
    virtual void setInCast(bool inCast) { inCast_ = inCast; }
    virtual bool getInDmg() const { return inDmg_; }
    virtual void setInDmg(bool inDmg) { inDmg_ = inDmg; }

    // The command of a pushed event, or null when its type has none.
    static std::shared_ptr<BaseCmd> createEvent(std::string const& name,
                                                std::shared_ptr<BaseEvent> const& event,
                                                BaseEvent::EventsPtr const& package);
    // Puts in (or, with an empty maker, takes out) the maker of one type.
    static void setMaker(BaseEvent::Type type, Maker maker);

private:
    bool inCast_ = false;
    bool inDmg_ = false;
};
