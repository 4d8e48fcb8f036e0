// The dress room tests' fixture: the character windows' fixture (main GUI,
// loopback game peer, recording alerts) with look groups, looks, skin tints,
// portraits and backgrounds, the colour prices, flat pictures of known
// sizes in the texture cache, and a player of gender 1. Everything is put
// back in TearDown.
#pragma once

#include "gui/character/CharacterWindowsTestSupport.h"

#include "messages/Look.h"
#include "messages/UserLooks.h"
#include "platform/render/RasterImage.h"
#include "platform/render/TextureCache.h"
#include "templates/LookTemplates.h"
#include "templates/Settings.h"
#include "user/UserVOImpl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dressroomtest {

using testing_support::object;

// Loads a small, fully known catalogue into the shared World and Model singletons before each test
// and empties it afterwards, so expected orders, prices and picture sizes can be written as
// literals. SetUp registers the pictures first, then the enums, prices and templates that name
// them, and last the player. The static record builders turn short argument lists into the Amf
// objects that the template maps are parsed from. A derived test changes the player through
// user(), schedules events on the Model and calls drain() to have them delivered.
class DressRoomTest : public charactertest::CharacterWindowsTest {
protected:
    void SetUp() override {
        CharacterWindowsTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the code
        // below would run on a fixture that was not built.
        if (IsSkipped()) return;
        flatPicture("static/data/gui/test/look.png", 8, 8, 200);
        // The tests compute with these sizes: the slide test needs a background 64 wide to place
        // the incoming one at 448 + 64.
        flatPicture("static/data/gui/test/bg1.png", 64, 32, 100);
        flatPicture("static/data/gui/test/bg2.png", 64, 32, 150);
        flatPicture("static/data/gui/test/pic1.png", 32, 32, 50);
        flatPicture("static/data/gui/test/pic2.png", 32, 32, 250);
        World& world = World::sharedInstance();
        // The catalogue below uses these money numbers: 1 for game money, 2 for real money, and 3
        // on a single background to exercise the remaining case.
        world.setEnums(AmfMap<AmfMap<int>>(
            object({{"moneyType", object({{"game", 1}, {"real", 2}, {"honor", 3}})},
                    {"slotMask",
                     object({{"leftHand", 1}, {"rightHand", 2}, {"neck", 4}, {"head", 8}})}})));
        Settings settings;
        settings.set<62>(30); // hairColorPrice
        settings.set<63>(40); // skinTintPrice
        world.setSettings(std::move(settings));
        // Group 3 sorts first, then 2 and 1 (equal "order": by id).
        world.setLookGroups(AmfLongMap<LookGroup>(object({
            {"1", object({{"id", 1}, {"title", "Причёски"}, {"order", 5}})},
            {"2", object({{"id", 2}, {"title", "Бороды"}, {"order", 5}})},
            {"3", object({{"id", 3}, {"title", "Шрамы"}, {"order", 1}})},
            {"4", object({{"id", 4}, {"title", "Пусто"}, {"order", 0}})},
        })));
        // Arguments are id, group, gender, cost, money type and order. In group 1, looks 11 and 12
        // share order 1 while look 10 has order 2, so sorting by order and then id gives 11, 12,
        // 10, which differs from plain id order.
        world.setLooks(AmfLongMap<Look>(object({
            {"10", look(10, 1, 1, 0, 1, 2)},
            {"11", look(11, 1, 1, 50, 1, 1)},
            {"12", look(12, 1, 1, 7, 2, 1)},
            {"13", look(13, 2, 1, 0, 1, 0)},
            {"14", look(14, 3, 1, 0, 1, 0)},
            {"15", look(15, 1, 2, 0, 1, 0)},                                 // the other gender
            {"16", object({{"id", 16}, {"lookGroupId", 4}, {"gender", 1}})}, // no picture
            {"17", look(17, 9, 1, 0, 1, 0)}, // a group without record
        })));
        // The orders run against the ids, so a list left in id order can be told from a sorted
        // one.
        world.setSkinTints(AmfLongMap<SkinTint>(object({
            {"1", object({{"id", 1}, {"color", "#C08060"}, {"order", 2.0}})},
            {"2", object({{"id", 2}, {"color", "#FFE0C0"}, {"order", 1.0}})},
        })));
        // Gender 0 suits either gender. For gender 1 the replaceable portraits sort to 2, 5, 1:
        // portraits 2 and 5 share order 1, portrait 1 has order 2, portrait 3 belongs to gender 2
        // and portrait 4 is unique.
        world.setFashionTpls(AmfLongMap<FashionTpl>(object({
            {"1", fashion(1, 2, 0, "pic1", 0, 1)},
            {"2", fashion(2, 1, 1, "pic2", 5, 2)},
            {"3", fashion(3, 1, 2, "pic2", 5, 2)}, // the other gender
            {"4",
             object({{"id", 4}, {"unique", true}, {"picture", "static/data/gui/test/pic1.png"}})},
            {"5", fashion(5, 1, 0, "pic1", 0, 1)},
        })));
        world.setFashionBgTpls(AmfLongMap<FashionBgTpl>(object({
            {"1", background(1, 1, "bg1", 300, 1)},
            {"2", background(2, 2, "bg2", 0, 1)},
            {"3", background(3, 3, "bg2", 40, 3)},
        })));
        auto& me = user();
        me.gender = 1;
        // Enough for the dearest pair in the catalogue, 5 real and 300 game, so a test of too
        // little money must lower a balance itself.
        me.money = 1000;
        me.real = 10;
        me.looks.deserialize(object({{"looks", object({{"0", 10}})}, {"hairColor", 0x333333}}));
    }
    void TearDown() override {
        // TearDown also runs after a skipped SetUp, when there may be no GUI. The window is closed
        // first, while the player and the templates it shows are still in place.
        if (gui) gui->getSlots().dressRoom->close();
        auto& me = user();
        // The player belongs to the World singleton, so whatever a test sets here would otherwise
        // carry over into the next one.
        me.looksTemp.clear();
        me.looks.clear();
        me.fashionIds.clear();
        me.fashionBgIds.clear();
        me.fashionId = me.fashionBgId = me.botTplId = 0;
        World& world = World::sharedInstance();
        world.setLooks({});
        world.setLookGroups({});
        world.setSkinTints({});
        world.setFashionTpls({});
        world.setFashionBgTpls({});
        world.setSettings(Settings());
        Model::sharedInstance()->clear();
        CharacterWindowsTest::TearDown();
    }

    static Detail::UserVOImpl& user() { return World::sharedInstance().user().getImpl(); }
    // Scheduled events wait in the Model until an update; a step of zero delivers them without
    // advancing time.
    static void drain() { Model::sharedInstance()->update(0); }

    static core::Amf look(int id, int group, int gender, int cost, int moneyType, int order) {
        return object({{"id", id},
                       {"lookGroupId", group},
                       {"gender", gender},
                       {"cost", cost},
                       {"moneyType", moneyType},
                       {"order", order},
                       {"picture", "static/data/gui/test/look.png"}});
    }
    // The picture is given by its short name: "pic1" becomes "static/data/gui/test/pic1.png",
    // which must match a name registered in SetUp.
    static core::Amf fashion(int id, int order, int gender, std::string const& picture, int price,
                             int moneyType) {
        return object({{"id", id},
                       {"order", order},
                       {"gender", gender},
                       {"picture", "static/data/gui/test/" + picture + ".png"},
                       {"icon", "static/data/gui/test/look.png"},
                       {"price", price},
                       {"moneyType", moneyType}});
    }
    static core::Amf background(int id, int order, std::string const& picture, int price,
                                int moneyType) {
        return object({{"id", id},
                       {"order", order},
                       {"picture", "static/data/gui/test/" + picture + ".png"},
                       {"icon", "static/data/gui/test/look.png"},
                       {"price", price},
                       {"moneyType", moneyType}});
    }
    // Fills all four bytes of each pixel with the same value, alpha included, so an 8 by 8 picture
    // takes 256 bytes. The ASSERT macros need a void function, and a failure here leaves only this
    // helper, not the SetUp that called it.
    static void flatPicture(std::string const& name, int w, int h, std::uint8_t grey) {
        engine::RasterImage image;
        ASSERT_TRUE(
            image.initWithPixels(w, h, 4, std::vector<std::uint8_t>(std::size_t(w) * h * 4, grey)));
        ASSERT_TRUE(engine::TextureCache::shared().addImage(image, name));
    }
};

} // namespace dressroomtest
