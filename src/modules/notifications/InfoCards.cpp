// The text cards of the notifications strip. GL thread only.
#include "modules/notifications/InfoCards.h"

#include "app/text/Translate.h"
#include "gui/core/Defaults.h"
#include "modules/notifications/CardText.h"

#include <utility>

namespace Modules::Notifications {

namespace {

constexpr float kLifetime = 60;

// The text cards' large bold centred look.
void showText(Gui::Notification::Item::Frame& card, std::string const& markup) {
    TextDecoration look(true, "static/data/font/large.fnt", Gui::Default::Color("standart"));
    look.align = 2;
    showCardText(card, markup, look);
}

} // namespace

Message::ItemFrame::ItemFrame(std::string text)
    : Frame("static/data/gui/icons/notification/i_alert2.png", {}, kLifetime, true),
      text_(std::move(text)) {}

void Message::ItemFrame::init_construct() {
    Frame::init_construct();
    showText(*this, text_);
}

MoneyIncome::ItemFrame::ItemFrame(int amount, bool isReal)
    : Frame(isReal ? "static/data/gui/icons/notification/i_real.png"
                   : "static/data/gui/icons/notification/i_trade.png",
            {}, kLifetime, true),
      amount_(amount), isReal_(isReal) {}

std::string MoneyIncome::ItemFrame::text(int amount, bool isReal) {
    std::string const title = Morvik::translate(isReal ? "Ваш счет реалов увеличен на сумму"
                                                       : "Ваш счет золота увеличен на сумму");
    return title + ": {" + (isReal ? "real" : "money") + " " + std::to_string(amount) + ", 1}";
}

void MoneyIncome::ItemFrame::init_construct() {
    Frame::init_construct();
    showText(*this, text(amount_, isReal_));
}

} // namespace Modules::Notifications
