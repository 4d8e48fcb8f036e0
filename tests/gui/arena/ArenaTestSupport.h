// The arena widgets' fixture: the task window's fixture (a main GUI of
// 1200 × 800 in its normal state against a game server peer on loopback)
// with the arena's pictures and skins as frames of the test atlas, the bold
// and outlined fonts as copies of the team font, the factions (sadar 1,
// valor 2) and money types, a player of level 25 of the sadar kind with
// 10000 of money, and helpers that set the queue tables, the player's
// queue entries and the server time. Tables, player and time are put back
// in TearDown.
#pragma once

#include "gui/quests/QuestsTestSupport.h"

#include "gui/richtext/GUICustomRichTextView.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/SkillRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/FightPresentationTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "templates/QueueTemplates.h"
#include "templates/TemplateValues.h"
#include "user/UserVOImpl.h"

#include <filesystem>
#include <initializer_list>
#include <string>

namespace arenatest {

using testing_support::object;

inline char const* const kArenaPictures[] = {
    "static/data/gui/stars/star_small_gold.png", "static/data/gui/stars/star_small_gray.png",
    "static/data/gui/stars/star_big_gold.png",   "static/data/gui/stars/star_big_gray.png",
    "static/data/gui/greenCheckCircle.png",      "static/data/gui/follow/mouseActionIcon.png",
    "static/data/gui/scroll/scroll_button_small.png", "static/data/gui/scroll/scroll_left.png",
};

inline char const* const kArenaSkins[] = {
    "static/data/gui/tilesets/general/frames/panel_yellow_",
    "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_",
    "static/data/gui/tilesets/general/buttons/btn_yellow_gradient2_",
};

class ArenaTest : public queststest::QuestsTest {
protected:
    void SetUp() override {
        QuestsTest::SetUp();
        if (IsSkipped()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        for (char const* name : {"normal_bold.fnt", "large_bold.fnt", "normal_outlined.fnt",
                                 "small_gradient.fnt"})
            if (!std::filesystem::exists(fonts + name))
                std::filesystem::copy_file(fonts + "normal.fnt", fonts + name);
        auto& frames = engine::SpriteFrameCache::shared();
        auto const cell = frames.spriteFrameByName("skinC.png");
        for (char const* picture : kArenaPictures) frames.addSpriteFrame(cell, picture);
        static char const* const suffix[9] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                              "R.png",  "TL.png", "T.png",  "TR.png"};
        for (char const* prefix : kArenaSkins)
            for (char const* s : suffix)
                frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                                      std::string(prefix) + s);
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(
            object({{"kind", object({{"sadar", 1}, {"valor", 2}})},
                    {"moneyType", object({{"game", 1}, {"real", 2}})}})));
        world.setKinds(AmfLongMap<Template::Kind>(
            object({{"1", object({{"empireTitle", "Садар"}})},
                    {"2", object({{"empireTitle", "Валор"}})}})));
        UserVO& user = world.user();
        user.setLevel(25);
        user.setKind(1);
        user.getImpl().money = 10000;
        setTime(1000);
    }
    void TearDown() override {
        World& world = World::sharedInstance();
        world.setQueueTpls({});
        world.setQueueTeams({});
        world.setInstanceTpls({});
        world.setKinds({});
        world.setBattleRatingAwards({});
        world.setNpcItems({});
        world.setNpcItemData();
        // A config without settings keeps the offset it had: put it back first.
        world.setConfig(object({{"settings", object({{"timezoneOffset", 0}})}}));
        world.setConfig(core::Amf());
        QuestsTest::TearDown();
    }

    // ---- Tables and the player's queues ----
    static core::Amf row(int id, std::initializer_list<std::pair<std::string const, core::Amf>> extra) {
        core::Amf out = object({{"id", id}});
        for (auto const& [key, value] : extra) out[key] = value;
        return out;
    }
    static void setQueueTpls(std::initializer_list<core::Amf> rows) {
        World::sharedInstance().setQueueTpls(AmfLongMap<QueueTpl>(table(rows)));
    }
    // An entry the player stands in (`mine`) or only sees.
    static void putQueue(core::Amf const& data, bool mine = false) {
        World::sharedInstance().user().updateQueueInfo(QueueData(data), mine);
    }
    static UserQueue const& entry(int id) {
        return *World::sharedInstance().user().getQueueById(id);
    }

    // ---- Server time ----
    static void setTime(double when) {
        for (int i = 0; i < 2; ++i)
            MorvikServer::shared()->update(
                float(when - Morvik::Network::Default::getTime()));
    }
    static std::string textOf(GUICustomRichTextView const& view) { return view.getText(); }
};

} // namespace arenatest
