// What the battle model tests share: a fresh fight model with the world's
// spell groups and fight constants loaded, put back afterwards; a recorder
// of the events raised on a dispatcher; and builders of fighter records.
#pragma once

#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include <gtest/gtest.h>

#include <boost/any.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace battle_model_test {

using testing_support::dense;
using testing_support::object;

// Bag, belt and personal spell sources, as the fight constants name them.
inline constexpr int kBeltSrc = 1;
inline constexpr int kMoroksSrc = 2;
inline constexpr int kBagSrc = 3;
inline constexpr int kPersonalSrc = 4;

// Records the events raised on the dispatchers it listens to, in order.
class Recorder : public EventListener {
public:
    Recorder() = default;
    Recorder(EventDispatcher& on, std::initializer_list<int> codes) { listen(on, codes); }
    ~Recorder() override { unsubscribeAllDispatchers(); }

    void listen(EventDispatcher& on, std::initializer_list<int> codes) {
        for (int code : codes) on.addEventListener(static_cast<Evt>(code), this);
    }
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        codes.push_back(static_cast<int>(evt));
        payloads.push_back(data);
    }
    // The int payload key of the n-th event; -1 when it has none.
    int intAt(std::size_t n, std::string const& key) const {
        auto it = payloads.at(n).find(key);
        if (it == payloads.at(n).end()) return -1;
        int const* value = boost::any_cast<int>(&it->second);
        return value ? *value : -1;
    }
    void reset() {
        codes.clear();
        payloads.clear();
    }

    std::vector<int> codes;
    std::vector<EventData> payloads;
};

// A record as an event of that type, stamped (time, position).
inline std::shared_ptr<BaseEvent> record(core::Amf const& amf, int type = 49, double time = 0.0,
                                         int position = 0) {
    auto event = BaseEvent::construct(amf, BaseEvent::Type{type});
    event->setEvtTime(time);
    event->setEvtId(position);
    return event;
}

class BattleModelFixture : public ::testing::Test {
protected:
    void SetUp() override {
        FightModel::resetSharedInstance();
        World& world = World::sharedInstance();
        world.setSpellGroups(AmfLongMap<SpellGroup>(
            object({{"1", object({})}, {"2", object({})}, {"3", object({})}})));
        world.setFightConsts(AmfMap<AmfMap<int>>(
            object({{"spellSrcType", object({{"belt1", kBeltSrc},
                                             {"moroksBelt", kMoroksSrc},
                                             {"bag", kBagSrc},
                                             {"personal", kPersonalSrc}})},
                    {"spellPersonalId", object({{"resurrect", 7}, {"dragonform", 8}})}})));
        model().initSpellGroup();
    }
    void TearDown() override {
        CommandsManager::shared()->clear();
        FightModel::resetSharedInstance();
        templates_test::resetWorldTables();
    }

    static FightModel& model() { return *FightModel::shared(); }
    static FightUsers& users() { return model().getUsers(); }
    // A fighter put in the collection from the record.
    static std::shared_ptr<FightUserVO> fighter(core::Amf const& amf) {
        return users().setUser(record(amf));
    }
    // Makes the fighter of that id the player's own.
    static void controlled(std::shared_ptr<FightUserVO> const& self) {
        model().setSelfUserId(self->getId());
        model().setSelfUserTeam(self->getTeam());
        model().setOwnerInfo(self);
        model().setSelfInfo(self);
    }
};

} // namespace battle_model_test
