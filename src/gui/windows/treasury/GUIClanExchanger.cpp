// GUIClanExchanger. Amounts are server numbers: the products and quotients
// of the rate are taken in 64 bits and clamped to int, and a rate of 0 or
// less counts as 0. GL thread only.
#include "gui/windows/treasury/GUIClanExchanger.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/windows/treasury/TreasuryKit.h"
#include "messages/records/ClanRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/FeatureSettings.h"
#include "user/ClanVO.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <cstdint>

using Gui::Treasury::clampToInt;
namespace Request = Morvik::Network::Default::Request;

namespace {

// Lets the player deposit game money or real money for exchange, take a deposit back and, as clan
// leader, set the rate. onOpen rebuilds the widgets, and onClanInfo and onMoneyChange then fill
// them; model events run the same handlers again while the window is open. Numpad input, arrow
// pushes, balance changes and rate changes all end in convertMoneyToReal or convertRealToMoney,
// which fit an entry to the balance, work out its result and arm its deposit button. Both read
// rate_, so a new rate has to be stored before they run. Until the first opening has built the
// widgets, the handlers return early.
constexpr char const* ceBoxSkin =
    "static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h54_";
constexpr char const* cePanelSkin = "static/data/gui/tilesets/general/frames/panel_yellow_";

int ceXy(float length) {
    return int(XY(length));
}

std::shared_ptr<GUILabel> ceLabel(std::string const& text, char const* font) {
    auto label = GUILabel::labelWithString(text, font, 0, 0, false);
    label->setColor(Gui::Default::Color("standart"));
    return label;
}

// Opaque and enabled, or dimmed and disabled.
void ceArm(GUIWidget& button, bool on) {
    button.setOpacity(on ? 255 : 125);
    button.setIsEnabled(on);
}

// The 64-bit return type matters as much as the floor at 0: callers write ceRate(rate_) * 100, and
// that product is then already computed in 64 bits.
std::int64_t ceRate(int rate) {
    return std::max(rate, 0);
}

} // namespace

GUIClanExchanger::GUIClanExchanger() : GUIWindow2("clanexchanger", BigWithTitle, 0) {}

// init_construct gives the model a raw this, so the subscriptions have to end with the object.
GUIClanExchanger::~GUIClanExchanger() {
    unsubscribeAllDispatchers();
}

void GUIClanExchanger::init_construct() {
    GUIWindow2::init_construct();
    setSuperTitle(Morvik::translate("Дедаирский меняла"));
    setIsCloseButton(true);
    setIsHelpButton(false);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setDefaultSizeAndPlace(2);
    content_ = GUIFrame::frameAuto();
    content_->setLayout(LayoutColumn, ceXy(10));
    content_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content_->setClientMargin(ceXy(10), ceXy(10), ceXy(10), ceXy(10));
    addWidget(content_);
    auto model = Model::sharedInstance();
    // Subscribed once for the life of the window, not per opening, so events also arrive while it
    // is closed; onEvent filters those out.
    for (Evt evt : {Gui::Treasury::kEvtMoney, Gui::Treasury::kEvtAreaChanged,
                    Gui::Treasury::kEvtClanInfo, Gui::Treasury::kEvtMemberInfo})
        model->addEventListener(evt, this);
}

// ---- Building ----

std::shared_ptr<GUIFrame> GUIClanExchanger::box_() const {
    // A third of the client width after four gaps: the two between three boxes and the content
    // frame's two side margins. With a client width of 940 and a gap of 10, each box is (940 - 40)
    // / 3 = 300 wide. The rows built from these boxes therefore line up in three columns.
    auto box = GUIFrame::frame(std::max((getClientWidth() - 4 * ceXy(10)) / 3, 0), 0);
    box->setLayout(LayoutRow, 0);
    box->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    box->setClientMargin(ceXy(20), 0, ceXy(20), 0);
    // The skin decides the height. Without it the box keeps the height of 0 it was created with.
    if (auto skin = Tileset::tilesetWithPattern(0, ceBoxSkin, 8)) {
        box->addTileset(skin);
        box->setHeight(skin->getTilesetHeight());
    }
    return box;
}

std::shared_ptr<GUIFrame> GUIClanExchanger::captioned_(std::string const& caption,
                                                       std::shared_ptr<GUIFrame> const& box) const {
    auto column = GUIFrame::frameAuto();
    column->setLayout(LayoutColumn, 0);
    column->setLayoutAnchor(AnchorCenterX | AnchorBottom);
    // A column stacks upward: the box first, its caption above it.
    column->addWidget(box);
    if (!caption.empty()) column->addWidget(ceLabel(caption, Gui::Treasury::kBoldFont));
    return column;
}

std::shared_ptr<GUIFrame> GUIClanExchanger::entryBox_(Block& block, bool real) {
    auto box = box_();
    box->setLayout(LayoutRow, ceXy(4));
    // Both arrows report with tag 0, so onWidgetAction tells them apart by pointer. That is why
    // they are kept in the block.
    block.less = GUISpriteButton::scrollArrowButton(false, this, 0);
    block.more = GUISpriteButton::scrollArrowButton(true, this, 0);
    // Runs after numpad input. The lambda keeps only this and the flag, and the conversion it
    // calls finds the block itself, so real has to match the block passed in.
    block.entry = GUIMoney::createMoneyWithSize(true, true, [this, real] {
        if (real)
            convertRealToMoney();
        else
            convertMoneyToReal(false);
    });
    if (real)
        block.entry->setReal(0);
    else
        block.entry->setMoney(0, false);
    box->addWidget(block.less);
    box->addWidget(block.entry);
    box->addWidget(block.more);
    return box;
}

std::shared_ptr<GUIFrame> GUIClanExchanger::createExchangeRateFrame() {
    auto frame = GUIFrame::frame(contentWidth_(), ceXy(140));
    if (auto skin = Tileset::tilesetWithPattern(0, cePanelSkin, 8)) frame->addTileset(skin);
    frame->setLayout(LayoutRow, ceXy(10));
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    char const* huge = "static/data/font/huge_bold.fnt";
    frame->addWidget(ceLabel(Morvik::translate("Курс обмена:"), huge));
    auto one = GUIMoney::createMoneyWithSize(true, false, {});
    // Real money is counted in hundredths, so 100 is one whole real. The amount on the other side
    // of the equals sign is therefore the rate times 100.
    one->setReal(100);
    frame->addWidget(one);
    frame->addWidget(ceLabel(" = ", huge));
    // Left empty here. onLeaderCheck puts the rate in, as an entry or as plain text depending on
    // the player's role, and can swap it without rebuilding the frame.
    rateHolder_ = GUIFrame::frameAuto();
    rateHolder_->setLayout(LayoutRow, 0);
    frame->addWidget(rateHolder_);
    changeRate_ = makeFrameButton(Morvik::translate("Сменить курс"), "Green");
    changeRate_->setDelegate(this, 0);
    frame->addWidget(changeRate_);
    return frame;
}

std::shared_ptr<GUIFrame> GUIClanExchanger::createBalanceBlock() {
    auto row = GUIFrame::frameAuto();
    row->setLayout(LayoutRow, ceXy(10));
    row->setLayoutAnchor(AnchorCenterX | AnchorBottom);
    // Builds one captioned box holding both an amount and its "no money" label, and stores them in
    // the members passed by reference. onClanInfo later shows exactly one of the two.
    auto balance = [&](std::shared_ptr<GUIMoney>& amount, std::shared_ptr<GUILabel>& none,
                       char const* caption) {
        auto box = box_();
        amount = GUIMoney::createMoneyWithSize(true, false, {});
        none = ceLabel(Morvik::translate("Нет денег"), Gui::Treasury::kBoldFont);
        none->setIsVisible(false);
        box->addWidget(amount);
        box->addWidget(none);
        row->addWidget(captioned_(Morvik::translate(caption), box));
    };
    balance(clanAmount_, clanNoMoney_, "Оставлено на обмен");
    balance(myAmount_, myNoMoney_, "Ваш вклад");
    // This box is never added to the row. It is built only to be measured, so that the button's
    // holder, which has no skin, takes up the same space as a real box and stays in the third
    // column.
    auto sizing = box_();
    auto holder = GUIFrame::frame(sizing->getWidth(), sizing->getHeight());
    holder->setLayout(LayoutRow, 0);
    holder->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    takeBack_ = makeFrameButton(Morvik::translate("Забрать деньги"), "Red");
    takeBack_->setDelegate(this, 0);
    holder->addWidget(takeBack_);
    row->addWidget(holder);
    return row;
}

std::shared_ptr<GUIFrame> GUIClanExchanger::createRealToMoneyBlock() {
    Block& b = realBlock_;
    // In this block the owned amount and the entry are real money and the result is game money;
    // createMoneyToRealBlock has them the other way round.
    auto owned = box_();
    b.owned = GUIMoney::createMoneyWithSize(true, false, {});
    owned->addWidget(b.owned);
    auto result = box_();
    b.result = GUIMoney::createMoneyWithSize(true, false, {});
    b.result->setMoney(0, true);
    result->addWidget(b.result);
    auto row = GUIFrame::frameAuto();
    row->setLayout(LayoutRow, ceXy(10));
    row->addWidget(captioned_(Morvik::translate("Денег у вас"), owned));
    row->addWidget(captioned_(Morvik::translate("Сколько обменять"), entryBox_(b, true)));
    row->addWidget(captioned_(Morvik::translate("Сколько получите"), result));
    b.deposit = makeFrameButton(Morvik::translate("Внести"), "Green");
    b.deposit->setDelegate(this, 0);
    auto block = GUIFrame::frameAuto();
    block->setLayout(LayoutColumn, ceXy(10));
    block->setLayoutAnchor(AnchorCenterX | AnchorBottom);
    // Added before the row, so the button ends up beneath the boxes it belongs to.
    block->addWidget(b.deposit);
    block->addWidget(row);
    return block;
}

std::shared_ptr<GUIFrame> GUIClanExchanger::createMoneyToRealBlock() {
    Block& b = moneyBlock_;
    auto owned = box_();
    b.owned = GUIMoney::createMoneyWithSize(true, false, {});
    owned->addWidget(b.owned);
    auto result = box_();
    b.result = GUIMoney::createMoneyWithSize(true, false, {});
    b.result->setReal(0);
    result->addWidget(b.result);
    auto row = GUIFrame::frameAuto();
    row->setLayout(LayoutRow, ceXy(10));
    // These boxes have no captions: this block sits directly under the real-money block, whose
    // captions head the same three columns.
    row->addWidget(owned);
    row->addWidget(entryBox_(b, false));
    row->addWidget(result);
    b.deposit = makeFrameButton(Morvik::translate("Внести"), "Green");
    b.deposit->setDelegate(this, 0);
    auto block = GUIFrame::frameAuto();
    block->setLayout(LayoutColumn, ceXy(10));
    block->setLayoutAnchor(AnchorCenterX | AnchorBottom);
    block->addWidget(b.deposit);
    block->addWidget(row);
    return block;
}

std::shared_ptr<GUIListPanel> GUIClanExchanger::createExchangeRulesList() {
    auto list = GUIListPanel::listPanel(false, false);
    // The height is provisional. onOpen replaces it once the space left over by the other blocks
    // is known.
    list->setWidthAndHeight(contentWidth_(), ceXy(100));
    list->setListSpace(ceXy(10));
    list->addListItem(ceLabel(Morvik::translate("Правила обмена:"), Gui::Treasury::kBoldFont));
    auto frame = GUIFrame::frame(list->getListClientWidth(), 0);
    // The width comes from the list, while the height follows the rules label added below, however
    // long the settings' text is.
    frame->setIsAutoHeight(true);
    frame->setClientMargin(ceXy(10), ceXy(10), ceXy(10), ceXy(10));
    if (auto skin = Tileset::tilesetWithPattern(0, cePanelSkin, 8)) frame->addTileset(skin);
    // The rules are the settings' own text, shown as it stands.
    auto rules = GUILabel::labelWithString(
        World::sharedInstance().getClanSettings().get<"clanExchangerDescription">(),
        Gui::Treasury::kNormalFont, std::max(frame->getClientWidth(), 1), 0, false);
    rules->setColor(Gui::Default::Color("standart"));
    frame->addWidget(rules);
    list->addListItem(frame);
    return list;
}

int GUIClanExchanger::contentWidth_() const {
    return std::max(getClientWidth() - 2 * ceXy(10), 0);
}

void GUIClanExchanger::onOpen() {
    // Has to come before the blocks are built, because box_ and contentWidth_ take their sizes
    // from the window's client width.
    setDefaultSizeAndPlace(2);
    // Each opening starts from new widgets, so amounts entered earlier are gone and the members
    // are overwritten with the new pointers. Only rate_ carries over, until onClanInfo refreshes
    // it.
    content_->removeAllWidgets();
    // A column stacks upward: listed here from the bottom.
    auto moneyBlock = createMoneyToRealBlock();
    auto realBlock = createRealToMoneyBlock();
    auto balance = createBalanceBlock();
    auto rate = createExchangeRateFrame();
    content_->addWidget(moneyBlock);
    content_->addWidget(realBlock);
    content_->addWidget(balance);
    content_->addWidget(rate);
    // The layout is forced now, while the content holds just the four fixed blocks, so that
    // blocksHeight_ measures them without the rules list.
    content_->updateLayout();
    blocksHeight_ = content_->getHeight();
    rules_ = createExchangeRulesList();
    content_->addWidget(rules_, 0, -1);
    // Called first because it stores the clan's current rate, which the conversions inside
    // onMoneyChange then use.
    onClanInfo();
    onMoneyChange();
    // The rules get whatever height is left: with a client height of 700 and blocks of 480 they
    // get 220, and 0 when the blocks already fill the window.
    rules_->setWidthAndHeight(rules_->getWidth(), std::max(getClientHeight() - blocksHeight_, 0));
    GUIWindow2::onOpen();
}

void GUIClanExchanger::onClose() {
    GUIWindow2::onClose();
}

// ---- Arithmetic ----

void GUIClanExchanger::convertMoneyToReal(bool fromResult) {
    Block& b = moneyBlock_;
    if (!b.entry) return;
    // r is the game money for one hundredth of a real, so a whole real costs r * 100. Each
    // division by that product is guarded by r > 0; with no rate both counts of reals are 0 and
    // the deposit stays disabled.
    std::int64_t const r = ceRate(rate_);
    std::int64_t const affordable = r > 0 ? World::sharedInstance().user().getMoney() / (r * 100) : 0;
    std::int64_t reals = 0;
    if (fromResult) {
        // The rate changed: the entry follows the result kept, which stays
        // unless the player cannot pay it now.
        reals = b.result->getReal() / 100;
    } else {
        // Rounds down to whole reals. At rate 5 a real costs 500, so an entry of 1234 gives 2
        // reals; the entry is then rewritten as 1000 and the result becomes 200.
        std::int64_t const entry = std::max(b.entry->getMoney(), 0);
        reals = r > 0 ? entry / (r * 100) : 0;
    }
    // Remembered before the limit is applied, since afterwards nothing shows that the wish was
    // reduced. Say the result is 200 and the rate goes from 5 to 7: the entry becomes 1400 and the
    // result is left alone. With only 1000 owned, one real is affordable, so the entry drops to
    // 700 and the result has to follow to 100.
    bool const cut = affordable < reals;
    reals = std::min(reals, affordable);
    b.entry->setMoney(clampToInt(reals * 100 * r), false);
    if (cut || !fromResult) b.result->setReal(clampToInt(reals * 100));
    ceArm(*b.deposit, b.entry->getMoney() != 0);
}

void GUIClanExchanger::convertRealToMoney() {
    Block& b = realBlock_;
    if (!b.entry) return;
    // Integer division cuts the balance to whole reals, so a player with 250 can enter at most
    // 200.
    int const owned = World::sharedInstance().user().getReal() / 100 * 100;
    // Also absorbs the negative value the "less" arrow produces at 0.
    int const entry = std::clamp(b.entry->getReal(), 0, std::max(owned, 0));
    b.entry->setReal(entry);
    // The entry is widened before multiplying. 200 at rate 5 gives 1000 game money.
    b.result->setMoney(clampToInt(std::int64_t(entry) * ceRate(rate_)), true);
    ceArm(*b.deposit, entry != 0);
}

void GUIClanExchanger::onActionNumpadExchangeRate() {
    if (!rateMoney_) return;
    auto const& settings = World::sharedInstance().getClanSettings();
    // The settings hold the rate per hundredth, while the entry shows the price of a whole real,
    // hence the factor of 100. With bounds of 2 and 10, an input of 50 becomes 200 and 1500
    // becomes 1000.
    std::int64_t const low = std::int64_t(settings.get<"minExchangeRate">()) * 100;
    std::int64_t const high = std::int64_t(settings.get<"maxExchangeRate">()) * 100;
    // The minimum wins when the two bounds cross.
    std::int64_t const rate = std::max(low, std::min<std::int64_t>(rateMoney_->getMoney(), high));
    rateMoney_->setMoney(clampToInt(rate), true);
    ceArm(*changeRate_, true);
}

void GUIClanExchanger::onLeaderCheck() {
    if (!rateHolder_) return;
    // The money widget is replaced rather than updated, because whether it can be edited is fixed
    // when it is created. A rate the leader typed but has not sent is lost here, as the new widget
    // starts from rate_.
    rateHolder_->removeAllWidgets();
    bool const leader = World::sharedInstance().user().isMeClanLeader();
    changeRate_->setIsVisible(leader);
    rateMoney_ = leader ? GUIMoney::createMoneyWithSize(true, true,
                                                        [this] { onActionNumpadExchangeRate(); })
                        : GUIMoney::createMoneyWithSize(true, false, {});
    rateMoney_->setMoney(clampToInt(ceRate(rate_) * 100), true);
    rateHolder_->addWidget(rateMoney_);
}

void GUIClanExchanger::onClanInfo() {
    World& world = World::sharedInstance();
    ClanVO const& clan = world.user().getClan();
    int const clanRate = Utils::toIntClamped(clan.getExchangeRate());
    // Tells a rate change from an ordinary clan update. On a change the real-money result is kept
    // and the entry recalculated; otherwise the entry leads. A previous rate of 0 does not count,
    // since no result could be worked out under it. The initial rate_ of 1 may count as a change
    // on the first opening, which is harmless because the result is still 0.
    bool const changed = rate_ != 0 && rate_ != clanRate;
    rate_ = clanRate;
    // The rate is stored even when there are no widgets to fill yet.
    if (!clanAmount_) return;
    ClanExchangeInfo const& info = clan.getClanExchangeInfo();
    bool const real = info.get<"moneyType">() == world.getEnum("moneyType", "real");
    // One moneyType covers both amounts, the clan's and the player's, so the lambda captures the
    // unit once. An amount of 0 or less hides the number and shows the label instead.
    auto show = [real](GUIMoney& money, GUILabel& none, int amount) {
        if (real)
            money.setReal(amount);
        else
            money.setMoney(amount, true);
        money.setIsVisible(amount > 0);
        none.setIsVisible(amount <= 0);
    };
    show(*clanAmount_, *clanNoMoney_, info.get<"amount">());
    show(*myAmount_, *myNoMoney_, info.get<"myAmount">());
    int const mine = info.get<"myAmount">();
    takeBack_->setOpacity(mine < 1 ? 125 : 255);
    takeBack_->setIsEnabled(mine > 0);
    convertMoneyToReal(changed);
    convertRealToMoney();
    onLeaderCheck();
}

void GUIClanExchanger::onMoneyChange() {
    if (!moneyBlock_.owned) return;
    UserVO const& user = World::sharedInstance().user();
    moneyBlock_.owned->setMoney(user.getMoney(), true);
    realBlock_.owned->setReal(user.getReal());
    // Refits both entries to the new balance: after spending elsewhere, an entry the player can no
    // longer pay shrinks and its result with it.
    convertMoneyToReal(false);
    convertRealToMoney();
}

void GUIClanExchanger::resetEntries_() {
    // Clears both blocks, whichever one was sent. The results are set directly and the deposit
    // buttons disabled, so pushing again cannot repeat the request until a new amount is entered.
    moneyBlock_.entry->setMoney(0, false);
    moneyBlock_.result->setReal(0);
    realBlock_.entry->setReal(0);
    realBlock_.result->setMoney(0, true);
    ceArm(*moneyBlock_.deposit, false);
    ceArm(*realBlock_.deposit, false);
}

// ---- Events ----

void GUIClanExchanger::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    // Events are dropped while closed without losing anything, because onOpen reads the clan, the
    // balance and the leader role afresh.
    if (isOpen()) {
        if (evt == Gui::Treasury::kEvtMoney)
            onMoneyChange();
        else if (evt == Gui::Treasury::kEvtAreaChanged)
            close();
        else if (evt == Gui::Treasury::kEvtClanInfo)
            onClanInfo();
        else if (evt == Gui::Treasury::kEvtMemberInfo)
            onLeaderCheck();
    }
    GUIWindow2::onEvent(evt, sender, data);
}

void GUIClanExchanger::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    // onOpen builds all the blocks together, so this one entry stands for every widget used below.
    if (evt == EvtWidgetPush && moneyBlock_.entry) {
        Block& m = moneyBlock_;
        Block& r = realBlock_;
        // The price of one whole real, so a push on an arrow moves the result by exactly one: at
        // rate 5 the step is 500.
        std::int64_t const step = ceRate(rate_) * 100;
        if (sender == takeBack_.get()) {
            // Across the three calls the first argument is real money, the second game money, and
            // true asks for the deposit back, which needs no amount.
            Request::clanExchangeMoney(0, 0, true);
        } else if (sender == m.deposit.get()) {
            // Sent before the reset, which would otherwise zero the amount being read.
            Request::clanExchangeMoney(0, m.entry->getMoney(), false);
            resetEntries_();
        } else if (sender == r.deposit.get()) {
            Request::clanExchangeMoney(r.entry->getReal(), 0, false);
            resetEntries_();
        } else if (sender == changeRate_.get() && rateMoney_) {
            // Turns the price of a whole real back into the rate: 1000 is sent as 10. The button
            // then stays disabled until the leader enters a rate again.
            Request::clanSetExchangeRate(rateMoney_->getMoney() / 100);
            ceArm(*changeRate_, false);
        } else if (sender == m.less.get() || sender == m.more.get()) {
            std::int64_t const delta = sender == m.more.get() ? step : -step;
            // Stops at 0 on the way down. Going up, convertMoneyToReal applies the limit: with
            // 1200 owned at rate 5, 1000 + 500 is cut back to 1000.
            m.entry->setMoney(clampToInt(std::max<std::int64_t>(m.entry->getMoney() + delta, 0)),
                              false);
            convertMoneyToReal(false);
        } else if (sender == r.less.get() || sender == r.more.get()) {
            int const delta = sender == r.more.get() ? 100 : -100;
            r.entry->setReal(clampToInt(std::int64_t(r.entry->getReal()) + delta));
            convertRealToMoney();
        }
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}
