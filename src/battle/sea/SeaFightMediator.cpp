/*
 * Turns the sea battle's calls into calls on the installed view and into sounds. The view is
 * looked up again in each method that needs it, and a missing one makes the scene part a no-op.
 * Teams arrive as numbers and are turned into own or enemy side by own_, which asks the model, so
 * the model's team has to be set before calls that name a team. The mediator itself holds just the
 * sound player; the view lives in a slot of its own.
 */
#include "battle/sea/SeaFightMediator.h"

#include "app/audio/AudioEffectsPlayer.h"
#include "app/platform/XY.h"
#include "app/text/Utils.h"
#include "battle/sea/SeaFightModel.h"

#include <boost/format.hpp>

namespace {

std::shared_ptr<SeaFightMediator>& mediatorInstance() {
    static std::shared_ptr<SeaFightMediator> mediator;
    return mediator;
}

// Separate from the mediator's slot, so resetSharedInstance leaves the view installed for the next
// mediator.
std::shared_ptr<SeaFightView>& installedView() {
    static std::shared_ptr<SeaFightView> view;
    return view;
}

// Ship parts, shield buttons and targets are numbered from 1 to this, so the loops below start at
// 1 and include it.
constexpr int kPieces = 3;

} // namespace

// Returns a reference to the slot itself, which becomes null on resetSharedInstance; a caller that
// needs the mediator for longer must copy the pointer.
std::shared_ptr<SeaFightMediator> const& SeaFightMediator::shared() {
    auto& mediator = mediatorInstance();
    if (!mediator) mediator = std::make_shared<SeaFightMediator>();
    return mediator;
}

void SeaFightMediator::resetSharedInstance() {
    mediatorInstance().reset();
}

std::shared_ptr<SeaFightModel> const& SeaFightMediator::model() {
    return SeaFightModel::shared();
}

void SeaFightMediator::setView(std::shared_ptr<SeaFightView> view) {
    installedView() = std::move(view);
}

SeaFightView* SeaFightMediator::view() {
    return installedView().get();
}

SeaFightMediator::SeaFightMediator() : sounds_(std::make_unique<AudioEffectsPlayer>()) {}

// Defined here because the unique_ptr needs the complete AudioEffectsPlayer to delete it, and the
// header only declares that class.
SeaFightMediator::~SeaFightMediator() = default;

void SeaFightMediator::clear() {
    sounds_->resetSounds();
}

void SeaFightMediator::playSound(std::string const& title) {
    sounds_->playSoundByTitle(title);
}

void SeaFightMediator::playGunSound() {
    playSound("seafight_shot");
}

bool SeaFightMediator::own_(int team) const {
    return team == model()->getTeam();
}

// Works on its own copy of the data and overwrites any "x" and "y" in it with the computed place.
void SeaFightMediator::showMessage(EventData data, bool lower) {
    auto* v = view();
    if (!v) return;
    auto const [width, height] = v->guiSize();
    data["x"] = width * 0.5;
    data["y"] = height * 0.5 + (lower ? double(XY(240)) : 0.0);
    v->showMessage(data);
}

void SeaFightMediator::setShips(int playerShipTplId, int enemyShipTplId) {
    if (auto* v = view()) v->setShips(playerShipTplId, enemyShipTplId);
}

void SeaFightMediator::showGun(int gun) {
    if (auto* v = view()) v->setGunState(true, gun, "active", true);
}

// Builds the name of the gun's animation state: result 2 gives "impact_2", while 0 and 4 give
// "undershot_" or "overflight_" with a random number from 1 to 3. The shot is heard even without a
// view.
void SeaFightMediator::fire(int team, int gun, int result) {
    bool const miss = result == 0 || result == 4;
    char const* name = result == 0 ? "undershot" : result == 4 ? "overflight" : "impact";
    int const number = miss ? Utils::getRandom(1, 3) : result;
    playGunSound();
    if (auto* v = view())
        v->setGunState(own_(team), gun, (boost::format("%s_%d") % name % number).str(), false);
}

void SeaFightMediator::blow(int team, int part, int dmg, bool colorize) {
    // Each part owns three consecutive flashes: part 1 has 1 to 3, part 2 has 4 to 6, part 3 has 7
    // to 9.
    int const flash = part * 3 - Utils::getRandom(0, 2);
    SeaFightView::Point at{0.0, 0.0};
    // The view returns where the flash was shown, and the damage number is placed there.
    if (auto* v = view()) at = v->activateBlow(own_(team), flash);
    EventData data;
    data["dmg"] = dmg;
    data["x"] = at.first;
    data["y"] = at.second;
    data["colorize"] = colorize;
    showDamage(data);
}

void SeaFightMediator::showDamage(EventData const& data) {
    if (auto* v = view()) v->showDamage(data);
}

void SeaFightMediator::dots(AmfLongMap<int> const& damages) {
    auto* v = view();
    if (!v) return;
    for (auto const& [team, damage] : damages) {
        if (damage == 0) continue;
        // The number is shown at shield 2 of the side concerned; if the view has no position for
        // it, that team's entry is skipped.
        auto const at = v->shieldPosition(own_(team), 2);
        if (!at) continue;
        EventData data;
        data["dmg"] = damage;
        data["x"] = at->first;
        data["y"] = at->second;
        data["dot"] = true;
        v->showDamage(data);
    }
}

// The destroyed flag matters for the own side only; an enemy shield is shown the same way in both
// cases.
void SeaFightMediator::shield(int team, int part, bool destroyed) {
    auto* v = view();
    if (!v) return;
    if (own_(team))
        v->reflectShield(part, destroyed);
    else
        v->activateEnemyShield(part);
}

void SeaFightMediator::setActiveShields(std::list<int> const& parts) {
    if (auto* v = view())
        for (int part : parts) v->activateShield(part);
}

void SeaFightMediator::resetShields() {
    if (auto* v = view())
        for (int i = 1; i <= kPieces; ++i) v->emptyShield(i);
}

// A team missing from the record keeps the holes it shows, and entries of teams other than the two
// in battle are ignored.
void SeaFightMediator::setHoles(AmfLongMap<AmfLongMap<int>> const& holes) {
    int const team = model()->getTeam();
    if (auto it = holes.find(team); it != holes.end()) updateHoles(team, it->second);
    int const opp = model()->getOppTeam();
    if (auto it = holes.find(opp); it != holes.end()) updateHoles(opp, it->second);
}

void SeaFightMediator::updateHoles(int team, AmfLongMap<int> const& holes) {
    for (auto const& [hole, value] : holes) setHole(team, hole, value);
    // Runs once after the whole list, so the engineer's holes are refreshed with the new states
    // already in the view.
    if (model()->imEngeneer())
        if (auto* v = view()) v->updateHolesEnabled();
}

void SeaFightMediator::setHole(int team, int hole, int value) {
    static char const* const names[] = {"damp", "small", "medium", "large", "empty"};
    // The bounds check protects the index into the five names.
    if (value < 0 || value > 4) return;
    if (auto* v = view()) v->setHoleState(own_(team), hole, names[value]);
}

void SeaFightMediator::shieldsVisible(bool visible) {
    if (auto* v = view())
        for (int i = 1; i <= kPieces; ++i)
            v->setPieceVisible(SeaFightView::Piece::ShieldButton, i, visible);
}

void SeaFightMediator::targetsVisible(bool visible) {
    if (auto* v = view())
        for (int i = 1; i <= kPieces; ++i)
            v->setPieceVisible(SeaFightView::Piece::Target, i, visible);
}

void SeaFightMediator::holesEnable(bool enabled) {
    auto* v = view();
    if (!v) return;
    v->setHolesEnabled(enabled);
    // Switching on is followed by the engineer's own refresh; switching off needs none.
    if (enabled && model()->imEngeneer()) v->updateHolesEnabled();
}

void SeaFightMediator::hideShipControl() {
    if (auto* v = view()) v->hideShipControl();
}

// Disabling also hides the ship control, but enabling does not bring it up.
void SeaFightMediator::wheelEnable(bool enabled) {
    auto* v = view();
    if (!v) return;
    v->setWheelEnabled(enabled);
    if (!enabled) hideShipControl();
}

void SeaFightMediator::setRecommendShield(int button) {
    if (auto* v = view()) v->setPieceRecommended(SeaFightView::Piece::ShieldButton, button, true);
}

void SeaFightMediator::setRecommendTarget(int target) {
    if (auto* v = view()) v->setPieceRecommended(SeaFightView::Piece::Target, target, true);
}

// Recommendations are set one at a time, and several can be marked together, so all six marks are
// taken off here.
void SeaFightMediator::unsetAllRecommendations() {
    auto* v = view();
    if (!v) return;
    for (int i = 1; i <= kPieces; ++i) {
        v->setPieceRecommended(SeaFightView::Piece::ShieldButton, i, false);
        v->setPieceRecommended(SeaFightView::Piece::Target, i, false);
    }
}
