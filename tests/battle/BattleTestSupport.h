// What the battle tests share: a command that records its life in a log, the
// delivery of a server message, and a fixture with the fight area's commands
// installed and a battle running, which puts the manager, the fight model and
// the makers back afterwards.
#pragma once

#include "app/bus/Model.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "fight/commands/FightCommands.h"
#include "messages/EventFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace battle_test {

using Log = std::vector<std::string>;

// Logs "start <name>" and "finish <name>"; ends at once in start unless
// told to wait, and counts its Evt 55 and 56.
class ProbeCmd : public BaseCmd, public EventListener {
public:
    ProbeCmd(std::string name, Log& log, bool endsAtOnce = false)
        : BaseCmd(std::move(name)), log_(log), endsAtOnce_(endsAtOnce) {
        addEventListener(EvtCmdResulted, this);
        addEventListener(EvtCmdFinished, this);
    }
    static std::shared_ptr<ProbeCmd> make(std::string name, Log& log, bool endsAtOnce = false) {
        return std::make_shared<ProbeCmd>(std::move(name), log, endsAtOnce);
    }

    void start() override {
        log_.push_back("start " + getName());
        if (endsAtOnce_) result();
    }
    void finish() override { log_.push_back("finish " + getName()); }
    void onEvent(Evt evt, EventDispatcher*, EventData const&) override {
        (evt == EvtCmdResulted ? resulted : finished) += 1;
    }

    bool actual = true;
    bool isActual() override { return actual; }

    int resulted = 0;
    int finished = 0;

private:
    Log& log_;
    bool endsAtOnce_;
};

inline CommandsManager& manager() {
    return *CommandsManager::shared();
}

inline core::Amf noFlags() {
    return core::Amf(core::Amf::Map{});
}

inline std::shared_ptr<BaseEvent> pushed(core::Amf const& record) {
    return EventFactory::construct(record);
}

// Delivers the events of one server message, each as the session does (Evt
// 18 on Model with the whole message), and drains Model.
inline void deliver(std::vector<std::shared_ptr<BaseEvent>> const& events) {
    auto pack = std::make_shared<BaseEvent::Events>(events);
    for (auto const& event : events)
        Model::sharedInstance()->scheduleEvent(EvtServerEvent,
                                               EventData{{"evt", event}, {"pack", pack}});
    Model::sharedInstance()->update(0);
}

class BattleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Morvik::Fight::install();
        FightModel::shared()->setStarted(true);
    }
    void TearDown() override {
        manager().clear();
        FightModel::shared()->clear();
        FightModel::shared()->setSelfUserId(0);
        Morvik::Fight::uninstall();
    }
};

} // namespace battle_test
