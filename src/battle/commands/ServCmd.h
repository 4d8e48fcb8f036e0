// ServCmd: a fight request that is itself a battle command: when all its
// queues reach it, it sends its message through the server session, and it
// ends once, on the reply that carries its "seq" (`result` on a true
// "status", else `fault`), or at once with `fault` when the session refuses
// to send it. The creators build each request's message and class; the fight
// screens and the fight model add them to the queues. GL thread.
#pragma once

#include "amf/Amf.h"
#include "battle/commands/BaseCmd.h"

#include <memory>
#include <string>

class ServCmd : public BaseCmd {
public:
    ServCmd(std::string name, core::Amf const& data);

    int getSeq() const { return seq_; }
    void setSeq(int seq) { seq_ = seq; }
    // The message: "cmd" and the request's arguments.
    core::Amf const& getSentData() const { return sentData_; }

    void start() override;
    void execute() override { BaseCmd::execute(); }
    // Success and failure; both end the command as BaseCmd::result does.
    void result() override;
    virtual void fault();
    // The reply with this request's "seq" (CommandsManager::onEventReceived).
    void setReply(std::shared_ptr<BaseEvent> const& reply);

    static std::shared_ptr<ServCmd> createCastSpell(int srcType, int srcId, int targetId);
    static std::shared_ptr<ServCmd> createCastSpell(int srcType, std::string const& srcId,
                                                    int targetId);
    static std::shared_ptr<ServCmd> createDragonLevelUp(int level);
    static std::shared_ptr<ServCmd> createFightSwitchToDragon();
    static std::shared_ptr<ServCmd> createFightUnbind();
    static std::shared_ptr<ServCmd> createCompleteTurn();
    static std::shared_ptr<ServCmd> createFightChangePoint(int linkId);
    static std::shared_ptr<ServCmd> createFightReady();
    static std::shared_ptr<ServCmd> createFightSetObserve(int persId);
    static std::shared_ptr<ServCmd> createFightSetTarget(int persId, int team);
    static std::shared_ptr<ServCmd> createSummonDragon();
    static std::shared_ptr<ServCmd> createSeaFightSetFireCmd(int part, int ammo);
    static std::shared_ptr<ServCmd> createSeaFightSetShieldCmd(int part);
    static std::shared_ptr<ServCmd> createSeaFightSetTurnCmd(int way);
    static std::shared_ptr<ServCmd> createSeaFightRecommendCmd(int id, int part, int ammo);
    static std::shared_ptr<ServCmd> createSeaFightRepairCmd(int hole);

private:
    int seq_ = 0;
    core::Amf sentData_;
};

// The land battle's requests: made outside a running fight, one is neither
// queued nor sent.
class FightServCmd : public ServCmd {
public:
    using ServCmd::ServCmd;
    bool isActual() override;
};

// The requests that only send and end, each built with (command name,
// message); those that act on their reply are in FightRequests.h.
#define MORVIK_FIGHT_REQUEST_CLASSES(C)                                                            \
    C(DragonLevelUpCmd)                                                                            \
    C(FightSwitchToDragonCmd)                                                                      \
    C(FightUnbindCmd)
// The hole is closed by the server's pushed repair, for the whole crew.
#define MORVIK_SEA_REQUEST_CLASSES(C) C(SeaFightRepairCmd)

#define MORVIK_DECLARE_REQUEST_(Class, Base)                                                       \
    class Class : public Base {                                                                    \
    public:                                                                                        \
        using Base::Base;                                                                          \
    };
#define MORVIK_DECLARE_FIGHT_REQUEST_(Class) MORVIK_DECLARE_REQUEST_(Class, FightServCmd)
#define MORVIK_DECLARE_SEA_REQUEST_(Class) MORVIK_DECLARE_REQUEST_(Class, ServCmd)
MORVIK_FIGHT_REQUEST_CLASSES(MORVIK_DECLARE_FIGHT_REQUEST_)
MORVIK_SEA_REQUEST_CLASSES(MORVIK_DECLARE_SEA_REQUEST_)
#undef MORVIK_DECLARE_FIGHT_REQUEST_
#undef MORVIK_DECLARE_SEA_REQUEST_
#undef MORVIK_DECLARE_REQUEST_

// The crew's requests that change the sea battle once the server accepts
// them (battle/sea/SeaFightRequests.cpp): the player's shot, shield, steering
// order and a captain's order. A refused one changes nothing.
#define MORVIK_SEA_ACCEPTED_CLASSES(C)                                                             \
    C(SeaFightSetFireCmd)                                                                          \
    C(SeaFightSetShieldCmd)                                                                        \
    C(SeaFightSetTurnCmd)                                                                          \
    C(SeaFightRecommendCmd)
#define MORVIK_DECLARE_SEA_ACCEPTED_(Class)                                                        \
    class Class : public ServCmd {                                                                 \
    public:                                                                                        \
        using ServCmd::ServCmd;                                                                    \
        ~Class() override;                                                                         \
        void result() override;                                                                    \
    };
MORVIK_SEA_ACCEPTED_CLASSES(MORVIK_DECLARE_SEA_ACCEPTED_)
#undef MORVIK_DECLARE_SEA_ACCEPTED_
