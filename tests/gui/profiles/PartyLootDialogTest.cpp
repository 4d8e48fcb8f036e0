// The party bag of the main GUI, fed by the party events a loopback game
// peer pushes: which items are listed and what each row offers by its mode,
// the votes and the voted label, updates by template, drops, the leader's
// mode change with the checks following the server, and the leadership read
// only when the rows are built or the dialog opens.
#include "gui/chat/ChatUserTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/main/MainGuiSlots.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/profiles/GUILootPopup.h"
#include "gui/windows/profiles/GUIPartyItem.h"
#include "gui/windows/profiles/GUIPartyLootDialog.h"
#include "gui/windows/profiles/GUIPartyLootPages.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/ItemClassRecords.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace chatusertest;
using TextButton = Gui::Default::Button::Detail::ButtonWithTextImplFrame;

// The fixture puts two item templates and one quality into the shared World, then drives the
// dialog through the loopback peer, so a test checks the path from a pushed event to the row on
// the screen. Template 3 points to quality 5, which gives its title the colour #12AB34; template 4
// names no quality.
class PartyLootDialogTest : public ChatUserTest {
protected:
    void SetUp() override {
        ChatUserTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setItemTpls(AmfLongMap<ItemTpl>(
            object({{"3", object({{"id", 3}, {"title", "Шкура"}, {"quality", 5}})},
                    {"4", object({{"id", 4}, {"title", "Клык"}})}})));
        world.setQualities(
            AmfLongMap<Quality>(object({{"5", object({{"id", 5}, {"color", "#12AB34"}})}})));
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp skipped the test, so the same guard is needed
        // here. The World is a singleton, and templates left in it would reach the tests that
        // follow.
        if (!IsSkipped()) {
            World::sharedInstance().setItemTpls({});
            World::sharedInstance().setQualities({});
        }
        ChatUserTest::TearDown();
    }
    GUIPartyLootDialog& dialog() { return *slots().partyLootDialog; }
    LootPage& bag() { return *dialog().getLootPage(); }
    // The key in `place` selects the row's mode and its value is the quantity: {"2": 4} gives mode
    // 2 and four pieces. A vote of 0 means the player has not voted yet.
    static core::Amf item(std::string const& id, int tplId, core::Amf place, int vote = 0) {
        return object({{"id", id}, {"itemTplId", tplId}, {"place", place}, {"vote", vote}});
    }
    // A party of "me" and "bob", led by `leader`, in that drop mode.
    static core::Amf partyInfo(int dropMode, std::string const& leader, core::Amf items) {
        return object(
            {{"evt", "partyInfo"},
             {"id", "p1"},
             {"dropMode", dropMode},
             {"members", object({{"1", object({{"nick", "me"}, {"leader", leader == "me"}})},
                                 {"2", object({{"nick", "bob"}, {"leader", leader == "bob"}})}})},
             {"items", items}});
    }
    // The peer pushes the events on the stream; the frames run until `done`.
    void push(std::initializer_list<core::Amf> events, std::function<bool()> const& done) {
        // All events of one call travel in a single frame, so a test can put an event that should
        // change nothing ahead of one whose effect it can wait for.
        peer.pushStream(peers::HttpGamePeer::Answer::body(peers::HttpGamePeer::frame(
            network_test::encode(object({{"events", network_test::list(events)}})))));
        // The wait has to run the dispatcher and drain on each turn, or the pushed events would
        // not get as far as the dialog. A timeout marks the test as failed but lets it go on, so
        // callers still assert sizes before they index rows.
        EXPECT_TRUE(network_test::runUntil([&] {
            Morvik::Thread::Dispatcher::getInstance().update();
            drain();
            return done();
        }));
    }
    void pushParty(int dropMode, std::string const& leader, core::Amf items) {
        // The count is taken before the push. Waiting for the rows would not do, because several
        // cases expect an empty bag both before and after the event.
        std::size_t const before = changes_;
        push({partyInfo(dropMode, leader, items)}, [&] { return changes_ > before; });
    }
    // The texts of the row's buttons or its label, left to right.
    static std::vector<std::string> offers(GUIPartyItem const& row) {
        std::vector<std::string> out;
        for (auto const& child : row.getButtons()->getWidgets()) {
            // Brackets tell a button from a plain label with the same text, so one list of strings
            // checks both the kind and the wording. Widgets of other types are skipped.
            if (auto const* button = dynamic_cast<TextButton const*>(child.get()))
                out.push_back("[" + button->getLabel()->getString() + "]");
            else if (auto const* label = dynamic_cast<GUILabel const*>(child.get()))
                out.push_back(label->getString());
        }
        return out;
    }
    // The commands of that name once `count` came (or a while passed).
    std::vector<core::Amf> named(std::string const& name, std::size_t count) {
        // The result of the wait is ignored on purpose: after a timeout the commands that did come
        // are returned, and the caller's check of the size reports the shortage.
        network_test::runUntil(
            [&] { return network_test::commandsNamed(peer, name).size() >= count; });
        return network_test::commandsNamed(peer, name);
    }
    // The widget is passed as its own sender with action id 0, which stands in for a click without
    // any screen coordinates.
    static void pushWidget(GUIWidget& widget) {
        widget.onWidgetAction(&widget, 0, EvtWidgetPush, {});
    }

private:
    // Counts the party stores, so a push can wait for its own.
    struct Stores : EventListener {
        // The Model is shared, so the listener must be taken off with the same event number in the
        // destructor; otherwise the Model would go on calling a destroyed object.
        explicit Stores(std::size_t& count) : count(count) {
            Model::sharedInstance()->addEventListener(Evt(127), this);
        }
        ~Stores() override { Model::sharedInstance()->removeEventListener(Evt(127), this); }
        void onEvent(Evt, EventDispatcher*, EventData const&) override { ++count; }
        std::size_t& count;
    };
    // Must stay declared above `stores_`, which keeps a reference to it. Members are built in this
    // order and destroyed in reverse, so the counter outlives its listener.
    std::size_t changes_ = 0;
    Stores stores_{changes_};
};

using Offers = std::vector<std::string>;
Offers const kVoteButtons{"[Нужно]", "[Не откажусь]", "[Отказаться]"};

TEST_F(PartyLootDialogTest, TheBagListsTheLeadersAndTheVotingItemsWithWhatTheirModeOffers) {
    goOnline();
    struct Case {
        char const* what;
        core::Amf place;
        bool listed;
        int mode;
        Offers offers;
    };
    // A key of "1" or more than one key keeps the item out of the bag. A missing or non-numeric
    // key lists it with mode 0 and nothing to offer, while "2" and "3" become the row's mode.
    Case const cases[] = {
        {"random mode", object({{"1", 1}}), false, 0, {}},
        {"several places", object({{"2", 1}, {"3", 1}}), false, 0, {}},
        {"key no number", object({{"bag", 2}}), true, 0, {}},
        {"no place", object({}), true, 0, {}},
        {"voting", object({{"3", 1}}), true, 3, kVoteButtons},
        {"leader's, for a member",
         object({{"2", 4}}),
         true,
         2,
         {"Ожидайте, добычу распределяет лидер группы"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is sent under party mode 3 with bob as leader, so the last one, expecting mode
        // 2, proves that a row takes its mode from the item's place and not from the party.
        pushParty(3, "bob", object({{"i1", item("i1", 3, c.place)}}));
        // This has to stop the test on a mismatch, since row 0 is read below.
        ASSERT_EQ(bag().getRows().size(), c.listed ? 1u : 0u);
        EXPECT_EQ(bag().getList()->getListSize(), c.listed ? 1 : 0);
        if (!c.listed) continue;
        GUIPartyItem const& row = *bag().getRows()[0];
        EXPECT_EQ(row.getMode(), c.mode);
        EXPECT_EQ(offers(row), c.offers);
        EXPECT_EQ(row.getTitleLabel()->getString(), "Шкура");
        EXPECT_EQ(row.getTitleLabel()->getColor(), (engine::Color3B{0x12, 0xAB, 0x34}));
        EXPECT_EQ(row.getCell()->getItemTplId(), 3);
    }
    // Reads the row left by the last case, whose place {"2": 4} gives the quantity 4. A new case
    // added at the end of the table would change what is checked here.
    EXPECT_EQ(bag().getRows()[0]->getCell()->getQuantity(), 4);

    // The leader is offered the recipient; a template missing from the game
    // data gives an empty title in the standard colour.
    pushParty(2, "me",
              object({{"i1", item("i1", 3, object({{"2", 1}}))},
                      {"i2", item("i2", 99, object({{"2", 1}}))}}));
    ASSERT_EQ(bag().getRows().size(), 2u);
    // The same mode 2 that showed bob's member a waiting label gives the leader a button.
    EXPECT_EQ(offers(*bag().getRows()[0]), Offers{"[Выбрать получателя предмета]"});
    EXPECT_NE(bag().getRows()[0]->getRecipientButton(), nullptr);
    EXPECT_EQ(bag().getRows()[1]->getTitleLabel()->getString(), "");
    EXPECT_EQ(bag().getRows()[1]->getTitleLabel()->getColor(), Gui::Default::Color("standart"));

    // Dissolved: an empty bag and no mode checked.
    push({object({{"evt", "partyDissolved"}})}, [&] { return bag().getRows().empty(); });
    for (auto const& [index, option] : dialog().getOptionPage()->getOptions())
        EXPECT_FALSE(option->isChecked()) << index;
}

TEST_F(PartyLootDialogTest, VotesAreSentAndTheRowShowsTheVoteTheServerTells) {
    goOnline();
    pushParty(3, "bob", object({{"i1", item("i1", 4, object({{"3", 1}}))}}));
    // A voting item arriving with its vote: the voted label, no buttons.
    push({object({{"evt", "partyItemInfo"},
                  {"id", "i2"},
                  {"itemTplId", 3},
                  {"vote", 2},
                  {"place", object({{"3", 1}})}})},
         [&] { return bag().getRows().size() == 2; });
    // Vote 2 is the first choice, "Нужно"; the sending below uses the same numbers.
    EXPECT_EQ(offers(*bag().getRows()[1]), Offers{"Вы уже проголосовали: Нужно"});

    GUIPartyItem& row = *bag().getRows()[0];
    ASSERT_EQ(offers(row), kVoteButtons);
    auto const need = row.getButtons()->getWidget(0);
    pushWidget(*need);
    // The second push of the same button is meant to send again: nothing is blocked or merged
    // locally, so three pushes make three commands with the votes 2, 2 and 1.
    pushWidget(*need);
    pushWidget(*row.getButtons()->getWidget(2));
    auto const commands = named("voteForItem", 3);
    ASSERT_EQ(commands.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cmd(commands[i]), "voteForItem");
        EXPECT_EQ(std::string(commands[i]["itemId"]), "i1");
        EXPECT_EQ(int(commands[i]["vote"]), i < 2 ? 2 : 1);
    }
    // Sending leaves the row as it was. The voted label appears when the server's partyItemInfo
    // comes back.
    EXPECT_EQ(offers(row), kVoteButtons) << "the buttons wait for the server";

    // An update goes to the first row of its template, whatever its id; an
    // unknown vote shows an empty choice.
    push({object({{"evt", "partyItemInfo"},
                  {"id", "i7"},
                  {"itemTplId", 4},
                  {"vote", 9},
                  {"place", object({{"1", 5}})}})},
         [&] { return offers(row).size() == 1; });
    EXPECT_EQ(offers(row), Offers{"Вы уже проголосовали: "});
    // The row was changed in place, so the reference taken before the push still serves. It had id
    // i1 and place {"3": 1}; the update brings id i7 and quantity 5, but the key "1" does not
    // replace mode 3.
    EXPECT_EQ(row.getPartyItem().getId(), "i7");
    EXPECT_EQ(row.getMode(), 3) << "the row keeps its mode";
    EXPECT_EQ(row.getCell()->getQuantity(), 5);
    EXPECT_EQ(bag().getRows().size(), 2u);
}

TEST_F(PartyLootDialogTest, ArrivalsFollowTheListingRulesAndDropsTakeEveryRowOfTheItem) {
    goOnline();
    pushParty(3, "bob", object({}));
    // A random-mode arrival is not listed; the next one is.
    push({object({{"evt", "partyItemInfo"},
                  {"id", "r1"},
                  {"itemTplId", 3},
                  {"place", object({{"1", 1}})}}),
          object({{"evt", "partyItemInfo"},
                  {"id", "i1"},
                  {"itemTplId", 4},
                  {"place", object({{"3", 1}})}})},
         [&] { return !bag().getRows().empty(); });
    // r1 went ahead of i1 in the same push, so a single row here means that r1 was passed over and
    // not merely late.
    ASSERT_EQ(bag().getRows().size(), 1u);
    EXPECT_EQ(bag().getRows()[0]->getPartyItem().getId(), "i1");
    // The same id under another template makes a second row; its drop takes
    // both off the screen.
    push({object({{"evt", "partyItemInfo"},
                  {"id", "i1"},
                  {"itemTplId", 3},
                  {"place", object({{"3", 1}})}})},
         [&] { return bag().getRows().size() == 2; });
    // The drop of an unknown id comes first and must leave the rows alone; the second drop matches
    // by item id and so removes both templates' rows.
    push({object({{"evt", "partyItemDrop"}, {"id", "nothing"}}),
          object({{"evt", "partyItemDrop"}, {"id", "i1"}})},
         [&] { return bag().getRows().empty(); });
    EXPECT_EQ(bag().getList()->getListSize(), 0);
}

TEST_F(PartyLootDialogTest, OnlyTheLeadersChangeIsSentAndTheChecksFollowTheServer) {
    goOnline();
    EXPECT_EQ(dialog().getTitle(), "ГРУППА");
    auto const& sheet = dialog().getSheet();
    ASSERT_EQ(sheet->getPagesCount(), 2);
    // The caption is looked up anew on each call because it changes with the selected page. The
    // "?" makes a wrong widget type fail the comparison instead of dereferencing null.
    auto header = [&] {
        auto const* label =
            dynamic_cast<GUILabel const*>(sheet->getCaptionBar()->getWidget(0).get());
        return label ? label->getString() : std::string("?");
    };
    EXPECT_EQ(header(), "Распределение добычи");
    sheet->selectPage(dialog().getOptionPage());
    EXPECT_EQ(header(), "Способ распределения добычи");

    auto const& options = dialog().getOptionPage()->getOptions();
    // Calls the page's handler directly with the option as sender. Indexes run one below the drop
    // modes: index 0 asks for mode 1 and index 2 stands for mode 3.
    auto choose = [&](int index) {
        GUIOptionFrame& option = *options.at(index);
        dialog().getOptionPage()->onWidgetAction(&option, index, EvtWidgetPush, {});
    };
    pushParty(3, "bob", object({}));
    EXPECT_TRUE(options.at(2)->isChecked());
    EXPECT_EQ(options.at(2)->getTitleLabel()->getColor(), Gui::Default::Color("green"));
    choose(1); // a member's push: nothing

    pushParty(3, "me", object({}));
    choose(2); // the mode in force: nothing
    choose(0);
    // Both silent pushes were made before this one, so a command from either would raise the count
    // or put another mode in first place.
    auto const commands = named("changePartyDropMode", 1);
    ASSERT_EQ(commands.size(), 1u) << "one push of the leader's sends";
    EXPECT_EQ(int(commands[0]["dropMode"]), 1);
    EXPECT_TRUE(options.at(2)->isChecked()) << "the checks wait for the server";
    EXPECT_FALSE(options.at(0)->isChecked());

    // The server's answer moves the check: mode 1 checks index 0 and clears index 2, whose title
    // returns from green to the standard colour.
    push({object({{"evt", "partyDropModeChanged"}, {"dropMode", 1}})},
         [&] { return options.at(0)->isChecked(); });
    EXPECT_FALSE(options.at(2)->isChecked());
    EXPECT_EQ(options.at(2)->getTitleLabel()->getColor(), Gui::Default::Color("standart"));
    // Returns the sheet to the loot page it showed at the start.
    sheet->selectPage(dialog().getLootPage());
}

TEST_F(PartyLootDialogTest, ANewLeaderSeesTheWaitingLabelUntilTheDialogOpens) {
    goOnline();
    pushParty(2, "bob", object({{"i1", item("i1", 3, object({{"2", 1}}))}}));
    GUIPartyItem const& row = *bag().getRows()[0];
    Offers const waiting{"Ожидайте, добычу распределяет лидер группы"};
    EXPECT_EQ(offers(row), waiting);
    // The wait watches the user's leader flag, because the row is expected to stay unchanged and
    // so gives no sign that the event has arrived.
    push({object({{"evt", "partyLeaderChanged"}, {"nick", "me"}})},
         [] { return World::sharedInstance().user().isMePartyLeader(); });
    EXPECT_EQ(offers(row), waiting) << "kept until the dialog opens";
    dialog().open();
    // Opening refreshes the existing row, so the reference taken before it now shows the leader's
    // button.
    EXPECT_EQ(offers(row), Offers{"[Выбрать получателя предмета]"});

    // The leader's button hands the row to the loot popup.
    windows->lootPopup = GUILootPopup::create();
    // Closed first, so that finding it open below proves the button opened it.
    windows->lootPopup->close();
    pushWidget(*row.getRecipientButton());
    EXPECT_TRUE(windows->lootPopup->isOpen());
    // The leader is among the possible recipients too.
    EXPECT_EQ(windows->lootPopup->getNicks(), (std::vector<std::string>{"me", "bob"}));
    windows->lootPopup->close();
    dialog().close();
}

} // namespace
