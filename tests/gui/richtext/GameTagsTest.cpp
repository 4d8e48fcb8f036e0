// The game tags of the mark-up over small template tables: what each draws,
// in which colour, with which tap data and hints; smiles up to the limit; a
// tap on a player's name reaching the chat panel through the main GUI; the
// rich-text list cell and the reply arrow. Headless on EGL, 1/30 s steps.
#include "chatpanel/LeastChatPanel.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/ListViewRichTextView.h"
#include "gui/richtext/PrivateMsgArrow.h"
#include "gui/richtext/RichTextTestSupport.h"

#include "amf/AmfLongMap.h"
#include "amf/AmfMap.h"
#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "gui/controls/GUIBadge.h"
#include "gui/controls/GUIInputNumber.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUIMoney.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/main/MainGUI.h"
#include "gui/toolkit/GUICell.h"
#include "messages/records/ItemTplRecords.h"
#include "support/AmfValues.h"
#include "templates/AchievementTemplates.h"
#include "templates/BotTpl.h"
#include "templates/ChatTemplates.h"
#include "templates/ProgressionTemplates.h"
#include "templates/QueueTemplates.h"
#include "templates/TaskTemplates.h"
#include "templates/TemplateValues.h"
#include "user/UserVO.h"
#include "world/World.h"

#include <boost/any.hpp>

#include <set>

namespace {

using richtexttest::labels;
using richtexttest::shown;
using testing_support::object;

// The event that asks for a module to be opened. MainGUI schedules it for tapped tags such as
// "bank".
constexpr Evt kOpenModule = static_cast<Evt>(318);

// Quality 3 in the tables below, "#FF8000", as a colour.
engine::Color3B const kOrange{255, 128, 0};

// Keeps every EvtRichTextArea and module opening that Model delivers.
class Heard : public EventListener {
public:
    // Model keeps the raw pointer from here until the destructor, so the object must stay where it
    // was made; the fixture holds it by unique_ptr.
    Heard() {
        for (Evt evt : {EvtRichTextArea, kOpenModule})
            Model::sharedInstance()->addEventListener(evt, this);
    }
    ~Heard() override {
        for (Evt evt : {EvtRichTextArea, kOpenModule})
            Model::sharedInstance()->removeEventListener(evt, this);
    }
    // Whatever is not a tap counts as a module opening, which holds while these two events are the
    // ones registered.
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        (evt == EvtRichTextArea ? taps : modules).push_back(data);
    }
    std::vector<EventData> taps;
    std::vector<EventData> modules;
};

std::string tagOf(EventData const& data) {
    return getEventData<std::string>(data, "tag", "");
}

// Every widget of type T in the view's lines, left to right, top line first.
template <class T> std::vector<T*> all(GUIRichTextView const& view) {
    // Looks at the direct children of each line and not deeper: a smile is found by its frame, not
    // by the picture inside. The cast also accepts derived classes, so asking for GUIWidget
    // returns every child. The pointers are good until the view is laid out again.
    std::vector<T*> out;
    for (GUIFrame* line : richtexttest::lines(view))
        for (auto const& child : line->getWidgets())
            if (auto* found = dynamic_cast<T*>(child.get())) out.push_back(found);
    return out;
}

// Fills the shared World with a few templates and a player named "Me", then draws each text in a
// view that is in the scene. Ids that are absent from the tables, such as 999, stand for unknown
// templates.
class GameTagsTest : public richtexttest::RichTextTest {
protected:
    void SetUp() override {
        RichTextTest::SetUp();
        if (IsSkipped()) return;
        Model::sharedInstance()->clear();
        World& world = World::sharedInstance();
        world.setQualities(
            AmfLongMap<Quality>(object({{"3", object({{"id", 3}, {"color", "#FF8000"}})}})));
        // Item 7 has a quality that is in the table above. Item 8 names quality 9, which is not,
        // and its title is its own tag, so drawing the title draws the item again.
        world.setItemTpls(AmfLongMap<ItemTpl>(object({
            {"7", object({{"id", 7}, {"title", "Fire Sword"}, {"quality", 3}})},
            {"8", object({{"id", 8}, {"title", "{item 8}"}, {"quality", 9}})},
        })));
        // Smiles are keyed by the code with its parentheses, the way it appears in a text.
        world.setSmiles(AmfMap<Smile>(object({
            {"(a)", object({{"id", 1},
                            {"title", "Smile A"},
                            {"code", "(a)"},
                            {"pictureMobile", "static/data/smiles/a.png"}})},
        })));
        // The faction number whose players are drawn in red; the player name test changes it.
        world.setEnums(AmfMap<AmfMap<int>>(object({{"kind", object({{"sadar", 1}})}})));
        // The key and id are 1 but the level is 3, so "{level 3}" finds the record by its level
        // and not by its key.
        world.setLevels(AmfLongMap<Level>(object({
            {"1", object({{"id", 1},
                          {"level", 3},
                          {"link", "https://info.game.test/l3"},
                          {"expNorm", 1001.0}})},
        })));
        // Rank 0 is what a rank argument that cannot be read as a number falls back to.
        world.setRanks(AmfLongMap<Rank>(object({
            {"0", object({{"id", 0}, {"title", "None"}})},
            {"5", object({{"id", 5}, {"title", "Knight"}})},
        })));
        world.setBgTpls(AmfLongMap<BgTpl>(object({{"7", object({{"id", 7}, {"title", "Vale"}})}})));
        world.setBotTpls(AmfLongMap<BotTpl>(
            object({{"4", object({{"id", 4}, {"title", "Orc"}, {"level", 12}})}})));
        // A collection has no title of its own here: the tag shows the title and colour of its
        // target item, 7.
        world.setCollections(AmfLongMap<Template::Collection>(
            object({{"9", object({{"id", 9}, {"targetItem", 7}})}})));
        // The ids run against the levels, so sorting by level is visible in the result.
        world.setTasks(AmfLongMap<Task>(object({
            {"1", object({{"id", 1}, {"title", "Late"}, {"level", 9}})},
            {"2", object({{"id", 2}, {"title", "Early"}, {"level", 2}})},
        })));
        // Task 77 is in no table and must be left out of the hint.
        world.setAchievements(AmfLongMap<Achievement>(object({
            {"5", object({{"id", 5},
                          {"title", "Hero"},
                          {"description", "Be brave"},
                          {"tasksIds", object({{"0", 1}, {"1", 2}, {"2", 77}})}})},
        })));
        world.user().setNick("Me");
        world.user().setLevel(3);
        heard = std::make_unique<Heard>();
        view = GUICustomRichTextView::customRichText({600, 0});
        scene->addChild(view);
    }
    void TearDown() override {
        // The listener goes first. The cell maker, the user and the template tables are shared by
        // the whole process, so each is put back, or a later test would start with them.
        heard.reset();
        if (view) scene->removeChild(view);
        view.reset();
        GUICustomRichTextView::setItemCellMaker({});
        World::sharedInstance().user().setNick("");
        World::sharedInstance().user().setLevel(0);
        templates_test::resetWorldTables();
        Model::sharedInstance()->clear();
        RichTextTest::TearDown();
    }
    // A touch on the middle of the widget; the push runs in the view's
    // action queue, then Model drains.
    void tap(GUIWidget const& widget) {
        // The middle is taken in the widget's own coordinates and turned into world ones, but the
        // touch is given to the view, which looks up the area.
        engine::Point const p = widget.convertToWorldSpace(
            {float(widget.getWidth()) / 2, float(widget.getHeight()) / 2});
        view->touchesBegan(at(p.x, p.y));
        view->touchesEnded(at(p.x, p.y));
        step(3);
        Model::sharedInstance()->update(0);
    }
    // The tag of each area in the order the areas were added, so a title of two words gives its
    // tag twice.
    std::vector<std::string> areaTags() const {
        std::vector<std::string> out;
        for (RichTextActiveArea const& area : view->getActiveAreas())
            out.push_back(tagOf(area.getData()));
        return out;
    }

    std::unique_ptr<Heard> heard;
    std::shared_ptr<GUICustomRichTextView> view;
};

TEST_F(GameTagsTest, ItemTitlesAreBoldInTheQualityColourWithAnAreaAWord) {
    for (char const* text : {"{item 7}", "{ITEM 7}"}) {
        SCOPED_TRACE(text);
        // The last argument makes the view lay out again even when the text is the same as before;
        // with false an unchanged text is left as it is.
        view->setText(text, 0, true);
        ASSERT_EQ(shown(*view), "Fire Sword");
        for (GUILabel* word : labels(*view)) {
            EXPECT_EQ(word->getFontFile(), "static/data/font/normal_bold.fnt");
            EXPECT_EQ(word->getColor(), kOrange);
            EXPECT_TRUE(word->getIsAltEnabled()) << "the item hint";
            EXPECT_EQ(getEventData<int>(word->getAltData(), "itemTplId", 0), 7);
        }
        // One area for "Fire" and one for "Sword", each with the full data, so a tap on either
        // word opens the item.
        ASSERT_EQ(view->getActiveAreas().size(), 2u);
        EventData const& data = view->getActiveAreas()[1].getData();
        EXPECT_EQ(tagOf(data), "iteminfo");
        EXPECT_EQ(getEventData<int>(data, "itemTplId", 0), 7);
        // The tag pushes its own style for the title and must pop it again, or the text after the
        // tag would stay bold and orange.
        EXPECT_EQ(view->getDecoration().color, (engine::Color3B{255, 255, 255})) << "popped";
    }
    // A second argument replaces the title. In "aucitem" a trailing "auc", trimmed first, turns
    // the tap from item info into auction; any other third argument is the title, so "Blade,Edge"
    // shows "Edge". An empty title followed by a third argument draws nothing. An unknown item
    // gives a message in "item" and "useritem" but nothing in "aucitem".
    struct Case {
        char const* text;
        char const* shown;
        std::vector<std::string> areas;
    } const cases[] = {
        {"{item}", "{ item }", {}},
        {"{item 999}", "item not found", {}},
        {"a {item 7,,x} b", "a b", {}},
        {"{item 7,Blade}", "Blade", {"iteminfo"}},
        {"{aucitem 7, auc }", "Fire Sword", {"auction", "auction"}},
        {"{aucitem 7,Blade,auc}", "Blade", {"auction"}},
        {"{aucitem 7,Blade,Edge}", "Edge", {"iteminfo"}},
        {"{aucitem 999,auc}", "", {}},
        {"{useritem 999,x}", "item not found", {}},
        {"a{questitem 3}b", "a b", {}},
        // A title holding its own tag ends at the nesting limit.
        {"{item 8}", "{item 8}", {}},
    };
    for (Case const& c : cases) {
        view->setText(c.text, 0, true);
        EXPECT_EQ(shown(*view), c.shown) << c.text;
        // The title of item 8 is drawn again at each nesting level, so just its text is compared
        // and not its areas.
        if (std::string(c.text) != "{item 8}") {
            EXPECT_EQ(areaTags(), c.areas) << c.text;
        }
    }
}

TEST_F(GameTagsTest, AUserItemCarriesItsTrimmedIdInTheTapAndTheHint) {
    view->setText("{useritem 7, abc }", 0, false);
    ASSERT_EQ(view->getActiveAreas().size(), 2u);
    // The hint is a nested set of data under "altdata". The id is needed in both places: the tap
    // and the hint read it separately, and both must get it without its blanks.
    EventData const& data = view->getActiveAreas()[0].getData();
    EXPECT_EQ(getEventData<std::string>(data, "itemId", ""), "abc");
    EventData const hint = getEventData<EventData>(data, "altdata", {});
    EXPECT_EQ(getEventData<std::string>(hint, "itemId", ""), "abc");
    EXPECT_EQ(getEventData<std::string>(hint, "type", ""), "cell");
}

TEST_F(GameTagsTest, ItemCellsComeFromTheInstalledMaker) {
    // Relies on TearDown having taken away any maker that an earlier test installed.
    view->setText("{itemicon 7}", 0, false);
    EXPECT_TRUE(all<GUIWidget>(*view).empty()) << "no maker, no cell";
    // The view knows nothing of cells: it passes a background name and an item id, and puts
    // whatever widget comes back into the line.
    GUICustomRichTextView::setItemCellMaker([](std::string const& background, int id) {
        auto cell = GUICell::cell(background, "", GUICell::defaultOverlayImageFileName());
        cell->setCell(id, 0);
        return std::shared_ptr<GUIWidget>(cell);
    });
    // The id is cut to a whole number, so 7.9 is item 7. The unknown 999 gives no cell, which
    // leaves one.
    view->setText("{itemicon 7.9} {itempic 999}", 0, false);
    std::vector<GUICell*> const cells = all<GUICell>(*view);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0]->getItemTplId(), 7);
    EXPECT_TRUE(view->getActiveAreas().empty()) << "the cell has its own touches";
}

TEST_F(GameTagsTest, AnAchievementsHintListsItsTasksByLevel) {
    view->setText("{achiev 5}", 0, false);
    EXPECT_EQ(shown(*view), "Hero");
    ASSERT_EQ(view->getActiveAreas().size(), 1u);
    // The hint text is nested two deep: "altdata" in the tap's data, then "customData" in the
    // hint.
    EventData const& data = view->getActiveAreas()[0].getData();
    EXPECT_EQ(tagOf(data), "achievement");
    EventData const hint = getEventData<EventData>(data, "altdata", {});
    EXPECT_EQ(getEventData<std::string>(hint, "type", ""), "simpleCell");
    EventData const custom = getEventData<EventData>(hint, "customData", {});
    // The tasks are listed as 1, 2 and 77. Their levels are 9 and 2, so "Early" comes before
    // "Late", each bold on a line of its own, and 77 is left out.
    EXPECT_EQ(getEventData<std::string>(custom, "description", ""),
              "Be brave\n<b>Early</b>\n<b>Late</b>");
    // With no such achievement the tag declines and is shown as it was written.
    view->setText("{achiev 6}", 0, false);
    EXPECT_EQ(shown(*view), "{ achiev 6 }");
}

TEST_F(GameTagsTest, MoneyIsOutlinedWhiteInsideAnyText) {
    // 12345 is split in pairs of digits from the right: 45 bronze, 23 silver and 1 gold.
    view->setText("*#ff0000red <b>{money 12345}</b>", 0, false);
    std::vector<GUIMoney*> const money = all<GUIMoney>(*view);
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(money[0]->getPartText(GUIMoney::Gold), "1");
    EXPECT_EQ(money[0]->getPartText(GUIMoney::Silver), "23");
    EXPECT_EQ(money[0]->getPartText(GUIMoney::Bronze), "45");
    auto const& figure = money[0]->getField(GUIMoney::Gold)->getLabel();
    // Made with the default style to have a colour to compare with, so the test need not know the
    // coins' colours.
    auto const plain = GUIMoney::createMoneyWithDecoration(false, TextDecoration());
    EXPECT_EQ(figure->getColor(), plain->getField(GUIMoney::Gold)->getLabel()->getColor())
        << "the coins' own colours, not the red around them";
    EXPECT_EQ(figure->getFontFile(), "static/data/font/normal_outlined.fnt");

    // The amount is in hundredths: 105 is 1.05, and 150 is 1.5 because the last zero is dropped.
    // An amount below zero shows as 0.
    struct Case {
        char const* text;
        char const* real;
    } const reals[] = {{"{real 105}", "1.05"}, {"{real 150}", "1.5"}, {"{real -5}", "0"}};
    for (Case const& c : reals) {
        view->setText(c.text, 0, false);
        ASSERT_EQ(all<GUIMoney>(*view).size(), 1u) << c.text;
        EXPECT_EQ(all<GUIMoney>(*view)[0]->getPartText(GUIMoney::Real), c.real) << c.text;
    }
    // The number does not fit in 32 bits, so the amount stops at the largest int.
    view->setText("{money 99999999999999}", 0, false);
    EXPECT_EQ(all<GUIMoney>(*view).at(0)->getMoney(), 2147483647) << "clamped, not wrapped";
}

TEST_F(GameTagsTest, ValuesRanksAndStyledTextDrawWhatTheyName) {
    engine::Color3B const black{0, 0, 0};
    // Black is what a missing or unreadable colour gives; in rows that show nothing it is a filler
    // and is not compared. "{sys Hi,red}" is black because a colour must be written as "#" and hex
    // digits. "{link Go,#ff0000}" keeps the link colour, since its second argument is the address
    // and the colour comes third. In "{rank 5 ,x}" the blank after 5 spoils the number and rank 0
    // is shown. "{party Ann}" has five words, hence five areas; a bot's level follows its name in
    // brackets.
    struct Case {
        char const* text;
        char const* shown;
        engine::Color3B color; // of the first word
        std::vector<std::string> areas;
    } const cases[] = {
        {"{level 3}", "3 уровень", {166, 166, 166}, {"link", "link"}},
        {"{rank 5}", "Knight", black, {}},
        {"{rank 5 ,x}", "None", black, {}},
        {"{rank 99}", "", black, {}},
        {"{bank}", "BANK", {255, 0, 0}, {"bank"}},
        {"{sys Hi, #bbdc1e}", "Hi", {0xbb, 0xdc, 0x1e}, {}},
        {"{sys Hi,red}", "Hi", black, {}},
        {"{ship Brig}", "", black, {}},
        {"{clear CD}", "", black, {}},
        {"{invis a}", "Морок", Gui::Default::Color("standart"), {}},
        {"{party}", "Группа во главе с Морок", black, {}},
        {"{party Ann}", "Группа во главе с Ann", black, {"user", "user", "user", "user", "user"}},
        {"{event k}", "", black, {}},
        {"{event k,7}", "Vale", black, {"event"}},
        {"{event k,War, clanwar }", "War", black, {"event"}},
        {"{event k,99}", "Сражение не найдено", black, {"event", "event", "event"}},
        {"{event k,7,a,b}", "", black, {}},
        {"{fight ,Duel}", "Duel", Gui::Default::Color("standart"), {}},
        {"{fight f1,Duel}", "Duel", Gui::Default::Color("standart"), {"fight"}},
        {"{link Go,#ff0000}", "Go", {0x16, 0x33, 0x84}, {"link"}},
        {"{link Go,u,#ff0000,false}", "Go", {255, 0, 0}, {"link"}},
        {"{bot 4}", "Orc [12]", Gui::Default::Color("standart"), {}},
        {"{bot 5}", "", black, {}},
        {"{botinfo 4,Grr}", "Grr [12]", Gui::Default::Color("red"), {"link", "link"}},
        {"{collection 9}", "Fire Sword", kOrange, {"collection", "collection"}},
        {"{collection 10}", "{ collection 10 }", {255, 255, 255}, {}},
        {"{selfnick}", "Me", Gui::Default::Color("link"), {"userinfo"}},
        {"{module moduleId:store,text:Shop}", "", black, {}},
        {"{module text:Shop<b>,moduleId:store}", "Shop", {255, 255, 255}, {"store"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        view->setText(c.text, 0, true);
        EXPECT_EQ(shown(*view), c.shown);
        // Some tags draw no label at all, and the first label can be read just where a word is
        // expected.
        if (!labels(*view).empty() && *c.shown) {
            EXPECT_EQ(labels(*view)[0]->getColor(), c.color);
        }
        EXPECT_EQ(areaTags(), c.areas);
    }
    // The blank inside the address is kept, unlike the one before it. "True" with a capital is not
    // the word that switches to bold.
    view->setText("{link Go, https://info.game.test/a b,#ff0000,True}", 0, false);
    ASSERT_FALSE(view->getActiveAreas().empty());
    EXPECT_EQ(getEventData<std::string>(view->getActiveAreas()[0].getData(), "url", ""),
              "https://info.game.test/a b")
        << "the blank after the comma is not part of the address";
    EXPECT_EQ(labels(*view)[0]->getFontFile(), "static/data/font/normal.fnt") << "only true bolds";
}

TEST_F(GameTagsTest, PlayerNamesTakeTheirFactionColourAndAddressThePlayer) {
    // A player is red when the third argument equals the "sadar" number and blue when it is
    // another number: faction 1 is red while that number is 1 and blue while it is 2. Blanks
    // around the argument are ignored. A hex colour is taken as it is, and text that is neither,
    // or no argument, gives black.
    struct Case {
        char const* text;
        int sadar;
        engine::Color3B color;
    } const cases[] = {
        {"{user Ann,0,1}", 1, {164, 0, 1}},        {"{user Ann,0,1}", 2, {0x38, 0x5D, 0x83}},
        {"{user Ann,0, 2 }", 2, {164, 0, 1}},      {"{usermenu Ann,0,1}", 1, {164, 0, 1}},
        {"{privateuser Ann,0,1}", 1, {164, 0, 1}}, {"{user Ann,0,#00ff00}", 1, {0, 255, 0}},
        {"{user Ann,0,abc}", 1, {0, 0, 0}},        {"{user Ann}", 1, {0, 0, 0}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " sadar " << c.sadar);
        // The first two rows have the same text and differ just in this table, so the text must be
        // laid out again by force to pick up the new number.
        World::sharedInstance().setEnums(
            AmfMap<AmfMap<int>>(object({{"kind", object({{"sadar", c.sadar}})}})));
        view->setText(c.text, 0, true);
        ASSERT_EQ(labels(*view).size(), 1u);
        EXPECT_EQ(labels(*view)[0]->getColor(), c.color);
        EXPECT_EQ(labels(*view)[0]->getFontFile(), "static/data/font/normal_bold.fnt");
    }

    view->setText("{user Me,0,1} {privateuser Me} {usermenu Me} {userinfo Me}", 0, false);
    EXPECT_EQ(areaTags(), (std::vector<std::string>{"usermenu", "userinfo"}))
        << "the player's own name is clickable only in a menu or profile tag";
    // The blank makes two words and so two areas, but each carries the whole nick, not its own
    // word.
    view->setText("{user Ann Lee}", 0, false);
    ASSERT_EQ(view->getActiveAreas().size(), 2u);
    for (RichTextActiveArea const& area : view->getActiveAreas())
        EXPECT_EQ(getEventData<std::string>(area.getData(), "nick", ""), "Ann Lee");
}

TEST_F(GameTagsTest, AnEscapedNickIsTextAndDataNeverMarkUp) {
    std::string const nick = "{clear cd}";
    // The nick is escaped before it is joined to the tag, whose own brace and commas stay as they
    // are. The braces of the nick then cannot start a tag, and the area's data holds the nick
    // decoded, fit to address the player.
    view->setText("{user " + RichText::escape(nick) + ",0,1}", 0, false);
    EXPECT_EQ(shown(*view), "{clear cd}");
    ASSERT_EQ(view->getActiveAreas().size(), 2u);
    EXPECT_EQ(getEventData<std::string>(view->getActiveAreas()[0].getData(), "nick", ""), nick);
}

TEST_F(GameTagsTest, ATapOnANameReachesTheChatPanelThroughTheMainGui) {
    // The panel and the main GUI must both live through the taps: a tap goes from the view to
    // Model, from there to the main GUI, and on to the panel, which writes down what it was asked.
    auto panel = chat_test::LeastChatPanel::install();
    auto gui = MainGUI::create();
    // Without this a smile gets no area, and the last tap would do nothing.
    view->setDispatchSmileEvent(true);
    view->setText("{user Ann,0,1} {user Me} (a) {users Bob,Ann,Bob} {privateuser Cid} {users}", 0,
                  false);
    // The three labels are "Ann", "Me" and "Cid"; the smile and the two reply arrows are widgets,
    // not labels.
    std::vector<GUILabel*> const words = labels(*view);
    ASSERT_EQ(words.size(), 3u);
    tap(*words[0]);
    ASSERT_EQ(heard->taps.size(), 1u);
    EXPECT_EQ(tagOf(heard->taps[0]), "user");
    EXPECT_EQ(getEventData<std::string>(heard->taps[0], "nick", ""), "Ann");
    tap(*words[1]); // own nick: no area
    tap(*words[2]);
    // The first arrow's nicks come out as "Ann Bob": they are kept in a set, which drops the
    // second Bob and sorts. The second arrow comes from "{users}" and has none.
    for (PrivateMsgArrow* arrow : all<PrivateMsgArrow>(*view)) tap(*arrow);
    tap(*all<GUIFrame>(*view).at(0)); // the smile's frame
    EXPECT_EQ(panel->taps, (std::vector<std::string>{"user Ann", "private Cid 1", "nicks Ann Bob",
                                                     "append (a)"}))
        << "an arrow with no nicks does nothing";
}

TEST_F(GameTagsTest, TheMainGuiActsOnTheTappedTagWithDefaultsForMissingKeys) {
    auto panel = chat_test::LeastChatPanel::install();
    auto gui = MainGUI::create();
    // Feeds the main GUI a tap's data directly, with no view, so keys can be left out or given the
    // wrong type. The first update delivers the tap and the second whatever the handler scheduled
    // in answer.
    auto tapped = [&](EventData const& data) {
        Model::sharedInstance()->scheduleEvent(EvtRichTextArea, data);
        Model::sharedInstance()->update(0);
        Model::sharedInstance()->update(0); // the module openings it scheduled
    };
    tapped({{"tag", std::string("bank")}});
    tapped({{"tag", std::string("helpInfo")}});
    ASSERT_EQ(heard->modules.size(), 2u);
    EXPECT_EQ(getEventData<std::string>(heard->modules[0], "module", ""), "bank");
    EXPECT_EQ(getEventData<std::string>(heard->modules[1], "module", ""), "helpInfo");

    // The second tap gives the item number as a string. It is not converted, so one item info is
    // opened and not two. "place" is not in the tap: the main GUI adds it.
    tapped({{"tag", std::string("iteminfo")}, {"itemTplId", 7}, {"itemId", std::string("i9")}});
    tapped({{"tag", std::string("iteminfo")}, {"itemTplId", std::string("7")}});
    ASSERT_EQ(gui->getOpenedItemInfos().size(), 1u)
        << "a required value of the wrong type drops the tap";
    EXPECT_EQ(getEventData<std::string>(gui->getOpenedItemInfos()[0], "place", ""), "chat");
    EXPECT_EQ(getEventData<int>(gui->getOpenedItemInfos()[0], "itemTplId", -1), 7);

    // No nick, or nicks as a string where a set is needed: both taps are dropped. With a set and
    // "private" the panel is asked for private nicks. A smile's code travels without parentheses,
    // and the main GUI puts them back. A tag that is a number and data with no tag at all are
    // ignored.
    tapped({{"tag", std::string("user")}});
    tapped({{"tag", std::string("users")}, {"nicks", std::string("Ann")}});
    tapped({{"tag", std::string("users")},
            {"nicks", std::set<std::string>{"Ann"}},
            {"private", true}});
    tapped({{"tag", std::string("smile")}, {"code", std::string("b")}});
    tapped({{"tag", 5}});
    tapped({});
    EXPECT_EQ(panel->taps, (std::vector<std::string>{"nicks private Ann", "append (b)"}));
    EXPECT_EQ(heard->modules.size(), 2u);
}

TEST_F(GameTagsTest, ReplyArrowsCarryTheirNicksAndTurnByKind) {
    // One white picture of 4 by 4 pixels, 4 bytes each, 64 bytes in all, is cached under both
    // names, so the arrows find a texture there and the test can tell which one each took.
    engine::RasterImage image;
    ASSERT_TRUE(image.initWithPixels(4, 4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)));
    for (char const* name :
         {"static/data/gui/cells/cellButtonChat.png", "static/data/gui/cells/cellButtonDrop.png"})
        ASSERT_TRUE(engine::TextureCache::shared().addImage(image, name));
    view->setText("{users Bob,Ann,Bob} {privateusers Ann}", 0, false);
    std::vector<PrivateMsgArrow*> const arrows = all<PrivateMsgArrow>(*view);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0]->getNicks(), (std::set<std::string>{"Ann", "Bob"}));
    // These sprites belong to the arrows, which belong to the view's lines, so they must not be
    // used once the text is emptied below.
    auto const& chat = arrows[0]->getArrow()->getSprite();
    auto const& drop = arrows[1]->getArrow()->getSprite();
    ASSERT_TRUE(chat && drop);
    EXPECT_EQ(chat->getTexture(), engine::TextureCache::shared().textureForKey(
                                      "static/data/gui/cells/cellButtonChat.png"));
    // The arrow for open messages is the chat picture mirrored sideways; the private one is the
    // drop picture turned upside down.
    EXPECT_TRUE(chat->isFlipX());
    EXPECT_FALSE(chat->isFlipY());
    EXPECT_EQ(drop->getTexture(), engine::TextureCache::shared().textureForKey(
                                      "static/data/gui/cells/cellButtonDrop.png"));
    EXPECT_TRUE(drop->isFlipY());
    EXPECT_FALSE(drop->isFlipX());
    EXPECT_EQ(arrows[1]->getClientRight(), 30);
    EXPECT_EQ(arrows[1]->getClientTop(), 8);
    EXPECT_EQ(arrows[1]->getClientBottom(), 8);
    // Both kinds carry the same tag, and the "private" flag in the data is what tells them apart.
    EXPECT_EQ(areaTags(), (std::vector<std::string>{"users", "users"}));
    EXPECT_TRUE(getEventData<bool>(view->getActiveAreas()[1].getData(), "private", false));
    // The text is emptied first, so that the arrows are gone before their textures leave the
    // cache. The cache is shared, so the pictures must not stay for other tests.
    view->setText("", 0, false);
    for (char const* name :
         {"static/data/gui/cells/cellButtonChat.png", "static/data/gui/cells/cellButtonDrop.png"})
        engine::TextureCache::shared().removeTextureForKey(name);
}

TEST_F(GameTagsTest, SmilesShowUpToTheLimitAndThenEveryParenthesisVanishes) {
    // Three smiles are drawn and the limit is reached. From then on whatever is in parentheses is
    // dropped, the fourth smile and the unknown "(zz)" alike.
    view->setText("(a)(a)(a)(a)(zz)", 0, false);
    EXPECT_EQ(all<GUIFrame>(*view).size(), 3u);
    EXPECT_TRUE(labels(*view).empty());
    EXPECT_EQ(view->getSmileCount(), 3);
    EXPECT_TRUE(view->getActiveAreas().empty()) << "no areas outside chat messages";

    // Zero means no limit: four smiles are drawn, and the unknown code is shown as text because
    // the limit is not reached. The text is the same as before, so it has to be laid out again by
    // force for the new limit to show.
    view->setMaxSmiles(0);
    view->setText("(a)(a)(a)(a)(zz)", 0, true);
    EXPECT_EQ(all<GUIFrame>(*view).size(), 4u);
    EXPECT_EQ(shown(*view), "( zz )");

    view->setMaxSmiles(3);
    view->setText("(zz)(b)(a) x", 0, true);
    EXPECT_EQ(shown(*view), "( zz ) ( b ) x") << "unknown codes do not count";
    // A smile is a frame in the line with the picture as its first child, so one frame here means
    // one smile.
    auto const sprites = all<GUIFrame>(*view);
    ASSERT_EQ(sprites.size(), 1u);
    auto const* picture = dynamic_cast<GUILazySprite*>(sprites[0]->getWidgets().at(0).get());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getImageName(), "static/data/smiles/a.png");

    // With the switch on, a smile gets an area whose code has no parentheses, as the main GUI
    // expects. Its hint shows the title and the code as written, and "allowSmiles" is off so that
    // the code is not drawn as the smile itself.
    view->setDispatchSmileEvent(true);
    view->setText("(a)", 0, true);
    ASSERT_EQ(view->getActiveAreas().size(), 1u);
    EventData const& data = view->getActiveAreas()[0].getData();
    EXPECT_EQ(getEventData<std::string>(data, "code", ""), "a");
    EventData const hint = getEventData<EventData>(data, "altdata", {});
    EXPECT_EQ(getEventData<std::string>(hint, "text", ""), "<b>Smile A</b>\n(a)");
    EXPECT_FALSE(getEventData<bool>(hint, "allowSmiles", true));
}

// The row data of a list view: a text in black.
class Row : public IListViewItemData {
public:
    explicit Row(std::string text) : text_(std::move(text)) {}
    std::string getText() const override { return text_; }
    // The cell does not use this colour: the row's text comes out in the style given to the
    // factory.
    engine::Color3B getColor() const override { return {0, 0, 0}; }

private:
    std::string text_;
};

TEST_F(GameTagsTest, AListCellDrawsItsRowInItsStyleUntilARowPopsIt) {
    // Bold, the normal font and red: the bold flag picks the bold file of the same font, which the
    // check on the label's font file shows.
    ListViewRichTextViewFactory factory(
        TextDecoration(true, "static/data/font/normal.fnt", engine::Color3B{255, 0, 0}));
    auto item = factory.createNew(nullptr);
    auto* cell = dynamic_cast<ListViewRichTextView*>(item.get());
    ASSERT_TRUE(cell);
    cell->setItemData(std::make_shared<Row>("ab"));
    EXPECT_EQ(shown(*cell), "ab");
    EXPECT_EQ(labels(*cell)[0]->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(labels(*cell)[0]->getFontFile(), "static/data/font/normal_bold.fnt");
    // A layout makes a new content frame, so finding the same one after an equal text means
    // nothing was drawn again.
    auto const content = cell->getContentFrame();
    cell->setItemData(std::make_shared<Row>("ab"));
    EXPECT_EQ(cell->getContentFrame(), content) << "the same text draws once";
    EXPECT_EQ(cell->getItemData()->getText(), "ab");

    // The closing mark has no opening one, so it pops the cell's own style. "x" is still red and
    // "y" falls back to the white default.
    cell->setItemData(std::make_shared<Row>("x</b>y"));
    EXPECT_EQ(labels(*cell)[1]->getColor(), (engine::Color3B{255, 255, 255})) << "popped";
    // The pop must not last beyond its row: cells are given one row after another, and a stray
    // mark in one would otherwise change those that follow.
    cell->setItemData(std::make_shared<Row>("z"));
    EXPECT_EQ(labels(*cell)[0]->getColor(), (engine::Color3B{255, 0, 0}))
        << "each text starts from the cell's own style";
}

} // namespace
