// The password reset and change pages, account management, the game
// settings with the cache move behind them, the merge confirmation and the
// guest registration window: what each sends to the account service on
// loopback, what it shows, and what it leaves stored.
#include "login/LoginTestSupport.h"

#include "app/text/HtmlColor.h"
#include "app/text/Markup.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/main/LoginScreenPort.h"
#include "gui/richtext/GUIRichTextView.h"
#include "modules/login/GuestRegistrationWindow.h"
#include "modules/login/UsersList.h"
#include "platform/base/FreeSpace.h"
#include "templates/Npc.h"
#include "templates/ProgressionTemplates.h"
#include "user/UserVO.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using namespace login_test;
using Morvik::Login::Event::ActionLogin;
using network_test::object;
namespace Page = Modules::Login::Page;

// Hands the push to the widget's own handler with no touch or hit test, so position and visibility
// play no part. The widget must not be null, and a title that button() does not find gives null.
void push(GUIWidget* widget) {
    widget->onWidgetAction(widget, 0, EvtWidgetPush, {});
}

// Walks the tree depth first, each child before its own children, and leaves out the root itself.
// The order of the results is the order of the widgets in their frames, and tests index into it.
template <class T> void collect(GUIWidget* root, std::vector<std::shared_ptr<T>>& out) {
    auto* frame = dynamic_cast<GUIFrame*>(root);
    // Widgets that are not frames have no children to visit, which ends the recursion. A null root
    // ends here too.
    if (!frame) return;
    for (auto const& child : frame->getWidgets()) {
        if (auto typed = std::dynamic_pointer_cast<T>(child)) out.push_back(typed);
        // A child that matched is still descended into, so matches nested in one another are all
        // found.
        collect(child.get(), out);
    }
}

// The results share ownership, so they stay usable after the page has dropped or rebuilt its
// widgets. They are then no longer what the page shows.
template <class T> std::vector<std::shared_ptr<T>> all(GUIWidget* root) {
    std::vector<std::shared_ptr<T>> out;
    collect(root, out);
    return out;
}

// The text button of that title under root.
std::shared_ptr<Page::Detail::TextButton> button(GUIWidget* root, std::string const& title) {
    // The first exact match in tree order wins. A button may have no label, and such buttons are
    // passed over.
    for (auto const& b : all<Page::Detail::TextButton>(root))
        if (b->getLabel() && b->getLabel()->getString() == title) return b;
    return nullptr;
}

// Reads in binary so that two reads can be compared byte for byte. A file that cannot be opened
// gives an empty string, so callers first check that the text they compare with is not empty.
std::string fileBytes(std::string const& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class PasswordAndSettingsPagesTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        // A skipped base setup has made neither the main GUI nor the server, and making the
        // controller would need them.
        if (IsSkipped()) return;
        frame = makeFrame();
        // Every account request gets an answer with a false status. That ends the wait for a
        // reply, while the tests look at what was sent rather than at what a success would lead
        // to.
        answerWith(object({{"status", false}}));
    }
    void TearDown() override {
        // The free space source is shared by the whole process, so a test's own source has to be
        // taken out or it would answer in later tests.
        engine::setFreeSpaceSource({});
        // The controller is let go before the base class takes down the main GUI and the server
        // that it was built on.
        frame.reset();
        LoginTest::TearDown();
    }
    // Gives null when the top page is of another type, so asking for a page also checks which one
    // is shown.
    template <class P> std::shared_ptr<P> top() {
        return std::dynamic_pointer_cast<P>(frame->getTopPage());
    }
    // The one account request a push sent, as its action and form.
    std::pair<std::string, std::map<std::string, std::string>> sentRequest() {
        // The gear is visible while a request is on its way. Waiting for it to go makes sure that
        // the server has the request before its list is read.
        EXPECT_TRUE(stepUntil([&] { return !frame->getGear()->getIsVisible(); }));
        auto const requests = peer->requests();
        // The server keeps all requests of the test, so the new one is found by count: exactly one
        // more than at the last call. A push that sent two, or none, fails here.
        EXPECT_EQ(requests.size(), seen_ + 1);
        // Without a new request the last entry would be an old one, or the list would be empty and
        // have no last entry, so an empty pair is returned.
        if (requests.size() <= seen_) return {};
        seen_ = requests.size();
        return {requests.back().target, account_test::parseForm(requests.back().body)};
    }
    // How many requests earlier calls of sentRequest have accounted for.
    std::size_t seen_ = 0;
    std::shared_ptr<Frame> frame;
};

TEST_F(PasswordAndSettingsPagesTest, ResetRequestSendsTheAddressAsTypedToThePrimaryShard) {
    frame->setToGetResetPage();
    auto page = top<Page::GetReset::Frame>();
    ASSERT_TRUE(page);
    // The Cyrillic "е" in "е-mail" is the text's own.
    EXPECT_EQ(page->getInfoLabel()->getString(),
              "Введите \xd0\xb5-mail, указанный при регистрации, и нажмите кнопку \"Выслать "
              "код\", чтобы отправить письмо с кодом смены пароля. Получив письмо с кодом, "
              "нажмите кнопку \"ввести код\", введите полученный код и новый пароль в "
              "соответствующих полях и нажмите \"Далее\".");
    // The field is emptied on purpose: the page does not check the address, and the form must
    // carry the key with an empty value.
    page->getEmailTextEdit()->setString("");
    push(button(page.get(), "Выслать код").get());
    auto const [target, form] = sentRequest();
    EXPECT_EQ(target, "/auth.php?action=getResetPasswordCode&output=amf");
    EXPECT_EQ(form.at("email"), "");

    // "Ввести код" goes on without a request; "Назад" comes back.
    push(button(page.get(), "Ввести код").get());
    auto confirm = top<Page::ConfirmReset::Frame>();
    ASSERT_TRUE(confirm);
    // The one request is the code request from before, so opening the confirmation page has added
    // none.
    EXPECT_EQ(peer->requests().size(), 1u);
    push(button(confirm.get(), "Назад").get());
    // Going back shows the very same page object and not a new one of its type.
    EXPECT_EQ(top<Page::GetReset::Frame>(), page);
}

TEST_F(PasswordAndSettingsPagesTest, ResetInstructionsScrollOnAShortPageAndStandPlainAgain) {
    frame->setToGetResetPage();
    auto page = top<Page::GetReset::Frame>();
    ASSERT_TRUE(page);
    // 4000 is far more than the page's rows need, so that the spacer is sure to get a height of
    // its own.
    int const width = page->getWidth(), tall = 4000;
    // The info frame's first widget tells the two layouts apart: a list panel when the
    // instructions scroll, and null from the cast when the label stands there plainly.
    auto listOf = [&] {
        return std::dynamic_pointer_cast<GUIListPanel>(page->getInfoFrame()->getWidget(0));
    };
    page->setWidthAndHeight(width, tall);
    page->fitInfo();
    // A hard stop, because the next step takes this height off the page and would change nothing
    // if it were 0.
    ASSERT_GT(page->getSpacerFrame()->getHeight(), 0);
    EXPECT_FALSE(listOf());
    EXPECT_EQ(page->getInfoLabel()->getParentFrame(), page->getInfoFrame().get());

    // Just too short for the spacer: the instructions get its spacing.
    page->setWidthAndHeight(width, tall - page->getSpacerFrame()->getHeight());
    page->fitInfo();
    EXPECT_FALSE(page->getSpacerFrame()->getIsVisible());
    auto list = listOf();
    ASSERT_TRUE(list);
    // The label is moved into the list and not copied, so its parent changes. Growing the page
    // again has to move it back.
    EXPECT_NE(page->getInfoLabel()->getParentFrame(), page->getInfoFrame().get());
    EXPECT_GT(list->getHeight(), page->getInfoLabel()->getHeight());
    EXPECT_EQ(list->getHeight(), page->getInfoFrame()->getClientHeight());

    // The same height as at first must give the same layout again: refitting has to undo the list,
    // not just bring the spacer back.
    page->setWidthAndHeight(width, tall);
    page->fitInfo();
    EXPECT_TRUE(page->getSpacerFrame()->getIsVisible());
    EXPECT_GT(page->getSpacerFrame()->getHeight(), 0);
    EXPECT_FALSE(listOf());
    EXPECT_EQ(page->getInfoLabel()->getParentFrame(), page->getInfoFrame().get());
}

TEST_F(PasswordAndSettingsPagesTest, PasswordPagesSendEmptyTextsUnchecked) {
    struct Case {
        char const* name;
        // Opens the page and presses its button in one step, run only when the case's turn comes,
        // since each case replaces the top page.
        std::function<void()> press;
        char const* action;
        std::vector<std::pair<char const*, char const*>> fields;
    };
    Case const cases[] = {
        {"confirm reset",
         [&] {
             frame->setToConfirmResetPage();
             push(button(frame->getTopPage().get(), "Далее").get());
         },
         "confirmResetPasswordCode",
         {{"resetCode", ""}, {"newPassword", ""}}},
        {"change password",
         [&] {
             frame->setToManagePage();
             push(button(frame->getTopPage().get(), "Изменить").get());
         },
         "changePassword",
         {{"oldPassword", ""}, {"newPassword", ""}}},
    };
    // The cases share one controller and one server. Each must read its request before the next
    // press, which keeps the count in sentRequest right.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        c.press();
        auto const [target, form] = sentRequest();
        EXPECT_EQ(target, std::string("/auth.php?action=") + c.action + "&output=amf");
        // The lookup throws on a missing key, so a field left out of the form is told apart from
        // one sent empty.
        for (auto const& [key, value] : c.fields) EXPECT_EQ(form.at(key), value) << key;
    }
}

TEST_F(PasswordAndSettingsPagesTest, ManageShowsItsPanelAtOnceFocusesOneOptionAndRebuildsOnResize) {
    frame->setToManagePage();
    auto page = top<Page::Manage::Frame>();
    ASSERT_TRUE(page);
    auto options = all<Page::Manage::Detail::SelectableButtonAndFrameFrame>(page.get());
    ASSERT_EQ(options.size(), 1u);
    auto const& option = options[0];
    auto fields = all<GUITextEdit>(option.get());
    ASSERT_EQ(fields.size(), 2u);
    // The option holds its panel first and its select button second. The panel is visible without
    // the button having been pressed.
    GUIWidget* panel = option->getWidget(0).get();
    EXPECT_TRUE(panel->getIsVisible());
    EXPECT_EQ(option->getWidget(1), page->getSelectButton());
    EXPECT_EQ(button(panel, "Изменить")->getWidth(), int(XY(290)));
    EXPECT_EQ(fields[0]->getWidth(), int(XY(490)));
    // A negative space lets the rows overlap. With the fixture's scale of 0.5 the value is -5, and
    // the widths above are 145 and 245.
    EXPECT_EQ(option->getLayoutSpace(), int(XY(-10)));

    // The keyboard notices of a field reach its option and refit the space.
    int const space = page->getSpaceFrame()->getHeight();
    // The height is spoilt first, so that finding the old value again proves that the notice
    // caused a refit. Without this an ignored notice would pass as well.
    page->getSpaceFrame()->setHeight(0);
    fields[0]->dispatchAction(EvtTextEditAttach, {});
    EXPECT_TRUE(option->getIsVisible());
    EXPECT_EQ(page->getSpaceFrame()->getHeight(), space);
    // Spoilt again for the detach notice, since the attach has just restored the height.
    page->getSpaceFrame()->setHeight(0);
    fields[0]->dispatchAction(EvtTextEditDetach, {});
    EXPECT_EQ(page->getSpaceFrame()->getHeight(), space);

    // Typed texts go to the service as typed, and a resize drops them.
    // The column holds its rows bottom-up: the new password's first.
    fields[1]->setString("old");
    fields[0]->setString("new");
    push(button(panel, "Изменить").get());
    auto const [target, form] = sentRequest();
    EXPECT_EQ(form.at("oldPassword"), "old");
    EXPECT_EQ(form.at("newPassword"), "new");
    page->onResize();
    // The fields are collected anew because the resize has replaced them, and those taken earlier
    // no longer belong to the page.
    auto rebuilt = all<GUITextEdit>(page.get());
    ASSERT_EQ(rebuilt.size(), 2u);
    EXPECT_EQ(rebuilt[0]->getString(), "");
    EXPECT_EQ(rebuilt[1]->getString(), "");

    push(button(page.get(), "Настройки игры").get());
    EXPECT_TRUE(top<Page::GameSettings::Frame>());
    push(button(frame->getTopPage().get(), "Назад").get());
    // The settings page was opened on top of this one, and going back returns to the same object.
    EXPECT_EQ(top<Page::Manage::Frame>(), page);
}

TEST_F(PasswordAndSettingsPagesTest, TwoHttpPressesLeaveTheSettingsFileAsItWas) {
    frame->setToGameSettingsPage();
    auto page = top<Page::GameSettings::Frame>();
    ASSERT_TRUE(page);
    auto const& http = page->getHttpCheckbox();
    // The mark starts set because the fixture turns HTTP on before the page is made.
    EXPECT_TRUE(http->getIsChecked());
    std::string const path = MorvikPlatforms::Detail::getSettingsAmfFilePath();
    std::string const before = fileBytes(path);
    // A missing file also reads as empty, and two empty strings would make the comparison at the
    // end pass without proving anything.
    ASSERT_FALSE(before.empty());
    push(http.get());
    EXPECT_FALSE(http->getIsChecked());
    // The press changes the mark and the platform's setting together, with no separate step to
    // apply it.
    EXPECT_FALSE(MorvikPlatforms::getUseHttp());
    push(http.get());
    EXPECT_TRUE(http->getIsChecked());
    // Comparing bytes also covers the settings this page does not show: switching twice must not
    // add, drop or reorder anything in the file.
    EXPECT_EQ(fileBytes(path), before);
}

TEST_F(PasswordAndSettingsPagesTest, TheCacheMoveWarnsBelow800MbAndChangesNothingWhenCancelled) {
    frame->setToGameSettingsPage();
    auto page = top<Page::GameSettings::Frame>();
    ASSERT_TRUE(page);
    auto const& card = page->getSdCardCheckbox();
    ASSERT_FALSE(card->getIsChecked());
    std::string const path = MorvikPlatforms::Detail::getSettingsAmfFilePath();
    std::string const before = fileBytes(path);
    char const kWarning[] = "Недостаточно свободного места для кеширования ресурсов, это скажется "
                            "на производительности игры. Для оптимальной производительности игры "
                            "необходимо освободить 800 mb памяти на выбранном носителе.";
    char const kConfirmStart[] = "Если вы нажмете применить, значение всех настроек игры будет "
                                 "установлено по умолчанию";

    struct Case {
        std::uint64_t free;
        // The limit is 800 * 1048576 = 838860800 bytes. One byte less warns and the exact limit
        // does not. A reading of 0 does not count as too little and goes straight to the
        // confirmation.
        bool warns;
    } const cases[] = {{100u << 20, true}, {838860799, true}, {838860800, false}, {0, false}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.free);
        // The number is captured by value because the source stays installed after this round of
        // the loop has ended.
        engine::setFreeSpaceSource([free = c.free](std::string const&) { return free; });
        // Alerts of earlier rounds are still in the list, so each round counts from where it
        // starts.
        std::size_t const alerts = gui->getShownAlerts().size();
        push(card.get());
        ASSERT_EQ(gui->getShownAlerts().size(), alerts + 1);
        // A copy and not a reference: the list grows when the confirmation opens, which could move
        // its elements.
        auto alert = gui->getShownAlerts().back();
        EXPECT_EQ(alert.title, "Внимание");
        ASSERT_EQ(alert.buttons.size(), 2u);
        EXPECT_EQ(alert.buttons.front().getTitle(), "Применить");
        EXPECT_EQ(alert.buttons.front().getColor(), "Red");
        EXPECT_EQ(alert.buttons.back().getTitle(), "Отменить");
        EXPECT_EQ(alert.buttons.back().getColor(), "Green");
        // The cancel button has no callback, so pressing it can change nothing by itself.
        EXPECT_FALSE(alert.buttons.back().getOnPress());
        if (c.warns) {
            EXPECT_EQ(alert.text, kWarning);
            // Going on opens the confirmation in the next frame.
            alert.buttons.front().getOnPress()();
            // The count is still the same right after the callback, because opening the
            // confirmation is only queued. The dispatcher's update below runs it.
            EXPECT_EQ(gui->getShownAlerts().size(), alerts + 1);
            Morvik::Thread::Dispatcher::getInstance().update();
            ASSERT_EQ(gui->getShownAlerts().size(), alerts + 2);
            alert = gui->getShownAlerts().back();
        }
        // A search from position 0 that returns 0 is a prefix test. The rest of the text is left
        // open.
        EXPECT_EQ(alert.text.rfind(kConfirmStart, 0), 0u) << alert.text;
        // "Отменить" only closes: the mark, the file and the next press stay.
        EXPECT_FALSE(card->getIsChecked());
        EXPECT_EQ(fileBytes(path), before);
    }
}

TEST_F(PasswordAndSettingsPagesTest, MergeNamesBothAccountsEscapedAndSendsTheOtherOne) {
    // The account that stays. The one to be merged into it comes from the login reply below, and
    // its password from the call that sets it, as the reply has none.
    frame->setLoginAccount(Morvik::Login::Account("a@x", {}, {}, boost::none));
    frame->setToManagePage();
    frame->setMergeAccountOtherPassword("pw2");
    auto reply = std::make_shared<ActionLogin>();
    reply->set<0>(true);
    // An address with markup in it shows whether the page escapes it. Put in raw, it would break
    // the line in the message.
    reply->email = "x<br>y";
    AmfLongMap<Morvik::Login::User> users;
    users.emplace(7, Morvik::Login::User(object({{"uid", 7}, {"nick", "N7"}, {"shard", "s1"}})));
    reply->set<2>(users);
    // Stands in for the service's answer to the second login. Dispatching is immediate, so the
    // merge page is on top when the call returns.
    Model::sharedInstance()->dispatchEvent(EvtActionLogin, {{"event", reply}});
    auto page = top<Page::Merge::Frame>();
    ASSERT_TRUE(page);
    // The expected colours are worked out from the toolkit's own names, so a change of palette
    // does not break the text comparison.
    auto hex = [](char const* name) {
        return HtmlColor(Gui::Default::Color(name)).format(HtmlColor::Hash);
    };
    std::string const green = "<font color=" + hex("green") + ">";
    std::string const red = "<font color=" + hex("red") + ">";
    EXPECT_EQ(page->getMessageView()->getText(),
              "Все персонажи с аккаунта " + green +
                  "x&lt;br&gt;y</font> будут перенесены на аккаунт " + green + "a@x</font>.<br>" +
                  red + "Аккаунт x&lt;br&gt;y будет удалён.</font>");
    // The single user in the reply is enough for the list not to show its empty state.
    EXPECT_FALSE(page->getUsersList()->getIsNoUsers());

    push(button(page.get(), "Далее").get());
    auto const [target, form] = sentRequest();
    EXPECT_EQ(target, "/auth.php?action=mergeAccount&output=amf");
    // Only the shown text is escaped. The form must have the address as it came, or the service
    // would be asked about another account.
    EXPECT_EQ(form.at("email"), "x<br>y");
    EXPECT_EQ(form.at("password"), "pw2");
}

TEST_F(PasswordAndSettingsPagesTest, TheGuestWindowIsBuiltAtEachOpeningAndItsButtonLeavesTheGame) {
    World& world = World::sharedInstance();
    // The picture is found in two steps, from the kind to its npcId and from there to the
    // character's picture: kind 1 leads to 3 and npc3.png, kind 2 to 4 and npc4.png.
    world.setKinds(AmfLongMap<Template::Kind>(
        object({{"1", object({{"npcId", 3}})}, {"2", object({{"npcId", 4}})}})));
    world.setNpcs(AmfLongMap<Npc>(object({{"3", object({{"id", 3}, {"picture", "npc3.png"}})},
                                          {"4", object({{"id", 4}, {"picture", "npc4.png"}})}})));
    world.user().setKind(1);
    Model::sharedInstance()->clear();
    // Made the way the main GUI makes its game windows.
    auto window = std::dynamic_pointer_cast<Modules::Login::Alert::GuestRegistrationWindow>(
        LoginScreenPort::makeGuestRegistrationWindow());
    ASSERT_TRUE(window);
    gui->addWidget(window);
    EXPECT_EQ(window->getNpcPictureFileName(), "npc3.png");
    // The picture's name is known as soon as the window is made, but its parts are null until it
    // is opened.
    EXPECT_FALSE(window->getTextFrame());

    window->open();
    ASSERT_TRUE(window->getTextFrame() && window->getRibbonFrame() && window->getPictureFrame());
    EXPECT_EQ(window->getWidth(), int(XY(1330)));
    EXPECT_EQ(window->getHeight(), int(XY(500)));
    EXPECT_FALSE(window->getIsCloseButton());
    EXPECT_EQ(window->getModuleName(), "guestRegistrationWindow");
    EXPECT_EQ(window->getPicture()->getImageName(), "npc3.png");
    auto labels = all<GUILabel>(window->getRibbonFrame().get());
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->getString(), "ЗАРЕГИСТРИРУЙТЕСЬ");
    EXPECT_EQ(window->getRibbonFrame()->getLeft(), int(XY(-70)));

    // A faction change while closed shows at the next opening; nothing of
    // the first opening is left.
    auto const first = window->getTextFrame();
    window->close();
    EXPECT_FALSE(window->getTextFrame());
    EXPECT_EQ(first->getParentFrame(), nullptr);
    // The user's kind is changed before the notice goes out, so whoever reacts to the notice
    // already finds the new value.
    world.user().setKind(2);
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(105), {{"kind", 2}});
    window->open();
    EXPECT_EQ(window->getPicture()->getImageName(), "npc4.png");

    std::size_t const queued = gui->actionQueue.size();
    push(window->getRegisterButton().get());
    // The press sets the flag and queues exactly one action. As nothing runs the queue here, the
    // window is still open afterwards.
    EXPECT_TRUE(gui->getGuestNeedRegistration());
    EXPECT_EQ(gui->actionQueue.size(), queued + 1);
    EXPECT_TRUE(window->isOpen());
    // Leaving the game is not what this test is about.
    while (gui->actionQueue.size() > queued) gui->actionQueue.pop_back();
    // The world and the model outlive the test, so the templates, the user's kind and the flag are
    // put back. The window is closed and removed while the main GUI still exists.
    gui->setGuestNeedRegistration(false);
    window->close();
    gui->removeWidget(window);
    world.setKinds({});
    world.setNpcs({});
    world.user().setKind(0);
    Model::sharedInstance()->clear();
}

} // namespace
