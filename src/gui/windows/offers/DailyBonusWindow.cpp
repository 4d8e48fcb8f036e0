// The daily bonus window. GL thread only.
#include "gui/windows/offers/DailyBonusWindow.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/toolkit/GUICell.h"
#include "gui/windows/offers/BonusWindowBase.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "templates/Settings.h"
#include "templates/TaskTemplates.h"
#include "user/UserVO.h"
#include "world/Locale.h"
#include "world/World.h"

#include <algorithm>

namespace Modules::Bonus {

namespace {

// init_construct() listens for this number, onEvent() compares with it and onClose() sends it
// again, so the three must stay the same.
constexpr int kMoneyBonusEvt = 227;
constexpr char const* kDailyDir = "static/data/gui/dailybonus/";

std::shared_ptr<GUILabel> dailyLabel(std::string const& text, char const* font,
                                     engine::Color3B const& color) {
    auto label = GUILabel::labelWithString(text, font, 0, 1, false);
    label->setColor(color);
    return label;
}

} // namespace

DailyBonusWindow::DailyBonusWindow() : GUIWindow2("dailyBonusWindow", WithTitle) {}

DailyBonusWindow::~DailyBonusWindow() = default;

// The listener is added at construction, not at opening, so the event can arrive whether or not
// the window is open.
void DailyBonusWindow::init_construct() {
    GUIWindow2::init_construct();
    setIsModal(true);
    setIsForeground(true);
    Detail::cutWindowTop(*this);
    Model::sharedInstance()->addEventListener(static_cast<Evt>(kMoneyBonusEvt), this);
}

// A repeated call while the window is open is ignored, so the content is not rebuilt under the
// user.
void DailyBonusWindow::onDailyBonus() {
    if (!isOpen()) open();
}

// Holds back a money offer marked "delay" until this window closes. A later delayed offer replaces
// the one held. The base class still receives the event with its original data.
void DailyBonusWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (sender == Model::sharedInstance().get() && static_cast<int>(evt) == kMoneyBonusEvt &&
        getEventData<bool>(data, "delay", false)) {
        EventData offer = data;
        // The stored copy has the mark cleared; otherwise the event sent from onClose() would be
        // caught here and held back again.
        offer["delay"] = false;
        deferredOffer_ = std::move(offer);
        scheduleCloseModule("bonusOfferWindow");
    }
    GUIWidget::onEvent(evt, sender, data);
}

void DailyBonusWindow::visit() {
    if (!getIsVisible() || getIsHidden()) return;
    ::Detail::visitWithEffect(this, getEffectTime());
    GUIWindow2::visit();
}

// The content is built before the base class opens the window, and any earlier content is dropped
// first.
void DailyBonusWindow::onOpen() {
    clear();
    setupWidgets();
    scheduleCloseModule("bonusOfferWindow");
    GUIWindow2::onOpen();
}

void DailyBonusWindow::onClose() {
    GUIWindow2::onClose();
    clear();
    // Sent after the content is gone, so the offer does not compete with this window.
    if (deferredOffer_)
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(kMoneyBonusEvt), *deferredOffer_);
}

// The button, the strip and today's block are also held by members, so dropping the column alone
// would not release them. days_ is left as it is and emptied in setupWidgets().
void DailyBonusWindow::clear() {
    Detail::dropColumn(*this, mainFrame_);
    takeButton_.reset();
    strip_.reset();
    currentBlock_.reset();
}

// Money comes before an item: a day with both shows only the money. A day with neither, or with an
// item count of 0, gives null, and the callers then add no widget.
std::shared_ptr<GUIWidget> DailyBonusWindow::makeReward_(DailyBonus const& day) {
    if (day.get<"money">() > 0) {
        auto money = GUIMoney::createMoneyWithSize(true, false, nullptr);
        if (day.get<"moneyType">() == World::sharedInstance().getEnum("moneyType", "real"))
            money->setReal(day.get<"money">());
        else
            money->setMoney(day.get<"money">(), true);
        return money;
    }
    if (day.get<"itemTplId">() > 0 && day.get<"itemCnt">() > 0) {
        auto cell = GUICell::cell("static/data/gui/bottom/bottom_cell.png", "",
                                  GUICell::defaultOverlayImageFileName());
        cell->setCell(day.get<"itemTplId">(), 0);
        // A single item shows no number; the quantity is set from 2 upward.
        if (day.get<"itemCnt">() > 1) cell->setQuantity(day.get<"itemCnt">());
        // Sends pushes on the cell to onWidgetAction(), which opens the item's information.
        cell->setDelegate(this, 0);
        return cell;
    }
    return nullptr;
}

// The strip is filled first because that also finds today's entry, which the reward row needs. The
// widths come last, as they depend on the ribbon.
void DailyBonusWindow::setupWidgets() {
    Detail::resetBonusWindow(*this);
    mainFrame_ = Detail::makeBonusColumn();
    auto const standart = Gui::Default::Color("standart");

    strip_ = GUIListPanel::listPanel(true, false);
    // The negative spacing makes neighbouring day blocks overlap by 20.
    strip_->setListSpace(-int(XY(20)));
    // setupDay() appends to this list, so without clearing it the days of the previous opening
    // would remain.
    days_.clear();
    DailyBonus const* today = setupDays(*strip_, currentBlock_);
    strip_->setScrollMode(GUIScroll::ModeHidden);
    strip_->resizeByContent(false, true);

    auto todayRow = GUIFrame::frameAuto();
    todayRow->setLayout(LayoutRow);
    todayRow->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // Left to right: the label, then today's reward.
    todayRow->addWidget(dailyLabel(Morvik::translate("Сегодня вы получаете") + ": ",
                                   "static/data/font/huge_bold.fnt", {86, 106, 12}));
    // No day may match the user's progress; the row then holds the label alone.
    if (today)
        if (auto reward = makeReward_(*today)) todayRow->addWidget(reward);

    auto buttons = GUIFrame::frameAuto();
    buttons->setLayout(LayoutRow, int(XY(16)));
    buttons->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    takeButton_ = makeFrameButton(Morvik::translate("Забрать бонус"), Gui::Default::Color("white"),
                                  "static/data/font/small_gradient.fnt",
                                  "static/data/gui/tilesets/general/buttons/"
                                  "btn_light_green_shadow_h34_");
    takeButton_->setDelegate(this, 0);
    buttons->addWidget(takeButton_);

    // The column stacks upward from its first child: the button row lowest,
    // the title on top.
    mainFrame_->addWidget(buttons);
    mainFrame_->addWidget(dailyLabel(Morvik::translate("Заходите каждый день и получайте подарок!"),
                                     "static/data/font/large_bold.fnt", standart));
    mainFrame_->addWidget(todayRow);
    mainFrame_->addWidget(strip_);
    mainFrame_->addWidget(dailyLabel(Morvik::translate("Вы получили ежедневный подарок!"),
                                     "static/data/font/large_bold.fnt", standart));
    addWidget(mainFrame_);
    setupDecor(mainFrame_);
    // The frame gets its final width only in setupDecor(), from the ribbon. The strip takes that
    // width before scrolling, since the scroll position depends on how much of the strip is
    // visible.
    strip_->setWidth(mainFrame_->getClientWidth());
    if (currentBlock_) strip_->setScrollPositionToWidget(currentBlock_);
    Detail::centreSizedWindow(*this);
}

// Compares the user's stored daily bonus id with each day's order. For 3 among orders 1 to 5, days
// 1 and 2 are "prev" and taken, 3 is "current", 4 and 5 are "next". If nothing matches, every day
// is "prev" and taken, the result is null and currentBlock is left untouched.
DailyBonus const* DailyBonusWindow::setupDays(GUIListPanel& list,
                                              std::shared_ptr<GUIWidget>& currentBlock) {
    int current = World::sharedInstance().user().getDailyBonus().get<"id">();
    std::vector<DailyBonus const*> days;
    for (auto const& [id, day] : World::sharedInstance().getDailyBonuses()) days.push_back(&day);
    // The days are shown by their order field, not by their key; days of equal order keep the
    // sequence they were read in.
    std::stable_sort(days.begin(), days.end(), [](DailyBonus const* a, DailyBonus const* b) {
        return a->get<"order">() < b->get<"order">();
    });
    // A stored value of 0 makes the first day the current one.
    if (current == 0 && !days.empty()) current = days.front()->get<"order">();
    DailyBonus const* today = nullptr;
    for (std::size_t i = 0; i < days.size(); ++i) {
        DailyBonus const& day = *days[i];
        // Taken before this day is tested, so of two days with the same order only the first
        // becomes today and the second is "next".
        bool const found = today != nullptr;
        bool const isToday = !found && day.get<"order">() == current;
        std::string const state = found ? "next" : isToday ? "current" : "prev";
        setupDay(list, day, state, !found && !isToday, i + 1 == days.size());
        if (isToday) {
            today = &day;
            // setupDay() has just appended this day's block, so the last item of the list is
            // today's.
            currentBlock = list.getListItem(list.getListSize() - 1);
        }
    }
    return today;
}

void DailyBonusWindow::setupDay(GUIListPanel& list, DailyBonus const& day, std::string const& state,
                                bool taken, bool last) {
    // The state and the position choose the file: "current" on the last day gives
    // "currentBlockLast.png", on an earlier day "currentBlock.png".
    std::string const picture =
        std::string(kDailyDir) + state + "Block" + (last ? "Last" : "") + ".png";
    days_.push_back({day.get<"order">(), picture, taken});

    auto block = GUIFrame::frameAuto();
    block->setLayout(LayoutColumn);
    block->setLayoutAnchor(AnchorLeft | AnchorTop);
    block->addWidget(GUILazySprite::lazySprite(picture, 0));
    block->updateLayout();
    // Measured while the picture is the only child, so it is the picture's height. The title and
    // the cell are placed downward from it, at 18 and 76 below the top.
    int const top = block->getHeight();

    auto titleStrip = GUIFrame::frame(int(XY(174)), 0);
    titleStrip->setLayout(LayoutColumn);
    titleStrip->setLayoutAnchor(AnchorCenterX | AnchorTop);
    titleStrip->setIsAutoHeight(true);
    titleStrip->addWidget(
        dailyLabel(Morvik::format(Morvik::translate("%s день"), std::to_string(day.get<"order">())),
                   "static/data/font/large.fnt", Gui::Default::Color("standart")));
    titleStrip->setIsPined(true);
    block->addWidget(titleStrip);
    titleStrip->setPosition(0, top - int(XY(18)), AnchorLeft | AnchorTop);

    auto frameSprite = GUISprite::spriteWithName("static/data/gui/dailybonus/cellFrame.png");
    // The cell takes the size of its frame picture, so the reward centred in it also sits in the
    // middle of the picture.
    auto cellFrame = GUIFrame::frame(int(frameSprite->getWidth()), int(frameSprite->getHeight()));
    cellFrame->setLayout(LayoutColumn);
    cellFrame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    // Pinned and put at the corner by hand, to leave the column's centre to the reward.
    frameSprite->setIsPined(true);
    cellFrame->addWidget(frameSprite);
    frameSprite->setPosition(0, 0, AnchorLeft | AnchorBottom);
    auto glow = GUISprite::spriteWithName("static/data/gui/userInfo/cellBgGreen.png");
    glow->setScale(1.1f);
    frameSprite->addChild(glow);
    if (auto reward = makeReward_(day)) cellFrame->addWidget(reward);
    cellFrame->setIsPined(true);
    block->addWidget(cellFrame);
    cellFrame->setPosition(int(XY(24)), top - int(XY(76)), AnchorLeft | AnchorTop);

    // The mark appears only on days before today; its bottom edge lies 50 below the cell's.
    if (taken) {
        auto check = GUILazySprite::lazySprite("static/data/gui/greenCheckCircle.png", 0);
        check->setIsPined(true);
        cellFrame->addWidget(check);
        check->setPosition(cellFrame->getClientHeight() / 2, -int(XY(50)),
                           AnchorCenterX | AnchorBottom);
    }
    list.addListItem(block);
}

// Runs after the column is filled, since the pictures are placed from its laid-out height. It also
// fixes the column's width, which setupWidgets() reads straight afterwards for the strip.
void DailyBonusWindow::setupDecor(std::shared_ptr<GUIFrame> const& mainFrame) {
    mainFrame->updateLayout();
    auto decor = GUIFrame::frame();
    decor->setIsPined(true);
    Detail::pinDecor(*decor, *mainFrame,
                     GUISprite::spriteWithName("static/data/gui/dailybonus/violetRibbon.png"), 96,
                     166);
    auto ribbon = Detail::addDecorRibbon(*decor, *mainFrame, 90);
    Detail::pinDecor(*decor, *mainFrame,
                     GUILazySprite::lazySprite(
                         World::sharedInstance().getSettings().get<"dailyBonusPicture">(), 0),
                     -130, 352);
    Detail::pinDecor(
        *decor, *mainFrame,
        GUISprite::spriteWithName(Morvik::Locale::localizedResource("gui/meritText.png")), -70,
        144);
    Detail::pinDecor(
        *decor, *mainFrame,
        GUISprite::spriteWithName(Morvik::Locale::localizedResource("gui/dailyBonusText.png")), -70,
        58);
    // Leaves the ribbon 70 beyond the frame on both sides, as it starts at -70.
    mainFrame->setWidth(ribbon->getWidth() - int(XY(140)));
    mainFrame->addWidget(decor);
}

// The take button is recognised by identity, and the null test covers the time after clear().
// Pushes from other senders matter only when they come from an item cell.
void DailyBonusWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && takeButton_ && sender == takeButton_.get()) {
        Morvik::Network::Default::Request::getDailyBonus();
        // Disabled right after the request, so that a second push before the window closes does
        // not ask for the bonus again.
        takeButton_->setIsEnabled(false);
        scheduleCloseModule(getModuleName());
    } else if (evt == EvtWidgetPush) {
        // The cast gives null for senders that are not cells, and those go on to the base class
        // only.
        if (auto* cell = dynamic_cast<GUICell*>(sender))
            if (auto root = GUIRoot::current())
                root->openItemInfo({{"itemTplId", cell->getItemTplId()}});
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

} // namespace Modules::Bonus
