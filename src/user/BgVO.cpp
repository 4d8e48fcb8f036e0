/*
 * Holds a battleground's state as read from the server's object and lets single participants and
 * attributes be changed afterwards. Participants are found by nick with a linear search, whereas
 * roles come from a separate nick index that deserialize fills. Template, phase and role records
 * are looked up by id through the value object ports on each call, so a missing record shows up as
 * null or false.
 */
#include "user/BgVO.h"

#include "templates/ProgressionTemplates.h"
#include "templates/QueueTemplates.h"
#include "user/ValueObjectPorts.h"

BgUser::BgUser(core::Amf const& amf) : BaseUser(amf) {
    setRoleId(Morvik::MakeAmf::Detail::readKey<int>(amf, "roleId"));
    setScore(Morvik::MakeAmf::Detail::readKey<int>(amf, "score"));
    setUnbound(Morvik::MakeAmf::Detail::readKey<bool>(amf, "unbound"));
}

// Valid from the start, whichever keys the object turns out to have.
BgVO::BgVO(core::Amf const& amf) : valid_(true) {
    deserialize(amf);
}

void BgVO::deserialize(core::Amf const& amf) {
    if (amf.isset("phaseId")) setPhaseId(static_cast<int>(amf["phaseId"]));
    if (amf.isset("tplId")) setTplId(static_cast<int>(amf["tplId"]));
    if (amf.isset("phaseFinishTime"))
        setPhaseFinishTime(static_cast<double>(amf["phaseFinishTime"]));
    if (amf.isset("winnerTeam")) setWinnerTeam(static_cast<int>(amf["winnerTeam"]));
    if (amf.isset("team")) setTeam(static_cast<int>(amf["team"]));
    if (amf.isset("users")) setUsers(AmfLongMap<BgUser>(amf["users"]));
    if (amf.isset("attrs")) setAttrs(AmfMap<double>(amf["attrs"]));
    // Entries are added or overwritten but never removed, so a nick that is missing from a later
    // user list keeps its last known role.
    for (auto const& [key, user] : getUsers()) rolesByNick_[user.getNick()] = user.getRoleId();
}

// Walks the stored map itself to hand out a changeable participant. The pointer is for immediate
// use, as replacing the user list ends it.
BgUser* BgVO::findUserByNick(std::string const& nick) {
    for (auto& [key, user] : Users_)
        if (user.getNick() == nick) return &user;
    return nullptr;
}

void BgVO::setAreaByNick(std::string const& nick, int areaId) {
    if (BgUser* user = findUserByNick(nick)) user->set<18>(areaId);
}

void BgVO::addScoreByNick(std::string const& nick, int delta) {
    // Added as unsigned because signed overflow is undefined; a sum past the int range wraps
    // around instead.
    if (BgUser* user = findUserByNick(nick))
        user->setScore(static_cast<int>(static_cast<unsigned>(user->getScore()) +
                                        static_cast<unsigned>(delta)));
}

void BgVO::setUnboundByNick(std::string const& nick, bool unbound) {
    if (BgUser* user = findUserByNick(nick)) user->setUnbound(unbound);
}

void BgVO::addAttr(std::string const& name, double value) {
    // A name not seen before starts at 0, so the first call stores the value itself.
    Attrs_[name] += value;
}

double BgVO::getAttr(std::string const& name) const {
    auto it = Attrs_.find(name);
    return it == Attrs_.end() ? 0 : it->second;
}

// Returning a pointer keeps an unknown nick (null) apart from a known one whose role id is 0.
int const* BgVO::findRoleIdByNick(std::string const& nick) const {
    auto it = rolesByNick_.find(nick);
    return it == rolesByNick_.end() ? nullptr : &it->second;
}

BgRole const* BgVO::getRoleByNick(std::string const& nick) const {
    int const* role = findRoleIdByNick(nick);
    return role == nullptr ? nullptr : Morvik::User::findBgRole(*role);
}

// Goes from the phase id to the phase record, then to the attribute it names; a phase id of 0 or
// an unloaded phase gives null.
Attr const* BgVO::getCurPhaseAttr() const {
    if (getPhaseId() == 0) return nullptr;
    BgPhase const* phase = Morvik::User::findBgPhase(getPhaseId());
    return phase == nullptr ? nullptr : Morvik::User::findAttrByName(phase->get<"attr">());
}

bool BgVO::isAncientCapital() const {
    BgPhase const* phase = Morvik::User::findBgPhase(getPhaseId());
    return phase != nullptr && phase->get<"panelType">() == "ancientCapital";
}

BgTpl const* BgVO::getArticle() const {
    return Morvik::User::findBgTpl(getTplId());
}

bool BgVO::getDenyDropOrSellItems() const {
    BgTpl const* tpl = getArticle();
    return tpl != nullptr && tpl->get<"denyDropOrSellItems">();
}
