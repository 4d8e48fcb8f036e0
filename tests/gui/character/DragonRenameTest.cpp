// The dragon rename window against a game server peer on loopback: the free
// first naming, the price paid in real money (an equal amount is enough),
// the shortage note with the bank button, the refusals of rename, the name
// put back by every update, and the window closing with the character
// window.
#include "gui/character/CharacterWindowsTestSupport.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/character/GUIDragonRenameWindow.h"
#include "platform/text/TextField.h"
#include "templates/BotTpl.h"
#include "templates/FeatureSettings.h"
#include "user/UserVOImpl.h"

namespace {

using namespace charactertest;

// Starts from dragon template 40 named "Смауг", a rename price of 300 and a balance of 300. The
// tests change the shared model, then open the window or raise an update event so that it reads
// the new values. Widget pushes go straight to the window's handler, and what reached the server
// is checked through the commands recorded after markCommands.
class DragonRenameTest : public CharacterWindowsTest {
protected:
    void SetUp() override {
        CharacterWindowsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setBotTpls(
            AmfLongMap<BotTpl>(object({{"40", object({{"id", 40}, {"title", "Дракончик"}})}})));
        world.setDragonSettings(DragonSettings(object({{"renamePrice", 300}})));
        DragonVO& dragon = world.user().getImpl().dragon;
        dragon.setArticle(40);
        dragon.setNick("Смауг");
        // The balance equals the price, so the default state is the exact boundary at which
        // renaming is still allowed.
        setReal(300);
    }
    void TearDown() override {
        // gui may be null when SetUp was skipped. Tests that already closed the window come
        // through here too, so closing it a second time has to be harmless. It is closed while the
        // dragon it shows still exists.
        if (gui) window().close();
        // The user lives in the World singleton, so a dragon or balance left here would carry over
        // into the next test.
        World::sharedInstance().user().getImpl().dragon.clear();
        setReal(0);
        CharacterWindowsTest::TearDown();
    }
    static void setReal(int real) { World::sharedInstance().user().getImpl().real = real; }
    GUIDragonRenameWindow& window() { return *slots().dragonRenameWindow; }
    void type(std::string const& name) { window().getNameField()->setString(name); }
    // Bypasses the button, so the push arrives even while the button is hidden. The shortage test
    // depends on this to reach the window's own money check.
    void pushRename() {
        window().onWidgetAction(window().getRenameButton().get(), 0, EvtWidgetPush, {});
    }
    std::string note() { return window().getCostNote()->getText(); }
};

TEST_F(DragonRenameTest, EqualMoneyIsEnoughAndTheRefusalsSendNothing) {
    gui->openModule("dragonRenameWindow", {});
    ASSERT_TRUE(window().isOpen());
    EXPECT_FALSE(window().getIsFirstNaming());
    EXPECT_EQ(window().getNameField()->getString(), "Смауг");
    EXPECT_EQ(note(), "Стоимость переименовывания: {REAL 300}");
    EXPECT_TRUE(window().getRenameButton()->getIsVisible());
    EXPECT_FALSE(window().getTopUpButton()->getIsVisible());
    markCommands();

    struct Case {
        char const* name;
        char const* alert;
    } const cases[] = {{"", "Введите новое имя"},
                       {"Смауг", "Введите новое имя"},
                       {"ab", "Имя дракона должно быть более 3 символов"}};
    // An empty name and the unchanged name get the same request for a new one, while two letters
    // get the length message. Each refusal leaves the window open so that the name can be
    // corrected.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        type(c.name);
        pushRename();
        ASSERT_FALSE(screen->alerts.empty());
        EXPECT_EQ(screen->alerts.back().title, "Имя дракона");
        EXPECT_EQ(screen->alerts.back().text, c.alert);
        EXPECT_TRUE(window().isOpen());
    }
    // One wait after the loop covers all three refusals, since the mark was set before the first
    // of them.
    EXPECT_TRUE(commandsAfterAWhile().empty());

    type("abc");
    pushRename();
    // Checked before the command is awaited: the window closes on the push itself and doesn't wait
    // for the server.
    EXPECT_FALSE(window().isOpen());
    auto const commands = commandsAfterEnter(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "dragonRename");
    EXPECT_EQ(static_cast<std::string>(commands[0]["nick"]), "abc");
}

TEST_F(DragonRenameTest, WithoutMoneyTheBankIsOfferedAndTheFirstNamingIsFree) {
    // One short of the price of 300.
    setReal(299);
    window().open();
    EXPECT_FALSE(window().getNameField()->getIsEnabled());
    EXPECT_EQ(note(), "{sys Недостаточно реалов. Стоимость: , 0xA80000}{REAL 300}");
    EXPECT_FALSE(window().getRenameButton()->getIsVisible());
    ASSERT_TRUE(window().getTopUpButton()->getIsVisible());
    std::vector<std::string> opened;
    // Registers itself for as long as it lives, so an assertion that leaves the test early can't
    // leave the model with a dangling pointer. The "?" default would show an event that came
    // without a module name.
    struct OpenModules : EventListener {
        explicit OpenModules(std::vector<std::string>& out) : out(out) {
            Model::sharedInstance()->addEventListener(Evt(318), this);
        }
        ~OpenModules() override { Model::sharedInstance()->removeEventListener(Evt(318), this); }
        void onEvent(Evt, EventDispatcher*, EventData const& data) override {
            out.push_back(getEventData<std::string>(data, "module", "?"));
        }
        std::vector<std::string>& out;
    } listener(opened);
    window().onWidgetAction(window().getTopUpButton().get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_EQ(opened, std::vector<std::string>{"bank"});
    // Asking for the bank leaves the rename window open behind it.
    EXPECT_TRUE(window().isOpen());
    // Pushed anyway (the field is only greyed): refused for the money.
    type("Новое");
    markCommands();
    pushRename();
    EXPECT_EQ(screen->alerts.back().text, "Недостаточно денег");
    EXPECT_TRUE(commandsAfterAWhile().empty());

    // A dragon without a name takes its template's title; naming is free.
    World::sharedInstance().user().getImpl().dragon.setNick("");
    // Setting the nick tells nobody, so the window learns of the nameless dragon only through this
    // event.
    Model::sharedInstance()->scheduleEvent(Evt(125), {});
    drain();
    EXPECT_TRUE(window().getIsFirstNaming());
    EXPECT_EQ(window().getNameField()->getString(), "Дракончик") << "typing given way";
    EXPECT_EQ(note(), "Стоимость следующего переименовывания: {REAL 300}");
    // The balance is still 299 against a price of 300, yet the field is enabled again: a first
    // naming skips the money check, and the note quotes the price of the next one.
    EXPECT_TRUE(window().getNameField()->getIsEnabled());
    type("Огонёк");
    pushRename();
    auto const commands = commandsAfterEnter(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["nick"]), "Огонёк");
}

TEST_F(DragonRenameTest, UpdatesPutTheNameBackNamesStopAtTwentyAndTheCharacterWindowCloses) {
    window().open();
    // Each of the three codes is tried with freshly typed text, so the restored name can't be left
    // over from the previous round.
    for (int code : {102, 144, 145}) {
        SCOPED_TRACE(code);
        type("Другое");
        Model::sharedInstance()->scheduleEvent(Evt(code), {});
        drain();
        EXPECT_EQ(window().getNameField()->getString(), "Смауг");
    }
    auto const& field = window().getNameField();
    field->setString("");
    // The text passes through the field's insertion filter as typed input would, and thirty
    // letters come out as twenty. The letter x takes one byte, so the byte count of the string
    // equals the number of letters.
    field->setWString(field->getField()->filterInsertion(std::string(30, 'x')));
    EXPECT_EQ(field->getString().size(), 20u);

    // The event alone closes the window. The character window itself is not opened here.
    Model::sharedInstance()->scheduleEvent(Evt(344), {{"open", true}});
    drain();
    EXPECT_FALSE(window().isOpen());
    EXPECT_EQ(window().getNameField(), nullptr) << "torn down";
}

} // namespace
