// Information cards of the notifications strip: a text message, the money
// that arrived, an earned achievement and a room's rent about to end. Each builds its content once from its arguments into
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

namespace Achievement {
// An achievement was earned: its title under "Получено достижение"; a tap
// opens the achievements window on it. An unknown id leaves only the icon.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame(int achievementId, std::string const& picture);
    void init_construct() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    int getAchievementId() const { return achievementId_; }

private:
    int achievementId_;
};
} // namespace Achievement

namespace HouseRentFinished {
// The rent of one of the player's rooms ends within a day.
class ItemFrame : public Gui::Notification::Item::Frame {
public:
    ItemFrame();
    void init_construct() override;
};
} // namespace HouseRentFinished

} // namespace Modules::Notifications
