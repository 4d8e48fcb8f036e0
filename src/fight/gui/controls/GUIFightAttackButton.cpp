/*
 * Builds the fight buttons: a shared base with hint and pointer, and kinds that differ in art,
 * source id and when they are enabled. Each kind's init_construct() runs the base's first, which
 * enables the button and creates the hint, then loads its image and only then sets the hint text,
 * because the hint is placed by the button's current size. The stand button settles its enabled
 * state when it gets a source id, the dragon-form attack on each change event of the player's
 * fighter. Names, codes and titles come from the world's templates.
 */
#include "fight/gui/controls/GUIFightAttackButton.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "fight/gui/controls/GUIFightBaseControl.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/ActionPointer.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/DragonTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/SpellTemplates.h"
#include "world/World.h"

#include <algorithm>

namespace Morvik::Fight::Controls {
int spellGroupsCooldown(ItemTpl const* tpl) {
    FightModel const& model = *FightModel::shared();
    if (!tpl || !model.inFight()) return 0;
    int cooldown = 0;
    // The latest lock wins: with groups locked until rounds 4 and 9 the result is 9. Only the
    // group ids, the keys of the map, are used.
    for (auto const& entry : tpl->get<"spellGroup">())
        cooldown = std::max(cooldown, model.getSpellGroupRound(static_cast<int>(entry.first)));
    return cooldown;
}
} // namespace Morvik::Fight::Controls

namespace {

constexpr char const* kButtonsArt = "static/data/gui/fight/buttons/btn_";

std::shared_ptr<GUILabel> hintLine(int width, char const* colour) {
    auto label =
        GUILabel::labelWithString("", Morvik::Fight::Controls::kSmallBoldFont, width, 1, true);
    label->setColor(Gui::Default::Color(colour));
    // A line stays hidden until setHintText() gives it a text.
    label->setIsVisible(false);
    return label;
}

// The dragon attack's title as the hint and the long-press text.
void dragonAttackHint(GUIFightAttackButton& button, int code) {
    // An unknown code leaves the button without any hint text.
    if (DragonAttack const* attack = World::sharedInstance().getDragonAttackByCode(code)) {
        std::string const title = attack->get<"title">();
        button.setHintText(title, "");
        // Replaces the two-line text that setHintText() has just set, so it must come after it.
        // The long-press text is rich text, hence the escaping, while the label takes the title as
        // it is.
        button.setTextAlt(Utils::escapeMarkup(title), true);
    }
}

} // namespace

GUIFightAttackButton::GUIFightAttackButton(int hintPosition)
    : GUISpriteButton(std::string()), hintPosition_(hintPosition) {}

GUIFightAttackButton::~GUIFightAttackButton() = default;

void GUIFightAttackButton::init_construct() {
    GUISpriteButton::init_construct();
    setIsColored(true);
    setIsEnabled(true);
    setImageScale(0.8f);
    // Without a hint the frame and both labels stay null, which is why the methods below test
    // hintFrame_ before touching them.
    if (hintPosition_ == HintNone) return;
    hintSprite_ = GUISprite::spriteWithName(Morvik::Fight::Controls::kHintArt);
    hintSprite_->setIsPined(true);
    hintFrame_ = GUIFrame::frame(hintSprite_->getWidth(), hintSprite_->getHeight());
    hintFrame_->setLayout(GUIFrame::LayoutColumn, 0);
    // The wide margin changes sides with the hint, so that the text keeps clear of the end next to
    // the button.
    if (hintPosition_ == HintLeft)
        hintFrame_->setClientMargin(xy(4), 0, xy(56), 0);
    else if (hintPosition_ == HintRight)
        hintFrame_->setClientMargin(xy(56), 0, xy(4), 0);
    else
        hintFrame_->setClientMargin(xy(4), 0, xy(4), 0);
    hintFrame_->addWidget(hintSprite_);
    // The line takes the frame's client width, so the margins must be set before it is created.
    titleLabel_ = hintLine(hintFrame_->getClientWidth(), "lightYellow");
    hintFrame_->addWidget(titleLabel_, 0, 0);
    // The column runs upwards and higher keys come first: the text line
    // lies under the title.
    textLabel_ = hintLine(hintFrame_->getClientWidth(), "lightGreen");
    hintFrame_->addWidget(textLabel_, 0, 2);
    addChild(hintFrame_);
}

void GUIFightAttackButton::setHintText(std::string const& title, std::string const& text) {
    if (hintFrame_) {
        int const w = getWidth();
        int const h = getHeight();
        // The place is worked out from the button's size at each call. After loading an image of
        // another size, the hint text has to be set again to move the hint.
        switch (hintPosition_) {
        case HintLeft:
            hintFrame_->setPosition(w / 2 - xy(20), h / 2, 10);
            break;
        case HintRight:
            hintFrame_->setPosition(w / 2 + xy(20), h / 2, 6);
            break;
        case HintTop:
            hintFrame_->setPosition(w / 2, h, 33);
            break;
        default:
            hintFrame_->setPosition(w / 2, 0, 17);
            break;
        }
        titleLabel_->setString(title);
        titleLabel_->setIsVisible(!title.empty());
        textLabel_->setString(text);
        textLabel_->setIsVisible(!text.empty());
    }
    // The long-press hint is rich text, and titles and bonuses come from the
    // server: escaped there, shown as written in the labels.
    setTextAlt(Morvik::format("%s\n%s", Utils::escapeMarkup(title), Utils::escapeMarkup(text)),
               true);
}

void GUIFightAttackButton::setHintsVisible(bool visible) {
    // Only the frame is switched. Each line keeps its own visibility, so an empty line does not
    // appear when the hints come back.
    if (hintFrame_) hintFrame_->setIsVisible(visible);
}

void GUIFightAttackButton::showPointer(bool visible) {
    if (!visible) {
        if (pointer_) removeChild(pointer_);
        pointer_.reset();
        return;
    }
    // A repeated call keeps the pointer already there, and its animation is not restarted.
    if (pointer_) return;
    int const w = getWidth();
    int const h = getHeight();
    // Right is also the direction for a hint below and for no hint: the pointer then stands left
    // of the button and points at it.
    int direction = ActionPointer::Right;
    if (hintPosition_ == HintTop)
        direction = ActionPointer::Down;
    else if (hintPosition_ == HintRight)
        direction = ActionPointer::Left;
    pointer_ = ActionPointer::actionPointer(direction, XY(2));
    if (hintPosition_ == HintTop)
        pointer_->setPosition(w / 2, h + xy(20), 33);
    else if (hintPosition_ == HintRight)
        pointer_->setPosition(w + xy(20), h / 2, 6);
    else
        pointer_->setPosition(-xy(20), h / 2, 10);
    pointer_->setIsPined(true);
    pointer_->setDelegate(this, 0);
    pointer_->setIcon("static/data/gui/follow/mouseActionIcon.png");
    pointer_->playAnim();
    // The button keeps the pointer both as a child and in pointer_, so hiding it has to undo both.
    addChild(pointer_);
}

// ---- The character's stands ----

GUIPersAttackButton::GUIPersAttackButton(int standType, int hintPosition)
    : GUIFightAttackButton(hintPosition), standType_(standType) {}

void GUIPersAttackButton::init_construct() {
    GUIFightAttackButton::init_construct();
    World& world = World::sharedInstance();
    stand_ = world.getFightStandByType(standType_);
    // An unknown stand type leaves the button without image, hint and module name, and magic_
    // stays false.
    if (!stand_) return;
    int const type = stand_->get<"type">();
    std::string const key = world.getFightConstKey("standType", type);
    // setSrcId() relies on this flag, so it has to be called after init_construct().
    magic_ = type == world.getFightConstValue("standType", "magic");
    setModuleName("pers_" + key);
    loadImage(kButtonsArt + key + ".png", 0);
    setHintText(Morvik::translate("УДАР"), stand_->get<"bonus">());
}

void GUIPersAttackButton::setSrcId(int id) {
    GUIFightAttackButton::setSrcId(id);
    if (!magic_) return;
    auto const& owner = FightModel::shared()->getOwnerInfo();
    // The maximum is tested, not the current mana: a fighter with 0 of 50 mana keeps the button
    // enabled, one with a maximum of 0 does not. Without an owner it is disabled.
    setIsEnabled(owner && owner->getMaxMp() != 0);
}

// ---- The summoned dragon ----

GUIDragonAttackButton::GUIDragonAttackButton(int code, int hintPosition)
    : GUIFightAttackButton(hintPosition), code_(code) {}

void GUIDragonAttackButton::init_construct() {
    GUIFightAttackButton::init_construct();
    // An attack's code is its source id, so no setSrcId() call is needed after creation.
    srcId_ = code_;
    std::string const key =
        World::sharedInstance().getFightConstKey("spellDragonPersonalId", code_);
    setModuleName("dragon_" + key);
    loadImage(kButtonsArt + ("dragon_" + key) + ".png", 0);
    dragonAttackHint(*this, code_);
}

// ---- The dragon form ----

GUIDragonformAttackButton::GUIDragonformAttackButton(int code, int hintPosition)
    : GUIFightAttackButton(hintPosition), code_(code) {}

GUIDragonformAttackButton::~GUIDragonformAttackButton() {
    // The button listens to the player's fighter, which may outlive it.
    unsubscribeAllDispatchers();
}

void GUIDragonformAttackButton::init_construct() {
    GUIFightAttackButton::init_construct();
    srcId_ = code_;
    World& world = World::sharedInstance();
    // The settings map names to codes, so the name is found by searching for the code. If none
    // matches, name_ stays empty.
    for (auto const& [name, code] : world.getDragonformSettings().get<"spellPersonalId">())
        if (code == code_) {
            name_ = name;
            break;
        }
    setModuleName("dragonform_" + name_);
    // The art is shared with the summoned dragon, only the module name differs: a name "x" gives
    // the module "dragonform_x" and the image "btn_dragon_x.png".
    loadImage(kButtonsArt + ("dragon_" + name_) + ".png", 0);
    dragonAttackHint(*this, code_);
    auto const& self = FightModel::shared()->getSelfInfoShared();
    if (!self) return;
    int const srcType = world.getFightConstValue("spellSrcType", "dragonform");
    auto const& spells = self->getSpells();
    // Spells are kept by source type and then by the code written as text. If either is missing,
    // spellTpl_ stays null and checkEnabled() asks for no action points.
    if (auto byType = spells.find(srcType); byType != spells.end())
        if (auto spell = byType->second.find(std::to_string(code_)); spell != byType->second.end())
            spellTpl_ = world.getItemTplById(spell->second.getItemTplId());
    // Subscribing does not check anything yet: until the fighter's first change event the button
    // stays enabled, as the base left it.
    self->addEventListener(EvtFighterChanged, this);
}

bool GUIDragonformAttackButton::checkEnabled() const {
    auto const& self = FightModel::shared()->getSelfInfoShared();
    if (!self || !self->inDragonForm()) return false;
    int const needed = spellTpl_ ? spellTpl_->get<"dragonformActionPoints">() : 0;
    auto const& form = self->getDragonformVO();
    // Both costs must be covered, and an exact match is enough: for 2 points and 30 mana, 2 and 30
    // pass, 2 and 29 do not.
    return form && form->getActionPoints() >= needed &&
           self->getMp() >= GUIFightBaseControl::manaCostByItem(spellTpl_);
}

void GUIDragonformAttackButton::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // The enabled state is brought up to date before the base handles the event.
    if (evt == EvtFighterChanged) setIsEnabled(checkEnabled());
    GUIFightAttackButton::onEvent(evt, sender, data);
}

// ---- Complete turn ----

void GUIFightTurnButton::init_construct() {
    GUIFightAttackButton::init_construct();
    setModuleName("pers_endturn");
    loadImage(std::string(kButtonsArt) + "skip.png", 0);
    std::string const title = Morvik::translate("Завершить ход");
    setHintText(title, "");
    // As with the dragon attacks, the plain title has to replace the two-line text set just
    // before.
    setTextAlt(title, true);
}
