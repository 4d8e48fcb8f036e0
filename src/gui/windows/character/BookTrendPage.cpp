// Gui::Book::Trend::Page. GL thread only.
#include "gui/windows/character/BookTrendPage.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/HtmlColor.h"
#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"
#include "templates/SpellTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace Gui::Book::Trend {

namespace {

constexpr char const* kBoldFont = "static/data/font/large_bold.fnt";
constexpr engine::Color3B kWarningColor{65, 46, 32};

std::string titleOf(DmgType const* school) {
    return school ? school->get<"title">() : std::string();
}

} // namespace

// A null school is allowed: the page then has an empty icon name and setupWidget_ leaves it blank.
// Both pointers are kept as they are and not owned, so the school and the window must outlive the
// page's use of them. The content is built later, in onLoad.
Page::Page(DmgType const* school, Gui::Book::Detail::WindowBase* window)
    : GUIPropertyPage(school ? school->get<"bigIcon">() : std::string(), ""), dmgType_(school),
      window_(window) {}

Page::~Page() = default;

// The id is stored even when the page has no rows yet; setupWidget_ hands it to the new rows at
// its end. A highlight set before loading, or kept across a rebuild, is therefore not lost.
void Page::setHilightedSpellId(int id) {
    if (id == hilightedSpellId_) return;
    hilightedSpellId_ = id;
    checkHilighted_();
}

void Page::checkHilighted_() {
    for (auto const& row : rows_) row->setHilightedSpellId(hilightedSpellId_);
}

void Page::onLoad() {
    setupWidget_();
}

void Page::onUnload() {
    clear();
}

// Drops the page's own references together with the widget tree. With upgradeButton_ empty,
// onWidgetAction ignores a late push. The highlighted id is left alone so that the next build can
// apply it.
void Page::clear() {
    rows_.clear();
    upgradeButton_.reset();
    removeAllWidgets();
}

// Builds the whole page anew from the present state of World and the player. The progress is
// computed once and shared by the header, the upgrade check, the bar, the mastery text and the
// spell rows, so they agree with one another.
void Page::setupWidget_() {
    // Without this a second build would add its widgets and rows to those of the first.
    clear();
    if (!dmgType_) return;
    DmgType const& school = *dmgType_;
    World& world = World::sharedInstance();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorCenterX);

    auto list = GUIListPanel::listPanel(false, false);
    list->setWidthAndHeight(getClientWidth(), getClientHeight());
    auto mainFrame = GUIFrame::frame(list->getListClientWidth(), 0);
    mainFrame->setLayout(LayoutColumn, 0);
    mainFrame->setLayoutAnchor(AnchorTop | AnchorCenterX);
    mainFrame->setIsAutoHeight(true);

    // Set before anything is built because the header, the mastery label and the spell rows take
    // their colour from it.
    color_ = HtmlColor(school.get<"color">());
    // Stays all zeros when no rank applies. The header then has no numeral and the mastery text
    // reads "0/0".
    Gui::Book::Detail::SpellProgressData progress;
    Gui::Book::Detail::getSpellProgressData(progress, dmgType_);
    if (window_)
        window_->setPropertySheetHeader(
            school.get<"title">() + " " + Gui::Book::Detail::arabToRim(progress.rank),
            Gui::Book::Detail::urlByName(world.getFightConstKey("dmgType", school.get<"code">())),
            color_);

    auto columnA = GUIFrame::frameAuto();
    columnA->setLayout(LayoutColumn, 0);
    columnA->setLayoutAnchor(AnchorTop | AnchorCenterX);
    auto rowB = GUIFrame::frameAuto();
    rowB->setLayout(LayoutRow, 0);
    rowB->setLayoutAnchor(AnchorCenterX | AnchorCenterY);

    upgradeButton_.reset();
    // Besides answering, the check stores the rank and item count that buyUpgrade_ uses later. It
    // must run before the widths are computed, since the button takes room from the bar and the
    // text.
    if (checkUpgradeButton(progress)) {
        upgradeButton_ = makeFrameButton(
            GUISprite::spriteWithName("static/data/gui/userInfo/bigPlus.png"), "Green");
        upgradeButton_->setIsAutoWidth(false);
        // Makes the button at least as wide as it is high, so that a narrow icon still gives a
        // square.
        upgradeButton_->setWidth(std::max(upgradeButton_->getWidth(), upgradeButton_->getHeight()));
        upgradeButton_->setDelegate(this, 0);
    }
    int const buttonRoom = upgradeButton_ ? upgradeButton_->getWidth() + xy(60) : 0;

    // The button's room and the margins may exceed the width of a narrow window; the lower bound
    // of 0 keeps the frame from getting a negative width.
    auto masteryFrame =
        GUIFrame::frame(std::max(mainFrame->getClientWidth() - xy(140) - buttonRoom, 0), 0);
    masteryFrame->setLayout(LayoutColumn, 0);
    masteryFrame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    masteryFrame->setIsAutoHeight(true);
    masteryFrame->setClientMargin(xy(30), -xy(10), xy(30), xy(10));
    masteryText_ = Morvik::translate("Мастерство") + ": " + std::to_string(progress.points) + "/" +
                   std::to_string(progress.rankPoints);
    auto masteryLabel = GUILabel::labelWithString(masteryText_, kBoldFont, 0, 0, true);
    masteryLabel->setColor(color_);
    masteryFrame->addWidget(masteryLabel);

    auto progressFrame = GUIFrame::frame(std::max(getClientWidth() - buttonRoom, 0), 0);
    progressFrame->setLayout(LayoutColumn, 0);
    progressFrame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    progressFrame->setIsAutoHeight(true);
    progressFrame->setClientMargin(xy(50), 0, xy(50), xy(20));
    auto bar =
        GUIProgressBar::progressBarBigWithLeftRightDecor(float(progressFrame->getClientWidth()));
    bar->setProgress(progress.percent);
    progressFrame->addWidget(bar);

    // Emptied on each build, so a warning from an earlier one does not remain after the player
    // changes to a fitting class.
    warning_.clear();
    std::shared_ptr<GUIFrame> warningFrame;
    // isSchoolOfTrend is also false for a school without a mastery attribute. The second test
    // excludes that case, so the warning is about the class alone.
    if (!Gui::Book::Detail::isSchoolOfTrend(school, world.user().getTrend()) &&
        !school.get<"attr">().empty())
        warningFrame = createWrongTrendTextFrame_(*mainFrame);

    // Also fills rows_, which checkHilighted_ needs at the end of the build.
    auto rows = createItemsFrame_(mainFrame, progress);

    columnA->addWidget(progressFrame);
    columnA->addWidget(masteryFrame);
    rowB->addWidget(columnA);
    if (upgradeButton_) rowB->addWidget(upgradeButton_);
    mainFrame->addWidget(rows, 1);
    if (warningFrame) mainFrame->addWidget(warningFrame);
    mainFrame->addWidget(rowB);
    list->addListItem(mainFrame);
    addWidget(list);
    // The rows are new and have not been told which spell is highlighted.
    checkHilighted_();
}

// Decides whether mastery can be bought and, if so, stores the target rank and the number of
// growth items. On false those two fields keep their earlier values, which is harmless because no
// button is made and buyUpgrade_ is not reached.
bool Page::checkUpgradeButton(Gui::Book::Detail::SpellProgressData const& progress) {
    if (!dmgType_) return false;
    World& world = World::sharedInstance();
    DmgType const& school = *dmgType_;
    if (world.getSettings().get<"survival">() > 0) return false;
    if (school.get<"growUpItem">() == 0) return false;
    // The player's level limits how far mastery may be bought. A reached rank equal to the limit
    // still passes; one above it does not.
    int const reached = world.getMyRank(Gui::Book::Detail::masteryOf(school));
    if (reached > world.getAvailibleByLevelRank(world.user().getLevel())) return false;
    // A growth item worth nothing, or nothing left to buy at the last
    // threshold, would make a purchase of no items: no "+" then.
    int const capacity = school.get<"upItemCapacity">();
    if (capacity <= 0) return false;
    // Negative once mastery has passed the last threshold: a span of 200 with 350 points gives
    // -150, which becomes a count of 0 and hides the button.
    long long const missing =
        static_cast<long long>(progress.rankPoints) - static_cast<long long>(progress.points);
    // Divides rounding up, so the items cover the rest of the rank: 250 missing points at 100 per
    // item give (250 + 99) / 100 = 3. The sum is done in long long so that adding the capacity
    // cannot overflow.
    long long const count = missing <= 0 ? 0 : (missing + capacity - 1) / capacity;
    if (count < 1) return false;
    upgradeRank_ = reached + 1;
    // The cast loses nothing: with a capacity of at least 1 the count is no greater than the
    // missing points, which fit an int.
    upgradeItemCount_ = static_cast<int>(count);
    return true;
}

// Joins a heading, a sentence on the player's present class and one on the classes that may use
// this school. Titles are escaped because the result is shown as markup. A class code without a
// record gives an empty name between the quotes.
std::string Page::getWarningText() const {
    World& world = World::sharedInstance();
    int const trend = world.user().getTrend();
    std::string first;
    if (trend < 1) {
        first = Morvik::translate(
            "На вас нет ни одной вещи, имеющей принадлежность к одному из трёх классов.");
    } else {
        ::Trend const* own = world.getTrendByCode(trend);
        first = Morvik::format(Morvik::translate("Ваш текущий класс: \"%s\"."),
                               Utils::escapeMarkup(own ? own->get<"title">() : std::string()));
    }
    // Collects the classes whose code shares a bit with the school's mask: trends 5 with codes 1,
    // 2 and 4 picks the first and the third. The second sentence exists for one or two classes;
    // for any other number it stays empty.
    std::vector<std::string> classes;
    int const trends = dmgType_ ? dmgType_->get<"trends">() : 0;
    for (auto const& [id, record] : world.getTrends())
        if ((record.get<"code">() & trends) != 0)
            classes.push_back(Utils::escapeMarkup(record.get<"title">()));
    std::string const schoolTitle = Utils::escapeMarkup(titleOf(dmgType_));
    std::string second;
    if (classes.size() == 1)
        second = Morvik::format(
            Morvik::translate("Вы можете учить и улучшать заклинания школы \"%s\", но не можете "
                              "их использовать, пока не смените класс на \"%s\"."),
            schoolTitle, classes[0]);
    else if (classes.size() == 2)
        second = Morvik::format(
            Morvik::translate("Вы можете учить и улучшать заклинания школы \"%s\", но не можете "
                              "их использовать, пока не смените класс на \"%s\" или \"%s\"."),
            schoolTitle, classes[0], classes[1]);
    return "<b>{sys " + Morvik::translate("Внимание") + ":, #A80000}</b> " + first + " " + second;
}

std::shared_ptr<GUIFrame> Page::createWrongTrendTextFrame_(GUIFrame const& mainFrame) {
    auto frame = GUIFrame::frame(getClientWidth(), 0);
    frame->setLayout(LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorLeft | AnchorTop);
    frame->setIsAutoHeight(true);
    frame->setClientMargin(xy(50), xy(20), xy(50), xy(10));
    // The client width is read after the margins are set, so the text wraps inside them. The
    // height of 0 leaves it to the text.
    auto view = GUICustomRichTextView::customRichText({float(frame->getClientWidth()), 0});
    view->pushDecoration(TextDecoration(false, "static/data/font/normal.fnt", kWarningColor));
    warning_ = getWarningText();
    view->setText(warning_, 0, false);
    frame->addWidget(view);
    // The line takes its width from the main frame, which is why that frame is passed in.
    setupSeparator(mainFrame, *frame);
    return frame;
}

// Turns the school's chains into rows. rows_ is appended to and not emptied here, so the caller
// must have called clear() first, as setupWidget_ does.
std::shared_ptr<GUIFrame>
Page::createItemsFrame_(std::shared_ptr<GUIFrame> const& mainFrame,
                        Gui::Book::Detail::SpellProgressData const& progress) {
    using namespace Gui::Book::Detail;
    SpellChains chains;
    // Dragon-form spells are left out until the player's dragon-form attribute is non-zero; after
    // that both kinds are listed together.
    getSpellsByFirstSpellId(chains, dmgType_,
                            dragonformAttr() == 0 ? SpellsType::Ordinary : SpellsType::All);
    std::vector<SpellForSort> list;
    getSortedSpellsForSort(list, chains);

    auto frame = GUIFrame::frame(getClientWidth(), 0);
    frame->setLayout(LayoutColumn, xy(10));
    frame->setLayoutAnchor(AnchorLeft | AnchorTop);
    frame->setIsAutoHeight(true);
    float z = 0;
    // The list is sorted upwards and walked backwards, so orders 1, 2, 3 are added as 3, 2, 1.
    // Their z values fall with them: 0, -1, -2.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        // The row gets the points still missing to the end of the rank, not the points gained: 200
        // and 50 give 150. Past the last threshold this number is negative.
        auto row = Morvik::create<PageItem>(it->spell, it->nextSpell, color_,
                                            progress.rankPoints - progress.points, progress.rank,
                                            engine::Size{float(frame->getClientWidth()), 0});
        rows_.push_back(row);
        frame->addWidget(row, z);
        z -= 1;
        setupSeparator(*mainFrame, *row);
    }
    return frame;
}

// Draws a line at the bottom of `target` that is as wide as `reference`. Shifting it left by the
// reference's client offset makes up for the inset of the content, so the line starts at the
// frame's edge. If no separator is created, the target simply goes without one.
void setupSeparator(GUIFrame const& reference, GUIFrame& target) {
    auto line = GUISeparator::createWithImage("static/data/gui/separators/horizontal_yellow.png",
                                              reference.getWidth(), false);
    if (!line) return;
    line->setIsPined(true);
    line->setPosition(-reference.getClientLeft(), 0, AnchorLeft | AnchorBottom);
    target.addWidget(line);
}

// ---- The "+" purchase ----

void Page::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    // The sender is compared by address, so pushes from other widgets pass by. The test for an
    // empty button comes first because a cleared page has none.
    if (evt != EvtWidgetPush || !upgradeButton_ || sender != upgradeButton_.get()) return;
    buyUpgrade_();
}

// Finds the offer, works out its price and asks the player; nothing is bought until he agrees.
// dmgType_ is used without a null check because the button that leads here is made only for a page
// with a school.
void Page::buyUpgrade_() {
    World& world = World::sharedInstance();
    NpcItem const* growth = world.getNpcItemById(dmgType_->get<"growUpItem">());
    if (!growth) return;
    // The school names a growth item by its offer id. That record supplies the item template, and
    // the offer actually bought is looked up by the template.
    NpcItem const* found = world.getCheckedNpcItem(growth->get<"itemTplId">(), false);
    if (!found) return;
    auto screen = ScreenPort::current();
    if (!screen) return;
    // The confirmation keeps copies only: any player event before "Да"
    // rebuilds every page of the book, this one included.
    NpcItem const offer = *found;
    int const count = upgradeItemCount_;
    // Multiplied in long long, since a large count times the price can exceed an int.
    long long const cost = static_cast<long long>(count) * offer.get<"price">();
    // Selects the currency for the price tag here and for the balance checked in the confirmation,
    // so the two cannot differ.
    bool const real = offer.get<"moneyType">() == world.getEnum("moneyType", "real");
    std::string const price = Morvik::format(real ? "{real %s}" : "{money %s}", cost);
    std::string const text =
        Morvik::format(Morvik::translate("Повысить ступень магии до \"%s\" за %s?"),
                       Utils::escapeMarkup(dmgType_->get<"title">()) + " " +
                           Gui::Book::Detail::arabToRim(upgradeRank_),
                       price);
    // The balance is read when the player confirms, because it may have changed while the question
    // was open. Count and cost stay as they were shown to him. The lambda does not capture `this`,
    // so it can run after the page is gone.
    auto confirm = [offer, count, cost, real] {
        UserVO& user = World::sharedInstance().user();
        long long const owned = real ? user.getReal() : user.getMoney();
        // A balance equal to the cost is enough. When it is short, nothing is bought even if there
        // is no screen left to show the message on.
        if (owned < cost) {
            if (auto screen = ScreenPort::current())
                screen->showAlert(Morvik::translate("Недостаточно денег"),
                                  Morvik::translate("Недостаточно денег для прокачки мастерства"),
                                  {GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63),
                                   GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Red", 0)},
                                  false, true, {});
            return;
        }
        user.buyNpcItem(offer, count, "");
    };
    // The purchase hangs on the "Да" button alone; "Нет" carries a plain tag and no action.
    screen->showAlert(Morvik::translate("Мастерство"), text,
                      {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green", std::move(confirm)),
                       GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red", 0)},
                      false, true, {});
}

} // namespace Gui::Book::Trend
