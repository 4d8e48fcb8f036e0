// The moderators' window on the main screen: its tabs by the player's
// access, opening from the chat on a page with a nick, shrinking and
// growing back, and closing, which marks the complaints read.
#include "gui/profiles/SocialTestSupport.h"

#include "gui/controls/GUITextEdit.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/profiles/GUIAdmin.h"
#include "gui/windows/profiles/GUISanctionPages.h"

namespace {

using namespace socialtest;

class AdminWindowTest : public SocialTest {
protected:
    // The window belongs to the GUI's slots, not to the test, so it is closed and emptied here
    // before the base class tears down. It may be null if set-up didn't get far enough.
    void TearDown() override {
        if (!IsSkipped())
            if (auto& window = slots().admin) {
                window->close();
                window->clearWidgets();
            }
        SocialTest::TearDown();
    }
    // Titles in page order, so comparing the vectors checks both which tabs exist and how they are
    // arranged.
    static std::vector<std::string> tabTitles(GUIPropertySheet const& sheet) {
        std::vector<std::string> titles;
        for (int i = 0; i < sheet.getPagesCount(); ++i)
            titles.push_back(sheet.getPageByIndex(i)->getTitle());
        return titles;
    }
};

TEST_F(AdminWindowTest, AGuardAloneHasThePrisonPage) {
    allow({"guard"});
    auto& window = slots().admin;
    ASSERT_TRUE(window);
    // A guard has no "gag" page. The window still opens, stays on the prison page it has, and
    // drops the nick instead of putting it into the wrong page.
    window->openWithData("X", "gag");
    EXPECT_EQ(tabTitles(*window->getSheet()), std::vector<std::string>{"Наложить наказание"});
    EXPECT_EQ(window->getSheet()->getCurrentPage(), window->getPrisonTab());
    EXPECT_EQ(window->getPrisonTab()->getNick(), "") << "a page it lacks sets no nick";
}

TEST_F(AdminWindowTest, TheChatOpensTheNamedPageWithTheNickAndARebuildKeepsIt) {
    allow({"gameSuperModerator", "superGuard"});
    // Goes by a scheduled event, as a request from the chat does, so nothing is open until drain()
    // has delivered it.
    scheduleOpenModule("admin", EventData{{"page", std::string("ungag")}, {"nick", std::string("X")}});
    drain();
    auto& window = slots().admin;
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(tabTitles(*window->getSheet()),
              (std::vector<std::string>{"Жалобы", "Наложить кляп", "Снять кляп",
                                        "Наложить наказание", "Снять наказание"}));
    EXPECT_EQ(window->getSheet()->getCurrentPage(), window->getUngagTab());
    ASSERT_TRUE(window->getUngagTab()->getNickField());
    EXPECT_EQ(window->getUngagTab()->getNickField()->getString(), "X");

    auto button = window->getWindowButtonByIndex(0);
    ASSERT_TRUE(button);
    button->getAction()();
    // The action alone isn't enough: the update lets the window carry out the collapse. The
    // current page and the typed nick must survive it.
    window->clientUpdate(0);
    EXPECT_TRUE(window->getIsCollapsed());
    EXPECT_EQ(window->getSheet()->getCurrentPage(), window->getUngagTab());
    EXPECT_EQ(window->getUngagTab()->getNickField()->getString(), "X");

    // Has to exist before close(), or event 213 would pass unheard.
    testing_support::HeardEvents heard({213});
    window->close();
    EXPECT_EQ(heard.drain(), std::vector<int>{213}) << "closing marks the complaints read";
}

} // namespace
