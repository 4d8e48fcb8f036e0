// The chat panel's staff buttons: who gets MOD, MTR or the question button,
// their counters, the strip's margin, what a push opens or refuses.
#include "gui/chat/ChatUserTestSupport.h"

#include "app/bus/Model.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/chat/GUIChatChannelTab.h"
#include "messages/records/NoticeEvents.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/UserInfoParts.h"
#include "templates/Settings.h"

#include <gtest/gtest.h>

namespace {

using namespace chatusertest;
using network_test::Recorder;
using StaffButton = Gui::Default::Button::Detail::ButtonWithTextImplFrame;

// Reads the buttons back from the panel's staff frame as captions and counters, after a test has
// written rights and records straight into the shared user. That user outlives the test, so
// TearDown clears the complaints, tickets, mentors and punishments before the base fixture runs
// its own.
class ChatStaffTest : public ChatUserTest {
protected:
    void TearDown() override {
        UserVO& me = World::sharedInstance().user();
        me.getImpl().complaints = {};
        me.getImpl().tickets = {};
        me.getImpl().mentors.clear();
        me.getImpl().punishments = {};
        ChatUserTest::TearDown();
    }
    std::vector<std::shared_ptr<StaffButton>> staffButtons() {
        std::vector<std::shared_ptr<StaffButton>> out;
        // Widgets of other types in the frame are passed over, and the order of the frame is kept,
        // so captions can be compared as a list.
        for (auto const& widget : panel().getStaffFrame()->getWidgets())
            if (auto button = std::dynamic_pointer_cast<StaffButton>(widget)) out.push_back(button);
        return out;
    }
    static std::string caption(StaffButton const& button) {
        return button.getLabel() ? button.getLabel()->getString() : std::string();
    }
    // The counter's text on a button; empty without one.
    static std::string counter(StaffButton const& button) {
        // A counter is recognised by its build: a pinned frame directly on the button with a label
        // inside. The first such label is taken; labels outside a pinned frame, such as a caption,
        // do not count.
        for (auto const& widget : button.getWidgets())
            if (auto frame = std::dynamic_pointer_cast<GUIFrame>(widget);
                frame && widget->getIsPined())
                for (auto const& inner : frame->getWidgets())
                    if (auto label = std::dynamic_pointer_cast<GUILabel>(inner))
                        return label->getString();
        return {};
    }
};

TEST_F(ChatStaffTest, StaffGetTheirButtonsWithCountersAndTheStripMakesRoom) {
    World& world = World::sharedInstance();
    UserVO& me = world.user();
    auto const& strip = panel().getChannelTabPanel();
    // Measured before any staff button exists; each case is compared with this value and not with
    // the one before it, so the width of buttons that went away must be given back.
    int const base = strip->getClientRight();
    struct Case {
        char const* what;
        std::function<void()> arrange;
        std::vector<std::string> captions;
        std::vector<std::string> counters;
    };
    // The cases build on each other, since nothing is reset between them. The three complaints and
    // the guard right carry over into the case with a mentor, and the last case drops the right
    // but keeps the mentor. The "mentors" setting also stays on from the second case, yet the
    // question button gives way to MTR.
    Case const cases[] = {
        {"nobody, no service", [] {}, {}, {}},
        {"the service for a plain player",
         [&] {
             world.setSettings(Settings(object({{"mentors", "1"}})));
         },
         {"Задать вопрос"},
         {""}},
        {"a moderator with three complaints",
         [&] {
             me.getImpl().access = AccessType(object({{"guard", true}}));
             for (char const* key : {"a", "b", "c"})
                 me.getImpl().complaints[key] = ComplaintData(object({{"msgTime", 5.0}}));
         },
         {"MOD"},
         {"3"}},
        {"a moderator who is a mentor too",
         [&] {
             me.getImpl().mentors = {BaseUser(object({{"nick", "sage"}}))};
         },
         {"MOD", "MTR"},
         {"3", ""}},
        {"a mentor only, whatever the service",
         [&] { me.getImpl().access = boost::none; },
         {"MTR"},
         {""}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        // The fields were written behind the panel's back, so it is told by hand to bring its
        // buttons up to date.
        panel().onUserInfo();
        std::vector<std::string> captions, counters;
        int width = 0;
        for (auto const& button : staffButtons()) {
            captions.push_back(caption(*button));
            counters.push_back(counter(*button));
            width += button->getWidth();
        }
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(counters, c.counters);
        EXPECT_EQ(strip->getClientRight(), base + width) << "the strip's margin grows by them";
    }
}

TEST_F(ChatStaffTest, APushOpensTheStaffModuleUnlessThePlayerIsPunished) {
    UserVO& me = World::sharedInstance().user();
    me.getImpl().access = AccessType(object({{"gameModerator", true}}));
    panel().onUserInfo();
    // The same button is used for both pushes and is not rebuilt when the punishment arrives, so
    // the refusal has to be decided at the moment of the push.
    auto buttons = staffButtons();
    ASSERT_EQ(buttons.size(), 1u);
    auto push = [&] {
        buttons[0]->onWidgetAction(buttons[0].get(), 0, EvtWidgetPush, {});
        drain();
    };
    Recorder heard(*Model::sharedInstance(), {EvtOpenModule});
    push();
    ASSERT_EQ(heard.of(EvtOpenModule).size(), 1u);
    EXPECT_EQ(getEventData<std::string>(heard.of(EvtOpenModule)[0], "module", ""), "admin");
    EXPECT_TRUE(screen->alerts.empty());

    // Forgets the first opening, so that an empty result below means the second push opened
    // nothing.
    heard.received.clear();
    // A single entry is enough to count as punished; this is confirmed before the push, so a
    // failure afterwards points at the button and not at the set-up.
    me.getImpl().punishments = AmfLongMap<PunishmentTpl>(object({{"1", object({{"id", 1}})}}));
    ASSERT_TRUE(me.isPunished());
    push();
    EXPECT_TRUE(heard.of(EvtOpenModule).empty()) << "the alert only";
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Сообщение");
    EXPECT_EQ(screen->alerts[0].text,
              "Модераторские функции недоступны, на Вас наложено наказание");
    EXPECT_TRUE(screen->alerts[0].closable);
    EXPECT_FALSE(screen->alerts[0].keep);
}

} // namespace
