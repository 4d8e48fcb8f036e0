/*
 * Fills each fighter control with its three attack buttons and, for two of them, the dragon
 * buttons. Every init_construct lets the base class set up first, then walks a fixed array of
 * names, turns each into an id through the world's settings and creates a button; the position in
 * the array also decides the side of the hint. The dragon buttons are made before that loop and
 * placed after it, and placed again on resize because their positions depend on the control's
 * width.
 */
#include "fight/gui/controls/GUIFighterControls.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "battle/FightModel.h"
#include "fight/gui/controls/GUIDragonButtons.h"
#include "fight/gui/controls/GUIFightAttackButton.h"
#include "templates/FeatureSettings.h"
#include "templates/SpellTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr Evt EvtTutorialStep = static_cast<Evt>(100);

int fightConst(char const* group, char const* name) {
    return World::sharedInstance().getFightConstValue(group, name);
}

// Code 0 for a name the settings lack.
int dragonformCode(char const* name) {
    auto const& codes = World::sharedInstance().getDragonformSettings().get<"spellPersonalId">();
    auto it = codes.find(name);
    return it == codes.end() ? 0 : it->second;
}

} // namespace

// The switch and the dragon button, made before the attack buttons; in the
// wide arrangement pinned outside the row, either side of the centre.
static void makeDragonButtons(GUIFightBaseControl& control,
                              std::shared_ptr<GUIDragonformButton>& switcher,
                              std::shared_ptr<GUIDragonButton>& dragon) {
    bool const compact = control.getIsCompact();
    switcher = GUIDragonformButton::dragonformButton(compact ? GUIFightAttackButton::HintLeft
                                                             : GUIFightAttackButton::HintNone);
    switcher->setIsVisible(false);
    dragon = GUIDragonButton::dragonButton();
    dragon->setIsVisible(false);
    if (!compact) {
        switcher->setIsPined(true);
        dragon->setIsPined(true);
    }
    control.addWidget(switcher, 0, 1);
    control.addWidget(dragon, 0, 1);
}

static void placeDragonButtons(GUIFightBaseControl& control, GUIWidget* switcher,
                               GUIWidget* dragon) {
    // In the compact arrangement the buttons are not pinned and take their place from the layout,
    // so no position is set.
    if (control.getIsCompact()) return;
    // Both buttons sit 450 units from the centre: taking xy(n) as n, a width of 1200 puts the
    // switch at 1050 and the dragon button at 150. Where they end up depends on the current width,
    // so a resize must repeat this.
    int const half = control.getWidth() / 2;
    if (switcher) switcher->setPosition(half + xy(450), control.getClientBottom(), 36);
    if (dragon) dragon->setPosition(half - xy(450), control.getClientBottom(), 40);
}

// The hint positions of buttons 1, 2 and 3: left; above or left; right or left.
static int hintOf(GUIFightBaseControl const& control, int index) {
    // The index counts from 0, so button 1 is index 0. The compact arrangement puts every hint on
    // the left.
    if (index == 0 || control.getIsCompact()) return GUIFightAttackButton::HintLeft;
    return index == 1 ? GUIFightAttackButton::HintTop : GUIFightAttackButton::HintRight;
}

// ---- The character ----

GUIFightPersControl::~GUIFightPersControl() = default;

void GUIFightPersControl::init_construct() {
    GUIFightBaseControl::init_construct();
    makeDragonButtons(*this, dfSwitcher_, dragonButton_);
    char const* const stands[] = {"defend", "attack", "magic"};
    for (int i = 0; i < 3; ++i)
        getButton(GUIPersAttackButton::persAttackButton(fightConst("standType", stands[i]),
                                                        hintOf(*this, i)));
    // Valid only after the loop has made the buttons; the first one belongs to the first name in
    // the array, defend.
    pointerButton_ = attackButtons_[0];
    placeDragonButtons(*this, dfSwitcher_.get(), dragonButton_.get());
    // The listener sits on the application-wide Model and not on the fight model; clear is its
    // counterpart and takes it off.
    Model::sharedInstance()->addEventListener(EvtTutorialStep, this);
}

// An entry with key 12 and stand id 3 gives 12 to the button whose stand has id 3. If two entries
// name the same stand, the later key overwrites the earlier one. Buttons of another type or
// without a stand are passed over.
void GUIFightPersControl::setNextStands() {
    for (auto const& [srcId, standId] : FightModel::shared()->getNextStands())
        for (auto const& button : attackButtons_) {
            auto* pers = dynamic_cast<GUIPersAttackButton*>(button.get());
            if (pers && pers->getStand() && pers->getStand()->get<"id">() == standId) {
                pers->setSrcId(static_cast<int>(srcId));
                break;
            }
        }
    // The base version runs last, when the buttons already carry their new source ids.
    GUIFightBaseControl::setNextStands();
}

void GUIFightPersControl::setCurrentStand(FightStand const* stand) {
    GUIFightBaseControl::setCurrentStand(stand);
}

void GUIFightPersControl::clear() {
    GUIFightBaseControl::clear();
    Model::sharedInstance()->removeEventListener(EvtTutorialStep, this);
}

void GUIFightPersControl::onResize(int width, int height) {
    // The base goes first, so the placement that follows works with the updated size.
    GUIFightBaseControl::onResize(width, height);
    placeDragonButtons(*this, dfSwitcher_.get(), dragonButton_.get());
}

void GUIFightPersControl::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The pointer appears only for the step coded fight2 and a player of level 1. The event goes
    // on to the base class in either case.
    if (evt == EvtTutorialStep && sender == Model::sharedInstance().get() &&
        getEventData<std::string>(data, "code", "") == "fight2" &&
        World::sharedInstance().user().getLevel() == 1 && pointerButton_)
        pointerButton_->showPointer(true);
    GUIFightBaseControl::onEvent(evt, sender, data);
}

// ---- The summoned dragon ----

GUIFightDragonControl::~GUIFightDragonControl() = default;

// This control has no dragon buttons of its own, so unlike its two siblings it needs no placement
// step and no resize handling.
void GUIFightDragonControl::init_construct() {
    GUIFightBaseControl::init_construct();
    char const* const attacks[] = {"attack", "bite", "magic"};
    for (int i = 0; i < 3; ++i)
        getButton(GUIDragonAttackButton::dragonAttackButton(
            fightConst("spellDragonPersonalId", attacks[i]), hintOf(*this, i)));
}

// ---- The dragon form ----

GUIDragonformControl::~GUIDragonformControl() = default;

void GUIDragonformControl::init_construct() {
    GUIFightBaseControl::init_construct();
    makeDragonButtons(*this, dfSwitcher_, dragonButton_);
    // The names match those of the dragon control, but the ids come from the dragon-form settings.
    // A name missing there still gets a button, with code 0.
    char const* const attacks[] = {"attack", "bite", "magic"};
    for (int i = 0; i < 3; ++i)
        getButton(GUIDragonformAttackButton::dragonformAttackButton(dragonformCode(attacks[i]),
                                                                    hintOf(*this, i)));
    placeDragonButtons(*this, dfSwitcher_.get(), dragonButton_.get());
}

void GUIDragonformControl::onResize(int width, int height) {
    GUIFightBaseControl::onResize(width, height);
    placeDragonButtons(*this, dfSwitcher_.get(), dragonButton_.get());
}
