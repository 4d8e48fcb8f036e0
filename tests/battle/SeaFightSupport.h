// What the sea battle's tests share: a view that records what the battle
// asks of the scene and the HUD, and a fixture with the battle's templates,
// the player ("Рон") in a battleground whose role the test chooses, that
// view on the mediator and fresh sea-battle singletons; it puts the player,
// the tables and the singletons back afterwards.
#pragma once

#include "battle/BattleTestSupport.h"
#include "support/AmfValues.h"
#include "templates/TemplateValues.h"

#include "app/bus/EventRead.h"
#include "battle/sea/SeaFightMediator.h"
#include "battle/sea/SeaFightModel.h"
#include "battle/sea/SeaFightView.h"
#include "messages/records/ItemInfoRecords.h"
#include "templates/FeatureSettings.h"
#include "templates/QueueTemplates.h"
#include "templates/ShipTemplates.h"
#include "templates/TemplateRecords.h"
#include "user/Bag.h"
#include "user/BgVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sea_test {

using core::Amf;
using testing_support::dense;
using testing_support::object;

// The battleground roles of the crew, as the battle state names them.
enum Role { Nobody = 0, Captain = 1, Gunner = 2, Defender = 3, Engineer = 4 };

constexpr int kBattleId = 900;
constexpr int kRealAmmoTpl = 1, kFreeAmmoTpl = 2;
constexpr int kFreeAmmo = 10, kBall = 11, kChain = 12, kForeign = 13;
constexpr int kBallItem = 50, kChainItem = 51;
constexpr int kFallbackShip = 7;

class RecordingView : public SeaFightView {
public:
    void setShips(int player, int enemy) override {
        log("ships " + n(player) + " " + n(enemy));
    }
    void setGunState(bool own, int gun, std::string const& state, bool loop) override {
        log("gun " + side(own) + " " + n(gun) + " " + state + (loop ? " loop" : ""));
    }
    Point activateBlow(bool own, int flash) override {
        log("blow " + side(own) + " " + n(flash));
        auto const it = flashes.find(flash);
        return it == flashes.end() ? Point{0.0, 0.0} : it->second;
    }
    std::optional<Point> shieldPosition(bool own, int shield) override {
        log("shield place " + side(own) + " " + n(shield));
        return shieldAt;
    }
    void reflectShield(int shield, bool destroyed) override {
        log("reflect " + n(shield) + (destroyed ? " destroyed" : ""));
    }
    void activateShield(int shield) override { log("shield up " + n(shield)); }
    void emptyShield(int shield) override { log("shield down " + n(shield)); }
    void activateEnemyShield(int shield) override { log("enemy shield " + n(shield)); }
    void setHoleState(bool own, int hole, std::string const& state) override {
        log("hole " + side(own) + " " + n(hole) + " " + state);
    }
    void setHolesEnabled(bool enabled) override { log(enabled ? "holes on" : "holes off"); }
    void updateHolesEnabled() override { log("markers"); }
    void setPieceVisible(Piece piece, int index, bool visible) override {
        log(name(piece) + " " + n(index) + (visible ? " shown" : " hidden"));
    }
    void setPieceRecommended(Piece piece, int index, bool recommended) override {
        log(name(piece) + " " + n(index) + (recommended ? " marked" : " unmarked"));
    }
    void setWheelEnabled(bool enabled) override { log(enabled ? "wheel on" : "wheel off"); }
    void hideShipControl() override { log("control hidden"); }
    void showDamage(EventData const& data) override { damages.push_back(data); }
    void showMessage(EventData const& data) override { messages.push_back(data); }
    Point guiSize() const override { return {800.0, 600.0}; }

    bool has(std::string const& call) const { return count(call) > 0; }
    int count(std::string const& call) const {
        return int(std::count(calls.begin(), calls.end(), call));
    }
    // The calls that begin with `prefix`, in order.
    std::vector<std::string> starting(std::string const& prefix) const {
        std::vector<std::string> out;
        for (auto const& call : calls)
            if (call.rfind(prefix, 0) == 0) out.push_back(call);
        return out;
    }
    std::vector<std::string> pictures() const {
        std::vector<std::string> out;
        for (auto const& m : messages) out.push_back(getEventData<std::string>(m, "picture", ""));
        return out;
    }
    void forget() {
        calls.clear();
        damages.clear();
        messages.clear();
    }

    std::vector<std::string> calls;
    std::vector<EventData> damages, messages;
    std::map<int, Point> flashes;
    std::optional<Point> shieldAt;

private:
    void log(std::string call) { calls.push_back(std::move(call)); }
    static std::string n(int value) { return std::to_string(value); }
    static std::string side(bool own) { return own ? "own" : "enemy"; }
    static std::string name(Piece piece) { return piece == Piece::Target ? "target" : "button"; }
};

// The battle's tables, the player and the view, set up and put back.
class SeaWorld {
public:
    void setUp() {
        templates_test::resetWorldTables();
        World& world = World::sharedInstance();
        Amf roles(Amf::TypeArray);
        for (int id : {1, 2, 3, 4}) roles[std::to_string(id)] = object({{"id", id}});
        world.setBgRoles(AmfLongMap<BgRole>(roles));
        Amf tpls(Amf::TypeArray);
        tpls[std::to_string(kRealAmmoTpl)] =
            object({{"trueAmmo", true},
                    {"defaultAmmo", kFreeAmmo},
                    {"ammoTplIds", dense({kFreeAmmo, kBall, kChain})}});
        tpls[std::to_string(kFreeAmmoTpl)] =
            object({{"trueAmmo", false}, {"defaultAmmo", kFreeAmmo}});
        world.setSeaFightTpls(AmfLongMap<SeaFightTpl>(tpls));
        Amf ammo(Amf::TypeArray);
        ammo[std::to_string(kFreeAmmo)] = object({{"id", kFreeAmmo}, {"order", 5}});
        ammo[std::to_string(kBall)] = object({{"id", kBall}, {"itemTplId", kBallItem}, {"order", 2}});
        ammo[std::to_string(kChain)] =
            object({{"id", kChain}, {"itemTplId", kChainItem}, {"order", 2}});
        ammo[std::to_string(kForeign)] = object({{"id", kForeign}, {"order", 0}});
        world.setSeaFightAmmo(AmfLongMap<SeaFightAmmoItem>(ammo));
        Amf items(Amf::TypeArray);
        for (int id : {kBallItem, kChainItem}) items[std::to_string(id)] = object({{"id", id}});
        world.setItemTpls(AmfLongMap<ItemTpl>(items));
        world.setSeaFightSettings(SeaFightSettings(object({{"shipTplId", kFallbackShip}})));
        savedNick_ = user().getNick();
        user().setNick("Рон");
        SeaFightModel::resetSharedInstance();
        SeaFightMediator::resetSharedInstance();
        SeaFightMediator::setView(view);
    }

    void tearDown() {
        Model::sharedInstance()->update(0);
        SeaFightMediator::setView(nullptr);
        SeaFightModel::resetSharedInstance();
        SeaFightMediator::resetSharedInstance();
        user().getBag().clear();
        user().setBg(BgVO());
        user().setNick(savedNick_);
        templates_test::resetWorldTables();
    }

    static UserVO& user() { return World::sharedInstance().user(); }
    static SeaFightModel& model() { return *SeaFightModel::shared(); }

    // The player's battleground, with his role; none for Nobody.
    static void playAs(Role role) {
        Amf users(Amf::TypeArray);
        if (role != Nobody) users["1"] = object({{"nick", "Рон"}, {"roleId", int(role)}});
        user().setBg(BgVO(object({{"users", users}})));
    }

    // A battle state: team 1, the player's gun 2, full ships, the four roles.
    static Amf state(std::initializer_list<std::pair<std::string const, Amf>> more = {}) {
        return stateWith(object(more));
    }
    static Amf stateWith(Amf const& more) {
        Amf out = object({{"id", kBattleId},
                          {"tplId", kRealAmmoTpl},
                          {"started", 1},
                          {"team", 1},
                          {"roleIndex", 2},
                          {"captainRoleId", int(Captain)},
                          {"gunnerRoleId", int(Gunner)},
                          {"defenderRoleId", int(Defender)},
                          {"engeneerRoleId", int(Engineer)},
                          {"shipMaxHp", 1000},
                          {"shipHp", object({{"1", 1000}, {"2", 1000}})}});
        if (more.isArray())
            for (auto const& [key, value] : more) out[key] = value;
        return out;
    }

    // Puts `count` items of a template into the player's bag.
    static void putInBag(std::string const& id, int tplId, int count) {
        auto info = std::make_shared<ItemInfo>(object({{"evt", "itemInfo"},
                                                       {"id", id},
                                                       {"itemTplId", tplId},
                                                       {"place", object({{"bag", count}})}}));
        EventData payload;
        user().getBag().onItemInfo(info, payload);
    }
    static int inBag(std::string const& id) {
        ItemData const* item = user().getBag().getItem(id);
        return item ? item->getPlaceCount("bag") : -1;
    }

    std::shared_ptr<RecordingView> view = std::make_shared<RecordingView>();

private:
    std::string savedNick_;
};

class SeaFightFixture : public battle_test::BattleFixture, public SeaWorld {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Made at start-up in the game: it hears the pushed events from then on.
        battle_test::manager();
        setUp();
    }
    void TearDown() override {
        tearDown();
        BattleFixture::TearDown();
    }
};

} // namespace sea_test
