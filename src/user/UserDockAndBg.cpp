// The player model's dock, party, battleground and fight results: the
// accessors and the expression answers that read them.
#include "messages/records/PartyRecords.h"
#include "templates/QueueTemplates.h"
#include "user/BgVO.h"
#include "user/DockVO.h"
#include "user/FightResultsCL.h"
#include "user/UserVO.h"
#include "user/UserVOImpl.h"
#include "user/ValueObjectPorts.h"

namespace {

// The phase's panel type decides, not the phase id itself. An invalid or finished battleground
// answers false before any phase is looked up, and so does a phase id without a record.
bool bgPhasePanelIs(BgVO const& bg, char const* panel) {
    if (!bg.isValid() || bg.getFinished()) return false;
    BgPhase const* phase = Morvik::User::findBgPhase(bg.getPhaseId());
    return phase != nullptr && phase->get<"panelType">() == panel;
}

} // namespace

DockVO& UserVO::getDock() {
    return impl_->dock;
}
DockVO const& UserVO::getDock() const {
    return impl_->dock;
}
int UserVO::getDockId() const {
    return impl_->dock.getId();
}
int UserVO::getDockTplId() const {
    return impl_->dock.getDockTplId();
}
int UserVO::getDockState() const {
    return impl_->dock.getState();
}

PartyVO& UserVO::getParty() {
    return impl_->party;
}
PartyVO const& UserVO::getParty() const {
    return impl_->party;
}
// A party with an empty id counts as no party, so null comes back even if items are still stored.
// The result points into the party's own item map and must not be kept past a change of that map.
PartyItem const* UserVO::getPartyItemById(std::string const& id) const {
    auto const& party = impl_->party;
    if (party.getId().empty()) return nullptr;
    auto const it = party.getItems().find(id);
    return it == party.getItems().end() ? nullptr : &it->second;
}
// Players are matched by exact nickname; null is nobody.
bool UserVO::isMe(BaseUser const* user) const {
    return user != nullptr && user->getNick() == impl_->nick;
}

// Assigns into the existing object, so references taken earlier from getBg show the new contents.
void UserVO::setBg(BgVO const& bg) {
    impl_->bg = bg;
}
BgVO& UserVO::getBg() {
    return impl_->bg;
}
BgVO const& UserVO::getBg() const {
    return impl_->bg;
}
bool UserVO::isBgWellPhase() const {
    return bgPhasePanelIs(impl_->bg, "wellFightPanel");
}
bool UserVO::isBgSeaFightPhase() const {
    return bgPhasePanelIs(impl_->bg, "seaFightPanel");
}
bool UserVO::isBgCaptureTheFlag() const {
    return bgPhasePanelIs(impl_->bg, "ancientCapitalPanel");
}
// Unlike the three tests above this does not depend on the phase: the ban holds for as long as the
// battleground is valid and unfinished.
bool UserVO::isBgDenySellItems() const {
    BgVO const& bg = impl_->bg;
    return bg.isValid() && !bg.getFinished() && bg.getDenyDropOrSellItems();
}
int UserVO::getBgTplId() const {
    return impl_->bg.getTplId();
}
bool UserVO::getBgFinished() const {
    return impl_->bg.getFinished();
}
// None means that the nickname has no role, which keeps it distinct from a role whose id is 0.
boost::optional<int> UserVO::getBgRoleByNick(std::string const& nick) const {
    BgRole const* role = impl_->bg.getRoleByNick(nick);
    if (role == nullptr) return boost::none;
    return role->get<"id">();
}

FightResultsCL& UserVO::getMutableFightResults() {
    return impl_->fightResults;
}
