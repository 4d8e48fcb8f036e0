// The item and achievement tags: an item's title in its quality colour that
// opens the item information (or the auction) with the item hint, the item
// cells, and an achievement's title with the hint that lists its parts. GL
// thread only.
#include "gui/richtext/AchievementOrders.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/TagArgs.h"

#include "app/text/Utils.h"
#include "gui/core/Defaults.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/AchievementTemplates.h"
#include "templates/TaskTemplates.h"
#include "world/World.h"

#include <algorithm>
#include <vector>

namespace {

// The quality colour of the template, else the fallback.
engine::Color3B qualityColor(ItemTpl const& tpl, engine::Color3B const& fallback) {
    // An unknown quality id gives null here. The item tags pass the current text colour as the
    // fallback, so such an item is drawn in the colour of the words around it.
    Quality const* quality = World::sharedInstance().getQualityById(tpl.get<"quality">());
    return quality ? engine::Color3B(quality->getColor()) : fallback;
}

// Goes under "altdata" in a title's area data, where it becomes the hint. processUserItemTag adds
// an "itemId" to the map before using it.
EventData itemHint(int itemTplId) {
    return {{"type", std::string("cell")}, {"itemTplId", itemTplId}};
}

} // namespace

namespace RichText {

// Orders by level, then by id: level 3 id 9 comes before level 5 id 2. An unknown id answers false
// both ways and so counts as equal to everything, which is no consistent order for a sort: with x
// unknown, level 5 equals x and x equals level 3, yet 3 is before 5. Sort with it only after the
// unknown ids are taken out, as sortedValues does.
bool tasksIdsSortFunc(int a, int b) {
    World const& world = World::sharedInstance();
    Task const* ta = world.getTaskById(a);
    Task const* tb = world.getTaskById(b);
    if (!ta || !tb) return false;
    if (ta->get<"level">() != tb->get<"level">()) return ta->get<"level">() < tb->get<"level">();
    return ta->get<"id">() < tb->get<"id">();
}

// The same scheme with the "order" field in place of the level, and the same need to keep unknown
// ids out of the sorted range.
bool achievementsIdsSortFunc(int a, int b) {
    World const& world = World::sharedInstance();
    Achievement const* aa = world.getAchievementById(a);
    Achievement const* ab = world.getAchievementById(b);
    if (!aa || !ab) return false;
    if (aa->get<"order">() != ab->get<"order">()) return aa->get<"order">() < ab->get<"order">();
    return aa->get<"id">() < ab->get<"id">();
}

namespace {

// Ids with a record first, sorted; the others after them in map order.
std::vector<int> sortedValues(AmfLongMap<int> const& ids, bool (*before)(int, int),
                              bool (*known)(int)) {
    // Only the map's values count; its keys are dropped and duplicate values stay. With 7 at level
    // 5, 99 unknown and 3 at level 2, the values 7, 99, 3 are partitioned to 7, 3, 99 and then
    // sorted to 3, 7, 99.
    std::vector<int> values;
    for (auto const& [key, id] : ids) values.push_back(id);
    // The split marks the end of the known ids. The sort must stop there because the comparators
    // give no usable order for unknown ones, and the stable partition is what keeps those in map
    // order.
    auto const split = std::stable_partition(values.begin(), values.end(), known);
    std::stable_sort(values.begin(), split, before);
    return values;
}

// A named function, like knownAchievement, because sortedValues takes its test as a plain function
// pointer.
bool knownTask(int id) {
    return World::sharedInstance().getTaskById(id) != nullptr;
}

bool knownAchievement(int id) {
    return World::sharedInstance().getAchievementById(id) != nullptr;
}

} // namespace

std::vector<int> sortedTaskIds(AmfLongMap<int> const& ids) {
    return sortedValues(ids, tasksIdsSortFunc, knownTask);
}

std::vector<int> sortedAchievementIds(AmfLongMap<int> const& ids) {
    return sortedValues(ids, achievementsIdsSortFunc, knownAchievement);
}

// The result is mark-up, one part per line: description "Win", task "A" and sub-achievement "B"
// give "Win", then "A" and "B" in bold on lines of their own. The titles are escaped so that a
// bracket in one cannot open a tag; the description is passed on as it is, so mark-up in it works.
std::string achievementCellDescription(Achievement const& achievement) {
    World const& world = World::sharedInstance();
    std::string description = achievement.get<"description">();
    // A chained achievement shows its description alone, without tasks or sub-achievements.
    if (achievement.get<"chained">()) return description;
    // Tasks come before sub-achievements. Ids without a record were sorted to the end and are
    // skipped here, leaving no blank line.
    for (int id : sortedTaskIds(achievement.get<"tasksIds">()))
        if (Task const* task = world.getTaskById(id))
            description += "\n<b>" + RichText::escape(task->get<"title">()) + "</b>";
    for (int id : sortedAchievementIds(achievement.get<"subAchievementsIds">()))
        if (Achievement const* sub = world.getAchievementById(id))
            description += "\n<b>" + RichText::escape(sub->get<"title">()) + "</b>";
    return description;
}

} // namespace RichText

// Takes the template id and an optional title. Without arguments it returns false and draws
// nothing; an unknown id still returns true, because the "item not found" text has been drawn in
// the tag's place.
bool GUICustomRichTextView::processItemTag(GUIFrame* frame, RichTextWidgets, TagArgs const& args) {
    if (args.empty()) return false;
    int const id = RichText::readInt(args[0]);
    ItemTpl const* tpl = World::sharedInstance().getItemTplById(id);
    if (!tpl) {
        processBlocks(frame, "item not found");
        return true;
    }
    // A second argument replaces the template's title even when it is empty; processAucItemTag
    // differs and falls back to the template's title then.
    std::string const& title = args.size() >= 2 ? args[1] : tpl->get<"title">();
    title_(frame, title, fresh_(qualityColor(*tpl, getDecoration().color)),
           {{"tag", std::string("iteminfo")}, {"itemTplId", id}, {"altdata", itemHint(id)}});
    return true;
}

bool GUICustomRichTextView::processItemQuestTag(GUIFrame*, RichTextWidgets, TagArgs const&) {
    return true;
}

// This tag and processItemPicTag share itemCell_ and differ only in the cell picture they pass.
bool GUICustomRichTextView::processItemIconTag(GUIFrame* frame, RichTextWidgets,
                                               TagArgs const& args) {
    return itemCell_(frame, args, "static/data/gui/bank/cell_small.png");
}

bool GUICustomRichTextView::processItemPicTag(GUIFrame* frame, RichTextWidgets,
                                              TagArgs const& args) {
    return itemCell_(frame, args, "static/data/gui/bottom/bottom_cell.png");
}

// After the id, the word "auc" and a title may come in either order: 12, auc, Sword and 12, Sword,
// auc both show "Sword" and open the auction, while 12, Sword opens the item information.
// Arguments after the third are ignored.
bool GUICustomRichTextView::processAucItemTag(GUIFrame* frame, RichTextWidgets,
                                              TagArgs const& args) {
    int const id = args.empty() ? 0 : RichText::readInt(args[0]);
    bool auction = false;
    std::string title;
    for (std::size_t i = 1; i < 3 && i < args.size(); ++i) {
        std::string word = args[i];
        // Trimming works on a copy, since the arguments are const. It lets "auc" match with blanks
        // around it, and turns a title of blanks into an empty one, which the template's title
        // then replaces.
        Utils::trim(word);
        if (word == "auc")
            auction = true;
        else
            title = std::move(word);
    }
    ItemTpl const* tpl = World::sharedInstance().getItemTplById(id);
    // Unlike processItemTag, an unknown item leaves no text at all. With no arguments the id is 0
    // and takes the same lookup.
    if (!tpl) return true;
    if (title.empty()) title = tpl->get<"title">();
    title_(frame, title, fresh_(qualityColor(*tpl, getDecoration().color)),
           {{"tag", std::string(auction ? "auction" : "iteminfo")},
            {"itemTplId", id},
            {"altdata", itemHint(id)}});
    return true;
}

// For one particular item rather than its template: the title comes from the template and cannot
// be overridden, and the second argument is the item's own id, kept as text.
bool GUICustomRichTextView::processUserItemTag(GUIFrame* frame, RichTextWidgets,
                                               TagArgs const& args) {
    if (args.empty()) return true;
    int const id = RichText::readInt(args[0]);
    std::string const itemId = RichText::dataArg(RichText::argAt(args, 1));
    ItemTpl const* tpl = World::sharedInstance().getItemTplById(id);
    if (!tpl) {
        processBlocks(frame, "item not found");
        return true;
    }
    // The item's own id has to be in both maps: the one in the hint serves the hint, the one
    // beside the tag goes with the tap.
    EventData hint = itemHint(id);
    hint["itemId"] = itemId;
    title_(frame, tpl->get<"title">(), fresh_(qualityColor(*tpl, getDecoration().color)),
           {{"tag", std::string("iteminfo")},
            {"itemTplId", id},
            {"itemId", itemId},
            {"altdata", hint}});
    return true;
}

// Both failures, no argument and an unknown achievement, return before anything is drawn.
bool GUICustomRichTextView::processAchievTag(GUIFrame* frame, RichTextWidgets,
                                             TagArgs const& args) {
    if (args.empty()) return false;
    World const& world = World::sharedInstance();
    Achievement const* achievement = world.getAchievementById(RichText::readInt(args[0]));
    if (!achievement) return false;
    std::string const description = RichText::achievementCellDescription(*achievement);
    // These fields are nested as "customData" of a "simpleCell" hint, because an achievement has
    // no item template for a "cell" hint to name. The description is already mark-up with its part
    // titles escaped.
    EventData const custom{{"icon", achievement->get<"picture">()},
                           {"title", achievement->get<"title">()},
                           {"description", description},
                           {"reward", achievement->get<"impactDescription">()},
                           {"stars", achievement->get<"score">()},
                           {"id", achievement->get<"id">()}};
    title_(frame, achievement->get<"title">(), fresh_(Gui::Default::Color("title")),
           {{"tag", std::string("achievement")},
            {"achievId", achievement->get<"id">()},
            {"altdata", EventData{{"type", std::string("simpleCell")}, {"customData", custom}}}});
    return true;
}
