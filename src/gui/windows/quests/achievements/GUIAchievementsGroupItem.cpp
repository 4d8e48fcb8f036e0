/*
 * Builds the entries of the achievements list and keeps their counts, open state and visibility
 * current. Each item gathers its achievements from World once, in its constructor, and refresh
 * recounts that stored set; a group's refresh also refreshes its subgroup items. A tap changes
 * nothing directly: onWidgetAction schedules EvtAchievementSelect through Model, and onEvent then
 * sets the pressed, open and visible state from the selection it carries. During a search both
 * item types look for matches in the shared g_filterAchievements, so that set has to be filled
 * before the event arrives.
 */
#include "gui/windows/quests/achievements/GUIAchievementsGroupItem.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIAuctionButton.h"
#include "gui/windows/quests/achievements/AchievementSelection.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <functional>

namespace {

int giXy(float length) {
    return int(XY(length));
}

// Order 2 with id 9 comes before order 3 with id 1, and at equal order the lower id wins. Two
// records equal in both fields give false either way round, as the standard sorts require.
template <class R> bool giByOrder(R const& a, R const& b) {
    if (a.template get<"order">() != b.template get<"order">())
        return a.template get<"order">() < b.template get<"order">();
    return a.template get<"id">() < b.template get<"id">();
}

// The group's subgroups the player may see, in subgroup order.
std::vector<AchievementsSubGroup> giSubgroupsOf(int groupId) {
    std::vector<AchievementsSubGroup> out;
    for (auto const& [id, sub] : World::sharedInstance().getAchievementsSubGroups())
        if (sub.get<"groupId">() == groupId && Gui::Achievements::adminAllows(sub.get<"admin">()))
            out.push_back(sub);
    std::stable_sort(out.begin(), out.end(), subgroupSortFunc);
    return out;
}

// The achievements the player may see whose subgroup passes `inSubgroup`,
// in id order.
std::vector<Achievement> giAchievementsWhere(std::function<bool(int)> const& inSubgroup) {
    // Membership is fixed at the time of the call: an achievement that World gains later does not
    // join a list already returned.
    std::vector<Achievement> out;
    for (auto const& [id, achievement] : World::sharedInstance().getAchievements())
        if (Gui::Achievements::adminAllows(achievement.get<"admin">()) &&
            inSubgroup(achievement.get<"subGroupId">()))
            out.push_back(achievement);
    return out;
}

} // namespace

bool groupSortFunc(AchievementsGroup const& a, AchievementsGroup const& b) {
    return giByOrder(a, b);
}

bool subgroupSortFunc(AchievementsSubGroup const& a, AchievementsSubGroup const& b) {
    return giByOrder(a, b);
}

// Reads the user's achievements on every comparison, so they must not change while a sort is
// running. An earned achievement with order 50 comes before an unearned one with order 1; order
// and id decide only between two of the same state.
bool achievementsSortFunc(Achievement const& a, Achievement const& b) {
    UserVO const& user = World::sharedInstance().user();
    bool const ea = user.hasAchievement(a.get<"id">());
    bool const eb = user.hasAchievement(b.get<"id">());
    if (ea != eb) return ea;
    return giByOrder(a, b);
}

bool findSubgroupById(std::list<AchievementsSubGroup> subgroups, int id) {
    return std::any_of(subgroups.begin(), subgroups.end(),
                       [id](AchievementsSubGroup const& sub) { return sub.get<"id">() == id; });
}

// ---- The group ----

GUIAchievementsGroupItem::GUIAchievementsGroupItem(int width, AchievementsGroup const& group)
    : GUIFrame(width, 0), record_(group) {
    setId(record_.get<"id">());
    setLayout(LayoutColumn, giXy(4));
    setIsAutoHeight(true);

    subgroupsFrame_ = GUIFrame::frame(getClientWidth(), 0);
    subgroupsFrame_->setIsAutoHeight(true);
    subgroupsFrame_->setLayout(LayoutColumn, 0);
    // Hidden to agree with opened_, which starts false; setIsOpened later changes both together.
    subgroupsFrame_->setIsVisible(false);
    addWidget(subgroupsFrame_);

    button_ = GUIAuctionButton::buttonWithIcon(getClientWidth(), record_.get<"picture">(),
                                               record_.get<"title">(), giXy(120),
                                               Gui::Default::Font::normalBold(), "", "");
    // Makes this item the receiver of the button's pushes, which onWidgetAction handles.
    button_->setDelegate(this, 0);
    button_->setLayout(LayoutColumn, giXy(8));
    button_->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    addWidget(button_);

    auto row = GUIFrame::frameAuto();
    row->setLayout(LayoutRow, giXy(8));
    // The division is done in integers before the cast: a client width of 500 gives a bar 166
    // wide.
    progressBar_ = GUIProgressBar::progressSmallWithLeftRightDecor(float(getClientWidth() / 3),
                                                                   {127, 255, 127});
    // This text stays for a group with nothing counted, because refresh writes only when the total
    // is above zero.
    countLabel_ = GUILabel::labelWithString("0/0", Gui::Default::Font::normalFont(), 0, 0, true);
    countLabel_->setColor(Gui::Default::Color("title"));
    row->addWidget(progressBar_);
    row->addWidget(countLabel_);
    button_->addWidget(row, 0, 1);

    std::vector<AchievementsSubGroup> const subgroups = giSubgroupsOf(record_.get<"id">());
    // Ends up as the last subgroup that got a button. With subgroups 1, 2 and a fake 3, that is 2;
    // with none or only fake ones it stays null and no end connector is shown.
    std::shared_ptr<GUIAchievementSubgroupItem> last;
    for (AchievementsSubGroup const& sub : subgroups)
        if (!sub.get<"fake">()) last = addSubgroupButton(sub);
    if (last) last->setIsLast(true);
    // Tests against all the visible subgroups, fake ones included, so achievements of a fake
    // subgroup count towards the group although it has no button.
    achievements_ = giAchievementsWhere([&subgroups](int subGroupId) {
        return std::any_of(subgroups.begin(), subgroups.end(), [subGroupId](auto const& sub) {
            return sub.template get<"id">() == subGroupId;
        });
    });

    // Has to follow the filling of achievements_ and the adding of the subgroup items. The
    // subgroup constructor does not count, so this call also gives those items their first
    // progress text.
    refresh();
    Model::sharedInstance()->addEventListener(EvtAchievementSelect, this);
}

GUIAchievementsGroupItem::~GUIAchievementsGroupItem() = default;

std::shared_ptr<GUIAchievementSubgroupItem>
GUIAchievementsGroupItem::addSubgroupButton(AchievementsSubGroup const& sub) {
    // The new item is not refreshed here and the group's achievements_ is not extended, so a
    // caller has to run refresh for its progress to show.
    auto item =
        GUIAchievementSubgroupItem::achievementSubgroupItem(subgroupsFrame_->getClientWidth(), sub);
    subgroupsFrame_->addWidget(item, 0, subgroupsFrame_->getWidgetCount());
    return item;
}

void GUIAchievementsGroupItem::refresh() {
    Gui::Achievements::Progress const progress = Gui::Achievements::countProgress(achievements_);
    // A group with nothing counted keeps what it shows.
    if (progress.total > 0) {
        countLabel_->setString(
            Morvik::format("%s/%s", Utils::itoa(progress.earned), Utils::itoa(progress.total)));
        // Multiplies before dividing, since 3 / 7 alone would be 0 while 300 / 7 gives 42.
        // Rounding down keeps 199 of 200 at 99, and the check above rules out division by zero.
        progressBar_->setProgress(progress.earned * 100 / progress.total);
    }
    for (auto const& child : subgroupsFrame_->getWidgets())
        if (auto* sub = dynamic_cast<GUIAchievementSubgroupItem*>(child.get())) sub->refresh();
}

// Changes only this item's own state and sends no event, so onEvent can call it without starting
// another selection.
void GUIAchievementsGroupItem::setIsOpened(bool opened) {
    opened_ = opened;
    if (button_) button_->setIsPressed(opened);
    if (subgroupsFrame_) subgroupsFrame_->setIsVisible(opened);
}

void GUIAchievementsGroupItem::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtAchievementSelect) {
        Gui::Achievements::Selection const selection = Gui::Achievements::readSelection(data);
        // Kept so that the next tap can send it back; an event with an empty filter would make the
        // items show themselves again in the middle of a search.
        filter_ = selection.filter;
        // The group items compare the same event with their own ids, so selecting group 5 opens it
        // and closes group 3.
        setIsOpened(selection.groupId == getGroupId());
        bool visible = filter_.empty();
        World const& world = World::sharedInstance();
        // Skipped when there is no filter, and stops at the first match. A filter with no matches
        // leaves the item hidden.
        for (auto it = g_filterAchievements.begin(); !visible && it != g_filterAchievements.end();
             ++it) {
            int const subGroupId = it->second.get<"subGroupId">();
            if (subGroupId == 0) continue;
            // Achievements name only their subgroup, so the group is found through it. An unknown
            // subgroup gives null and counts as no match.
            AchievementsSubGroup const* sub = world.getAchievementsSubGroupById(subGroupId);
            visible = sub && sub->get<"groupId">() == getGroupId();
        }
        setIsVisible(visible);
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUIAchievementsGroupItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !button_ || sender != button_.get()) return;
    // A tap on open group 5 sends group 0, which closes it; a tap on it while closed sends 5.
    // Subgroup 0 drops any chosen subgroup, and opened_ itself changes only when the event comes
    // back to onEvent.
    Model::sharedInstance()->scheduleEvent(
        EvtAchievementSelect,
        {{"groupId", opened_ ? 0 : getGroupId()}, {"subgroupId", 0}, {"filter", filter_}});
}

// ---- The subgroup ----

GUIAchievementSubgroupItem::GUIAchievementSubgroupItem(int width,
                                                       AchievementsSubGroup const& subgroup)
    : GUIFrame(width, 0), record_(subgroup) {
    setId(record_.get<"id">());
    setIsAutoHeight(true);
    setLayout(LayoutRow, giXy(8));
    setLayoutAnchor(AnchorLeft | AnchorCenterY);
    setClientMargin(giXy(16), 0, giXy(16), 0);

    endConnector_ = GUISprite::spriteWithName("static/data/gui/auction/auction_connecter_end.png");
    // The plain connector is the default; setIsLast swaps the two for the bottom item.
    endConnector_->setIsVisible(false);
    connector_ = GUISprite::spriteWithName("static/data/gui/auction/auction_connecter.png");
    addWidget(endConnector_);
    addWidget(connector_);

    // Takes the width left beside the connector, so the connector has to exist first: a client
    // width of 500 and a connector of 30 leave 466. Picture and title are empty because the title
    // is added below as a label of its own.
    button_ = GUIAuctionButton::buttonWithIcon(getClientWidth() - connector_->getWidth() - 4, "",
                                               "", 0, Gui::Default::Font::normalBold(), "", "");
    button_->setDelegate(this, 0);
    int const half = button_->getHeight() / 2;

    progressLabel_ = GUILabel::labelWithString(Morvik::translate("Прогресс"),
                                               Gui::Default::Font::normalBold(), 0, 0, true);
    progressLabel_->setIsPined(true);
    progressLabel_->setPosition(button_->getWidth() - giXy(40), half, AnchorRight | AnchorCenterY);

    check_ = GUISprite::spriteWithName("static/data/gui/greenCheckCircle.png");
    check_->setIsPined(true);
    check_->setPosition(giXy(20), half, AnchorLeft | AnchorCenterY);

    // The progress label must already exist, as its width is part of the sum. At a scale of 1, a
    // client width of 600 and a label of 100 leave 600 - 96 - 100 - 64 = 340; the lower bound of 0
    // covers a narrow button.
    int const titleWidth =
        std::max(button_->getClientWidth() - giXy(96) - progressLabel_->getWidth() - giXy(64), 0);
    auto title = GUILabel::labelWithString(record_.get<"title">(), Gui::Default::Font::normalBold(),
                                           titleWidth, 0, false);
    title->setColor(Gui::Default::Color("title"));
    title->setIsPined(true);
    title->setPosition(giXy(80), half, AnchorLeft | AnchorCenterY);

    button_->addWidget(title);
    button_->addWidget(progressLabel_);
    button_->addWidget(check_);
    addWidget(button_);

    int const id = record_.get<"id">();
    achievements_ = giAchievementsWhere([id](int subGroupId) { return subGroupId == id; });
    Model::sharedInstance()->addEventListener(EvtAchievementSelect, this);
}

GUIAchievementSubgroupItem::~GUIAchievementSubgroupItem() = default;

void GUIAchievementSubgroupItem::refresh() {
    // A subgroup with id 0 keeps the label and check it was built with.
    if (record_.get<"id">() == 0) return;
    Gui::Achievements::Progress const progress = Gui::Achievements::countProgress(achievements_);
    // Compares for equality, so 0 of 0 takes the else branch too.
    if (progress.earned != progress.total) {
        progressLabel_->setColor({108, 111, 40});
        // The whole pattern is translated, so each translation needs both %s, with earned before
        // total.
        progressLabel_->setString(Morvik::format(Morvik::translate("Прогресс %s/%s"),
                                                 Utils::itoa(progress.earned),
                                                 Utils::itoa(progress.total)));
        check_->setIsVisible(false);
    } else {
        progressLabel_->setColor({107, 112, 45});
        progressLabel_->setString(Morvik::translate("Получено"));
        check_->setIsVisible(true);
    }
}

// Exactly one of the two connector sprites is visible after this call.
void GUIAchievementSubgroupItem::setIsLast(bool last) {
    endConnector_->setIsVisible(last);
    connector_->setIsVisible(!last);
}

void GUIAchievementSubgroupItem::setIsPressed(bool pressed) {
    if (button_) button_->setIsPressed(pressed);
}

void GUIAchievementSubgroupItem::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtAchievementSelect) {
        Gui::Achievements::Selection const selection = Gui::Achievements::readSelection(data);
        filter_ = selection.filter;
        // The pressed state set here is what onWidgetAction reads to decide whether the next tap
        // selects or deselects.
        setIsPressed(selection.subgroupId == getSubgroupId());
        bool visible = filter_.empty();
        for (auto it = g_filterAchievements.begin(); !visible && it != g_filterAchievements.end();
             ++it)
            visible = it->second.get<"subGroupId">() == getSubgroupId();
        setIsVisible(visible);
    }
    GUIWidget::onEvent(evt, sender, data);
}

void GUIAchievementSubgroupItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !button_ || sender != button_.get()) return;
    // The group id goes along in both cases, because group items close on an event that names
    // another group. Tapping subgroup 12 of group 3 sends 3 and 12; tapping it while pressed sends
    // 3 and 0, which leaves the group open with no subgroup chosen.
    Model::sharedInstance()->scheduleEvent(
        EvtAchievementSelect, {{"groupId", record_.get<"groupId">()},
                               {"subgroupId", button_->getIsPressed() ? 0 : getSubgroupId()},
                               {"filter", filter_}});
}
