// The action dialog against a game peer on loopback: what a request shows,
// the price check before "processAction" is sent, the never-show memory and
// the hand-over of a request with a confirmation id.
#include "area/dialogs/GUIActionDialog.h"
#include "area/dialogs/GUIAreaLinkConfirmWindow.h"

#include "area/AreaScreens.h"
#include "gui/main/AreaPort.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/Markup.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/main/MainGUI.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "gui/windows/chat/GUIChatUser.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/SkillRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/ScopedPortMakers.h"
#include "support/TempDir.h"
#include "templates/AreaTemplates.h"
#include "templates/Npc.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using network_test::object;

// Puts the dialog on a main GUI and logs in to a local game peer, so that a test can open a
// request, press a button and read the commands that arrive. The GUI, the user's money, the server
// connection and the writable path are shared by the process, so SetUp saves or resets them and
// TearDown puts them back.
class ActionDialogTest : public guitest::ToolkitTest {
protected:
    void SetUp() override {
        guitest::ToolkitTest::SetUp();
        // The base fixture may skip the test; gui then stays null, which tells TearDown that there
        // is nothing of this class to undo.
        if (IsSkipped()) return;
        // The nick field's bold font: the test font under its name.
        std::filesystem::path const fonts =
            std::filesystem::path(engine::FileUtils::shared().getPackagePath()) /
            "assets/static/data/font";
        // The copy from an earlier test may still be there, and copy_file reports an error for an
        // existing target unless told to overwrite.
        std::filesystem::copy_file(fonts / "normal.fnt", fonts / "normal_bold.fnt",
                                   std::filesystem::copy_options::overwrite_existing);
        // Kept for TearDown, since the path set below is a temporary folder that goes away with
        // the fixture.
        oldWritable_ = engine::FileUtils::shared().getWritablePath();
        engine::FileUtils::shared().setWritablePath(dir.str());
        MorvikPlatforms::setHttpEnabled(true);
        // Drops events left by earlier tests before a new GUI can hear them.
        Model::sharedInstance()->clear();
        // Read before install replaces the current GUI, so that TearDown can put the old one back.
        previousGui_ = World::sharedInstance().gui();
        gui = MainGUI::create();
        MainGUI::install(gui);
        gui->setWidthAndHeight(gltest::kFrame, gltest::kFrame);
        scene->addChild(gui);
        ASSERT_TRUE(network_test::enterGame(peer, "c-1"));
        // Logging in has already sent commands; counting them here keeps them out of the first
        // call to sent.
        sent_ = peer.commands().size();
        dialog = GUIActionDialog::actionDialog();
        gui->addWidget(dialog);
        // Starts from an empty purse, so a test that needs money has to say so.
        setMoney(0, 0);
    }
    void TearDown() override {
        if (gui) {
            // The test's own references are released step by step: the dialog first, then the GUI
            // once it has left the scene.
            dialog.reset();
            MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
            setMoney(0, 0);
            scene->removeChild(gui);
            gui.reset();
            MainGUI::install(previousGui_);
            previousGui_.reset();
            Model::sharedInstance()->clear();
            engine::FileUtils::shared().setWritablePath(oldWritable_);
        }
        guitest::ToolkitTest::TearDown();
    }

    static void setMoney(int real, int game) {
        // A fresh Money replaces the whole purse, so both amounts are set on each call and nothing
        // carries over from an earlier case.
        Money money;
        money.setRealCoins(real);
        money.setGameCoins(game);
        World::sharedInstance().user().setMoney(money);
    }
    void open(core::Amf::Map request) {
        // Wraps the request under the "data" key as an ActionDialogData value, the form in which
        // openWithData takes it.
        dialog->openWithData({{"data", ActionDialogData(core::Amf(std::move(request)))}});
    }
    void press(std::shared_ptr<GUIFrameButton> const& button) {
        // Stops before the pointer is used; an ASSERT leaves just this helper, and the test itself
        // goes on.
        ASSERT_TRUE(button);
        // Hands the push straight to the dialog's handler, so no touch position or layout is
        // involved.
        dialog->onWidgetAction(button.get(), 0, EvtWidgetPush, {});
        // The main GUI closes the module in the next frame; alone, the
        // dialog is closed here.
        dialog->close();
    }
    // The commands the peer received since the last call, once `expected`
    // of them came.
    std::vector<core::Amf> sent(std::size_t expected = 0) {
        return network_test::newCommands(peer, sent_, expected, std::chrono::milliseconds(150));
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<GUIActionDialog> dialog;

private:
    // Position in the peer's command list up to which earlier calls have read, so a check is not
    // met by a command from a previous step.
    std::size_t sent_ = 0;
    std::string oldWritable_;
    std::shared_ptr<MainGUI> previousGui_;
};

TEST_F(ActionDialogTest, ApplySendsTheTokenWhenThePriceIsPaidAndAlertsWhenItIsNot) {
    setMoney(10, 0);
    // The title starts with a space and a small letter on purpose, to show that the dialog tidies
    // it. The price sits in clientData: 10 real coins, exactly what the player has.
    open({{"title", " привет"}, {"token", "t1"}, {"clientData", "{real:10}"}});
    ASSERT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->getTitleView()->getText(), "Привет");
    // The request has no "neverShow", no "params" and no "confirmTo", so the rows for the tick and
    // the nick are hidden and no player line is made.
    EXPECT_FALSE(dialog->getOptionRow()->getIsVisible());
    EXPECT_FALSE(dialog->getNickRow()->getIsVisible());
    EXPECT_FALSE(dialog->getUserLine());
    // XY scales the design width of 800 to the current screen, so the bound holds at other
    // resolutions too.
    EXPECT_GE(dialog->getContent()->getWidth(), int(XY(800)));
    press(dialog->getApplyButton());
    EXPECT_FALSE(dialog->isOpen());
    auto commands = sent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(std::string(commands[0]["cmd"]), "processAction");
    EXPECT_EQ(std::string(commands[0]["token"]), "t1");
    // Fields that the request did not have are left out of the command rather than sent empty.
    EXPECT_FALSE(commands[0].isset("params"));
    EXPECT_FALSE(commands[0].isset("confirmTo"));

    // One coin short of the price of 10, with the same request as before.
    setMoney(9, 0);
    // The GUI keeps the alerts it has shown, so the count before the press proves that back() is
    // the new one.
    std::size_t const alerts = gui->getShownAlerts().size();
    open({{"title", " привет"}, {"token", "t1"}, {"clientData", "{real:10}"}});
    press(dialog->getApplyButton());
    EXPECT_FALSE(dialog->isOpen());
    ASSERT_EQ(gui->getShownAlerts().size(), alerts + 1);
    auto const& alert = gui->getShownAlerts().back();
    EXPECT_EQ(alert.title, "Сражение");
    EXPECT_EQ(alert.text, "Недостаточно денег для повышения ставки. Воспользуйтесь банком для "
                          "пополнения своего счета.");
    // The buttons are compared by position: front() closes the alert and back() leads to the bank.
    ASSERT_EQ(alert.buttons.size(), 2u);
    EXPECT_EQ(alert.buttons.front().getTitle(), "Закрыть");
    EXPECT_EQ(alert.buttons.front().getColor(), "Red");
    EXPECT_EQ(alert.buttons.front().getTag(), -255);
    EXPECT_EQ(alert.buttons.back().getTitle(), "Банк");
    EXPECT_EQ(alert.buttons.back().getColor(), "Green");
    EXPECT_EQ(alert.buttons.back().getTag(), -63);
    EXPECT_TRUE(sent().empty());
}

// When "real" is given it alone decides. {real:1,money:100} goes through with 1 real coin and no
// game money, while {real:2,money:1} is refused with 1 real coin although 100 game money is there.
// "money" counts when "real" is absent, and a request with neither has no price.
TEST_F(ActionDialogTest, ThePriceIsRealMoneyFirstThenGameMoneyAndEqualIsEnough) {
    struct Case {
        char const* clientData;
        int real, game;
        bool sends;
    } const cases[] = {
        {"{real:10}", 10, 0, true},         {"{real:10}", 9, 100, false},
        {"{money:5}", 0, 5, true},          {"{money:5}", 100, 4, false},
        {"{real:1,money:100}", 1, 0, true}, {"{real:2,money:1}", 1, 100, false},
        {"{type:swf}", 0, 0, true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.clientData);
        setMoney(c.real, c.game);
        open({{"title", "t"}, {"token", "tk"}, {"clientData", c.clientData}});
        press(dialog->getApplyButton());
        // The expected count is also the number to wait for; asking for 0 still catches a command
        // that should not have been sent.
        EXPECT_EQ(sent(c.sends ? 1 : 0).size(), c.sends ? 1u : 0u);
    }
}

TEST_F(ActionDialogTest, TheTitleIsTrimmedWithItsFirstLetterUpperAndEscaped) {
    struct Case {
        char const* title;
        std::string shown;
    } const cases[] = {
        {"  abc def\t", "Abc def"},
        {"ёлка", "Ёлка"},
        {"élan", "Élan"},
        {"<font color=#FF0000>x</font>", Utils::escapeMarkup("<font color=#FF0000>x</font>")},
        {"   ", ""},
    };
    // The cases cover a two-byte first letter (ё to Ё, é to É), a title of blanks that ends up
    // empty and so has no first letter to raise, and markup that must show as plain characters.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.title);
        open({{"title", c.title}, {"token", "t"}});
        EXPECT_EQ(dialog->getTitleView()->getText(), c.shown);
        // Cancel ends the round so that the next title opens a closed dialog; none of these rounds
        // may send a command, which is checked once after the loop.
        press(dialog->getCancelButton());
    }
    EXPECT_TRUE(sent().empty());
}

TEST_F(ActionDialogTest, ANeverShowRequestIsRememberedOnlyWhenApplied) {
    // One request is opened again and again below, so that what differs between the rounds is the
    // memory and the money, not the data.
    core::Amf::Map const request{{"title", "t"},
                                 {"token", "t2"},
                                 {"clientData", "{neverShow:1,itemTplId:5,money:3}"},
                                 {"confirmTo", object({{"nick", "Bob"}, {"kind", 2}})}};
    // Exactly the price of 3, so applying is allowed.
    setMoney(0, 3);
    // Ticked and cancelled: asked again.
    open(request);
    ASSERT_TRUE(dialog->getNeverShowCheckbox());
    EXPECT_TRUE(dialog->getOptionRow()->getIsVisible());
    dialog->getNeverShowCheckbox()->setIsChecked(true);
    press(dialog->getCancelButton());
    EXPECT_TRUE(sent().empty());
    // The tick was set in the cancelled round, yet the dialog opens again: ticking alone stores
    // nothing.
    open(request);
    ASSERT_TRUE(dialog->isOpen());

    // Ticked and applied: later ones go unseen, with the price still checked
    // and the request's own player sent along.
    dialog->getNeverShowCheckbox()->setIsChecked(true);
    press(dialog->getApplyButton());
    // Takes the command of the visible round out of the way, so the next sent(1) can be met just
    // by the one sent unseen.
    EXPECT_EQ(sent(1).size(), 1u);
    // No button is pressed this time: opening the remembered request sends the command by itself
    // and leaves the dialog closed.
    open(request);
    EXPECT_FALSE(dialog->isOpen());
    auto commands = sent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(std::string(commands[0]["confirmTo"]["nick"]), "Bob");
    // With 2 against a price of 3 the remembered answer does not get past the check: the dialog
    // stays closed and nothing goes out.
    setMoney(0, 2);
    open(request);
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_TRUE(sent().empty());

    // "neverShow" without "itemTplId" offers no tick.
    open({{"title", "t"}, {"token", "t3"}, {"clientData", "{neverShow:1}"}});
    // Without an item template id the answer has nothing to be remembered under, so the checkbox
    // is not made at all.
    EXPECT_FALSE(dialog->getNeverShowCheckbox());
    press(dialog->getCancelButton());
}

TEST_F(ActionDialogTest, ANickIsAskedForWhenParamsNameItAndTheOtherPlayerIsShown) {
    // The value of "nick" in "params" is false, so it is the presence of the key that asks for a
    // nick, not its value. The player in "confirmTo" is somebody else and is shown on a separate
    // line.
    open({{"title", "t"},
          {"token", "t4"},
          {"params", object({{"nick", false}})},
          {"confirmTo", object({{"nick", "Al<b>"}, {"kind", 1}, {"level", 7}})}});
    ASSERT_TRUE(dialog->getNickField());
    EXPECT_TRUE(dialog->getNickRow()->getIsVisible());
    ASSERT_TRUE(dialog->getUserLine());
    EXPECT_EQ(dialog->getUserLine()->getParentFrame(), dialog->getContent().get());
    // The nick contains "<b>" and is kept raw in the data; the command below must return it
    // unchanged, so any escaping may happen for display but not here.
    EXPECT_EQ(dialog->getUserLine()->getData().getNick(), "Al<b>");
    dialog->getNickField()->setString("Bob");
    press(dialog->getApplyButton());
    // The player line belongs to one request and is gone after closing, so the next request cannot
    // show the wrong player.
    EXPECT_FALSE(dialog->getUserLine());
    auto commands = sent(1);
    ASSERT_EQ(commands.size(), 1u);
    // The typed nick has taken the place of the false in "params".
    EXPECT_EQ(std::string(commands[0]["params"]["nick"]), "Bob");
    EXPECT_EQ(std::string(commands[0]["confirmTo"]["nick"]), "Al<b>");
    // The player's record is sent back whole, including the level, which this test just passes
    // through.
    EXPECT_EQ(int(commands[0]["confirmTo"]["level"]), 7);
}

TEST_F(ActionDialogTest, ThePlayersRequestReachesTheDialogThroughTheAreaPort) {
    // The table of makers is shared, so the current one is kept and put back at the end of the
    // test.
    AreaPort::Makers const previous = AreaPort::makers();
    AreaPort::install(Morvik::Area::areaScreenMakers());
    // The port builds the dialog through a pointer to a member of its table; the cast proves that
    // the maker gave the concrete class.
    auto made =
        std::dynamic_pointer_cast<GUIActionDialog>(AreaPort::make(&AreaPort::Makers::actionDialog));
    ASSERT_TRUE(made);
    gui->addWidget(made);
    ActionDialogData const data(core::Amf(core::Amf::Map{{"title", "t"}, {"token", "t6"}}));
    AreaPort::openActionDialog(*made, {{"data", data}});
    EXPECT_TRUE(made->isOpen());
    // This is a second dialog beside the fixture's own, so the test has to close it and take it
    // off the GUI itself.
    made->close();
    gui->removeWidget(made);
    AreaPort::install(previous);
}

TEST_F(ActionDialogTest, ARequestWithAConfirmationIdGoesToTheAreaLinkConfirmation) {
    // Unlike the manual exchange in the test above, this guard restores the makers when the scope
    // ends, on an early return as well.
    testing_support::ScopedPortMakers<AreaPort> const areaScreens(Morvik::Area::areaScreenMakers());
    World& world = World::sharedInstance();
    // Record 12 is the one the request names, and its npcId 2 must have a match in the Npc table
    // set next.
    world.setAreaLinkConfirmations(AmfLongMap<AreaLinkConfirmation>(
        object({{"12", object({{"npcId", 2}, {"description", "DESC"}})}})));
    world.setNpcs(AmfLongMap<Npc>(object({{"2", object({{"id", 2}})}})));
    // Taken by reference, because the window has to be placed in the GUI's own slot, where the
    // hand-over finds it.
    auto& slot = gui->getSlots().areaLinkConfirmWindow;
    slot = AreaPort::make(&AreaPort::Makers::areaLinkConfirmWindow);
    auto* confirmation = dynamic_cast<GUIAreaLinkConfirmWindow*>(slot.get());
    ASSERT_TRUE(confirmation);
    // Closed beforehand, so that finding it open later can only come from the request.
    confirmation->close();
    // The confirmation id diverts the request: the action dialog stays closed and the token moves
    // on to the other window.
    open({{"title", "t"}, {"token", "t5"}, {"confirmationId", 12}});
    EXPECT_FALSE(dialog->isOpen());
    EXPECT_TRUE(confirmation->isOpen());
    EXPECT_EQ(confirmation->getLinkId(), 0) << "the action's own record and token";
    EXPECT_EQ(confirmation->getToken(), "t5");
    confirmation->close();
    // World outlives the test, so the confirmation and NPC records are removed again.
    templates_test::resetWorldTables();
    // Handing over is not an answer; a command may go out just after the player confirms.
    EXPECT_TRUE(sent().empty());
    // Opening without a "data" entry must leave the dialog closed.
    dialog->openWithData({});
    EXPECT_FALSE(dialog->isOpen());
}

} // namespace
