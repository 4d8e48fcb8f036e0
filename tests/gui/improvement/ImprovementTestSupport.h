// The improvement windows' fixture: the character windows' fixture (a main
// GUI, the item tables, the bag, the large fonts, a game server peer on
// loopback, the alerts' recorder) with the bold font, a skill table of
// "str" (Сила), "agi" (Ловкость), "crit" (a percent) and an invisible
// "hidden", and meta templates built by meta(). The tables, the bag and the
// player are put back in TearDown.
#pragma once

#include "gui/character/CharacterTestSupport.h"

#include "messages/records/SkillRecords.h"

#include <fstream>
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
        World::sharedInstance().setSkills({});
        CharacterTest::TearDown();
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
};

} // namespace improvementtest
