// The presets panel and the preset rename window against a game server peer
// on loopback: what each choice sends ("saveItemPreset", "equipItemPreset",
// "removeItemPreset"), what asks first, what the list shows, and what the
// rename window refuses.
#include "gui/character/CharacterTestSupport.h"

#include "app/screen/ScreenPort.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/toolkit/SelectionActions.h"
#include "gui/windows/character/GUIPresetRenameWindow.h"
#include "gui/windows/character/GUIPresets.h"
#include "gui/windows/character/GUIPresetsPages.h"
#include "platform/text/TextField.h"

namespace {

using namespace charactertest;

// Opens a presets panel of its own on the "slots" place, with alerts recorded instead of shown.
// Tests either schedule the event a button would cause or push the button, then look at the pages
// and at the commands the server peer received.
class PresetsTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        if (IsSkipped()) return;
        makeGui(1200, 800);
        enterGame();
        // Takes the GUI's place as the screen port, so questions land in screen->alerts, where a
        // test can read their text and run a button's handler itself.
        screen = std::make_shared<RecordingScreen>();
        ScreenPort::install(screen);
        setBag(
            {object(
                 {{"id", "w1"}, {"itemTplId", 1}, {"slot", 1}, {"place", object({{"slots", 1}})}}),
             object({{"id", "b1"}, {"itemTplId", 2}, {"place", object({{"bag", 1}})}})});
        // Given out of order, 5 before 3, so that the sorting by id can be seen. Preset 6 belongs
        // to another place and must stay out of the list, and the title with a tag in it tests how
        // names are put into marked-up text.
        setPresets({object({{"id", 5}, {"title", "<b>Мой</b>"}, {"place", "slots"}}),
                    object({{"id", 3}, {"title", "Первый"}, {"place", "slots"}}),
                    object({{"id", 6}, {"title", "Дракона"}, {"place", "dragon"}})});
        panel = GUIPresets::presetsWithSize({600, 500});
        gui->addWidget(panel);
        panel->openWithPlace("slots");
        drain();
    }
    void TearDown() override {
        // The port goes back to the GUI before the base takes that down. After a skipped SetUp()
        // there may be no GUI, hence the check.
        if (gui) ScreenPort::install(gui);
        CharacterTest::TearDown();
    }
    // Calls the delegate directly, as if the sender had been pushed, so the answer has come when
    // push() returns. Events scheduled in that answer still need a drain().
    static void push(GUIWidget& delegate, GUIWidget* sender) {
        delegate.onWidgetAction(sender, 0, EvtWidgetPush, {});
    }
    // The rows' titles from the top.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        auto const& list = panel->getListPage()->getList();
        // The list counts its items from the bottom, so the loop runs backwards to give the top
        // row first.
        for (int i = list->getListSize() - 1; i >= 0; --i)
            out.push_back(
                dynamic_cast<GUIPresetListItem&>(*list->getListItem(i)).getPreset().get<"title">());
        return out;
    }
    // Turns a row number from the top into the list's own index. With two rows row(0) is item 1,
    // preset 3, and row(1) is item 0, preset 5. The cast to a reference throws on an item of
    // another type instead of giving a null.
    GUIPresetListItem& row(int fromTop) {
        auto const& list = panel->getListPage()->getList();
        return dynamic_cast<GUIPresetListItem&>(
            *list->getListItem(list->getListSize() - 1 - fromTop));
    }

    std::shared_ptr<RecordingScreen> screen;
    std::shared_ptr<GUIPresets> panel;
};

TEST_F(PresetsTest, ANewPresetIsSavedWithItsDefaultNameAndPlaceOnly) {
    EXPECT_EQ(rows(), (std::vector<std::string>{"Первый", "<b>Мой</b>"})) << "slots, by id";
    // Id 0 asks for a new preset; another id opens that preset for editing.
    Model::sharedInstance()->scheduleEvent(Evt(360), {{"id", 0}});
    drain();
    auto const& edit = panel->getEditPage();
    ASSERT_TRUE(edit->isOpen());
    EXPECT_FALSE(panel->getListPage()->isOpen());
    EXPECT_EQ(edit->getNameField()->getString(), "Новый комплект");
    EXPECT_EQ(panel->getCaptionLabel()->getString(), "Создание комплекта");

    push(*edit, edit->getSaveButton().get());
    // Checked before the drain: both buttons are off while the page is still there, so a second
    // push cannot save the preset twice.
    EXPECT_FALSE(edit->getSaveButton()->getIsEnabled());
    EXPECT_FALSE(edit->getCancelButton()->getIsEnabled());
    drain();
    EXPECT_TRUE(panel->getListPage()->isOpen()) << "back to the list at once";
    EXPECT_EQ(panel->getCaptionLabel()->getString(), "Список комплектов");
    auto const commands = commandsAfterEnter(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "saveItemPreset");
    EXPECT_EQ(static_cast<std::string>(commands[0]["title"]), "Новый комплект");
    EXPECT_EQ(static_cast<std::string>(commands[0]["place"]), "slots");
    // A new preset goes without an id, and without renameOnly, unlike the rename further down,
    // which sends both. isset() is used because reading an absent key would not tell it from an
    // empty value.
    EXPECT_FALSE(commands[0].isset("id"));
    EXPECT_FALSE(commands[0].isset("renameOnly"));
}

TEST_F(PresetsTest, EditingAPresetShowsItsNameAndTheTabsLeadToTheSamePages) {
    // The row itself handles the push of its edit button and passes the request on as an event, so
    // the page changes after the drain.
    row(1).onWidgetAction(row(1).getEditButton().get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_EQ(panel->getEditPage()->getPresetId(), 5);
    EXPECT_EQ(panel->getEditPage()->getNameField()->getString(), "<b>Мой</b>");
    EXPECT_EQ(panel->getCaptionLabel()->getString(), "Редактирвание комплекта");
    // Tab 1 is the list again; tab 2 a new preset.
    panel->onWidgetAction(panel->getTabs().get(), GUIPresets::kTabsTag, EvtWidgetOtherSelected,
                          {0, 0, 1});
    drain();
    EXPECT_TRUE(panel->getListPage()->isOpen());
    panel->onWidgetAction(panel->getTabs().get(), GUIPresets::kTabsTag, EvtWidgetOtherSelected,
                          {0, 0, 2});
    drain();
    // The edit page was last used for preset 5. Its id and name must both be replaced, or saving
    // the new preset would overwrite the old one.
    EXPECT_EQ(panel->getEditPage()->getPresetId(), 0);
    EXPECT_EQ(panel->getEditPage()->getNameField()->getString(), "Новый комплект");

    // Typing stops at 40 characters.
    auto const& field = panel->getEditPage()->getNameField();
    // Emptied first, so the whole limit is free for the insertion. Of 50 characters offered 40 are
    // let through; they are plain ASCII, so size(), which counts bytes, equals the number of
    // characters.
    field->setString("");
    field->setWString(field->getField()->filterInsertion(std::string(50, 'x')));
    EXPECT_EQ(field->getString().size(), 40u);
}

TEST_F(PresetsTest, DeletingAsksFirstAndKeepingSendsNothing) {
    Model::sharedInstance()->scheduleEvent(Evt(357), {{"id", 5}});
    drain();
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Комплекты");
    // The player's title is text inside the mark-up, never a tag of its own.
    EXPECT_EQ(screen->alerts[0].text.find("<b><b>"), std::string::npos);
    EXPECT_NE(screen->alerts[0].text.find("Мой"), std::string::npos);
    // The keeping button has no handler at all, so pressing it can send nothing.
    EXPECT_FALSE(screen->button("Оставить").getOnPress());
    EXPECT_EQ(screen->button("Удалить").getColor(), "Red");
    // The question alone must not send the command; it goes out when the handler of the other
    // button is run below.
    EXPECT_EQ(commandsAfterAWhile().size(), 0u);

    // Id 99 is in no preset. The count stays at one, and the alert used below is still the one
    // about preset 5.
    Model::sharedInstance()->scheduleEvent(Evt(357), {{"id", 99}});
    drain();
    EXPECT_EQ(screen->alerts.size(), 1u) << "no such preset: no question";

    screen->button("Удалить").getOnPress()();
    auto const commands = commandsAfterEnter(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "removeItemPreset");
    EXPECT_EQ(static_cast<int>(commands[0]["id"]), 5);
}

TEST_F(PresetsTest, ATapOnARowsNamePutsThePresetOn) {
    // The top row is preset 3, the lowest id in this place. Tapping the name equips it at once,
    // with no question asked.
    row(0).onWidgetAction(row(0).getNameFrame().get(), 0, EvtWidgetPush, {});
    auto const commands = commandsAfterEnter(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "equipItemPreset");
    EXPECT_EQ(static_cast<int>(commands[0]["id"]), 3);
    EXPECT_FALSE(row(0).isPressedLook());
}

TEST_F(PresetsTest, APlaceWithoutPresetsShowsTheHint) {
    panel->close();
    // Closed and opened again with a place none of the presets belongs to. The rows of the former
    // place must be gone, and the hint becomes visible instead.
    panel->openWithPlace("dragonform");
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(panel->getListPage()->getEmptyLabel()->getIsVisible());
    EXPECT_EQ(panel->getListPage()->getEmptyLabel()->getString(),
              "У Вас нет комплектов, нажмите на кнопку \"Создать\"");
}

// Adds the rename window to the setup of the panel tests and opens it on preset 5. The window is
// the GUI's own and the pointer to it is borrowed.
class PresetRenameTest : public PresetsTest {
protected:
    void SetUp() override {
        PresetsTest::SetUp();
        if (IsSkipped()) return;
        gui->setState(MainGUI::StateNormal);
        drain();
        // Set after the state change has been drained, so commands counted in these tests come
        // from the rename window and not from the setup.
        markCommands();
        window = slots().presetRenameWindow.get();
        ASSERT_TRUE(window);
        gui->showPresetRenameWindow(5, "slots");
        ASSERT_TRUE(window->isOpen());
    }
    GUIPresetRenameWindow* window = nullptr;
};

TEST_F(PresetRenameTest, AnUnchangedOrEmptyNameIsRefused) {
    EXPECT_EQ(window->getModuleName(), "presetWindow");
    EXPECT_EQ(window->getNameField()->getString(), "<b>Мой</b>");
    // The first text is the name the preset already has, the second is empty. Both must leave the
    // window open and bring the same alert, and after both nothing has been sent.
    for (std::string const& text : {std::string("<b>Мой</b>"), std::string()}) {
        window->getNameField()->setString(text);
        push(*window, window->getRenameButton().get());
        EXPECT_TRUE(window->isOpen());
        EXPECT_EQ(screen->alerts.back().text, "Введите новое название");
        EXPECT_EQ(screen->alerts.back().title, "Переименование комплекта");
    }
    EXPECT_EQ(commandsAfterAWhile().size(), 0u);
}

TEST_F(PresetRenameTest, ANewNameGoesAsARenameAndCloses) {
    window->getNameField()->setString("Новое имя");
    push(*window, window->getRenameButton().get());
    EXPECT_FALSE(window->isOpen());
    auto const commands = commandsAfterEnter(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "saveItemPreset");
    EXPECT_EQ(static_cast<int>(commands[0]["id"]), 5);
    EXPECT_EQ(static_cast<std::string>(commands[0]["title"]), "Новое имя");
    EXPECT_EQ(static_cast<std::string>(commands[0]["place"]), "slots");
    // The flag tells the server to change the name and leave the items stored in the preset alone.
    // It goes along with the id, since the preset exists already.
    EXPECT_TRUE(static_cast<bool>(commands[0]["renameOnly"]));
}

TEST_F(PresetRenameTest, ARefusedRenameKeepsTheWindowAndTheName) {
    // A preset command waits for its reply: the player state takes no other.
    ASSERT_TRUE(World::sharedInstance().user().equipPreset(
        World::sharedInstance().user().getPresets().at(3)));
    window->getNameField()->setString("Новое имя");
    // The name itself is valid, so the refusal can come from the waiting command alone. rename()
    // reports it by returning false, and the button has to heed that result instead of closing the
    // window and losing what was typed.
    EXPECT_FALSE(window->rename());
    push(*window, window->getRenameButton().get());
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getNameField()->getString(), "Новое имя");
    auto const commands = commandsAfterAWhile();
    // The equip command from above is the one thing sent; neither attempt to rename got out.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(commands[0]["cmd"]), "equipItemPreset");
}

TEST_F(PresetRenameTest, TheCharacterWindowOpeningClosesItAndAnotherPresetReopensIt) {
    // The window is still open on preset 5 from SetUp(). Showing it for another preset changes its
    // contents in place, so the name field has to be filled anew.
    gui->showPresetRenameWindow(3, "slots");
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getNameField()->getString(), "Первый");
    push(*window, window->getCancelButton().get());
    EXPECT_FALSE(window->isOpen());
    gui->showPresetRenameWindow(3, "slots");
    // The same event the character window sends on opening. It is scheduled, so the rename window
    // closes in the drain.
    Model::sharedInstance()->scheduleEvent(Evt(344), {{"open", true}});
    drain();
    EXPECT_FALSE(window->isOpen());
    // Covers both ways of closing, the cancel button and the event: neither sends a rename.
    EXPECT_EQ(commandsAfterAWhile().size(), 0u);
}

} // namespace
