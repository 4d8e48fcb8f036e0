// GUIArenaStarsWidget, GUIArenaBattleRatingAwardsWidget and the award of a
// goal. GL thread.
#include "gui/windows/arena/GUIArenaStarsWidget.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/arena/GUIBgBaseBlock.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/StoreItemSelection.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/ProfessionTemplates.h"
#include "network/commands/GameCommands.h"
#include "templates/FightPresentationTemplates.h"
#include "templates/QueueTemplates.h"
#include "templates/Settings.h"
#include "templates/TaskTemplates.h"
#include "user/TaskVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {

// Draws the star rating of one arena queue and what the player earns or needs for it. A queue id
// is matched to one of the user's tasks and its goals are counted; refreshStars hands the counts
// to the star row and the task to updateWidgets. That rebuilds the rewards frame from nothing: a
// countdown with arrows on sale while a finished task waits for the next, or else the last goal's
// award and a text for the next star. clientUpdate keeps the countdown going between rebuilds.
// refreshStars needs the children that init_construct makes.
char const* const kCellBackground = "static/data/gui/bottom/bottom_cell.png";

// Default stream formatting drops trailing zeros, so 150.0 gives "150" and 2.5 gives "2.5", with
// at most six significant digits.
std::string awardNumber(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// 05:00 of the day the server time lies in, or of the next day from 05:00
// on, in the world's time zone (offset in seconds east of UTC); in server
// time.
double nextBattleMasterTask(double now, int offset) {
    // Shifting by the offset first makes the day boundary fall at local midnight; the last line
    // shifts back. With now = 90000 and offset = 10800, local is 100800, which is 04:00 of the day
    // starting at 86400.
    double const local = now + offset;
    double const days = local / 86400;
    double const fraction = days - std::trunc(days);
    double const hours = fraction * 24;
    double const dayStart = (days - fraction) * 86400;
    // 18000 is 05:00 of the same day, 104400 is 05:00 of the next one (86400 + 18000). The 04:00
    // example gives 86400 + 18000 - 10800 = 93600; at exactly 05:00 the next day is taken, so the
    // result lies after now.
    return dayStart + (hours < 5 ? 18000 : 104400) - offset;
}

std::shared_ptr<GUIFrame> arenaFrame(int layout) {
    auto frame = GUIFrame::frame();
    frame->setLayout(layout, int(XY(10)));
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    frame->setIsAutoWidth(true);
    frame->setIsAutoHeight(true);
    return frame;
}

} // namespace

// ---- Stars ----

GUIArenaStarsWidget::GUIArenaStarsWidget(std::string activeImage, std::string inactiveImage)
    : activeImage_(std::move(activeImage)), inactiveImage_(std::move(inactiveImage)) {}

GUIArenaStarsWidget::~GUIArenaStarsWidget() = default;

void GUIArenaStarsWidget::setStars(int active, int total) {
    // The raw arguments are compared and stored, not the clamped ones, so a repeated call costs
    // nothing and keeps the existing sprites.
    if (active == activeCount_ && total == totalCount_) return;
    activeCount_ = active;
    totalCount_ = total;
    removeAllWidgets();
    setIsVisible(total != 0);
    if (total == 0) return;
    // An active count above the total is cut to it, so 7 of 5 draws five gold stars. The inner max
    // keeps the upper bound from going below 0, which std::clamp does not allow.
    int const gold = std::clamp(active, 0, std::max(total, 0));
    for (int i = 0; i < std::max(total, 0); ++i)
        if (auto star = GUISprite::spriteWithName(i < gold ? activeImage_ : inactiveImage_))
            addWidget(star);
    setLayout(LayoutRow, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
}

GUIArenaStarsWidget::Counts GUIArenaStarsWidget::getActiveCountAndTotalCount(int queueId) {
    for (auto const& [id, task] : World::sharedInstance().user().getTasksVO()) {
        Task const* article = task.getArticle();
        // A task whose template can't be found is passed over, as it has no queue id to compare.
        if (!article || article->get<"queueId">() != queueId || task.getNotActual()) continue;
        Counts counts;
        // Points at the user's own task, not at a copy, so the counts are for use at once and not
        // for keeping across a change of the task list.
        counts.task = &task;
        for (auto const& [goalId, goal] : task.getGoals()) {
            ++counts.total;
            if (goal.getReached()) ++counts.active;
        }
        return counts;
    }
    return {};
}

GUIArenaStarsWidget::Counts GUIArenaStarsWidget::getStarsOfQueue(int queueId) {
    Counts counts = getActiveCountAndTotalCount(queueId);
    // A task still in progress keeps its goal counts, and so does a queue without a task, which
    // returns zeros and a null task.
    if (!counts.task || !counts.task->getFinished()) return counts;
    World& world = World::sharedInstance();
    // By the queue id itself, as the rating attribute has always been read.
    if (QueueTpl const* tpl = world.getQueueTplById(queueId)) {
        double const value = world.user().getAttr(tpl->get<"userAttribute">());
        // The upper bound is exclusive because the value is cut to a whole number: 3.7 shows 3 of
        // 5 and 5.9 shows 5 of 5, while 0.5 or 6 leaves the goal counts in place.
        if (value >= 1 && value < 6) {
            counts.active = int(value);
            counts.total = 5;
        }
    }
    return counts;
}

// ---- The award of a goal ----

BattleRatingAward const* Detail::getBattleRatingAwardPtr(TaskGoal const& goal) {
    World& world = World::sharedInstance();
    auto const& awards = goal.get<"battleRatingAwards">();
    // The level range of a lone award is not looked at. The result can still be null when its id
    // is unknown.
    if (awards.size() == 1) return world.getBattleRatingAwardById(awards.begin()->second);
    int const level = world.user().getLevel();
    for (auto const& [key, id] : awards) {
        BattleRatingAward const* award = world.getBattleRatingAwardById(id);
        // Both ends of the range belong to it: with 10 to 19, levels 10 and 19 match and 20 does
        // not. An unknown award id is skipped, and an empty map falls through to null.
        if (award && award->get<"minLevel">() <= level && level <= award->get<"maxLevel">())
            return award;
    }
    return nullptr;
}

// ---- Awards ----

GUIArenaBattleRatingAwardsWidget::GUIArenaBattleRatingAwardsWidget(int queueId, int width)
    : queueId_(queueId) {
    // The height starts at 0 and comes from the content once init_construct turns on auto height.
    setWidthAndHeight(width, 0);
}

GUIArenaBattleRatingAwardsWidget::~GUIArenaBattleRatingAwardsWidget() = default;

void GUIArenaBattleRatingAwardsWidget::init_construct() {
    GUIFrame::init_construct();
    setWidth(getWidth());
    goalLabel_ = GUILabel::labelWithString("", "static/data/font/large.fnt", getClientWidth(), 1,
                                           false);
    goalLabel_->setColor(Gui::Default::Color("standart"));
    goalLabel_->setIsVisible(false);
    rewardsFrame_ = GUIFrame::frame();
    rewardsFrame_->setLayout(LayoutRow, int(XY(10)));
    rewardsFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    rewardsFrame_->setIsAutoHeight(true);
    // The width is fixed while the height follows the content; addFiveStarPanel_ takes its own
    // width from this frame.
    rewardsFrame_->setWidth(getClientWidth());
    stars_ = GUIArenaStarsWidget::arenaStarsWidget("static/data/gui/stars/star_big_gold.png",
                                                   "static/data/gui/stars/star_big_gray.png");
    // A column stacks upwards, so the rewards are at the bottom, the stars above them and the goal
    // text on top.
    addWidget(rewardsFrame_);
    addWidget(stars_);
    addWidget(goalLabel_);
    setLayout(LayoutColumn, int(XY(10)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoHeight(true);
    // Comes last because it fills the label, the star row and the rewards frame made above.
    refreshStars();
}

void GUIArenaBattleRatingAwardsWidget::refreshStars() {
    GUIArenaStarsWidget::Counts const counts = GUIArenaStarsWidget::getStarsOfQueue(queueId_);
    stars_->setStars(counts.active, counts.total);
    updateWidgets(counts.task);
}

void GUIArenaBattleRatingAwardsWidget::setGoalLabel_(std::string const& text, bool visible) {
    // The countdown passes through here on each update, mostly with the same text, so the label is
    // written just when the text differs.
    if (goalLabel_->getString() != text) goalLabel_->setString(text);
    goalLabel_->setIsVisible(visible);
}

// Offers the arrows of the highest level the player can use. The first pass collects the
// candidates and finds that level, the second builds cells for it. False means no arrow template
// fits the player's level; true is also returned when arrows fit but none of them is available in
// the store, and then nothing is added.
bool GUIArenaBattleRatingAwardsWidget::addArrowsOffer_() {
    World& world = World::sharedInstance();
    int const kind = world.getSettings().get<"kindSetOfArrows">();
    int const level = world.user().getLevel();
    std::vector<int> arrows;
    int best = 0;
    for (auto const& [id, tpl] : world.getItemTpls()) {
        if (tpl.get<"kindId">() != kind || tpl.get<"level">() > level) continue;
        // The first candidate sets the starting value, later ones can raise it. At player level 12
        // with arrows of levels 5, 10, 10 and 15, the 15 is left out above, best ends at 10 and
        // the second pass shows the two of level 10.
        best = arrows.empty() ? tpl.get<"level">() : std::max(best, tpl.get<"level">());
        arrows.push_back(id);
    }
    if (arrows.empty()) return false;
    auto row = arenaFrame(LayoutRow);
    for (int id : arrows) {
        if (world.getItemTplById(id)->get<"level">() != best) continue;
        auto cell = GUIItemCell::itemCell(kCellBackground, "battleRating",
                                          GUICell::defaultOverlayImageFileName());
        cell->setCell(id, 0);
        // The store offer is taken from the cell, so setCell has to come first. Cells whose offer
        // is not available are dropped with the loop variable.
        NpcItem const& offer = cell->getNpcItem();
        if (Gui::Store::isItemAvailable(offer, offer.get<"npcId">(), 0, {}, 0, level, {}, false,
                                           true))
            row->addWidget(cell);
    }
    if (row->getWidgetCount() == 0) return true;
    auto column = arenaFrame(LayoutColumn);
    auto title = GUILabel::labelWithString(Morvik::translate("Купить стрелы"),
                                           "static/data/font/large.fnt", 0, 0, false);
    title->setColor(Gui::Default::Color("standart"));
    // Added before the title so that the title stands above the row.
    column->addWidget(row);
    column->addWidget(title);
    rewardsFrame_->addWidget(column);
    return true;
}

// The award must have at least one item, since the first is read without a check; updateWidgets
// ensures this through awardOf. Other items of the award are not shown.
void GUIArenaBattleRatingAwardsWidget::addFiveStarPanel_(BattleRatingAward const& award) {
    World& world = World::sharedInstance();
    auto panel = GUIFrame::frame();
    panel->setLayout(LayoutColumn, int(XY(10)));
    panel->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    panel->setIsAutoHeight(true);
    panel->setWidth(rewardsFrame_->getClientWidth());
    int const margin = int(XY(10));
    // Set before the text view is made, because the view takes its width from the panel's client
    // width, which the margins reduce.
    panel->setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8)) {
        skin->setOpacity(128, true);
        panel->addTileset(skin);
    }
    auto heading = GUILabel::labelWithString(Morvik::translate("Награда за 5 звёзд:"),
                                             "static/data/font/normal_bold.fnt", 0, 0, false);
    heading->setColor(Gui::Default::Color("standart"));
    auto cell = GUIItemCell::itemCell(kCellBackground, "", GUICell::defaultOverlayImageFileName());
    auto const& first = *award.get<"items">().begin();
    cell->setCell(first.first, 0);
    cell->setQuantity(first.second);

    std::string text;
    // The source texts leave a brace open after the style name; the number and the closing brace
    // are added here, one line per award kind. A zero amount adds nothing.
    auto const line = [&text](char const* source, double value) {
        if (value != 0) text += Morvik::translate(source) + " " + awardNumber(value) + "}\n";
    };
    line("Опыт {expnorm ", award.get<"exp">());
    line("Доблесть {honornorm ", award.get<"honor">());
    line("Героизм {honor2norm ", award.get<"honor2">());
    auto const& reputations = award.get<"reputations">();
    // A single reputation goes on one line with its caption, several get a caption line of their
    // own. The size counts the award's entries, including ids that the lookup below does not find.
    if (reputations.size() == 1) text += Morvik::translate("Репутация") + " ";
    if (reputations.size() > 1) text += Morvik::translate("Репутации:") + "\n";
    for (auto const& [id, amount] : reputations)
        if (auto const* reputation = world.getReputationById(id))
            text += "<b>" + RichText::escape(reputation->get<"title">()) + "</b> " +
                    Utils::itoa(amount) + "\n";
    if (!text.empty()) {
        auto view = GUICustomRichTextView::customRichText(
            engine::Size(float(panel->getClientWidth()), 0));
        TextDecoration look;
        look.fontFace = "static/data/font/normal.fnt";
        look.align = 2;
        look.color = Gui::Default::Color("standart");
        view->pushDecoration(look);
        view->setText(text, 0, false);
        panel->addWidget(view);
    }
    // The text view went in first, so from the top the panel shows heading, item and text.
    panel->addWidget(cell);
    panel->addWidget(heading);
    rewardsFrame_->addWidget(panel);
}

void GUIArenaBattleRatingAwardsWidget::updateWidgets(TaskVO const* task) {
    // A call before init_construct has no frame to fill and does nothing.
    if (!rewardsFrame_) return;
    rewardsFrame_->removeAllWidgets();
    if (!task) {
        setIsVisible(false);
        return;
    }
    setIsVisible(true);
    if (task->getFinished()) {
        // The assign time of the finished task serves as the end of the countdown; 0 means none is
        // given, and the next 05:00 is worked out instead.
        nextTaskTime_ = task->getAssignTime();
        countdownRunning_ = true;
        if (nextTaskTime_ == 0)
            nextTaskTime_ = nextBattleMasterTask(Morvik::Network::Default::getTime(),
                                                 World::sharedInstance().getTimeZoneOffset());
        // While the countdown runs, the offer of arrows replaces the goals and their award. Once
        // the time has passed, the code below goes on with the finished task.
        if (updateGoalLabelIfNeed()) {
            addArrowsOffer_();
            updateLayout();
            return;
        }
    }
    std::vector<GoalVO const*> goals;
    for (auto const& [id, goal] : task->getGoals()) goals.push_back(&goal);
    auto const order = [](GoalVO const* goal) {
        TaskGoal const* article = goal->getArticle();
        return article ? article->get<"order">() : 0;
    };
    // The stable sort keeps goals of equal order in the order of the task's own container; a goal
    // without a template counts as order 0.
    std::stable_sort(goals.begin(), goals.end(),
                     [&order](GoalVO const* a, GoalVO const* b) { return order(a) < order(b); });
    std::size_t current = 0;
    bool noneReached = true;
    // Searches from the end for the furthest goal reached. The test comes before the decrement, so
    // the unsigned index stops at 0 and an empty list is skipped.
    for (std::size_t i = goals.size(); i-- > 0;)
        if (goals[i]->getReached()) {
            current = i;
            noneReached = false;
            break;
        }
    // The default text, which stays when the loop below finds no further goal with an award.
    setGoalLabel_(Morvik::translate("Вы достигли максимальной награды"), true);
    if (task->getFinished()) {
        setGoalLabel_("", false);
    } else {
        auto const awardOf = [](GoalVO const* goal) -> BattleRatingAward const* {
            TaskGoal const* article = goal->getArticle();
            BattleRatingAward const* award =
                article ? Detail::getBattleRatingAwardPtr(*article) : nullptr;
            // An award without items counts as none, which also meets the need of
            // addFiveStarPanel_ for a first item.
            return award && !award->get<"items">().empty() ? award : nullptr;
        };
        if (!goals.empty())
            if (BattleRatingAward const* award = awardOf(goals.back())) addFiveStarPanel_(*award);
        bool labelSet = false;
        bool metAward = false;
        bool stopped = false;
        // noneReached here means that the next awarded goal is the one to describe. With goals 0
        // and 1 of five reached, the loop starts at 1, which merely sets the flag, and goal 2
        // writes the label. With no goal reached, goal 0 writes it at once. With the last goal
        // reached the loop ends after setting the flag, and the default text stays.
        for (std::size_t i = current; i < goals.size() && !stopped; ++i) {
            if (!awardOf(goals[i])) continue;
            metAward = true;
            if (noneReached && !labelSet) {
                // The template exists here, since awardOf gives null without one.
                TaskGoal const& article = *goals[i]->getArticle();
                std::string const& description = article.get<"description">();
                if (description.empty()) {
                    setGoalLabel_("", false);
                } else {
                    std::string text =
                        Morvik::translate("Для получения следующей звезды необходимо:") + "\n" +
                        description;
                    // A nonzero goalCounterHint adds the progress: a hint "Wins", a count of 3 and
                    // a goalCounterHint of 10 give "(Wins: 3/10)".
                    if (article.get<"goalCounterHint">() != 0) {
                        text += "\n" + Morvik::format("(%s: %s/%s)", article.get<"goalHint">(),
                                                      Utils::itoa(goals[i]->getCount()),
                                                      Utils::itoa(article.get<"goalCounterHint">()));
                        stopped = true;
                    }
                    setGoalLabel_(text, true);
                }
                labelSet = true;
            } else {
                noneReached = true;
            }
        }
        // Goals remain but neither they nor the current one have an award, so the text about the
        // highest award would be wrong and is hidden.
        if (!stopped && current + 1 < goals.size() && !metAward) setGoalLabel_("", false);
    }
    // The layout must run first, as it gives the frame the height of its tallest child. The
    // children then drop their auto height and take that height, so the panels match.
    rewardsFrame_->updateLayout();
    for (auto const& child : rewardsFrame_->getWidgets())
        if (auto* frame = dynamic_cast<GUIFrame*>(child.get())) {
            frame->setIsAutoHeight(false);
            frame->setHeight(rewardsFrame_->getClientHeight());
        }
    updateLayout();
}

bool GUIArenaBattleRatingAwardsWidget::updateGoalLabelIfNeed() {
    if (!countdownRunning_) return false;
    double const left = nextTaskTime_ - Morvik::Network::Default::getTime();
    // A remaining time of exactly 0 still counts as running.
    if (left >= 0) {
        setGoalLabel_(Morvik::format(Morvik::translate("До следующего задания Мастера Сражений:\n %s"),
                                     Utils::secondsToStr(Gui::Arena::secondsUntil(nextTaskTime_), false, 2)),
                      true);
        return true;
    }
    // The label is cleared once and the flag dropped, so later updates return at the top and leave
    // alone any text that updateWidgets sets.
    setGoalLabel_("", false);
    countdownRunning_ = false;
    return false;
}

void GUIArenaBattleRatingAwardsWidget::clientUpdate(float dt) {
    updateGoalLabelIfNeed();
    GUIFrame::clientUpdate(dt);
}
