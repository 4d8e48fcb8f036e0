// The chat tab settings popup over a real channel tab of the chat panel:
// what it offers (the channels the player may use now, the kinds of system
// messages by their order), what it checks, and what Save writes: nothing
// when nothing changed, the tab's data and one "chat" store otherwise.
#include "gui/chat/ChatUserTestSupport.h"

#include "app/bus/Model.h"
#include "app/text/Base64.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISeparator.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "gui/windows/chat/GUITabSettingsPanel.h"
#include "support/ScreenOrder.h"
#include "templates/ChatTemplates.h"
#include "user/ChatTabData.h"

#include <gtest/gtest.h>

namespace {

using namespace chatusertest;
using chattest::kArea;
using network_test::Recorder;

// The tabs are real ones in the panel's channel tab strip, so what Save and Delete do can be
// checked on the tab and in the command sent.
class TabSettingsPanelTest : public ChatUserTest {
protected:
    void SetUp() override {
        ChatUserTest::SetUp();
        // A skip in the base SetUp() leaves only that function, so this one has to stop by itself
        // before it touches the World.
        if (IsSkipped()) return;
        // The map keys a to e differ from the codes, so boxes keyed by code show which one is
        // used. Of the five, fight, quest and drop with orders 1, 3 and 5 are expected to be
        // offered.
        World::sharedInstance().setMsgTypes(AmfMap<MsgType>(object({
            {"a", object({{"code", "fight"}, {"title", "Бой"}, {"order", 1.0}})},
            {"b", object({{"code", "log"}, {"title", "Лог"}, {"order", 9.0}})},
            {"c", object({{"code", "drop"}, {"title", "Добыча"}, {"order", 5.0}})},
            {"d", object({{"code", "alarm"}, {"title", "Тревога"}, {"important", true}})},
            {"e", object({{"code", "quest"}, {"title", "Задания"}, {"order", 3.0}})},
        })));
    }
    std::shared_ptr<GUIChatChannelTab> tab(ChatTabData data) {
        return panel().getChannelTabPanel()->addTab(data, false);
    }
    // The stored value of a "storeCustomData" command.
    static core::Amf storedValue(core::Amf const& command) {
        core::Amf value;
        auto const bytes = Base64::decode(static_cast<std::string>(command["val"]));
        if (bytes) value.decode(bytes->data(), static_cast<int>(bytes->size()));
        return value;
    }
    // Goes straight to the handler. A check box tells its group by the parameter, while the
    // buttons and the unread box are known by the sender alone.
    static void push(GUITabSettingsPanel& settings, GUIWidget* sender, int parameter = 0) {
        settings.onWidgetAction(sender, parameter, EvtWidgetPush, {});
    }
    // Takes what has arrived so far without waiting, so a test polls it through runUntil.
    std::vector<core::Amf> stores() {
        std::vector<core::Amf> out;
        for (auto const& command : sent())
            if (cmd(command) == "storeCustomData") out.push_back(command);
        return out;
    }
};

TEST_F(TabSettingsPanelTest, ItOffersTheUsableChannelsAndTheKindsByOrder) {
    auto edited = tab(ChatTabData("t", "Мой", 2, {"drop"}, {}, false, true));
    // The last argument decides about the delete button: true leaves it out here, and false gives
    // it to the second panel below.
    auto settings = GUITabSettingsPanel::createTabSettingsPanel(edited, false, true);
    EXPECT_FALSE(settings->getDeleteButton()) << "a tab that may not go";
    // The tab has only bit 2, and the panel adds bit 1 to both copies. If it were added to the
    // working one alone, they would differ from the start and Save would write a change nobody
    // made.
    EXPECT_EQ(settings->getWorking().getMask(), 1 | 2) << "the private bit joins";
    EXPECT_EQ(settings->getInitial().getMask(), 1 | 2) << "before the initial copy";
    std::vector<int> bits;
    // The boxes are keyed by channel bit and come out in ascending order, so the expected list is
    // sorted too.
    for (auto const& [bit, box] : settings->getChannelBoxes()) bits.push_back(bit);
    // Not "user", not the clan without a clan, not the trade hidden in settings.
    EXPECT_EQ(bits, (std::vector<int>{2, 16}));
    EXPECT_TRUE(settings->getChannelBoxes().at(2)->getIsChecked());
    EXPECT_FALSE(settings->getChannelBoxes().at(16)->getIsChecked());
    std::vector<std::string> kinds;
    std::vector<int> ids;
    for (auto const& [code, box] : settings->getKindBoxes()) {
        kinds.push_back(code);
        ids.push_back(box->getId());
    }
    EXPECT_EQ(kinds, (std::vector<std::string>{"drop", "fight", "quest"}))
        << "no important, no log";
    // The boxes come out by code as drop, fight, quest. Their orders 5, 1 and 3, counted from the
    // highest, give drop 1, quest 2 and fight 3, so the ids read 1, 3, 2.
    EXPECT_EQ(ids, (std::vector<int>{1, 3, 2})) << "numbered by order, highest first";
    EXPECT_FALSE(settings->getKindBoxes().at("drop")->getIsChecked()) << "hidden by sysOff";
    EXPECT_TRUE(settings->getKindBoxes().at("quest")->getIsChecked());
    EXPECT_TRUE(settings->getUnreadBox()->getIsChecked());
    EXPECT_EQ(settings->getNameEdit()->getString(), "Мой");

    // A tab with its own sysOn shows exactly those checked.
    auto own = tab(ChatTabData("o", "O", 2, {}, {"fight"}, false, false));
    auto second = GUITabSettingsPanel::createTabSettingsPanel(own, false, false);
    EXPECT_TRUE(second->getDeleteButton());
    EXPECT_TRUE(second->getKindBoxes().at("fight")->getIsChecked());
    // quest is in neither list of this tab. With a filled sysOn that means hidden, while in the
    // first tab, with an empty one, it meant shown.
    EXPECT_FALSE(second->getKindBoxes().at("quest")->getIsChecked());
}

TEST_F(TabSettingsPanelTest, ItReadsFromTheNameDownToTheButtons) {
    using testing_support::topToBottom;
    using Order = std::vector<GUIWidget*>;
    auto settings = GUITabSettingsPanel::createTabSettingsPanel(
        tab(ChatTabData("t", "Мой", 2, {}, {}, false, true)), false, false);
    // Works from where the widgets stand on the screen, not from the order in which they were
    // added.
    Order const rows = topToBottom(*settings);
    ASSERT_EQ(rows.size(), 6u);
    // Taken through the edit's parent, because the caption and the edit share one frame and that
    // frame is the row.
    GUIFrame* const name = settings->getNameEdit()->getParentFrame();
    EXPECT_EQ(rows[0], name) << "the name on top";
    EXPECT_EQ(rows[1], settings->getKindList().get());
    EXPECT_TRUE(dynamic_cast<GUISeparator*>(rows[2]));
    EXPECT_EQ(rows[3], settings->getChannelList().get());
    EXPECT_EQ(rows[4], settings->getUnreadBox().get());
    EXPECT_EQ(rows[5], settings->getSaveButton()->getParentFrame()) << "the buttons at the bottom";

    Order const nameRows = topToBottom(*name);
    ASSERT_EQ(nameRows.size(), 2u);
    EXPECT_TRUE(dynamic_cast<GUILabel*>(nameRows[0])) << "the caption above the edit";
    EXPECT_EQ(nameRows[1], settings->getNameEdit().get());

    auto const& channels = settings->getChannelBoxes();
    EXPECT_EQ(topToBottom(*channels.at(2)->getParentFrame()),
              (Order{channels.at(2).get(), channels.at(16).get()}))
        << "channels by ascending id from the top";
    auto const& kinds = settings->getKindBoxes();
    // Orders 1, 3 and 5 from the top give fight, quest, drop. The ids run the other way, so drop,
    // with id 1, stands lowest.
    EXPECT_EQ(topToBottom(*kinds.at("drop")->getParentFrame()),
              (Order{kinds.at("fight").get(), kinds.at("quest").get(), kinds.at("drop").get()}))
        << "kinds by ascending order from the top";
}

// A new panel is opened for each step, because it copies the tab's data when it is made and Save
// compares with that copy.
TEST_F(TabSettingsPanelTest, SaveWritesOnlyAChangeAndCancelOnlyCloses) {
    goOnline();
    // The mask already holds the private bit 1, so the panel adds nothing to it and the values
    // after Save follow from the pushes alone.
    auto edited = tab(ChatTabData("t", "Мой", 1 | 2 | 16, {}, {}, false, false));
    Recorder closes(*Model::sharedInstance(), {Evt(Gui::kEvtClosePopups)});

    // Opened and saved as it was, the name as shown: nothing written.
    auto settings = GUITabSettingsPanel::createTabSettingsPanel(edited, false, false);
    push(*settings, settings->getSaveButton().get());
    drain();
    ASSERT_EQ(closes.of(Evt(Gui::kEvtClosePopups)).size(), 1u);
    // The close event names the popup by type 10. The fallback of -1 makes a missing type fail
    // instead of passing by chance.
    EXPECT_EQ(getEventData<int>(closes.of(Evt(Gui::kEvtClosePopups))[0], "type", -1), 10);
    settings = GUITabSettingsPanel::createTabSettingsPanel(edited, false, false);
    push(*settings, settings->getCancelButton().get());
    drain();
    // The recorder is not cleared, so 2 stands for the Save before and this Cancel.
    EXPECT_EQ(closes.of(Evt(Gui::kEvtClosePopups)).size(), 2u);

    // One channel unchecked, a kind hidden: the tab changes and one store
    // goes, without that bit.
    settings = GUITabSettingsPanel::createTabSettingsPanel(edited, false, false);
    auto const& area = settings->getChannelBoxes().at(2);
    // A push flips the box: bit 2 was set in the mask, so this one clears it.
    push(*settings, area.get(), GUITabSettingsPanel::kChannelBox);
    EXPECT_FALSE(area->getIsChecked());
    auto const& quest = settings->getKindBoxes().at("quest");
    push(*settings, quest.get(), GUITabSettingsPanel::kKindBox);
    // The tab was made without the unread mark, so one push switches it on.
    push(*settings, settings->getUnreadBox().get());
    push(*settings, settings->getSaveButton().get());
    drain();
    // Of 1, 2 and 16 only bit 2 was taken out, which leaves 17.
    EXPECT_EQ(edited->getData().getMask(), 1 | 16);
    EXPECT_EQ(edited->getData().getSysOff(), std::vector<std::string>{"quest"});
    EXPECT_TRUE(edited->getData().getShowUnreadMessages());
    EXPECT_EQ(edited->getData().getTitle(), "Мой") << "the name as shown stays";
    EXPECT_EQ(edited->getSelectedChannel(), chattest::kFightTeam)
        << "the first usable channel left in the mask";
    // Exactly one store: the unchanged Save and the Cancel before it must not have sent any.
    ASSERT_TRUE(network_test::runUntil([&] { return stores().size() == 1; }));
    core::Amf store = stores()[0];
    EXPECT_EQ(static_cast<std::string>(store["key"]), "chat");
    core::Amf value = storedValue(store);
    // The stored value holds the tabs by their data id, and the mask in it has to match the one
    // now in the tab.
    EXPECT_EQ(static_cast<int>(value["tabs"]["t"]["mask"]), 1 | 16);

    // A mask of nothing sends to no channel.
    settings = GUITabSettingsPanel::createTabSettingsPanel(edited, false, false);
    // Taking 16 out of 17 leaves only the private bit, which is no channel to write to, so the
    // selected channel falls to 0.
    push(*settings, settings->getChannelBoxes().at(16).get(), GUITabSettingsPanel::kChannelBox);
    // The name is changed in the same Save; this time the edit differs from the name shown at
    // opening and is written to the tab.
    settings->getNameEdit()->setString("Новое");
    push(*settings, settings->getSaveButton().get());
    EXPECT_EQ(edited->getData().getMask(), 1);
    EXPECT_EQ(edited->getSelectedChannel(), 0);
    EXPECT_EQ(edited->getData().getTitle(), "Новое");

    // Delete removes the tab; once gone, Save only closes.
    settings = GUITabSettingsPanel::createTabSettingsPanel(edited, false, false);
    // Delete acts on the panel's tab strip, where the tab can then no longer be found by its data
    // id.
    push(*settings, settings->getDeleteButton().get());
    EXPECT_FALSE(panel().getChannelTabPanel()->tabByDataId("t"));
    // Gives up the test's own hold on the tab. The settings panel must not keep it alive, which
    // the null getTab() at the end shows.
    edited.reset();
    // A real change is made first, so that Save has something to write and still has to do without
    // the tab.
    push(*settings, settings->getUnreadBox().get());
    push(*settings, settings->getSaveButton().get());
    EXPECT_FALSE(settings->getTab());
}

} // namespace
