// The farm-point alt and results tests' fixture: the task window's fixture
// (a main GUI of 1200 × 800 in its normal state against a game server peer
// on loopback, a set server clock) with the bold fonts as copies of the
// team font, the alt's and the ribbon's pictures as 16 × 16 frames of the
// test atlas, and the farm tables: farm 1 (profession 1, the reputation
// "herbRep" whose rank of quality 3 needs 20 points, at most 2 points),
// farm 2 that needs a net, farm 3 of watered plants, farm 4 a mine; points
// 11–14 of those farms, 15 another mine, 16 of a farm the tables lack; item 50 (quality 3) the
// yield of each. The player holds 20 "herbRep" and profession 1. The tables, the player's points
// and his profession are put back in TearDown.
#pragma once

#include "gui/quests/QuestsTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/professions/GUIProcessResults.h"
#include "gui/windows/professions/GUIProfAlt.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ReputationRecords.h"
#include "templates/BotTpl.h"
#include "user/UserFarmPointVO.h"
#include "user/UserVOImpl.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace proftest {

using testing_support::object;

enum State { Free = 0, Grow = 1, Ready = 2, Dead = 3, Occupied = 4 };

class ProfessionsTest : public queststest::QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        for (char const* name : {"normal_bold.fnt", "large_bold.fnt", "huge_bold.fnt"})
            std::filesystem::copy_file(fonts + "normal.fnt", fonts + name,
                                       std::filesystem::copy_options::overwrite_existing);
        auto& frames = engine::SpriteFrameCache::shared();
        for (char const* name :
             {"static/data/gui/toppanel/avatarCircle.png",
              "static/data/gui/toppanel/avatarMaskSmall.png", "static/data/gui/items/herb.png",
              "static/data/gui/fight/ribbonBlue.png", "static/data/gui/fight/ribbonGreen.png",
              "static/data/gui/bottom/bottom_cell.png"})
            frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), name);
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(object(
            {{"platform", object({{"android", 4}, {"web", 1}})},
             {"moneyType", object({{"game", 1}, {"real", 2}})},
             {"farmPointState",
              object({{"grow", Grow}, {"ready", Ready}, {"dead", Dead}, {"occupied", Occupied}})},
             {"farm", object({{"farmer", 1}, {"miner", 2}, {"clanWar", 3}})}})));
        world.setFarms(table<Farm>({
            {1, farm(1, {{"maxActivePointsCnt", 2}})},
            {2, farm(2, {{"needNet", true}, {"netAltCaption", "NET"}, {"netMouseAction", "SET"}})},
            {3, farm(3, {{"watering", true}})},
            {4, farm(4, {{"code", 2}})},
        }));
        world.setProfs(table<Prof>({{1, object({{"id", 1},
                                                {"title", "Травник"},
                                                {"reputationId", 1},
                                                {"maxActivePointsFarmId", 1}})}}));
        world.setReputations(table<Reputation>({{1, object({{"id", 1}, {"attr", "herbRep"}})}}));
        world.setReputationRanks(ReputationRanks(object(
            {{"1", object({{"id", 1}, {"reputationId", 1}, {"quality", 3}, {"attrValue", 20}})}})));
        world.setFarmPointTypes(
            table<FarmPointType>({{1, object({{"id", 1},
                                              {"title", "Поляна"},
                                              {"icon", "static/data/gui/items/herb.png"},
                                              {"quality", 3}})}}));
        world.setFarmResources(
            table<FarmResource>({{1, object({{"id", 1}, {"farmId", 1}, {"itemTplId", 50}})},
                                 {2, object({{"id", 2}, {"farmId", 4}, {"itemTplId", 50}})}}));
        world.setQualities(
            AmfLongMap<Quality>(object({{"3", object({{"id", 3}, {"color", "0x00A000"}})}})));
        setTemplates({object({{"id", 50},
                              {"title", "Ромашка"},
                              {"quality", 3},
                              {"picture", "static/data/gui/items/herb.png"}})});
        world.setFarmPoints(table<FarmPoint>({
            {11, point(11, 1)},
            {12, point(12, 2)},
            {13, point(13, 3)},
            {14, point(14, 4, {{"resourceId", 2}})},
            {15, point(15, 4, {{"resourceId", 2}})},
            {16, point(16, 99)},
        }));
        UserVO& user = world.user();
        user.getImpl().activeFarmProf = 1;
        user.setAttribute("herbRep", 20);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            UserVO& user = World::sharedInstance().user();
            user.getImpl().userFarmPoints.clear();
            user.getImpl().activeFarmProf = 0;
            user.setAttribute("herbRep", 0);
            Model::sharedInstance()->clear();
        }
        QuestsTest::TearDown();
    }

    template <class T>
    static AmfLongMap<T> table(std::initializer_list<std::pair<int, core::Amf>> rows) {
        core::Amf out = object({});
        for (auto const& [id, row] : rows) out[std::to_string(id)] = row;
        return AmfLongMap<T>(out);
    }
    static core::Amf farm(int id,
                          std::initializer_list<std::pair<std::string const, core::Amf>> extra) {
        core::Amf row = object({{"id", id},
                                {"profId", 1},
                                {"code", 1},
                                {"seedAltCaption", "SEED"},
                                {"seedMouseAction", "SOW"},
                                {"seedItemsCaption", "Растёт"},
                                {"growAltCaption", "Растёт"},
                                {"readyAltCaption", "READY"},
                                {"readyMouseAction", "GATHER"},
                                {"readyItemsCaption", "Собрать"},
                                {"deadAltCaption", "DEAD"},
                                {"deadMouseAction", "CLEAN"}});
        for (auto const& [key, value] : extra) row[key] = value;
        return row;
    }
    static core::Amf
    point(int id, int farmId,
          std::initializer_list<std::pair<std::string const, core::Amf>> extra = {}) {
        core::Amf row = object({{"id", id}, {"farmId", farmId}, {"farmPointTypeId", 1}});
        for (auto const& [key, value] : extra) row[key] = value;
        return row;
    }
    // The player's own record of the point, in that state.
    static UserFarmPointVO& own(int farmPointId, int state) {
        auto& points = World::sharedInstance().user().getImpl().userFarmPoints;
        auto& record = points[farmPointId];
        if (!record) record = std::make_shared<UserFarmPointVO>();
        record->setId(farmPointId);
        record->setFarmPointId(farmPointId);
        record->setState(state);
        return *record;
    }

    GUIProfAlt& alt() { return *slots().profAlt; }
    GUIProcessResults& results() { return *slots().processResults; }
    // A tap on the location at a point of the main GUI.
    void tap(int farmPointId, engine::Point const& at) {
        gui->showProfAlt(farmPointId, gui->convertToWorldSpace(at));
        frames();
    }
    // The middle of the main GUI's client area.
    engine::Point middle() const {
        return {float(gui->getClientLeft()) + float(gui->getClientWidth()) / 2,
                float(gui->getClientBottom()) + float(gui->getClientHeight()) / 2};
    }
    static std::string text(std::shared_ptr<GUILabel> const& label) {
        return label ? label->getString() : std::string("(none)");
    }
    void pushAction() {
        ASSERT_TRUE(alt().getActionButton());
        alt().onWidgetAction(alt().getActionButton().get(), GUIProfAlt::kActionTag, EvtWidgetPush,
                             {});
        frames();
    }
};

} // namespace proftest
