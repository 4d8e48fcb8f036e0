/*
 * Shows the achievements of the current selection with a counter, a progress bar and a filter
 * popup. setData builds the widgets and then subscribes to the selection event. onEvent copies the
 * selection into groupId_, subgroupId_ and filter_ and calls refresh, which gathers the records,
 * counts them and hands those to be shown to the list. The two filter boxes lead to the same
 * refresh. The list reuses its entries where it can, so a refresh need not rebuild each row.
 */
#include "gui/windows/quests/achievements/GUIAchievementInfo.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/quests/achievements/AchievementSelection.h"
#include "gui/windows/quests/achievements/GUIAchievementListItem.h"
#include "gui/windows/quests/achievements/GUIAchievementsGroupItem.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

int aiXy(float length) {
    return int(XY(length));
}

} // namespace

// ---- The list ----

std::shared_ptr<GUIAchievementList> GUIAchievementList::achievementList(int width, int height) {
    auto list = Morvik::create<GUIAchievementList>();
    list->setWidthAndHeight(width, height);
    list->setListSpace(aiXy(16));
    return list;
}

GUIAchievementList::GUIAchievementList() : GUIListPanel(false, false) {}

GUIAchievementList::~GUIAchievementList() = default;

void GUIAchievementList::setData(std::vector<Achievement> const& achievements) {
    // A refresh mostly shows the same achievements again: their entries are
    // taken back, brought up to the player's state and shown closed, as new
    // ones would be; the others are made.
    std::unordered_map<int, std::shared_ptr<GUIAchievementListItem>> shown;
    // Entries laid out for another width are not collected below, so after a resize they are
    // dropped and made anew.
    int const width = getListClientWidth();
    for (int i = 0, n = getListSize(); i < n; ++i)
        if (auto item = std::dynamic_pointer_cast<GUIAchievementListItem>(getListItem(i)))
            if (item->getWidth() == width) shown.emplace(item->getRecord().get<"id">(), item);
    // The entries must be collected before this call; the pointers in `shown` keep them alive once
    // the list lets go of them.
    clearList();
    // The entries of achievements no longer shown may show the new ones.
    std::unordered_set<int> wanted;
    for (Achievement const& achievement : achievements) wanted.insert(achievement.get<"id">());
    std::vector<std::shared_ptr<GUIAchievementListItem>> free;
    // Moves the reusable leftovers to `free`. If 1, 2 and 3 were shown and 2 and 4 are wanted, 2
    // stays in `shown`, 1 and 3 can move over, and 4 may take one of them. What is left in either
    // container is released on return.
    for (auto it = shown.begin(); it != shown.end();)
        if (!wanted.count(it->first) &&
            GUIAchievementListItem::hasOwnRowsOnly(it->second->getRecord())) {
            // The pointer is moved out before the erase, which destroys the map's element and
            // returns the next position.
            free.push_back(std::move(it->second));
            it = shown.erase(it);
        } else {
            ++it;
        }
    for (Achievement const& achievement : achievements) {
        std::shared_ptr<GUIAchievementListItem> item;
        auto const found = shown.find(achievement.get<"id">());
        if (found != shown.end() && found->second->showsAgain(achievement)) {
            item = std::move(found->second);
            // Erased because the pointer has been moved out: a second record with the same id must
            // not find the emptied element, and gets another entry instead.
            shown.erase(found);
            item->refreshState();
        } else if (!free.empty() && free.back()->canShow(achievement)) {
            // Only the last free entry is tried. When it can't show the achievement a new one is
            // made, even if an earlier one could.
            item = std::move(free.back());
            free.pop_back();
            item->show(achievement);
        } else {
            item = GUIAchievementListItem::achievementListItem(achievement, width);
        }
        // Set on reused entries too, as one from `free` still carries its former achievement's id;
        // onEvent finds entries by this id.
        item->setId(achievement.get<"id">());
        addListItem(item);
    }
}

// ---- The panel ----

GUIAchievementInfo::GUIAchievementInfo() {
    setLayout(LayoutColumn, 0);
    setClientMargin(aiXy(4), 0, aiXy(4), 0);
}

GUIAchievementInfo::~GUIAchievementInfo() = default;

void GUIAchievementInfo::clearData() {
    groupId_ = 0;
    subgroupId_ = 0;
    filter_.clear();
    removeAllWidgets();
    titleLabel_.reset();
    receivedLabel_.reset();
    progressBar_.reset();
    list_.reset();
    // Pairs with the subscription at the end of setData, so repeated setData calls start from an
    // unsubscribed panel.
    Model::sharedInstance()->removeEventListener(EvtAchievementSelect, this);
}

void GUIAchievementInfo::setData() {
    clearData();
    int const width = getClientWidth();

    auto header = GUIFrame::frame(width, aiXy(128));
    int const margin = aiXy(8);
    header->setClientMargin(margin, margin, margin, margin);
    header->setLayout(LayoutRow, aiXy(8));
    titleLabel_ = GUILabel::labelWithString("", Gui::Default::Font::largeBold(), 0, 0, true);
    titleLabel_->setColor(Gui::Default::Color("title"));
    gearButton_ = GUISpriteButton::buttonWithName(getGearIcon());
    gearButton_->setDelegate(this, 0);
    gearButton_->setIsColored(true);
    header->addWidget(titleLabel_);
    header->addWidget(gearButton_);

    auto separator =
        GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png", 0, false);

    // The body takes what the header, the separator and the two gaps between the three parts
    // leave. With a client height of 1000, a header of 128, a separator of 8 and no gap, that is
    // 864. A panel too low for them gives a negative number, which is raised to 0 below.
    int const bodyHeight =
        getClientHeight() - separator->getHeight() - header->getHeight() - 2 * getLayoutSpace();
    auto body = GUIFrame::frame(width, std::max(bodyHeight, 0));
    body->setLayout(LayoutColumn, aiXy(16));
    body->setClientMargin(aiXy(8), 0, aiXy(8), aiXy(8));
    receivedLabel_ = GUILabel::labelWithString("", Gui::Default::Font::largeFont(), 0, 0, true);
    receivedLabel_->setColor(Gui::Default::Color("title"));
    progressBar_ = GUIProgressBar::progressBarHugeWithLeftRightDecor(
        float(body->getClientWidth() - aiXy(80)), {127, 255, 127});
    // Worked out the same way inside the body: the label, the bar and two gaps come off and the
    // list gets the rest, at least 0.
    int const listHeight = body->getClientHeight() - receivedLabel_->getHeight() -
                           progressBar_->getHeight() - 2 * body->getLayoutSpace();
    list_ = GUIAchievementList::achievementList(body->getClientWidth(), std::max(listHeight, 0));
    body->addWidget(list_);
    body->addWidget(progressBar_);
    body->addWidget(receivedLabel_);

    addWidget(body);
    addWidget(separator);
    addWidget(header);

    // The popup's content is built here but not added to the panel; it has no parent until
    // toggleFilterPopup_ shows it.
    filterPopupFrame_ = GUIFrame::frameAuto();
    filterPopupFrame_->setLayout(LayoutColumn, aiXy(10));
    int const popupMargin = aiXy(30);
    filterPopupFrame_->setClientMargin(popupMargin, popupMargin, popupMargin, popupMargin);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        filterPopupFrame_->addTileset(skin);
    auto makeBox = [this](char const* text) {
        auto box = Gui::Default::Button::createThinCheckboxFrameH44(Morvik::translate(text));
        box->setIsAutoWidth(false);
        // Both boxes start checked, so a freshly built panel hides nothing by received state.
        box->setIsChecked(true);
        box->setWidth(aiXy(400));
        box->setDelegate(this, 0);
        return box;
    };
    receivedBox_ = makeBox("Полученные");
    notReceivedBox_ = makeBox("Не полученные");
    filterPopupFrame_->addWidget(receivedBox_);
    filterPopupFrame_->addWidget(notReceivedBox_);

    // Subscribed last, once the widgets that a selection fills exist.
    Model::sharedInstance()->addEventListener(EvtAchievementSelect, this);
}

void GUIAchievementInfo::refresh() {
    // A box not yet made counts as checked, so a refresh before setData filters nothing.
    bool const showReceived = !receivedBox_ || receivedBox_->getIsChecked();
    bool const showNotReceived = !notReceivedBox_ || notReceivedBox_->getIsChecked();
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    if (titleLabel_) titleLabel_->setString("");

    std::vector<AchievementsSubGroup> subgroups;
    // A subgroup takes precedence over a group. If its id is unknown, `subgroups` stays empty and,
    // without a search text, so does the list.
    if (subgroupId_ != 0) {
        if (AchievementsSubGroup const* sub = world.getAchievementsSubGroupById(subgroupId_)) {
            if (titleLabel_) titleLabel_->setString(sub->get<"title">());
            subgroups.push_back(*sub);
        }
    } else if (groupId_ != 0) {
        if (AchievementsGroup const* group = world.getAchievementsGroupById(groupId_)) {
            if (titleLabel_) titleLabel_->setString(group->get<"title">());
            // The fake subgroups hold the group's own achievements; the others
            // have items of their own in the groups list.
            for (auto const& [id, sub] : world.getAchievementsSubGroups())
                if (sub.get<"groupId">() == groupId_ &&
                    Gui::Achievements::adminAllows(sub.get<"admin">()) && sub.get<"fake">())
                    subgroups.push_back(sub);
        }
    }

    std::vector<Achievement> shown;
    int received = 0, total = 0;
    // With neither a search text nor a subgroup nothing is considered: the list is emptied and the
    // counter shows 0/0.
    if (!filter_.empty() || !subgroups.empty()) {
        ExpressionContext context = Gui::Achievements::playerContext();
        auto consider = [&](Achievement const& achievement) {
            if (!Gui::Achievements::adminAllows(achievement.get<"admin">())) return;
            int const subGroupId = achievement.get<"subGroupId">();
            // An empty `subgroups` sets no limit here. That happens only during a search, because
            // without a search text this code is not reached unless a subgroup was found.
            if (!subgroups.empty() &&
                std::none_of(subgroups.begin(), subgroups.end(), [subGroupId](auto const& sub) {
                    return sub.template get<"id">() == subGroupId;
                }))
                return;
            // Search results were tested when the search ran.
            if (filter_.empty() &&
                !Gui::Achievements::conditionHolds(achievement.get<"condAvailable">(), context))
                return;
            // Counted before the boxes and "condVisible" are looked at, so the counter and the bar
            // don't move when a box is switched. With 10 records passing and 4 received,
            // unchecking the second box lists at most those 4, and the counter stays at 4/10.
            ++total;
            bool const has = user.hasAchievement(achievement.get<"id">());
            if (has) ++received;
            if ((has ? showReceived : showNotReceived) &&
                Gui::Achievements::conditionHolds(achievement.get<"condVisible">(), context))
                shown.push_back(achievement);
        };
        if (!filter_.empty())
            for (auto const& [id, achievement] : g_filterAchievements) consider(achievement);
        else
            for (auto const& [id, achievement] : world.getAchievements()) consider(achievement);
        // Entries that the comparison treats as equal keep the order in which the source map was
        // walked.
        std::stable_sort(shown.begin(), shown.end(), achievementsSortFunc);
    }
    if (list_) list_->setData(shown);
    if (receivedLabel_)
        receivedLabel_->setString(Morvik::format(Morvik::translate("Получено %s/%s"),
                                                 Utils::itoa(received), Utils::itoa(total)));
    // Multiplied before the integer division, which would otherwise give 0 until all are received.
    // 1 of 3 gives 33 and 199 of 200 gives 99, so 100 appears only for a complete set. The test
    // for 0 avoids a division by zero.
    if (progressBar_) progressBar_->setProgress(total > 0 ? received * 100 / total : 0);
}

void GUIAchievementInfo::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtAchievementSelect) {
        Gui::Achievements::Selection const selection = Gui::Achievements::readSelection(data);
        groupId_ = selection.groupId;
        subgroupId_ = selection.subgroupId;
        filter_ = selection.filter;
        // Must come before the lookup below, since it puts the selected group's entries into the
        // list.
        refresh();
        if (selection.achievementId != 0 && list_) {
            // The entry can be absent, for instance when a filter box or "condVisible" keeps it
            // out; nothing is opened or scrolled then.
            auto entry = list_->getListItemById(selection.achievementId);
            if (auto item = std::dynamic_pointer_cast<GUIAchievementListItem>(entry)) {
                // Opened before scrolling, so that the scroll position is worked out with the
                // entry already expanded.
                item->openExpandIfPosible();
                list_->setScrollPositionToWidget(item);
            }
        }
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUIAchievementInfo::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    for (auto const& box : {receivedBox_, notReceivedBox_})
        if (box && sender == box.get()) {
            // The box flips on its own push.
            box->onWidgetAction(box.get(), 0, EvtWidgetPush, {});
            // Follows the flip, because refresh reads the boxes' checked state.
            refresh();
            return;
        }
    if (gearButton_ && sender == gearButton_.get()) toggleFilterPopup_();
}

void GUIAchievementInfo::toggleFilterPopup_() {
    if (!filterPopupFrame_) return;
    // A parent means that the popup is showing, so a second push on the gear closes it instead of
    // opening another.
    if (filterPopupFrame_->getParentFrame()) {
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(Gui::kEvtClosePopups),
                                               {{"type", kFilterPopupType}});
        return;
    }
    Gui::PopupParams params(kFilterPopupType, filterPopupFrame_, gearButton_);
    params.bounds = this_widget();
    params.alignTarget = this_widget();
    params.detachKeyboard = true;
    // Held weakly because the popup's parameters carry both the frame and the callback; a strong
    // capture would let the callback itself keep the frame alive.
    std::weak_ptr<GUIFrame> frame = filterPopupFrame_;
    // The frame leaves the popup whatever closes it, so it can be shown again.
    params.onClosed = [frame] {
        // Leaving the parent also resets what toggleFilterPopup_ tests: with the parent still set,
        // the next push would try to close a popup that is already gone.
        if (auto content = frame.lock())
            if (GUIFrame* parent = content->getParentFrame()) parent->removeWidget(content, false);
    };
    WindowsScreenPort::currentOrNone()->openPopup(params);
}
