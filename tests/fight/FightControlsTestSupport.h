// The fight controls' fixture: the battle screens' fixture with the fight
// constants the buttons and spells read, item templates and spells the
// tests add, a player fighter (id 1) and an opponent (id 2) in a started
// fight, a recording screen for alerts, and the player's global settings
// written through the custom data reader. Everything is put back.
#pragma once

#include "fight/FightScreensTestSupport.h"

#include "amf/Strap.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Base64.h"
#include "battle/BattleEvents.h"
#include "messages/records/ItemTplRecords.h"
#include "support/RecordingScreen.h"
#include "templates/SpellTemplates.h"
#include "user/UserVO.h"

#include <boost/any.hpp>

#include <list>
#include <string>
#include <vector>

namespace fightcontrols_test {

using fightgui_test::FightScreensTest;
using testing_support::object;

// Sets up a started fight between the player and one opponent, with every shared thing it changes
// saved beforehand. These constants are the codes the fixture writes into the world's fight
// constants, so tests compare requests with the same names. SetUp fills the constants first, then
// saves the screen, settings, level and trend, and then creates the fighters. TearDown puts the
// saved values back before the base fixture cleans up. Heard is a separate helper that records the
// events of a dispatcher.
inline constexpr int kBook = 5;
inline constexpr int kPersonal = 4;
inline constexpr int kDragonformSrc = 6;
inline constexpr int kOpp = 1;
inline constexpr int kSelfTarget = 2;

using RecordingScreen = testing_support::RecordingScreen;

// Counts the events raised on a dispatcher, by code.
class Heard : public EventListener {
public:
    // The parameter hides the member of the same name, so the loop walks the codes asked for while
    // the member stays empty until events arrive.
    Heard(EventDispatcher& on, std::initializer_list<int> codes) {
        for (int code : codes) on.addEventListener(static_cast<Evt>(code), this);
    }
    // The dispatchers were given a plain pointer to this object, so it must leave them before it
    // is gone.
    ~Heard() override { unsubscribeAllDispatchers(); }
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        // Code and payload are appended together, so the same index in both vectors means the same
        // event.
        codes.push_back(static_cast<int>(evt));
        payloads.push_back(data);
    }
    int intAt(std::size_t n, std::string const& key) const {
        // Throws when the index or the key is missing, or when the value is not stored as exactly
        // an int, so a wrong payload fails the test and cannot pass as 0.
        return boost::any_cast<int>(payloads.at(n).at(key));
    }
    std::vector<int> codes;
    std::vector<EventData> payloads;
};

class FightControlsTest : public FightScreensTest {
protected:
    void SetUp() override {
        FightScreensTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setFightConsts(AmfMap<AmfMap<int>>(object({
            {"standType", object({{"attack", 1}, {"defend", 2}, {"magic", 3}})},
            {"spellSrcType",
             object({{"book", kBook}, {"personal", kPersonal}, {"dragonform", kDragonformSrc}})},
            {"spellTargetType", object({{"opp", kOpp}, {"self", kSelfTarget}})},
            {"spellPersonalId", object({{"resurrect", 7}, {"dragonform", 8}})},
            {"spellDragonPersonalId", object({{"attack", 11}, {"bite", 12}, {"magic", 13}})},
        })));
        // The current screen is saved before the recording one replaces it. The other way round,
        // TearDown would install the recorder again.
        oldScreen_ = ScreenPort::current();
        ScreenPort::install(screen);
        savedSettings_ = std::as_const(world.user()).getGlobalSettings();
        savedLevel_ = world.user().getLevel();
        savedTrend_ = world.user().getTrend();
        self = fighter(object({{"id", 1}, {"team", 1}, {"mp", 10}, {"maxMp", 20}}));
        enemy = fighter(object({{"id", 2}, {"team", 2}}));
        // From here the fighter is the controlled one. Ready, active, with an opponent and in a
        // started fight, it can attack, and tests take away one condition at a time.
        controlled(self);
        self->setReady(true);
        self->setActive(1);
        self->setOppUser(enemy);
        model().setStarted(true);
    }
    void TearDown() override {
        // After a skip nothing was saved, and restoring would overwrite the player with empty
        // settings and zeros.
        if (!IsSkipped()) {
            UserVO& player = World::sharedInstance().user();
            player.loadCustomData("globalSettings", entry(savedSettings_));
            player.setLevel(savedLevel_);
            player.setTrend(savedTrend_);
            ScreenPort::install(oldScreen_);
        }
        FightScreensTest::TearDown();
    }

    // Produces the text form that loadCustomData reads: the value is encoded to bytes and those
    // are written in Base64. The string is sized from the strap before the bytes are copied into
    // it, and an empty strap skips the copy.
    static std::string entry(core::Amf const& value) {
        core::Strap strap;
        value.encode(strap);
        std::string bytes(static_cast<std::size_t>(strap.size()), '\0');
        if (!bytes.empty()) strap.output(bytes.data());
        return Base64::encode(bytes);
    }
    static void globalSettings(core::Amf const& value) {
        World::sharedInstance().user().loadCustomData("globalSettings", entry(value));
    }
    // Item templates by id, replacing the table.
    static void itemTpls(std::initializer_list<core::Amf> rows) {
        core::Amf table = object({});
        // Rows are keyed by their id in decimal, so a row with id 101 is stored under "101". Two
        // rows with the same id leave only the later one.
        for (auto const& row : rows) table[std::to_string(static_cast<int>(row["id"]))] = row;
        World::sharedInstance().setItemTpls(AmfLongMap<ItemTpl>(table));
    }

    std::shared_ptr<RecordingScreen> screen = std::make_shared<RecordingScreen>();
    std::shared_ptr<FightUserVO> self;
    std::shared_ptr<FightUserVO> enemy;

private:
    std::shared_ptr<ScreenPort> oldScreen_;
    core::Amf savedSettings_;
    int savedLevel_ = 0;
    int savedTrend_ = 0;
};

} // namespace fightcontrols_test
