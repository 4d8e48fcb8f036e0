// Gui::Book::Trends::Page and its panels. GL thread only.
#include "gui/windows/character/BookTrendsPage.h"

#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/windows/WindowsScreenPort.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/SpellTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Gui::Book::Trends {

namespace {

// Builds the tab that lists the player's schools as panels, or shows a hint when there is nothing
// to list. Each load clears the tab and starts again from the player's state: schools are picked
// and sorted, the list's height is divided among them, and pressing a panel asks the window for
// that school's page. A panel gathers its school's spell chains, gives each a cell and pads a
// short row with locked cells. The list must have its margins and spacing before panels are
// measured.
constexpr char const* kBoldFont = "static/data/font/large_bold.fnt";
constexpr char const* kLockedCell = "static/data/gui/book/bookLockedCellBg.png";
constexpr engine::Color3B kEmptyTextColor{72, 45, 23};
constexpr int kCellsInRow = 5;

std::shared_ptr<GUILabel> oneLine(std::string const& text, engine::Color3B const& color) {
    auto label = GUILabel::labelWithString(text, kBoldFont, 0, 0, true);
    label->setColor(color);
    return label;
}

} // namespace

// ---- A school's panel ----

PageItem::PageItem(DmgType const* school, int width, int height, bool dragonForm)
    : GUIFrame(width, 0), school_(school), height_(height), dragonForm_(dragonForm) {}

PageItem::~PageItem() = default;

void PageItem::init_construct() {
    GUIFrame::init_construct();
    setupWidgets_(height_);
}

// Treats height as a minimum. A null school leaves just the skinned frame, with cellRow_ unset.
void PageItem::setupWidgets_(int height) {
    int const margin = xy(20);
    // Margins come before the top strip and the cells, since both take their width from
    // getClientWidth().
    setClientMargin(margin, margin, margin, margin);
    setLayout(LayoutColumn, xy(20));
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setIsAutoHeight(true);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        addTileset(skin);
    if (!school_) return;

    engine::Color3B const color = HtmlColor(school_->get<"color">());
    Gui::Book::Detail::SpellProgressData progress;
    Gui::Book::Detail::getSpellProgressData(progress, school_);

    auto top = createTopFrame_();
    titleText_ = school_->get<"title">() + " " + Gui::Book::Detail::arabToRim(progress.rank);
    auto title = oneLine(titleText_, color);
    auto bar = GUIProgressBar::progressSmallWithLeftRightDecor(XY(400), kProgressColor);
    bar->setProgress(progress.percent);
    auto mastery = oneLine(
        Morvik::format(Morvik::translate("Мастерство: %s"),
                       std::to_string(progress.points) + "/" + std::to_string(progress.rankPoints)),
        color);
    auto spacer = GUIFrame::frame();
    top->addWidget(title);
    top->addWidget(spacer);
    top->addWidget(mastery);
    top->addWidget(bar);
    // Fixes the height the labels gave the strip, so that the centre computed for the pinned bar
    // stays right. In a strip of 900 by 40 it lies at 450, 20.
    top->setIsAutoHeight(false);
    bar->setIsPined(true);
    bar->setPosition(top->getWidth() / 2, top->getHeight() / 2, AnchorCenterX | AnchorCenterY);
    Gui::Layout::setWidgetWidthToMax(spacer.get());

    auto cells = createItemsFrameFrame_(progress, color);
    addWidget(cells);
    addWidget(top);

    // Content lower than this school's share is stretched, taller content is left alone: with
    // height 300, a panel of 240 becomes 300 and one of 340 keeps its size. Automatic height is
    // switched off first on both frames, as it would work against the heights set by hand.
    if (getHeight() < height) {
        setIsAutoHeight(false);
        setHeight(height);
        cells->setIsAutoHeight(false);
        Gui::Layout::setWidgetHeightToMax(cells.get());
    }
}

std::shared_ptr<GUIFrame> PageItem::createTopFrame_() const {
    auto frame = GUIFrame::frame(getClientWidth(), 0);
    frame->setLayout(LayoutRow, 0);
    frame->setLayoutAnchor(AnchorTop | AnchorLeft);
    frame->setIsAutoHeight(true);
    frame->setClientMargin(xy(40), 0, xy(40), 0);
    return frame;
}

std::shared_ptr<GUIFrame>
PageItem::createItemsFrameFrame_(Gui::Book::Detail::SpellProgressData const& progress,
                                 engine::Color3B const& color) {
    using namespace Gui::Book::Detail;
    SpellChains chains;
    getSpellsByFirstSpellId(chains, school_,
                            dragonForm_ ? SpellsType::DragonForm : SpellsType::Ordinary);
    std::vector<SpellForSort> list;
    getSortedSpellsForSort(list, chains);

    auto outer = GUIFrame::frame(getClientWidth(), 0);
    outer->setLayout(LayoutColumn, 0);
    outer->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    outer->setIsAutoHeight(true);
    // buildItem_ and buildEmptyItem_ append to this member, so it has to exist before the loop.
    cellRow_ = GUIFrame::frame(outer->getClientWidth(), outer->getClientHeight());
    cellRow_->setLayout(LayoutRow, 0);
    cellRow_->setLayoutAnchor(AnchorTop | AnchorLeft);
    cellRow_->setIsAutoHeight(true);
    // Integer division: a row of 1003 gives cells of 200 and leaves 3 unused. The number of chains
    // does not change the width.
    int const width = cellRow_->getClientWidth() / kCellsInRow;
    for (auto const& entry : list) {
        if (entry.spell)
            buildItem_(width, entry.spell, entry.nextSpell, progress.rank, color);
        else
            buildEmptyItem_(width);
    }
    // Three chains get two more locked cells. With five or more the loop does not run, and no
    // chain is dropped.
    for (std::size_t i = list.size(); i < std::size_t(kCellsInRow); ++i) buildEmptyItem_(width);
    outer->addWidget(cellRow_);
    return outer;
}

// The arrow says that school rank and player level open the next spell; the items it costs are not
// considered.
void PageItem::buildItem_(int width, Spell const* spell, Spell const* nextSpell, int rank,
                          engine::Color3B const& color) {
    World& world = World::sharedInstance();
    bool arrow = false;
    // With school rank 3 and a next spell of rank 3 that opens at level 12, a player of level 11
    // sees no arrow and one of level 12 does. A finished chain or a missing rank record also gives
    // none.
    if (nextSpell && nextSpell->get<"rank">() <= rank) {
        // The rank that opens the next spell, by record id here.
        SpellRank const* opening = world.getSpellRankById(nextSpell->get<"rank">());
        arrow = opening && world.user().getLevel() >= opening->get<"level">();
    }
    auto cellFrame = GUIFrame::frame(width, 0);
    cellFrame->setLayout(LayoutColumn, xy(8));
    cellFrame->setLayoutAnchor(AnchorTop | AnchorCenterX);
    cellFrame->setIsAutoHeight(true);
    cellFrame->setClientMargin(xy(40), 0, xy(40), 0);

    auto icon = GUIFrame::frame();
    icon->setLayout(LayoutColumn, 0);
    icon->setLayoutAnchor(AnchorTop | AnchorLeft);
    icon->setIsAutoWidth(true);
    icon->setIsAutoHeight(true);
    auto cell = Morvik::create<Gui::Book::Detail::CheckedItemCell>(
        Gui::Book::Detail::CheckedItemCellData(spell),
        Gui::Book::Detail::CheckedItemCell::kBackground);
    cell->setDelegate(nullptr, 0);
    icon->addWidget(cell);
    // Pinned, the arrow overlays the cell instead of taking a place in the column. Its position
    // uses the icon's width, which comes from the cell added just before.
    if (arrow) {
        auto up = GUILazySprite::lazySprite("static/data/gui/icons/bigArrowUp.png", 0);
        up->setIsPined(true);
        up->setPosition(icon->getClientWidth() - xy(10), xy(10), AnchorRight | AnchorBottom);
        up->setModuleName("upgradeArrow");
        icon->addWidget(up);
    }
    auto name = GUILabel::labelWithString("0\n0", "static/data/font/normal_bold.fnt",
                                          cellFrame->getClientWidth(), 1, false);
    name->setColor(color);
    // A missing item template leaves the name empty; the cell is still shown.
    ItemTpl const* tpl = world.getItemTplById(spell->get<"itemTplId">());
    name->setString(tpl ? tpl->get<"title">() : std::string());
    cellFrame->addWidget(name);
    cellFrame->addWidget(icon);
    cellRow_->addWidget(cellFrame);
}

void PageItem::buildEmptyItem_(int width) {
    auto frame = GUIFrame::frame(width, 0);
    frame->setLayout(LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorTop | AnchorCenterX);
    frame->setIsAutoHeight(true);
    frame->addWidget(GUILazySprite::lazySprite(kLockedCell, 0));
    frame->setModuleName("lockedCell");
    cellRow_->addWidget(frame);
}

// ---- The overview ----

Page::Page(Gui::Book::Detail::WindowBase* window, bool dragonForm)
    : GUIPropertyPage(dragonForm ? "static/data/gui/icons/newBookIcons.png"
                                 : "static/data/gui/icons/tabBookAll.png",
                      ""),
      window_(window), dragonForm_(dragonForm) {}

Page::~Page() = default;

void Page::onLoad() {
    clear();
    setupWidges_();
}

// Drops the pointers and the text along with the widgets, so that a list or hint of the previous
// load does not linger when the next one takes another branch.
void Page::clear() {
    removeAllWidgets(false);
    shownList_.reset();
    buttonsFrame_.reset();
    emptyText_.clear();
}

// Ends in one of four ways: a hint for a player without spells, a hint with help buttons when no
// school fits, the heading alone while a spell is pointed at, or the list. shownList_ is set only
// in the last case, emptyText_ only in the first two.
void Page::setupWidges_() {
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    if (window_)
        window_->setPropertySheetHeader(
            Morvik::translate(dragonForm_ ? "Список доступных (классовых) заклинаний нефилима"
                                          : "Список доступных (классовых) заклинаний героя"),
            Gui::Book::Detail::urlByName("info_magic"), std::nullopt);
    // These are built up front but stay detached; each branch adds what it needs and the rest is
    // released on return.
    auto frame = createEmptyTextFrame_();
    auto text = createEmptyText_(*frame);
    auto list = createListPanel_();

    // Checked before the schools, so a player with neither spells nor a fitting school gets this
    // hint.
    if (World::sharedInstance().user().getSpellIds().empty()) {
        emptyText_ = Morvik::translate(
            "Чтобы выучить первые заклинания, поговорите с вашим наставником в Академии Войны.");
        text->setText(emptyText_, 0, false);
        frame->addWidget(text);
        addWidget(frame);
        return;
    }
    std::list<DmgType const*> schools;
    getValidDmgTypePtrs(schools);
    int const height = getItemHeight(schools, *list);
    // Panels are narrower than the list by 16 on either side; the clamp keeps a very narrow list
    // from giving a negative width.
    int const width = std::max(list->getListClientWidth() - xy(16) - xy(16), 0);
    // Without schools this adds nothing, so it may run ahead of the check for an empty list.
    setupPageItems_(schools, window_, *list, width, height, dragonForm_);
    if (schools.empty()) {
        emptyText_ = Morvik::translate(
            "Для использования заклинаний на вас должна быть надета хотя бы одна вещь, имеющая "
            "принадлежность к одному из трех классов.");
        text->setText(emptyText_, 0, false);
        buttonsFrame_ = createButtonsFrame_();
        frame->addWidget(buttonsFrame_);
        frame->addWidget(text);
        addWidget(frame);
        return;
    }
    // While a goal spell is pointed at, the overview shows only its heading.
    if (window_ && window_->isHighLight()) return;
    addWidget(list);
    shownList_ = list;
}

std::shared_ptr<GUIFrame> Page::createEmptyTextFrame_() const {
    auto frame = GUIFrame::frame(getClientWidth(), getClientHeight());
    frame->setLayout(LayoutColumn, xy(20));
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    frame->setClientMargin(xy(100), 0, xy(100), 0);
    return frame;
}

// Takes its width from the frame, whose margins must already be set: 1000 less 100 on either side
// leaves 800, scaling aside.
std::shared_ptr<GUICustomRichTextView> Page::createEmptyText_(GUIFrame const& frame) const {
    auto view = GUICustomRichTextView::customRichText({float(frame.getClientWidth()), 0});
    TextDecoration decoration(false, "static/data/font/large.fnt", kEmptyTextColor);
    decoration.align = 2;
    view->pushDecoration(decoration);
    return view;
}

std::shared_ptr<GUIListPanel> Page::createListPanel_() const {
    auto list = GUIListPanel::listPanel(false, false);
    list->setWidthAndHeight(getClientWidth(), getClientHeight());
    int const margin = xy(16);
    list->setListMargin(margin, margin, margin, margin);
    list->setListSpace(xy(10));
    return list;
}

// Appends to schools without clearing it. The entries are addresses of the records walked here,
// not copies, and the panels keep them, so the records must outlive the panels.
void Page::getValidDmgTypePtrs(std::list<DmgType const*>& schools) const {
    UserVO const& user = World::sharedInstance().user();
    int trend = dragonForm_ ? user.getDragonformTrend() : 0;
    // A dragon form without a trend of its own falls back to the ordinary trend; the hero's tab
    // starts from 0 and so takes the same path.
    if (trend == 0) trend = user.getTrend();
    std::vector<DmgType const*> found;
    for (auto const& [id, school] : World::sharedInstance().getDmgTypes())
        if (Gui::Book::Detail::isSchoolOfTrend(school, trend) &&
            Gui::Book::Detail::isBookSchool(school))
            found.push_back(&school);
    // The walk is in id order, so equal codes keep it.
    std::stable_sort(found.begin(), found.end(), [](DmgType const* a, DmgType const* b) {
        return a->get<"code">() < b->get<"code">();
    });
    schools.insert(schools.end(), found.begin(), found.end());
}

// Divides the height less the gaps between panels, rounding down: 3 schools in 620 with gaps of 10
// get 200 each. The early return for no schools avoids a division by zero.
int Page::getItemHeight(std::list<DmgType const*> const& schools, GUIListPanel const& list) {
    int const n = static_cast<int>(schools.size());
    if (n == 0) return 0;
    return (list.getListClientHeight() - (n - 1) * list.getListSpace()) / n;
}

void Page::setupPageItems_(std::list<DmgType const*> const& schools,
                           Gui::Book::Detail::WindowBase* window, GUIListPanel& list, int width,
                           int height, bool dragonForm) {
    // Walks backwards, so schools with codes 1, 2 and 3 are added as 3, 2, 1.
    for (auto it = schools.rbegin(); it != schools.rend(); ++it) {
        DmgType const* school = *it;
        // The handler holds the window as a raw pointer, so the window has to outlive the panels.
        // With a null window a press does nothing.
        auto panel = Morvik::create<PushablePageItem>(
            [window, school] {
                if (window) window->selectPageByDmgType(school);
            },
            school, width, height, dragonForm);
        list.addListItem(panel);
    }
}

std::shared_ptr<GUIFrame> Page::createButtonsFrame_() const {
    auto frame = GUIFrame::frame();
    frame->setLayout(LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorTop | AnchorLeft);
    frame->setIsAutoWidth(true);
    frame->setIsAutoHeight(true);
    // The handler copies the text but only the pointer link, which stays valid because both calls
    // pass string literals. The address is looked up at the press, not when the button is built.
    auto help = [](char const* title, char const* link) {
        std::string const text = Morvik::translate(title);
        return Gui::Book::Detail::greenTextButton(text, [text, link] {
            WindowsScreenPort::currentOrNone()->showWebWindow(
                text, Gui::Book::Detail::urlByName(link), true, true);
        });
    };
    auto classes = help("Подробнее о классах", "info_class");
    auto magic = help("Подробнее о магии", "info_magic");
    classes->setModuleName("info_class");
    magic->setModuleName("info_magic");
    Gui::Layout::setSizeWidthToMax({magic.get(), classes.get()});
    frame->addWidget(magic);
    frame->addWidget(classes);
    return frame;
}

} // namespace Gui::Book::Trends
