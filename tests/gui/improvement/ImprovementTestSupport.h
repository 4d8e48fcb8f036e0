// The improvement windows' fixture: the character windows' fixture (a main
// GUI, the item tables, the bag, the large fonts, a game server peer on
// loopback, the alerts' recorder) with the bold font, a skill table of
// "str" (Сила), "agi" (Ловкость), "crit" (a percent) and an invisible
// "hidden", and meta templates built by meta(). The tables, the bag and the
// player are put back in TearDown.
#pragma once

#include "gui/character/CharacterTestSupport.h"

#include "messages/records/SkillRecords.h"
#include "templates/ShopTemplates.h"

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace improvementtest {

using testing_support::object;

class ImprovementTest : public charactertest::CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        std::ifstream normal(fonts + "normal.fnt");
        std::ofstream(fonts + "normal_bold.fnt") << normal.rdbuf();
        auto& frames = engine::SpriteFrameCache::shared();
        frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"),
                              "static/data/gui/panels/tableBackground.png");
        World::sharedInstance().setSkills(AmfMap<Skill>(object({
            {"agi", skill("agi", "Ловкость")},
            {"crit", object({{"code", "crit"}, {"title", "Крит"}, {"visibility", true},
                             {"percent", true}})},
            {"hidden", object({{"code", "hidden"}, {"title", "Скрыто"}, {"visibility", false}})},
            {"str", skill("str", "Сила")},
        })));
    }
    void TearDown() override {
        if (screen && gui) ScreenPort::install(gui);
        screen.reset();
        World::sharedInstance().setSkills({});
        CharacterTest::TearDown();
    }
    // A main GUI of 1400 × 1000 in the game on the peer, the alerts recorded.
    void startGame() {
        makeGui(1400, 1000);
        enterGame();
        screen = std::make_shared<charactertest::RecordingScreen>();
        ScreenPort::install(screen);
    }
    // The two-handed weapon type (2) and the slots "a" (Руна) and "b" (Камень).
    static void setSlots() {
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(object({{"weaponType", object({{"doubleHand", 2}})}})));
        world.setEnchantSlots(AmfMap<EnchantSlot>(object({
            {"a", object({{"id", 1}, {"code", "a"}, {"title", "Руна"}})},
            {"b", object({{"id", 2}, {"code", "b"}, {"title", "Камень"}})},
        })));
    }
    static core::Amf skill(char const* code, char const* title) {
        return object({{"code", code}, {"title", title}, {"visibility", true}});
    }
    // A meta of slot `slot` with the skills and attribute requirements.
    static core::Amf meta(int id, char const* title, char const* slot, core::Amf skills,
                          core::Amf requirements = object({})) {
        return object({{"id", id},
                       {"kindId", 1},
                       {"title", title},
                       {"icon", inventorytest::kIcon},
                       {"enchantSlot", slot},
                       {"skills", std::move(skills)},
                       {"enchantAttrRequirements", std::move(requirements)},
                       {"description", "desc"}});
    }

    // Every text of the widgets of type View under a widget, depth first.
    template <class View, class Text>
    static std::vector<std::string> textsUnder(GUIWidget const& widget, Text text) {
        std::vector<std::string> out;
        std::function<void(GUIWidget const&)> walk = [&](GUIWidget const& w) {
            if (auto const* view = dynamic_cast<View const*>(&w)) out.push_back((view->*text)());
            if (auto const* frame = dynamic_cast<GUIFrame const*>(&w))
                for (auto const& child : frame->getWidgets()) walk(*child);
        };
        walk(widget);
        return out;
    }

    std::shared_ptr<charactertest::RecordingScreen> screen;
};

} // namespace improvementtest
