// GUIBgBidBlock. GL thread.
#include "gui/windows/arena/GUIBgBidBlock.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/ActionPointer.h"
#include "gui/windows/arena/GUISignButton.h"
#include "messages/records/QueueRecords.h"
#include "network/commands/GameCommands.h"
#include "templates/QueueTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <algorithm>
#include <climits>

namespace {

// The amount one step away, kept inside int however far the player steps.
int bidStepped(int amount, long long step) {
    // The sum is made in 64 bits, so it cannot overflow before the clamp: 2147483000 plus 1000
    // becomes 2147483647 instead of wrapping.
    long long const next = static_cast<long long>(amount) + step;
    return int(std::clamp<long long>(next, INT_MIN, INT_MAX));
}

} // namespace

GUIBgBidBlock::GUIBgBidBlock(int width, int queueId) : GUIBgBaseBlock(width, queueId) {}

// Builds two frames, both hidden at first: the bid details for a player in the queue and the join
// button for one who is not. setIsSigned switches between them. Texts and amounts are filled in
// later by init and updateQueue.
void GUIBgBidBlock::init_construct() {
    GUIBgBaseBlock::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setIsAutoHeight(true);

    infoFrame = GUIFrame::frame();
    infoFrame->setWidthAndHeight(getClientWidth(), 0);
    infoFrame->setLayout(LayoutColumn, int(XY(8)));
    infoFrame->setIsAutoHeight(true);
    infoFrame->setLayoutAnchor(AnchorLeft | AnchorBottom);
    int const margin = int(XY(16));
    infoFrame->setClientMargin(margin, margin, margin, margin);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_yellow_orange_noise_", 8))
        infoFrame->addTileset(skin);
    infoFrame->setIsVisible(false);
    int const inner = infoFrame->getClientWidth();
    // The loop goes over the addresses of the members, so each new line is stored in its own
    // field.
    for (auto* line : {&queueText, &levelText, &statusText}) {
        *line = makeLine_(inner);
        infoFrame->addWidget(*line);
    }
    bidMoney = GUIMoney::createMoneyWithSize(false, false, nullptr);
    infoFrame->addWidget(createRow(Morvik::translate("Ваша ставка") + ":", bidMoney, inner));
    totalBidMoney = GUIMoney::createMoneyWithSize(false, false, nullptr);
    infoFrame->addWidget(
        createRow(Morvik::translate("Сумма ставок всех участников") + ":", totalBidMoney, inner));
    QueueTpl const* tpl = template_();
    // A dice queue gets no place, guaranteed bid or raise row, so placeText, stableBidMoney,
    // raiseButton and bidEntry stay null and the other methods must test them. A missing template
    // counts as not dice.
    if (!(tpl && tpl->get<"diceTplId">() != 0)) {
        placeText = GUICustomRichTextView::customRichText(engine::Size(float(inner / 2), 0));
        infoFrame->addWidget(
            createRow(Morvik::translate("Ваше место в очереди") + ":", placeText, inner));
        stableBidMoney = GUIMoney::createMoneyWithSize(false, false, nullptr);
        infoFrame->addWidget(createRow(
            Morvik::translate("Ставка для гарантированного прохождения") + ":", stableBidMoney,
            inner));
        auto raise = GUIFrame::frame();
        raise->setIsAutoWidth(true);
        raise->setIsAutoHeight(true);
        raise->setLayout(LayoutRow, int(XY(16)));
        raiseButton = Morvik::create<GUISignButton>(std::string("Green"), 0);
        raiseButton->setDelegate(this, 0);
        raiseButton->setLabel(Morvik::translate("Повысить ставку до"));
        raise->addWidget(raiseButton);
        raise->addWidget(GUISpriteButton::scrollArrowButton(false, this, kTagDecrease));
        bidEntry = GUIMoney::createMoneyWithSize(true, true, nullptr);
        // Only a starting value; updateQueue replaces it with the minimal bid.
        bidEntry->setMoney(0, true);
        raise->addWidget(bidEntry);
        raise->addWidget(GUISpriteButton::scrollArrowButton(true, this, kTagIncrease));
        infoFrame->addWidget(raise);
    }
    addWidget(infoFrame);

    buttonsFrame = GUIFrame::frame();
    buttonsFrame->setWidthAndHeight(getClientWidth(), 0);
    buttonsFrame->setIsAutoHeight(true);
    buttonsFrame->setLayout(LayoutRow, 0);
    buttonsFrame->setClientMargin(int(XY(160)), 0, int(XY(160)), 0);
    buttonsFrame->setIsVisible(false);
    joinButton =
        Morvik::create<GUISignButton>(std::string("Green"), buttonsFrame->getClientWidth());
    joinButton->setModuleName("button_queue_join");
    joinButton->setDelegate(this, 0);
    buttonsFrame->addWidget(joinButton);
    pointer = ActionPointer::actionPointer(ActionPointer::Left, XY(2));
    pointer->setIsPined(true);
    // The position is worked out from the join button's size, so the button must exist by now.
    pointer->setPosition(joinButton->getWidth() + int(XY(20)), joinButton->getHeight() / 2,
                         AnchorLeft | AnchorCenterY);
    pointer->setIsVisible(false);
    buttonsFrame->addWidget(pointer);
    addWidget(buttonsFrame);
    // This has to come last, since setIsSigned uses both frames and, through applyHilight, the
    // pointer.
    setIsSigned(false, 0);
}

// The caption takes half of the width, leaving the rest to the value. A null value gives a row
// with the caption alone.
std::shared_ptr<GUIFrame> GUIBgBidBlock::createRow(std::string const& caption,
                                                   std::shared_ptr<GUIWidget> const& value,
                                                   int width) {
    auto row = GUIFrame::frame();
    row->setWidthAndHeight(width, 0);
    row->setIsAutoHeight(true);
    row->setLayout(LayoutRow, 0);
    row->setLayoutAnchor(AnchorLeft | AnchorBottom);
    auto label = GUILabel::labelWithString(caption, "static/data/font/normal.fnt", width / 2, 0,
                                           false);
    label->setColor(Gui::Default::Color("title"));
    row->addWidget(label);
    if (value) row->addWidget(value);
    return row;
}

// A player who has already bid must go one step higher: a bid of 500 with a step of 50 gives 550.
// Without a bid the template's minimum applies, and without a template the result is 0.
int GUIBgBidBlock::getMinimalBid() const {
    UserQueue const* entry = entry_();
    QueueTpl const* tpl = template_();
    if (!tpl) return 0;
    if (entry->get<"bid">() != 0) return bidStepped(entry->get<"bid">(), tpl->get<"minBidStep">());
    return tpl->get<"minBid">();
}

// A place equal to the team size still gets in: with a size of 5, place 5 is green and place 6 is
// red.
std::string GUIBgBidBlock::getPlaceText() const {
    UserQueue const* entry = entry_();
    QueueTpl const* tpl = template_();
    if (!tpl) return {};
    int const place = entry->get<"place">();
    bool const out = place > tpl->get<"maxTeamSize">();
    std::string const colour = Utils::intToHexStr(out ? 0xB10000 : 0x006600);
    std::string const phrase =
        Morvik::translate(out ? "Вы не проходите в бой" : "Вы проходите в бой");
    return Morvik::format("<b>{sys %i, %s}</b> {sys (%s), %s}", place, colour, phrase, colour);
}

// Both the first join and a raise go through here and send the same request. The size of the bid
// is checked before the balance, so a bid failing both tests shows only the first alert. Nothing
// in the block changes here; its fields are refilled by updateQueue.
void GUIBgBidBlock::tryMakeBid(int queueTplId, int bid) {
    UserVO const& user = World::sharedInstance().user();
    int const balance = isRealMoney ? user.getReal() : user.getMoney();
    auto const screen = ScreenPort::current();
    std::string const title = Morvik::translate("Сражение");
    if (bid < getMinimalBid()) {
        if (screen)
            screen->showAlert(title, Morvik::translate("Ставка слишком мала"), {}, false, true,
                              nullptr);
        return;
    }
    // The whole bid is compared with the balance, in the currency chosen by isRealMoney.
    if (balance >= bid) {
        Morvik::Network::Default::Request::queueJoin(queueTplId, 0, bid);
        return;
    }
    if (screen)
        screen->showAlert(title,
                          Morvik::translate("Недостаточно денег для повышения ставки. "
                                            "Воспользуйтесь банком для пополнения своего счета."),
                          {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Red", -255),
                           GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63)},
                          false, true, nullptr);
}

// Needs the widgets of init_construct. For a template marked as not available on mobile, only the
// countdown memory and the pointer are refreshed.
void GUIBgBidBlock::init() {
    lastShownSeconds = -1;
    QueueTpl const* tpl = template_();
    if (tpl && !tpl->get<"notAvailableMobile">()) {
        // The currency must be known before updateQueue below, because setAmount_ picks the money
        // field by this flag.
        isRealMoney = tpl->get<"minBidMoneyType">() ==
                      World::sharedInstance().getEnum("moneyType", "real");
        std::string const amount = Utils::itoa(tpl->get<"minBid">());
        std::string const money = isRealMoney ? "{real " + amount + "}" : "{money " + amount + "}";
        joinButton->setLabel(Morvik::translate("Встать в очередь") + " \"" +
                             RichText::escape(tpl->get<"title">()) + "\"" + money);
        updateQueue();
    }
    applyHilight();
}

// Reads the same currency that setAmount_ writes; the two must keep to the same flag, or a stepped
// bid would be read from the wrong field.
int GUIBgBidBlock::amountOf_(GUIMoney const& money) const {
    return isRealMoney ? money.getReal() : money.getMoney();
}

void GUIBgBidBlock::setAmount_(GUIMoney& money, int amount) const {
    if (isRealMoney)
        money.setReal(amount);
    else
        money.setMoney(amount, true);
}

void GUIBgBidBlock::updateQueue() {
    UserQueue const* entry = entry_();
    // A template implies an entry, so the entry is read here without a test of its own.
    if (template_()) {
        if (placeText) placeText->setText(getPlaceText(), 0, false);
        setAmount_(*totalBidMoney, entry->get<"totalBid">());
        setAmount_(*bidMoney, entry->get<"bid">());
        if (stableBidMoney) setAmount_(*stableBidMoney, entry->get<"stableBid">());
        // Each update puts the field back to the minimal bid, replacing an amount the player had
        // stepped to.
        if (bidEntry) setAmount_(*bidEntry, getMinimalBid());
        levelText->setText(levelText_(Morvik::translate("Уровневая группа отсутствует")), 0,
                           false);
    }
    applySearchLine_(*statusText);
    queueText->setText(queueLengthText_(), 0, false);
}

// The team id is ignored, as bids are not made for a team. With no usable template the frames keep
// their visibility, but the flag is still stored and the pointer still follows it.
void GUIBgBidBlock::setIsSigned(bool value, int) {
    isSigned = value;
    if (QueueTpl const* tpl = template_(); tpl && !tpl->get<"notAvailableMobile">()) {
        infoFrame->setIsVisible(isSigned);
        buttonsFrame->setIsVisible(!isSigned);
        // Forced, so the countdown is written at once even if the same second was shown before.
        if (isSigned) updateCooldownField(true);
    }
    updateLayout();
    applyHilight();
}

void GUIBgBidBlock::updateCooldownField(bool force) {
    applyCountdownLine_(*statusText, lastShownSeconds, force);
}

void GUIBgBidBlock::applyHilight() {
    Gui::Arena::showPointer(*pointer, hilightHolds_() ? "mouse" : "");
}

void GUIBgBidBlock::clearData() {
    // The queue id is zeroed first, so the applyHilight call at the end finds no queue and hides
    // the pointer.
    GUIBgBaseBlock::clearData();
    for (auto const& line : {queueText, levelText, statusText, placeText})
        if (line) line->setText("", 0, false);
    for (auto const& money : {totalBidMoney, bidMoney, stableBidMoney, bidEntry})
        if (money) money->setMoney(0, true);
    isSigned = false;
    isRealMoney = false;
    applyHilight();
}

void GUIBgBidBlock::clientUpdate(float dt) {
    // The countdown runs only while the player is in the queue and the line is visible; unforced,
    // it rewrites the text only when the second changes.
    if (isSigned && statusText->getIsVisible()) updateCooldownField(false);
    GUIBgBaseBlock::clientUpdate(dt);
}

void GUIBgBidBlock::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    UserQueue const* entry = entry_();
    // Past this check the template exists, and with it the entry that the branches below read.
    if (evt != EvtWidgetPush || !template_()) {
        GUIBgBaseBlock::onWidgetAction(sender, eventId, evt, param);
        return;
    }
    if (sender == joinButton.get()) {
        // Joining bids the minimal amount, without asking the player for a sum.
        tryMakeBid(entry->get<"queueTplId">(), getMinimalBid());
    } else if (raiseButton && sender == raiseButton.get()) {
        tryMakeBid(entry->get<"queueTplId">(), bidEntry ? amountOf_(*bidEntry) : 0);
    } else if (eventId == kTagDecrease && bidEntry) {
        int const amount = amountOf_(*bidEntry);
        // The step is taken only from above the minimum: with a minimum of 550 and a step of 50,
        // 600 goes to 550 and 550 stays. The step is widened before it is negated, so the negation
        // cannot overflow.
        if (amount > getMinimalBid())
            setAmount_(*bidEntry, bidStepped(amount, -static_cast<long long>(template_()->get<"minBidStep">())));
    } else if (eventId == kTagIncrease && bidEntry) {
        // Raising has no limit here but the range of int; the balance is checked only when
        // tryMakeBid runs.
        setAmount_(*bidEntry, bidStepped(amountOf_(*bidEntry), template_()->get<"minBidStep">()));
    } else {
        GUIBgBaseBlock::onWidgetAction(sender, eventId, evt, param);
    }
}
