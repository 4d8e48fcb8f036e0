// A guest's page (its character, entering, leaving after a confirmation, and
// the page left to a guest without a character) and the two registration
// pages: their fallbacks for short pages height by height, the two steps
// both ways, the agreement's alert and the requests with the typed texts.
#include "login/LoginTestSupport.h"

#include "modules/login/AuthenticationFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace login_test;
using network_test::object;
namespace Page = Modules::Login::Page;

// Drives the login pages of a guest and of a new account as a player would, against a local peer
// that records the requests it gets. Each test signs in or opens a page through the controller
// frame, acts on the page's widgets, and then looks at the pages, the shown alerts and the request
// that arrived. A reply has to be prepared before the step that sends a request, and the end of
// that request is seen when the gear disappears. The registration tests first shrink the page to
// find where its layout changes, then walk the shortest layout through its two steps. Both compare
// their alert with the same agreement text.
char const kAgreementText[] = "Вы должны согласиться с Политикой конфиденциальности и Условиями "
                              "обслуживания для регистрации.";

class AccountPagesTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // A skip in the base SetUp() ends only that function, so it has to be asked for here
        // before a frame is built on an environment that was not set up.
        if (IsSkipped()) return;
        frame = makeFrame();
    }
    void TearDown() override {
        // The frame goes first, while what the base class set up for it still exists.
        frame.reset();
        LoginTest::TearDown();
    }
    // Gives null when another kind of page is on top, so it serves as a check of the page type as
    // well.
    template <class P> std::shared_ptr<P> top() {
        return std::dynamic_pointer_cast<P>(frame->getTopPage());
    }
    // A guest account: uids 9 and 4, both on "s1".
    void signInGuest(bool withCharacters = true) {
        // Uid 9 is put in before 4 so that picking the lowest uid cannot be confused with picking
        // the first one added. Without characters the account still exists and names its shard,
        // but its user map is empty.
        AmfLongMap<Morvik::Login::User> users;
        if (withCharacters)
            for (int uid : {9, 4})
                users.emplace(uid, Morvik::Login::User(object({{"uid", uid},
                                                               {"nick", "G" + std::to_string(uid)},
                                                               {"shard", "s1"},
                                                               {"kind", 2},
                                                               {"level", 3},
                                                               {"flags", 0x80}})));
        frame->setLoginAccount(Morvik::Login::Account("", {}, users, std::string("s1")));
    }
    // Calls the widget's own handler with a push event, so no position on the screen and no touch
    // is needed.
    static void push(GUIWidget* widget) { widget->onWidgetAction(widget, 0, EvtWidgetPush, {}); }
    std::shared_ptr<Frame> frame;
};

TEST_F(AccountPagesTest, TheGuestPageEntersWithTheLowestUidAndLeavesOnlyAfterAsking) {
    signInGuest();
    frame->setToGuestPage();
    auto page = top<Page::Guest::Frame>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getCharacterShardCode(), "s1");
    ASSERT_TRUE(page->getCharacterPanel() && page->getEnterButton());
    auto* nick = dynamic_cast<GUILabel*>(page->getCharacterPanel()->getWidgets()[0].get());
    ASSERT_NE(nick, nullptr);
    // The label shows the nick of uid 4, followed by a space.
    EXPECT_EQ(nick->getString(), "G4 ");
    // There is no page to go back to from here, so the only way out is the exit button tested
    // below.
    EXPECT_FALSE(frame->setToPreviousPage());

    answerWith(object({{"status", false}}));
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(10), {});
    // The gear is visible while the request runs. Waiting for it to go ensures the peer has the
    // request before it is counted.
    ASSERT_TRUE(stepUntil([&] { return !frame->getGear()->getIsVisible(); }));
    ASSERT_EQ(peer->requests().size(), 1u);
    EXPECT_EQ(peer->requests()[0].target, "/auth.php?action=enter&output=amf");

    // "Выход" asks first; "Отмена" changes nothing.
    std::filesystem::create_directories(
        std::filesystem::path(Modules::Login::getAuthenticationFilePath()).parent_path());
    // Puts a saved login in place, so that the later checks can tell a file that was kept from one
    // that was deleted. Its folder may not exist yet, hence the call before.
    ASSERT_TRUE(core::Amf(core::Amf::Map{{"version", core::Amf(2)}})
                    .save(Modules::Login::getAuthenticationFilePath()));
    push(page->getExitButton().get());
    ASSERT_FALSE(gui->getShownAlerts().empty());
    // A copy, so its buttons stay usable whatever happens to the list of shown alerts later.
    auto const alert = gui->getShownAlerts().back();
    EXPECT_EQ(alert.title, "Информация");
    EXPECT_EQ(alert.text, "Вы уверены, что хотите выйти и забыть своего пробного персонажа?");
    ASSERT_EQ(alert.buttons.size(), 2u);
    EXPECT_EQ(alert.buttons.front().getTitle(), "Выйти");
    EXPECT_EQ(alert.buttons.front().getColor(), "Red");
    EXPECT_EQ(alert.buttons.back().getTitle(), "Отмена");
    EXPECT_EQ(alert.buttons.back().getColor(), "Green");
    // Without a callback, this button can do nothing but close the alert.
    EXPECT_FALSE(alert.buttons.back().getOnPress());
    EXPECT_EQ(top<Page::Guest::Frame>(), page);
    EXPECT_TRUE(std::filesystem::exists(Modules::Login::getAuthenticationFilePath()));

    // "Выйти": the shard list comes again, then the file goes and the form shows.
    alert.buttons.front().getOnPress()();
    // Both domains of the shard lead to the local peer, so anything sent after the list arrives
    // stays on this machine.
    std::string const domain = "localhost:" + std::to_string(peer->port());
    account_test::installShardList(
        object({{"shardForLang", object({{"*", "s1"}})},
                {"shards", object({{"en", object({{"s1", object({{"code", "s1"},
                                                                 {"game_domain", domain},
                                                                 {"info_domain", domain},
                                                                 {"nick", "First"}})}})}})}}));
    EXPECT_FALSE(std::filesystem::exists(Modules::Login::getAuthenticationFilePath()));
    EXPECT_EQ(frame->getTopPage(), std::shared_ptr<Page::PageBase>(frame->getAuthenticationPage()));
}

TEST_F(AccountPagesTest, AGuestPageWithoutACharacterStillOffersToLeaveAndIgnoresEvt10) {
    signInGuest(false);
    frame->setToGuestPage();
    auto page = top<Page::Guest::Frame>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->getExitButton());
    EXPECT_TRUE(page->getExitButton()->getIsVisible());
    // The button sits two levels below the page, which shows that it is really attached and not
    // just created.
    EXPECT_EQ(page->getExitButton()->getParentFrame()->getParentFrame(), page.get());
    EXPECT_FALSE(page->getEnterButton());
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(10), {});
    // Something that must not happen gives no signal to wait for, so the test lets a moment pass
    // in which a stray request would reach the peer.
    network_test::runFor(std::chrono::milliseconds(100));
    EXPECT_FALSE(frame->getGear()->getIsVisible());
    EXPECT_TRUE(peer->requests().empty());
}

TEST_F(AccountPagesTest, CreateAccountFallsBackHeightByHeightThenTakesTwoSteps) {
    frame->setToCreateAccountPage();
    auto page = top<Page::CreateAccount::Frame>();
    ASSERT_TRUE(page);
    // One row for each layout, from roomy to short: first the separator goes, then the spacing
    // shrinks from 20 to 6 and to 2, and at last the form is split in two steps, which brings
    // separator and wide spacing back.
    struct Stage {
        bool separator;
        int space;
        bool twoSteps;
    } const table[] = {
        {true, int(XY(20)), false}, {false, int(XY(20)), false}, {false, int(XY(6)), false},
        {false, int(XY(2)), false}, {true, int(XY(20)), true},
    };
    int const width = page->getWidth();
    // Lays the page out at the given height and names the row that matches what is visible. The
    // result -1 means a mixture that no row allows, for instance a split form that still shows the
    // agreement.
    auto stageAt = [&](int height) {
        page->setWidthAndHeight(width, height);
        page->setupWidgets();
        for (int i = 0; i < int(std::size(table)); ++i)
            if (table[i].separator == page->getSeparatorWidget()->getIsVisible() &&
                table[i].space == page->getLayoutSpace() &&
                table[i].twoSteps == (page->getStep() == 0) &&
                table[i].twoSteps == !page->getAgreementFrame()->getIsVisible())
                return i;
        return -1;
    };
    auto spacer = [&] { return page->getSpacerFrame()->getHeight(); };
    ASSERT_EQ(stageAt(4000), 0);
    // The spacer takes up the height left over, so the rest is what the roomiest layout needs.
    int const content = 4000 - spacer();
    // Starts just above the height where the first change is due. The result holds, for each row,
    // the lowest height at which that layout was still used.
    auto const lowest = checkFallbacksByHeight(content + 3, int(std::size(table)), stageAt, spacer);
    // The roomiest layout wants at least one unit to spare. If the form needs 600, it is kept at
    // 601 and given up at 600.
    EXPECT_EQ(lowest[0], content + 1);

    // Two steps: "Далее" goes on without a look at the fields, "Назад" comes
    // back with the texts kept, and leaves the page from the first step.
    ASSERT_EQ(stageAt(lowest[4]), 4);
    page->getEmailTextEdit()->setString("a@b.c");
    page->getPasswordTextEdit()->setString("pw");
    page->next();
    EXPECT_EQ(page->getStep(), 1);
    EXPECT_FALSE(page->getEmailTextEdit()->getParentFrame()->getIsVisible());
    EXPECT_TRUE(page->getAgreementFrame()->getIsVisible());
    page->back();
    EXPECT_EQ(page->getStep(), 0);
    EXPECT_TRUE(page->getEmailTextEdit()->getParentFrame()->getIsVisible());
    EXPECT_EQ(page->getEmailTextEdit()->getString(), "a@b.c");
    page->back();
    EXPECT_NE(top<Page::CreateAccount::Frame>(), page);
    // Opens the page again after back() has left it. The texts typed above are not entered a
    // second time, yet the request at the end must contain them.
    frame->setToCreateAccountPage();

    // On the agreement step: unticked, the alert and nothing sent; ticked,
    // the request with the texts as typed, on the primary shard.
    page->next();
    // Set explicitly, so the outcome does not depend on how the box starts.
    page->getAgreementCheckbox()->setIsChecked(false);
    std::size_t const alerts = gui->getShownAlerts().size();
    page->next();
    ASSERT_EQ(gui->getShownAlerts().size(), alerts + 1);
    EXPECT_EQ(gui->getShownAlerts().back().title, "Информация");
    EXPECT_EQ(gui->getShownAlerts().back().text, kAgreementText);
    EXPECT_TRUE(gui->getShownAlerts().back().buttons.empty());
    network_test::runFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(peer->requests().empty());

    answerWith(object({{"status", false}}));
    // Cleared first, so that the true found after the request can only come from sending it.
    frame->setRegistrationAgreementAccepted(false);
    page->getAgreementCheckbox()->setIsChecked(true);
    page->next();
    ASSERT_TRUE(stepUntil([&] { return !frame->getGear()->getIsVisible(); }));
    ASSERT_EQ(peer->requests().size(), 1u);
    EXPECT_EQ(peer->requests()[0].target, "/auth.php?action=createAccount&output=amf");
    auto const form = account_test::parseForm(peer->requests()[0].body);
    EXPECT_EQ(form.at("email"), "a@b.c");
    EXPECT_EQ(form.at("password"), "pw");
    EXPECT_EQ(frame->getRegistrationEmail(), "a@b.c");
    EXPECT_TRUE(frame->getRegistrationAgreementAccepted());
    // Sent, the controller keeps no password.
    EXPECT_EQ(frame->getRegistrationPassword1(), "");
}

TEST_F(AccountPagesTest, GuestRegistrationFallsBackHeightByHeightThenTakesTwoSteps) {
    signInGuest();
    frame->setToGuestRegistrationPage();
    auto page = top<Page::GuestRegistration::Frame>();
    ASSERT_TRUE(page);
    // One layout fewer than on the page for new accounts: there is no spacing of 2, and the split
    // follows directly after 6.
    struct Stage {
        bool separator;
        int space;
        bool twoSteps;
    } const table[] = {
        {true, int(XY(20)), false},
        {false, int(XY(20)), false},
        {false, int(XY(6)), false},
        {true, int(XY(20)), true},
    };
    int const width = page->getWidth();
    // The page is rebuilt with four empty texts. This form has more parts that must agree, so the
    // spacing inside the agreement frame and the visibility of the nick frame are compared as
    // well.
    auto stageAt = [&](int height) {
        page->setWidthAndHeight(width, height);
        page->updateWidgets("", "", "", "");
        for (int i = 0; i < int(std::size(table)); ++i)
            if (table[i].separator == page->getSeparatorWidget()->getIsVisible() &&
                table[i].space == page->getLayoutSpace() &&
                table[i].space == page->getAgreementFrame()->getLayoutSpace() &&
                table[i].twoSteps == (page->getStep() == 0u) &&
                table[i].twoSteps == !page->getNickFrame()->getIsVisible() &&
                table[i].twoSteps == !page->getAgreementFrame()->getIsVisible())
                return i;
        return -1;
    };
    auto spacer = [&] { return page->getSpacerFrame()->getHeight(); };
    ASSERT_EQ(stageAt(4000), 0);
    int const content = 4000 - spacer();
    auto const lowest = checkFallbacksByHeight(content + 3, int(std::size(table)), stageAt, spacer);
    // The same margin of one unit as on the other registration page.
    EXPECT_EQ(lowest[0], content + 1);

    ASSERT_EQ(stageAt(lowest[3]), 3);
    page->getEmailTextEdit()->setString("g@h.i");
    page->getPasswordTextEdit()->setString("pw");
    page->next();
    EXPECT_EQ(page->getStep(), 1u);
    // The nick belongs to the second step, together with the agreement, while email and password
    // are on the first.
    EXPECT_TRUE(page->getNickFrame()->getIsVisible());
    EXPECT_FALSE(page->getEmailTextEdit()->getParentFrame()->getIsVisible());
    page->back();
    EXPECT_EQ(page->getStep(), 0u);
    EXPECT_EQ(page->getPasswordTextEdit()->getString(), "pw");
    EXPECT_FALSE(page->getNickFrame()->getIsVisible());
    page->next();
    // Typed after going back and forth, since the nick field is hidden on the first step.
    page->getNickTextEdit()->setString("Nick");

    page->getAgreementCheckbox()->setIsChecked(false);
    std::size_t const alerts = gui->getShownAlerts().size();
    page->next();
    ASSERT_EQ(gui->getShownAlerts().size(), alerts + 1);
    // No request may have gone out with the box unticked; the count of exactly one further down
    // covers this attempt too.
    EXPECT_EQ(gui->getShownAlerts().back().text, kAgreementText);
    answerWith(object({{"status", false}}));
    page->getAgreementCheckbox()->setIsChecked(true);
    page->next();
    ASSERT_TRUE(stepUntil([&] { return !frame->getGear()->getIsVisible(); }));
    ASSERT_EQ(peer->requests().size(), 1u);
    EXPECT_EQ(peer->requests()[0].target, "/auth.php?action=guestPostRegister&output=amf");
    auto const form = account_test::parseForm(peer->requests()[0].body);
    // The request joins the fields of both steps, including those hidden at the moment of sending.
    EXPECT_EQ(form.at("nick"), "Nick");
    EXPECT_EQ(form.at("email"), "g@h.i");
    EXPECT_EQ(form.at("password"), "pw");

    // A resize builds the form again, empty.
    page->onResize();
    EXPECT_EQ(page->getEmailTextEdit()->getString(), "");
    // Without a character the page stays empty.
    signInGuest(false);
    page->updateWidgets("", "", "", "");
    // Without a character there is nothing to register, so not even the email field is built.
    EXPECT_FALSE(page->getEmailTextEdit());
}

} // namespace
