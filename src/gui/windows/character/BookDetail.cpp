// Gui::Book::Detail. GL thread only.
#include "gui/windows/character/BookDetail.h"

#include "app/bus/Model.h"
#include "app/platform/MorvikPlatforms.h"
#include "app/platform/XY.h"
#include "app/text/HtmlColor.h"
#include "app/text/Markup.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUICell.h"
#include "templates/FeatureSettings.h"
#include "templates/PresentationTemplates.h"
#include "templates/SpellTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_set>

namespace Gui::Book::Detail {

namespace {

// The player changed whether a spell is offered in fights.
constexpr Evt EvtFightSpellsDisabled = static_cast<Evt>(116);

} // namespace

// The two range checks come before the table lookup because they keep the index within 0 to 9: a
// value of 4 reads entry 3, "IV". Ranks from the game data are passed in unchecked, so a rank of 0
// adds nothing to a title and 11 or 40 both read "XI".
std::string arabToRim(int value) {
    static char const* const kNumerals[] = {"I",  "II",  "III",  "IV", "V",
                                            "VI", "VII", "VIII", "IX", "X"};
    if (value < 1) return "";
    if (value > 10) return "XI";
    return kNumerals[value - 1];
}

// Sorts the ranks by threshold and looks for the pair of neighbours that encloses x. With
// thresholds 0, 100 and 300, x = 150 falls in the second pair and gives rankPoints 200, points 50
// and percent 25. The result carries the rank of the pair's lower record; the last record serves
// only as the end of the final span.
void getSpellProgressData(SpellProgressData& data, double x) {
    std::vector<SpellRank const*> ranks;
    for (auto const& [id, rank] : World::sharedInstance().getSpellRanks()) ranks.push_back(&rank);
    // Equal thresholds keep their id order.
    std::stable_sort(ranks.begin(), ranks.end(), [](SpellRank const* a, SpellRank const* b) {
        return a->get<"attr">() < b->get<"attr">();
    });
    std::size_t const n = ranks.size();
    // One rank has no span to measure, and below the first threshold there is no rank yet. In both
    // cases the caller keeps the values it passed in, which are zeros for a fresh
    // SpellProgressData.
    if (n < 2 || x < ranks[0]->get<"attr">()) return;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        int const from = ranks[i]->get<"attr">();
        int const to = ranks[i + 1]->get<"attr">();
        // The last pair has no upper limit, so mastery beyond the final threshold still finds a
        // rank. Two equal thresholds form an empty span that no x can enter, unless they are the
        // last pair.
        if (!(from <= x && (i + 2 == n || x < to))) continue;
        data.rank = ranks[i]->get<"rank">();
        data.rankPoints = to - from;
        double const inside = std::trunc(x - from);
        // Mastery from a server may be anything; the count stays an int.
        data.points = inside >= 2147483647.0 ? 2147483647 : static_cast<int>(inside);
        // Equal thresholds in the last pair give a span of 0, which must not be divided by. The
        // product is taken in long long because points may be near the int limit, and the cap is
        // needed past the last threshold: 350 points in a span of 200 would be 175 percent.
        data.percent = data.rankPoints == 0
                           ? 0
                           : static_cast<int>(std::min<long long>(
                                 100, static_cast<long long>(data.points) * 100 / data.rankPoints));
        return;
    }
}

// Passes the player's mastery on without truncating it; the other overload drops the fraction when
// it counts the points. A null school leaves the data untouched.
void getSpellProgressData(SpellProgressData& data, DmgType const* school) {
    if (!school) return;
    getSpellProgressData(data, World::sharedInstance().user().getAttr(school->get<"attr">()));
}

// Adds to the map without emptying it, so a caller that wants one school's chains passes a fresh
// map. A null school adds nothing. SpellsType::All passes both kinds of spell, since the filter
// below tests just the other two values.
void getSpellsByFirstSpellId(SpellChains& chains, DmgType const* school, SpellsType type) {
    if (!school) return;
    int const code = school->get<"code">();
    for (auto const& [id, spell] : World::sharedInstance().getSpells()) {
        if (spell.get<"dmgType">() != code) continue;
        bool const dragon = spell.get<"dragonFormSpell">();
        if ((type == SpellsType::Ordinary && dragon) || (type == SpellsType::DragonForm && !dragon))
            continue;
        chains[spell.get<"firstSpellId">()].push_back(&spell);
    }
}

// Works in two passes: the first takes the chains in which the player has learnt a spell, the
// second lists what is left as chains still to begin. Erasing in the first pass is what tells the
// two groups apart, so the order of the passes matters.
void getSortedSpellsForSort(std::vector<SpellForSort>& list, SpellChains& chains) {
    World& world = World::sharedInstance();
    for (int id : world.user().getSpellIds()) {
        Spell const* spell = world.getSpellById(id);
        if (!spell) continue;
        auto const chain = chains.find(spell->get<"firstSpellId">());
        // The player's spells cover all schools, so a spell whose chain is not in the map belongs
        // to another school, was filtered out by type, or shares a chain already listed.
        if (chain == chains.end()) continue;
        // Taking the chain out at its first learnt spell keeps a second learnt spell of that chain
        // from adding another entry.
        chains.erase(chain);
        list.push_back(
            {spell->get<"order">(), spell, world.getSpellById(spell->get<"nextSpellId">())});
    }
    for (auto const& [firstId, spells] : chains) {
        // A chain whose key names no spell starts with its lowest id.
        Spell const* first = world.getSpellById(firstId);
        if (!first && !spells.empty()) first = spells.front();
        if (!first) continue;
        list.push_back({first->get<"order">(), nullptr, first});
    }
    // The id that breaks ties comes from the learnt spell, or from the spell to learn when none is
    // learnt.
    auto const idOf = [](SpellForSort const& entry) {
        Spell const* shown = entry.spell ? entry.spell : entry.nextSpell;
        return shown ? shown->get<"id">() : 0;
    };
    // The second pass walks an unordered_map, whose order is unspecified, and std::sort does not
    // preserve the order of equals. The id makes the result repeatable: two chains with order 3
    // and ids 40 and 12 come out as 12, 40.
    std::sort(list.begin(), list.end(), [&](SpellForSort const& a, SpellForSort const& b) {
        return std::make_tuple(a.order, idOf(a)) < std::make_tuple(b.order, idOf(b));
    });
}

// Both values are bit masks: trends 6 matches trend 2 or 4 but not 1. A trend of 0, a player
// without a class, matches no school.
bool isSchoolOfTrend(DmgType const& school, int trend) {
    return (school.get<"trends">() & trend) != 0 && !school.get<"attr">().empty();
}

bool isBookSchool(DmgType const& school) {
    return !school.get<"attr">().empty() && !school.get<"hiddenInSpellBook">();
}

// One school must pass both tests, so a hidden school of the player's class does not count. A
// player without spells gets false before any school is looked at.
bool isNeedToShowTrendPages() {
    World& world = World::sharedInstance();
    if (world.user().getSpellIds().empty()) return false;
    int const trend = world.user().getTrend();
    for (auto const& [id, school] : world.getDmgTypes())
        if (isSchoolOfTrend(school, trend) && isBookSchool(school)) return true;
    return false;
}

std::string urlByName(std::string const& name) {
    Url const* url = World::sharedInstance().getUrlByName(name);
    return url ? url->get<"url">() : std::string();
}

// The clamp comes before the cast because converting a double outside the int range is undefined
// behaviour. Truncation goes towards zero, so 2.9 gives 2.
int masteryOf(DmgType const& school) {
    double const value = World::sharedInstance().user().getAttr(school.get<"attr">());
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

// The attribute's name comes from the dragon-form settings; the value is truncated and clamped as
// in masteryOf. A value below 1, such as 0.5, therefore counts as 0.
int dragonformAttr() {
    World& world = World::sharedInstance();
    double const value = world.user().getAttr(world.getDragonformSettings().get<"attr">());
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

// ---- The spell cell ----

CheckedItemCell::CheckedItemCell(CheckedItemCellData const& data, std::string const& background)
    : GUIItemCell(background, "", GUICell::defaultOverlayImageFileName()), spell_(data.spell) {
    World& world = World::sharedInstance();
    if (spell_) {
        DmgType const* school = world.getDmgTypeById(spell_->get<"dmgType">());
        // This has to be settled before clearCell, which takes the cell's place from it. A null
        // spell or an unknown school leaves it false.
        isCheckable_ = school && isSchoolOfTrend(*school, world.user().getTrend());
    }
    clearCell(isCheckable_ ? "currentSpells" : "currentSpellsWithoutCheckbox");
    if (spell_) setCell(spell_->get<"itemTplId">(), 0);
    // The box gets its first state here, since the event reports later changes only. A cell
    // without a box does not subscribe.
    if (isCheckable_) {
        checkedItemCellUpdateCheck();
        Model::sharedInstance()->addEventListener(EvtFightSpellsDisabled, this);
    }
}

CheckedItemCell::~CheckedItemCell() = default;

void CheckedItemCell::checkedItemCellUpdateCheck() {
    if (!spell_) return;
    bool const disabled =
        World::sharedInstance().user().getIsFightSpellsDisabled(spell_->get<"id">());
    // The player's data records the spells switched off, so the box shows the opposite: listed as
    // disabled means empty.
    setCheckboxState(disabled ? CheckboxEmpty : CheckboxChecked);
}

// The base handler gets the event in every case, so the inherited reactions of the cell keep
// working, including for event 116.
void CheckedItemCell::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtFightSpellsDisabled && isCheckable_) checkedItemCellUpdateCheck();
    GUIItemCell::onEvent(evt, sender, data);
}

// ---- Builders ----

std::shared_ptr<Gui::Default::Button::Detail::ButtonWithTextImplFrame>
greenTextButton(std::string const& text, std::function<void()> action) {
    // Stays empty unless TTF fonts are in use, so the button is created without a text colour when
    // the bitmap font is drawn.
    std::optional<engine::Color3B> color;
    if (MorvikPlatforms::useTtfFonts()) color = Gui::Default::Color("standart");
    int const margin = static_cast<int>(XY(20));
    return Gui::Default::Button::Detail::createButtonWithText(
        text, std::move(action), "static/data/font/small_gradient.fnt", color,
        "static/data/gui/tilesets/general/buttons/btn_light_green_shadow_h34_",
        std::string("static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h34_"), true,
        false, 0, margin, 0, margin, 0);
}

// The name is escaped because it stands inside a markup tag, where special characters would be
// read as markup. A name "Fire" with rank 3 gives "<b>{sys Fire III, #RRGGBB}</b>", with the
// colour's digits in place of RRGGBB.
std::string coloredTag(std::string const& name, int rank, engine::Color3B const& color) {
    std::string tag = "<b>{sys " + Utils::escapeMarkup(name);
    if (rank != 0) tag += " " + arabToRim(rank);
    return tag + ", " + HtmlColor(color).format(HtmlColor::Hash) + "}</b>";
}

} // namespace Gui::Book::Detail
