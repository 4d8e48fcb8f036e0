// The text cards of the notifications strip. GL thread only.
#include "modules/notifications/InfoCards.h"

#include "app/bus/Model.h"
#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/core/Defaults.h"
#include "gui/windows/quests/achievements/AchievementSelection.h"
#include "modules/notifications/CardText.h"
#include "templates/AchievementTemplates.h"
#include "world/World.h"

#include <utility>

namespace Modules::Notifications {

namespace {

// Used by the message, money and achievement cards; the rent card takes the base's default life
// time instead.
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

// The base part runs first, because the text goes into the card that the base has set up; the
// other cards here keep the same order.
void Message::ItemFrame::init_construct() {
    Frame::init_construct();
    showText(*this, text_);
}

MoneyIncome::ItemFrame::ItemFrame(int amount, bool isReal)
    : Frame(isReal ? "static/data/gui/icons/notification/i_real.png"
                   : "static/data/gui/icons/notification/i_trade.png",
            {}, kLifetime, true),
      amount_(amount), isReal_(isReal) {}

// Only the sentence is translated; the braces and the words real and money are mark-up and must
// stay as they are. With the sentence left untranslated, text(999, true) gives "Ваш счет реалов
// увеличен на сумму: {real 999, 1}", and false swaps in the gold sentence and {money 999, 1}.
std::string MoneyIncome::ItemFrame::text(int amount, bool isReal) {
    std::string const title = Morvik::translate(isReal ? "Ваш счет реалов увеличен на сумму"
                                                       : "Ваш счет золота увеличен на сумму");
    return title + ": {" + (isReal ? "real" : "money") + " " + std::to_string(amount) + ", 1}";
}

void MoneyIncome::ItemFrame::init_construct() {
    Frame::init_construct();
    showText(*this, text(amount_, isReal_));
}

Achievement::ItemFrame::ItemFrame(int achievementId, std::string const& picture)
    : Frame(picture, {}, kLifetime, true), achievementId_(achievementId) {}

void Achievement::ItemFrame::init_construct() {
    Frame::init_construct();
    auto const& inner = getNotificationItemInnerFrame();
    if (!inner) return;
    inner->setLayout(GUIFrame::LayoutColumn, int(XY(10)));
    inner->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    // Set before the achievement is looked up, so a card with an unknown id still answers a tap:
    // it opens the achievements window but selects nothing there.
    inner->setDelegate(this, 0);
    ::Achievement const* achievement =
        World::sharedInstance().getAchievementById(achievementId_);
    if (!achievement) return;
    int const width = inner->getClientWidth();
    // Both labels take the inner frame's width as fixed, so the width has to be read after the
    // base has built that frame.
    auto heading = GUILabel::labelWithString(Morvik::translate("Получено достижение"),
                                             "static/data/font/normal_bold.fnt", width, 0, false);
    heading->setColor(Gui::Default::Color("title"));
    auto title = GUILabel::labelWithString(achievement->get<"title">(),
                                           "static/data/font/large_bold.fnt", width, 0, false);
    title->setColor(Gui::Default::Color("green"));
    // A column lays out its first child lowest: the heading stands on top.
    inner->addWidget(title);
    inner->addWidget(heading);
}

// Handles a push on the inner frame, then passes every event on to the base, the handled push
// included.
void Achievement::ItemFrame::onWidgetAction(GUIWidget* sender, int eventId, int evt,
                                            WidgetParam param) {
    if (evt == EvtWidgetPush && sender != nullptr &&
        sender == getNotificationItemInnerFrame().get()) {
        // The opening is scheduled before the selection, so the request for the window precedes
        // the event that picks an entry.
        scheduleOpenModule("achievements", EventData());
        World& world = World::sharedInstance();
        // The card keeps only the id and looks the achievement up anew at each tap. The leading ::
        // is needed because a bare Achievement in this scope names the enclosing namespace, not
        // the template type.
        if (::Achievement const* achievement = world.getAchievementById(achievementId_)) {
            int const subGroupId = achievement->get<"subGroupId">();
            AchievementsSubGroup const* subGroup = world.getAchievementsSubGroupById(subGroupId);
            // The selection needs the whole path of group, subgroup and achievement. The
            // achievement knows only its subgroup, so the group comes from there, and an unknown
            // subgroup gives group 0.
            Model::sharedInstance()->scheduleEvent(
                EvtAchievementSelect, {{"groupId", subGroup ? subGroup->get<"groupId">() : 0},
                                        {"subgroupId", subGroupId},
                                        {"achievementId", achievementId_}});
        }
    }
    Frame::onWidgetAction(sender, eventId, evt, param);
}

HouseRentFinished::ItemFrame::ItemFrame() : Frame("", {}, defaultMaxElapsedUpdateTime(), true) {}

void HouseRentFinished::ItemFrame::init_construct() {
    Frame::init_construct();
    // openCardRow can give null, in which case the card stays without content. The icon path
    // passed to the base is empty, and the alert picture is added to the row here instead.
    auto const inner = openCardRow(*this, int(XY(20)));
    if (!inner) return;
    inner->addWidget(
        GUILazySprite::lazySprite("static/data/gui/icons/notification/i_alert1.png", 0));
    auto text = GUILabel::labelWithString(
        Morvik::translate("Аренда комнаты заканчивается через сутки"),
        "static/data/font/normal_bold.fnt", 0, 0, true);
    text->setColor(Gui::Default::Color("standart"));
    inner->addWidget(text);
}

} // namespace Modules::Notifications
