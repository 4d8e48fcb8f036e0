// The collections tests' fixture: the store fixture (global store NPC 9,
// money types "game" 1 and "real" 2, qualities 1 green and 2 black) with a
// main GUI of 1600 × 1000 in its normal state, a game server peer on
// loopback entered through the shared sign-in, a set server clock, TZ=UTC,
// the recording screen for alerts, and helpers for collection tables, item
// templates, offers and the bag. Everything is put back in TearDown.
#pragma once

#include "gui/trade/StoreTestSupport.h"

#include "app/thread/Dispatcher.h"
#include "app/timer/ServerTime.h"
#include "messages/records/NpcStoreRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "peers/HttpGamePeer.h"
#include "support/RecordingScreen.h"
#include "support/TempDir.h"
#include "templates/AchievementTemplates.h"
#include "templates/FeatureSettings.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace collectionstest {

using testing_support::object;
using namespace storetest;

constexpr double kNow = 1000000;

class CollectionsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (IsSkipped()) return;
        char const* tz = std::getenv("TZ");
        savedTz_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        tzset();
        Morvik::ServerTime::setSource([] { return kNow; });
        makeGui(1600, 1000);
        gui->setState(MainGUI::StateNormal);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        engine::FileUtils::shared().setWritablePath(dir.str());
        ASSERT_TRUE(network_test::enterGame(peer, "c-5"));
    }
    void TearDown() override {
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        World& world = World::sharedInstance();
        world.setCollections({});
        world.setCollectionTypes({});
        world.setPaymentSettings(PaymentSettings());
        Morvik::ServerTime::setSource({});
        if (savedTz_)
            setenv("TZ", savedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        StoreTest::TearDown();
    }

    // Collections by id: {"id", "collectionType", "items", ...}.
    static void setCollections(std::vector<core::Amf> const& rows) {
        core::Amf table = object({});
        for (auto const& row : rows) table[std::to_string(static_cast<int>(row["id"]))] = row;
        World::sharedInstance().setCollections(AmfLongMap<Template::Collection>(table));
    }
    static void setTypes(std::vector<core::Amf> const& rows) {
        core::Amf table = object({});
        for (auto const& row : rows) table[std::to_string(static_cast<int>(row["id"]))] = row;
        World::sharedInstance().setCollectionTypes(AmfLongMap<Template::CollectionType>(table));
    }
    // "items" of one unit each, keyed "0", "1", ...
    static core::Amf items(std::vector<int> const& tplIds) {
        core::Amf out = object({});
        for (std::size_t i = 0; i < tplIds.size(); ++i) out[std::to_string(i)] = tplIds[i];
        return out;
    }
    static core::Amf held(std::string const& id, int tplId, int count,
                          std::string const& place = "bag") {
        return object({{"id", id}, {"itemTplId", tplId}, {"place", object({{place, count}})}});
    }
    // Plain templates of kind 1 ("quality" 1 unless given).
    static void setPlainTemplates(std::vector<int> const& ids, int quality = 1, int level = 0) {
        std::vector<core::Amf> tpls;
        for (int const id : ids)
            tpls.push_back(
                object({{"id", id}, {"kindId", 1}, {"quality", quality}, {"level", level}}));
        setTemplates(tpls);
    }
    // The commands of that name the peer took since entering.
    std::vector<core::Amf> sent(std::string const& name) const {
        return network_test::commandsNamed(peer, name);
    }
    std::vector<core::Amf> await(std::string const& name, std::size_t count = 1) const {
        EXPECT_TRUE(network_test::runUntil([&] { return sent(name).size() >= count; })) << name;
        return sent(name);
    }
    static void push(GUIWidget& widget, int tag = 0) {
        widget.onWidgetAction(&widget, tag, EvtWidgetPush, {});
        Morvik::Thread::Dispatcher::getInstance().update();
    }

    testing_support::TempDir dir;
    peers::HttpGamePeer peer;

private:
    std::optional<std::string> savedTz_;
};

} // namespace collectionstest
