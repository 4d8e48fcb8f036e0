// The cards the player model decides on, in the main screen's strip: a
// used-up item card shows the item's cell, and a second one of a template
// replaces the first, the curse
// card's text from its injury, the alliance card's text; the quest card's
// macros, icon and life time.
#include "modules/notifications/StateCards.h"

#include "gui/main/MainGUI.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemTplRecords.h"
#include "modules/notifications/QuestCard.h"
#include "support/AmfValues.h"
#include "templates/SpellTemplates.h"
#include "templates/TaskTemplates.h"
#include "world/World.h"

#include <list>
#include <string>

namespace {

using testing_support::object;
namespace Cards = Modules::Notifications;

class StateCardsTest : public guitest::ToolkitTest {};

TEST_F(StateCardsTest, AUsedUpItemCardOfATemplateReplacesTheOlderOne) {
    auto gui = MainGUI::create();
    scene->addChild(gui);
    gui->setState(MainGUI::StateNormal);
    ItemData const item(object({{"id", "a"}, {"itemTplId", 50}}));
    ItemData const other(object({{"id", "b"}, {"itemTplId", 51}}));
    auto first = Morvik::create<Cards::OutForItem::ItemFrame>(item, true, false);
    EXPECT_EQ(first->getId(), 50);
    // The row starts with the item's cell.
    auto const& row = first->getNotificationItemInnerFrame()->getWidgets();
    ASSERT_FALSE(row.empty());
    auto const* cell = dynamic_cast<GUIItemCell const*>(row.front().get());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getItemTplId(), 50);
    EXPECT_EQ(cell->getPlace(), "repUp");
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

namespace {

namespace Quests = Modules::Notifications::Quests;

// The cut as the card's rule states it: find the first opening, cut up to
// the first brace after it, and search again from the start.
void cutBySearchingAgain(std::list<std::string>& macros, std::string& text) {
    for (;;) {
        std::size_t const start = text.find("{QUESTITEM ");
        if (start == std::string::npos) return;
        std::size_t const end = text.find('}', start);
        if (end == std::string::npos) return;
        macros.push_back(text.substr(start + 1, end - start - 1));
        text.erase(start, end - start + 1);
    }
}

// One pass over the text, with the result of the rule on texts where a cut
// makes a new opening, an opening holds another, or a brace closes nothing.
TEST(QuestMacrosTest, OnePassCutsWhatSearchingAgainCuts) {
    std::string const texts[] = {
        "",
        "{QUESTITEM",
        "}{QUESTITEM 1}}",
        "{QUEST{QUESTITEM 1}ITEM 2}",
        "{QUESTITEM {QUESTITEM 1} 2}",
        "{{QUESTITEM 1}QUESTITEM 2}x",
        "a {QUESTITEM 1,2} b {QUESTITEM 3",
        "{QUESTITEM {QUESTITEM 5",
        "{QUE{QUESTITEM }STITEM {QUESTITEM 1}9}",
        "{QUESTITEM\t1} {QUESTITEM  7, 2}",
    };
    for (std::string const& original : texts) {
        std::list<std::string> wanted, got;
        std::string expected = original, text = original;
        cutBySearchingAgain(wanted, expected);
        Quests::ItemFrame::extractQuestItemMacroses(got, text);
        EXPECT_EQ(text, expected) << original;
        EXPECT_EQ(got, wanted) << original;
    }
}

TEST_F(StateCardsTest, AQuestCardCutsItsMacrosAndLivesItsTimeOutOrFifteenSeconds) {
    std::list<std::string> macros;
    std::string text = "Take {QUESTITEM 1234,3} and {QUESTITEM 77} now {QUESTITEM 5";
    Quests::ItemFrame::extractQuestItemMacroses(macros, text);
    EXPECT_EQ(macros, (std::list<std::string>{"QUESTITEM 1234,3", "QUESTITEM 77"}));
    EXPECT_EQ(text, "Take  and  now {QUESTITEM 5");

    Notification const quest(
        object({{"type", "quest"}, {"clientTitle", "Q"}, {"picture", "p.png"}}));
    Notification const news(object({{"type", "news"}, {"timeOut", 120}}));
    EXPECT_EQ(Quests::ItemFrame::getIconFileName(&quest, "a {QUESTITEM 1} b"), "");
    EXPECT_EQ(Quests::ItemFrame::getIconFileName(&quest, "plain"), "p.png");
    EXPECT_EQ(Quests::ItemFrame::getIconFileName(&news, "a {QUESTITEM 1} b"),
              "static/data/gui/icons/notification/i_alert2.png");
    EXPECT_EQ(Quests::ItemFrame::lifetimeOf(&quest), 15.0f);
    EXPECT_EQ(Quests::ItemFrame::lifetimeOf(&news), 120.0f);
    EXPECT_EQ(Morvik::create<Quests::ItemFrame>(&quest, "a {QUESTITEM 1} b")->getShownText(),
              "a  b");
    EXPECT_EQ(Morvik::create<Quests::ItemFrame>(&news, "a {QUESTITEM 1} b")->getShownText(),
              "a {QUESTITEM 1} b");

    // In the strip: gone after its 15 s once started.
    auto gui = MainGUI::create();
    scene->addChild(gui);
    gui->setState(MainGUI::StateNormal);
    gui->addNotificationItem(Morvik::create<Quests::ItemFrame>(&quest, "A"));
    step(14 * 3, 1.0f / 3);
    EXPECT_EQ(gui->getNotifications()->getWidgetCount(), 1);
    step(2 * 30);
    EXPECT_EQ(gui->getNotifications()->getWidgetCount(), 0);
    scene->removeChild(gui);
}

} // namespace
