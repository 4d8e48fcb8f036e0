// GUIAwardList. GL thread only.
#include "gui/windows/quests/GUIAwardList.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIBadge.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/WindowsScreenPort.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemCells.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ProgressionTemplates.h"
#include "templates/Settings.h"
#include "templates/TaskTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <cmath>
#include <cstdlib>

namespace {

// Turns a task's award text into a panel of widgets and lets the player pick one of the items on
// offer. setAward() first wipes the panel through clearContent(), then looks up one key after
// another in the text, adds a widget for each value found and shows the panel once something was
// added. While the award is ready and selectedId_ is 0, clientUpdate() moves the selection along
// the choice cells. A push on a cell arrives in onWidgetAction(), which stores the pick in
// selectedId_, and that ends the walk. getSellPrice() reads the finished cells back, so it
// reflects the last setAward() and the current pick.
constexpr char const* kCellPicture = "static/data/gui/userInfo/cellBig.png";

std::string awardValue(std::string const& text, char const* key) {
    return Utils::parseString(text, key, "\n");
}

// Server numbers read leniently: leading blanks, then as much of a number
// as there is; none gives 0.
double leadingNumber(std::string const& text) {
    // "12.5x" gives 12.5 and "abc" gives 0: strtod leaves end at begin when it finds no number,
    // which is what the return tests.
    char const* begin = text.c_str();
    char* end = nullptr;
    double const value = std::strtod(begin, &end);
    return end == begin ? 0 : value;
}

// Reads whole decimal digits only, so "1e3" gives 1 here but 1000 in leadingNumber(). strtoll
// stops at the limits of long long on overflow, and the clamp then brings the value into int
// range.
int leadingInt(std::string const& text) {
    char const* begin = text.c_str();
    char* end = nullptr;
    long long const value = std::strtoll(begin, &end, 10);
    return end == begin ? 0 : Utils::toIntClamped(double(value));
}

// One refund: the rate of the whole price, never below 1 for a priced item.
int refund(ItemTpl const* tpl, int quantity, double rate) {
    // An unknown template, an item that may not be dropped and an item without a positive price
    // all fetch nothing. This test comes before the minimum of 1 below, which would otherwise give
    // them a price.
    if (!tpl || tpl->get<"denyDrop">() || tpl->get<"price">() <= 0) return 0;
    // The product is formed in double so that a large quantity times a large price cannot overflow
    // an int. With rate 0.25, quantity 3 and price 10 the value is 7.5, which is floored to 7;
    // with quantity 1 and price 2 it is 0.5, floored to 0 and raised to 1.
    double const value = std::floor(rate * (double(quantity) * double(tpl->get<"price">())));
    return std::max(1, Utils::toIntClamped(value));
}

} // namespace

std::shared_ptr<GUIAwardList> GUIAwardList::awardList(int width, std::string const& title) {
    return Morvik::create<GUIAwardList>(width, title);
}

GUIAwardList::GUIAwardList(int width, std::string title)
    : width_(width), title_(std::move(title)) {}

GUIAwardList::~GUIAwardList() = default;

void GUIAwardList::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, int(XY(200)));
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(10)));
    // A list without a title has the wider left margin because refreshIconPosition() puts its bag
    // icon inside the left edge; with a title the icon sits at the right edge instead.
    if (title_.empty())
        setClientMargin(int(XY(80)), int(XY(28)), int(XY(16)), int(XY(28)));
    else
        setClientMargin(int(XY(16)), int(XY(28)), int(XY(16)), int(XY(28)));
    addTileset(Tileset::tilesetWithPattern(0, "static/data/gui/panels/panel10", 8));

    text_ = GUICustomRichTextView::customRichText({float(getClientWidth() - int(XY(80))), 0});
    TextDecoration decoration = text_->getDecoration();
    decoration.color = Gui::Default::Color("title");
    decoration.setFontFace(Gui::Default::Font::normalFont());
    decoration.align = 2;
    text_->pushDecoration(decoration);
    text_->setIsAutoHeight(true);
    // The text view stays hidden until setAward() finds a "text=" value.
    text_->setIsVisible(false);
    addWidget(text_);

    // The column stacks from the bottom, so the free text ends up lowest, the cells above it and
    // the title on top.
    cellsColumn_ = GUIFrame::frame(getClientWidth(), 0);
    cellsColumn_->setIsAutoHeight(true);
    cellsColumn_->setLayout(LayoutColumn, int(XY(4)));
    addWidget(cellsColumn_);

    if (!title_.empty()) {
        titleLabel_ =
            GUILabel::labelWithString(title_, Gui::Default::Font::normalFont(), 0, 0, true);
        titleLabel_->setColor({64, 64, 64});
        addWidget(titleLabel_);
    }
}

// Returns the list to its state before any award, leaving the title and the two permanent widgets
// in place. Dropping obligated_ and selectable_ also matters to the getters: afterwards
// getSellPrice() gives 0 and isSelectableAward() gives false.
void GUIAwardList::clearContent() {
    taskId_ = 0;
    highlightIndex_ = 0;
    highlightTimer_ = kHighlightTime;
    ready_ = false;
    additional_ = false;
    selectedId_ = 0;
    text_->setText("", 0, false);
    text_->setIsVisible(false);
    cellsColumn_->removeAllWidgets(false);
    obligated_.reset();
    selectable_.reset();
    // The icon was attached with addChild(), not as a widget of the column, so it has to be
    // removed separately.
    if (bagIcon_) {
        removeChild(bagIcon_);
        bagIcon_.reset();
    }
    setIsVisible(false);
}

std::shared_ptr<GUIItemCells>
GUIAwardList::makeCells_(std::vector<std::pair<int, int>> const& items) {
    // Only the grid is made here, one row with a cell for each entry; the callers put the items
    // in.
    auto cells = GUIItemCells::createItemCells(kCellPicture, int(items.size()), 1, "emptyPlace");
    return cells;
}

// Safe to call repeatedly, since it starts from clearContent(). An unknown task id leaves the list
// empty and hidden, and so does an award text with none of the keys.
void GUIAwardList::setAward(int taskId, bool additional, bool ready, bool complete) {
    clearContent();
    taskId_ = taskId;
    ready_ = ready;
    additional_ = additional;
    World& world = World::sharedInstance();
    Task const* task = world.getTaskById(taskId);
    if (!task) return;
    std::string const& text =
        additional ? task->get<"additionalImpactDescription">() : task->get<"impactDescription">();
    UserVO const& user = world.user();
    Level const* level = world.getLevelByLevel(user.getLevel());

    auto row = GUIFrame::frame();
    row->setIsAutoWidth(true);
    row->setIsAutoHeight(true);
    row->setLayout(LayoutRow, int(XY(32)));

    // A factor of the player's level norm, truncated toward zero.
    auto normed = [&](std::string const& value, double norm) {
        return Utils::toIntClamped(leadingNumber(value) * norm);
    };
    if (std::string const v = awardValue(text, "exp="); !v.empty()) {
        auto exp = GUIExp::createExp(true);
        exp->setExp(leadingInt(v));
        row->addWidget(exp);
        setIsVisible(true);
    }
    if (std::string const v = awardValue(text, "expnorm="); !v.empty()) {
        auto exp = GUIExp::createExp(true);
        // Without a record for the player's level the widget is still added, but no amount is set
        // on it.
        if (level) exp->setExp(normed(v, level->get<"expNorm">()));
        row->addWidget(exp);
        setIsVisible(true);
    }
    struct Honor {
        char const* key;
        char const* normKey;
        bool second;
    };
    // Each kind of honour can come as a plain amount or as a factor of the level's norm. normKey
    // only marks the second form: the norm itself is chosen by `second`, because get<> needs its
    // name at compile time, so editing the string alone changes nothing.
    for (Honor const& h :
         {Honor{"honor=", nullptr, false}, Honor{"honornorm=", "honorNorm", false},
          Honor{"honor2=", nullptr, true}, Honor{"honor2norm=", "honor2Norm", true}}) {
        std::string const v = awardValue(text, h.key);
        if (v.empty()) continue;
        auto honor = GUIHonor::createHonor(true, h.second);
        if (!h.normKey)
            honor->setHonor(leadingInt(v));
        else if (level)
            honor->setHonor(
                normed(v, h.second ? level->get<"honor2Norm">() : level->get<"honorNorm">()));
        row->addWidget(honor);
        setIsVisible(true);
    }
    if (std::string const v = awardValue(text, "money="); !v.empty()) {
        auto money = GUIMoney::createMoneyWithSize(true, false, {});
        money->setMoney(leadingInt(v), true);
        row->addWidget(money);
        setIsVisible(true);
    }
    // Without a title the cells share the row with experience, honour and money. With a title they
    // go into the column before the row does, and so stand below it.
    auto const place = [&](std::shared_ptr<GUIWidget> const& widget) {
        if (title_.empty())
            row->addWidget(widget);
        else
            cellsColumn_->addWidget(widget);
    };
    if (auto items = parseRewardItemString(awardValue(text, "obligatedItems=")); !items.empty()) {
        obligated_ = makeCells_(items);
        for (auto const& [id, count] : items) obligated_->setItemWithTplId(id, count);
        place(obligated_);
        setIsVisible(true);
    }
    if (auto items = parseRewardItemString(awardValue(text, "selectableItems=")); !items.empty()) {
        auto frame = GUIFrame::frame();
        frame->setIsAutoWidth(true);
        frame->setIsAutoHeight(true);
        frame->setLayout(LayoutRow, int(XY(8)));
        auto caption = GUILabel::labelWithString(Morvik::translate("На выбор"),
                                                 Gui::Default::Font::normalFont(), 0, 0, true);
        caption->setColor(Gui::Default::Color("title"));
        frame->addWidget(caption);
        selectable_ = makeCells_(items);
        // Pushes on these cells come to onWidgetAction() through this delegate; the obligated
        // cells are given none.
        selectable_->setCellsDelegate(this);
        for (auto const& [id, count] : items) selectable_->setItemWithTplId(id, count);
        frame->addWidget(selectable_);
        // Marks the first cell at once, so that a selection shows before the first timer step in
        // clientUpdate().
        if (ready_ && selectedId_ == 0) selectable_->selectCellByIndex(highlightIndex_);
        place(frame);
        setIsVisible(true);
    }
    cellsColumn_->addWidget(row);
    if (std::string const v = awardValue(text, "text="); !v.empty()) {
        text_->setText(v, 0, false);
        text_->setIsVisible(true);
        setIsVisible(true);
    }
    // The bag appears only for a task the user currently has, and not on the additional list, so
    // that two lists side by side show one bag.
    if (user.getTaskVOById(taskId) && !additional) {
        bagIcon_ = GUISprite::spriteWithName(getBagIconName(ready, complete));
        addChild(bagIcon_, 4);
        refreshIconPosition();
    }
}

// Places the icon from the sizes at the time of the call, so a later change of the list's height
// needs another call.
void GUIAwardList::refreshIconPosition() {
    if (!bagIcon_ || additional_) return;
    int const iw = bagIcon_->getWidth();
    int const ih = bagIcon_->getHeight();
    // With a title the icon is centred 4 units past the right edge and rises 8 above the top.
    // Taking XY() as 1:1, a 300 by 200 list and a 64 by 64 icon give x = 300 + 4 - 32 = 272 and y
    // = 200 - 64 + 8 = 144.
    if (!title_.empty())
        bagIcon_->setPosition(getWidth() + int(XY(4)) - iw / 2, getHeight() - ih + int(XY(8)),
                              AnchorBottom | AnchorLeft);
    else
        bagIcon_->setPosition(int(XY(20)), getHeight() / 2 - ih / 2, AnchorBottom | AnchorLeft);
}

// Each cell is rounded down on its own before adding, so two cells worth 7.5 give 14, not 15.
// Choice items count only once one is picked, and then only the picked one.
int GUIAwardList::getSellPrice() const {
    World& world = World::sharedInstance();
    double const rate = world.getSettings().get<"refundRate">();
    int sum = 0;
    if (obligated_)
        for (auto const& widget : obligated_->getWidgets())
            if (auto* cell = dynamic_cast<GUIItemCell*>(widget.get()))
                sum = Utils::addClamped(sum, refund(world.getItemTplById(cell->getItemTplId()),
                                                    cell->getQuantity(), rate));
    if (selectable_ && selectedId_ != 0)
        if (GUIItemCell* cell = selectable_->getItemByTplId(selectedId_))
            sum = Utils::addClamped(
                sum, refund(world.getItemTplById(cell->getItemTplId()), cell->getQuantity(), rate));
    return sum;
}

bool GUIAwardList::isSelectableAward() const {
    // selectable_ exists only if the award text named at least one choice item with a non-zero id.
    return selectable_ != nullptr;
}

std::string GUIAwardList::getBagIconName(bool ready, bool complete) {
    if (ready && complete) return "static/data/gui/icons/bigBagActive.png";
    if (ready) return "static/data/gui/icons/bigBagLHalfActive.png";
    return "static/data/gui/icons/bigBagInactive.png";
}

// "5:2,7,,0:3" gives {5, 2} and {7, 1}: the missing count becomes 1, while the empty entry and the
// zero id both read as id 0 and are dropped.
std::vector<std::pair<int, int>> GUIAwardList::parseRewardItemString(std::string const& text) {
    std::vector<std::pair<int, int>> out;
    std::size_t start = 0;
    // The bound is inclusive so that an empty last entry is handled like any other; once the last
    // entry is read, start becomes size + 1 and the loop ends. An empty text is one empty entry
    // and gives an empty list.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string const entry = text.substr(start, end - start);
        std::size_t const colon = entry.find(':');
        int const id = leadingInt(entry.substr(0, colon));
        int const count = colon == std::string::npos ? 1 : leadingInt(entry.substr(colon + 1));
        if (id != 0) out.emplace_back(id, count);
        start = end + 1;
    }
    return out;
}

void GUIAwardList::clientUpdate(float dt) {
    if (ready_ && selectable_ && selectedId_ == 0) {
        highlightTimer_ -= dt;
        if (highlightTimer_ < 0) {
            // The timer restarts from the full interval, so a long frame moves the selection by
            // one step at most.
            highlightTimer_ = kHighlightTime;
            int const cells = selectable_->getWidgetCount();
            if (cells > 0) {
                selectable_->selectCellByIndex(highlightIndex_);
                // With three cells the timer steps select 0, 1, 2 and then 0 again. The check
                // above keeps the modulo from dividing by zero.
                highlightIndex_ = (highlightIndex_ + 1) % cells;
            }
        }
    }
    if (isOpen()) WindowsScreenPort::currentOrNone()->applyLoginDelayedActions();
    GUIFrame::clientUpdate(dt);
}

void GUIAwardList::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    GUIFrame::onWidgetAction(sender, eventId, evt, param);
    if (evt != EvtWidgetPush || eventId != GUIItemCell::kEventTag || !selectable_) return;
    auto* cell = dynamic_cast<GUIItemCell*>(sender);
    if (!cell) return;
    if (auto root = GUIRoot::current())
        root->openItemInfo({{"place", cell->getPlace()},
                            {"itemTplId", cell->getItemTplId()},
                            {"itemData", cell->getItemData()},
                            {"npcItem", cell->getNpcItem()}});
    // Item details open for any choice cell, but a pick is accepted only while the task can be
    // handed in.
    if (!ready_) return;
    selectable_->selectCellByTplId(cell->getItemTplId());
    selectedId_ = cell->getItemTplId();
    highlightIndex_ = 0;
    // selectedId_ is set first, so a delegate that calls getSelectedAwardId() while handling the
    // push already sees the new pick. The id travels as a float, which is exact for whole numbers
    // up to 16777216.
    dispatchAction(EvtWidgetPush, WidgetParam{0, 0, float(selectedId_)});
}
