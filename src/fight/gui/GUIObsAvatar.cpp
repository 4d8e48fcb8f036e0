// GUIObsAvatar and GUIObsAvatarsPad. GL thread only.
#include "fight/gui/GUIObsAvatar.h"

#include "amf/Amf.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "battle/FightUserVO.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/ServCmd.h"
#include "fight/gui/EffectIconsRow.h"
#include "fight/gui/GUIEffectsList.h"
#include "fight/gui/GUITeamUser.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "templates/BotTpl.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

// The nick, else the monster's title; the player's own dragon by the
// dragon's nick, else its template's title.
std::string fighterName(FightUserVO const& fighter) {
    if (fighter.isMyDragon()) {
        DragonVO const* dragon = World::sharedInstance().user().getDragonVO();
        // With no dragon record the name is empty; the fighter's own nick below is not tried as a
        // substitute.
        if (!dragon) return {};
        if (!dragon->getNick().empty()) return dragon->getNick();
        BotTpl const* tpl = dragon->getArticle();
        return tpl ? tpl->get<"title">() : std::string();
    }
    if (!fighter.getNick().empty()) return fighter.getNick();
    BotTpl const* tpl = fighter.getBotArticle();
    return tpl ? tpl->get<"title">() : std::string();
}

} // namespace

// ---- GUIObsAvatar ----

GUIObsAvatar::GUIObsAvatar(bool observedSide)
    : GUIFrame(int(XY(420)), int(XY(234))), observedSide_(observedSide) {}

GUIObsAvatar::~GUIObsAvatar() = default;

// The order matters: the effects row must exist before the last call, because
// createTargetRenderer() goes through clear(), which uses effectsList_ without a check.
void GUIObsAvatar::init_construct() {
    GUIFrame::init_construct();
    setClientMargin(int(XY(8)), int(XY(8)), int(XY(8)), int(XY(48)));
    setLayout(LayoutColumn, int(XY(8)));
    addTileset(
        Tileset::tilesetWithPattern(0, "static/data/gui/tilesets/general/frames/panel_yellow_", 8));

    title_ = GUILabel::labelWithString(Morvik::translate("Вы наблюдаете за:"),
                                       "static/data/font/small_bold.fnt", getWidth(), 1, false);
    title_->setColor(Gui::Default::Color("title"));
    title_->setIsPined(true);
    title_->setPosition(getClientLeft() + getClientWidth() / 2, getHeight() - int(XY(8)),
                        AnchorCenterX | AnchorTop);
    // Pushes on the title arrive in onWidgetAction() and count as a tap on the fighter's row.
    title_->setDelegate(this, 0);
    addWidget(title_, 0);

    effectsRow_ = GUIFrame::frame(getClientWidth(), int(XY(70)));
    effectsRow_->setLayout(LayoutRow, 0);
    effectsRow_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    EffectIconsRow parts = addEffectIconsRow(*effectsRow_, this);
    leftArrow_ = parts.leftArrow;
    rightArrow_ = parts.rightArrow;
    buffRow_ = parts.buffRow;
    effectsList_ = parts.effectsList;
    listPanel_ = parts.listPanel;
    // The list takes what the two arrows and the two gaps leave. A row with 400 units inside, no
    // spacing and arrows of 30 each gives a list of 340.
    listPanel_->setWidthAndHeight(effectsRow_->getClientWidth() -
                                      2 * effectsRow_->getLayoutSpace() - leftArrow_->getWidth() -
                                      rightArrow_->getWidth(),
                                  effectsRow_->getClientHeight());
    addWidget(effectsRow_, 0);

    closeButton_ = GUISpriteButton::buttonWithName("static/data/gui/fight/obsAvatarCloseBtn.png");
    closeButton_->setIsPined(true);
    // It sticks out of the panel's inner side.
    if (observedSide_)
        closeButton_->setPosition(getWidth(), getHeight() - int(XY(6)), AnchorLeft | AnchorTop);
    else
        closeButton_->setPosition(0, getHeight() - int(XY(6)), AnchorRight | AnchorTop);
    closeButton_->setDelegate(this, 0);
    addWidget(closeButton_, 0);
    updateLayout();

    FightModel const& model = *FightModel::shared();
    // A panel built while a duel is already being watched takes its fighter from the model at
    // once. If the model has none, the panel starts without a row. The hint is not set on this
    // path, only in setUser().
    createTargetRenderer(observedSide_ ? model.getObsInfo() : model.getObsOppInfo());
}

// Swaps the shown row for one of the given fighter. A null fighter returns before clear(), so the
// row already shown stays. clear() has to come first: it releases the previous fighter's hold on
// effectsList_ and empties that list, which updateEffects() then fills for the new one. Run later,
// it would wipe the new icons and remove the new row.
void GUIObsAvatar::createTargetRenderer(std::shared_ptr<FightUserVO> const& fighter) {
    if (!fighter) return;
    clear();
    // Targetable, with health numbers, without a frame; the height of 0 lets the row size itself.
    fighterRow_ = GUITeamUser::teamUser(fighter->getId(), true, true, false, 0);
    // Needed even for a fresh row: resizeWidth() also stretches the overlay that catches the taps.
    fighterRow_->resizeWidth(getClientWidth());
    addWidget(fighterRow_, 0);
    updateLayout();
    // The icon list is attached to the record the model holds under this id, since clear() later
    // looks up the same id to detach it.
    if (auto again = FightModel::shared()->getUsers().getUser(fighter->getId())) {
        again->setAvatarEffIcons(effectsList_);
        again->updateEffects();
    }
}

// The hint is set after the row is built because clear(), called on the way, switches the hint
// off. A null fighter changes nothing.
void GUIObsAvatar::setUser(std::shared_ptr<FightUserVO> const& fighter) {
    createTargetRenderer(fighter);
    if (!fighter) return;
    setAltData({{"type", std::string("fightUser")},
                {"persId", fighter->getId()},
                {"nick", fighterName(*fighter)}});
    setIsAltEnabled(true);
    setIsTransparent(false);
}

// Can be called repeatedly: without a row it only switches off the hint and empties the icons. It
// needs init_construct() to have run.
void GUIObsAvatar::clear() {
    if (fighterRow_) {
        // Detach before the row is dropped, as the row is what remembers the fighter's id.
        // Otherwise that fighter would keep a list that now serves somebody else. A fighter
        // already gone from the model has nothing to detach.
        if (auto fighter = FightModel::shared()->getUsers().getUser(fighterRow_->getFighterId()))
            fighter->setAvatarEffIcons(nullptr);
        removeWidget(fighterRow_);
        fighterRow_.reset();
        updateLayout();
    }
    setIsAltEnabled(false);
    effectsList_->clearEffects();
}

void GUIObsAvatar::setCanRemove(bool canRemove) {
    closeButton_->setIsVisible(canRemove);
}

// The row applies its own conditions, so a title push outside a fight does nothing.
void GUIObsAvatar::mouseClickHandler() {
    if (fighterRow_) fighterRow_->onMouseClick();
}

void GUIObsAvatar::removeClickHandler() {
    core::Amf options(core::Amf::Map{});
    options["urgent"] = true;
    // Fighter 0 means observing nobody. The panel does not hide itself here; that is left to
    // charUnloaded() or the pad's clear().
    CommandsManager::shared()->addSyncCmd(ServCmd::createFightSetObserve(0), options, {});
}

void GUIObsAvatar::showBuffsList_() {
    // There is nothing to list before the row of icons is built or while no fighter is shown.
    if (!buffRow_ || !fighterRow_) return;
    if (auto const gui = World::sharedInstance().gui())
        gui->showBuffList(buffRow_->getBuffs(), false, fighterRow_->getFighterId());
}

// The title and the close button both register with id 0, so senders are told apart by pointer.
// The base class gets the event in every case, handled or not.
void GUIObsAvatar::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && sender == closeButton_.get())
        removeClickHandler();
    else if (evt == EvtWidgetPush && sender == title_.get())
        mouseClickHandler();
    else if (evt == EvtWidgetPush && sender == listPanel_.get())
        showBuffsList_();
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

// ---- GUIObsAvatarsPad ----

GUIObsAvatarsPad::GUIObsAvatarsPad() = default;

GUIObsAvatarsPad::~GUIObsAvatarsPad() = default;

void GUIObsAvatarsPad::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutStretchRow, 0);
    setClientMargin(int(XY(20)), 0, int(XY(20)), 0);
    setIsAutoHeight(true);
    ally_ = GUIObsAvatar::obsAvatar(true);
    enemy_ = GUIObsAvatar::obsAvatar(false);
    // Both panels are added once and start hidden; later calls only switch their visibility and
    // refill them.
    for (auto const& avatar : {ally_, enemy_}) {
        avatar->setIsVisible(false);
        addWidget(avatar, 0);
    }
}

std::shared_ptr<GUIObsAvatar> const&
GUIObsAvatarsPad::getAvatarByUser(FightUserVO const& fighter) const {
    // The side alone decides, so each side shows one fighter at a time and the next to load there
    // replaces the one before.
    return fighter.isFriend() ? ally_ : enemy_;
}

// Fills the panel of the fighter's side before showing it, then lays the pad out again, since
// visibility has changed. An id the model does not know is ignored.
void GUIObsAvatarsPad::charLoading(int fighterId) {
    auto fighter = FightModel::shared()->getUsers().getUser(fighterId);
    if (!fighter) return;
    auto const& avatar = getAvatarByUser(*fighter);
    // Only a fighter marked as observed gets the button that ends the observation.
    avatar->setCanRemove(fighter->isObserved());
    avatar->setUser(fighter);
    avatar->setIsVisible(true);
    updateLayout();
}

// Hides the panel but keeps its row and its icon link; those go with the next setUser() or with
// clear().
void GUIObsAvatarsPad::charUnloaded(int fighterId) {
    FightModel const& model = *FightModel::shared();
    if (!model.inFight() || !model.getSelfInfo()) return;
    if (auto fighter = model.getUsers().getUser(fighterId)) {
        getAvatarByUser(*fighter)->setIsVisible(false);
        updateLayout();
    }
}

// Unlike charUnloaded(), this works whatever the state of the fight, and it also drops the rows
// and detaches the icons from their fighters.
void GUIObsAvatarsPad::clear() {
    for (auto const& avatar : {ally_, enemy_}) {
        avatar->clear();
        avatar->setIsVisible(false);
    }
}
