// The attack-user dialog: opening asks for the assaults and stays closed;
// only the reply of that "seq" builds the columns, by "order", and opens
// it; a push sends "assault" for the target or serves the callback once;
// the clan block shows, or a line says why not; a closed dialog rebuilds
// and sends nothing on refresh.
#include "location/LocationTestSupport.h"

#include "fight/gui/location/GUIAttackButton.h"
#include "fight/gui/location/GUIAttackUserDialog.h"
#include "fight/gui/location/GUIClanAttackUserFrame.h"
#include "gui/controls/GUILabel.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/BaseUser.h"
#include "messages/records/AreaRecords.h"
#include "messages/records/ClanRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ClanTemplates.h"
#include "user/ClanVO.h"

namespace {

using namespace locationtest;
using core::Amf;

// Follows the dialog's exchange with the server: opening sends a listing request and keeps its
// number, a reply with that number builds the columns and opens the dialog, and a push acts on the
// chosen assault. The fixture plays the server through reply() and reads requests through
// commands(), which also empties what was collected. For a clan at war the built dialog holds a
// frame that makes the same kind of exchange under a number of its own. The World's templates, bag
// and clan decide what gets built.
class AttackUserDialogTest : public LocationTest {
protected:
    void SetUp() override {
        LocationTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // Assaults 1 to 3 use items 21 to 23; item 23 is above the player.
        world.setItemTpls(AmfLongMap<ItemTpl>(object({{"21", object({{"id", 21}, {"level", 1}})},
                                                      {"22", object({{"id", 22}, {"level", 1}})},
                                                      {"23", object({{"id", 23}, {"level", 11}})},
                                                      {"31", object({{"id", 31}})}})));
        world.setAssaultTpls(AmfLongMap<Template::AssaultTpl>(
            object({{"1", object({{"id", 1}, {"itemTplId", 21}, {"order", 2.0}})},
                    {"2", object({{"id", 2}, {"itemTplId", 22}, {"order", 1.0}})},
                    {"3", object({{"id", 3}, {"itemTplId", 23}, {"order", 2.0}})}})));
        world.setClanAssaults(AmfLongMap<Template::ClanAssault>(
            object({{"9", object({{"id", 9}, {"itemTplId", 31}, {"order", 1.0}})}})));
        // Item 22 is left out of the bag, so assault 2 is listed without an attack button; item 31
        // is there for the clan assault.
        bag({item("a", 21, object({{"bag", 1}})), item("c", 23, object({{"bag", 2}})),
             item("s", 31, object({{"bag", 1}}))});
        // Throws away commands sent during the setup, so that the tests count from nothing.
        commands();
    }
    void TearDown() override {
        // The clan belongs to the shared World user; left in place it would give later tests a
        // clan block or a message they do not expect.
        if (!IsSkipped()) World::sharedInstance().user().getClan() = ClanVO();
        LocationTest::TearDown();
    }
    GUIAttackUserDialog& dialog() {
        auto* found = dynamic_cast<GUIAttackUserDialog*>(slots().attackUserDialog.get());
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The reply to a listing: assaults by key.
    void reply(int seq, std::vector<int> const& assaultIds) {
        Amf list = object({});
        // Keys count from 1 in the order of the ids given, so the vector fixes the order of the
        // reply: {1, 2, 77} becomes "1", "2", "3".
        for (std::size_t i = 0; i < assaultIds.size(); ++i)
            list[std::to_string(i + 1)] = object({{"assaultId", assaultIds[i]}, {"status", true}});
        // The dialog and its clan frame are both answered by this event; the number in "seq" tells
        // whose reply it is.
        Model::sharedInstance()->scheduleEvent(
            static_cast<Evt>(202), {{"seq", seq}, {"assaults", AmfLongMap<Assault>(list)}});
        // The event is only scheduled above, so without this the caller would check the dialog
        // before the reply was handled.
        drain();
    }
    // Each column's item template and whether it has an attack button.
    static std::vector<std::pair<int, bool>> columns(GUIFrame const& row) {
        std::vector<std::pair<int, bool>> out;
        for (auto const& column : row.getWidgets()) {
            auto const& parts = std::static_pointer_cast<GUIFrame>(column)->getWidgets();
            // Stays 0 for a column without an item cell, so such a column is still counted and
            // shows up in the comparison.
            int tpl = 0;
            bool attack = false;
            for (auto const& part : parts) {
                if (auto cell = std::dynamic_pointer_cast<GUIItemCell>(part))
                    tpl = cell->getItemTplId();
                // Once a button is found the flag stays set, whatever parts come after it.
                attack = attack || std::dynamic_pointer_cast<GUIAttackButton>(part) != nullptr;
            }
            out.emplace_back(tpl, attack);
        }
        return out;
    }
    // The player's clan "Wolves" (1) at war with `oppId`, the target in clan 2.
    static void clans(int oppId, bool inWar = true) {
        ClanVO& clan = World::sharedInstance().user().getClan();
        // Id 1 is the player's clan. With bob in clan 2, an oppId of 2 makes his clan the
        // opponent, and the separate war flag says whether the war is on.
        clan.setId(1);
        clan.setTitle("Wolves");
        clan.setOppClan(OppClanType(object({{"id", oppId}})));
        clan.setClanInWar(inWar);
    }
    BaseUser const bob{
        object({{"nick", "bob"}, {"clan", object({{"id", 2}, {"title", "Bears"}})}})};
};

TEST_F(AttackUserDialogTest, OnlyTheReplyOfItsRequestBuildsTheColumnsByOrderAndOpens) {
    dialog().openWithData(&bob, {});
    auto sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(cmd(sent[0]), "assault");
    // The listing and the attack share the command name "assault"; the nick is what tells them
    // apart.
    EXPECT_FALSE(sent[0].isset("nick")) << "the listing names no one";
    EXPECT_FALSE(dialog().isOpen());
    // Read before any reply, since the replies below are built from it: one with the next number,
    // which must be ignored, and one with the right number.
    int const seq = dialog().getPendingRequest();
    ASSERT_GT(seq, 0);

    reply(seq + 1, {1, 2, 3});
    EXPECT_FALSE(dialog().isOpen()) << "another request's reply";
    EXPECT_EQ(dialog().getAssaultsRow()->getWidgetCount(), 0);

    reply(seq, {1, 2, 3, 77});
    ASSERT_TRUE(dialog().isOpen());
    // Order 1 first; equal orders keep the reply's order; 77 has no
    // template; item 22 is not in the bag (a buy button); item 23 is above
    // the player's level (no button even though it is in the bag).
    using Columns = std::vector<std::pair<int, bool>>;
    // Ids 1, 2, 3 carry orders 2.0, 1.0, 2.0, so they come out as 2, 1, 3, which are items 22, 21,
    // 23. Of these only 21 is both in the bag and within the player's level.
    EXPECT_EQ(columns(*dialog().getAssaultsRow()), (Columns{{22, false}, {21, true}, {23, false}}));
    EXPECT_EQ(dialog().getOppNick(), "bob");
    EXPECT_EQ(dialog().getClanFrame(), nullptr) << "no clan of the player's";
    EXPECT_EQ(dialog().getMessageLabel()->getString(), "");
    // Without a clan of the player's no clan block is built, so the reply leads to no further
    // request.
    EXPECT_TRUE(commands().empty());
}

TEST_F(AttackUserDialogTest, APushSendsTheAssaultOrServesTheCallbackOnce) {
    dialog().openWithData(&bob, {});
    reply(dialog().getPendingRequest(), {1});
    // The listing request has the same name as the attack, so it is taken out before the push.
    commands();
    // The tag is the assault's id, and the sender plays no part, so none is given.
    dialog().onWidgetAction(nullptr, 1, EvtWidgetPush, {});
    auto sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(cmd(sent[0]), "assault");
    EXPECT_EQ(static_cast<std::string>(sent[0]["nick"]), "bob");
    EXPECT_EQ(static_cast<int>(sent[0]["assaultId"]), 1);
    EXPECT_TRUE(dialog().isOpen()) << "the dialog stays";

    std::vector<int> chosen;
    // Opened again without a target, while still open: the new request needs its own reply, and
    // the callback now decides what a push does.
    dialog().openWithData(nullptr, [&](int id) { chosen.push_back(id); });
    reply(dialog().getPendingRequest(), {1, 2});
    commands();
    dialog().onWidgetAction(nullptr, 2, EvtWidgetPush, {});
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_TRUE(commands().empty()) << "the callback instead of the command";
    // Assault 1 is listed as well, so a callback still in place would add a 1 to the choices.
    dialog().onWidgetAction(nullptr, 1, EvtWidgetPush, {});
    EXPECT_EQ(chosen, std::vector<int>{2}) << "one push only";
}

TEST_F(AttackUserDialogTest, NoPushCountsWhenThePlayerMayNotAssault) {
    // One below the level at which the attack checks let a player assault. The list is still
    // answered, so the refusal has to come from the push itself.
    World::sharedInstance().user().setLevel(3);
    dialog().openWithData(&bob, {});
    reply(dialog().getPendingRequest(), {1});
    commands();
    dialog().onWidgetAction(nullptr, 1, EvtWidgetPush, {});
    EXPECT_TRUE(commands().empty());
}

TEST_F(AttackUserDialogTest, AForbiddenLocationOrAnEmptyListKeepsTheDialogClosed) {
    dialog().openWithData(&bob, {});
    // The number is right and the list is empty, so having nothing to show is what keeps the
    // dialog closed.
    reply(dialog().getPendingRequest(), {});
    EXPECT_FALSE(dialog().isOpen());
    World::sharedInstance().user().setArea(2);
    // The move is worked through before the next opening, since a location change closes the
    // dialog and must not be mistaken for the reason it stays shut.
    drain();
    dialog().openWithData(&bob, {});
    // One known assault is sent this time, so the forbidden area is the sole cause of the empty
    // row.
    reply(dialog().getPendingRequest(), {1});
    EXPECT_FALSE(dialog().isOpen());
    EXPECT_EQ(dialog().getAssaultsRow()->getWidgetCount(), 0);
}

TEST_F(AttackUserDialogTest, AClanAtWarGetsTheStandardsBlockWhoseRequestOnlyAnOpenRefreshRepeats) {
    // The clan state has to be in place before the reply, because the clan block is chosen while
    // the dialog is being built.
    clans(2);
    dialog().openWithData(&bob, {});
    // Removes the dialog's own listing request, leaving the frame's request as the one command
    // that the reply brings.
    commands();
    reply(dialog().getPendingRequest(), {1});
    // The pointer is kept so that the frame can still be used when the push on it closes the
    // dialog.
    auto const frame = dialog().getClanFrame();
    ASSERT_NE(frame, nullptr);
    auto sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(cmd(sent[0]), "clanAssault");
    // Answered under the frame's own number; id 9 is looked up among the clan assaults and gives
    // item 31, which is in the bag.
    reply(frame->getPendingRequest(), {9});
    EXPECT_EQ(columns(*frame->getAssaultsRow()), (std::vector<std::pair<int, bool>>{{31, true}}));

    frame->onWidgetAction(nullptr, 9, EvtWidgetPush, {});
    sent = commands(1);
    ASSERT_EQ(sent.size(), 1u);
    // As with the ordinary assault, the listing and the attack share one name, and here the nick
    // and the id mark the attack.
    EXPECT_EQ(cmd(sent[0]), "clanAssault");
    EXPECT_EQ(static_cast<std::string>(sent[0]["nick"]), "bob");
    EXPECT_EQ(static_cast<int>(sent[0]["assaultId"]), 9);
    EXPECT_FALSE(dialog().isOpen()) << "a clan assault closes the dialog";

    // Clans are still at war, so a refresh that rebuilt the dialog would ask for the clan list
    // again and be caught here.
    gui->onUserInfo();
    EXPECT_TRUE(commands().empty()) << "closed: nothing rebuilt, nothing asked";
    // Closing also drops the target's nick, so no push can refer to the earlier target.
    EXPECT_EQ(dialog().getOppNick(), "");
}

TEST_F(AttackUserDialogTest, WithoutClanAttackALineSaysWhy) {
    struct Case {
        char const* what;
        int opp;
        bool inWar;
        std::string reason;
    } const cases[] = {
        {"no war, no alliance", 5, true,
         ", потому что между вашими кланами нет войны и вы не состоите в альянсе."},
        {"at war but not fighting", 2, false,
         ", потому что между вашими кланами нет войны и вы не состоите в альянсе."},
    };
    // Each case fails one half of the condition: in the first the opponent is clan 5 and not bob's
    // clan 2, in the second it is clan 2 but the war flag is off. The text is the same for both.
    for (auto const& c : cases) {
        clans(c.opp, c.inWar);
        dialog().openWithData(&bob, {});
        reply(dialog().getPendingRequest(), {1});
        EXPECT_EQ(dialog().getClanFrame(), nullptr) << c.what;
        EXPECT_EQ(dialog().getMessageLabel()->getString(),
                  "Вы не можете осуществить клановое нападение" + c.reason)
            << c.what;
    }
    // The clan state is still the one from the last case, no war with clan 2, so the empty line
    // comes from the target being in the player's own clan 1.
    BaseUser const brother(
        object({{"nick", "ann"}, {"clan", object({{"id", 1}, {"title", "Wolves"}})}}));
    dialog().openWithData(&brother, {});
    reply(dialog().getPendingRequest(), {1});
    EXPECT_EQ(dialog().getMessageLabel()->getString(), "") << "the same clan: nothing to say";
}

TEST_F(AttackUserDialogTest, ALocationChangeClosesTheDialog) {
    dialog().openWithData(&bob, {});
    reply(dialog().getPendingRequest(), {1});
    // Makes sure the dialog really was open, or the last check would pass without the move having
    // closed anything.
    ASSERT_TRUE(dialog().isOpen());
    World::sharedInstance().user().setArea(1);
    // The close follows once the area change has been worked through, not inside setArea's
    // caller-visible result, so the check waits for it.
    drain();
    EXPECT_FALSE(dialog().isOpen());
}

} // namespace
