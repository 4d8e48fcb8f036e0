/*
 * Keeps one chosen portrait and background pair, prices the parts the player does not own, and
 * offers the action that fits that pair. A selection stores ids and refreshes the widgets, and a
 * push on whichever button is showing leads to the same purchase routine. That routine works the
 * prices out again from the stored ids, so the widgets only display state and never supply it.
 * Ownership, balances and the worn pair are read from the user on each refresh or push, so an
 * outside change to them shows after the next checkButtons.
 */
#include "gui/windows/character/GUIFashionBuyPanel.h"

#include "app/platform/XY.h"
#include "app/screen/ScreenPort.h"
#include "app/text/Format.h"
#include "app/text/Translate.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIMoney.h"
#include "templates/LookTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <list>

namespace {

// With no current screen the message is dropped silently, and so are the callbacks held by its
// buttons.
void fashionAlert(std::string const& text, std::list<GUIAlertButtonWithTag> const& buttons) {
    if (auto screen = ScreenPort::current())
        screen->showAlert(Morvik::translate("Покупка миниобраза"), text, buttons, false, true, {});
}

// What one part of the pair costs in the money asked for, when not owned.
template <class Tpl> int partPrice(Tpl const* tpl, bool owned, bool real) {
    // A null template counts as free here, so callers that must tell "free" from "unknown" have to
    // check the templates themselves, as checkButtons and onBuyButton do.
    if (!tpl || owned) return 0;
    int const realType = World::sharedInstance().getEnum("moneyType", "real");
    // A part has one price in one currency, so it adds to only one of the two sums. A part priced
    // 30 in real money gives 30 when real is true and 0 when it is false; for any other money type
    // the results are the other way round.
    return (tpl->template get<"moneyType">() == realType) == real ? tpl->template get<"price">()
                                                                  : 0;
}

} // namespace

GUIFashionBuyPanel::GUIFashionBuyPanel(int height) : GUIFrame(int(XY(400)), height) {}

void GUIFashionBuyPanel::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, int(XY(4)));
    std::string const font = "static/data/font/normal_gradient.fnt";
    // A column stacks upward: the last added reads at the top.
    buyPic_ = makeFrameButton(Morvik::translate("Купить миниобраз"), "Green");
    buyBg_ = makeFrameButton(Morvik::translate("Купить фон миниобраза"), "Green");
    buySet_ = makeFrameButton(Morvik::translate("Купить комплект"), "Green");
    apply_ = makeFrameButton(Morvik::translate("Применить комплект"), "Green");
    for (auto const& button : {buyPic_, buyBg_, buySet_, apply_}) {
        // The panel is the delegate of all four buttons, which brings their pushes to
        // onWidgetAction.
        button->setDelegate(this, 0);
        addWidget(button);
    }
    auto amounts = GUIFrame::frameAuto();
    amounts->setLayout(LayoutRow, int(XY(8)));
    realMoney_ = GUIMoney::createMoneyWithSize(true, false, nullptr);
    gameMoney_ = GUIMoney::createMoneyWithSize(true, false, nullptr);
    amounts->addWidget(realMoney_);
    amounts->addWidget(gameMoney_);
    addWidget(amounts);
    currentLabel_ =
        GUILabel::labelWithString(Morvik::translate("Текущий комплект"), font, 0, 0, false);
    addWidget(currentLabel_);
    costLabel_ = GUILabel::labelWithString(Morvik::translate("Стоимость") + ":", font, 0, 0, false);
    addWidget(costLabel_);
    // Runs last because it dereferences the buttons, labels and money widgets made above. Both ids
    // are still 0 on a new panel unless a selection came first.
    checkButtons();
}

void GUIFashionBuyPanel::selectFashion(int fashionId, int backgroundId) {
    // A zero id leaves that half of the pair alone, so a portrait and a background can be chosen
    // in separate calls: (5, 0) and then (0, 7) gives the pair 5 and 7.
    if (fashionId != 0) fashionId_ = fashionId;
    if (backgroundId != 0) backgroundId_ = backgroundId;
    checkButtons();
}

// Sums both parts in one currency. With an unowned portrait at 30 real and an unowned background
// at 200 game money, price_(true) is 30 and price_(false) is 200.
int GUIFashionBuyPanel::price_(bool real) const {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    return partPrice(world.getFashionTplById(fashionId_), user.isFashionAllreadyBought(fashionId_),
                     real) +
           partPrice(world.getFashionBgTplById(backgroundId_),
                     user.isFashionBgAllreadyBought(backgroundId_), real);
}

int GUIFashionBuyPanel::getCurrentRealPrice() const {
    return price_(true);
}

int GUIFashionBuyPanel::getCurrentGamePrice() const {
    return price_(false);
}

void GUIFashionBuyPanel::checkButtons() {
    World& world = World::sharedInstance();
    UserVO const& user = world.user();
    FashionTpl const* portrait = world.getFashionTplById(fashionId_);
    FashionBgTpl const* background = world.getFashionBgTplById(backgroundId_);
    // Until both halves resolve to templates there is no pair to buy or apply, so no action is
    // offered.
    if (!portrait || !background) {
        for (auto const& button : {apply_, buySet_, buyBg_, buyPic_}) button->setIsVisible(false);
        updateLayout();
        return;
    }
    bool const ownPortrait = user.isFashionAllreadyBought(fashionId_);
    bool const ownBackground = user.isFashionBgAllreadyBought(backgroundId_);
    costLabel_->setIsVisible((!ownPortrait && portrait->get<"price">() > 0) ||
                             (!ownBackground && background->get<"price">() > 0));
    currentLabel_->setIsVisible(false);
    int const real = getCurrentRealPrice();
    int const game = getCurrentGamePrice();
    realMoney_->setReal(real);
    realMoney_->setIsVisible(real != 0);
    gameMoney_->setMoney(game, true);
    gameMoney_->setIsVisible(game != 0);

    // Both ids must match: a worn portrait over another background is a different pair and can
    // still be applied.
    bool const worn = fashionId_ == user.getFashionId() && backgroundId_ == user.getFashionBgId();
    bool const both = ownPortrait && ownBackground;
    // With both templates found, exactly one of the four buttons and the current label ends up
    // visible. Neither part owned shows buySet_, one owned shows the button for the other part,
    // both owned shows apply_, or the label if the pair is worn.
    bool const one = ownPortrait != ownBackground;
    currentLabel_->setIsVisible(both && worn);
    apply_->setIsVisible(both && !worn);
    buySet_->setIsVisible(!ownPortrait && !ownBackground);
    buyPic_->setIsVisible(one && !ownPortrait);
    buyBg_->setIsVisible(one && !ownBackground);
    updateLayout();
}

void GUIFashionBuyPanel::onWidgetAction(GUIWidget* sender, int, int evt, WidgetParam) {
    if (evt != EvtWidgetPush) return;
    for (auto const& button : {apply_, buySet_, buyBg_, buyPic_})
        if (sender == button.get()) {
            onBuyButton();
            return;
        }
}

// Serves all four buttons without knowing which was pushed, since the prices already reflect what
// is owned. The order matters: unknown ids, then the warning about the worn portrait, then a free
// change, then the balance, then the confirmation.
void GUIFashionBuyPanel::onBuyButton() {
    World& world = World::sharedInstance();
    UserVO& user = world.user();
    if (!world.getFashionTplById(fashionId_) || !world.getFashionBgTplById(backgroundId_)) return;
    // The alert box shows one message at a time: a refusal, a confirmation
    // or a free change after this warning would hide it, so it ends here.
    if (FashionTpl const* worn = world.getFashionTplById(user.getFashionId());
        worn && worn->get<"unique">()) {
        fashionAlert(Morvik::translate("Разумно ли менять уникальный образ на сменный? Великие "
                                       "Драконы полагают, что нет."),
                     {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Red", 0)});
        return;
    }
    int const real = getCurrentRealPrice();
    int const game = getCurrentGamePrice();
    // Copied to locals so that the confirmation callback holds its own values: it needs no pointer
    // to the panel, and a later selection cannot change the pair being confirmed.
    int const fashionId = fashionId_, backgroundId = backgroundId_;
    // Zero in both currencies means each part is owned or has no price, so the change is sent
    // without a question.
    if (real == 0 && game == 0) {
        user.setFashionCmd(fashionId, backgroundId);
        return;
    }
    // Each currency is checked separately and an exact balance is enough. A surplus in one does
    // not make up for a shortage in the other.
    if (user.getReal() < real || user.getMoney() < game) {
        fashionAlert(Morvik::translate("К сожалению, на вашем счету недостаточно средств для "
                                       "совершения покупки. Воспользуйтесь банком для пополнения "
                                       "своего счета."),
                     {GUIAlertButtonWithTag(Morvik::translate("Закрыть"), "Red", -255),
                      GUIAlertButtonWithTag(Morvik::translate("Банк"), "Green", -63)});
        return;
    }
    // Builds the amount from the non-zero currencies, joined only when both are present: 5 real
    // and 100 game money give "{REAL 5} и {MONEY 100}".
    std::string cost;
    if (real >= 1) cost += Morvik::format("{REAL %i}", real);
    if (real > 0 && game > 0) cost += Morvik::translate(" и ");
    if (game > 0) cost += Morvik::format("{MONEY %i}", game);
    fashionAlert(
        Morvik::format(Morvik::translate("Вы уверены, что хотите потратить со своего счета %s?"),
                       cost),
        {GUIAlertButtonWithTag(Morvik::translate("Да"), "Green", 0, boost::none,
                               [fashionId, backgroundId] {
                                   World::sharedInstance().user().setFashionCmd(fashionId,
                                                                                backgroundId);
                               }),
         GUIAlertButtonWithTag(Morvik::translate("Нет"), "Red", -255)});
}
