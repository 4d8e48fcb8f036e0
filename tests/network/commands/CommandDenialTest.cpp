// The commands the player's state refuses before they are sent.
#include "network/GameChannelFixture.h"

#include "gui/main/MainGUI.h"
#include "network/commands/GameCommands.h"
#include "network/game/CommandDenial.h"

namespace {

using namespace network_test;
namespace Request = Morvik::Network::Default::Request;
namespace Denial = Morvik::Network::Detail;

// The fields are plain and writable so that a test can change the player's state between two sends
// while the same object stays installed. The change takes effect on the next command, as the state
// is asked at sending time.
struct FakeState : Morvik::Network::PlayerStateView {
    bool action = false, prison = false, punished = false, fight = false;
    bool isInAction() const override { return action; }
    bool isImprisoned() const override { return prison; }
    bool isPunished() const override { return punished; }
    bool inFight() const override { return fight; }
};

// Three texts serve four states: a player in prison gets the punishment text, as the "setGag" row
// below shows with prison alone.
constexpr char kActionText[] = "Невозможно выполнить данное действие";
constexpr char kPunishedText[] = "Невозможно выполнить данное действие, на Вас наложено наказание";
constexpr char kFightText[] = "Невозможно выполнить данное действие, находясь в бою";

class CommandDenial : public GameChannelFixture {
protected:
    // The state is installed before entering, with its flags still false, so the enter command
    // itself meets no refusal.
    void SetUp() override {
        GameChannelFixture::SetUp();
        Denial::setPlayerStateView(state);
        login(peer.url());
        server()->enter();
    }
    // The view is shared by the process, so it is removed here; otherwise later tests would run
    // against this fixture's state.
    void TearDown() override {
        Denial::setPlayerStateView(nullptr);
        GameChannelFixture::TearDown();
    }

    std::vector<MainGUI::ShownAlert> const& alerts() const {
        return World::sharedInstance().gui()->getShownAlerts();
    }
    // Read while the fixture is constructed, before SetUp runs. The alerts are kept by the shared
    // World, so tests compare against this count and do not assume an empty list.
    std::size_t alertsBefore = alerts().size();

    // -1 and the alert text when refused, the empty text when sent.
    std::string refusalOf(std::string const& name) {
        std::size_t const before = alerts().size();
        unsigned const seq = server()->getSeq();
        // Sends a bare command past the builders, so the outcome depends on the command's name and
        // the player's state and not on arguments.
        int const result = server()->sendAmf(object({{"cmd", name}}), true);
        if (result != -1) return "";
        // Holds for refused commands only, since the line above has already returned for the ones
        // that were sent.
        EXPECT_EQ(server()->getSeq(), seq) << name;
        // Returns a text that matches no expected value, so a refusal with no alert, or with more
        // than one, shows up as a failed row.
        if (alerts().size() != before + 1) return "(no alert)";
        EXPECT_EQ(alerts().back().title, "Внимание");
        EXPECT_FALSE(alerts().back().keep);
        EXPECT_TRUE(alerts().back().closable);
        EXPECT_TRUE(alerts().back().buttons.empty());
        return alerts().back().text;
    }

    // Shared with the denial check: the tests write through this pointer and must not replace it,
    // or the check would go on reading the old object.
    std::shared_ptr<FakeState> state = std::make_shared<FakeState>();
};

// Uses no fixture, as the sets can be read without a session. Adding or removing a command name
// means changing the counts here too.
TEST(CommandDenialSets, HoldTheirNames) {
    EXPECT_EQ(Denial::getInActionDeniedCommands().size(), 91u);
    EXPECT_EQ(Denial::getPrisonedDeniedCommands().size(), 23u);
    EXPECT_EQ(Denial::getPunishedDeniedCommands().size(), 26u);
    EXPECT_EQ(Denial::getInFightDeniedCommands().size(), 42u);
    Denial::CommandNames all;
    for (auto const* set :
         {&Denial::getInActionDeniedCommands(), &Denial::getPrisonedDeniedCommands(),
          &Denial::getPunishedDeniedCommands(), &Denial::getInFightDeniedCommands()})
        all.insert(set->begin(), set->end());
    // The four sets hold 182 entries but only 98 different names, so they overlap widely; 7 names
    // are outside the largest set of 91. A name moved from one set to another can leave this total
    // unchanged.
    EXPECT_EQ(all.size(), 98u);
}

// With two states refusing the same command there must be one alert, not two, and the action text
// wins over the punishment text.
TEST_F(CommandDenial, ActionAndPrisonRefuseWithTheActionMessageFirst) {
    state->action = true;
    state->prison = true;
    unsigned const seq = server()->getSeq();
    EXPECT_EQ(Request::itemToBag("i1", "", 1, 0, false), -1);
    EXPECT_EQ(server()->getSeq(), seq);
    ASSERT_EQ(alerts().size(), alertsBefore + 1);
    EXPECT_EQ(alerts().back().title, "Внимание");
    EXPECT_EQ(alerts().back().text, kActionText);

    // The refused number goes to the next command that passes.
    state->action = state->prison = false;
    // Returns the number read before the refusal, which shows that the refused command did not use
    // it up.
    EXPECT_EQ(Request::itemToBag("i1", "", 1, 0, false), static_cast<int>(seq));
    // Enter and the second itemToBag; the refused first one never reaches the peer.
    ASSERT_TRUE(runUntil([&] { return peer.commands().size() == 2; }));
    EXPECT_EQ(static_cast<std::string>(commandsSent()[1]["cmd"]), "itemToBag");
}

TEST_F(CommandDenial, EachStateRefusesItsOwnNames) {
    struct Case {
        bool action, prison, punished, fight;
        char const* name;
        // Empty when the command must pass. The rows show that a state refuses only its own names
        // (useItem passes in a fight, teleport passes under punishment), that names are matched
        // exactly ("Teleport" passes), and that a name in no set passes even with the four states
        // on, as does an empty name.
        std::string expected;
    } const cases[] = {
        {true, false, false, false, "useItem", kActionText},
        {false, false, false, true, "useItem", ""},
        {false, false, false, true, "teleport", kFightText},
        {false, false, false, true, "processLink", kFightText},
        {false, false, false, true, "skin", kFightText},
        {false, false, false, true, "rentHouse", kFightText},
        {false, false, false, true, "castSpell", ""},
        {false, false, false, true, "Teleport", ""},
        {false, true, true, false, "getDailyBonus", kPunishedText},
        {false, true, false, false, "setGag", kPunishedText},
        {false, false, true, false, "getLoan", kPunishedText},
        {false, false, true, false, "teleport", ""},
        {true, true, true, true, "ping", ""},
        {true, true, true, true, "", ""},
        {false, false, false, false, "teleport", ""},
    };
    // The state is reset by assigning to the object, not by making a new one, because the denial
    // check holds this same object.
    for (auto const& c : cases) {
        *state = FakeState();
        state->action = c.action;
        state->prison = c.prison;
        state->punished = c.punished;
        state->fight = c.fight;
        EXPECT_EQ(refusalOf(c.name), c.expected) << c.name;
    }
}

// A refusal by the player's state comes before anything is sent, so it raises its alert even for a
// command whose failed reply would be kept quiet.
TEST_F(CommandDenial, QuietCommandsAreRefusedAloud) {
    state->action = true;
    EXPECT_EQ(server()->sendAmf(object({{"cmd", "getBonus"}}), true), -1);
    ASSERT_EQ(alerts().size(), alertsBefore + 1);
    EXPECT_EQ(alerts().back().text, kActionText);
}

} // namespace
