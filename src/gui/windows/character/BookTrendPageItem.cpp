// Gui::Book::Trend::PageItem. GL thread only.
#include "gui/windows/character/BookTrendPageItem.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/ItemButtons.h"
#include "gui/windows/character/BookDetail.h"
#include "gui/windows/inventory/GUICellForCollections.h"
#include "messages/records/ItemTplRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/SpellTemplates.h"
#include "user/Bag.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Gui::Book::Trend {

namespace {

// Lays out one spell chain as a row, from a learnt spell and a next spell, either of which may be
// null. setupWidgets_ drives the build: the left columns come first, then setupTextAndCells_
// either finds a requirement text or adds the costs, the arrow and the next spell. Any text left
// in rowText_ goes in last, into the remaining width. Ownership and buy counts are snapshots of
// that one pass. Both spells are raw pointers and must outlive the row.
constexpr char const* kNormalFont = "static/data/font/normal.fnt";
constexpr char const* kCellBackground = "static/data/gui/userInfo/cellBig.png";

std::shared_ptr<GUICustomRichTextView> rowText(int width, std::string const& text) {
    auto view = GUICustomRichTextView::customRichText({float(width), 0});
    view->pushDecoration(TextDecoration(false, kNormalFont, PageItem::kTextColor));
    view->setText(text, 0, false);
    return view;
}

std::shared_ptr<GUIFrame> column(int width) {
    auto frame = GUIFrame::frame(width, 0);
    frame->setLayout(GUIFrame::LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorTop | AnchorCenterX);
    frame->setIsAutoHeight(true);
    return frame;
}

std::string emphasised(int value) {
    return " {sys " + std::to_string(value) + ", #a80000}";
}

} // namespace

PageItem::PageItem(Spell const* spell, Spell const* nextSpell, engine::Color3B const& color,
                   int pointsToNextRank, int currentRank, engine::Size const& size)
    : GUIFrame(size), spell_(spell), nextSpell_(nextSpell), color_(color),
      pointsToNextRank_(pointsToNextRank), currentRank_(currentRank) {}

PageItem::~PageItem() = default;

void PageItem::init_construct() {
    GUIFrame::init_construct();
    setupWidgets_();
}

// Splits what five 200-wide columns and two 64-wide slots leave over into eight gaps. If xy()
// returned its argument, a width of 1208 would give 80 / 8 = 10, and 1120 or less a negative gap.
int PageItem::getCellsAndDecorIconsLayoutSpace(int width) {
    return (width - 5 * xy(200) - 2 * xy(64)) / 8;
}

void PageItem::setupWidgets_() {
    nextSpellFrame_.reset();
    nextSpellCell_.reset();
    space_ = getCellsAndDecorIconsLayoutSpace(getWidth());
    int const s = space_;
    setClientMargin(s, xy(20), s, xy(20));
    setLayout(LayoutRow, s);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    setIsAutoHeight(true);

    setupLeftFrame_(xy(200), xy(64) + s);
    if (invitation_) emptySlot_ = createDecorIconFrame_("");
    // The order of this list is the order in the row; parts this row lacks are null. They go in
    // before their visibility is settled, hence the removals below.
    for (auto const& part : {learnt_, locked_, invitation_, emptySlot_, plusSlot_})
        if (part) addWidget(part);

    if (nextSpell_) {
        setupTextAndCells_();
        if (!locked_->getIsVisible()) removeWidget(locked_);
    } else {
        rowText_ = Morvik::translate("Вы достигли максимальной ступени данного заклинания.");
    }
    // A requirement text or a free spell hides the invitation. The blank slot has to go with it,
    // or an empty column would stay in the row.
    if (invitation_ && !invitation_->getIsVisible()) {
        removeWidget(invitation_);
        removeWidget(emptySlot_);
    }
    if (!rowText_.empty()) addRowText_();
}

std::shared_ptr<GUIFrame> PageItem::createDecorIconFrame_(std::string const& image) const {
    auto slot = GUIFrame::frame(xy(64), xy(168));
    slot->setLayout(LayoutColumn, 0);
    slot->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    if (!image.empty()) slot->addWidget(GUILazySprite::lazySprite(image, 0));
    return slot;
}

// Creates the left parts without adding them to the row. Depending on spell_, either learnt_ or
// invitation_ is made; locked_ is made in both cases, hidden, because setupWidgets_ asks for its
// visibility whenever there is a next spell.
void PageItem::setupLeftFrame_(int columnWidth, int slotWidth) {
    if (spell_ && nextSpell_)
        plusSlot_ = createDecorIconFrame_("static/data/gui/userInfo/bigPlus.png");
    locked_ = column(columnWidth);
    locked_->addWidget(GUILazySprite::lazySprite("static/data/gui/book/bookLockedCellBg.png", 0));
    locked_->setIsVisible(false);
    if (spell_) {
        learnt_ = column(columnWidth);
        learnt_->addWidget(Morvik::create<Gui::Book::Detail::CheckedItemCell>(
            Gui::Book::Detail::CheckedItemCellData(spell_), kCellBackground));
        return;
    }
    invitation_ = column(columnWidth);
    invitation_->setLayoutAnchor(AnchorLeft | AnchorTop);
    invitation_->setClientMargin(0, 0, slotWidth, 0);
    // The text is wider than its column by slotWidth, one gap plus one 64-wide slot, so it reaches
    // across the blank slot that follows.
    invitation_->addWidget(
        rowText(columnWidth + slotWidth,
                Morvik::translate("Соберите эти ресурсы, чтобы выучить новое заклинание")));
}

// The level at which the next spell's rank opens; 0 (no demand) when the
// ranks name none.
int PageItem::requiredLevel_() const {
    // Matches the rank field, not the record id, and the first match wins. nextSpell_ must not be
    // null.
    int const rank = nextSpell_->get<"rank">();
    for (auto const& [id, record] : World::sharedInstance().getSpellRanks())
        if (record.get<"rank">() == rank) return record.get<"level">();
    return 0;
}

// With a requirement text this returns before building anything, so learnButton_ and
// nextSpellCell_ stay null and costCounts_ stays empty. The locked cell is shown first so that
// this early return leaves it in place of the invitation.
void PageItem::setupTextAndCells_() {
    if (invitation_) {
        locked_->setIsVisible(true);
        invitation_->setIsVisible(false);
    }
    rowText_ = createUnavailableTextBoxText(requiredLevel_());
    if (!rowText_.empty()) return;
    if (invitation_) {
        // A free spell has nothing to gather: with an empty cost the locked cell stays, with at
        // least one item the invitation replaces it.
        bool const free = nextSpell_->get<"upgradeCost">().empty();
        locked_->setIsVisible(free);
        invitation_->setIsVisible(!free);
    }
    // The argument is evaluated first, so the cost columns enter the row before the arrow. The
    // call also creates learnButton_, which must exist before it goes into nextSpellFrame_ below.
    addLearnElement_(setupCellFrames_());

    nextSpellFrame_ = GUIFrame::frameAuto();
    nextSpellFrame_->setLayout(LayoutColumn, xy(10));
    nextSpellFrame_->setLayoutAnchor(AnchorTop | AnchorCenterX);
    nextSpellCell_ = GUIItemCell::itemCell(kCellBackground, "nextSpells",
                                           GUICell::defaultOverlayImageFileName());
    nextSpellCell_->setCell(nextSpell_->get<"itemTplId">(), 0);
    nextSpellFrame_->addWidget(learnButton_);
    nextSpellFrame_->addWidget(nextSpellCell_);
    // Brings the new cell in line with the stored id; setHilightedSpellId would return early on an
    // unchanged one.
    checkHilight();
    addWidget(nextSpellFrame_);
}

std::vector<int> PageItem::itemIdsLess(Spell const* spell) {
    std::vector<int> ids;
    if (!spell) return ids;
    auto const& cost = spell->get<"upgradeCost">();
    for (auto const& [id, count] : cost) ids.push_back(id);
    World const& world = World::sharedInstance();
    // Lower groups come first. If item 7 is needed once, item 9 five times with a school and item
    // 12 three times without one, their groups are 2, 1 and 0 and the order is 12, 9, 7. A missing
    // template counts as no school.
    auto const group = [&](int id) {
        if (cost.at(id) == 1) return 2;
        ItemTpl const* tpl = world.getItemTplById(id);
        return tpl && tpl->get<"spellDmgType">() >= 1 ? 1 : 0;
    };
    std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) { return group(a) < group(b); });
    return ids;
}

// Adds one column per cost item and reports whether the bag covers them all. An empty cost adds
// nothing and returns true, which leaves the learn button enabled.
bool PageItem::setupCellFrames_() {
    bool allOwned = true;
    UserVO& user = World::sharedInstance().user();
    auto const& cost = nextSpell_->get<"upgradeCost">();
    for (int id : itemIdsLess(nextSpell_)) {
        int const needed = cost.at(id);
        // Only the first stack of the template counts.
        ItemData const* item = user.getBag().getItemByArticleId(id, "");
        int const owned = item ? item->getPlaceCount("bag") : 0;
        if (owned < needed) allOwned = false;

        auto costColumn = GUIFrame::frameAuto();
        costColumn->setLayout(LayoutColumn, xy(10));
        costColumn->setLayoutAnchor(AnchorTop | AnchorCenterX);
        auto cell = GUICellForCollections::cell(id, needed, 0, "spells", kCellBackground, false);
        cell->showConditionOverlay(true);
        using Gui::Item::VariantButton::VariantButtonFrame;
        // The button needs the cell's NPC item, so the cell is created first.
        auto button = Morvik::create<VariantButtonFrame>(id, cell->getNpcItem(), "spells",
                                                         VariantButtonFrame::defaultMode(),
                                                         VariantButtonFrame::defaultWidth(), -1);
        // Proposes the missing amount, capped by what may be bought: needing 10 with 4 in the cell
        // gives 6, and a limit of 5 lowers it to 5. A limit of 0 or less does not cap.
        int count = needed - cell->getQuantity();
        int const mayBuy = user.getNpcItemMaxCount(cell->getNpcItem());
        if (mayBuy > 0 && mayBuy < count) count = mayBuy;
        button->setCount(count);
        costCounts_[id] = button->getCount();
        costColumn->addWidget(button);
        costColumn->addWidget(cell);
        addWidget(costColumn);
    }
    allOwned_ = allOwned;
    return allOwned;
}

void PageItem::addLearnElement_(bool enabled) {
    addWidget(createDecorIconFrame_("static/data/gui/userInfo/bigArrowRight.png"));
    int const spellId = nextSpell_->get<"id">();
    // The handler captures the id by value, so it does not depend on the row's lifetime.
    auto button = Gui::Book::Detail::greenTextButton(Morvik::translate("Изучить"), [spellId] {
        Morvik::Network::Default::Request::learnSpell(spellId);
    });
    button->setIsAutoWidth(false);
    button->setWidth(xy(200));
    if (!enabled) {
        button->setIsEnabled(false);
        button->setOpacity(63);
    }
    learnButton_ = button;
}

void PageItem::addRowText_() {
    if (plusSlot_) removeWidget(plusSlot_);
    auto frame = GUIFrame::frame(0, 0);
    frame->setLayout(LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorLeft | AnchorTop);
    frame->setIsAutoHeight(true);
    frame->setClientMargin(xy(64), 0, 0, 0);
    addWidget(frame);
    // The frame must already be in the row, and the plus sign gone, for the free width to come out
    // right. The text is created afterwards because it takes the width obtained here.
    Gui::Layout::setWidgetWidthToMax(frame.get());
    frame->addWidget(rowText(frame->getClientWidth(), rowText_));
}

// ---- Texts ----

std::string PageItem::createUnavailableTextBoxText(int requiredLevel) const {
    if (!nextSpell_) return "";
    int const level = World::sharedInstance().user().getLevel();
    int const nextRank = nextSpell_->get<"rank">();
    std::string const prefix =
        spell_ ? "<b>" + Morvik::translate("Заклинание уже изучено") + "</b><br>" : std::string();
    // At level 5 with 8 required, school rank 1 and a next spell of rank 2, both sentences appear.
    // At level 8 only the mastery one remains; at school rank 2 and level 5, only the level one.
    bool const lowLevel = level < requiredLevel;
    bool const lowRank = currentRank_ < nextRank;
    if (lowLevel && lowRank) return prefix + createText2() + " " + createText3(requiredLevel);
    if (lowRank) return prefix + createText2();
    if (lowLevel) return prefix + createText3(requiredLevel);
    return "";
}

std::string PageItem::createText2() const {
    if (!nextSpell_) return "";
    World const& world = World::sharedInstance();
    ItemTpl const* tpl = world.getItemTplById(nextSpell_->get<"itemTplId">());
    DmgType const* school = world.getDmgTypeById(nextSpell_->get<"dmgType">());
    // The mastery to complete is that of the rank below the next spell. A learnt spell supplies
    // its own rank; without one, a next spell of rank 3 gives 2.
    int const rank = spell_ ? spell_->get<"rank">() : nextSpell_->get<"rank">() - 1;
    std::string text = Morvik::format(
        Morvik::translate("Для изучения заклинания %s, необходимо максимум мастерства школы %s."),
        Gui::Book::Detail::coloredTag(tpl ? tpl->get<"title">() : std::string(), 0, color_),
        Gui::Book::Detail::coloredTag(school ? school->get<"title">() : std::string(), rank,
                                      color_));
    if (pointsToNextRank_ > 0 && spell_)
        text += " <b>" +
                Morvik::format(Morvik::translate("Требуется очков мастерства: %s"),
                               emphasised(pointsToNextRank_)) +
                "</b>";
    return text;
}

std::string PageItem::createText3(int requiredLevel) const {
    char const* pattern = spell_ ? "Следующая ступень заклинания станет доступна на %s уровне."
                                 : "Cтупень заклинания станет доступна на %s уровне.";
    return "<b>" + Morvik::format(Morvik::translate(pattern), emphasised(requiredLevel)) + "</b>";
}

// ---- Hilight ----

void PageItem::setHilightedSpellId(int id) {
    if (id == hilightedSpellId_) return;
    hilightedSpellId_ = id;
    checkHilight();
}

// Rows that show a text have no next cell and are left alone, though the id stays stored.
void PageItem::checkHilight() {
    if (!nextSpellCell_ || !nextSpell_) return;
    if (nextSpell_->get<"id">() == hilightedSpellId_)
        nextSpellCell_->showSelection();
    else
        nextSpellCell_->hideSelection();
}

} // namespace Gui::Book::Trend
