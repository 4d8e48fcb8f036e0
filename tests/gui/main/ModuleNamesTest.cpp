// Windows are opened by the module names the game sends: every row of the
// window registry names the module its widget carries, and every name the
// sources open, close or ask about (a literal passed to openModule and its
// companions, a code of the main menu's table) is answered by a row or by
// openModule itself.
#include "gui/main/MainScreenTestSupport.h"

#include "gui/main/hud/GUIButtonPanel.h"
#include "gui/main/hud/GUIButtonPanelItem.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using maintest::MainScreenTest;

fs::path sourceRoot() {
    char const* dir = std::getenv("MORVIK_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(MORVIK_DEFAULT_SOURCE_DIR);
}

// Every literal first argument of the calls that open, close or ask about a
// module, with the place it stands.
std::vector<std::pair<std::string, std::string>> openedInSources() {
    static std::regex const call(
        R"re(\b(?:openModule|scheduleOpenModule|closeModule|scheduleCloseModule|isModuleOpen)\(\s*(?:std::string\()?"([^"]*)")re");
    std::vector<std::pair<std::string, std::string>> found;
    for (auto const& entry : fs::recursive_directory_iterator(sourceRoot() / "src")) {
        auto const ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string const body = text.str();
        for (std::sregex_iterator it(body.begin(), body.end(), call), end; it != end; ++it) {
            auto const line = 1 + std::count(body.begin(), body.begin() + it->position(), '\n');
            found.emplace_back((*it)[1].str(), fs::relative(entry.path(), sourceRoot()).string() +
                                                   ":" + std::to_string(line));
        }
    }
    return found;
}

TEST_F(MainScreenTest, EveryRowsWidgetCarriesTheRowsModuleName) {
    makeGui(1024, 768);
    gui->setState(MainGUI::StateNormal);
    auto const rows = MainGUI::getRegistryRows();
    ASSERT_EQ(int(rows.size()), MainGUI::getRegistrySize());
    for (auto const& row : rows) {
        GUIWidget* widget = gui->getRegistryWidget(row.number);
        if (!widget) {
            EXPECT_EQ(row.number, 55) << "only the clan window may be missing";
            continue;
        }
        // The fixture stands in for the login screen's guest registration
        // window with a plain frame.
        if (row.number == 25) continue;
        EXPECT_EQ(widget->getModuleName(), row.module) << "row " << row.number;
    }
}

TEST_F(MainScreenTest, EveryModuleTheSourcesOpenHasARowOrIsOpenModulesOwn) {
    makeGui(1024, 768);
    std::set<std::string> known;
    for (auto const& row : MainGUI::getRegistryRows())
        if (!row.module.empty()) known.insert(row.module);
    for (auto const& name : MainGUI::getOwnModuleNames()) known.insert(name);
    // Asked for by the settings window's "Сообщить об ошибке"; no window of
    // this client answers it.
    known.insert("bugReportWindow");

    auto opened = openedInSources();
    ASSERT_GT(opened.size(), 20u) << "the scan found the calls";
    auto const panel = GUIButtonPanel::buttonPanel();
    for (int i = 0, n = panel->getScrollItemsCount(); i < n; ++i)
        if (auto* item = dynamic_cast<GUIButtonPanelItem*>(panel->getScrollItem(i).get()))
            opened.emplace_back(item->getCode(), "the main menu");

    for (auto const& [name, where] : opened)
        EXPECT_TRUE(known.count(name)) << '"' << name << "\" (" << where << ") has no row";
}

TEST_F(MainScreenTest, AnEmptyModuleNameOpensNothing) {
    makeGui(1024, 768);
    gui->setState(MainGUI::StateNormal);
    std::vector<GUIWidget*> closedUnnamed;
    for (auto const& child : gui->getWidgets())
        if (child->getModuleName().empty() && !child->isOpen())
            closedUnnamed.push_back(child.get());
    ASSERT_FALSE(closedUnnamed.empty()) << "the registry has closed widgets without a name";
    EXPECT_TRUE(gui->openModule("", {}));
    for (GUIWidget* widget : closedUnnamed) EXPECT_FALSE(widget->isOpen());
}

} // namespace
