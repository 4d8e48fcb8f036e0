// GUIDragonUpgradePage. GL thread only.
#include "gui/windows/pages/GUIDragonUpgradePage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/inventory/GUICellForCollections.h"
#include "gui/windows/inventory/StatsViewImmutable.h"
#include "messages/records/NpcStoreRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/FeatureSettings.h"
#include "templates/ProgressionTemplates.h"
#include "user/Bag.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cmath>

namespace {

// Each refresh reads the dragon's template and the one after it into copied members, derives the
// rank figures from them, then builds the widgets anew from those figures. The button handlers
// later work from the same cached templates, ranks and missing count, while levels, bag counts and
// money are read live from the user. The codes listed here trigger such a rebuild, and one array
// serves both the subscription and the test in onEvent, so a code added here takes effect in both.
constexpr int kRefreshEvents[] = {102, 125, 144, 145, 157};
constexpr char const* kUpgradePlus = "static/data/gui/userInfo/bigPlus.png";
constexpr char const* kUpgradeCell = "static/data/gui/userInfo/cellBig.png";

} // namespace

// Builds the badge from the outside in: a cell, a coloured ground scaled to fit it, then the
// number and the caption pinned on the ground. A player exactly at the required level gets the
// green ground.
std::shared_ptr<GUIWidget> requiredLevel(int playerLevel, int required,
                                         engine::Color3B const& colour) {
    auto outer = GUISprite::spriteWithName(kUpgradeCell);
    auto inner = GUISprite::spriteWithName(playerLevel < required
                                               ? "static/data/gui/userInfo/cellBgRed.png"
                                               : "static/data/gui/userInfo/cellBgGreen.png");
    float const inset = XY(4);
    // Gives the factor that makes a side fill the cell minus an inset at both ends. A size of 0 is
    // replaced by XY(1), so the division stays defined.
    auto ratio = [&](float room, float size) {
        return (room - 2 * inset) / (size > 0 ? size : XY(1));
    };
    // The smaller factor wins, so the ground fits in both directions. With a 100 by 100 cell, an
    // inset of 4 and an 80 by 120 ground, the factors are 1.15 and about 0.77, and 0.77 is used.
    float const scale = std::min(ratio(float(outer->getWidth()), float(inner->getWidth())),
                                 ratio(float(outer->getHeight()), float(inner->getHeight())));
    // A cell narrower than its two insets gives a factor of 0 or less; the ground then keeps its
    // own scale instead of vanishing or flipping.
    if (scale > 0) inner->setSpriteScale(inner->getSpriteScaleX() * scale);
    auto level = GUILabel::labelWithString(std::to_string(required),
                                           "static/data/font/large_bold.fnt", 0, 1, false);
    level->setColor(colour);
    level->setIsPined(true);
    level->setPosition(inner->getWidth() / 2, int(XY(10)), AnchorCenterX | AnchorBottom);
    inner->addChild(level);
    auto caption = GUILabel::labelWithString(Morvik::translate("Уровень игрока"),
                                             "static/data/font/small_gradient.fnt",
                                             std::max(0, inner->getWidth() - int(XY(8))), 1, false);
    caption->setIsPined(true);
    caption->setPosition(inner->getWidth() / 2, inner->getHeight() - int(XY(10)),
                         AnchorCenterX | AnchorTop);
    inner->addChild(caption);
    inner->setIsPined(true);
    inner->setPosition(outer->getWidth() / 2, outer->getHeight() / 2,
                       AnchorCenterX | AnchorCenterY);
    outer->addChild(inner);
    return outer;
}

GUIDragonUpgradePage::GUIDragonUpgradePage()
    : GUIPropertyPage("static/data/gui/icons/tabUpgrade.png", "") {}

GUIDragonUpgradePage::~GUIDragonUpgradePage() = default;

// Listening starts at construction, not in onLoad, so refresh can run before the page is first
// loaded. That is harmless to a later onLoad, because refresh clears the widgets before it builds.
void GUIDragonUpgradePage::init_construct() {
    GUIPropertyPage::init_construct();
    setTitle(Morvik::translate("Тренировка"));
    open();
    for (int code : kRefreshEvents) Model::sharedInstance()->addEventListener(Evt(code), this);
}

// Copies the templates and ranks into members, so the rest of the page does not hold pointers into
// the world's tables. found_ records how far the lookup got: 0 without a dragon or its template, 1
// with the current template alone, 2 with the next one too. It must run before dragonExp,
// dragonMaxExp and checkConditions, which read what it stores.
void GUIDragonUpgradePage::getNeighbourDragons() {
    World& world = World::sharedInstance();
    DragonVO const* dragon = world.user().getDragonVO();
    BotTpl const* article = dragon ? dragon->getArticle() : nullptr;
    if (!article) {
        found_ = 0;
        return;
    }
    BotTpl const* current = world.getBotTplById(article->get<"id">());
    if (!current) {
        found_ = 0;
        return;
    }
    current_ = *current;
    found_ = 1;
    if (BotTpl const* next = world.getBotTplById(dragon->getNextBotTplId())) {
        next_ = *next;
        found_ = 2;
    }
    DmgType const* type = world.getDmgTypeById(current_.get<"dmgType">());
    // An unknown damage type or rank is replaced by a default-constructed one, so nothing from the
    // previous dragon's type or ranks survives a failed lookup.
    dmgType_ = type ? *type : DmgType();
    essenceItem_ = dmgType_.get<"substanceItemTplId">();
    DragonRank const* rank = world.getDragonRankByLevel(current_.get<"level">());
    currentRank_ = rank ? *rank : DragonRank();
    DragonRank const* nextRank = world.getDragonRankByLevel(next_.get<"level">());
    nextRank_ = nextRank ? *nextRank : DragonRank();
}

// The user's attribute is the dragon's running total, so the current rank's starting value is
// taken off. A total of 250.7 in a rank starting at 200 gives 50: the fraction is cut, and a point
// counts only once it is whole.
int GUIDragonUpgradePage::dragonExp() const {
    double const exp =
        World::sharedInstance().user().getAttr("dragonExp") - double(currentRank_.get<"exp">());
    return Utils::toIntClamped(std::trunc(exp));
}

// Both ranks store totals, so the span is their difference: ranks starting at 200 and 300 give
// 100.
int GUIDragonUpgradePage::dragonMaxExp() const {
    return nextRank_.get<"exp">() - currentRank_.get<"exp">();
}

// A template with no stack in the bag counts as 0, which fails the training item's test for at
// least 1.
int GUIDragonUpgradePage::getItemsCountById(int templateId) {
    // Only the first stack counts: the page may report too few when a
    // template is split over stacks, as the server's own check does.
    for (auto const& [id, item] : World::sharedInstance().user().getBag().getItems())
        if (item.getItemTplId() == templateId) return item.getPlaceCount("bag");
    return 0;
}

// Every requirement is inclusive: with a span of 100, a mastery of exactly 100 passes. The level
// test comes first because a next rank of level 0 stands for no usable rank, and without it the
// other comparisons could pass against empty requirements.
bool GUIDragonUpgradePage::checkConditions() const {
    int const level = nextRank_.get<"level">();
    return level != 0 && World::sharedInstance().user().getLevel() >= level &&
           getItemsCountById(nextRank_.get<"itemTplId">()) >= 1 && dragonExp() >= dragonMaxExp() &&
           getItemsCountById(essenceItem_) >= nextRank_.get<"essences">();
}

// Besides answering, it stores the shortfall that askMasteryPurchase_ will price. With 50 gathered
// of 100 it stores 50 and returns true; at 100 or 120 gathered it returns false and leaves
// missing_ untouched, so the caller must zero that first.
bool GUIDragonUpgradePage::checkUpgradeButton() {
    int const missing = dragonMaxExp() - dragonExp();
    if (World::sharedInstance().getDragonSettings().get<"upSkillItemId">() == 0 || missing <= 0)
        return false;
    missing_ = missing;
    return true;
}

// masteryButton_ must already be settled for this rebuild, since the bar gives up the button's
// width plus the row's spacing of XY(30). A value of 50 out of 200 sets the bar to 25.
std::shared_ptr<GUIWidget> GUIDragonUpgradePage::createSkillsProgress_(int value, int maximum) {
    float width = float(getWidth()) - XY(80);
    if (masteryButton_) width -= float(masteryButton_->getWidth()) + XY(30);
    progress_ = GUIProgressBar::progressBarBigWithLeftRightDecor(std::max(0.f, width));
    // A span of 0 (an equal or missing pair of ranks) has no share: 0 %.
    int const percent =
        maximum == 0 ? 0 : Utils::toIntClamped(float(value) / float(maximum) * 100.f);
    progress_->setProgress(percent, false);
    return progress_;
}

std::shared_ptr<GUIWidget> GUIDragonUpgradePage::createWorkflowInformation_() {
    World const& world = World::sharedInstance();
    // Without a level record for the next template there is no requirement row; refresh skips the
    // null and lists the other parts.
    Level const* level = world.getLevelByLevel(next_.get<"level">());
    if (!level) return nullptr;
    auto row = GUIFrame::frameAuto();
    row->setLayout(LayoutRow, int(XY(10)));
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    row->addWidget(requiredLevel(World::sharedInstance().user().getLevel(), level->get<"level">(),
                                 {255, 187, 2}));
    row->addWidget(GUILazySprite::lazySprite(kUpgradePlus, 0));
    auto essence = GUICellForCollections::cell(essenceItem_, nextRank_.get<"essences">(), 0,
                                               "collections", kUpgradeCell, false);
    essence->showConditionOverlay(true);
    row->addWidget(essence);
    row->addWidget(GUILazySprite::lazySprite(kUpgradePlus, 0));
    // The count of 1 matches the single training item that checkConditions demands.
    auto training = GUICellForCollections::cell(nextRank_.get<"itemTplId">(), 1, 0, "collections",
                                                kUpgradeCell, false);
    training->showConditionOverlay(true);
    row->addWidget(training);
    return row;
}

std::shared_ptr<GUIWidget> GUIDragonUpgradePage::createStatsCompareFrame_() {
    // The comparison needs both templates, so it is left out unless the lookup reached the next
    // one.
    if (found_ != 2) return nullptr;
    auto frame = GUIFrame::frame(getWidth(), 0);
    frame->setIsAutoHeight(true);
    frame->setLayout(LayoutColumn, int(XY(10)));
    DragonVO const* dragon = World::sharedInstance().user().getDragonVO();
    AmfMap<double> const none;
    auto merged = StatsViewImmutable::mergeSkills(dragon ? dragon->getSkills() : none,
                                                  current_.get<"skills">(), next_.get<"skills">());
    // The table takes 99 % of the page and its first column 65 % of that: a page 400 wide gives
    // 396, split into 257 and 139. The second column is the remainder, so rounding loses no width.
    int const total = int(float(getWidth()) * 0.99f);
    int const firstColumn = int(float(total) * 0.65f);
    auto table = StatsViewImmutable::statsView(
        merged, {unsigned(std::max(0, firstColumn)), unsigned(std::max(0, total - firstColumn))},
        false, true, false);
    // The divider copies the table's height, so it can only be made once the table exists; it is
    // pinned at the first column's right edge.
    auto divider = GUIFrame::frame(int(XY(2)), table->getHeight());
    if (auto dash = Tileset::tilesetWithBody(0, "static/data/gui/chat/chatDashPattern.png", 8))
        divider->addTileset(dash);
    divider->setIsPined(true);
    divider->setPosition(firstColumn, 0, AnchorLeft | AnchorBottom);
    table->addWidget(divider, 30);
    // A column stacks upwards: the table first, the caption above it.
    frame->addWidget(table);
    auto caption =
        GUILabel::labelWithString(Morvik::translate("Характеристики после улучшения") + ":",
                                  "static/data/font/normal_bold.fnt", 0, 0, false);
    caption->setColor(Gui::Default::Color("title"));
    frame->addWidget(caption);
    return frame;
}

// Rebuilds the page from nothing, and the order matters: old widgets go first, then the templates
// are read, then the figures are computed, then the buttons are made, and only then the progress
// row that measures one of them.
void GUIDragonUpgradePage::refresh() {
    onUnload();
    getNeighbourDragons();
    int const mastery = dragonExp(), span = dragonMaxExp();
    std::string const header =
        Morvik::format(Morvik::translate("Для улучшения дракона до %s уровня требуется"),
                       current_.get<"level">() + 1) +
        ":";
    std::string const masteryText = Morvik::format(
        Morvik::translate("Мастерство: %s"), std::to_string(mastery) + "/" + std::to_string(span));
    upgradeButton_ = makeFrameButton(Morvik::translate("Улучшить"), "Green");
    upgradeButton_->setDelegate(this, 0);
    bool const allowed = checkConditions();
    upgradeButton_->setIsEnabled(allowed);
    upgradeButton_->setButtonOpacity(allowed ? 255 : 128);

    // The old pointer sat on the button just removed. Were it kept, refreshHilight would take it
    // for a present one and return, leaving the new button unmarked.
    pointer_.reset();
    // Cleared before the test below, so that a mastery that is now complete leaves neither an old
    // button narrowing the bar nor an old shortfall to buy.
    masteryButton_.reset();
    missing_ = 0;
    if (checkUpgradeButton()) {
        masteryButton_ = makeFrameButton(GUISprite::spriteWithName(kUpgradePlus), "Green");
        // The width is raised to at least the height, so the button is never narrower than it is
        // tall.
        masteryButton_->setWidth(std::max(masteryButton_->getWidth(), masteryButton_->getHeight()));
        masteryButton_->setDelegate(this, 0);
        masteryButton_->setAnimHilight(true);
    }
    auto progressRow = GUIFrame::frameAuto();
    progressRow->setLayout(LayoutRow, int(XY(30)));
    progressRow->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    progressRow->addWidget(createSkillsProgress_(mastery, span));
    if (masteryButton_) progressRow->addWidget(masteryButton_);

    auto label =
        GUILabel::labelWithString(masteryText, "static/data/font/large_bold.fnt", 0, 0, false);
    label->setColor(Gui::Default::Color(mastery < span ? "red" : "green"));
    masteryLabel_ = label;

    TextDecoration look(true, "static/data/font/normal.fnt", Gui::Default::Color("title"));
    look.align = 1;
    auto headerView =
        Morvik::create<GUIRichTextView>(engine::Size{float(getWidth()), 0}, engine::Point{0, 0});
    headerView->pushDecoration(look);
    headerView->setText(header, 0, false);

    setClientMargin(0, int(XY(20)), 0, 0);
    auto list = GUIListPanel::listPanel(false, false);
    list->setIsPined(true);
    list->setWidthAndHeight(getClientWidth(), getClientHeight());
    list->setPosition(getClientLeft(), getHeight() - getClientTop(), AnchorLeft | AnchorTop);
    list->setListSpace(int(XY(4)));
    // A braced list needs one element type, hence the explicit conversions to GUIWidget pointers.
    // The two builders that may return null are filtered by the test in the loop.
    for (std::shared_ptr<GUIWidget> const& part :
         {masteryLabel_, std::shared_ptr<GUIWidget>(progressRow),
          std::shared_ptr<GUIWidget>(headerView), createWorkflowInformation_(),
          std::shared_ptr<GUIWidget>(upgradeButton_), createStatsCompareFrame_()})
        if (part) list->addListItem(part);
    addWidget(list);
    // Puts the pointer on the new button when a goal was set earlier, even one set while there was
    // no button.
    refreshHilight();
}

void GUIDragonUpgradePage::setGoalHilight(TargetObjectVO const& goal) {
    goal_ = goal;
    refreshHilight();
}

void GUIDragonUpgradePage::removeGoalHilight() {
    goal_ = TargetObjectVO();
    refreshHilight();
}

// Brings the pointer in line with goal_ and can be called repeatedly: an existing pointer is not
// doubled, and without an upgrade button nothing happens until refresh makes one and calls again.
void GUIDragonUpgradePage::refreshHilight() {
    if (goal_.getSubType() == "dragonTraining") {
        if (pointer_ || !upgradeButton_) return;
        pointer_ = ActionPointer::actionPointer(3, XY(2));
        pointer_->setIsPined(true);
        pointer_->setIcon("static/data/gui/follow/mouseActionIcon.png");
        pointer_->playAnim();
        pointer_->setPosition(upgradeButton_->getWidth(), upgradeButton_->getHeight() / 2,
                              AnchorLeft | AnchorCenterY);
        upgradeButton_->addWidget(pointer_, 9999);
    } else if (pointer_ && upgradeButton_) {
        // The pointer is detached before the member is reset, because removeWidget needs it to
        // find the child.
        upgradeButton_->removeWidget(pointer_, true);
        pointer_.reset();
    }
}

void GUIDragonUpgradePage::askMasteryPurchase_() {
    World const& world = World::sharedInstance();
    int const goodsId = world.getDragonSettings().get<"upSkillItemId">();
    if (goodsId < 1) return;
    NpcItem const* found = world.getCheckedNpcItem(goodsId, false);
    if (!found) return;
    // Copied by value because the lambda below runs later, when the user answers, and must not
    // depend on the table entry.
    NpcItem const goods = *found;
    // The count priced here is the count bought: a later change of the
    // missing mastery must not change what "Да" pays for.
    int const count = missing_;
    // Widened before multiplying: 3,000,000 points at a price of 1,000 make 3,000,000,000, more
    // than a 32-bit int holds.
    long long const total = (long long)count * goods.get<"price">();
    bool const real = goods.get<"moneyType">() == world.getEnum("moneyType", "real");
    std::string const price =
        Morvik::format(real ? "{real %s}" : "{money %s}", std::to_string(total));
    auto screen = ScreenPort::current();
    if (!screen) return;
    // Captures values and not the page, so the answer works even if the page has been rebuilt or
    // destroyed meanwhile. The balance is read at that moment, and having exactly the total is
    // enough.
    auto buy = [goods, count, total, real] {
        UserVO& user = World::sharedInstance().user();
        long long const have = real ? user.getReal() : user.getMoney();
        if (have < total) {
            if (auto alerts = ScreenPort::current())
                alerts->showAlert(Morvik::translate("Недостаточно денег"),
                                  Morvik::translate("Недостаточно денег для прокачки мастерства"),
                                  {GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63),
                                   GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Red")},
                                  false, true, nullptr);
            return;
        }
        user.buyNpcItem(goods, count, "");
    };
    screen->showAlert(
        Morvik::translate("Мастерство"),
        Morvik::format(Morvik::translate("Повысить мастерство дракона за %s?"), price),
        {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green", buy),
         GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red")},
        false, true, nullptr);
}

void GUIDragonUpgradePage::onLoad() {
    refresh();
}

// Also the first step of refresh. Resetting upgradeButton_ makes refreshHilight do nothing while
// there is no button on the page.
void GUIDragonUpgradePage::onUnload() {
    removeAllWidgets();
    upgradeButton_.reset();
}

void GUIDragonUpgradePage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (std::find(std::begin(kRefreshEvents), std::end(kRefreshEvents), int(evt)) !=
        std::end(kRefreshEvents))
        refresh();
    // The base class receives every event, including those that caused a rebuild.
    GUIPropertyPage::onEvent(evt, sender, data);
}

// Both buttons are registered with tag 0, so they are told apart by address. Their pushes end
// here; all other actions go on to the base class.
void GUIDragonUpgradePage::onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && widget) {
        if (upgradeButton_ && widget == upgradeButton_.get()) {
            // Tested again at the press, since the level, the bag or the mastery may have changed
            // after the button was enabled.
            if (checkConditions())
                Morvik::Network::Default::Request::dragonLevelUp(next_.get<"id">());
            return;
        }
        if (masteryButton_ && widget == masteryButton_.get()) {
            askMasteryPurchase_();
            return;
        }
    }
    GUIPropertyPage::onWidgetAction(widget, tag, evt, param);
}
