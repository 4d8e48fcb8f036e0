// Information cards of the notifications strip: a text message, and the
// money that arrived. Each builds its content once from its arguments into
// the card base's inner frame; the base closes it after its life time. The
// player state and the main GUI make them with Morvik::create. GL thread.
#pragma once

#include "gui/toolkit/Notifications.h"

#include <string>

namespace Modules::Notifications {

namespace Message {
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    explicit ItemFrame(std::string text);
    void init_construct() override;

private:
    std::string text_;
};
} // namespace Message

namespace MoneyIncome {
// "Ваш счет реалов/золота увеличен на сумму: {real|money n, 1}".
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame(int amount, bool isReal);
    void init_construct() override;
    // The card's mark-up.
    static std::string text(int amount, bool isReal);

private:
    int amount_;
    bool isReal_;
};
} // namespace MoneyIncome

} // namespace Modules::Notifications
