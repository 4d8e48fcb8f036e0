// The moderators' complaints page as read and ordered, and the punishments
// page: a player's punishments, their lifting and the right it checks.
#include "gui/profiles/SocialTestSupport.h"

#include "app/jni/JavaVmEnvironment.h"
#include "app/text/Markup.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/profiles/GUIComplainPage.h"
#include "gui/windows/profiles/GUIPunishmentPage.h"
#include "messages/records/SocialReplies.h"
#include "templates/ChatTemplates.h"

namespace {

using namespace socialtest;

class ComplaintsPagesTest : public SocialTest {
protected:
    // Grants the rights most tests here need. A test for missing rights calls allow() again with a
    // smaller set.
    void SetUp() override {
        SocialTest::SetUp();
        if (IsSkipped()) return;
        allow({"gameSuperModerator", "superGuard"});
    }
    // Puts the complaint straight into the player's own map, where a repeated key overwrites the
    // earlier entry. No event is sent, so a page already shown won't know of it until 213 is
    // dispatched. The time defaults to now, which lets tests create ties on purpose.
    void complain(std::string const& key, core::Amf fields) {
        fields["key"] = key;
        if (!fields.isset("complaintTime")) fields["complaintTime"] = now;
        me().getImpl().complaints[key] = ComplaintData(fields);
    }
    // Returns the first rich text view among the row's direct children. A row that is not a frame
    // ends the loop at once and gives null, so callers check the result.
    static GUICustomRichTextView* viewOf(GUIWidget* row) {
        auto* frame = dynamic_cast<GUIFrame*>(row);
        for (int i = 0; frame && i < frame->getWidgetCount(); ++i)
            if (auto* view = dynamic_cast<GUICustomRichTextView*>(frame->getWidget(i).get()))
                return view;
        return nullptr;
    }
    static std::string escaped(std::string const& text) { return Utils::escapeMarkup(text); }
};

TEST_F(ComplaintsPagesTest, EachKindOfComplaintReadsAsWritten) {
    // Channels 1 and 2 are known and 9 is left out on purpose, to reach the "(no channel)" text.
    // Channel 1, of the user kind, is the one that makes a message private.
    World::sharedInstance().setChatChannels(AmfLongMap<ChatChannel>(object(
        {{"1", object({{"channel", chattest::kUser}, {"title", "Лично"}, {"textColor", "#ff0000"}})},
         {"2", object({{"channel", chattest::kArea}, {"title", "Локация"},
                       {"textColor", "#00ff00"}})}})));
    // Two recipients show how the names are joined; the first contains a character that must be
    // escaped and the second doesn't.
    core::Amf to = object({{"0", "x<y"}, {"1", "z"}});
    // The first case has a message time six seconds before the complaint, so 12:34:50 in its tail
    // shows that the two times aren't mixed up. Of the two forum cases just the first address
    // becomes a {link}; the other stays plain text.
    struct Case {
        core::Amf fields;
        std::string tail; // after "Автор жалобы: {author}\nВремя получения жалобы: <b>12:34:56</b>\n"
    } const cases[] = {
        {object({{"type", "chat"}, {"channel", 1}, {"from", object({{"nick", "a,b}"}})},
                 {"msg", "<i>hi"}, {"to", to}, {"msgTime", now - 6}}),
         "12:34:50<b><font color=#ff0000>(Лично)</font></b> {usermenu " + escaped("a,b}") +
             ",0,0} >> " + escaped("x<y") + ", z: <b><font color=#b10000>приватное</font></b> " +
             escaped("<i>hi")},
        {object({{"type", "chat"}, {"channel", 2}, {"from", "Bob"}, {"msg", "m"}, {"msgTime", now}}),
         "12:34:56<b><font color=#00ff00>(Локация)</font></b> {usermenu Bob,0,0}: m"},
        {object({{"type", "chat"}, {"channel", 9}, {"from", "Bob"}, {"msg", "m"}, {"msgTime", now}}),
         "12:34:56(no channel){usermenu Bob,0,0}: m"},
        {object({{"type", "mentorTicket"}, {"from", "Bob"}, {"msg", "q"}, {"msgTime", now}}),
         "12:34:56<b><font color=#FF8080>(Вопросы мудрецам) </font></b>{usermenu Bob,0,0}: q"},
        {object({{"type", "forum"}, {"from", "Bob"}, {"url", "https://forum.emberholt.net/t"},
                 {"msgTime", now}}),
         "12:34:56{usermenu Bob,0,0}: {link https://forum.emberholt.net/t, "
         "https://forum.emberholt.net/t}сообщение на форуме"},
        {object({{"type", "forum"}, {"from", "Bob"}, {"url", "https://evil.test/t"},
                 {"msgTime", now}}),
         "12:34:56{usermenu Bob,0,0}: https://evil.test/tсообщение на форуме"},
    };
    for (auto const& c : cases) {
        // The table is const, so each case is copied before the author and complaint time common
        // to all of them are added.
        core::Amf fields = c.fields;
        fields["author"] = "Rep";
        fields["complaintTime"] = now;
        EXPECT_EQ(GUIComplainPage::complaintText(ComplaintData(fields)),
                  "Автор жалобы: {usermenu Rep,0,0}\nВремя получения жалобы: <b>12:34:56</b>\n" +
                      c.tail)
            << static_cast<std::string>(fields["type"]);
    }

    // Without a "user" channel an unknown channel is no private one.
    World::sharedInstance().setChatChannels({});
    // This case is on channel 9. With the table empty, neither that channel nor a user channel can
    // be found, and two missing channels must not count as the same one.
    EXPECT_EQ(GUIComplainPage::complaintText(ComplaintData(cases[2].fields)).find("приватное"),
              std::string::npos);
}

TEST_F(ComplaintsPagesTest, ComplaintsShowNewestFirstAndCopyTheMessage) {
    // Keys "b" and "a" share the same time and are added in reverse key order, while "c" is five
    // seconds newer. So the result can't come from the order of insertion or from the keys alone.
    complain("b", object({{"author", "A"}, {"from", object({{"nick", "Nick"}})}, {"msg", "msg"},
                          {"type", "chat"}, {"msgTime", now}}));
    complain("a", object({{"author", "B"}, {"from", "a,b}"}, {"type", "chat"}}));
    complain("c", object({{"author", "C"}, {"complaintTime", now + 5}}));
    auto page = GUIComplainPage::complainPage();
    show(*page);
    auto const& list = *page->getList();
    ASSERT_EQ(list.getListSize(), 3);
    std::vector<std::string> authors;
    // A vertical list keeps its newest item first: read from the top.
    for (int i = 2; i >= 0; --i) {
        auto* view = viewOf(list.getListItem(i).get());
        ASSERT_NE(view, nullptr);
        // The first active area of a row is the complaint's author, the second the player
        // complained about. Reading the nick from the area's data identifies the row without
        // parsing its text.
        authors.push_back(getEventData<std::string>(view->getActiveAreas().at(0).data, "nick", ""));
    }
    // Authors and keys are crossed: C has the newest complaint, then key "a" written by B comes
    // before key "b" written by A.
    EXPECT_EQ(authors, (std::vector<std::string>{"C", "B", "A"})) << "equal times by key";
    auto* second = viewOf(list.getListItem(1).get());  // the middle one
    ASSERT_EQ(second->getActiveAreas().size(), 2u);
    // The nick holds a comma and a brace, which are part of the mark-up's own syntax. It must come
    // back whole from the event data, so escaping it for the text has to be undone there.
    EXPECT_EQ(getEventData<std::string>(second->getActiveAreas()[1].data, "nick", ""), "a,b}");

    // The copied text is plain: message time, nick and message, with no mark-up and no author of
    // the complaint.
    EXPECT_EQ(GUIComplainPage::copiedText(me().getComplaints().at("b")), "12:34:56Nick: msg");
    complain("d", object({{"author", "D"}, {"complaintTime", now + 9}}));
    // The page listens for 213 and reads the complaints again, which brings in "d" as the fourth
    // row.
    Model::sharedInstance()->dispatchEvent(Evt(213), {});
    EXPECT_EQ(page->getList()->getListSize(), 4);
    page->onUnload();
    EXPECT_EQ(page->getList()->getListSize(), 0);
}

TEST_F(ComplaintsPagesTest, PunishmentsAreListedAndALiftAsksForTheListAgain) {
    // Type 1 is the one known type; punishment 4 below uses type 7 to reach the unknown case.
    World::sharedInstance().setPunishmentTypes(AmfLongMap<PunishmentType>(
        object({{"1", object({{"code", 1}, {"title", "Тюрьма"}})}})));
    goOnline();
    auto page = GUIPunishmentPage::punishmentPage();
    show(*page);
    // The nick is still empty, so the push ends in an alert. The first command awaited further
    // down is the one for "X", which shows that this push sent nothing.
    page->onWidgetAction(page->getRequestButton().get(), 0, EvtWidgetPush, {});
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text, "Введите имя пользователя");
    page->getNickEdit()->setString("X");
    // Return in the nick field takes the same path as the button. The button is then disabled
    // until the answer comes, so a second request can't be made in between.
    page->onWidgetAction(page->getNickEdit().get(), 0, EvtTextEditReturn, {});
    EXPECT_FALSE(page->getRequestButton()->getIsEnabled());
    auto commands = awaitSent(1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(cmd(commands[0]), "getPunishments");
    EXPECT_EQ(static_cast<std::string>(commands[0]["nick"]), "X");

    AmfLongMap<PunishmentData> punishments(object(
        {{"3", object({{"id", 3}, {"type", 1}, {"reason", "<b>"}, {"buyout", 500},
                       {"moneyType", 2}, {"author", "Guard"}, {"time", now}})},
         {"4", object({{"id", 4}, {"type", 7}, {"buyout", 0}})}}));
    // The answer carries the page's own request number, by which the page can tell it from answers
    // to other requests.
    Model::sharedInstance()->dispatchEvent(
        Evt(246), {{"seq", page->getRequestSeq()}, {"status", true}, {"punishments", punishments}});
    EXPECT_TRUE(page->getRequestButton()->getIsEnabled());
    ASSERT_EQ(page->getList()->getListSize(), 2);
    EXPECT_EQ(GUIUserPunishment::punishmentText(punishments.at(3)),
              "<b>Причина наказания:</b> " + escaped("<b>") +
                  "\n<b>Тип наказания:</b>Тюрьма\n<b>Сумма выкупа:</b> {real 500}\n"
                  "<b>Автор наказания:</b> Guard\n<b>Время наложения:</b> 04.10.2024 12:34");
    // rfind with position 0 tests whether the text starts with this part. A missing reason leaves
    // its label empty, and a buyout of 0 reads as no right to buy oneself out instead of a sum of
    // 0.
    EXPECT_EQ(GUIUserPunishment::punishmentText(punishments.at(4))
                  .rfind("<b>Причина наказания:</b> \n<b>Тип наказания:</b>\n<b>Без права на "
                         "выкуп.</b>\n",
                         0),
              0u)
        << "an unknown type shows nothing after its label";

    // The newest row has index 0, so index 1 is the first one added, punishment 3.
    auto entry = std::dynamic_pointer_cast<GUIUserPunishment>(page->getList()->getListItem(1));
    ASSERT_NE(entry, nullptr);
    entry->getUnsetButton()->getAction()();
    EXPECT_FALSE(entry->getUnsetButton()->getIsEnabled());
    commands = awaitSent(2);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(cmd(commands[1]), "unsetPunishment");
    EXPECT_EQ(static_cast<int>(commands[1]["id"]), 3);
    // Answers the lifting by the entry's own sequence number, which is separate from the page's
    // request number.
    reply(entry->getUnsetSeq(), true);
    ASSERT_EQ(screen->alerts.size(), 2u);
    EXPECT_EQ(screen->alerts[1].text, "С пользователя \"X\" снято наказание");
    EXPECT_EQ(sent().size(), 2u) << "asked again only when the alert closes";
    ASSERT_TRUE(screen->alerts[1].onClose);
    // The test closes the alert by hand by calling its callback. That sends the third command, and
    // the list is asked for anew instead of the row being removed locally.
    screen->alerts[1].onClose();
    commands = awaitSent(3);
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(cmd(commands[2]), "getPunishments");
}

TEST_F(ComplaintsPagesTest, APunishmentsPageWithoutTheRightSendsNothing) {
    allow({"guard"});
    auto page = GUIPunishmentPage::punishmentPage();
    show(*page);
    // The nick is filled in so that the missing right is the sole reason to refuse; with an empty
    // field the alert would be the one about the name.
    page->getNickEdit()->setString("X");
    page->onWidgetAction(page->getRequestButton().get(), 0, EvtWidgetPush, {});
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].text, "Недостаточно прав");
    // A request number of 0 means no request was ever made. The button stays enabled too, as no
    // answer will come to enable it again.
    EXPECT_EQ(page->getRequestSeq(), 0);
    EXPECT_TRUE(page->getRequestButton()->getIsEnabled());
}

} // namespace
