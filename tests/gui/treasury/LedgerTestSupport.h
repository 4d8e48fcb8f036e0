// The clan ledger tests' fixture: the treasury fixture's main GUI and game
// peer, with the ledger's tables: the log constants of the fourteen action
// names, a few action codes (with and without their own text or colour),
// houses and an area, the farm kinds with a sidian and a clan-war resource
// (one of template 0, so a "farm" record of template 0 would pass without
// its own check), and the server's time zone at +3 h. Records are built by
// server day and clock time.
#pragma once

#include "gui/treasury/TreasuryTestSupport.h"

#include "gui/windows/treasury/ClanChestProvider.h"
#include "messages/records/FarmRecords.h"
#include "templates/AreaTemplates.h"
#include "templates/ChatTemplates.h"
#include "templates/FeatureSettings.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace treasurytest {

constexpr int kOffset = 3 * 3600;
enum ActCode : int {
    kMoneyFrom = 1,
    kMoneyTo = 2,
    kWar = 3,
    kItemFrom = 4,
    kItemTo = 5,
    kFarm = 6,
    kBuildShip = 7,
    kNoName = 40, // an action code with no log constant
};
constexpr int kGame = 1, kReal = 2;
constexpr int kSidianTpl = 500, kWarPointTpl = 600;

// Seconds since 1970-01-01 of that day at that clock time (proleptic
// Gregorian, no zone).
inline double civilSeconds(int year, int month, int day, int hour = 0, int minute = 0) {
    year -= month <= 2;
    std::int64_t const era = (year >= 0 ? year : year - 399) / 400;
    std::int64_t const yoe = year - era * 400;
    std::int64_t const doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t const doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    std::int64_t const days = era * 146097 + doe - 719468;
    return double(days * 86400 + hour * 3600 + minute * 60);
}

class LedgerTest : public TreasuryTest {
protected:
    void SetUp() override {
        TreasuryTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        for (char const* name : {"huge.fnt", "small_gradient.fnt"}) {
            std::ifstream normal(fonts + "normal.fnt");
            std::ofstream(fonts + name) << normal.rdbuf();
        }
        World& world = World::sharedInstance();
        world.setEnums(
            AmfMap<AmfMap<int>>(object({{"kind", object({{"sadar", 1}, {"valor", 2}})},
                                        {"moneyType", object({{"game", kGame}, {"real", kReal}})},
                                        {"farm", object({{"sidians", 7}, {"clanWar", 8}})}})));
        world.setLogConst(LogConst(object({{"actCode", object({
                                                           {"moneyFromClan", kMoneyFrom},
                                                           {"moneyToClan", kMoneyTo},
                                                           {"clanWarContribution", kWar},
                                                           {"itemFromClanChest", kItemFrom},
                                                           {"itemToClanChest", kItemTo},
                                                           {"farm", kFarm},
                                                           {"seaportBuildShip", kBuildShip},
                                                       })}})));
        world.setUserlogActCodes(AmfLongMap<UserlogActCode>(object({
            {"1", object({{"title", "Снял"}, {"text", "снял из казны"}})},
            {"2", object({{"title", "Внёс"}, {"text", "внёс в казну"}})},
            {"3", object({{"title", "Вклад в войну"}, {"color", 0x123456}})},
            {"4", object({{"title", "Взял"}, {"text", "взял предмет"}})},
            {"5", object({{"title", "Положил"}, {"text", "положил в %s"}})},
        })));
        setHouses({object({{"id", 9}, {"title", "Казна"}, {"clan", true}})});
        world.setAreas(AmfLongMap<Area>(object({{"70", object({{"id", 70}, {"title", "Порт"}})}})));
        world.setFarmResources(AmfLongMap<FarmResource>(object({
            {"1", object({{"id", 1}, {"itemTplId", kSidianTpl}})},
            {"2", object({{"id", 2}, {"itemTplId", kWarPointTpl}})},
            {"3", object({{"id", 3}, {"itemTplId", 0}})},
        })));
        // A point's kind is its farm's code.
        world.setFarms(AmfLongMap<Farm>(object(
            {{"7", object({{"id", 7}, {"code", 7}})}, {"8", object({{"id", 8}, {"code", 8}})}})));
        world.setFarmPoints(AmfLongMap<FarmPoint>(object({
            {"11", object({{"id", 11}, {"farmId", 7}, {"resourceId", 1}})},
            {"12", object({{"id", 12}, {"farmId", 8}, {"resourceId", 2}})},
            {"13", object({{"id", 13}, {"farmId", 7}, {"resourceId", 3}})},
        })));
        world.setConfig(object({{"settings", object({{"timezoneOffset", kOffset}})}}));
    }
    void TearDown() override {
        World::sharedInstance().setConfig(core::Amf());
        TreasuryTest::TearDown();
    }

    // A record at that server time (the offset taken off again).
    static std::unique_ptr<ClanLedgerRecord> record(double serverTime, std::string const& nick,
                                                    int actCode, int amount = 100,
                                                    int moneyType = kGame, int itemTplId = 0) {
        return std::make_unique<ClanLedgerRecord>(object({{"time", serverTime - kOffset},
                                                          {"uid", 1},
                                                          {"nick", nick},
                                                          {"actCode", actCode},
                                                          {"moneyType", moneyType},
                                                          {"itemTplId", itemTplId},
                                                          {"amount", amount}}));
    }
    static std::vector<std::unique_ptr<ClanLedgerRecord>>
    records(std::vector<std::unique_ptr<ClanLedgerRecord>>& from) {
        return std::move(from);
    }
    // "#RRGGBB" of a palette colour.
    static std::string hexOf(char const* name) {
        engine::Color3B const& c = Gui::Default::Color(name);
        char out[8];
        std::snprintf(out, sizeof out, "#%02X%02X%02X", c.r, c.g, c.b);
        return out;
    }
};

} // namespace treasurytest
