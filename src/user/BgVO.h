// BgVO: the battleground the player takes part in: the player's team, the
// current phase and when it ends, the template, whether it finished and who
// won, the participants (BgUser) and the named attributes. The player model
// holds one (UserVO::setBg replaces it whole on an announcement); the battle
// commands change it piece by piece; the status pads, the chat's user list
// and the expressions read it. GL thread only.
#pragma once

#include "amf/Amf.h"
#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "amf/MemberRecord.h"
#include "messages/BaseUser.h"

#include <map>
#include <string>

class Attr;
class BgPhase;
class BgRole;
class BgTpl;

#define MORVIK_BG_USER_PROPS(P)                                                                    \
    P(int, RoleId, nullptr)                                                                        \
    P(int, Score, nullptr)                                                                         \
    P(bool, Unbound, nullptr)

// A participant: the public record with the role, score and "unbound" flag.
class BgUser : public BaseUser {
public:
    BgUser() = default;
    // Missing keys read as 0 or false.
    explicit BgUser(core::Amf const& amf);

    MORVIK_PROPS(MORVIK_BG_USER_PROPS)
};

#define MORVIK_BG_VO_PROPS(P)                                                                      \
    P(int, Team, nullptr)                                                                          \
    P(int, PhaseId, nullptr)                                                                       \
    P(int, TplId, nullptr)                                                                         \
    P(double, PhaseFinishTime, nullptr)                                                            \
    P(bool, Finished, nullptr)                                                                     \
    P(int, WinnerTeam, nullptr)                                                                    \
    P(AmfLongMap<BgUser>, Users, nullptr)                                                          \
    P(AmfMap<double>, Attrs, nullptr)

class BgVO {
public:
    // No battleground: not valid, nothing set.
    BgVO() = default;
    // A valid state read from the announcement.
    explicit BgVO(core::Amf const& amf);

    // Reads each key only when the object has it; "finished" never.
    void deserialize(core::Amf const& amf);
    bool isValid() const { return valid_; }

    // On the first participant, in key order, with that nick; nothing when
    // none.
    void setAreaByNick(std::string const& nick, int areaId);
    void addScoreByNick(std::string const& nick, int delta);
    void setUnboundByNick(std::string const& nick, bool unbound);

    void addAttr(std::string const& name, double value);
    double getAttr(std::string const& name) const; // 0 when missing

    BgRole const* getRoleByNick(std::string const& nick) const;
    // The role id a nick had at the last read; none when unknown.
    int const* findRoleIdByNick(std::string const& nick) const;
    Attr const* getCurPhaseAttr() const;
    bool isAncientCapital() const;
    BgTpl const* getArticle() const;
    bool getDenyDropOrSellItems() const;

    MORVIK_PROPS(MORVIK_BG_VO_PROPS)

private:
    BgUser* findUserByNick(std::string const& nick);

    bool valid_ = false;
    std::map<std::string, int> rolesByNick_;
};
