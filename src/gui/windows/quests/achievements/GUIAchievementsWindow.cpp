/*
 * Builds the achievements window, runs its search and keeps its counts and points current. The
 * left column holds the groups list and the search bar; the right side shows either the info panel
 * or a hint in the same place. A submitted search goes to setFilter, which fills the shared
 * g_filterAchievements and then schedules a selection event through Model; onEvent stores the
 * group, subgroup and filter it carries and picks panel or hint. Changes to the player arrive as
 * separate events that only trigger a recount. Sizes have to be set before data is loaded, because
 * list items take their width when they are created.
 */
#include "gui/windows/quests/GUIAchievementsWindow.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/TextNeedle.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/quests/achievements/GUIAchievementInfo.h"
#include "gui/windows/quests/achievements/GUIAchievementsGroupItem.h"
#include "gui/windows/quests/achievements/GUIAchievementsGroupsList.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

int awXy(float length) {
    return int(XY(length));
}

// What the player has changed: the window refreshes while it is open.
constexpr Evt kAwRefreshEvents[] = {EvtUserAchievements, static_cast<Evt>(157),
                                    static_cast<Evt>(118), EvtUserChanged};

} // namespace

// ---- The points counter ----

GUIPointsCounter::GUIPointsCounter() {
    setLayout(LayoutRow, awXy(8));
    int const margin = awXy(4);
    setClientMargin(margin, margin, margin, margin);
    addWidget(GUISprite::spriteWithName("static/data/gui/achievements/achievementsMiniStar.png"));
    label_ = GUILabel::labelWithString("", Gui::Default::Font::largeBold(), 0, 0, true);
    label_->setColor(Gui::Default::Color("red"));
    // A row lays its first child leftmost: the number after the star.
    addWidget(label_);
    // The frame follows its content in both directions, so the counter widens as the number gains
    // digits.
    setIsAutoWidth(true);
    setIsAutoHeight(true);
}

GUIPointsCounter::~GUIPointsCounter() = default;

void GUIPointsCounter::setCount(int count) {
    if (!label_) return;
    label_->setString(Utils::itoa(count));
    // Going from 9 to 1250 changes the label's width, so the row has to be laid out again.
    updateLayout();
}

// ---- The groups list ----

GUIAchievementsGroupsList::GUIAchievementsGroupsList() {
    list_ = GUIListPanel::listPanel(false, false);
    list_->setListMargin(awXy(8), 0, awXy(8), 0);
    addWidget(list_);
}

GUIAchievementsGroupsList::~GUIAchievementsGroupsList() = default;

// Needs the frame's final size: the list copies it, and each group item is then built to the
// list's client width. Clearing first lets it run again without doubling the entries.
void GUIAchievementsGroupsList::setData() {
    clearData();
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    std::vector<AchievementsGroup> groups;
    for (auto const& [id, group] : World::sharedInstance().getAchievementsGroups())
        if (Gui::Achievements::adminAllows(group.get<"admin">())) groups.push_back(group);
    // Must come before the loop below, since the list shows items in the order they are added.
    std::stable_sort(groups.begin(), groups.end(), groupSortFunc);
    for (AchievementsGroup const& group : groups)
        list_->addListItem(
            GUIAchievementsGroupItem::achievementsGroupItem(list_->getListClientWidth(), group));
}

// Recounts the items already in the list. It does not add, remove or reorder groups; that takes
// setData.
void GUIAchievementsGroupsList::refresh() {
    for (int i = 0, n = list_->getListSize(); i < n; ++i)
        if (auto item = std::dynamic_pointer_cast<GUIAchievementsGroupItem>(list_->getListItem(i)))
            item->refresh();
}

void GUIAchievementsGroupsList::clearData() {
    list_->clearList();
}

// ---- The window ----

GUIAchievementsWindow::GUIAchievementsWindow() : GUIWindow2("achievements", Big, 0) {}

GUIAchievementsWindow::~GUIAchievementsWindow() = default;

void GUIAchievementsWindow::init_construct() {
    GUIWindow2::init_construct();
    setSuperTitle(Morvik::translate("Достижения"));
    // Comes before setupWidgets, which works out its widths and heights from the window's client
    // size.
    setDefaultSizeAndPlace(2);
    setLayout(LayoutRow, 0);
    setIsStayAlone(true);
    setupWidgets();
}

// Can rebuild the content from scratch: it takes out what an earlier run added, drops the pointers
// and starts with no filter or selection. On the first run the pointers are null and nothing is
// removed.
void GUIAchievementsWindow::setupWidgets() {
    // Only direct children of the window are listed. The search bar, groups list and horizontal
    // separator sit inside leftColumn_ and leave with it.
    for (auto const& widget :
         {std::shared_ptr<GUIWidget>(leftColumn_), std::shared_ptr<GUIWidget>(verticalSeparator_),
          std::shared_ptr<GUIWidget>(info_), std::shared_ptr<GUIWidget>(hintLabel_)})
        if (widget) removeWidget(widget);
    leftColumn_.reset();
    searchBar_.reset();
    groupsList_.reset();
    info_.reset();
    pointsCounter_.reset();
    verticalSeparator_.reset();
    horizontalSeparator_.reset();
    hintLabel_.reset();
    searchField_.reset();
    resetButton_.reset();
    filter_.clear();
    selectedGroupId_ = 0;
    selectedSubgroupId_ = 0;

    leftColumn_ = GUIFrame::frame(getClientWidth() / 2, getClientHeight());
    leftColumn_->setLayout(LayoutColumn, 0);
    leftColumn_->setClientMargin(awXy(8), 0, 0, 0);

    searchBar_ = GUIFrame::frame(leftColumn_->getClientWidth(), awXy(128));
    searchBar_->setLayout(LayoutRow, awXy(16));
    int const margin = awXy(8);
    searchBar_->setClientMargin(margin, margin, margin, margin);
    searchBar_->setLayoutAnchor(AnchorLeft | AnchorCenterY);

    // The skin may be null; the field then gets a height of 0 and keeps its own tileset.
    auto const fieldSkin = Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/edit_fields/edit_small_normal_", 8);
    TextDecoration decoration(true, Gui::Default::Font::largeFont(), Gui::Default::Color("title"));
    searchField_ = GUITextEdit::textEdit({float(searchBar_->getClientWidth() / 2),
                                          float(fieldSkin ? fieldSkin->getTilesetHeight() : 0)},
                                         true, decoration, true);
    if (fieldSkin) searchField_->setNormalTileset(fieldSkin);
    searchField_->setDelegate(this, 0);
    searchField_->setString(filter_);

    int const buttonMargin = awXy(20);
    // A raw pointer, so the button's callback does not keep the field alive. The callback needs
    // both the window and the field to exist when it runs.
    GUITextEdit* field = searchField_.get();
    auto reset = Gui::Default::Button::Detail::createButtonWithText(
        Morvik::translate("Сбросить"),
        [this, field] {
            // Comes first so that filter_ is already empty when it is copied into the field. With
            // no filter active setFilter returns early, and the next line still wipes text that
            // was typed but not submitted.
            setFilter("");
            field->setString(filter_);
        },
        Gui::Default::Font::normalBold(), Gui::Default::Color("standart"),
        "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h34_",
        engine::Color3B{191, 191, 191}, true, false, 0, buttonMargin, 0, buttonMargin, 0);
    reset->setLayout(LayoutColumn, 0);
    reset->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    resetButton_ = reset;

    pointsCounter_ = GUIPointsCounter::pointsCounter();
    auto searchLabel = GUILabel::labelWithString(Morvik::translate("Поиск"),
                                                 Gui::Default::Font::largeFont(), 0, 0, true);
    searchLabel->setColor(Gui::Default::Color("title"));
    // Left to right, each after the one before it.
    searchBar_->addWidget(searchLabel);
    searchBar_->addWidget(searchField_);
    searchBar_->addWidget(resetButton_);
    searchBar_->addWidget(pointsCounter_);

    horizontalSeparator_ =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false);
    groupsList_ = GUIAchievementsGroupsList::achievementsGroupsList();
    // The list gets the height left by the bar and separator, so both must be created first: a
    // column of 900 with a bar of 128 and a separator of 4 leaves 768. The lower bound of 0 covers
    // a column that is too short.
    groupsList_->setWidthAndHeight(leftColumn_->getClientWidth(),
                                   std::max(leftColumn_->getClientHeight() -
                                                searchBar_->getHeight() -
                                                horizontalSeparator_->getHeight(),
                                            0));
    // The order of these three calls sets their places in the column.
    leftColumn_->addWidget(groupsList_);
    leftColumn_->addWidget(horizontalSeparator_);
    leftColumn_->addWidget(searchBar_);

    verticalSeparator_ =
        GUISeparator::createWithImage("static/data/gui/panels/defaultV.png", 0, true);
    info_ = GUIAchievementInfo::achievementInfo();
    // Three widgets in a row have two gaps, hence twice the layout space. A client width of 1000
    // with a separator of 10, a column of 500 and no spacing leaves 490.
    info_->setWidthAndHeight(std::max(getClientWidth() - verticalSeparator_->getWidth() -
                                          leftColumn_->getWidth() - 2 * getLayoutSpace(),
                                      0),
                             getClientHeight());
    // The window's row from the left: the column, the separator, the panel.
    addWidget(leftColumn_);
    addWidget(verticalSeparator_);
    addWidget(info_);
    // The hint below is placed by the panel's position, which is known only once the row has been
    // laid out.
    updateLayout();

    hintLabel_ = GUILabel::labelWithString("", Gui::Default::Font::normalFont(), 0, 1, false);
    hintLabel_->setColor(Gui::Default::Color("title"));
    hintLabel_->setIsPined(true);
    hintLabel_->setStringWithAlign(Morvik::translate("Выберите достижение в списке слева"),
                                   std::max(info_->getWidth() - awXy(20), 0), 1, false);
    // Centres the hint on the panel: with the panel at x 510 and 490 wide, the centre is at 755.
    // The overlap does not show because setInfoActive makes only one of them visible.
    hintLabel_->setPosition(info_->getX() + info_->getWidth() / 2,
                            info_->getY() + info_->getHeight() / 2, AnchorCenterX | AnchorCenterY);
    addWidget(hintLabel_);

    // Runs after the sizes are set, as the group items are built to the list's width.
    groupsList_->setData();
    info_->setData();
    Model::sharedInstance()->addEventListener(kSelectAchievement, this);
    for (Evt evt : kAwRefreshEvents) Model::sharedInstance()->addEventListener(evt, this);
}

// Replaces the search. Text is compared in upper case, so case does not matter, and submitting
// "sword" and then "Sword" does the work once.
void GUIAchievementsWindow::setFilter(std::string const& text) {
    std::string const upper = Utils::to_upper_copy(text);
    if (upper == filter_) return;
    filter_ = upper;
    // Done before the empty check, so that clearing the search also empties the shared set.
    g_filterAchievements.clear();
    if (!filter_.empty()) {
        // A new search drops the selected group and subgroup. Clearing the search skips this, so
        // the event below repeats the current selection and an open group stays open.
        selectedGroupId_ = 0;
        selectedSubgroupId_ = 0;
        // One context serves every condition checked in the loop.
        ExpressionContext context = Gui::Achievements::playerContext();
        Utils::TextNeedle const needle(filter_);
        for (auto const& [id, achievement] : World::sharedInstance().getAchievements()) {
            if (!Gui::Achievements::adminAllows(achievement.get<"admin">())) continue;
            // A match in either the title or the description is enough. The conditions below are
            // evaluated only for achievements that pass this text test.
            if (!needle.in(Utils::to_upper_copy(achievement.get<"title">())) &&
                !needle.in(Utils::to_upper_copy(achievement.get<"description">())))
                continue;
            if (!Gui::Achievements::conditionHolds(achievement.get<"condAvailable">(), context) ||
                !Gui::Achievements::conditionHolds(achievement.get<"condVisible">(), context))
                continue;
            g_filterAchievements.emplace(achievement.get<"id">(), achievement);
        }
    }
    // Sent even when nothing matched, so that listeners learn of the new filter. It follows the
    // filling of g_filterAchievements, which the group and subgroup items read while handling a
    // selection.
    Model::sharedInstance()->scheduleEvent(
        kSelectAchievement,
        {{"filter", filter_}, {"groupId", selectedGroupId_}, {"subgroupId", selectedSubgroupId_}});
}

// Does nothing until both widgets exist, so panel and hint are always switched as a pair.
void GUIAchievementsWindow::setInfoActive(bool active) {
    if (!info_ || !hintLabel_) return;
    info_->setIsVisible(active);
    hintLabel_->setIsVisible(!active);
}

// Adds up from zero on each call, so calling it again cannot count a score twice. The
// condAvailable and condVisible checks of setFilter are not applied: an earned achievement counts
// even if a search would leave it out.
void GUIAchievementsWindow::setPoints() {
    UserVO const& user = World::sharedInstance().user();
    int points = 0;
    for (auto const& [id, achievement] : World::sharedInstance().getAchievements())
        if (Gui::Achievements::adminAllows(achievement.get<"admin">()) &&
            user.hasAchievement(achievement.get<"id">()))
            points = Utils::addClamped(points, achievement.get<"score">());
    if (pointsCounter_) pointsCounter_->setCount(points);
}

// Recounts only; the filter, the selection and the set of listed groups stay as they are.
void GUIAchievementsWindow::refresh() {
    if (groupsList_) groupsList_->refresh();
    if (info_) info_->refresh();
    setPoints();
}

void GUIAchievementsWindow::onOpen() {
    setPoints();
    // Starts from the hint; the event dispatched below can bring the panel back through onEvent
    // when a group or filter is still set.
    setInfoActive(false);
    refresh();
    // Repeats the stored selection, so items and panel match the window's own fields on opening.
    Model::sharedInstance()->dispatchEvent(
        kSelectAchievement,
        {{"filter", filter_}, {"groupId", selectedGroupId_}, {"subgroupId", selectedSubgroupId_}});
    GUIWindow2::onOpen();
}

void GUIAchievementsWindow::onClose() {
    GUIWindow2::onClose();
}

void GUIAchievementsWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == kSelectAchievement) {
        Gui::Achievements::Selection const selection = Gui::Achievements::readSelection(data);
        selectedGroupId_ = selection.groupId;
        selectedSubgroupId_ = selection.subgroupId;
        // The event's filter replaces the window's own, so a sender that wants to keep the search
        // has to pass the current filter along.
        filter_ = selection.filter;
        // Group 0 with no filter shows the hint; group 0 with the filter "SWORD" shows the panel.
        setInfoActive(selectedGroupId_ != 0 || !filter_.empty());
    } else if (std::find(std::begin(kAwRefreshEvents), std::end(kAwRefreshEvents), evt) !=
               std::end(kAwRefreshEvents)) {
        // A closed window can skip this, since onOpen recounts everything.
        if (isOpen()) refresh();
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUIAchievementsWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                           WidgetParam param) {
    // The search runs when the field reports Return, not on each typed character. The base class
    // gets the action in either case.
    if (evt == EvtTextEditReturn && searchField_ && sender == searchField_.get())
        setFilter(searchField_->getString());
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
