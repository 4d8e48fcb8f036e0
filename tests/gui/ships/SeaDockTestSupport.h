// The sea dock's windows and panels on the player's clan dock: a game
// server peer on loopback that takes the requests, a recording screen that
// keeps the alerts, the seaport settings with the dock's and ships' states,
// two ship templates and kinds and the player "Рон" in clan 5 at the dock.
#pragma once

#include "gui/ships/ShipsTestSupport.h"
#include "support/RecordingScreen.h"

#include "gui/controls/GUILabel.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/ShipRecords.h"
#include "templates/ItemClassRecords.h"
#include "user/ClanVO.h"
#include "user/UserVOImpl.h"

namespace seadock_test {

using namespace ships_test;

inline constexpr int kIdle = 0, kRepairing = 1, kConstructing = 2, kSailing = 3;
inline constexpr int kBerth = 500, kSea = 501, kDockArea = 77, kDockId = 3;
inline constexpr int kBuffGroup = 4, kSailKind = 30;

inline Amf seaport(Amf extra = Amf()) {
    Amf settings = object({{"dockArea", kDockArea},
                           {"dockStates", object({{"Idle", 0}, {"Constructing", 1}, {"Busy", 2}})},
                           {"shipStates", object({{"Idle", kIdle},
                                                  {"Repairing", kRepairing},
                                                  {"Constructing", kConstructing},
                                                  {"Sailing", kSailing}})},
                           {"shipSlots", object({{"mast", 1}, {"hull", 2}, {"none", 8}})},
                           {"speedupPrice", 24},
                           {"summonPrice", 100},
                           {"buffGroupId", kBuffGroup},
                           {"defaultAreaTplId", kBerth}});
    if (extra.isArray())
        for (auto const& [key, value] : extra) settings[key] = value;
    return settings;
}

class SeaDockPanelsTest : public ShipsPeerTest {
protected:
    void SetUp() override {
        ShipsPeerTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setSeaportSettings(SeaportSettings(seaport()));
        // Template 1: kind 1 with both slots, next template 2; 2 is the last.
        world.setShipTpls(AmfLongMap<ShipTpl>(object(
            {{"1",
              object({{"id", 1},
                      {"kind", 1},
                      {"skills", object({{"maxDurability", 40.0}, {"carryingCapacity", 10.0}})}})},
             {"2", object({{"id", 2}, {"kind", 2}, {"prevTplId", 1}})}})));
        world.setShipKinds(
            AmfLongMap<ShipKind>(object({{"1", object({{"id", 1}, {"slotsMask", 3}})},
                                         {"2", object({{"id", 2}, {"slotsMask", 0}})}})));
        world.setSlots(AmfLongMap<Slot>(object({{"11", object({{"id", 11}, {"shipMask", 1}})},
                                                {"12", object({{"id", 12}, {"shipMask", 2}})}})));
        ScreenPort::install(screen);
        // The dock's times are the session's server clock: set to the test's.
        MorvikServer::shared()->update(float(now - MorvikServer::shared()->getServerTime()));
        state().areaId = kDockArea;
        state().dock.setId(kDockId);
        joinClan(true);
    }
    void TearDown() override {
        if (gui) MainGUI::install(gui);
        state().clan = ClanVO();
        state().areaId = 0;
        state().money = 0;
        state().real = 0;
        World::sharedInstance().setEnums(AmfMap<AmfMap<int>>());
        ShipsPeerTest::TearDown();
    }

    void advance(double seconds) {
        now += seconds;
        MorvikServer::shared()->update(float(seconds));
    }
    static Detail::UserVOImpl& state() { return World::sharedInstance().user().getImpl(); }
    // Game money is money type 1, premium ("real") 2; put back in TearDown.
    static void setMoneyTypes() {
        World::sharedInstance().setEnums(
            AmfMap<AmfMap<int>>(object({{"moneyType", object({{"game", 1}, {"real", 2}})}})));
    }
    // The player "Рон" in clan 5, its leader (every right) or a plain member.
    static void joinClan(bool leader) {
        state().clan.setClan(ClanType(object(
            {{"id", 5}, {"members", dense({object({{"nick", "Рон"}, {"leader", leader}})})}})));
    }
    // A ship of the dock, idle at the berth unless `extra` says otherwise.
    static void addShip(std::string const& id, int tplId, Amf extra = Amf()) {
        Amf data = object({{"id", id},
                           {"shipTplId", tplId},
                           {"title", "Ship " + id},
                           {"dockId", kDockId},
                           {"areaTplId", kBerth},
                           {"durability", 40}});
        if (extra.isArray())
            for (auto const& [key, value] : extra) data[key] = value;
        ShipVO ship;
        ship.deserialize(ShipInfoData(data));
        AmfMap<ShipVO> ships = state().dock.getShips();
        ships[id] = ship;
        state().dock.setShips(ships);
    }
    std::vector<std::string> alertTexts() const {
        std::vector<std::string> out;
        for (auto const& alert : screen->alerts) out.push_back(alert.text);
        return out;
    }
    GUIAlertButtonWithTag const* button(std::string const& title) const {
        if (screen->alerts.empty()) return nullptr;
        for (auto const& b : screen->alerts.back().buttons)
            if (b.getTitle() == title) return &b;
        return nullptr;
    }
    static void push(GUIWidget& owner, GUIWidget* sender) {
        owner.onWidgetAction(sender, 0, EvtWidgetPush, {});
    }
    static void dispatch(int evt, EventData const& data) {
        Model::sharedInstance()->dispatchEvent(static_cast<Evt>(evt), data);
    }

    std::shared_ptr<testing_support::RecordingScreen> screen =
        std::make_shared<testing_support::RecordingScreen>();
};

// The texts of the labels in a widget tree, in child order.
inline void collectLabelTexts(GUIWidget const& widget, std::vector<std::string>& out) {
    if (auto const* label = dynamic_cast<GUILabel const*>(&widget))
        out.push_back(label->getString());
    if (auto const* frame = dynamic_cast<GUIFrame const*>(&widget))
        for (auto const& child : frame->getWidgets()) collectLabelTexts(*child, out);
}
inline std::string buttonTitle(GUIWidget const& button) {
    std::vector<std::string> texts;
    collectLabelTexts(button, texts);
    return texts.empty() ? std::string() : texts.front();
}

} // namespace seadock_test
