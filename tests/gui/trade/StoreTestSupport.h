// The store tests' fixture: the inventory fixture (a main GUI installed, the
// item kinds 1 → sub-type 100 and 2 → 200, kind 3 of an unknown sub-type)
// with the global store NPC 9, "levelCap" 80, the money types "game" 1 and
// "real" 2, two qualities (code 1 green, code 3 black), two classes (codes
// 1 and 2), sub-types 100 ("order" 2) and 200 ("order" 1), the player at
// level 10 and the store pictures as 16 × 16 frames. The settings, the
// tables and the player are put back in TearDown.
#pragma once

#include "gui/inventory/InventoryTestSupport.h"

#include "amf/AmfMap.h"
#include "messages/records/NpcStoreRecords.h"
#include "platform/render/SpriteFrameCache.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"

#include <initializer_list>
#include <string>

namespace storetest {

using testing_support::object;

constexpr int kGlobalNpc = 9;
constexpr int kGame = 1;
constexpr int kReal = 2;

class StoreTest : public inventorytest::InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        savedSettings_ = world.getSettings();
        savedLevel_ = world.user().getLevel();
        world.setSettings(Settings(
            object({{"globalStoreNpc", kGlobalNpc}, {"levelCap", 80}, {"giftSubtype", 200}})));
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"moneyType", object({{"game", kGame}, {"real", kReal}})},
                                        {"quality", object({{"common", 1}, {"epic", 3}})}})));
        world.setQualities(AmfLongMap<Quality>(object({
            {"1", object({{"id", 1}, {"code", 1}, {"color", "#00FF00"}})},
            {"2", object({{"id", 2}, {"code", 3}, {"color", "#000000"}})},
        })));
        world.setTrends(AmfLongMap<Trend>(object({
            {"1", object({{"id", 1}, {"code", 1}, {"title", "Воин"}})},
            {"2", object({{"id", 2}, {"code", 2}, {"title", "Маг"}})},
        })));
        world.setItemSubTypes(AmfLongMap<ItemSubType>(object({
            {"100", object({{"id", 100}, {"typeId", 10}, {"order", 2}, {"title", "Оружие"}})},
            {"200", object({{"id", 200}, {"typeId", 20}, {"order", 1}, {"title", "Зелья"}})},
        })));
        auto& frames = engine::SpriteFrameCache::shared();
        for (char const* name : {"static/data/gui/userInfo/item_info_overlay.png",
                                 "static/data/gui/store/best_buy.png"})
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), name);
        world.user().setLevel(10);
    }
    void TearDown() override {
        World& world = World::sharedInstance();
        world.user().reset("init");
        world.user().setLevel(savedLevel_);
        world.setSettings(Settings(savedSettings_));
        world.setEnums({});
        world.setNpcItems({});
        world.setNpcItemGroups({});
        InventoryTest::TearDown();
    }

    // An offer of the global store unless `extra` names another "npcId".
    static core::Amf
    offer(int id, int itemTplId,
          std::initializer_list<std::pair<std::string const, core::Amf>> extra = {}) {
        core::Amf row = object({{"id", id},
                                {"npcId", kGlobalNpc},
                                {"itemTplId", itemTplId},
                                {"moneyType", kGame},
                                {"price", 0}});
        for (auto const& [key, value] : extra) row[key] = value;
        return row;
    }
    static AmfLongMap<NpcItem> offers(std::initializer_list<core::Amf> rows) {
        core::Amf table = object({});
        for (core::Amf const& row : rows) table[std::to_string(static_cast<int>(row["id"]))] = row;
        return AmfLongMap<NpcItem>(table);
    }
    // The static table of offers (and its index).
    static void setStoreTable(std::initializer_list<core::Amf> rows) {
        World& world = World::sharedInstance();
        world.setNpcItems(offers(rows));
        world.setNpcItemData();
    }

    static core::Amf const& never() {
        static core::Amf const cond = object({{"func", "cond.cfalse"}});
        return cond;
    }

private:
    Settings savedSettings_;
    int savedLevel_ = 0;
};

} // namespace storetest
