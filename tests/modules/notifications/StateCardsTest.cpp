// The cards the player model decides on, in the main screen's strip: a
// used-up item card shows the item's cell, and a second one of a template
// replaces the first, the curse
// card's text from its injury, the alliance card's text; the quest card's
// macros, icon and life time.
#include "modules/notifications/StateCards.h"

#include "app/digest/Algorithm.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/ToolkitTestSupport.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "messages/records/ItemTplRecords.h"
#include "modules/notifications/MainScreenCards.h"
#include "modules/notifications/QuestCard.h"
#include "support/AmfValues.h"
#include "support/ScreenOrder.h"
#include "templates/ProfessionTemplates.h"
#include "templates/SpellTemplates.h"
#include "templates/TaskTemplates.h"
#include "world/World.h"

#include <list>
#include <string>
#include <vector>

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

// The curse card shows the cursed item's picture, then its line; without the
// injury or the injury's item it shows nothing.
TEST_F(StateCardsTest, TheCurseCardShowsTheItemsPictureOrNothing) {
    World& world = World::sharedInstance();
    world.setInjuries(AmfLongMap<Template::InjuryTpl>(object({
        {"5", object({{"id", 5}, {"title", "Слабость"}, {"itemTplId", 40}})},
        {"7", object({{"id", 7}, {"title", "Хворь"}, {"itemTplId", 41}})},
    })));
    world.setItemTpls(
        AmfLongMap<ItemTpl>(object({{"40", object({{"id", 40}, {"picture", "p.png"}})}})));
    struct Case {
        int injuryId;
        char const* picture; // null: no content
    } const cases[] = {{5, "p.png"}, {7, nullptr}, {6, nullptr}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.injuryId);
        auto card = Morvik::create<Cards::Curse::ItemFrame>(c.injuryId);
        EXPECT_EQ(card->getDelegate(), card.get());
        auto const& shown = card->getNotificationItemInnerFrame()->getWidgets();
        if (!c.picture) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 2u);
        auto const* picture = dynamic_cast<GUILazySprite const*>(shown[0].get());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getImageName(), c.picture);
        auto const* line = dynamic_cast<GUILabel const*>(shown[1].get());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getString(), Cards::Curse::ItemFrame::text(c.injuryId));
    }
    world.setInjuries({});
    world.setItemTpls({});
}

// A label's wrap width in the font's own units; -1 for a widget that is no
// bitmap label.
int wrapOf(GUIWidget const& widget) {
    auto const* label = dynamic_cast<GUILabel const*>(&widget);
    return label && label->getBitmapLabel() ? label->getBitmapLabel()->getWidth() : -1;
}
// What that label wraps at when it is made `width` screen pixels wide.
int wrapAt(GUIWidget const& widget, int width) {
    auto const* label = dynamic_cast<GUILabel const*>(&widget);
    return label && label->getLabelScale() != 0 ? int(float(width) / label->getLabelScale()) : -1;
}

// The texts of the alliance and expiring item cards wrap at the width their
// row leaves them, on screens of any scale.
TEST_F(StateCardsTest, CardTextsTakeTheWidthTheirRowLeaves) {
    // The bold labels, the clock and the cell's background with a size.
    useNormalFontAs("normal_bold.fnt");
    auto& frames = engine::SpriteFrameCache::shared();
    for (char const* picture : {"static/data/gui/icons/notification/i_sandclock.png",
                                "static/data/gui/userInfo/cellBig.png"})
        frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), picture);
    for (float const scale : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        setViewScale(scale);
        auto expiring = Morvik::create<Cards::ExpiredItem::ItemFrame>(7, 5.5);
        auto const& inner = expiring->getNotificationItemInnerFrame();
        ASSERT_EQ(inner->getWidgetCount(), 3);
        auto const clock = inner->getWidget(0);
        auto const* column = dynamic_cast<GUIFrame const*>(inner->getWidget(1).get());
        auto const cell = inner->getWidget(2);
        ASSERT_NE(column, nullptr);
        int const width = inner->getClientWidth() - clock->getWidth() - cell->getWidth() -
                          int(XY(40)); // the row's two spacings
        ASSERT_EQ(column->getWidgetCount(), 2);
        for (auto const& line : column->getWidgets())
            EXPECT_EQ(wrapOf(*line), wrapAt(*line, width));

        auto alliance = Morvik::create<Cards::ClanAlliance::ItemFrame>(
            ClanChatData(object({{"id", 12}, {"title", "Север"}})));
        auto const& row = alliance->getNotificationItemInnerFrame();
        ASSERT_EQ(row->getWidgetCount(), 2);
        auto const* buttons = dynamic_cast<GUIFrame const*>(row->getWidget(1).get());
        ASSERT_NE(buttons, nullptr);
        GUIWidget const& text = *row->getWidget(0);
        EXPECT_EQ(wrapOf(text), wrapAt(text, row->getClientWidth() - buttons->getClientWidth() -
                                                 alliance->getLayoutSpace() - int(XY(20))));
    }
}

// The finished craft's line takes the width its text needs, not none.
TEST_F(StateCardsTest, TheFinishedCraftLineIsAsWideAsItsText) {
    useNormalFontAs("large_bold.fnt"); // the bold face the line asks for
    // A word the test font can draw: it holds capitals only.
    World::sharedInstance().setTranslations(
        AmfMap<std::string>(object({{Morvik::Algorithm::getMd5("Получено"), "GOT"}})));
    auto card = Morvik::create<Cards::FinishRecipe::ItemFrame>(
        Recipe(object({{"itemTplId", 7}, {"itemCnt", 3}})));
    World::sharedInstance().setTranslations(AmfMap<std::string>());
    auto const& inner = card->getNotificationItemInnerFrame();
    ASSERT_EQ(inner->getWidgetCount(), 1);
    GUIWidget const& view = *inner->getWidget(0);
    EXPECT_GT(view.getWidth(), 0);
    EXPECT_LE(view.getWidth(), inner->getClientWidth());
}

// A short title stands centred over a long text.
TEST_F(StateCardsTest, TheQuestCardCentresItsTitleOverTheText) {
    Notification const news(object({{"type", "news"}, {"clientTitle", "QUEST"}}));
    auto card = Morvik::create<Cards::Quests::ItemFrame>(
        &news, "A LONG TEXT THAT RUNS OVER MORE THAN ONE LINE OF THE CARD AND THEN SOME MORE WORDS "
               "TO MAKE SURE OF IT");
    auto const& inner = card->getNotificationItemInnerFrame();
    ASSERT_EQ(inner->getWidgetCount(), 2);
    auto const* column = dynamic_cast<GUIFrame const*>(inner->getWidget(1).get());
    ASSERT_NE(column, nullptr);
    std::vector<GUIWidget*> const parts = testing_support::topToBottom(*column);
    ASSERT_EQ(parts.size(), 2u);
    GUIWidget const* title = parts[0];
    EXPECT_LT(title->getWidth(), column->getClientWidth() / 2);
    int const middle = column->getClientLeft() + column->getClientWidth() / 2;
    EXPECT_NEAR(title->getLeft() + title->getWidth() / 2, middle, 1);
    EXPECT_NEAR(parts[1]->getLeft() + parts[1]->getWidth() / 2, middle, 1);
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
