/*
 * Builds one entry of the achievement list from a copied template record and the player's state in
 * World. The head is made with the entry, while the details panel waits until a push or a caller
 * asks for it; its constructor lays out the sections and its refresh() fills in the progress. An
 * entry can also be reused for another record through show(), but only when canShow() agrees,
 * because rows about other records are built once and not updated in place. Pushes travel back
 * through delegates: the head toggles its panel, a cell opens its info, and a row finds its record
 * by the widget id.
 */
#include "gui/windows/quests/achievements/GUIAchievementListItem.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/AchievementOrders.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUISimpleCell.h"
#include "gui/windows/quests/achievements/AchievementSelection.h"
#include "gui/windows/quests/achievements/GUIAchievementBaseFrame.h"
#include "templates/TaskTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace {

int liXy(float length) {
    return int(XY(length));
}

// The width is raised to at least 0, since callers pass what is left after margins. The height
// starts at 0 and follows the text. The decoration is a local copy, so the changes to it count
// only once it is pushed back.
std::shared_ptr<GUICustomRichTextView> liTextView(int width, int align) {
    auto view = GUICustomRichTextView::customRichText(engine::Size(float(std::max(width, 0)), 0));
    view->setIsAutoHeight(true);
    TextDecoration decoration = view->getDecoration();
    decoration.setFontFace(Gui::Default::Font::normalFont());
    decoration.color = Gui::Default::Color("title");
    decoration.align = align;
    view->pushDecoration(decoration);
    return view;
}

std::shared_ptr<GUILabel> liCaption(std::string const& text) {
    auto label = GUILabel::labelWithString(text, Gui::Default::Font::normalBold(), 0, 0, true);
    label->setColor(Gui::Default::Color("title"));
    return label;
}

} // namespace

// ---- The cell and the orders ----

std::shared_ptr<GUISimpleCell>
GUIAchievementListItem::createAchievementCell(Achievement const* achievement, int width,
                                              int height) {
    // A null record gives an empty pointer, so a caller must know its record exists or test the
    // result before using the cell.
    if (!achievement) return nullptr;
    std::shared_ptr<GUISimpleCell> cell =
        width != 0 && height != 0
            ? GUISimpleCell::simpleCell(width, height, GUISimpleCell::defaultOverlayImageFileName())
            : GUISimpleCell::simpleCell("static/data/gui/cellFrameBig.png", 1, 2,
                                        GUISimpleCell::defaultOverlayImageFileName());
    fillAchievementCell(*cell, *achievement);
    return cell;
}

void GUIAchievementListItem::fillAchievementCell(GUISimpleCell& cell,
                                                 Achievement const& achievement) {
    cell.setId(achievement.get<"id">());
    cell.setIcon(achievement.get<"picture">());
    // This map is what GUIAchievementsLine hands to openCustomInfo when a cell is pushed, so
    // everything that info needs from the record has to be put in here. Note the renamed keys:
    // "impactDescription" goes in as "reward" and "score" as "stars".
    cell.setCustomData({{"icon", achievement.get<"picture">()},
                        {"title", achievement.get<"title">()},
                        {"description", RichText::achievementCellDescription(achievement)},
                        {"reward", achievement.get<"impactDescription">()},
                        {"stars", achievement.get<"score">()},
                        {"chatButton", std::string("achiev")},
                        {"id", achievement.get<"id">()}});
}

bool GUIAchievementListItem::achievementsIdsSortFunc(int a, int b) {
    return RichText::achievementsIdsSortFunc(a, b);
}

bool GUIAchievementListItem::tasksIdsSortFunc(int a, int b) {
    return RichText::tasksIdsSortFunc(a, b);
}

// ---- The entry ----

GUIAchievementListItem::GUIAchievementListItem(Achievement const& record, int width)
    : GUIFrame(width, 0), record_(record) {
    // The negative spacing lets the details panel overlap the head by liXy(4), so that the two
    // look like one piece.
    setLayout(LayoutColumn, -liXy(4));
    setId(record_.get<"id">());
    baseFrame_ = GUIAchievementBaseFrame::achievementBaseFrame(
        record_, getClientWidth(),
        World::sharedInstance().user().hasAchievement(record_.get<"id">()));
    // The details, closed until the head is pushed, are made when first
    // shown or asked for (most entries of a list are never opened).
    hasDetails_ = GUIAchievementExpandFrame::hasDetails(record_);
    // A head without details lets touches through to its cell alone.
    if (hasDetails_) baseFrame_->setDelegate(this, 0);
    addWidget(baseFrame_);
    setIsAutoHeight(true);
}

GUIAchievementListItem::~GUIAchievementListItem() = default;

// The new panel starts hidden, so asking for it does not open it. hasDetails_ is not tested here;
// callers that must not create an empty panel test it first. The result refers to the member
// itself, which show() resets, so copy the pointer to keep the panel longer.
std::shared_ptr<GUIAchievementExpandFrame> const& GUIAchievementListItem::getExpandFrame() {
    if (!expandFrame_) {
        expandFrame_ =
            GUIAchievementExpandFrame::achievementExpandFrame(record_, getClientWidth() - liXy(48));
        expandFrame_->setIsVisible(false);
        // Under the head: the column stacks from the bottom.
        addWidget(expandFrame_, 0, -1);
    }
    return expandFrame_;
}

// Only opens, so a second call leaves the panel open, unlike a push. hasDetails_ is tested before
// getExpandFrame(), which would otherwise build a panel with nothing in it.
void GUIAchievementListItem::openExpandIfPosible() {
    if (baseFrame_ && hasDetails_) getExpandFrame()->setIsVisible(true);
}

// Two records with equal fields still give false when either is chained or links to other records.
// The rest is compared field by field: the same id with "targetValue" 10 in one and 20 in the
// other means the entry must be updated. A new template field that the entry displays has to be
// added here, or a change in it would go unnoticed. The player's progress is not compared;
// refreshState() brings that up to date.
bool GUIAchievementListItem::showsAgain(Achievement const& record) const {
    Achievement const& a = record_;
    Achievement const& b = record;
    return !a.get<"chained">() && !b.get<"chained">() && a.get<"prevAchievement">() == 0 &&
           b.get<"prevAchievement">() == 0 && a.get<"tasksIds">().empty() &&
           b.get<"tasksIds">().empty() && a.get<"subAchievementsIds">().empty() &&
           b.get<"subAchievementsIds">().empty() && a.get<"id">() == b.get<"id">() &&
           a.get<"title">() == b.get<"title">() && a.get<"picture">() == b.get<"picture">() &&
           a.get<"description">() == b.get<"description">() &&
           a.get<"progressAttr">() == b.get<"progressAttr">() &&
           a.get<"targetValue">() == b.get<"targetValue">() &&
           a.get<"impactDescription">() == b.get<"impactDescription">() &&
           a.get<"subGroupId">() == b.get<"subGroupId">() && a.get<"order">() == b.get<"order">() &&
           a.get<"score">() == b.get<"score">() && a.get<"admin">() == b.get<"admin">();
}

// A chained record is refused as well, because the details panel picks its current row from the
// player's attribute once, at construction.
bool GUIAchievementListItem::hasOwnRowsOnly(Achievement const& record) {
    return !record.get<"chained">() && record.get<"prevAchievement">() == 0 &&
           record.get<"tasksIds">().empty() && record.get<"subAchievementsIds">().empty();
}

bool GUIAchievementListItem::canShow(Achievement const& record) const {
    return hasOwnRowsOnly(record_) && hasOwnRowsOnly(record);
}

// Keeps the head and gives it the new record, but drops the details panel, whose sections were
// laid out for the old one. The next getExpandFrame() builds a panel from the new record_, so
// record_ has to be replaced first.
void GUIAchievementListItem::show(Achievement const& record) {
    record_ = record;
    setId(record_.get<"id">());
    if (expandFrame_) {
        removeWidget(expandFrame_);
        expandFrame_.reset();
    }
    hasDetails_ = GUIAchievementExpandFrame::hasDetails(record_);
    baseFrame_->show(record_, World::sharedInstance().user().hasAchievement(record_.get<"id">()));
    // The null case matters here: the head may still have this entry as its delegate from the
    // previous record, and would go on taking pushes with no details to open.
    baseFrame_->setDelegate(hasDetails_ ? this : nullptr, 0);
}

// A panel not made yet needs nothing, since its constructor reads the player's state itself. For
// an existing one only the progress text and bar are renewed; rows of tasks and achievements stay
// as they were built.
void GUIAchievementListItem::refreshState() {
    bool const finished = World::sharedInstance().user().hasAchievement(record_.get<"id">());
    if (baseFrame_ && baseFrame_->getIsFinished() != finished) baseFrame_->setIsFinished(finished);
    if (expandFrame_) {
        expandFrame_->setIsVisible(false);
        expandFrame_->refresh();
    }
}

// On the first push getExpandFrame() makes the panel hidden and the toggle then shows it; the
// second push hides the same panel again. Entries without details do not get here from their head,
// as it has no delegate.
void GUIAchievementListItem::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt == EvtWidgetPush && baseFrame_ && sender == baseFrame_.get()) {
        auto const& details = getExpandFrame();
        details->setIsVisible(!details->getIsVisible());
    }
}

// ---- The details ----

bool GUIAchievementExpandFrame::hasDetails(Achievement const& record) {
    // These five conditions match the five sections the constructor builds. A new section needs
    // its condition here too, or an entry with that section alone could not be opened.
    return !record.get<"impactDescription">().empty() || !record.get<"progressAttr">().empty() ||
           record.get<"prevAchievement">() != 0 || !record.get<"tasksIds">().empty() ||
           !record.get<"subAchievementsIds">().empty();
}

GUIAchievementExpandFrame::GUIAchievementExpandFrame(Achievement const& record, int width)
    : GUIFrame(width, 0), record_(record) {
    setLayout(LayoutColumn, liXy(8));
    setClientMargin(liXy(24), liXy(8), liXy(24), liXy(8));
    setIsAutoHeight(true);
    // No top edge: the panel joins the head above it.
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel13", 8)) {
        for (int tile : {7, 8, 9}) skin->setTile(tile, "", true);
        skin->setOpacity(127, true);
        addTileset(skin);
    }
    UserVO const& user = World::sharedInstance().user();
    std::string const& attr = record_.get<"progressAttr">();
    // For a chained record the attribute's value is a key into the id map: with the value 3 only
    // the entry under key 3 is shown, as the current one. The value -1 asks for the whole list, as
    // does a negative attribute.
    int const index =
        record_.get<"chained">() && !attr.empty() ? Utils::toIntClamped(user.getAttr(attr)) : -1;
    int const client = getClientWidth();

    // The text is added before its caption because the column stacks from the bottom, which puts
    // the caption above the text.
    if (!record_.get<"impactDescription">().empty()) {
        rewardView_ = liTextView(client, 0);
        rewardView_->setText(record_.get<"impactDescription">(), 0, false);
        addWidget(rewardView_);
        addWidget(liCaption(Morvik::translate("Награда") + ":"));
        isEmpty_ = false;
    }
    // Both widgets are created without a value here; the refresh() that ends the constructor fills
    // them.
    if (!attr.empty()) {
        progressView_ = liTextView(client, 1);
        addWidget(progressView_);
        progressBar_ = GUIProgressBar::progressSmallWithLeftRightDecor(
            float(client), Gui::Default::Color("sandyBrown"));
        addWidget(progressBar_);
        isEmpty_ = false;
    }
    if (record_.get<"prevAchievement">() != 0) {
        line_ = GUIAchievementsLine::achievementsLine(record_, client);
        addWidget(line_);
        addWidget(liCaption(Morvik::translate("Предыдущие достижения")));
        isEmpty_ = false;
    }
    if (!record_.get<"tasksIds">().empty()) {
        subentity_ = GUIAchievementSubentity::achievementSubentity(record_.get<"tasksIds">(), true,
                                                                   index, client);
        addWidget(subentity_);
        isEmpty_ = false;
    }
    if (!record_.get<"subAchievementsIds">().empty()) {
        subentity_ = GUIAchievementSubentity::achievementSubentity(
            record_.get<"subAchievementsIds">(), false, index, client);
        addWidget(subentity_);
        isEmpty_ = false;
    }
    // Has to come last: refresh() does nothing until the progress widgets exist and isEmpty_ is
    // false.
    refresh();
}

GUIAchievementExpandFrame::~GUIAchievementExpandFrame() = default;

void GUIAchievementExpandFrame::refresh() {
    if (isEmpty_ || !progressView_ || !progressBar_) return;
    UserVO const& user = World::sharedInstance().user();
    int const target = record_.get<"targetValue">();
    // These starting values stand for a received achievement, which shows as complete whatever the
    // attribute now says.
    int value = target;
    int percent = 100;
    if (!user.hasAchievement(record_.get<"id">())) {
        // Progress beyond the target is cut to it: 30 of 20 shows as 20/20 and 100%. With 7 of 30
        // the percentage is 700 / 30, rounded down to 23. A target of 0 skips the division and
        // leaves 100%.
        value = std::min(Utils::toIntClamped(user.getAttr(record_.get<"progressAttr">())), target);
        // In 64 bits: a value near the int range times 100 stays exact.
        if (target != 0)
            percent = int(std::min<std::int64_t>(std::int64_t(value) * 100 / target, 100));
    }
    // The closing "%)" is joined on outside format(), where a bare percent sign would be read as
    // the start of a specifier. For 7 of 30 the line ends in " (23%)".
    std::string const text = Morvik::translate("Выполнено") + ": <b>{sys " +
                             Morvik::format("%i/%i", value, target) + "," +
                             HtmlColor(engine::Color3B{62, 155, 48}).format(HtmlColor::Hex0x) +
                             "}</b>" + Morvik::format(" (%i", percent) + "%)";
    progressView_->setText(text, 0, false);
    progressBar_->setProgress(percent);
}

// ---- The previous achievements ----

GUIAchievementsLine::GUIAchievementsLine(Achievement const& record, int width)
    : GUIFrame(width, 0) {
    setLayout(LayoutRow, liXy(8));
    int const margin = liXy(4);
    setClientMargin(margin, margin, margin, margin);
    setIsAutoHeight(true);
    World const& world = World::sharedInstance();
    std::set<int> seen{record.get<"id">()};
    // The walk ends at an id without a record or at one already seen. If A follows B and B follows
    // A, the line of A shows B and stops, because A was put into the set beforehand. The null test
    // comes before the insert, which reads the record, and it also ensures that the cell made
    // below exists.
    for (Achievement const* p = world.getAchievementById(record.get<"prevAchievement">());
         p && seen.insert(p->get<"id">()).second;
         p = world.getAchievementById(p->get<"prevAchievement">())) {
        auto cell = GUIAchievementListItem::createAchievementCell(p, liXy(120), liXy(120));
        addWidget(cell, 0, getWidgetCount());
        cell->setDelegate(this, 0);
    }
}

GUIAchievementsLine::~GUIAchievementsLine() = default;

void GUIAchievementsLine::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush) return;
    if (auto* cell = dynamic_cast<GUISimpleCell*>(sender))
        WindowsScreenPort::currentOrNone()->openCustomInfo(cell->getCustomData());
}

// ---- Tasks and sub-achievements ----

GUIAchievementSubentity::GUIAchievementSubentity(AmfLongMap<int> const& ids, bool tasks, int index,
                                                 int width)
    : GUIFrame(width, 0), tasks_(tasks) {
    setLayout(LayoutColumn, liXy(4));
    setIsAutoHeight(true);
    refresh(ids, index);
}

GUIAchievementSubentity::~GUIAchievementSubentity() = default;

// Starts from an empty frame, so calling it again replaces the rows instead of adding to them.
void GUIAchievementSubentity::refresh(AmfLongMap<int> const& ids, int index) {
    removeAllWidgets();
    auto separator = [this] {
        addWidget(GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png",
                                                0, false),
                  0, getWidgetCount());
    };
    if (index < 0) {
        bool first = true;
        // Separators go only between rows: three ids give three rows and two separators.
        for (int id : tasks_ ? RichText::sortedTaskIds(ids) : RichText::sortedAchievementIds(ids)) {
            if (!first) separator();
            first = false;
            addRecord(id, false);
        }
        return;
    }
    // The index is looked up as a key, not as a position. A key the map lacks leaves the frame
    // empty, without even the separator.
    auto it = ids.find(index);
    if (it == ids.end()) return;
    separator();
    addRecord(it->second, true);
}

void GUIAchievementSubentity::addRecord(int id, bool current) {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    std::string text;
    bool done = false;
    if (tasks_) {
        if (Task const* task = world.getTaskById(id)) {
            if (current) text = Morvik::translate("Текущая задача") + ": ";
            text += task->get<"title">();
            // The title comes from the task's template, but whether it is done comes from the
            // player's own quest; a task the player does not have counts as not done.
            TaskVO const* quest = user.getTaskVOById(id);
            done = quest && quest->getFinished();
        }
    } else if (Achievement const* achievement = world.getAchievementById(id)) {
        if (current) text = Morvik::translate("Текущее достижение") + ": ";
        text += achievement->get<"title">();
        done = user.hasAchievement(id);
    }
    auto row = GUIFrame::frame(getClientWidth(), 0);
    row->setLayout(LayoutRow, liXy(4));
    row->setIsAutoHeight(true);
    // The row carries the record's id, which onWidgetAction reads back from the sender to know
    // what was pushed.
    row->setId(id);
    row->setDelegate(this, 0);
    char const* font = Gui::Default::Font::largeFont();
    int align = 1;
    // The current entry stands alone in the large font and has no check mark; rows of the full
    // list get one, visible only when done.
    if (!current) {
        auto check = GUISprite::spriteWithName("static/data/gui/greenCheckCircle.png");
        check->setIsVisible(done);
        row->addWidget(check);
        font = Gui::Default::Font::normalFont();
        align = 0;
    }
    auto label = GUILabel::labelWithString(text, font, row->getClientWidth(), align, false);
    label->setColor(Gui::Default::Color("title"));
    // After the check: a row lays its first child leftmost.
    row->addWidget(label);
    addWidget(row, 0, getWidgetCount());
}

// The id alone does not tell a task from an achievement, so tasks_ decides where it is looked up.
// A task opens only if the player has it; otherwise the push does nothing.
void GUIAchievementSubentity::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush || !sender) return;
    int const id = sender->getId();
    World& world = World::sharedInstance();
    if (tasks_) {
        if (world.user().getTaskVOById(id)) scheduleOpenModule("taskWindow", id);
        return;
    }
    Achievement const* achievement = world.getAchievementById(id);
    if (!achievement) return;
    // The group id is read from the subgroup's record, so without that record no selection event
    // can be filled in and the push is ignored.
    AchievementsSubGroup const* subgroup =
        world.getAchievementsSubGroupById(achievement->get<"subGroupId">());
    if (!subgroup) return;
    Model::sharedInstance()->scheduleEvent(EvtAchievementSelect,
                                           {{"groupId", subgroup->get<"groupId">()},
                                            {"subgroupId", achievement->get<"subGroupId">()},
                                            {"achievementId", id}});
}
