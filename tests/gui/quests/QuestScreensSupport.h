// The fixture of the NPC dialog, task list and journal tests: the task
// window's fixture (a main GUI of 1200 × 800 in its normal state against a
// game server peer on loopback, a set server clock) with the quest screens'
// pictures cut from the flat-coloured test atlas: the status icons (the
// reusable one 32 wide, the others 16), a set of circle frames and marks for
// each task colour (Gold, Blue, Red; the highlighted frame 24 × 20) and the
// journal's 48 × 16 tile. The statuses 1 "availableSoon", 2 "availableTalk",
// 3 "availableReusable", 4 "active"; NPC 5 "Хельга". Tables and the player
// are put back by the base fixture; the NPC table here.
#pragma once

#include "gui/quests/QuestsTestSupport.h"

#include "platform/render/TextureCache.h"
#include "templates/Npc.h"

namespace queststest {

class QuestScreensTest : public QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        if (IsSkipped()) return;
        auto& frames = engine::SpriteFrameCache::shared();
        auto atlas = engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png");
        ASSERT_TRUE(atlas);
        auto cut = [&](std::string const& name, float w, float h) {
            frames.addSpriteFrame(engine::SpriteFrame::create(atlas, {0, 0, w, h}), name);
        };
        for (char const* icon : {"availableSoon", "availableTalk", "active", "baloon"})
            cut(std::string("static/data/gui/icons/") + icon + ".png", 16, 16);
        cut("static/data/gui/icons/availableReusable.png", 32, 16);
        for (char const* color : {"Gold", "Blue", "Red"}) {
            std::string const base = "static/data/gui/quests/";
            cut(base + "circleFrame" + color + ".png", 20, 20);
            cut(base + "circleFrameHighlight" + color + ".png", 24, 20);
            for (char const* mark : {"checked", "exclamation", "eye"})
                cut(base + mark + color + ".png", 8, 8);
        }
        cut("static/data/gui/quests/questItemBack.png", 48, 16);
        for (char const* part :
             {"actionLeft", "taskPanelCenter", "taskPanelRight", "taskFollowIcon", "taskNewIcon",
              "taskCompleteIcon", "taskProgressIcon"})
            cut(std::string("static/data/gui/follow/") + part + ".png", 8, 16);
        World& world = World::sharedInstance();
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"platform", object({{"android", 4}, {"web", 1}})},
                                        {"moneyType", object({{"game", 1}, {"real", 2}})},
                                        {"questStatus", object({{"availableSoon", 1},
                                                                {"availableTalk", 2},
                                                                {"availableReusable", 3},
                                                                {"active", 4}})}})));
        world.setNpcs(AmfLongMap<Npc>(object(
            {{"5", object({{"id", 5}, {"title", "Хельга"}, {"helloText", "Здравствуй"}})}})));
    }
    void TearDown() override {
        World::sharedInstance().setNpcs({});
        QuestsTest::TearDown();
    }

    // The player's task with the given server fields.
    static void giveTaskWith(int taskId,
                             std::initializer_list<std::pair<std::string const, core::Amf>> extra) {
        core::Amf data = object({{"taskId", taskId}});
        for (auto const& [key, value] : extra) data[key] = value;
        World::sharedInstance().user().updateTask(TaskData(data));
    }
};

} // namespace queststest
