// The party role dialog: the candidates it lists, the boxes acting as radio
// buttons with the button following them, and the command it sends.
#include "gui/chat/ChatUserTestSupport.h"

#include "gui/controls/GUIListPanel.h"
#include "gui/windows/chat/GUIChangeRoleDialog.h"
#include "messages/PartyRole.h"
#include "messages/records/PartyRecords.h"
#include "templates/SeaportSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace chatusertest;

class ChangeRoleDialogTest : public ChatUserTest {
protected:
    void SetUp() override {
        ChatUserTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setSeaportSettings(SeaportSettings(object({{"partyTplId", 8}})));
        // Role 1 is the captain's; roles 2 to 8 are the seven others.
        core::Amf roles = object({});
        // The captain's role has code 1 and the others codes 12 to 18. All carry party template 8,
        // the same as the party and the seaport settings.
        for (int id = 1; id <= 8; ++id)
            roles[std::to_string(id)] =
                object({{"id", id}, {"title", "R" + std::to_string(id)}, {"partyTplId", 8},
                        {"code", id == 1 ? 1 : 10 + id}, {"iconMobile", "static/data/r.png"}});
        world.setPartyRoles(AmfLongMap<PartyRole>(roles));
        PartyVO& party = world.user().getParty();
        party.setId("p1");
        party.setTplId(8);
        // The members cover the cases the dialog tells apart: the captain, two with ordinary roles
        // and one with no role. Roles 4 to 8 are held by nobody.
        party.setMembers({user(object({{"nick", "me"}, {"roleId", 1}})),
                          user(object({{"nick", "ann"}, {"roleId", 2}})),
                          user(object({{"nick", "bob"}, {"roleId", 3}})),
                          user(object({{"nick", "cid"}}))});
        dialog = GUIChangeRoleDialog::changeRoleDialog();
    }
    void push(GUIWidget* sender, int tag) {
        dialog->onWidgetAction(sender, tag, EvtWidgetPush, {});
    }

    std::shared_ptr<GUIChangeRoleDialog> dialog;
};

TEST_F(ChangeRoleDialogTest, SevenCandidatesShowFiveRowsAndTheButtonFollowsTheCheck) {
    // "cid" has no role to leave out, so all seven ordinary roles are offered.
    dialog->openWithData(user(object({{"nick", "cid"}})), true);
    auto const& boxes = dialog->getRoleBoxes();
    ASSERT_EQ(boxes.size(), 7u) << "every role but the captain's";
    // Seven rows are there, but the list is only five rows high and the rest is reached by
    // scrolling.
    EXPECT_EQ(dialog->getRoleList()->getHeight(), boxes.back()->getHeight() * 5);
    auto const& button = dialog->getAssignButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(dialog->getSwapButton(), nullptr);
    // Half opacity and the disabled state go together: the button looks and acts inactive until a
    // box is checked.
    EXPECT_EQ(button->getOpacity(), 127);
    EXPECT_FALSE(button->getIsEnabled());
    push(boxes[2].get(), GUIChangeRoleDialog::kRoleBoxTag);
    EXPECT_EQ(button->getOpacity(), 255);
    EXPECT_TRUE(button->getIsEnabled());
    push(boxes[4].get(), GUIChangeRoleDialog::kRoleBoxTag);
    EXPECT_FALSE(boxes[2]->getIsChecked()) << "checking one unchecks the other";
    EXPECT_EQ(dialog->getSelectedCheckBox(), boxes[4]);
    EXPECT_TRUE(dialog->isOpen());
}

TEST_F(ChangeRoleDialogTest, AssignModeSkipsTheMembersOwnRoleAndSendsTheCheckedOne) {
    goOnline();
    dialog->openWithData(user(object({{"nick", "ann"}, {"roleId", 2}})), true);
    // Seven roles less role 2, which "ann" already has. The list then starts at role 3, and that
    // is the id sent below, although "bob" holds it: assigning does not leave out taken roles.
    ASSERT_EQ(dialog->getRoleBoxes().size(), 6u);
    auto const& first = dialog->getRoleBoxes()[0];
    push(first.get(), GUIChangeRoleDialog::kRoleBoxTag);
    push(dialog->getAssignButton().get(), 0);
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "partyChangeRole");
    EXPECT_EQ(static_cast<std::string>(commands[0]["nick"]), "ann");
    EXPECT_EQ(static_cast<int>(commands[0]["roleId"]), 3);
    EXPECT_FALSE(dialog->isOpen());
}

TEST_F(ChangeRoleDialogTest, ASwapSendsTheOpenedMemberFirst) {
    goOnline();
    dialog->openWithData(user(object({{"nick", "ann"}, {"roleId", 2}})), false);
    ASSERT_NE(dialog->getSwapButton(), nullptr);
    // "me" holds the captain's role, which only a shipwright of the clan sees.
    ASSERT_EQ(dialog->getRoleBoxes().size(), 1u);
    push(dialog->getSwapButton().get(), 0);
    EXPECT_TRUE(dialog->isOpen()) << "nothing checked: nothing sent";
    push(dialog->getRoleBoxes()[0].get(), GUIChangeRoleDialog::kRoleBoxTag);
    push(dialog->getSwapButton().get(), 0);
    // One command in total also confirms that the push with nothing checked sent none. The opened
    // member is nick1 and the checked one nick2.
    auto const commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "partyExchangeRoles");
    EXPECT_EQ(static_cast<std::string>(commands[0]["nick1"]), "ann");
    EXPECT_EQ(static_cast<std::string>(commands[0]["nick2"]), "bob");
}

} // namespace
