// The chest window and money changer tests' fixture: the clan tests' main
// GUI against a game server peer on loopback (recording screen, fonts,
// XY(1) = 1), a 64 × 64 flat bag tile, the money types "game" 1 and "real"
// 2, two item types (10 by kind 1, 20 by kind 2) with their templates
// (template 3 weightless), and the server clock at kNow. The player's bag,
// houses, money, skills and the toast makers are put back in TearDown.
#pragma once

#include "gui/clan/ClanTestSupport.h"

#include "gui/main/ToastCardsPort.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/SkillRecords.h"
#include "templates/FeatureSettings.h"
#include "templates/House.h"
#include "templates/ItemClassRecords.h"
#include "user/Bag.h"

#include <string>
#include <vector>

namespace treasurytest {

using testing_support::object;

constexpr double kNow = 1'000'000;
constexpr char const* kTile = "static/data/gui/bagtile.png";

// A fixture deriving from this one must call this SetUp first and this TearDown last, since the
// world tables and the user outlive a single test.
class TreasuryTest : public clantest::ClanTest {
protected:
    void SetUp() override {
        clantest::ClanTest::SetUp();
        // Without this check, a skipped or failed parent SetUp would be followed by work on a GUI
        // that may not have been built.
        if (IsSkipped() || HasFatalFailure()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        {
            // The normal font stands in under the second name. The output stream is a temporary,
            // so the copy is flushed and closed at the end of the next statement.
            std::ifstream normal(fonts + "normal.fnt");
            std::ofstream(fonts + "huge_bold.fnt") << normal.rdbuf();
        }
        // Made only when no texture has this name yet, so one left by an earlier test is used
        // again.
        if (!Image::getTexture(kTile)) {
            // All four channels of every pixel are 200. The pixels are encoded as a PNG because
            // the texture is created from the bytes of an image file.
            gltest::Bytes const file =
                gltest::encodePng(64, 64, 4, gltest::Bytes(64 * 64 * 4, 200));
            Image::createTexture(
                kTile, std::make_shared<engine::Data>(std::vector<char>(file.begin(), file.end())),
                true);
        }
        savedToasts_ = ToastCardsPort::makers();
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(
            object({{"kind", object({{"sadar", 1}, {"valor", 2}})},
                    {"moneyType", object({{"game", 1}, {"real", 2}})}})));
        // The order is the reverse of the ids: type 20 comes before type 10, so sorting by id
        // instead of by order would show.
        world.setItemTypes(AmfLongMap<ItemType>(object({
            {"10", object({{"id", 10}, {"order", 2}, {"title", "Оружие"}})},
            {"20", object({{"id", 20}, {"order", 1}, {"title", "Зелья"}})},
        })));
        world.setItemSubTypes(AmfLongMap<ItemSubType>(object({
            {"100", object({{"id", 100}, {"typeId", 10}})},
            {"200", object({{"id", 200}, {"typeId", 20}})},
        })));
        // A template reaches its type through its kind and subtype: template 1 has kind 1, subtype
        // 100 and so type 10, while template 2 ends at type 20. The ids in these tables must stay
        // in step.
        world.setItemKinds(AmfLongMap<ItemKind>(object({
            {"1", object({{"id", 1}, {"subtypeId", 100}})},
            {"2", object({{"id", 2}, {"subtypeId", 200}})},
        })));
        world.setItemTpls(AmfLongMap<ItemTpl>(object({
            {"1", object({{"id", 1}, {"kindId", 1}, {"title", "Меч"}})},
            {"2", object({{"id", 2}, {"kindId", 2}, {"title", "Зелье"}})},
            {"3", object({{"id", 3}, {"kindId", 1}, {"noWeight", true}})},
        })));
        setServerTime(kNow);
    }
    void TearDown() override {
        // GoogleTest runs TearDown even after SetUp was skipped or failed, so the GUI may be
        // missing here.
        if (gui) {
            // Open windows are closed while the bag, houses and purse they may show are still
            // filled; the emptying follows below.
            if (auto const& chest = slots().chest) chest->close();
            if (auto const& changer = slots().clanExchanger) changer->close();
        }
        ToastCardsPort::install(savedToasts_);
        // The user belongs to the shared world, so whatever a test leaves in it would be seen by
        // the next one.
        UserVO& user = World::sharedInstance().user();
        user.getBag().clear();
        user.setSkills({});
        user.getImpl().houses.clear();
        user.getImpl().myHouses.clear();
        user.getImpl().areaLinks.clear();
        setPurse(0, 0);
        clantest::ClanTest::TearDown();
    }

    static void setServerTime(double time) {
        // The time arrives as a server reply would, through the polling handler, with no other
        // field set.
        MorvikServer::shared()->poolingHandler(object({{"time", time}}));
    }
    static void setPurse(int game, int real) {
        // The keys are the money type codes from SetUp: "1" for game and "2" for real.
        World::sharedInstance().user().setMoney(Money(object({{"1", game}, {"2", real}})));
    }
    static void setHouses(std::vector<core::Amf> const& houses) {
        // Builds a whole new table keyed by each house's own id, so houses set earlier are not
        // carried over and a repeated id keeps the last one.
        core::Amf table = object({});
        for (auto const& house : houses)
            table[std::to_string(static_cast<int>(house["id"]))] = house;
        World::sharedInstance().setHouses(AmfLongMap<House>(table));
    }
    static void setRoom(int houseId, core::Amf const& record) {
        // Adds or replaces the entry of this house alone; TearDown empties the map.
        World::sharedInstance().user().getImpl().houses[houseId] = UserHouse(record);
    }
    // Adds `count` items of the template in that place to the table, ids
    // prefix0, prefix1 …
    static void addItems(core::Amf& table, std::string const& prefix, int tplId,
                         std::string const& place, int count) {
        for (int i = 0; i < count; ++i) {
            std::string const id = prefix + std::to_string(i);
            // A repeated prefix overwrites earlier items, since the id is also the key. The bag
            // sees nothing until the table goes to setBag.
            table[id] = object({{"id", id}, {"itemTplId", tplId}, {"place", object({{place, 1}})}});
        }
    }
    static void setBag(core::Amf const& table) {
        World::sharedInstance().user().getBag().setItems(AmfMap<ItemData>(table));
    }
    // The source text of a rich text view.
    static std::string textOf(GUICustomRichTextView const& view) { return view.getText(); }

    std::vector<std::string> alertTitles() const {
        std::vector<std::string> out;
        // Titles come in the order the screen recorded the alerts, including any raised before the
        // step under test unless the list was cleared.
        for (auto const& alert : screen->alerts) out.push_back(alert.title);
        return out;
    }

private:
    ToastCardsPort::Makers savedToasts_;
};

} // namespace treasurytest
