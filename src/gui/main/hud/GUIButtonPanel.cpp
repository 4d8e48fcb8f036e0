// GUIButtonPanel: the main menu column. GL thread only.
#include "gui/main/hud/GUIButtonPanel.h"

#include "gui/main/MainGUI.h"
#include "gui/main/hud/GUIButtonPanelItem.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/core/GUIRoot.h"
#include "user/TaskVO.h"

#include <iterator>

namespace {

constexpr int kChatHeightChanged = 301;
// A prefix of the file name rather than a folder: "Map.png" becomes
// "static/data/gui/main_menu/iconMap.png".
constexpr char const* kIcons = "static/data/gui/main_menu/icon";
constexpr char const* kBack = "static/data/gui/main_menu/buttonBack.png";

struct MenuRow {
    char const* icon; // after kIcons; a whole name when it starts with "static/"
    char const* title;
    char const* code;
};

// The menu, top to bottom.
constexpr MenuRow kMenu[] = {
    {"Auction.png", "Аукцион", "auction"},
    {"Map.png", "Карта", "map"},
    {"Reputation.png", "Репутации", "reputations"},
    {"Collections.png", "Коллекции", "collections"},
    {"Quests.png", "Задания", "taskslog"},
    {"Spellbook.png", "Заклинания", "book"},
    {"Profession.png", "Профессии", "professions"},
    {"Achievements.png", "Достижения", "achievements"},
    {"Clans.png", "Кланы", "clans"},
    {"Forum.png", "Форум", "forum"},
    {"Profile.png", "Профиль", "profile"},
    {"Rating.png", "Рейтинги", "ratings"},
    {"Settings.png", "Настройки", "settings"},
    {"static/data/gui/tutorial/tutorialHero.png", "Учебник", "helpInfo"},
    {"", "Выход", "exit"},
};

// The goal sub-types and the button each points at.
struct GoalButton {
    // Several sub-types may share one button. The code "store" has no row in kMenu, so that goal
    // lights nothing in this column; the bottom panel's shop button shows it.
    char const* subType;
    char const* code;
};
constexpr GoalButton kGoalButtons[] = {
    {"buyInStore", "store"},
    {"buyInAuction", "auction"},
    {"createLot", "auction"},
    {"craftItem", "professions"},
    {"selectFarmProfession", "professions"},
    {"collectItem", "collections"},
    {"learnSpell", "book"},
};

std::shared_ptr<MainGUI> mainGui() {
    return std::dynamic_pointer_cast<MainGUI>(GUIRoot::current());
}

} // namespace

GUIButtonPanel::GUIButtonPanel() : GUIScrollPanel(false) {}

GUIButtonPanel::~GUIButtonPanel() = default;

// Items are added before anything is measured, since the panel's width comes from the content and
// the starting scroll position from the finished height.
void GUIButtonPanel::init_construct() {
    GUIScrollPanel::init_construct();
    setScrollSpeed(200);
    // The column stacks its items upwards: the last row goes in first.
    for (auto it = std::rbegin(kMenu); it != std::rend(kMenu); ++it) {
        MenuRow const& row = *it;
        std::string const icon = row.icon;
        // A test for the prefix only. Whole names pass unchanged and so does the empty icon of the
        // exit row, which would otherwise become the bare prefix.
        bool const whole = icon.rfind("static/", 0) == 0;
        std::string const code = row.code;
        auto item = GUIButtonPanelItem::buttonPanelItem(
            code == "exit" ? "static/data/gui/main_menu/ButtonExit.png" : kBack,
            icon.empty() || whole ? icon : kIcons + icon, Morvik::translate(row.title), code,
            code == "helpInfo" ? 0.5f : 1.0f);
        addScrollItem(item);
    }
    if (auto const& content = getListFrame())
        setWidth(content->getWidth() + getClientLeft() + getClientRight());
    // Forced, so the panel is placed even if its height already matches.
    refreshPositionAndHeight(true);
    setScrollMin();
    refreshButtonsColor();
    Model::sharedInstance()->addEventListener(static_cast<Evt>(kChatHeightChanged), this);
}

// Fits the column between the top and bottom panels: a GUI height of 800 with 90 below and 60
// above gives 650. Unless forced, an unchanged height skips the placing too, so a caller that
// changes only the width or the bottom edge must pass force.
void GUIButtonPanel::refreshPositionAndHeight(bool force) {
    auto gui = mainGui();
    if (!gui) return;
    int const bottom = gui->getBottomPanelHeight(false, true);
    int const height = gui->getHeight() - bottom - gui->getTopPanelHeight(false);
    if (!force && height == getHeight()) return;
    // Read before the resize and put back after it, so the player's place in the menu is kept.
    int const position = getScrollPosition();
    setPosition(gui->getWidth(), int(XY(40)) + bottom, AnchorRight | AnchorBottom);
    setHeight(height);
    setScrollPosition(position);
}

// The pointer is borrowed from the panel's own item and must not be kept beyond it. Scroll items
// of another type are skipped, and an unknown code gives null.
GUIButtonPanelItem* GUIButtonPanel::getItemByCode(std::string const& code) const {
    for (int i = 0, n = getScrollItemsCount(); i < n; ++i)
        if (auto* item = dynamic_cast<GUIButtonPanelItem*>(getScrollItem(i).get()))
            if (item->getCode() == code) return item;
    return nullptr;
}

void GUIButtonPanel::refreshButtonsColor() {
    for (int i = 0, n = getScrollItemsCount(); i < n; ++i)
        if (auto* item = dynamic_cast<GUIButtonPanelItem*>(getScrollItem(i).get()))
            item->refreshColor();
}

void GUIButtonPanel::hilightButton(std::string const& subType, std::string const& name) {
    // Done before the lookup, so a sub-type without a button leaves no item active. Highlights set
    // earlier on other buttons stay until removeGoalHilight.
    setActiveItem(-1);
    char const* code = nullptr;
    for (GoalButton const& row : kGoalButtons)
        if (subType == row.subType) code = row.code;
    if (!code) return;
    for (int i = 0, n = getScrollItemsCount(); i < n; ++i) {
        auto* item = dynamic_cast<GUIButtonPanelItem*>(getScrollItem(i).get());
        if (item && item->getCode() == code) {
            item->setHilight(name);
            setActiveItem(i);
            return;
        }
    }
}

void GUIButtonPanel::setGoalHilight(GoalVO const& goal) {
    // Each target lights its own button, but each call also resets the active item, so the last
    // target alone decides which one is active. If that one has no button, none is.
    for (TargetObjectVO const& target : goal.getTargetInterfaces()) {
        hilightButton(target.getSubType(), GUIButtonPanelItem::pointerName(target.getStatus()));
    }
}

// Undoes both effects of hilightButton, on all the buttons, because a goal with several targets
// may have lit more than one.
void GUIButtonPanel::removeGoalHilight() {
    for (int i = 0, n = getScrollItemsCount(); i < n; ++i)
        if (auto* item = dynamic_cast<GUIButtonPanelItem*>(getScrollItem(i).get()))
            item->setHilight("");
    setActiveItem(-1);
}

// With several buttons lit, gives the name on the first by scroll index, or an empty string when
// none is lit.
std::string GUIButtonPanel::getGoalHilight() const {
    for (int i = 0, n = getScrollItemsCount(); i < n; ++i)
        if (auto* item = dynamic_cast<GUIButtonPanelItem*>(getScrollItem(i).get()))
            if (!item->getHilight().empty()) return item->getHilight();
    return {};
}

void GUIButtonPanel::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Forced because the column must be placed again above the bottom edge even when its height
    // comes out the same.
    if (static_cast<int>(evt) == kChatHeightChanged) refreshPositionAndHeight(true);
    GUIScrollPanel::onEvent(evt, sender, data);
}
