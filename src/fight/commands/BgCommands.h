// The battleground commands: each pushed battleground event keeps the
// player's battleground record (BgVO, held by UserVO) up to date and tells
// the windows through a queued event on Model. They are urgent and sit in no
// queue, so each plays the moment it arrives, in a battle or not, and ends
// at the end of its start. GL thread.
#pragma once

#include "app/bus/Evt.h"
#include "battle/commands/BaseCmd.h"

#include <memory>
#include <string>

// Scheduled on Model ({} unless a key is named).
inline constexpr Evt EvtBgFinished = static_cast<Evt>(77);
inline constexpr Evt EvtBgLeft = static_cast<Evt>(78);
inline constexpr Evt EvtBgPhaseStarted = static_cast<Evt>(79);
inline constexpr Evt EvtBgAttrAdded = static_cast<Evt>(80); // {"key": the attribute's name}
inline constexpr Evt EvtBgMembersChanged = static_cast<Evt>(81);

class BgCmd : public BaseCmd {
public:
    BgCmd(std::string name, std::shared_ptr<BaseEvent> event);
    void start() final;

protected:
    // The command's own work; the command results after it.
    virtual void apply() = 0;
};

#define MORVIK_BG_COMMAND_CLASSES(C)                                                               \
    C(BgInfoCmd)          /* "bgInfo": a new record; closes "battles" (Evt 317) */                 \
    C(BgFinishCmd)        /* "bgFinish": finished; the fight's result now; Evt 77 */               \
    C(BgPhaseStartedCmd)  /* "bgPhaseStarted": read into the record; Evt 79 */                     \
    C(BgAddScoreCmd)      /* "bgAddScore" {"nick", "value"}: Evt 81 */                             \
    C(BgMemberUpdatedCmd) /* "bgMemberUpdated" {"nick", "areaId"}: Evt 81 */                       \
    C(BgAddAttrCmd)       /* "bgAddAttr": one attribute added to; Evt 80 */                        \
    C(BgLeaveCmd)         /* "bgLeave" {"nick"}: the member left; Evt 78 */

#define MORVIK_DECLARE_BG_COMMAND_(Class)                                                          \
    class Class : public BgCmd {                                                                   \
    public:                                                                                        \
        using BgCmd::BgCmd;                                                                        \
                                                                                                   \
    private:                                                                                       \
        void apply() override;                                                                     \
    };
MORVIK_BG_COMMAND_CLASSES(MORVIK_DECLARE_BG_COMMAND_)
#undef MORVIK_DECLARE_BG_COMMAND_
