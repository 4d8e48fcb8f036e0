/*
 * Lets the player borrow reals up to a limit and pay the debt back from a page with two boxes.
 * Loading builds both boxes once, then a refresh reads the loan from the shared World user and
 * opens, closes and fills them to match. Later user-change events run the same refresh, so the
 * widgets hold no loan state of their own apart from the amount in the entry. Button pushes arrive
 * at one handler, which steps the entry, asks the server for a loan or pays the debt off through
 * the user object.
 */
#include "gui/windows/trade/bank/GUICreditPage.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/core/Defaults.h"
#include "gui/core/Tileset.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/trade/bank/BankPageParts.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"
#include "templates/Settings.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <string>

namespace {

// The cast drops the fraction of the scaled length, so 16.8 becomes 16.
int crXy(float length) {
    return static_cast<int>(XY(length));
}

// One of the two boxes, as wide as the list.
std::shared_ptr<GUIFrame> crBox(int width) {
    // The height starts at 0 and auto height lets it follow the content, so callers give only a
    // width.
    auto box = GUIFrame::frame(width, 0);
    box->setIsAutoHeight(true);
    if (auto skin = Tileset::tilesetWithPattern(
            0, "static/data/gui/tilesets/general/frames/panel_dark_yellow_", 8))
        box->addTileset(skin);
    box->setLayout(GUIFrame::LayoutColumn, crXy(16));
    int const margin = crXy(16);
    box->setClientMargin(margin, margin, margin, margin);
    return box;
}

std::shared_ptr<GUICustomRichTextView> crText() {
    auto text = GUICustomRichTextView::customRichText({0, 0});
    text->setIsAutoWidth(true);
    // This is a local copy: the font, weight and colour reach the view only through pushDecoration
    // below.
    TextDecoration decoration = text->getDecoration();
    decoration.setFontFace("static/data/font/normal.fnt");
    decoration.setBold(true);
    decoration.color = Gui::Default::Color("title");
    text->pushDecoration(decoration);
    return text;
}

// The widget count serves as the order, so the first child gets 0, the next 1, and a column stacks
// them in the order of the calls.
void crAdd(GUIFrame& box, std::shared_ptr<GUIWidget> const& child) {
    box.addWidget(child, 0, box.getWidgetCount());
}

// Caption X with amount 1500 gives "X: {real 1500}". The braces are a rich text tag, so the result
// belongs in a crText view and not in a plain label.
std::string crReals(std::string const& caption, int amount) {
    return Morvik::translate(caption) + ": {real " + std::to_string(amount) + "}";
}

std::string crLeft(double seconds) {
    return Utils::secondsToStr(Utils::toIntClamped(seconds), false, 2);
}

} // namespace

GUICreditPage::GUICreditPage(std::shared_ptr<GUILabel> titleLabel)
    : GUIPropertyPage("static/data/gui/icons/bank_icon.png", Morvik::translate("Кредит")),
      titleLabel_(std::move(titleLabel)) {}

GUICreditPage::~GUICreditPage() = default;

void GUICreditPage::init_construct() {
    GUIPropertyPage::init_construct();
    int const margin = crXy(40);
    setClientMargin(margin, margin, margin, margin);
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorTop);
}

// Begins with clear(), which also drops the EvtUserChanged listener, so a caller that wants
// updates must register after this call. Both boxes are built whatever the loan is; refresh()
// decides which of them is open.
void GUICreditPage::createWidgets() {
    clear();
    loanList_ = GUIListPanel::listPanel(false, false);
    loanList_->setWidthAndHeight(getClientWidth(), getClientHeight());
    loanList_->setListSpace(crXy(40));
    addWidget(loanList_);
    // Read after the list has its size, because both boxes take their width from the list's inner
    // width.
    int const width = loanList_->getListClientWidth();
    char const* separator = "static/data/gui/separators/horizontal_yellow.png";

    takeFrame_ = crBox(width);
    crAdd(*takeFrame_, Gui::Bank::label(Morvik::translate("Вы можете взять кредит!"),
                                        "static/data/font/huge.fnt", "green"));
    crAdd(*takeFrame_, GUISeparator::createWithImage(separator, 0, false));
    takeLimitText_ = crText();
    crAdd(*takeFrame_, takeLimitText_);
    takeTermText_ = crText();
    crAdd(*takeFrame_, takeTermText_);
    auto entry = GUIFrame::frameAuto();
    entry->setLayout(LayoutRow, crXy(16));
    // The arrows are recognised by their tag as event id, while the take and repay buttons share
    // id 0 and are told apart by their pointer in onWidgetAction.
    entry->addWidget(GUISpriteButton::scrollArrowButton(false, this, kMinusTag), 0, 0);
    // The callback is empty because nothing else on the page is derived from the entry; its amount
    // is read when the take button is pushed.
    loanAmount_ = GUIMoney::createMoneyWithSize(true, true, [] {});
    loanAmount_->setReal(0);
    loanAmount_->setNumpadOffset({-XY(24), 0});
    entry->addWidget(loanAmount_, 0, 0);
    entry->addWidget(GUISpriteButton::scrollArrowButton(true, this, kPlusTag), 0, 0);
    takeButton_ = makeFrameButton(Morvik::translate("Взять деньги") + "!", "Green");
    takeButton_->setDelegate(this, 0);
    entry->addWidget(takeButton_, 0, 0);
    crAdd(*takeFrame_, entry);
    loanList_->addListItem(takeFrame_);

    repayFrame_ = crBox(width);
    crAdd(*repayFrame_, Gui::Bank::label(Morvik::translate("Ваш текущий кредит") + ":",
                                         "static/data/font/huge.fnt", "red"));
    crAdd(*repayFrame_, GUISeparator::createWithImage(separator, 0, false));
    repayAmountText_ = crText();
    crAdd(*repayFrame_, repayAmountText_);
    repayDueText_ = crText();
    crAdd(*repayFrame_, repayDueText_);
    repayButton_ = makeFrameButton(Morvik::translate("Погасить кредит"), "Green");
    repayButton_->setDelegate(this, 0);
    crAdd(*repayFrame_, repayButton_);
    loanList_->addListItem(repayFrame_);
}

// The offered sum becomes both the entry's value and its upper bound, so a refresh that offers a
// loan replaces an amount the player had entered.
void GUICreditPage::offerLoan_(int most, std::string const& term) {
    takeFrame_->open();
    takeLimitText_->setText(crReals("Максимальная сумма", most), 0, false);
    takeTermText_->setText(Morvik::translate("На период") + ": " + term, 0, false);
    loanAmount_->setReal(most);
    loanAmount_->setMaxAmount(most);
}

void GUICreditPage::showDebt_(int amount, std::string const& left) {
    repayFrame_->open();
    repayAmountText_->setText(crReals("Сумма к оплате", amount), 0, false);
    repayDueText_->setText(Morvik::translate("Срок погашения") + ": " + left, 0, false);
}

// Chooses the boxes from the debt and the limit. Without a debt, the limit is getMaxLoan() and the
// term comes from the settings. With a debt, the loan's own "max" counts: at a max of 5000, a debt
// of 2000 opens both boxes and offers 3000 more, while a debt of 5000 leaves only the repay box.
void GUICreditPage::refresh() {
    // createWidgets() and clear() set and reset the widgets together, so this one pointer tells
    // whether the page is built.
    if (!takeFrame_) return;
    UserVO const& user = World::sharedInstance().user();
    Loan const& loan = user.getLoan();
    int const amount = loan.get<"amount">();
    int const most = loan.get<"max">();
    int const maxLoan = user.getMaxLoan();
    double const now = Morvik::ServerTime::now();
    // The usual title is written first on each refresh, so it comes back once the player can
    // borrow again; the branch without a loan or limit overwrites it.
    if (titleLabel_) titleLabel_->setString(Morvik::translate("Информация по кредиту") + ":");
    if (amount == 0 && maxLoan == 0) {
        takeFrame_->close();
        repayFrame_->close();
        if (titleLabel_) titleLabel_->setString(Morvik::translate("Вы не можете взять кредит"));
    } else if (amount == 0 && maxLoan >= 1) {
        repayFrame_->close();
        offerLoan_(maxLoan, crLeft(World::sharedInstance().getSettings().get<"loanValidity">()));
    } else if (amount > 0 && amount < most) {
        // Both boxes show the same remaining time: a further sum is offered for the rest of the
        // running loan, not for a new full term.
        std::string const left = crLeft(loan.get<"expireTime">() - now);
        offerLoan_(most - amount, left);
        showDebt_(amount, left);
    } else if (amount > 0 && amount == most) {
        takeFrame_->close();
        showDebt_(amount, crLeft(loan.get<"expireTime">() - now));
    }
}

// Besides freeing the widgets, this makes the page passive: with takeFrame_ and loanAmount_ null,
// refresh() returns at once and onWidgetAction() passes pushes to the base class.
void GUICreditPage::clear() {
    removeAllWidgets();
    loanList_.reset();
    takeFrame_.reset();
    takeLimitText_.reset();
    takeTermText_.reset();
    loanAmount_.reset();
    takeButton_.reset();
    repayFrame_.reset();
    repayAmountText_.reset();
    repayDueText_.reset();
    repayButton_.reset();
    Model::sharedInstance()->removeEventListener(EvtUserChanged, this);
}

void GUICreditPage::onLoad() {
    createWidgets();
    refresh();
    // Registered last, since createWidgets() runs clear(), which would remove a listener added
    // earlier.
    Model::sharedInstance()->addEventListener(EvtUserChanged, this);
}

void GUICreditPage::onUnload() {
    clear();
}

void GUICreditPage::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (evt == EvtUserChanged) refresh();
    GUIPropertyPage::onEvent(evt, sender, data);
}

void GUICreditPage::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt != EvtWidgetPush || !loanAmount_) {
        GUIPropertyPage::onWidgetAction(sender, eventId, evt, param);
        return;
    }
    if (eventId == kMinusTag || eventId == kPlusTag) {
        loanAmount_->setReal(
            Utils::addClamped(loanAmount_->getReal(), eventId == kMinusTag ? -100 : 100));
    } else if (sender && sender == takeButton_.get()) {
        // An entry left at 0 sends no request. A punished user gets an alert instead of the
        // request.
        int const amount = loanAmount_->getReal();
        if (amount <= 0) return;
        if (World::sharedInstance().user().isPunished())
            Gui::Bank::alert(
                Morvik::translate("Кредит"),
                Morvik::translate(
                    "Невозможно выполнить данное действие, на Вас наложено наказание"));
        else
            Morvik::Network::Default::Request::cmdGetLoan(amount);
    } else if (sender && sender == repayButton_.get()) {
        UserVO& user = World::sharedInstance().user();
        // Having exactly the debt is enough: 500 against a debt of 500 pays it off, 499 brings the
        // alert.
        if (user.getReal() >= user.getLoan().get<"amount">())
            user.payOffLoan();
        else
            Gui::Bank::alert(Morvik::translate("Кредит"),
                             Morvik::translate("У Вас не хватает реалов для погашения кредита."));
    } else {
        GUIPropertyPage::onWidgetAction(sender, eventId, evt, param);
    }
}
