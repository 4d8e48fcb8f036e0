// GUIDragonTalentsPage and GUIUpgradeLine. GL thread only.
#include "gui/windows/pages/GUIDragonTalentsPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Translate.h"
#include "battle/FightModel.h"
#include "expressions/ExpressionTree.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/inventory/GUICellForCollections.h"
#include "network/commands/GameCommands.h"
#include "templates/BotTpl.h"
#include "templates/FeatureSettings.h"
#include "templates/Settings.h"
#include "user/Bag.h"
#include "user/DragonVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>

namespace {

namespace Request = Morvik::Network::Default::Request;

// Lists the talent branches that suit the player's dragon, each as a line with the learnt talent,
// the next one, its cost and the buttons. While loaded, the page listens to the model and rebuilds
// all lines when the dragon or an item changes; a line is not updated in place. A line settles its
// state while it is constructed: getNextTalent finds the successor, checkRestrictions stores it in
// next_ and sets ready_, and createResourceLine_ may clear ready_ before it builds the learn
// button. Clicks send requests and leave the display to the next change event.
constexpr Evt EvtDragonChanged = static_cast<Evt>(125);
constexpr Evt EvtItemChanged = static_cast<Evt>(144);
constexpr char const* kPlus = "static/data/gui/userInfo/bigPlus.png";
constexpr char const* kCellBig = "static/data/gui/userInfo/cellBig.png";

// The value is the id of the learnt talent, not its rank. Without a dragon it is 0, which
// getNextTalent treats as nothing learnt.
int learntTalent(int groupId) {
    DragonVO const* dragon = World::sharedInstance().user().getDragonVO();
    return dragon ? dragon->getTalentValue(groupId) : 0;
}

// Falls back to 0 without a dragon or its template; refresh then lists just the groups whose own
// "dmgType" is 0.
int dragonDmgType() {
    DragonVO const* dragon = World::sharedInstance().user().getDragonVO();
    BotTpl const* tpl = dragon ? dragon->getArticle() : nullptr;
    return tpl ? tpl->get<"dmgType">() : 0;
}

std::shared_ptr<GUICell> talentCell(GUIWidget* delegate, int itemTplId) {
    auto cell = GUICell::cell(kCellBig, "", GUICell::defaultOverlayImageFileName());
    // Makes the line the receiver of pushes, which opens the item's information in onWidgetAction.
    cell->setDelegate(delegate, 0);
    cell->setCell(itemTplId, 0);
    return cell;
}

std::shared_ptr<GUILabel> textLabel(std::string const& text, char const* font, int width,
                                    char const* colour) {
    auto label = GUILabel::labelWithString(text, font, std::max(0, width), 1, false);
    label->setColor(Gui::Default::Color(colour));
    return label;
}

// The pointer on a button, made or dropped by whether the goal asks for it.
void applyPointer(std::shared_ptr<ActionPointer>& pointer, GUIFrameButton* button, bool wanted) {
    // A line without a learn button has nothing to point at.
    if (!button) return;
    if (wanted) {
        // The goal is applied again after each change, so a pointer already in place is kept
        // instead of a second one being added.
        if (pointer) return;
        pointer = ActionPointer::actionPointer(3, XY(2));
        pointer->setIsPined(true);
        pointer->setIcon("static/data/gui/follow/mouseActionIcon.png");
        pointer->playAnim();
        // The pointer's left edge meets the button's right edge at half height: on a button of 100
        // by 40 that is the point (100, 20).
        pointer->setPosition(button->getWidth(), button->getHeight() / 2,
                             AnchorLeft | AnchorCenterY);
        button->addWidget(pointer, 9999);
    } else if (pointer) {
        button->removeWidget(pointer, true);
        pointer.reset();
    }
}

} // namespace

// ---- Line ----

GUIUpgradeLine::GUIUpgradeLine(int groupId, int width)
    : groupId_(groupId), width_(std::max(0, width)) {}

GUIUpgradeLine::~GUIUpgradeLine() = default;

void GUIUpgradeLine::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, 0);
    setIsAutoHeight(true);
    setLayout(LayoutColumn, int(XY(8)));
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);

    content_ = GUIFrame::frame(width_, 0);
    content_->setIsAutoHeight(true);
    content_->setLayout(LayoutColumn, int(XY(8)));
    content_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content_->setClientMargin(int(XY(20)), 0, int(XY(20)), 0);
    addWidget(content_);
    // The width left inside the side margins of XY(20) each; the rows below are built to it.
    int const inner = content_->getClientWidth();

    cellRow_ = GUIFrame::frame(inner, 0);
    cellRow_->setIsAutoHeight(true);
    cellRow_->setLayout(LayoutRow, int(XY(12)));
    cellRow_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content_->addWidget(cellRow_);

    World const& world = World::sharedInstance();
    int const learnt = learntTalent(groupId_);
    auto learntFrame = GUIFrame::frame(int(XY(200)), 0);
    learntFrame->setIsAutoHeight(true);
    learntFrame->setLayout(LayoutRow, 0);
    learntFrame->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // With nothing learnt a text takes the place of the cell, in a frame of the same width, so the
    // rest of the row starts at the same spot.
    if (learnt < 1) {
        learntFrame->addWidget(textLabel(Morvik::translate("Отсутствуют таланты данной ветви"),
                                         "static/data/font/normal.fnt",
                                         learntFrame->getClientWidth(), "standart"));
    } else {
        // An id missing from the table still gets a cell, with item id 0.
        DragonTalent const* talent = world.getDragonTalentById(learnt);
        learntFrame->addWidget(talentCell(this, talent ? talent->get<"itemTplId">() : 0));
    }
    cellRow_->addWidget(learntFrame);

    // Must come after the learnt frame and before next_ is read: it sets next_, and on a failed
    // condition it adds the reason to cellRow_. The row then reads learnt talent, reason, next
    // talent.
    bool const allowed = checkRestrictions();
    // Adds the cost cells and the arrow now, so that they stand before the next talent's cell.
    if (allowed) createResourceLine_();
    // next_ is also set when the condition fails; the cell is then shown as unavailable. The text
    // for a finished branch appears when there is no next talent.
    if (next_) {
        auto cell = talentCell(this, next_->get<"itemTplId">());
        if (!allowed) cell->setIsAvailable(false);
        cellRow_->addWidget(cell);
    } else {
        cellRow_->addWidget(textLabel(Morvik::translate("Ветвь талантов развита до максимума!"),
                                      "static/data/font/normal_bold.fnt", int(XY(652)), "red"));
    }

    auto titleRow = GUIFrame::frame(inner, 0);
    titleRow->setIsAutoHeight(true);
    titleRow->setLayout(LayoutRow, 0);
    titleRow->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    titleRow->setClientMargin(0, 0, int(XY(20)), int(XY(12)));
    // There is nothing to forget before the first talent. The button is made ahead of the title
    // because the title gets the width it leaves: a row of 700 and a button of 150 give 550.
    if (learnt > 0) {
        resetButton_ = makeFrameButton(Morvik::translate("Забыть таланты"), "Red");
        resetButton_->setDelegate(this, 0);
    }
    DragonTalentGroup const* group = world.getDragonTalentGroupById(groupId_);
    auto title = GUILabel::labelWithString(
        group ? group->get<"title">() : std::string(), "static/data/font/large.fnt",
        std::max(0, titleRow->getWidth() - (resetButton_ ? resetButton_->getWidth() : 0)), 0,
        false);
    title->setColor(Gui::Default::Color("title"));
    titleRow->addWidget(title);
    auto buttonFrame = GUIFrame::frameAuto();
    buttonFrame->setLayout(LayoutRow, 0);
    buttonFrame->setLayoutAnchor(AnchorRight | AnchorCenterY);
    if (resetButton_) buttonFrame->addWidget(resetButton_);
    titleRow->addWidget(buttonFrame);
    // A column stacks upwards: the title row last, so it reads at the top.
    content_->addWidget(titleRow);

    auto separator = GUISeparator::createWithImage(
        "static/data/gui/separators/horizontal_yellow.png", width_, false);
    // Below the content: first in the column's list.
    addWidget(separator, 0, -1);
}

// Returns the id of the talent to learn next, 0 if nothing is learnt and the group has no rank 1,
// or -1 if the learnt talent has no successor. Callers take anything below 1 as none.
int GUIUpgradeLine::getNextTalent() const {
    std::map<int, int> chain;
    // Orders the group's talents by rank. If two share a rank, the one read last stays.
    for (auto const& [id, talent] : World::sharedInstance().getDragonTalents())
        if (talent.get<"groupId">() == groupId_) chain[talent.get<"rank">()] = id;
    int const learnt = learntTalent(groupId_);
    if (learnt == 0) {
        auto first = chain.find(1);
        return first == chain.end() ? 0 : first->second;
    }
    DragonTalent const* talent = World::sharedInstance().getDragonTalentById(learnt);
    // A learnt talent missing from the table has no successor.
    if (!talent) return -1;
    int const rank = talent->get<"rank">();
    // The successor must be exactly one rank higher. With ranks 1, 2 and 4, a learnt rank 1 leads
    // to 2, while a learnt rank 2 finds 4, which is above 3, and gives -1.
    auto after = chain.upper_bound(rank);
    if (after != chain.end() && after->first <= rank + 1) return after->second;
    return -1;
}

// More than a test: it replaces next_, sets ready_ and may add a text to cellRow_. Calling it
// again on the same line would add that text twice.
bool GUIUpgradeLine::checkRestrictions() {
    int const next = getNextTalent();
    next_.reset();
    if (next < 1) {
        ready_ = false;
        return false;
    }
    if (DragonTalent const* talent = World::sharedInstance().getDragonTalentById(next))
        next_ = *talent;
    else
        next_ = DragonTalent();
    ExpressionTree const& cond = next_->get<"cond">();
    // A talent without a condition is open to the player at once.
    if (cond.nodeType != ExpressionTree::None) {
        UserVO& user = World::sharedInstance().user();
        ExpressionContext context(&user, &user, nullptr);
        // A result of 0 means the condition is not met. The reason is read from the context
        // afterwards, since the evaluation has to run first.
        if (cond.apply(context) == 0.0) {
            cellRow_->addWidget(textLabel(context.getCondErr(), "static/data/font/normal.fnt",
                                          cellRow_->getWidth() / 2, "standart"));
            ready_ = false;
            return false;
        }
    }
    // Provisional: this covers the condition alone, and createItemCellFrame_ clears it if an item
    // is short.
    ready_ = true;
    return true;
}

// Builds one cost cell and checks the bag on the way. It can clear ready_ but never sets it, so
// one short item is enough to block learning whatever the order of the cells.
std::shared_ptr<GUIFrame> GUIUpgradeLine::createItemCellFrame_(int itemTplId, int count) {
    auto frame = GUIFrame::frameAuto();
    frame->setLayout(LayoutColumn, int(XY(8)));
    frame->setLayoutAnchor(AnchorCenterX | AnchorTop);
    ItemData const* item =
        World::sharedInstance().user().getBag().getItemByArticleId(itemTplId, "");
    // An item the bag does not know counts as 0. With a cost of 5, having 4 clears ready_ and
    // having 5 leaves it alone.
    int const have = item ? item->getPlaceCount("bag") : 0;
    if (have < count) ready_ = false;
    auto cell = GUICellForCollections::cell(itemTplId, count, 0, "collections", kCellBig, false);
    cell->showConditionOverlay(true);
    frame->addWidget(cell);
    return frame;
}

// Needs next_ filled and ready_ set, so it runs after checkRestrictions has returned true.
void GUIUpgradeLine::createResourceLine_() {
    // The pointer hangs on the old button, so it is taken off before learnButton_ is replaced.
    applyPointer(pointer_, learnButton_.get(), false);
    std::vector<std::pair<int, int>> const cost(next_->get<"cost">().begin(),
                                                next_->get<"cost">().end());
    int const talentItem =
        World::sharedInstance().getDragonSettings().get<"dragonTalentItemTplId">();
    // The dragon talent item's cell comes first. A cost of fewer than two
    // entries shows what it has.
    std::vector<std::pair<int, int>> ordered = cost;
    // For example, with talent item 9 the cost (7, 3), (9, 1) becomes (9, 1), (7, 3).
    if (ordered.size() >= 2 && ordered[0].first != talentItem) std::swap(ordered[0], ordered[1]);
    if (ordered.size() > 2) ordered.resize(2);
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        // The plus goes between two cells, so there is none before the first.
        if (i > 0) cellRow_->addWidget(GUILazySprite::lazySprite(kPlus, 0));
        cellRow_->addWidget(createItemCellFrame_(ordered[i].first, ordered[i].second));
    }
    auto arrowFrame = GUIFrame::frameAuto();
    arrowFrame->setLayout(LayoutColumn, 0);
    arrowFrame->setLayoutAnchor(AnchorCenterX | AnchorTop);
    arrowFrame->addWidget(
        GUILazySprite::lazySprite("static/data/gui/userInfo/bigArrowRight.png", 0));
    cellRow_->addWidget(arrowFrame);

    auto row = GUIFrame::frame(content_->getClientWidth(), int(XY(120)));
    row->setLayout(LayoutRow, int(XY(12)));
    row->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // Built after the cost loop, because ready_ is final only once the cost cells have been
    // checked. The button's state, its opacity and the status text all follow from it.
    learnButton_ = makeFrameButton(Morvik::translate("Изучить"), "Green");
    learnButton_->setIsEnabled(ready_);
    learnButton_->setButtonOpacity(ready_ ? 255 : 128);
    learnButton_->setDelegate(this, kLearnTag);
    learnButton_->setIsPined(true);
    learnButton_->setPosition(row->getWidth() - int(XY(20)), row->getHeight() / 2,
                              AnchorRight | AnchorCenterY);
    // The text gets what the pinned button leaves: in a row of 600 with a button of 120 and a
    // margin of 20 that is 460. textLabel raises a negative width to 0.
    auto status = textLabel(
        Morvik::translate(ready_ ? "Достаточно ресурсов" : "Недостаточно ресурсов"),
        "static/data/font/normal.fnt", row->getWidth() - learnButton_->getWidth() - int(XY(20)),
        ready_ ? "green" : "red");
    row->addWidget(status);
    row->addWidget(learnButton_);
    // Below the cell row: the column's list has it before the cell row.
    content_->addWidget(row, 0, -1);
}

// The page calls this for each line after a rebuild or a change of goal. A goal of another subtype
// removes the pointer.
void GUIUpgradeLine::applyGoalHilight(TargetObjectVO const& goal) {
    applyPointer(pointer_, learnButton_.get(), goal.getSubType() == "dragonTalents");
}

void GUIUpgradeLine::onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush) {
        if (widget && resetButton_ && widget == resetButton_.get()) {
            // During a battle the click is dropped without a message.
            if (FightModel::shared()->inFight()) return;
            // The callback gets a copy of the group id rather than this line, since a refresh of
            // the page can destroy the line while the question is still open.
            int const group = groupId_;
            if (auto screen = ScreenPort::current())
                screen->showAlert(
                    Morvik::translate("Внимание"),
                    Morvik::translate(
                        "Вы действительно хотите сбросить весь прогресс по этому "
                        "таланту? Учтите, что вы не вернете себе потраченные ресурсы."),
                    {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green",
                                           [group] { Request::cmdDragonResetTalentGroup(group); }),
                     GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red")},
                    false, true, nullptr);
            return;
        }
        if (tag == kLearnTag) {
            // Worked out again at the click instead of taken from next_, so the request follows
            // what is learnt now. Nothing is sent when there is no next talent.
            if (int const next = getNextTalent(); next >= 1) Request::cmdDragonLearnTalent(next);
            return;
        }
        // Pushes on the learnt and the next talent's cells end here, recognised by their type.
        if (auto* cell = dynamic_cast<GUICell*>(widget)) {
            World const& world = World::sharedInstance();
            int const id = cell->getItemTplId();
            EventData payload{{"itemTplId", id}};
            // The store entry is added if the global store sells the item; otherwise the payload
            // carries the item id alone.
            if (NpcItem const* goods = world.getNpcItemPtrByNpcIdAndItemTplId(
                    world.getSettings().get<"globalStoreNpc">(), id))
                payload["npcItem"] = *goods;
            if (auto root = GUIRoot::current()) root->openItemInfo(payload);
            return;
        }
    }
    GUIFrame::onWidgetAction(widget, tag, evt, param);
}

// ---- Page ----

GUIDragonTalentsPage::GUIDragonTalentsPage()
    : GUIPropertyPage("static/data/gui/icons/tabUpgrade.png", "") {}

GUIDragonTalentsPage::~GUIDragonTalentsPage() = default;

void GUIDragonTalentsPage::init_construct() {
    GUIPropertyPage::init_construct();
    setTitle(Morvik::translate("Таланты"));
    open();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
}

// Drops all widgets and builds the lines anew from the current tables and the player's state.
// Pointers to the old lines must not be used afterwards.
void GUIDragonTalentsPage::refresh() {
    removeAllWidgets();
    list_.reset();
    groups_.clear();
    int const dmgType = dragonDmgType();
    // Takes the groups for the dragon's damage type and those marked 0, which suit any dragon. The
    // map sorts them by "order"; of two groups with the same order, the later one read replaces
    // the earlier.
    for (auto const& [id, group] : World::sharedInstance().getDragonTalentGroups())
        if (group.get<"dmgType">() == dmgType || group.get<"dmgType">() == 0)
            groups_[static_cast<std::int16_t>(group.get<"order">())] = id;
    // Set before the list is made, because its size and position are read from the client area.
    setClientMargin(0, int(XY(40)), 0, 0);
    list_ = GUIListPanel::listPanel(false, false);
    list_->setIsPined(true);
    list_->setWidthAndHeight(getClientWidth(), getClientHeight());
    // Heights count from the bottom, so the list's top edge is the height less the top margin: 600
    // and 40 give 560.
    list_->setPosition(getClientLeft(), getHeight() - getClientTop(), AnchorLeft | AnchorTop);
    for (auto const& [order, id] : groups_)
        list_->addListItem(GUIUpgradeLine::upgradeLine(id, getClientWidth()));
    addWidget(list_);
    // The new lines have no pointer yet, so the stored goal is applied to them.
    refreshHilight();
}

// Gives the lines from top to bottom, or nothing before the first refresh. The pointers are
// borrowed from the list and last until the next refresh.
std::vector<GUIUpgradeLine*> GUIDragonTalentsPage::getLines() const {
    std::vector<GUIUpgradeLine*> lines;
    if (!list_) return lines;
    // A vertical list keeps its last added item first: read from the top.
    for (int i = list_->getListSize() - 1; i >= 0; --i)
        if (auto* line = dynamic_cast<GUIUpgradeLine*>(list_->getListItem(i).get()))
            lines.push_back(line);
    return lines;
}

void GUIDragonTalentsPage::setGoalHilight(TargetObjectVO const& goal) {
    // Kept so that each later refresh can apply it to the lines it builds.
    goal_ = goal;
    refreshHilight();
}

void GUIDragonTalentsPage::removeGoalHilight() {
    goal_ = TargetObjectVO();
    refreshHilight();
}

void GUIDragonTalentsPage::refreshHilight() {
    for (GUIUpgradeLine* line : getLines()) line->applyGoalHilight(goal_);
}

// Listens while the page is loaded. The refresh here picks up whatever changed while it was not.
void GUIDragonTalentsPage::onLoad() {
    Model::sharedInstance()->addEventListener(EvtDragonChanged, this);
    Model::sharedInstance()->addEventListener(EvtItemChanged, this);
    refresh();
}

// Must remove the same two events that onLoad adds. The widgets stay until the next refresh
// replaces them.
void GUIDragonTalentsPage::onUnload() {
    Model::sharedInstance()->removeEventListener(EvtDragonChanged, this);
    Model::sharedInstance()->removeEventListener(EvtItemChanged, this);
}

void GUIDragonTalentsPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // An item change matters as well as a dragon change, because the cost cells and the learn
    // button depend on the bag.
    if (evt == EvtDragonChanged || evt == EvtItemChanged) refresh();
    GUIPropertyPage::onEvent(evt, sender, data);
}
