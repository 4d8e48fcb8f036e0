// The spells bar of the fight controls: a scrolling column of spell cells
// for the player's fighter, picked from his spell book and from the spell
// items of his bag's "slots", filtered by the bar's mode (all, only spells
// that leave the turn open, only those that end it) and sorted with the
// opponent-aimed spells first. Each GUIFightSpellCell shows the spell's
// picture cut to the cell's mask, its rank, a cooldown counter and a hint
// with the mana cost and name; it stays current on the fight model's Evt 36
// and 51, and a tap on an available cell casts the spell. GL thread only.
#pragma once

#include "gui/controls/GUIListPanel.h"
#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUILabel;
class GUISprite;
class GUISpriteButton;
class ItemTpl;

// One spell of a bar, in the order spellSortFunc puts them.
struct SpellCellData {
    int itemTplId = 0;
    int rank = 0;
    int dmgType = 0;
    int order = 0;
    std::string title;
};

// Spells aimed at the opponent first, then by order, damage type and item
// template id; entries whose item template is missing come after all
// others, tied among themselves (a strict weak order for std::stable_sort).
bool spellSortFunc(SpellCellData const& a, SpellCellData const& b);

class GUIFightSpellCell : public GUIFrame {
public:
    static std::shared_ptr<GUIFightSpellCell> spellCell(int itemTplId, std::string const& title,
                                                        int rank, bool hintOnRight);
    explicit GUIFightSpellCell(bool hintOnRight) : hintOnRight_(hintOnRight) {}
    ~GUIFightSpellCell() override;
    void init_construct() override;

    void setSpell(int itemTplId, std::string const& title, int rank);
    // Cooldown, mana line and availability from the fight model.
    void updateSpellState();
    void click();
    // Writes the mana line and the hint; true when the spell is affordable.
    bool checkManaCost(int mana);
    int getCooldownRound() const;
    void showCooldown(int rounds);
    void hideCooldown();
    void updateTextAlt(std::string const& text, engine::Color3B const& colour);
    void setHintsVisible(bool visible);
    ItemTpl const* getArticle() const;

    std::shared_ptr<GUISpriteButton> const& getSpellButton() const { return spellButton_; }
    std::shared_ptr<GUILabel> const& getCooldownLabel() const { return cooldownLabel_; }
    std::shared_ptr<GUILabel> const& getRankLabel() const { return rankLabel_; }
    std::shared_ptr<GUILabel> const& getManaLabel() const { return manaLabel_; }
    std::shared_ptr<GUILabel> const& getNameLabel() const { return nameLabel_; }
    std::shared_ptr<GUIFrame> const& getHintFrame() const { return hintFrame_; }
    bool getHintOnRight() const { return hintOnRight_; }

    // Whether the spell can be cast now: the button's enabled state.
    void setIsEnabled(bool enabled) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void maskPicture_();

    std::shared_ptr<GUISpriteButton> spellButton_;
    std::shared_ptr<GUISprite> cellFrame_;
    std::shared_ptr<GUILabel> cooldownLabel_;
    std::shared_ptr<GUILabel> rankLabel_;
    std::shared_ptr<GUIFrame> hintFrame_;
    std::shared_ptr<GUISprite> hintBackground_;
    std::shared_ptr<GUILabel> manaLabel_;
    std::shared_ptr<GUILabel> nameLabel_;
    std::string spellTitle_;
    std::string altLine_;
    std::string manaTitle_;
    bool hintOnRight_;
};

class GUIFightSpellsBar : public GUIListPanel {
public:
    static std::shared_ptr<GUIFightSpellsBar> fightSpellsBar() {
        return Morvik::create<GUIFightSpellsBar>();
    }
    GUIFightSpellsBar() : GUIListPanel(false, true) {}
    ~GUIFightSpellsBar() override;
    void init_construct() override;

    // 0 every spell, above 0 those that leave the turn open, below 0 those
    // that end it.
    void fill(int mode);
    void clear();
    void refresh();
    void setHintsVisible(bool visible);
    bool getHintsVisible() const { return hintsVisible_; }

    int getItemCount() const { return getListSize(); }
    // Null when the item there is not a spell cell.
    std::shared_ptr<GUIFightSpellCell> getItem(int index) const;
    void addItem(std::shared_ptr<GUIFightSpellCell> const& cell) { addListItem(cell); }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    bool hintsVisible_ = true;
};
