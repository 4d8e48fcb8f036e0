// The keepers' and moderators' tests' fixture: the player line fixture (main
// GUI in its normal state with the chat panel, a game peer on loopback, the
// recording screens, the Java stand-in) with a server clock the test sets,
// a time-zone offset of one hour and a question lifetime of ten minutes.
// Tickets and complaints are put into the player state directly; the pages
// are sized and loaded as their sheet would. Everything is put back.
#pragma once

#include "gui/chat/ChatUserTestSupport.h"

#include "app/bus/Model.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/GUIPropertyPage.h"
#include "messages/records/PartyRecords.h"
#include "messages/records/UserInfoParts.h"
#include "support/HeardEvents.h"
#include "templates/FeatureSettings.h"
#include "user/UserVOImpl.h"
#include "world/ServerClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace socialtest {

using namespace chatusertest;

// 12:34:56 on the shown clock (the offset adds an hour).
constexpr double kNoon = 11 * 3600 + 34 * 60 + 56;
constexpr double kTtl = 600;

class SocialTest : public ChatUserTest {
protected:
    void SetUp() override {
        ChatUserTest::SetUp();
        if (IsSkipped()) return;
        Morvik::ServerTime::setSource([this] { return now; });
        World& world = World::sharedInstance();
        world.setConfig(object({{"settings", object({{"timezoneOffset", 3600}})}}));
        world.setPartySettings(PartySettings(object({{"mentorsTicketTTL", kTtl}})));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            Morvik::Detail::installServerClock();
            UserVO& me = World::sharedInstance().user();
            me.getImpl().tickets.clear();
            me.getImpl().complaints.clear();
            me.getImpl().mentors.clear();
            me.getImpl().invis = false;
            World::sharedInstance().setConfig(core::Amf());
        }
        ChatUserTest::TearDown();
    }
    static UserVO& me() { return World::sharedInstance().user(); }
    // The player's access record with just these rights.
    static void allow(std::vector<std::string> const& rights) {
        core::Amf access = object({});
        for (auto const& right : rights) access[right] = true;
        me().getImpl().access = AccessType(access);
    }
    static core::Amf person(std::string const& nick, int kind = 1) {
        return object({{"nick", nick}, {"kind", kind}});
    }
    // A question asked `age` seconds before now.
    void addTicket(int id, std::string const& nick, std::string const& msg, double age = 0,
                   std::string const& reporter = "") {
        World::sharedInstance().user().getImpl().tickets[id] = TicketData(
            object({{"id", id},
                    {"user", person(nick)},
                    {"reporter", person(reporter, 2)},
                    {"msg", msg},
                    {"time", now - age},
                    {"key", "k" + std::to_string(id)}}));
    }
    // The page as its sheet shows it.
    template <class Page> static void show(Page& page, int width = 1000, int height = 600) {
        page.setWidthAndHeight(width, height);
        page.onLoad();
    }
    static void push(GUIWidget& delegate, GUIWidget* button, int eventId = 0) {
        delegate.onWidgetAction(button, eventId, EvtWidgetPush, {});
    }
    static void reply(int seq, bool status) {
        Model::sharedInstance()->dispatchEvent(Evt(17), {{"seq", seq}, {"status", status}});
    }

    double now = 20000 * 86400.0 + kNoon;
};

} // namespace socialtest
