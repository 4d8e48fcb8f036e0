// The script's tour of the character's own windows, each opened as a player
// opens it: "character" taps the avatar, which opens the character window
// (module "bag") with the worn items, and its "Комплекты", which lists the
// presets, and looks at them; "book" taps "Заклинания" in the main menu,
// the tab of the first school with a spell to learn and its "Изучить", and
// ends once the book holds one spell more; "map:AREA" taps "Карта" in the
// main menu, the area's place on the map and the teleport's pay button, and
// ends once the player stands on that area.
#include "host/Script.h"
#include "host/ScriptWidgets.h"

#include "app/text/Translate.h"
#include "area/dialogs/GUITeleportDialog.h"
#include "gui/main/hud/GUIButtonPanelItem.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/character/BookTrendPage.h"
#include "gui/windows/character/BookWindow.h"
#include "gui/windows/character/GUIPresetsPages.h"
#include "gui/windows/map/GUIMap.h"
#include "gui/windows/pages/GUIUserPage.h"
#include "templates/SpellTemplates.h"
#include "user/UserVO.h"

#include <cstdio>
#include <cstdlib>

namespace host {

namespace {

using namespace widgets;
using Button = Gui::Default::Button::Detail::ButtonWithTextImplFrame;

constexpr long kTapInterval = 30;
constexpr long kLookFrames = 30;
constexpr int kPresetsTab = 3;

bool labelled(Button const& button, std::string const& title) {
    return button.getLabel() && button.getLabel()->getString() == title;
}

void say(long frame, std::string const& what) {
    std::printf("morvik-host: frame %ld, the script %s\n", frame, what.c_str());
    std::fflush(stdout);
}

} // namespace

bool Script::isTourAStep(std::string const& item) {
    return item == "character" || item == "book" || item.rfind("map:", 0) == 0;
}

bool Script::tourA_(Step const& step, long frame) {
    bool const mayTap = lastTap_ < 0 || frame - lastTap_ >= kTapInterval;
    if (step.text == "character") {
        if (!moduleOpen("bag")) {
            if (tourStage_ > 0 || guiState() != 4 || !mayTap) return false;
            auto* const avatar = findOnScreen<GUIWidget>(
                [](GUIWidget const& widget) { return widget.getModuleName() == "button_bag"; });
            if (avatar == nullptr) return false;
            tap(*avatar);
            tapped_(frame, "opens the character window");
            return false;
        }
        // The presets listed: looked at for a moment.
        auto* const list = findOnScreen<GUIPresetsListPage>(any);
        std::vector<GUIPresetListItem*> rows;
        if (list != nullptr) findAll(list, rows);
        if (!rows.empty()) {
            if (tourStage_ == 0) {
                tourStage_ = 1;
                tourMark_ = frame;
                say(frame,
                    "sees the character window with " + std::to_string(rows.size()) + " presets");
            }
            return frame - tourMark_ >= kLookFrames;
        }
        auto* const page = findOnScreen<GUIUserPage>(
            [](GUIUserPage const& shownPage) { return shownPage.getItem(kPresetsTab) != nullptr; });
        if (page == nullptr || !mayTap || !shown(page->getItem(kPresetsTab).get())) return false;
        tap(*page->getItem(kPresetsTab));
        tapped_(frame, "opens the presets");
        return false;
    }
    if (step.text == "book") {
        UserVO const& user = World::sharedInstance().user();
        long const known = long(user.getSpellIds().size());
        if (tourStage_ == 2) {
            // Learnt: the book is looked at once it shows it.
            if (known <= tourMark_) return false;
            say(frame, "sees the spell book with " + std::to_string(known) + " spells learnt");
            tourStage_ = 3;
            tourMark_ = frame;
        }
        if (tourStage_ == 3) return frame - tourMark_ >= kLookFrames;
        if (!moduleOpen("book")) {
            GUIButtonPanelItem* const item = menuItem("book");
            if (item == nullptr || guiState() != 4 || !mayTap) return false;
            tap(*item);
            tapped_(frame, "opens the spell book");
            return false;
        }
        auto* const window = findOnScreen<Gui::Book::Window>(any);
        GUIPropertySheet* const sheet =
            window && window->getPropertySheet() ? window->getPropertySheet().get() : nullptr;
        if (sheet == nullptr || !mayTap) return false;
        std::string const learn = Morvik::translate("Изучить");
        if (auto* const button = findShown<Button>(sheet, [&](Button const& shownButton) {
                return labelled(shownButton, learn) && shownButton.getIsEnabled();
            })) {
            tourStage_ = 2;
            tourMark_ = known;
            tap(*button);
            tapped_(frame, "learns a spell");
            return false;
        }
        // The first school's tab.
        for (int i = 0; i < sheet->getPagesCount(); ++i) {
            auto const page =
                std::dynamic_pointer_cast<Gui::Book::Trend::Page>(sheet->getPageByIndex(i));
            if (!page || page == sheet->getCurrentPage()) continue;
            auto const tab = sheet->tabByPage(page);
            if (!tab || !shown(tab.get())) continue;
            tap(*tab);
            tapped_(frame, "opens a school of the spell book");
            return false;
        }
        return false;
    }
    if (step.text.rfind("map:", 0) == 0) return journey_(step, frame);
    return false;
}

bool Script::journey_(Step const& step, long frame) {
    bool const mayTap = lastTap_ < 0 || frame - lastTap_ >= kTapInterval;
    int const target = std::atoi(step.text.c_str() + 4);
    World& world = World::sharedInstance();
    std::shared_ptr<MainGUI> const gui = mainGui();
    // Arrived: the area the journey went to is up.
    if (tourStage_ == 1) {
        if (guiState() != 4 || world.user().getAreaId() != target || !gui ||
            gui->getMainAreaId() != target)
            return false;
        say(frame, "has travelled to area " + std::to_string(target));
        tourStage_ = 2;
        tourMark_ = frame;
    }
    if (tourStage_ == 2) return frame - tourMark_ >= kLookFrames;
    if (auto* const dialog = findOnScreen<GUITeleportDialog>(
            [](GUITeleportDialog const& shownDialog) { return shownDialog.isOpen(); });
        dialog && dialog->getPayButton() && shown(dialog->getPayButton().get())) {
        if (!mayTap) return false;
        tap(*dialog->getPayButton());
        tapped_(frame, "pays for the journey");
        tourStage_ = 1;
        return false;
    }
    if (!moduleOpen("map")) {
        GUIButtonPanelItem* const item = menuItem("map");
        if (item == nullptr || guiState() != 4 || !mayTap) return false;
        tap(*item);
        tapped_(frame, "opens the world map");
        return false;
    }
    auto* const map = findOnScreen<GUIMap>(any);
    if (map == nullptr || !mayTap) return false;
    // The area's place on the map, looked at for a moment first.
    if (tourMark_ == 0) tourMark_ = frame;
    if (frame - tourMark_ < kLookFrames) return false;
    auto* const place = findShown<GUIFrame>(map, [&](GUIFrame const& zone) {
        return zone.getEvent() == GUIMap::TagArea && zone.getId() == target;
    });
    if (place == nullptr) return false;
    look_("map");
    tap(*place);
    tapped_(frame, "taps an area on the world map");
    return false;
}

} // namespace host
