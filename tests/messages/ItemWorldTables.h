// A fixture that gives each item test World tables of its own: every table
// these records look up is emptied before and after the test.
#pragma once

#include "support/AmfValues.h"

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/House.h"
#include "templates/Npc.h"
#include "templates/Settings.h"
#include "world/World.h"

#include <gtest/gtest.h>

class ItemWorldTables : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset() {
        World& world = World::sharedInstance();
        world.setItemTpls(AmfLongMap<ItemTpl>());
        world.setSettings(Settings());
        world.setNpcs(AmfLongMap<Npc>());
        world.setHouses(AmfLongMap<House>());
        world.setNpcItems(AmfLongMap<NpcItem>());
        world.setFightConsts(AmfMap<AmfMap<int>>());
    }

    static void addTpl(core::Amf const& tpl) {
        AmfLongMap<ItemTpl> tpls = World::sharedInstance().getItemTpls();
        ItemTpl built(tpl);
        int const id = built.get<0>();
        tpls.insert_or_assign(id, std::move(built));
        World::sharedInstance().setItemTpls(std::move(tpls));
    }
};
