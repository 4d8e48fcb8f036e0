// The inventory tests' fixture: the main screen's fixture with a main GUI
// installed, a battle port the test steers, and World tables of three item
// types ("order" 1 and 2, and a kind whose subtype is unknown). The cell
// tile and icons are 16 × 16 frames of the test atlas. The player's bag,
// skills, bag filter and the tables are put back in TearDown.
#pragma once

#include "gui/main/MainScreenTestSupport.h"

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "gui/toolkit/ItemBattlePort.h"
#include "gui/toolkit/ItemButtons.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "support/AmfValues.h"
#include "templates/ItemClassRecords.h"
#include "templates/Settings.h"
#include "templates/TemplateValues.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace inventorytest {

using testing_support::object;

constexpr char const* kIcon = "static/data/gui/items/ring.png";

// A battle the test steers; records every use it is asked for.
class FakeBattle : public ItemBattlePort {
public:
    bool inFight() const override { return fighting; }
    int getSpellGroupRound(int group) const override {
        auto it = groupRounds.find(group);
        return it == groupRounds.end() ? 0 : it->second;
    }
    int getOwnRound() const override { return round; }
    int getCastTpl() const override { return castTpl; }
    bool useItem(std::string const& id, ItemTpl const* tpl, std::string const& place,
                 bool checkOnly) override {
        uses.push_back(id + "@" + place + (checkOnly ? "?" : "!"));
        return tpl && allow;
    }
    bool fighting = false;
    bool allow = true;
    int round = 0;
    int castTpl = 0;
    std::map<int, int> groupRounds;
    std::vector<std::string> uses;
};

class InventoryTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        maintest::MainScreenTest::SetUp();
        if (IsSkipped()) return;
        templates_test::resetWorldTables();
        auto& frames = engine::SpriteFrameCache::shared();
        for (char const* name : {kIcon, "static/data/gui/bagtile.png"})
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), name);
        World& world = World::sharedInstance();
        // Type 10 ("order" 2), type 20 ("order" 1); kind 3's subtype is unknown.
        world.setItemTypes(AmfLongMap<ItemType>(object({
            {"10", object({{"id", 10}, {"order", 2}, {"title", "Оружие"}})},
            {"20", object({{"id", 20}, {"order", 1}, {"title", "Зелья"}})},
        })));
        world.setItemSubTypes(AmfLongMap<ItemSubType>(object({
            {"100", object({{"id", 100}, {"typeId", 10}})},
            {"200", object({{"id", 200}, {"typeId", 20}})},
        })));
        world.setItemKinds(AmfLongMap<ItemKind>(object({
            {"1", object({{"id", 1}, {"subtypeId", 100}})},
            {"2", object({{"id", 2}, {"subtypeId", 200}})},
            {"3", object({{"id", 3}, {"subtypeId", 999}})},
        })));
        battle = std::make_shared<FakeBattle>();
        ItemBattlePort::install(battle);
        UserVO const& user = world.user();
        savedFilter_ = {user.getBagAllItemType(), user.getBagSelectItemType(),
                        user.getFilterQualities(), user.getBagMinLevel(), user.getBagMaxLevel()};
    }
    void TearDown() override {
        ItemBattlePort::install(nullptr);
        World::sharedInstance().user().saveBagFilter(savedFilter_.all, savedFilter_.selected,
                                                     savedFilter_.qualities, savedFilter_.minLevel,
                                                     savedFilter_.maxLevel);
        World::sharedInstance().user().getBag().clear();
        World::sharedInstance().user().setSkills({});
        templates_test::resetWorldTables();
        maintest::MainScreenTest::TearDown();
    }
    // Templates: id → (kind, extra fields).
    static void setTemplates(std::vector<core::Amf> const& tpls) {
        core::Amf table = object({});
        for (auto const& tpl : tpls) table[std::to_string(static_cast<int>(tpl["id"]))] = tpl;
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(table));
    }
    // Offers of the global store, offer id → template id, game money, no limit.
    static void setStoreOffers(std::vector<std::pair<int, int>> const& offers) {
        World& world = World::sharedInstance();
        core::Amf table = object({});
        for (auto const& [id, tplId] : offers)
            table[std::to_string(id)] =
                object({{"id", id},
                        {"npcId", world.getSettings().get<"globalStoreNpc">()},
                        {"itemTplId", tplId},
                        {"price", 10},
                        {"moneyType", 1}});
        world.setNpcItems(AmfLongMap<NpcItem>(table));
        world.setNpcItemData();
    }
    // The item offer buttons held by the frame's child frames, in order.
    static std::vector<Gui::Item::VariantButton::VariantButtonFrame*>
    offerButtons(GUIFrame const& frame) {
        std::vector<Gui::Item::VariantButton::VariantButtonFrame*> out;
        for (auto const& child : frame.getWidgets())
            if (auto* column = dynamic_cast<GUIFrame*>(child.get()))
                for (auto const& part : column->getWidgets())
                    if (auto* offer =
                            dynamic_cast<Gui::Item::VariantButton::VariantButtonFrame*>(part.get()))
                        out.push_back(offer);
        return out;
    }
    static void setBag(std::vector<core::Amf> const& items) {
        core::Amf table = object({});
        for (auto const& item : items) table[static_cast<std::string>(item["id"])] = item;
        World::sharedInstance().user().getBag().setItems(AmfMap<ItemData>(table));
    }

    std::shared_ptr<FakeBattle> battle;

private:
    // The player's bag filter, put back as it was (tests save theirs).
    struct Filter {
        std::vector<int> all, selected, qualities;
        int minLevel = 0, maxLevel = 0;
    } savedFilter_;
};

} // namespace inventorytest
