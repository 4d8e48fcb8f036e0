// GUIFightTopControls. GL thread only.
#include "fight/gui/GUIFightTopControls.h"

#include "amf/Amf.h"
#include "app/bus/EventRead.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "battle/commands/CommandsManager.h"
#include "battle/commands/FightRequests.h"
#include "battle/commands/ServCmd.h"
#include "fight/gui/EffectIconsRow.h"
#include "fight/gui/GUIEffectsList.h"
#include "fight/gui/GUITeamUser.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUIBuffFrame.h"
#include "world/World.h"

namespace {

// These two only make checkObsBtnVisible() run again; neither changes the shown target.
constexpr Evt EvtFightObsNew = static_cast<Evt>(87);
constexpr Evt EvtFightObsEnd = static_cast<Evt>(42);
constexpr int kCentre = AnchorCenterX | AnchorCenterY;

// The text starts empty because aligning it needs a width; callers pass text and width together
// through setStringWithAlign.
std::shared_ptr<GUILabel> titleLabel(std::string const& font) {
    auto label = GUILabel::labelWithString("", font, 0, 1, false);
    label->setColor(Gui::Default::Color("title"));
    return label;
}

} // namespace

std::shared_ptr<GUIFightTopControls> GUIFightTopControls::topControls(std::string const& teamKey) {
    return Morvik::create<GUIFightTopControls>(teamKey);
}

GUIFightTopControls::GUIFightTopControls(std::string teamKey) : teamKey_(std::move(teamKey)) {}

GUIFightTopControls::~GUIFightTopControls() = default;

void GUIFightTopControls::init_construct() {
    GUIFrame::init_construct();
    // The qualified call skips this class's override, which lays out children that do not exist
    // yet.
    GUIFrame::setWidthAndHeight(int(XY(300)), int(XY(240)));
    addTileset(Tileset::tilesetWithPattern(
        0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8));
    // The margins must be set before any child is made, since the separator, the hint and the
    // target frame take their sizes and positions from the client area.
    setClientMargin(int(XY(8)), int(XY(8)), int(XY(8)), int(XY(48)));

    title_ = titleLabel("static/data/font/normal_bold.fnt");
    addWidget(title_, 0);
    separator_ = GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png",
                                               getClientWidth(), false);
    addWidget(separator_, 0);
    placeTitle_();

    // The hint and target frames share the client area and take turns: clear() opens the hint and
    // closes the target, createTargetRenderer() does the reverse.
    hintFrame_ = GUIFrame::frame(getClientWidth(), getClientHeight());
    hintFrame_->setLayout(LayoutColumn, 0);
    hintFrame_->setLayoutAnchor(kCentre);
    hintFrame_->setPosition(getClientLeft(), 0, AnchorDefault);
    hintLabel_ = titleLabel("static/data/font/small_bold.fnt");
    hintLabel_->setStringWithAlign(Morvik::translate(isMyTeam()
                                                         ? "Выберите цель из списка союзников"
                                                         : "Выберите цель из списка противников"),
                                   hintFrame_->getClientWidth(), 1, false);
    hintFrame_->addWidget(hintLabel_, 0);
    addWidget(hintFrame_, 0);

    // Width 0 with auto width leaves the width to the content; only the height follows the panel,
    // here and in setWidthAndHeight().
    targetFrame_ = GUIFrame::frame(0, getClientHeight());
    targetFrame_->setIsAutoWidth(true);
    targetFrame_->setClientMargin(int(XY(4)), int(XY(4)), int(XY(4)), int(XY(8)));
    targetFrame_->setLayout(LayoutColumn, int(XY(8)));
    targetFrame_->setLayoutAnchor(AnchorLeft | AnchorBottom);
    targetFrame_->setPosition(getClientLeft(), getClientBottom(), AnchorDefault);

    effectsRow_ = GUIFrame::frame(0, int(XY(70)));
    effectsRow_->setIsAutoWidth(true);
    effectsRow_->setLayout(LayoutRow, 0);
    effectsRow_->setLayoutAnchor(kCentre);
    // The parts are kept because onWidgetAction() recognises the list panel by its pointer and
    // switches the arrows.
    EffectIconsRow parts = addEffectIconsRow(*effectsRow_, this);
    leftArrow_ = parts.leftArrow;
    rightArrow_ = parts.rightArrow;
    buffRow_ = parts.buffRow;
    effectsList_ = parts.effectsList;
    listPanel_ = parts.listPanel;
    // This has to come after the target frame, the row and the arrows are stored: getBuffsWidth()
    // skips whatever is still null and would return too much.
    listPanel_->setWidthAndHeight(getBuffsWidth(), effectsRow_->getClientHeight());
    targetFrame_->addWidget(effectsRow_, 0);
    addWidget(targetFrame_, 0);
    targetFrame_->close();

    observeButton_ = GUISpriteButton::buttonWithName("static/data/gui/fight/button_player_2.png");
    observeButton_->setModuleName("observe_" + teamKey_);
    if (isMyTeam()) observeButton_->setSpriteFlipX(true);
    // Hidden until checkObsBtnVisible() has a target to judge.
    observeButton_->setIsHidden(true);
    observeButton_->setIsColored(true);
    observeButton_->setDelegate(this, 0);
    auto watch = GUISprite::spriteWithName("static/data/gui/fight/icon_watch.png");
    watch->setPosition(observeButton_->getWidth() / 2, observeButton_->getHeight() / 2, kCentre);
    observeButton_->addChild(watch, 2);
    addWidget(observeButton_, -3);

    gear_ = GUISimpleGear::simpleGear(180);
    addWidget(gear_, 1);
    gear_->close();
    placeObserveButton_();

    FightModel& model = *FightModel::shared();
    // Listening starts once all widgets exist, because the handlers use the gear, the hint and the
    // button without null checks.
    for (Evt evt : {EvtFightObsNew, EvtFightOpponentApplied, EvtFightTargetApplied,
                    EvtFightTargetLeft, EvtFightObsEnd, EvtFightUserTapped, EvtFightTargetRefused})
        model.addEventListener(evt, this);
    // A target chosen before this panel was built is taken from the model, as its event has
    // already passed. With no target the call does nothing and the hint stays.
    createTargetRenderer(isMyTeam() ? model.getTrgAllyInfo() : model.getTrgEnemyInfo());
}

// Sets the text again as well as the position, so that it is aligned to the current client width.
// It runs at construction and after each resize.
void GUIFightTopControls::placeTitle_() {
    if (title_) {
        title_->setStringWithAlign(Morvik::translate("Цель"), getClientWidth(), 1, false);
        title_->setPosition(getClientLeft() + getClientWidth() / 2, getHeight() - int(XY(6)),
                            AnchorCenterX | AnchorTop);
    }
    if (separator_) {
        separator_->setSeparatorLength(getClientWidth());
        // Heights count upwards from the bottom edge, so this is the upper border of the client
        // area.
        separator_->setPosition(getClientLeft(), getHeight() - getClientTop(),
                                AnchorLeft | AnchorTop);
    }
}

// The button sits at the panel's inner side: for a width of 300 with XY scale 1, the "my" button
// begins at x = 292 and runs right, while the other one ends at x = 8 and runs left.
void GUIFightTopControls::placeObserveButton_() {
    int const y = int(XY(40)) + getHeight() / 2;
    if (observeButton_) {
        if (isMyTeam())
            observeButton_->setPosition(getWidth() - int(XY(8)), y, AnchorLeft | AnchorCenterY);
        else
            observeButton_->setPosition(int(XY(8)), y, AnchorRight | AnchorCenterY);
    }
    if (gear_) gear_->setPosition(getWidth() / 2, getHeight() / 2, kCentre);
}

// What remains of the client width for the icon list after margins, gaps and both arrows. A client
// width of 284, target margins of 4 + 4, no row margins or gaps and two arrows of 20 give 284 - 8
// - 40 = 236.
int GUIFightTopControls::getBuffsWidth() const {
    int width = getClientWidth();
    if (targetFrame_) width -= targetFrame_->getClientLeft() + targetFrame_->getClientRight();
    if (effectsRow_)
        width -= effectsRow_->getClientLeft() + effectsRow_->getClientRight() +
                 2 * effectsRow_->getLayoutSpace();
    if (leftArrow_) width -= leftArrow_->getWidth();
    if (rightArrow_) width -= rightArrow_->getWidth();
    return width;
}

// Null gives false on both sides, so callers can pass a failed lookup straight in and use the
// fighter once this returns true.
bool GUIFightTopControls::checkTeamByUser(FightUserVO const* fighter) const {
    return fighter && (isMyTeam() ? fighter->isFriend() : !fighter->isFriend());
}

void GUIFightTopControls::openBuffsList_() {
    if (!buffRow_ || !targetRenderer_) return;
    if (auto const gui = World::sharedInstance().gui())
        gui->showBuffList(buffRow_->getBuffs(), false, targetRenderer_->getFighterId());
}

// The panel keeps only the row and looks the fighter up by id on each call, so callers must expect
// null when the model no longer knows that id.
std::shared_ptr<FightUserVO> GUIFightTopControls::targetFighter_() const {
    if (!targetRenderer_) return nullptr;
    return FightModel::shared()->getUsers().getUser(targetRenderer_->getFighterId());
}

int GUIFightTopControls::teamNumber_() const {
    FightUserVO const* self = FightModel::shared()->getSelfInfo();
    // 0 stands for an unknown player. A refusal event without a team reads as -1 in onEvent(), so
    // it does not match this value.
    if (!self) return 0;
    return isMyTeam() ? self->getTeam() : self->getOppTeam();
}

void GUIFightTopControls::clear() {
    hintFrame_->open();
    targetFrame_->close();
    gear_->close();
    if (targetRenderer_) {
        // Must run before the row is dropped, since targetFighter_() reads the id from it. The
        // fighter has to let go of the icon list because the next target reuses the same one.
        if (auto fighter = targetFighter_()) fighter->setTrgEffIcons(nullptr);
        targetFrame_->removeWidget(targetRenderer_);
        targetRenderer_.reset();
    }
    effectsList_->clearEffects();
    observeButton_->setIsHidden(true);
}

void GUIFightTopControls::createTargetRenderer(std::shared_ptr<FightUserVO> const& fighter) {
    if (!fighter) return;
    // Detaches the former fighter and closes the gear, so a new target also ends the wait begun by
    // onTrgChangeProcess().
    clear();
    targetRenderer_ = GUITeamUser::teamUser(fighter->getId(), false, true, false, 0);
    targetRenderer_->resizeWidth(targetFrame_->getClientWidth());
    targetFrame_->addWidget(targetRenderer_, 0);
    // Needs targetRenderer_ already set, because the check finds its fighter through it.
    checkObsBtnVisible();
    // The icons are tied to the model's own entry for this id, whatever object was passed in.
    // updateEffects() then fills the list that clear() has just emptied.
    if (auto again = FightModel::shared()->getUsers().getUser(fighter->getId())) {
        again->setTrgEffIcons(effectsList_);
        again->updateEffects();
    }
    hintFrame_->close();
    targetFrame_->open();
}

// Shows the button only if the current observation, its opponent and the target all allow it. When
// a distant duel of team 1 against team 2 is watched, a target of team 1 fails on the observed
// fighter and one of team 2 on the opponent, so the button is hidden for both.
void GUIFightTopControls::checkObsBtnVisible() {
    auto const target = targetFighter_();
    if (!target) {
        observeButton_->setIsHidden(true);
        return;
    }
    FightModel const& model = *FightModel::shared();
    auto const& observed = model.getObsInfo();
    auto const observedOpp = model.getObsOppInfo();
    int const team = target->getTeam();
    bool const obsFits = !observed || observed->isCurEnemy() ||
                         (!observed->fromNearPair() && observed->getTeam() != team);
    bool const oppFits =
        !observedOpp || (!observedOpp->fromNearPair() && observedOpp->getTeam() != team);
    // The player and a fighter already being observed cannot be picked.
    bool const targetFits = !target->isObserved() && !target->isMe();
    observeButton_->setIsHidden(!(obsFits && oppFits && targetFits));
}

// Only queues the request; the button changes later, when the observation events reach
// checkObsBtnVisible().
void GUIFightTopControls::obsClickHandler() {
    FightModel const& model = *FightModel::shared();
    if (!model.inFight() || !targetRenderer_ || model.getFinished()) return;
    core::Amf options(core::Amf::Map{});
    options["urgent"] = true;
    CommandsManager::shared()->addSyncCmd(
        ServCmd::createFightSetObserve(targetRenderer_->getFighterId()), options, {});
}

void GUIFightTopControls::onTrgNew(EventData const& payload) {
    core::Amf const amf = getEventData<core::Amf>(payload, "amf", core::Amf());
    core::Amf const* id = amf.find("id");
    if (!id) return;
    auto fighter = FightModel::shared()->getUsers().getUser(static_cast<int>(*id));
    // The model's event reaches the panels of both sides; this keeps each to its own fighters and
    // also drops ids the model does not know.
    if (!checkTeamByUser(fighter.get())) return;
    if (targetRenderer_ && targetRenderer_->getFighterId() == fighter->getId()) return;
    createTargetRenderer(fighter);
}

// The payload is not read: the shown fighter itself tells whether it is still a target, so the
// event leaves a target that still holds in place.
void GUIFightTopControls::onTrgDelete(EventData const&) {
    auto const target = targetFighter_();
    if (target && !target->inTarget()) clear();
}

void GUIFightTopControls::onTrgChangeProcess(EventData const& payload) {
    int const* id = findEventData<int>(payload, "persId");
    if (!id) return;
    FightModel const& model = *FightModel::shared();
    // The tap sends nothing while the fight prepares to finish: no reply
    // would ever close the gear.
    if (model.getPrepareFinish()) return;
    auto fighter = model.getUsers().getUser(*id);
    if (!checkTeamByUser(fighter.get())) return;
    // The target frame is left as it is, so a former target stays visible under the gear while the
    // new one is awaited.
    hintFrame_->close();
    gear_->open();
}

void GUIFightTopControls::closeGear_() {
    if (!gear_->isOpen()) return;
    gear_->close();
    // With a target the hint stays closed, because its row was never taken away during the wait.
    if (!targetRenderer_) hintFrame_->open();
}

void GUIFightTopControls::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtFightTargetApplied) {
        onTrgNew(data);
    } else if (evt == EvtFightTargetLeft) {
        onTrgDelete(data);
    } else if (evt == EvtFightUserTapped) {
        onTrgChangeProcess(data);
    } else if (evt == EvtFightTargetRefused) {
        // A refused choice of this side ends the wait for its target.
        int const team = getEventData<int>(data, "team", -1);
        if (team == teamNumber_()) closeGear_();
    } else if (evt == EvtFightObsNew || evt == EvtFightOpponentApplied || evt == EvtFightObsEnd) {
        checkObsBtnVisible();
    }
    // No branch returns early, so the base class gets each event too, handled here or not.
    GUIFrame::onEvent(evt, sender, data);
}

void GUIFightTopControls::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                         WidgetParam param) {
    if (sender == observeButton_.get() && evt == EvtWidgetPush) {
        obsClickHandler();
    } else if (sender == listPanel_.get() && evt == EvtWidgetPush) {
        openBuffsList_();
    } else if (sender == listPanel_.get() && evt == EvtListShadows) {
        // The state is a bit mask: 1 shows the left arrow and 2 the right one, so 3 shows both and
        // 0 hides both.
        int const state = int(param.value);
        leftArrow_->setIsHidden((state & 1) == 0);
        rightArrow_->setIsHidden((state & 2) == 0);
    }
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
}

void GUIFightTopControls::setWidthAndHeight(int width, int height) {
    GUIFrame::setWidthAndHeight(width, height);
    // A missing hint frame means init_construct() has not built the children yet; only the size is
    // taken then.
    if (!hintFrame_) return;
    placeTitle_();
    hintFrame_->setWidthAndHeight(getClientWidth(), getClientHeight());
    // The same string is set again to wrap it at the new width.
    hintLabel_->setStringWithAlign(hintLabel_->getString(), hintFrame_->getClientWidth(), 1, false);
    targetFrame_->setHeight(getClientHeight());
    listPanel_->setWidthAndHeight(getBuffsWidth(), listPanel_->getHeight());
    if (targetRenderer_) targetRenderer_->resizeWidth(targetFrame_->getClientWidth());
    placeObserveButton_();
}
