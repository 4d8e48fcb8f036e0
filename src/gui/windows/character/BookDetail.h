// What the spell book's pages share (Gui::Book::Detail): a school's spells
// grouped into chains (every spell names the first of its chain), the list
// of chains a page shows (the player's learnt spell of each chain, or the
// chain's first spell to learn), a school's mastery progress over the spell
// ranks, rank numbers as Roman numerals, whether the school pages show at
// all, the spell cell with its "shown in fights" check box, the interface
// through which the pages reach their window, and the small builders both
// kinds of page use. Everything reads World and the player; GL thread only.
#pragma once

#include "app/platform/XY.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "platform/base/Color.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class DmgType;
class GUIPropertyPage;
class Spell;

namespace Gui::Default::Button::Detail {
class ButtonWithTextImplFrame;
}

namespace Gui::Book::Detail {

// Empty below 1, "I" to "X" for 1 to 10, "XI" for everything above.
std::string arabToRim(int value);

// A school's mastery: points inside the current rank, the points the rank
// spans, the rank and the percentage through it (0 to 100).
struct SpellProgressData {
    int points = 0;
    int rankPoints = 0;
    int rank = 0;
    int percent = 0;
};

// The player's progress in the school; the data stays untouched when no
// rank applies (fewer than two ranks, or below the first threshold).
void getSpellProgressData(SpellProgressData& data, DmgType const* school);
// The same for `points` mastery points.
void getSpellProgressData(SpellProgressData& data, double points);

enum class SpellsType { All = 0, Ordinary = 1, DragonForm = 2 };

// First spell id → the school's spells of that chain, by ascending id.
using SpellChains = std::unordered_map<int, std::vector<Spell const*>>;

// One chain as a page lists it: the learnt spell (none when the player
// knows no spell of the chain) and the spell to learn next (none at the
// chain's end).
struct SpellForSort {
    int order = 0;
    Spell const* spell = nullptr;
    Spell const* nextSpell = nullptr;
    bool operator<(SpellForSort const& other) const { return order < other.order; }
};

void getSpellsByFirstSpellId(SpellChains& chains, DmgType const* school, SpellsType type);
// Appends one entry per chain and sorts the list by "order" (equal orders by
// spell id, so the list reads the same every time). Consumes `chains`: on
// return it holds only the chains without a learnt spell.
void getSortedSpellsForSort(std::vector<SpellForSort>& list, SpellChains& chains);

// The player knows a spell and a school is open to his class.
bool isNeedToShowTrendPages();

// Whether the school is open to that class: its "trends" shares a bit with
// it and it has a mastery attribute.
bool isSchoolOfTrend(DmgType const& school, int trend);
// A school the book lists: it has a mastery attribute and is not hidden.
bool isBookSchool(DmgType const& school);
// The "url" of the named link; empty without one.
std::string urlByName(std::string const& name);
// The player's mastery of the school, truncated.
int masteryOf(DmgType const& school);
// The player's dragon-form attribute (non-zero once he has a dragon form).
int dragonformAttr();

// The window as its pages see it (Gui::Book::Window implements it).
class WindowBase {
public:
    virtual ~WindowBase() = default;
    // The heading in the caption strip; the "Подробнее" button opens `link`.
    virtual void setPropertySheetHeader(std::string const& title, std::string const& link,
                                        std::optional<engine::Color3B> const& color) = 0;
    // Opens that school's tab; null (and nothing changes) without one.
    virtual std::shared_ptr<GUIPropertyPage> selectPageByDmgType(DmgType const* school) = 0;
    // True while the window follows a quest goal.
    virtual bool isHighLight() const = 0;
};

struct CheckedItemCellData {
    explicit CheckedItemCellData(Spell const* s) : spell(s) {}
    Spell const* spell;
};

// A learnt spell's cell. Of a school open to the player's class it carries
// the check box that says whether the spell is offered in fights (place
// "currentSpells", whose item window has the switch) and follows Evt 116;
// otherwise place "currentSpellsWithoutCheckbox" and no box.
class CheckedItemCell : public GUIItemCell {
public:
    static constexpr char const* kBackground = "static/data/gui/userInfo/cellBig.png";

    CheckedItemCell(CheckedItemCellData const& data, std::string const& background);
    ~CheckedItemCell() override;

    void checkedItemCellUpdateCheck();
    Spell const* getSpell() const { return spell_; }
    bool getIsCheckable() const { return isCheckable_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    Spell const* spell_;
    bool isCheckable_ = false;
};

// The light green text button of the book's pages ("Изучить", the help
// buttons): the gradient font, automatic width, XY(20) side margins.
std::shared_ptr<Gui::Default::Button::Detail::ButtonWithTextImplFrame>
greenTextButton(std::string const& text, std::function<void()> action);

// "<b>{sys NAME[ RANK], #RRGGBB}</b>"; the name is escaped, a rank of 0
// adds no numeral.
std::string coloredTag(std::string const& name, int rank, engine::Color3B const& color);

} // namespace Gui::Book::Detail
