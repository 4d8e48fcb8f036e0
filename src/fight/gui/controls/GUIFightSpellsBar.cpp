/*
 * Turns the spells a fighter may cast into a list of cells and keeps those cells in step with the
 * shared FightModel. The bar's fill gathers rows from slot items and book spells, sorts them and
 * makes a cell for each; after that, model events lead to refresh, where the cells re-read
 * cooldown, mana and usability. A cell stores only the template id and looks the template up on
 * each use, so its methods must cope with a missing one. Taps run the other way, from
 * onWidgetAction through click to the model's useItem. A cell's picture loads on its own schedule
 * and is shown once it has been masked.
 */
#include "fight/gui/controls/GUIFightSpellsBar.h"

#include "app/platform/XY.h"
#include "app/text/HtmlColor.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "battle/BattleEvents.h"
#include "battle/FightModel.h"
#include "fight/gui/controls/GUIFightAttackButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/SpellTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace {

constexpr Evt EvtHideAttackControls = static_cast<Evt>(59);
constexpr char const* kMaskArt = "static/data/gui/fight/btn_spell_mask.png";

FightModel& model() {
    return *FightModel::shared();
}

ItemTpl const* itemTpl(int id) {
    return World::sharedInstance().getItemTplById(id);
}

// Only the sign of mode counts. With mode 1 the test mode < 0 is false, so spells whose
// finish-turn flag is false pass; with mode -1 it is true and only the turn-ending ones do.
bool passesMode(ItemTpl const& tpl, int mode) {
    if (mode == 0) return true;
    return tpl.get<"spellFinishTurn">() == (mode < 0);
}

} // namespace

bool spellSortFunc(SpellCellData const& a, SpellCellData const& b) {
    // Spells aimed at the opponent, then the others, then those without a
    // template: a missing template never comes first, and the missing ones
    // tie with each other only, so that the order stays a strict weak one.
    int const opp = World::sharedInstance().getFightConstValue("spellTargetType", "opp");
    auto rank = [opp](SpellCellData const& spell) {
        ItemTpl const* tpl = itemTpl(spell.itemTplId);
        if (!tpl) return 2;
        return tpl->get<"spellTargetType">() == opp ? 0 : 1;
    };
    int const ra = rank(a), rb = rank(b);
    if (ra != rb) return ra < rb;
    if (ra == 2) return false;
    // With equal ranks the first differing field decides: order 1 with damage type 5 comes before
    // order 2 with damage type 0. Rows made from bag items carry 0 in both fields, so among
    // themselves they fall back to the template id.
    return std::tie(a.order, a.dmgType, a.itemTplId) < std::tie(b.order, b.dmgType, b.itemTplId);
}

// ---- The cell ----

std::shared_ptr<GUIFightSpellCell>
GUIFightSpellCell::spellCell(int itemTplId, std::string const& title, int rank, bool hintOnRight) {
    // setSpell writes into the button and labels that init_construct makes, so it can run only on
    // a fully constructed cell.
    auto cell = Morvik::create<GUIFightSpellCell>(hintOnRight);
    cell->setSpell(itemTplId, title, rank);
    return cell;
}

GUIFightSpellCell::~GUIFightSpellCell() {
    // The button is handed out by getSpellButton and may outlive the cell, so the cell takes
    // itself off the listeners first. The pointer is null if init_construct never ran.
    if (spellButton_) spellButton_->removeEventListener(EvtSpriteImageSet, this);
}

void GUIFightSpellCell::init_construct() {
    GUIFrame::init_construct();
    cellFrame_ = GUISprite::spriteWithName("static/data/gui/fight/btn_spell.png");
    cellFrame_->setImageScale(1.2f);
    addWidget(cellFrame_, 2);
    // The cell takes its size from the already scaled frame. The w and h read next depend on this,
    // and so does every centred position below.
    setWidthAndHeight(cellFrame_->getWidth(), cellFrame_->getHeight());
    int const w = getWidth();
    int const h = getHeight();

    cooldownLabel_ =
        GUILabel::labelWithString("", "static/data/font/small_outlined.fnt", 0, 1, true);
    cooldownLabel_->setColor({255, 255, 255});
    cooldownLabel_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    cooldownLabel_->setIsPined(true);
    cooldownLabel_->setIsVisible(false);
    addWidget(cooldownLabel_, 3);

    spellButton_ = GUISpriteButton::buttonEmpty();
    spellButton_->setIsPined(true);
    // Stays hidden until maskPicture_ shows it, so a picture that is still loading or has failed
    // to load is not seen.
    spellButton_->setIsVisible(false);
    spellButton_->setPosition(w / 2, h / 2, AnchorCenterX | AnchorCenterY);
    // Pushes on the button come back to this cell's onWidgetAction.
    spellButton_->setDelegate(this, 0);
    spellButton_->setIsColored(true);
    addWidget(spellButton_, 1);

    rankLabel_ = GUILabel::labelWithString("", "static/data/font/normal_bold.fnt", 0, 1, true);
    rankLabel_->setColor(Gui::Default::Color("lightYellow"));
    rankLabel_->setIsPined(true);
    rankLabel_->setPosition(w - xy(28), xy(28), AnchorCenterX | AnchorCenterY);
    addWidget(rankLabel_, 4);

    hintBackground_ = GUISprite::spriteWithName(Morvik::Fight::Controls::kHintArt);
    hintBackground_->setImageScaleX(1.2f);
    hintBackground_->setImageScaleY(0.8f);
    hintBackground_->setIsPined(true);
    hintFrame_ = GUIFrame::frame(hintBackground_->getWidth(), hintBackground_->getHeight());
    hintFrame_->setLayout(LayoutColumn, 0);
    hintFrame_->setIsPined(true);
    // The margin on the cell's side keeps the hint text clear of the rank label. Taking xy(n) as
    // n, with w / 2 = 50 and the label's right edge at 90, d is 16 + 40 = 56; a right-hand hint
    // starts at 66, so its text starts at 122, 32 past the label. The rank label must be placed
    // before this is computed.
    int const d = xy(16) + (rankLabel_->getRight() - w / 2);
    if (hintOnRight_) {
        hintFrame_->setClientMargin(d, xy(8), xy(8), xy(8));
        hintFrame_->setPosition(w / 2 + xy(16), h / 2, AnchorLeft | AnchorCenterY);
    } else {
        hintFrame_->setClientMargin(xy(8), xy(8), d, xy(8));
        hintFrame_->setPosition(w / 2 - xy(16), h / 2, AnchorRight | AnchorCenterY);
    }
    // Read after the margins are set, so the labels get only the width left between them.
    int const lineWidth = hintFrame_->getClientWidth();
    manaLabel_ =
        GUILabel::labelWithString("", Morvik::Fight::Controls::kSmallBoldFont, lineWidth, 1, true);
    nameLabel_ =
        GUILabel::labelWithString("", Morvik::Fight::Controls::kSmallBoldFont, lineWidth, 1, true);
    nameLabel_->setColor(Gui::Default::Color("lightYellow"));
    nameLabel_->setLineSpace(-8);
    // The column stacks upward: the spell's name above its cost.
    hintFrame_->addWidget(hintBackground_);
    hintFrame_->addWidget(manaLabel_);
    hintFrame_->addWidget(nameLabel_);
    addWidget(hintFrame_, 0);
    setIsTransparent(false);
    // Every item status re-reads the cost: the title is looked up once.
    manaTitle_ = Morvik::translate("Мана");
}

ItemTpl const* GUIFightSpellCell::getArticle() const {
    return itemTpl(getId());
}

// The id and title are stored even when the template is missing; picture, rank and name are then
// left untouched and updateSpellState keeps the cell disabled.
void GUIFightSpellCell::setSpell(int itemTplId, std::string const& title, int rank) {
    setId(itemTplId);
    spellTitle_ = title;
    // The hint contains the title, so the remembered line is dropped to make the next
    // checkManaCost write the hint again even if the cost is the same.
    altLine_.clear();
    ItemTpl const* tpl = getArticle();
    if (!tpl) return;
    // Listening begins before loadImage, so an event raised during that call still reaches the
    // cell.
    spellButton_->addEventListener(EvtSpriteImageSet, this);
    // The lazy sprite reads only names that stay inside the package.
    spellButton_->loadImage(tpl->get<"pictureSpell">(), 0);
    // Rank 0 is what fill gives to spells that come from bag items; they show a star instead of a
    // number.
    rankLabel_->setString(rank == 0 ? std::string("*") : Utils::itoa(rank));
    nameLabel_->setString(title);
    World& world = World::sharedInstance();
    // The module name differs for each spell template, while the alias is shared by all spells
    // with the same target type.
    spellButton_->setModuleName("fight_spell_" + Utils::itoa(itemTplId));
    spellButton_->setAliasName(
        "fight_spell_" + world.getFightConstKey("spellTargetType", tpl->get<"spellTargetType">()));
}

void GUIFightSpellCell::maskPicture_() {
    // Taken off before the texture is replaced below, so an image-set event from that replacement
    // cannot start the masking again.
    spellButton_->removeEventListener(EvtSpriteImageSet, this);
    spellButton_->setIsVisible(true);
    // The blend factors multiply the picture by the alpha already drawn and discard the mask's own
    // colour: where the mask's alpha is 0 nothing remains, where it is 1 the picture's pixel is
    // kept whole.
    auto mask = GUISprite::spriteWithName(kMaskArt);
    mask->setSpriteScale(1);
    spellButton_->setSpriteScale(1);
    spellButton_->setSpriteFlipY(false);
    // Colouring is off only while the two sprites are merged, so that the button's tint is not
    // baked into the texture; it is turned on again afterwards.
    spellButton_->setIsColored(false);
    // The picture drawn over the mask takes the mask's alpha: it keeps only
    // the mask's shape.
    auto texture = GUISprite::mergeSprites(mask.get(), spellButton_.get(),
                                           engine::BlendFunc{GL_DST_ALPHA, GL_ZERO});
    if (texture) spellButton_->setSpriteWithTexture(texture, true);
    spellButton_->setIsColored(true);
    spellButton_->setImageScale(1);
    spellButton_->setSpriteFlipY(true);
}

// This is a round number to compare with the fighter's current round, not a count of rounds left;
// updateSpellState does the subtraction.
int GUIFightSpellCell::getCooldownRound() const {
    return Morvik::Fight::Controls::spellGroupsCooldown(getArticle());
}

void GUIFightSpellCell::showCooldown(int rounds) {
    cooldownLabel_->setString(std::to_string(rounds));
    cooldownLabel_->setIsVisible(true);
}

void GUIFightSpellCell::hideCooldown() {
    cooldownLabel_->setString("");
    cooldownLabel_->setIsVisible(false);
}

// Without a template or outside a fight the answer is true and the label and hint stay as they
// are.
bool GUIFightSpellCell::checkManaCost(int mana) {
    ItemTpl const* tpl = getArticle();
    if (!tpl || !model().inFight()) return true;
    // Each group the spell belongs to multiplies the cost, so a base of 10 with group factors 0.5
    // and 0.9 comes to 4.5. It stays a double until the end, so rounding happens once and not
    // after each factor.
    double cost = tpl->get<"spellManaCost">();
    for (auto const& entry : tpl->get<"spellGroup">())
        cost *= model().getSpellGroupCost(static_cast<int>(entry.first));
    // The line shows the cost cut down, the check needs it rounded: 4.5
    // shows "4" and needs 5.
    bool const affordable = mana >= Utils::toIntClamped(std::floor(cost + 0.5));
    std::string const line = manaTitle_ + ": " + std::to_string(Utils::toIntClamped(cost));
    engine::Color3B const colour = Gui::Default::Color(affordable ? "blue" : "redred");
    // Every item status re-checks every cell: an unchanged line keeps its
    // label and hint as they are.
    if (altLine_ == line && manaLabel_->getColor() == colour) return affordable;
    altLine_ = line;
    manaLabel_->setString(line);
    manaLabel_->setColor(colour);
    updateTextAlt(line, colour);
    return affordable;
}

// Only the title is escaped. The text goes into the sys tag as it is, so callers must pass a line
// free of mark-up characters.
void GUIFightSpellCell::updateTextAlt(std::string const& text, engine::Color3B const& colour) {
    // The title is server text inside rich mark-up.
    setTextAlt(Utils::escapeMarkup(spellTitle_) + "\n{sys " + text + ", " +
                   HtmlColor(colour).format(HtmlColor::Hash) + "}",
               true);
}

void GUIFightSpellCell::updateSpellState() {
    ItemTpl const* tpl = getArticle();
    auto const& self = model().getSelfInfoShared();
    if (!tpl || !self) {
        setIsEnabled(false);
        return;
    }
    int const cooldown = getCooldownRound();
    bool const cooling = self->getRound() < cooldown;
    // With a cooldown round of 7 the label shows 2 in round 5 and disappears in round 7, when the
    // comparison turns false.
    if (cooling)
        showCooldown(cooldown - self->getRound());
    else
        hideCooldown();
    // Called outside the condition below so that the mana line is updated even while the spell is
    // cooling down.
    bool const affordable = checkManaCost(self->getMp());
    // The spell already chosen for casting is disabled too. useItem comes last and is asked only
    // when the other tests pass; its final argument is true for this check and false in click,
    // which casts.
    setIsEnabled(!cooling && affordable && model().getCastTpl() != tpl->get<"id">() &&
                 model().useItem("", tpl, "book", true));
}

void GUIFightSpellCell::click() {
    ItemTpl const* tpl = getArticle();
    if (!tpl || !model().inFight()) return;
    int const opp = World::sharedInstance().getFightConstValue("spellTargetType", "opp");
    // The attack controls are told to hide only for a spell that is aimed at the opponent and also
    // ends the turn; other spells leave them usable.
    if (tpl->get<"spellTargetType">() == opp && tpl->get<"spellFinishTurn">())
        model().dispatchEvent(EvtHideAttackControls, {});
    // Disabled before useItem, so if that call sets off a refresh, the state the refresh computes
    // is not overwritten here.
    setIsEnabled(false);
    model().useItem("", tpl, "book", false);
}

void GUIFightSpellCell::setHintsVisible(bool visible) {
    if (hintFrame_) hintFrame_->setIsVisible(visible);
}

// Passes the state to the button alone, which is where onWidgetAction reads it back. The guard
// covers calls made before init_construct has created the button.
void GUIFightSpellCell::setIsEnabled(bool enabled) {
    if (spellButton_) spellButton_->setIsEnabled(enabled);
}

void GUIFightSpellCell::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtSpriteImageSet && sender == spellButton_.get()) {
        auto it = data.find("success");
        // The pointer form of any_cast gives null for a value of another type instead of throwing,
        // so a missing or non-bool entry counts as failure. The listener then stays on, and a
        // later successful load is still masked.
        bool const* success = it == data.end() ? nullptr : boost::any_cast<bool>(&it->second);
        if (success && *success) maskPicture_();
    }
    GUIFrame::onEvent(evt, sender, data);
}

void GUIFightSpellCell::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // A second tap before the next refresh finds the button disabled.
    if (evt == EvtWidgetPush && sender == spellButton_.get() && spellButton_->getIsEnabled())
        click();
}

// ---- The bar ----

GUIFightSpellsBar::~GUIFightSpellsBar() = default;

void GUIFightSpellsBar::init_construct() {
    GUIListPanel::init_construct();
    setMinListAnchor(2);
}

std::shared_ptr<GUIFightSpellCell> GUIFightSpellsBar::getItem(int index) const {
    return std::dynamic_pointer_cast<GUIFightSpellCell>(getListItem(index));
}

// The listeners go together with the cells. Since fill begins here, repeated fills do not register
// the bar twice.
void GUIFightSpellsBar::clear() {
    clearList();
    model().removeEventListener(EvtFightNearPairMode, this);
    model().removeEventListener(EvtFightItemsStatus, this);
}

void GUIFightSpellsBar::refresh() {
    for (int i = 0; i < getItemCount(); ++i)
        if (auto cell = getItem(i)) cell->updateSpellState();
}

// The flag is remembered as well as applied, because fill creates new cells and has to give them
// the same setting.
void GUIFightSpellsBar::setHintsVisible(bool visible) {
    hintsVisible_ = visible;
    for (int i = 0; i < getItemCount(); ++i)
        if (auto cell = getItem(i)) cell->setHintsVisible(visible);
}

// Events only refresh the cells made here, so a change in which spells are available needs another
// fill. Without fighter info the list ends up empty.
void GUIFightSpellsBar::fill(int mode) {
    clear();
    World& world = World::sharedInstance();
    int const book = world.getFightConstValue("spellSrcType", "book");
    std::vector<SpellCellData> spells;
    if (auto const& self = model().getSelfInfoShared()) {
        UserVO const& player = world.user();
        bool const dragonForm = self->inDragonForm();
        // Slot items give no spells in dragon form. Book spells are matched to the form further
        // down, by their own dragon-form flag.
        if (!dragonForm)
            for (auto const& [id, item] : std::as_const(world.user().getBag()).getItems()) {
                ItemTpl const* article =
                    item.getPlaceCount("slots") != 0 ? item.getArticle() : nullptr;
                if (!article) continue;
                // An item can give several spells, and duplicates are kept: the same spell on two
                // slot items makes two rows that tie in the sort and so stay in the order they
                // were found.
                for (auto const& entry : article->get<"spells">()) {
                    ItemTpl const* spell = itemTpl(entry.second);
                    if (spell && passesMode(*spell, mode))
                        spells.push_back({entry.second, 0, 0, 0, spell->get<"title">()});
                }
            }
        auto const& sources = self->getSpells();
        if (auto byType = sources.find(book); byType != sources.end())
            for (auto const& source : byType->second) {
                int const tplId = source.second.getItemTplId();
                Spell const* spell = nullptr;
                // The fighter's book holds only template ids, so rank, order and damage type come
                // from the first world spell row with the same id. A book entry without such a row
                // is skipped.
                for (auto const& row : world.getSpells())
                    if (row.second.get<"itemTplId">() == tplId) {
                        spell = &row.second;
                        break;
                    }
                if (!spell || player.getIsFightSpellsDisabled(spell->get<"id">()) ||
                    spell->get<"dragonFormSpell">() != dragonForm)
                    continue;
                ItemTpl const* tpl = itemTpl(tplId);
                if (tpl && passesMode(*tpl, mode))
                    spells.push_back({tplId, spell->get<"rank">(), spell->get<"dmgType">(),
                                      spell->get<"order">(), spell->get<"title">()});
            }
    }
    std::stable_sort(spells.begin(), spells.end(), spellSortFunc);
    // The mode also picks the hint's side: right of the cell for 0 and above, left for a negative
    // mode.
    for (auto const& spell : spells)
        addItem(GUIFightSpellCell::spellCell(spell.itemTplId, spell.title, spell.rank, mode >= 0));
    // Done after the cells are added and only for a bar that has no width of its own; it then
    // wraps its item frame plus the margins.
    if (getClientWidth() == 0)
        setWidth(getItemFrame()->getWidth() + getClientLeft() + getClientRight());
    // New cells have an empty mana line and no computed state, so they are brought up to date now
    // and not at the first event.
    refresh();
    setHintsVisible(hintsVisible_);
    model().addEventListener(EvtFightNearPairMode, this);
    model().addEventListener(EvtFightItemsStatus, this);
}

void GUIFightSpellsBar::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (sender == FightModel::shared().get() &&
        (evt == EvtFightNearPairMode || evt == EvtFightItemsStatus))
        refresh();
    GUIListPanel::onEvent(evt, sender, data);
}
