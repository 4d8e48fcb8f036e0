// The money offer window. GL thread only.
#include "gui/windows/offers/OfferWindow.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/Defaults.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/DefaultButtons.h"
#include "messages/records/UserInfoParts.h"
#include "network/commands/GameCommands.h"

#include <algorithm>

namespace Modules::Bonus {

namespace {

// Decides from money bonus events when the doubling offer is shown, and builds its content.
// onMoneyBonus_() filters the event, stores the limit and schedules the module to open or close by
// name. setupMainFrame() is handed to the base as the builder and reads the stored limit to choose
// the text. The two buttons end the offer's display through the same scheduling, so nothing here
// opens or closes the window directly.
constexpr int kMoneyBonus = 227;
constexpr char const* kModule = "bonusOfferWindow";

} // namespace

// The lambda captures this while the members below the base are not yet constructed. It writes the
// buttons and the text, so it must not run before this constructor has finished.
OfferWindow::OfferWindow()
    : WindowBase([this](std::shared_ptr<GUIFrame> const& frame) { setupMainFrame(frame); },
                 "gui/offerText.png") {
    setModuleName(kModule);
}

OfferWindow::~OfferWindow() = default;

void OfferWindow::init_construct() {
    WindowBase::init_construct();
    Model::sharedInstance()->addEventListener(static_cast<Evt>(kMoneyBonus), this);
}

// Delayed events, missing payloads and bonuses other than 100 return early and leave both the
// window and limit_ as they were. Only a 100 bonus reaches the decision to open or close.
void OfferWindow::onMoneyBonus_(EventData const& data) {
    if (getEventData<bool>(data, "delay", false)) return;
    // A payload without the offer is dropped rather than thrown on in the drain.
    MoneyBonus const* bonus = findEventData<MoneyBonus>(data, "moneyBonus");
    if (!bonus || bonus->get<"bonus">() != 100) return;
    boost::optional<int> const& limit = bonus->get<"limit">();
    // With an expiry of 1000, a clock of 999 opens the offer and 1000 closes it. No limit at all
    // means unlimited, while a limit of 0 counts as used up.
    if (Morvik::Network::Default::getTime() < bonus->get<"expireTime">() &&
        (!limit || *limit != 0)) {
        // Stored before the opening is scheduled, because setupMainFrame() takes the amount for
        // its text from here.
        limit_ = limit;
        scheduleOpenModule(kModule, EventData{});
    } else {
        limit_.reset();
        scheduleCloseModule(kModule);
    }
}

void OfferWindow::onEvent(Evt evt, EventDispatcher* sender, EventData const& data) {
    if (sender == Model::sharedInstance().get() && static_cast<int>(evt) == kMoneyBonus)
        onMoneyBonus_(data);
    GUIWidget::onEvent(evt, sender, data);
}

void OfferWindow::setupMainFrame(std::shared_ptr<GUIFrame> const& mainFrame) {
    auto textFrame = GUIFrame::frame();
    textFrame->setLayout(LayoutColumn);
    textFrame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    textFrame->setIsAutoWidth(true);
    textFrame->setIsAutoHeight(true);
    auto back = GUISprite::spriteWithName("static/data/gui/offer/offer_back.png");
    textFrame->addWidget(back);
    // Automatic sizing first shrinks the frame to the background sprite. Switching it off
    // afterwards freezes that size, and pinning the sprite takes it out of the column, so the text
    // is laid out over the picture instead of next to it.
    textFrame->updateLayout();
    textFrame->setIsAutoWidth(false);
    textFrame->setIsAutoHeight(false);
    back->setIsPined(true);
    back->setPosition(0, 0, AnchorLeft | AnchorBottom);
    textFrame->setClientMargin(int(XY(270)), int(XY(40)), int(XY(20)), int(XY(40)));
    // The text gets what the margins leave: with XY() at scale 1, a background 900 wide leaves 900
    // - 270 - 20 = 610. The clamp keeps a background narrower than the margins from giving a
    // negative width.
    auto text = GUICustomRichTextView::customRichText(
        engine::Size(float(std::max(textFrame->getClientWidth(), 0)), 0));
    TextDecoration look;
    look.setFontFace("static/data/font/small_gradient.fnt");
    text->pushDecoration(look);
    // The limit appears twice in the text, as the highest doubled purchase and as the bonus added
    // above it. With a limit of 500, the text promises 800 for a purchase of 400 and 1200 for one
    // of 700.
    std::string const amount = limit_ ? std::to_string(*limit_) : std::string();
    text_ = limit_ ? Morvik::format(Morvik::translate("Покупая до {real %s} включительно их "
                                                      "количество УДВАИВАЕТСЯ. Если покупка "
                                                      "превышает эту сумму, вы получите "
                                                      "зачисляемую сумму + {real %s}."),
                                    amount, amount)
                   : Morvik::translate("На время действия спецпредложения при покупке реалов "
                                       "их количество УДВАИВАЕТСЯ.");
    text->setText(text_, 0, true);
    textFrame->addWidget(text);

    auto title =
        GUILabel::labelWithString(Morvik::translate("Уникальная возможность обогатиться!"),
                                  "static/data/font/large.fnt", textFrame->getWidth(), 1, false);
    title->setColor(Gui::Default::Color("standart"));

    auto separator = GUISeparator::createWithImage(
        "static/data/gui/separators/horizontal_yellow.png", textFrame->getWidth(), false);

    auto row = GUIFrame::frame(textFrame->getWidth(), 0);
    row->setLayout(LayoutRow);
    row->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    row->setIsAutoHeight(true);
    bankButton_ = Gui::Default::Button::createActiveThinButtonFrameH44(Morvik::translate("В банк"));
    continueButton_ =
        Gui::Default::Button::createThinButtonFrameH44(Morvik::translate("Продолжить"));
    auto spacer = GUIFrame::frame();
    // Both buttons take the width of the wider one, so their captions can differ in length in any
    // language.
    int const width = std::max(bankButton_->getWidth(), continueButton_->getWidth());
    for (auto const& button : {bankButton_, continueButton_}) {
        button->setDelegate(this, 0);
        button->setIsAutoWidth(false);
        button->setWidth(width);
    }
    // A row lays out its first child leftmost: the bank, the gap, "Продолжить".
    row->addWidget(bankButton_);
    row->addWidget(spacer);
    row->addWidget(continueButton_);
    // The spacer has to be in the row with both buttons by now, since it is stretched over the
    // width they leave. Half of that stays between the buttons and a quarter goes to each side: a
    // row of 900 with two buttons of 200 leaves 500, split into 125, 250 and 125.
    Gui::Layout::setWidgetWidthToMax(spacer.get());
    int const gap = spacer->getWidth();
    spacer->setWidth(gap / 2);
    row->setClientMargin(gap / 4, row->getClientBottom(), gap / 4, row->getClientTop());

    // The column stacks upward from its first child: buttons lowest, the
    // title on top.
    mainFrame->addWidget(row);
    mainFrame->addWidget(separator);
    mainFrame->addWidget(textFrame);
    mainFrame->addWidget(title);
}

// The pushed button is disabled at once because closing is only scheduled and the window is still
// there when this returns; a second push would schedule it again. The pointers are tested since
// the buttons do not exist until setupMainFrame() has run.
void OfferWindow::onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) {
    if (evt == EvtWidgetPush && continueButton_ && sender == continueButton_.get()) {
        continueButton_->setIsEnabled(false);
        scheduleCloseModule(getModuleName());
    } else if (evt == EvtWidgetPush && bankButton_ && sender == bankButton_.get()) {
        bankButton_->setIsEnabled(false);
        // The closing is scheduled ahead of the bank's opening, so the requests are queued in that
        // order.
        scheduleCloseModule(getModuleName());
        scheduleOpenModule("bank", EventData{});
    }
    GUIWindow2::onWidgetAction(sender, eventId, evt, param);
}

} // namespace Modules::Bonus
