// The rename window opened as a module: an unchanged or empty name is
// refused with an alert and the window stays; a changed one reaches the
// callback once, in UTF-8; cancel calls nothing.
#include "gui/main/MainScreenTestSupport.h"

#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/main/hud/GUIRenameWindow.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Opens the window through openModule with a name, a title and a callback, and collects in names
// whatever the callback receives. Each test then sets the edit's text and pushes one button.
class RenameWindowTest : public maintest::MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        if (IsSkipped()) return;
        // The edit's large bold font, like the normal one.
        auto const fonts =
            engine::FileUtils::shared().getPackagePath() + "/assets/static/data/font/";
        std::ifstream normal(fonts + "normal.fnt");
        // The output stream is a temporary, so the file is written out and closed when this
        // statement ends, before the window opens and needs the font.
        std::ofstream(fonts + "large_bold.fnt") << normal.rdbuf();
        makeGui(600, 400);
        gui->setState(MainGUI::StateNormal);
        // A borrowed pointer: the slot owns the window, and it stays valid until TearDown puts the
        // GUI in state 0.
        window = slots().renameWindow.get();
        std::function<void(std::string const&)> callback = [this](std::string const& name) {
            names.push_back(name);
        };
        EventData params{{"name", std::string("Рыцарь")},
                         {"title", std::string("Звание")},
                         {"callback", callback}};
        gui->openModule("renameWindow", params);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the edit
        // and buttons without checking again.
        ASSERT_TRUE(window->isOpen());
    }
    void pushButton(GUIFrameButton& button) {
        // Hands the push straight to the window's handler, with no touch or layout involved.
        window->onWidgetAction(&button, 0, EvtWidgetPush, {});
    }

    GUIRenameWindow* window = nullptr;
    std::vector<std::string> names;
};

TEST_F(RenameWindowTest, AnEmptyOrUnchangedNameIsRefusedAndTheWindowStays) {
    EXPECT_EQ(window->getNameEdit()->getString(), "Рыцарь");
    // Both rounds use the same open window: had the first refusal closed it, the edit would be
    // gone in the second.
    for (std::string const& text : {std::string("Рыцарь"), std::string()}) {
        SCOPED_TRACE(text);
        window->getNameEdit()->setString(text);
        std::size_t const alerts = gui->getShownAlerts().size();
        pushButton(*window->getRenameButton());
        ASSERT_EQ(gui->getShownAlerts().size(), alerts + 1);
        EXPECT_EQ(gui->getShownAlerts().back().title, "Переименование");
        EXPECT_EQ(gui->getShownAlerts().back().text, "Введите новое название");
        EXPECT_TRUE(window->isOpen());
    }
    EXPECT_TRUE(names.empty());
}

TEST_F(RenameWindowTest, AChangedNameReachesTheCallbackOnceInUtf8) {
    window->getNameEdit()->setString("Рыцарь Ёж");
    pushButton(*window->getRenameButton());
    // Comparing with a one-element list checks the text and the single call together. The name has
    // 9 characters but 17 bytes in UTF-8, so a callback given any other encoding would not match.
    EXPECT_EQ(names, std::vector<std::string>{"Рыцарь Ёж"});
    EXPECT_FALSE(window->isOpen());
    EXPECT_FALSE(window->getNameEdit()) << "closing drops the content";
}

TEST_F(RenameWindowTest, CancelClosesWithoutCallingBack) {
    // The text is changed first, so an empty names list is due to the cancel button and not to the
    // refusal of an unchanged name.
    window->getNameEdit()->setString("Другое");
    pushButton(*window->getCancelButton());
    EXPECT_FALSE(window->isOpen());
    EXPECT_TRUE(names.empty());
}

} // namespace
