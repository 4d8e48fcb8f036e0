// The NPC dialog in a main GUI of the normal state, its commands reaching a
// game server peer on loopback and the replies given to the player: the
// quest list with its tabs and status pictures, a quest chosen by its entry,
// the reply's lines and answers, an answer sent, the dialog closing after
// the last reply, and the screen dimmed behind it.
#include "gui/quests/QuestScreensSupport.h"

#include "app/bus/Model.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/quests/GUIDialogSlots.h"
#include "gui/windows/quests/GUINpcDialog.h"
#include "gui/windows/quests/QuestPictures.h"

#include <algorithm>

namespace {

using namespace queststest;

// Drives the dialog from both of its sides and reads the result back from its widgets. talk()
// stores an NPC record on the player and queues the opening event; reply() hands the player a
// locally built answer once the peer has seen the matching command. Both end in queued events, so
// frames must run before the dialog shows the change; talk() runs its own, while callers of
// reply() run theirs. The widget helpers return raw pointers owned by the dialog's frames, so they
// are fetched again after each step that changes the content.
class NpcDialogTest : public QuestScreensTest {
protected:
    void SetUp() override {
        QuestScreensTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so it has to be
        // checked again here before the slots are touched.
        if (IsSkipped()) return;
        dialog = slots().npcDialog;
        ASSERT_TRUE(dialog);
    }
    void TearDown() override {
        // TearDown also runs after a skipped or failed SetUp, when the pointer is still null.
        if (dialog) dialog->close();
        dialog.reset();
        QuestScreensTest::TearDown();
    }
    // The NPC with its quests (key → status, title), then Evt 155.
    void talk(std::vector<std::pair<int, std::pair<int, std::string>>> const& quests) {
        // The map key feeds three fields: key 2 gives entry "2" with questId 12 and key "q2",
        // which the conversation test later finds in the sent command.
        core::Amf list = object({});
        for (auto const& [key, quest] : quests)
            list[std::to_string(key)] = object({{"questId", 10 + key},
                                                {"status", quest.first},
                                                {"title", quest.second},
                                                {"key", "q" + std::to_string(key)}});
        // The record goes in before the event is queued, because the event carries the NPC's id
        // and no quests.
        World::sharedInstance().user().updateCurrentNpc(std::make_shared<NpcDialog>(
            object({{"evt", "npcDialog"}, {"npcId", 5}, {"quests", list}})));
        Model::sharedInstance()->scheduleEvent(static_cast<Evt>(155),
                                               {{"npcId", 5}, {"items", false}});
        frames(2);
    }
    // The server's reply to the last "processQuest" as the player takes it
    // (it raises Evt 124), once the command reached the peer.
    void reply(std::size_t count, core::Amf const& data) {
        // The count is the total since the game was entered, not the number of new commands, so
        // the second reply of a test passes 2.
        await("processQuest", count);
        World::sharedInstance().user().onMessage(std::make_shared<ProcessQuestReply>(data));
    }
    // The frame's children of that class as they read, top down.
    template <class T> std::vector<T*> children(GUIFrame& frame) {
        std::vector<T*> out;
        for (auto const& child : frame.getWidgets())
            if (auto* widget = dynamic_cast<T*>(child.get())) out.push_back(widget);
        // Tops are measured upwards, so the larger top reads first; the stable sort keeps child
        // order for widgets at the same height.
        std::stable_sort(out.begin(), out.end(),
                         [](auto* a, auto* b) { return a->getTop() > b->getTop(); });
        return out;
    }
    std::vector<GUIAnswerSlot*> answersTopDown() {
        return children<GUIAnswerSlot>(*dialog->getAnswersFrame());
    }
    std::vector<int> tabIds() {
        std::vector<int> out;
        for (auto const& tab : dialog->getTabPanel()->getTabs()) out.push_back(tab->getId());
        return out;
    }

    std::shared_ptr<GUINpcDialog> dialog;
};

TEST(QuestPicturesTest, StatusNamesBecomePicturesOnlyAsPlainWords) {
    EXPECT_TRUE(Quests::isPlainWord("circle_Frame9"));
    // The word ends up inside a picture path such as static/data/gui/icons/availableSoon.png, so
    // separators, dots, spaces and non-Latin letters are refused.
    for (char const* bad : {"../x", "a/b", "Gold.png", "Зол", "a b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Quests::isPlainWord(bad));
    }
}

TEST_F(NpcDialogTest, TheQuestListShowsATabPerAvailableQuestAndDisablesTheSoonOne) {
    talk({{1, {1, "Скоро"}}, {2, {2, "Поговорить"}}});
    ASSERT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->getTitle(), "ХЕЛЬГА") << "a window title is upper-cased";
    EXPECT_EQ(dialog->getCaptionLabel()->getString(), "Список квестов");
    // Quest 1 has status 1 and gets a disabled entry but no tab; quest 2 gets both, and its tab id
    // equals its key in the list.
    EXPECT_EQ(tabIds(), (std::vector<int>{GUINpcDialog::kQuestListTab, 2}));
    EXPECT_EQ(Quests::questStatusPicture(1), "static/data/gui/icons/availableSoon.png");
    // Status 2 is named "availableTalk" in the fixture's enum, yet it is drawn with the reusable
    // picture.
    EXPECT_EQ(Quests::questStatusPicture(2), "static/data/gui/icons/availableReusable.png");
    EXPECT_EQ(Quests::questStatusPicture(9), "") << "a status without a name has no picture";
    // The test pictures are cut from the same atlas corner, so width is what tells them apart: 32
    // for the reusable one, 16 for the other status icons.
    EXPECT_EQ(dialog->getTabPanel()->getTabById(2)->getBody()->getWidth(), 32)
        << "the talk quest's tab shows the reusable picture";

    auto lines = children<GUIConversationSlot>(*dialog->getConversationFrame());
    ASSERT_EQ(lines.size(), 1u) << "the greeting";
    EXPECT_EQ(lines[0]->getNameLabel()->getString(), "Хельга");
    EXPECT_FALSE(lines[0]->getIsPlayer());
    auto entries = children<GUIDialogSlot>(*dialog->getConversationFrame());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->getId(), 1);
    EXPECT_FALSE(entries[0]->getIsEnabled()) << "not available yet";
    EXPECT_EQ(entries[0]->getPicture()->getWidth(), 16);
    EXPECT_TRUE(entries[1]->getIsEnabled());
    EXPECT_EQ(entries[1]->getPicture()->getWidth(), 32);
    EXPECT_GT(lines[0]->getTop(), entries[0]->getTop()) << "the greeting reads first";
    EXPECT_GT(entries[0]->getTop(), entries[1]->getTop());

    auto answers = answersTopDown();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]->getText(), "Уйти");
    EXPECT_EQ(answers[0]->getSkin()->getOpacity(), 178);
    answers[0]->setIsTouched(true);
    EXPECT_EQ(answers[0]->getSkin()->getOpacity(), 255);
    answers[0]->setIsTouched(false);
    EXPECT_EQ(answers[0]->getSkin()->getOpacity(), 178);

    // The GUI's height is the upper edge, since tops grow upwards; the dialog's top lies a scaled
    // 2 units below it.
    EXPECT_EQ(dialog->getTop(), gui->getHeight() - int(XY(2))) << "hangs from the top";
    EXPECT_EQ(dialog->getWidth(),
              int(XY(1360)) + dialog->getClientLeft() + dialog->getClientRight());
    EXPECT_EQ(dialog->getAnswersList()->getTop(), 0) << "below the window's bottom edge";

    // The quest-list tab sends nothing.
    dialog->onWidgetAction(dialog->getTabPanel().get(), GUINpcDialog::kTagTabs, 326,
                           {0, 0, float(GUINpcDialog::kQuestListTab)});
    frames(2);
    // A command needs time to cross the loopback, so the check for silence means something only
    // after the network has run for a while.
    network_test::runFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(sent("processQuest").empty());
}

TEST_F(NpcDialogTest, AConversationRunsFromTheEntryToTheLastReply) {
    talk({{1, {1, "Скоро"}}, {2, {2, "Поговорить"}}});
    auto entries = children<GUIDialogSlot>(*dialog->getConversationFrame());
    ASSERT_EQ(entries.size(), 2u);
    // A history line with npcId 0 is the player's own, the one with npcId 5 is Helga's. The three
    // subpoints are listed neither by order nor by id, so the answers' sequence has to come from
    // sorting.
    core::Amf const point7 = object(
        {{"pointId", 7},
         {"text", "Слушай"},
         {"history", object({{"0", object({{"npcId", 5}, {"text", "Было"}})},
                             {"1", object({{"npcId", 0}, {"text", "Я"}})}})},
         {"subpoints",
          object(
              {{"5", object({{"subpointId", 5}, {"order", 2}, {"text", "Пять"}, {"key", "s5"}})},
               {"9", object({{"subpointId", 9}, {"order", 1}, {"text", "Девять"}, {"key", "s9"}})},
               {"3",
                object({{"subpointId", 3}, {"order", 1}, {"text", "Три"}, {"key", "s3"}})}})}});
    dialog->onWidgetAction(entries[1], GUINpcDialog::kTagEntry, EvtWidgetPush, {});
    network_test::runFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(sent("processQuest").empty()) << "the entry's step runs in the next frame";
    frames();
    auto const opened = await("processQuest");
    ASSERT_EQ(opened.size(), 1u);
    // No pointId or subpointId is sent yet, because opening a quest answers no line; the history
    // flag is true here and false once an answer is sent.
    EXPECT_EQ(keys(opened[0]),
              (std::set<std::string>{"cmd", "npcId", "questId", "key", "history"}));
    EXPECT_EQ(static_cast<int>(opened[0]["questId"]), 12);
    EXPECT_EQ(static_cast<std::string>(opened[0]["key"]), "q2");
    EXPECT_TRUE(static_cast<bool>(opened[0]["history"]));
    EXPECT_EQ(dialog->getSelectedQuestKey(), 2);
    EXPECT_EQ(dialog->getTabPanel()->getSelectedTab()->getId(), 2);

    reply(1, point7);
    frames(); // Evt 124 reaches the dialog through the main GUI
    EXPECT_EQ(dialog->getCaptionLabel()->getString(), "Поговорить")
        << " key " << dialog->getSelectedQuestKey() << " log " << [&] {
               // The lambda runs when the check fails, adding the peer's log to the message.
               std::string all;
               for (auto const& l : peer.log()) all += l + " | ";
               return all;
           }();
    auto lines = children<GUIConversationSlot>(*dialog->getConversationFrame());
    ASSERT_EQ(lines.size(), 3u) << "two of the history, the NPC's line";
    EXPECT_FALSE(lines[0]->getIsPlayer());
    EXPECT_TRUE(lines[1]->getIsPlayer());
    EXPECT_EQ(lines[1]->getNameLabel()->getString(), World::sharedInstance().user().getNick());
    EXPECT_EQ(lines[1]->getPicture(), nullptr) << "no avatar in this test";
    EXPECT_EQ(lines[2]->getNameLabel()->getString(), "Хельга");
    std::vector<int> order;
    for (auto* answer : answersTopDown()) order.push_back(answer->getSubpointId());
    // Subpoints 3 and 9 share order 1 and are settled by the lower id; 5 follows with order 2.
    EXPECT_EQ(order, (std::vector<int>{3, 9, 5}));

    // An answer: the player's line at once, the other tabs disabled.
    auto* nine = answersTopDown()[1];
    dialog->onWidgetAction(nine, GUINpcDialog::kTagAnswer, EvtWidgetPush, {});
    // The list is read anew because the push adds a line: three before, four now, with no reply
    // from the server yet.
    lines = children<GUIConversationSlot>(*dialog->getConversationFrame());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(lines[3]->getIsPlayer());
    EXPECT_FALSE(dialog->getTabPanel()->getTabById(GUINpcDialog::kQuestListTab)->getIsEnabled());
    EXPECT_TRUE(dialog->getTabPanel()->getTabById(2)->getIsEnabled());
    // The opening command still counts, so two are awaited and the answer is at index 1.
    auto const answered = await("processQuest", 2);
    ASSERT_EQ(answered.size(), 2u);
    EXPECT_EQ(keys(answered[1]), (std::set<std::string>{"cmd", "npcId", "questId", "pointId",
                                                        "subpointId", "key", "history"}));
    EXPECT_EQ(static_cast<int>(answered[1]["pointId"]), 7);
    EXPECT_EQ(static_cast<int>(answered[1]["subpointId"]), 9);
    // The key is the chosen subpoint's, no longer the quest's "q2".
    EXPECT_EQ(static_cast<std::string>(answered[1]["key"]), "s9");
    EXPECT_FALSE(static_cast<bool>(answered[1]["history"]));

    // The empty reply at point 0 closes the dialog in the frame after it.
    reply(2, object({{"pointId", 0}, {"quests", object({})}}));
    // Taking the reply merely queues the event, so the dialog stays open until frames run.
    EXPECT_TRUE(dialog->isOpen());
    frames(2);
    EXPECT_FALSE(dialog->isOpen()) << "closed by name once the reply is drained";
}

TEST_F(NpcDialogTest, TheScreenBehindTheOpenDialogIsDimmedTo30Percent) {
    // Placed behind the GUI, this sprite gives the sampled corner pixel a colour that dimming can
    // change.
    auto white = GUISprite::spriteWithName("skinC.png");
    white->setSpriteScale(8);
    scene->addChild(white, -1);
    auto const before = gltest::pixel(frame(), 1, 1);
    talk({{2, {2, "Поговорить"}}});
    ASSERT_TRUE(dialog->isOpen());
    step(7); // 0.25 s since the opening
    auto const after = gltest::pixel(frame(), 1, 1);
    // A channel of 200 should fall to about 60, with 58 to 62 accepted for rounding; the three
    // colour channels are compared and alpha is left out.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(after[c], 0.3 * before[c], 2) << c;
    dialog->close();
    // The dimming has to be gone after closing, so the same pixel is compared with its value from
    // before the dialog opened.
    step(10);
    auto const closed = gltest::pixel(frame(), 1, 1);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(closed[c], before[c], 2) << c;
}

} // namespace
