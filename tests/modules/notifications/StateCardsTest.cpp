// The cards the player model decides on, in the main screen's strip: a
// second used-up item card of a template replaces the first, the curse
// card's text from its injury, the alliance card's text and life time.
#include "modules/notifications/StateCards.h"

#include "gui/main/MainGUI.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "templates/SpellTemplates.h"
#include "world/World.h"

namespace {

using testing_support::object;
namespace Cards = Modules::Notifications;

class StateCardsTest : public guitest::ToolkitTest {};

TEST_F(StateCardsTest, AUsedUpItemCardOfATemplateReplacesTheOlderOne) {
    auto gui = MainGUI::create();
    scene->addChild(gui);
    gui->onSetStateToNormal();
    ItemData const item(object({{"id", "a"}, {"itemTplId", 50}}));
    ItemData const other(object({{"id", "b"}, {"itemTplId", 51}}));
    auto first = Morvik::create<Cards::OutForItem::ItemFrame>(item, true, false);
    EXPECT_EQ(first->getId(), 50);
    gui->addNotificationItem(first);
    gui->addNotificationItem(Morvik::create<Cards::OutForItem::ItemFrame>(other, false, true));
    auto second = Morvik::create<Cards::OutForItem::ItemFrame>(item, true, false);
    gui->removeOutForNotificationItem(50);
    gui->addNotificationItem(second);
    auto const& strip = gui->getNotifications();
    EXPECT_EQ(strip->getWidgetCount(), 2);
    EXPECT_EQ(strip->getOutForItemFrame(50), second.get());
    gui->removeOutForNotificationItem(52); // none: nothing happens
    EXPECT_EQ(strip->getWidgetCount(), 2);
    EXPECT_EQ(Cards::OutForItem::ItemFrame::headline(true), "Закончился предмет:");
    scene->removeChild(gui);
}

TEST_F(StateCardsTest, TheCurseAndAllianceCardsSayWhatHappened) {
    World& world = World::sharedInstance();
    world.setInjuries(AmfLongMap<Template::InjuryTpl>(
        object({{"5", object({{"id", 5}, {"title", "Слабость"}, {"slot", 47185}})}})));
    EXPECT_EQ(Cards::Curse::ItemFrame::text(5), "Вас поразили порчей \"Слабость\"");
    EXPECT_EQ(Cards::Curse::ItemFrame::text(6), "");
    // An unknown injury still makes a card, with no content.
    auto curse = Morvik::create<Cards::Curse::ItemFrame>(6);
    EXPECT_EQ(curse->getNotificationItemInnerFrame()->getWidgetCount(), 0);
    world.setInjuries({});

    EXPECT_EQ(Cards::ClanAlliance::ItemFrame::text("Север", "Юг"),
              "Клан \"Север\" приглашает Ваш клан \"Юг\" вступить в альянс");
    auto alliance = Morvik::create<Cards::ClanAlliance::ItemFrame>(
        ClanChatData(object({{"id", 12}, {"title", "Север"}})));
    EXPECT_EQ(alliance->getClanId(), 12);
    EXPECT_TRUE(alliance->getIcon());
    EXPECT_EQ(alliance->getNotificationItemInnerFrame()->getWidgetCount(), 2);
}

} // namespace
