// GUIBgBaseBlock: the base of the battleground blocks that the arena's queue
// information panel shows under a queue's description (the team, instance
// and bid blocks): the queue id, whether the player stands in the queue and
// the quest goal whose pointer leads to the join button. Its statics answer
// what several screens ask of a queue entry: the player's level-group key,
// the template's team ids and the number of players waiting. The protected
// helpers are the text rules the blocks share. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "user/QuestTargets.h"

#include <memory>
#include <string>
#include <vector>

class ActionPointer;
class GUICustomRichTextView;
class QueueTpl;
class UserQueue;

class GUIBgBaseBlock : public GUIFrame {
public:
    GUIBgBaseBlock(int width, int queueId);

    // The level group's lowest level in which the player counts; −1 when
    // none (or without entry or template).
    static int getBgLevelGroupKey(int queueId);
    // The team ids of the template, by id (not by their "order").
    static std::vector<int> getTeamsByQueueTplId(int queueTplId);
    // Players waiting: by team id, by faction kind or in all, as the entry
    // counts them.
    static int getQueueLength(int queueId, int id);

    void setHilight(TargetObjectVO const& target);
    virtual void applyHilight() = 0;
    virtual void init() = 0;
    virtual void setIsSigned(bool isSigned, int teamId) = 0;
    // Forgets the queue; the blocks empty their lines too.
    virtual void clearData() { queueId = 0; }
    virtual void updateQueue() = 0;

    int getQueueId() const { return queueId; }
    bool getIsSigned() const { return isSigned; }
    TargetObjectVO const& getHilight() const { return hilight; }

protected:
    UserQueue const* entry_() const;
    // The entry's template; null without either.
    QueueTpl const* template_() const;

    // A line of the block: rich text of that width in (32, 32, 0).
    static std::shared_ptr<GUICustomRichTextView> makeLine_(int width);
    // "Идет поиск соперников" while the entry has no start time.
    void applySearchLine_(GUICustomRichTextView& line) const;
    // The start-attempt countdown; rewrites only when the whole seconds
    // change, unless forced.
    void applyCountdownLine_(GUICustomRichTextView& line, double& lastShownSeconds,
                             bool force) const;
    std::string queueLengthText_() const;
    // The level line; `noGroupText` when the template has no group.
    std::string levelText_(std::string const& noGroupText) const;
    // The goal points at this queue and the player is not in it.
    bool hilightHolds_() const;

    int queueId;
    bool isSigned = false;
    TargetObjectVO hilight;
};

namespace Gui::Arena {
// The players waiting in the player's queue entry: per team from the
// greatest team id down ("5/4") for a team, own faction then the other for
// a faction split, else the count (empty for 0). `twoKinds`, when given,
// learns whether the template splits by faction.
std::string queueLengthInfo(int queueId, int teamId, bool* twoKinds = nullptr);
// Whole seconds from now to `when`, truncated and kept inside int.
int secondsUntil(double when);
// "<b>{sys text, colour}</b>".
std::string sysBold(std::string const& text, int colour);
// The goal pointer with the icon of that name ("mouse"), bobbing; an empty
// name hides it.
void showPointer(ActionPointer& pointer, std::string const& name);
} // namespace Gui::Arena
