// What the crew's accepted requests write into the sea battle: the model
// holds nothing of a request before the server's yes.
#include "battle/commands/ServCmd.h"

#include "app/bus/Model.h"
#include "battle/sea/SeaFightMediator.h"
#include "battle/sea/SeaFightModel.h"

namespace {

// A missing key reads as 0, so callers can't tell it from a sent 0.
int sentInt(ServCmd const& cmd, char const* key) {
    core::Amf const* value = cmd.getSentData().find(key);
    return value ? int(*value) : 0;
}

// The acceptance picture, a little below the middle of the GUI.
void showAccepted(char const* picture) {
    EventData data;
    data["picture"] = std::string(picture);
    SeaFightMediator::shared()->showMessage(data, true);
}

} // namespace

SeaFightSetFireCmd::~SeaFightSetFireCmd() = default;
SeaFightSetShieldCmd::~SeaFightSetShieldCmd() = default;
SeaFightSetTurnCmd::~SeaFightSetTurnCmd() = default;
SeaFightRecommendCmd::~SeaFightRecommendCmd() = default;

// The guard keeps a repeated answer from appending the part twice. Once fireParts_ holds a part,
// setRecommedationTraget ignores further orders to a gunner until newRound empties the list.
void SeaFightSetFireCmd::result() {
    if (getResulted()) return;
    auto const& model = SeaFightModel::shared();
    model->addFirePart(sentInt(*this, "part"));
    SeaFightMediator::shared()->targetsVisible(false);
    SeaFightMediator::shared()->unsetAllRecommendations();
    model->updateRoleControls();
    // Only remembered here: the item is counted and taken from the bag when the next newRound
    // finds this value non-zero.
    model->setGunnerAmmo(sentInt(*this, "ammo"));
    showAccepted("target");
    ServCmd::result();
}

// Works as the fire request does, but with shieldParts_, whose first entry closes the defender to
// further orders this round.
void SeaFightSetShieldCmd::result() {
    if (getResulted()) return;
    auto const& model = SeaFightModel::shared();
    model->addShieldPart(sentInt(*this, "part"));
    SeaFightMediator::shared()->shieldsVisible(false);
    SeaFightMediator::shared()->unsetAllRecommendations();
    model->updateRoleControls();
    showAccepted("defence");
    ServCmd::result();
}

// The way stays in the model until newRound sets it back to 0. A way of 1 shows "left"; every
// other value shows "right".
void SeaFightSetTurnCmd::result() {
    if (getResulted()) return;
    int const way = sentInt(*this, "way");
    SeaFightModel::shared()->setTurnWay(way);
    SeaFightMediator::shared()->wheelEnable(false);
    showAccepted(way == 1 ? "left" : "right");
    ServCmd::result();
}

// The sent "id" names the crew member just ordered, who is taken off the list before the target is
// refreshed and Evt 94 is scheduled.
void SeaFightRecommendCmd::result() {
    if (getResulted()) return;
    auto const& model = SeaFightModel::shared();
    model->removeTeammateById(sentInt(*this, "id"));
    model->updateRecommendationTarget();
    Model::sharedInstance()->scheduleEvent(static_cast<Evt>(94), EventData{});
    ServCmd::result();
}
