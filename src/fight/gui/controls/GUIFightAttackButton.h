// The buttons of a fighter control: GUIFightAttackButton, an image button
// carrying the source id its tap attacks with, a two-line hint beside it and
// an optional tutorial pointer; its kinds for the character's stands
// (GUIPersAttackButton), the summoned dragon's attacks (GUIDragonAttackButton),
// the dragon form's attacks (GUIDragonformAttackButton), and the complete-turn
// button (GUIFightTurnButton). A button only shows itself: its delegate, the
// fighter control, turns a tap into a request. GL thread only.
#pragma once

#include "gui/controls/GUISpriteButton.h"

#include <memory>
#include <string>

class ActionPointer;
class FightStand;
class GUIFrame;
class GUILabel;
class GUISprite;
class ItemTpl;

class GUIFightAttackButton : public GUISpriteButton {
public:
    // 0 no hint; 1 left of the button, 2 right, 3 above; any other value
    // below, with the pointer as for 1.
    enum HintPosition : int { HintNone = 0, HintLeft = 1, HintRight = 2, HintTop = 3 };

    explicit GUIFightAttackButton(int hintPosition);
    ~GUIFightAttackButton() override;
    void init_construct() override;

    // Places the hint, fills its two lines (each shown only when not empty)
    // and sets the long-press text "title\ntext"; without a hint only the
    // long-press text.
    void setHintText(std::string const& title, std::string const& text);
    void setHintsVisible(bool visible);
    // One pointer at most; false removes it.
    void showPointer(bool visible);

    int getSrcId() const { return srcId_; }
    void setSrcId(int id) { srcId_ = id; }
    int getHintPosition() const { return hintPosition_; }
    std::shared_ptr<GUIFrame> const& getHintFrame() const { return hintFrame_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }
    std::shared_ptr<GUILabel> const& getTextLabel() const { return textLabel_; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }

protected:
    int srcId_ = 0;

private:
    int hintPosition_;
    std::shared_ptr<GUIFrame> hintFrame_;
    std::shared_ptr<GUISprite> hintSprite_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUILabel> textLabel_;
    std::shared_ptr<ActionPointer> pointer_;
};

// A stand of the character: defend, attack or magic.
class GUIPersAttackButton : public GUIFightAttackButton {
public:
    static std::shared_ptr<GUIPersAttackButton> persAttackButton(int standType, int hintPosition) {
        return Morvik::create<GUIPersAttackButton>(standType, hintPosition);
    }
    GUIPersAttackButton(int standType, int hintPosition);
    void init_construct() override;

    FightStand const* getStand() const { return stand_; }
    bool getIsMagic() const { return magic_; }
    // Stores the id; a magic stand is usable only by a fighter with mana.
    virtual void setSrcId(int id);
    void setCurStand(FightStand const*) {}

private:
    int standType_;
    FightStand const* stand_ = nullptr;
    bool magic_ = false;
};

// An attack of the summoned dragon, by its code.
class GUIDragonAttackButton : public GUIFightAttackButton {
public:
    static std::shared_ptr<GUIDragonAttackButton> dragonAttackButton(int code, int hintPosition) {
        return Morvik::create<GUIDragonAttackButton>(code, hintPosition);
    }
    GUIDragonAttackButton(int code, int hintPosition);
    void init_construct() override;

private:
    int code_;
};

// An attack of the character's dragon form: usable with enough action
// points and mana while in the form; re-checked on the fighter's Evt 39.
class GUIDragonformAttackButton : public GUIFightAttackButton {
public:
    static std::shared_ptr<GUIDragonformAttackButton> dragonformAttackButton(int code,
                                                                             int hintPosition) {
        return Morvik::create<GUIDragonformAttackButton>(code, hintPosition);
    }
    GUIDragonformAttackButton(int code, int hintPosition);
    ~GUIDragonformAttackButton() override;
    void init_construct() override;

    bool checkEnabled() const;
    ItemTpl const* getSpellTpl() const { return spellTpl_; }
    std::string const& getAttackName() const { return name_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    int code_;
    ItemTpl const* spellTpl_ = nullptr;
    std::string name_;
};

class GUIFightTurnButton : public GUIFightAttackButton {
public:
    static std::shared_ptr<GUIFightTurnButton> fightTurnButton(int hintPosition) {
        return Morvik::create<GUIFightTurnButton>(hintPosition);
    }
    explicit GUIFightTurnButton(int hintPosition) : GUIFightAttackButton(hintPosition) {}
    void init_construct() override;
};

// Shared by the controls' files: the fonts and art of the fight buttons.
namespace Morvik::Fight::Controls {
inline constexpr char const* kSmallBoldFont = "static/data/font/small_bold.fnt";
inline constexpr char const* kHintArt = "static/data/gui/fight/btn_attack_hint.png";
// The last round any spell group of the template is locked until; 0
// outside a running fight or without a template.
int spellGroupsCooldown(ItemTpl const* tpl);
} // namespace Morvik::Fight::Controls
