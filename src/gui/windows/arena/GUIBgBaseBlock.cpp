// GUIBgBaseBlock and the text rules the battleground blocks share. GL thread.
#include "gui/windows/arena/GUIBgBaseBlock.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/QueueRecords.h"
#include "messages/records/SkillRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/ProgressionTemplates.h"
#include "templates/QueueTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace Gui::Arena {

// The fraction is cut toward zero, so 10.9 seconds left gives 10. A moment already past gives zero
// or a negative number, so callers must accept both.
int secondsUntil(double when) {
    double const left = std::trunc(when - Morvik::Network::Default::getTime());
    // NaN has to be caught before the clamp, which would let it through to an undefined conversion
    // to int. The ±2.0e9 limits fit a 32-bit int.
    if (std::isnan(left)) return 0;
    return int(std::clamp(left, -2.0e9, 2.0e9));
}

// The text goes into the markup unescaped, so a caller with free text must escape it first.
std::string sysBold(std::string const& text, int colour) {
    return "<b>{sys " + text + ", " + Utils::intToHexStr(colour) + "}</b>";
}

} // namespace Gui::Arena

namespace {

constexpr int kBrown = 0x4F321E;
constexpr int kDarkRed = 0xA80000;

template <class Map> int lookupOr0(Map const& map, int key) {
    auto const it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

UserQueue const* queueEntry(int queueId) {
    return World::sharedInstance().user().getQueueById(queueId);
}

// A null entry gives a null template, so a non-null template proves that the entry exists too.
// Callers that test only the template before reading the entry depend on this.
QueueTpl const* queueTemplate(UserQueue const* entry) {
    return entry ? World::sharedInstance().getQueueTplById(entry->get<"queueTplId">()) : nullptr;
}

std::string groupBound(int level) {
    return Morvik::format("<b>{sys %i, %s}</b>", level, Utils::intToHexStr(kBrown));
}

} // namespace

GUIBgBaseBlock::GUIBgBaseBlock(int width, int queueId) : queueId(queueId) {
    setWidthAndHeight(width, 0);
}

// Team counts come first: a key of teamInfo is returned if the template has a group starting there
// whose range holds the player's level. With a group 20 to 29 and level 25 the key is 20. Without
// team counts, an instance queue uses the level itself and other queues search the template's
// groups.
int GUIBgBaseBlock::getBgLevelGroupKey(int queueId) {
    UserQueue const* entry = queueEntry(queueId);
    QueueTpl const* tpl = queueTemplate(entry);
    if (!tpl) return -1;
    int const level = World::sharedInstance().user().getLevel();
    auto const& groups = tpl->get<"levelGroups">();
    auto const& teams = entry->get<"teamInfo">();
    if (!teams.empty()) {
        for (auto const& [key, counts] : teams) {
            auto const group = groups.find(key);
            if (group != groups.end() && key <= level && level <= group->second) return key;
        }
        // Once the entry has team counts, there is no fall back to the template's groups, because
        // getQueueLength would look up the resulting key in those same team counts.
        return -1;
    }
    // Here the key is an exact level rather than the start of a range.
    if (tpl->get<"instanceTplId">() != 0) return level;
    for (auto const& [low, high] : groups)
        if (low <= level && level <= high) return low;
    return -1;
}

// The ids come out in the iteration order of the team map, and queueLengthInfo builds its text
// from that order.
std::vector<int> GUIBgBaseBlock::getTeamsByQueueTplId(int queueTplId) {
    std::vector<int> out;
    for (auto const& [id, team] : World::sharedInstance().getQueueTeams())
        if (team.getQueueTplId() == queueTplId) out.push_back(id);
    return out;
}

// The template and entry decide what `id` means: a team id when team counts exist, a faction kind
// when the template splits by kind, and nothing for dice and plain queues. Missing data of any
// sort counts as 0.
int GUIBgBaseBlock::getQueueLength(int queueId, int id) {
    int const key = getBgLevelGroupKey(queueId);
    UserQueue const* entry = queueEntry(queueId);
    QueueTpl const* tpl = queueTemplate(entry);
    if (!tpl) return 0;
    // Dice queues keep one total under a named counter. This test must precede the key check,
    // since a dice queue without a matching level group would otherwise report 0.
    if (tpl->get<"diceTplId">() != 0) {
        auto const& info = entry->getStringInfo();
        auto const it = info.find("playersCnt");
        return it == info.end() ? 0 : it->second;
    }
    if (key < 0) return 0;
    auto const& teams = entry->get<"teamInfo">();
    if (!teams.empty()) {
        auto const group = teams.find(key);
        return group == teams.end() ? 0 : lookupOr0(group->second, id);
    }
    if (tpl->get<"kind">()) {
        auto const& kinds = entry->get<"kindInfo">();
        auto const group = kinds.find(key);
        return group == kinds.end() ? 0 : lookupOr0(group->second, id);
    }
    return lookupOr0(entry->getInfo(), key);
}

// The goal is stored first because applyHilight reads it. The bid block's version dereferences its
// pointer widget, so call this only after init_construct.
void GUIBgBaseBlock::setHilight(TargetObjectVO const& target) {
    hilight = target;
    applyHilight();
}

// The entry is looked up again on each call instead of being cached, so a queue that has gone is
// seen as null.
UserQueue const* GUIBgBaseBlock::entry_() const {
    return queueEntry(queueId);
}

QueueTpl const* GUIBgBaseBlock::template_() const {
    return queueTemplate(entry_());
}

std::shared_ptr<GUICustomRichTextView> GUIBgBaseBlock::makeLine_(int width) {
    auto line = GUICustomRichTextView::customRichText(engine::Size(float(width), 0));
    TextDecoration decoration = line->getDecoration();
    decoration.color = {32, 32, 0};
    line->pushDecoration(decoration);
    return line;
}

// An entry with a start time leaves the line untouched, because applyCountdownLine_ writes it in
// that case. The two conditions exclude each other, so both can share one line.
void GUIBgBaseBlock::applySearchLine_(GUICustomRichTextView& line) const {
    UserQueue const* entry = entry_();
    if (entry && entry->get<"startTime">() <= 0)
        line.setText(Morvik::translate("Идет поиск соперников"), 0, false);
}

void GUIBgBaseBlock::applyCountdownLine_(GUICustomRichTextView& line, double& lastShownSeconds,
                                         bool force) const {
    UserQueue const* entry = entry_();
    if (!entry || entry->get<"startTime">() <= 0) return;
    int const seconds = Gui::Arena::secondsUntil(entry->get<"startTime">());
    // The bid block calls this on its client updates, so an unchanged second returns before any
    // text is built. A forced call still stores the value for the next comparison.
    if (!force && double(seconds) == lastShownSeconds) return;
    lastShownSeconds = seconds;
    // The colour changes at ten whole seconds: 11 is still brown, while 10.9 seconds left is
    // truncated to 10 and shown in dark red.
    line.setText(Morvik::format(Morvik::translate("Попытка старта через %s"),
                                Gui::Arena::sysBold(Utils::secondsToStr(seconds, false, 2),
                                                    seconds <= 10 ? kDarkRed : kBrown)),
                 0, false);
}

std::string GUIBgBaseBlock::queueLengthText_() const {
    World& world = World::sharedInstance();
    int const own = world.user().getKind();
    int const mine = getQueueLength(queueId, own);
    QueueTpl const* tpl = template_();
    std::string const nobody = Morvik::format("%s", Morvik::translate("В очереди никого"));
    if (tpl && tpl->get<"kind">()) {
        int const sadar = world.getEnum("kind", "sadar");
        int const valor = world.getEnum("kind", "valor");
        // A player of any kind but sadar gets sadar as the other side.
        int const other = own == sadar ? valor : sadar;
        int const theirs = getQueueLength(queueId, other);
        // Both sides must be empty for the "nobody" text; with 3 against 0 both counts are shown.
        if (mine <= 0 && theirs <= 0) return nobody;
        auto const title = [&world](int kind) {
            auto const* record = world.getKindById(kind);
            return record ? RichText::escape(record->get<"empireTitle">()) : std::string();
        };
        auto const colour = [sadar](int kind) {
            return std::string(kind == sadar ? "0xA40001" : "0x385D83");
        };
        return Morvik::format(
            Morvik::translate("В очереди %s"),
            Morvik::format("<b>{sys %s, %s}: %i</b> / <b>{sys %s, %s} %i</b>", title(own),
                           colour(own), mine, title(other), colour(other), theirs));
    }
    if (mine >= 1) return Morvik::format(Morvik::translate("В очереди %s"), Utils::itoa(mine));
    return nobody;
}

std::string GUIBgBaseBlock::levelText_(std::string const& noGroupText) const {
    QueueTpl const* tpl = template_();
    if (!tpl) return {};
    if (tpl->get<"instanceTplId">() != 0) {
        int const key = getBgLevelGroupKey(queueId);
        // This covers the −1 of a failed group search as well as a level of 0.
        if (key < 1) return Morvik::translate("Уровень отсутствует");
        return Morvik::translate("Уровень") + " " + Gui::Arena::sysBold(Utils::itoa(key), kBrown);
    }
    int const level = World::sharedInstance().user().getLevel();
    auto const& groups = tpl->get<"levelGroups">();
    int low = 0;
    int high = 0;
    if (!groups.empty()) {
        auto found = std::find_if(groups.begin(), groups.end(), [level](auto const& group) {
            return group.first <= level && level <= group.second;
        });
        // A level outside all the groups shows the last one in map order. With groups 10–19 and
        // 20–29, level 35 gives 20–29. The empty check above makes std::prev valid.
        if (found == groups.end()) found = std::prev(groups.end());
        low = found->first;
        high = found->second;
    }
    if (low == 0 && high == 0) return noGroupText;
    return Morvik::format(Morvik::translate("Уровневая группа %s - %s"), groupBound(low),
                          groupBound(high));
}

bool GUIBgBaseBlock::hilightHolds_() const {
    // After clearData the queue id is 0 and could match a goal whose id is also 0, so it is ruled
    // out first.
    if (queueId == 0 || isSigned) return false;
    auto const& ids = hilight.getIds();
    return hilight.getId() == queueId || std::find(ids.begin(), ids.end(), queueId) != ids.end();
}

void Gui::Arena::showPointer(ActionPointer& pointer, std::string const& name) {
    if (name.empty()) {
        pointer.setIcon("");
        pointer.stopAnim();
        pointer.setIsVisible(false);
        return;
    }
    pointer.setIcon("static/data/gui/follow/" + name + "ActionIcon.png");
    pointer.playAnim();
    pointer.setIsVisible(true);
}

// A non-zero `teamId` only switches to the per-team text; its value picks no team, and all teams
// of the template are listed.
std::string Gui::Arena::queueLengthInfo(int queueId, int teamId, bool* twoKinds) {
    bool split = false;
    World& world = World::sharedInstance();
    UserQueue const* entry = world.user().getQueueById(queueId);
    if (entry)
        if (QueueTpl const* tpl = world.getQueueTplById(entry->get<"queueTplId">()))
            split = tpl->get<"kind">();
    // Written before the early return, so the caller's flag is set even without an entry, to
    // false.
    if (twoKinds) *twoKinds = split;
    if (!entry) return {};
    if (teamId != 0) {
        std::string text;
        bool first = true;
        for (int team : GUIBgBaseBlock::getTeamsByQueueTplId(entry->get<"queueTplId">())) {
            std::string const count = Utils::itoa(GUIBgBaseBlock::getQueueLength(queueId, team));
            // Each later count goes in front. Teams 1 and 2 with 4 and 5 players give "4" and then
            // "5/4".
            text = first ? count : count + "/" + text;
            first = false;
        }
        return text;
    }
    int const own = world.user().getKind();
    int const mine = GUIBgBaseBlock::getQueueLength(queueId, own);
    if (split) {
        int const sadar = world.getEnum("kind", "sadar");
        int const other = own == sadar ? world.getEnum("kind", "valor") : sadar;
        return Utils::itoa(mine) + "/" + Utils::itoa(GUIBgBaseBlock::getQueueLength(queueId, other));
    }
    return mine > 0 ? Utils::itoa(mine) : std::string();
}
