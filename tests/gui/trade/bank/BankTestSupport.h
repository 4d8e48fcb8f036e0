// The bank tests' fixture: the store fixture (money types "game" 1 and
// "real" 2) with the platform enumeration ("android" 4, "web" 1), a main
// GUI of 1600 × 1000 in its normal state, a recording screen for alerts, a
// game server peer on loopback entered through the shared sign-in, a set
// server clock, and the in-process JVM's billing stand-in driving the
// platform store through its real natives. Two collections: 30 of the
// items 501 and 502, 31 of item 503. The bonus badge's real-money icon is
// a 16 × 16 frame of the test atlas. Tables, settings, the player's money,
// loan and bonus, the store and the clock are put back in TearDown.
#pragma once

#include "gui/trade/StoreTestSupport.h"

#include "app/jni/JavaVmEnvironment.h"
#include "app/screen/ScreenPort.h"
#include "app/thread/Dispatcher.h"
#include "app/timer/ServerTime.h"
#include "gui/controls/PlayerPurse.h"
#include "messages/records/UserInfoRecords.h"
#include "network/NetworkTestSupport.h"
#include "network/game/MorvikServer.h"
#include "network/store/MorvikStore.h"
#include "peers/HttpGamePeer.h"
#include "platform/render/SpriteFrameCache.h"
#include "support/RecordingScreen.h"
#include "support/TempDir.h"
#include "templates/AchievementTemplates.h"
#include "templates/FeatureSettings.h"
#include "templates/PaymentTemplates.h"
#include "user/UserVOImpl.h"
#include "world/ServerClock.h"

#include <jni.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace banktest {

using testing_support::object;

// Must match the "android" entry of the platform enumeration installed in SetUp; offer() uses it
// as the default platform.
constexpr int kAndroid = 4;
// Server time in seconds at which each test starts. Expiry times are written as kNow plus the
// seconds left, so expected countdown texts do not depend on the real clock.
constexpr double kNow = 1000000;

// The billing stand-in of java/, through plain JNI.
namespace billing {

// Fails the test on a Java exception and clears it.
inline void check(JNIEnv* e) {
    // Called after the Java calls because JNI allows very few functions while an exception is
    // pending, and releasing references is followed by more calls in later helpers. The failure is
    // not fatal, so the caller still gets to its cleanup.
    if (!e->ExceptionCheck()) return;
    e->ExceptionDescribe();
    e->ExceptionClear();
    ADD_FAILURE() << "Java exception in the billing stand-in";
}

inline jclass helperClass(JNIEnv* e) {
    // JNI wants slashes in the class name, not dots. The result is a local reference that the
    // caller deletes.
    return e->FindClass("com/tavrinel/emberholtandroid/billing/CombineBillingHelper");
}

inline void reset() {
    JNIEnv* e = testjvm::env();
    jclass cls = helperClass(e);
    e->CallStaticVoidMethod(cls, e->GetStaticMethodID(cls, "reset", "()V"));
    check(e);
    // Local references made from native code are freed by themselves only on return to Java or
    // when the thread detaches, so each helper here deletes its own.
    e->DeleteLocalRef(cls);
}

inline void answer(char const* method, bool value) {
    JNIEnv* e = testjvm::env();
    jclass cls = helperClass(e);
    jstring name = e->NewStringUTF(method);
    // JNI varargs are not checked by the compiler: the arguments must match the signature string
    // in order and type, here a String and a boolean.
    e->CallStaticVoidMethod(cls, e->GetStaticMethodID(cls, "answer", "(Ljava/lang/String;Z)V"),
                            name, jboolean(value));
    check(e);
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(cls);
}

inline int calls(char const* method) {
    JNIEnv* e = testjvm::env();
    jclass cls = helperClass(e);
    jstring name = e->NewStringUTF(method);
    // The count is kept in a local so that the exception check and the cleanup can run before
    // returning. After an exception the number means nothing, but the test has already failed.
    int const count = e->CallStaticIntMethod(
        cls, e->GetStaticMethodID(cls, "calls", "(Ljava/lang/String;)I"), name);
    check(e);
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(cls);
    return count;
}

inline std::optional<std::string> lastArg(char const* method) {
    JNIEnv* e = testjvm::env();
    jclass cls = helperClass(e);
    jstring name = e->NewStringUTF(method);
    // The generic object call returns a jobject, and the cast is valid because the signature
    // declares a String result.
    auto text = static_cast<jstring>(e->CallStaticObjectMethod(
        cls, e->GetStaticMethodID(cls, "lastArg", "(Ljava/lang/String;)Ljava/lang/String;"), name));
    check(e);
    std::optional<std::string> out;
    // A Java null becomes an empty optional, which keeps it distinct from an argument that was an
    // empty string.
    if (text) {
        char const* chars = e->GetStringUTFChars(text, nullptr);
        // The characters are copied into the string before they are released, as the pointer is
        // invalid afterwards.
        out = chars;
        e->ReleaseStringUTFChars(text, chars);
        e->DeleteLocalRef(text);
    }
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(cls);
    return out;
}

// The platform's end of initialisation, reported from a Java thread of its
// own, then handed over on the main thread.
inline void reportInit(int state) {
    JNIEnv* e = testjvm::env();
    jclass cls = helperClass(e);
    // The boolean result is dropped; only a Java exception fails the helper.
    e->CallStaticBooleanMethod(cls, e->GetStaticMethodID(cls, "reportInitComplete", "(I)Z"),
                               jint(state));
    check(e);
    e->DeleteLocalRef(cls);
    // Runs what the report queued for the main thread, so a test can check the outcome as soon as
    // this returns.
    Morvik::Thread::Dispatcher::getInstance().update();
}

inline void reportPrice(char const* productId, char const* price) {
    JNIEnv* e = testjvm::env();
    jclass cls = helperClass(e);
    jstring id = e->NewStringUTF(productId);
    jstring text = e->NewStringUTF(price);
    // The signature takes a third string and a float as well; they get fixed values, an empty text
    // and 1, since callers choose only the product and its price.
    jstring extra = e->NewStringUTF("");
    e->CallStaticBooleanMethod(
        cls,
        e->GetStaticMethodID(cls, "reportProductInfo",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;F)Z"),
        id, text, extra, jfloat(1));
    check(e);
    // The casts bring the different reference types to jobject, because a braced list in a range
    // loop needs a single type.
    for (jobject ref : {jobject(id), jobject(text), jobject(extra), jobject(cls)})
        e->DeleteLocalRef(ref);
    Morvik::Thread::Dispatcher::getInstance().update();
}

} // namespace billing

// The money entries read the player's reals through it, as in the app.
class UserPurse : public PlayerPurse {
public:
    // Both sums are read from the user on each call and not stored, so a change made by setReals()
    // is there at the next read without installing the purse again.
    int getMoney() const override { return World::sharedInstance().user().getMoney(); }
    int getReal() const override { return World::sharedInstance().user().getReal(); }
    int getBadges(int) const override { return 0; }
};

// Builds the whole surrounding of the bank window for each test and takes it down again. SetUp
// fills the world's tables, creates the GUI, signs in to the peer and leaves the bank closed with
// a store not yet started; tests then adjust the player or the settings, call readyStore() if they
// need it, and open the bank. Much of this is process-wide state, so whatever SetUp or a test
// installs has to be undone in TearDown.
class BankTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        if (IsSkipped()) return;
        // The source captures this fixture and reads `clock` on each call, so a test moves time by
        // assigning the field. TearDown must replace it before the fixture is destroyed.
        Morvik::ServerTime::setSource([this] { return clock; });
        PlayerPurse::install(purse);
        World& world = World::sharedInstance();
        world.setEnums(AmfMap<AmfMap<int>>(
            object({{"moneyType", object({{"game", storetest::kGame}, {"real", storetest::kReal}})},
                    {"platform", object({{"android", kAndroid}, {"web", 1}})}})));
        setTemplates(
            {object({{"id", 501}, {"title", "Перо"}}), object({{"id", 502}, {"title", "Камень"}}),
             object({{"id", 503}, {"title", "Ключ"}}), object({{"id", 900}, {"title", "Сундук"}})});
        world.setCollections(AmfLongMap<Template::Collection>(object({
            {"30",
             object(
                 {{"id", 30}, {"title", "Скидка"}, {"items", object({{"a", 501}, {"b", 502}})}})},
            {"31", object({{"id", 31}, {"title", "Сундук"}, {"items", object({{"a", 503}})}})},
        })));
        // Ties the two collections to their roles: 30 gives the 20 percent discount, 31 the bonus
        // chest holding item 900.
        setPaymentSettings(object({{"discountCollection", 30},
                                   {"discountDescription", "Скидка на реалы"},
                                   {"discountValue", 20},
                                   {"bonusCollection", 31},
                                   {"bonusDescription", "Сундук с наградой"},
                                   {"bonusItemTplId", 900}}));
        makeGui(1600, 1000);
        auto& frames = engine::SpriteFrameCache::shared();
        frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"),
                              "static/data/gui/icons/money/moneyRealBig.png");
        gui->setState(MainGUI::StateNormal);
        Morvik::Thread::Dispatcher::getInstance().updateMainThread();
        ScreenPort::install(screen);
        // Files written during a test go to its own temporary directory.
        engine::FileUtils::shared().setWritablePath(dir.str());
        // A failed sign-in leaves SetUp at once, with `bank` still null.
        ASSERT_TRUE(network_test::enterGame(peer, "c-112"));
        billing::reset();
        MorvikStore::purgeInstance();
        bank = slots().bank;
        ASSERT_TRUE(bank);
        drain();
    }
    void TearDown() override {
        // gtest runs TearDown even after a skipped or failed SetUp, so the bank may never have
        // been set.
        if (bank) bank->close();
        // The window is closed and released before the drain, and all of that before the tables it
        // shows are emptied below.
        bank.reset();
        drain();
        MorvikServer::shared()->reset(MorvikServer::ResetWithLogout);
        World& world = World::sharedInstance();
        auto& impl = world.user().getImpl();
        // The user object outlives the test, so each field that a bank test may write is put back
        // by hand. A new field written by tests belongs in this list too.
        impl.loan = Loan();
        impl.maxLoan = 0;
        impl.moneyBonus = UserMoneyBonus();
        impl.punishments = {};
        impl.real = 0;
        world.setPayments({});
        world.setCollections({});
        world.setPaymentSettings(PaymentSettings());
        MorvikStore::purgeInstance();
        MorvikStore::setPaymentsSource(nullptr, nullptr);
        billing::reset();
        ScreenPort::install({});
        // Takes the place of the time source that captured this fixture; left installed, it would
        // read a destroyed object.
        Morvik::Detail::installServerClock();
        PlayerPurse::install({});
        // The base goes last, since it was set up first and the steps above still use what it
        // provides.
        StoreTest::TearDown();
    }

    static void setPaymentSettings(core::Amf const& value) {
        World::sharedInstance().setPaymentSettings(PaymentSettings(value));
    }
    static void setOffers(std::vector<core::Amf> const& rows) {
        core::Amf table = object({});
        // Rows are keyed by their `bundleId`, so a later row with the same id replaces the earlier
        // one. An empty list leaves an empty table.
        for (core::Amf const& row : rows) table[static_cast<std::string>(row["bundleId"])] = row;
        World::sharedInstance().setPayments(AmfMap<Payment>(table));
    }
    static core::Amf offer(std::string const& bundleId, int amount, int price,
                           int moneyType = storetest::kReal, int platform = kAndroid) {
        // The image path is derived from the id: "gems" gives static/data/gui/bank/gems.png.
        return object({{"bundleId", bundleId},
                       {"amount", amount},
                       {"price", price},
                       {"moneyType", moneyType},
                       {"platform", platform},
                       {"imageBg", "static/data/gui/bank/" + bundleId + ".png"}});
    }
    // The store started and the platform's answer handed over.
    static void readyStore(int state = 1) {
        // The store has to be started before the platform reports, so that there is an instance
        // waiting for the answer.
        MorvikStore::sharedInstance().initStore();
        billing::reportInit(state);
    }
    void setSetting(std::string const& key, core::Amf const& value) {
        // The settings are rebuilt from these two base entries on each call, so a second call
        // drops the key set by the first.
        core::Amf settings = object({{"globalStoreNpc", storetest::kGlobalNpc}, {"levelCap", 80}});
        settings[key] = value;
        World::sharedInstance().setSettings(Settings(settings));
    }
    // The bonus as the server sends it, through the player's user info.
    static void setBonus(int percent, double expireTime, int limit = 0) {
        World::sharedInstance().user().onMessage(std::make_shared<UserInfo>(object(
            {{"evt", "userInfo"},
             {"moneyBonus",
              object({{"bonus", percent}, {"expireTime", expireTime}, {"limit", limit}})}})));
    }
    // Writes the field only and raises no event. A page that is already open needs EvtUserChanged
    // to show the new sum.
    static void setReals(int reals) { World::sharedInstance().user().getImpl().real = reals; }

    // Frames of the game, of Model and of the widgets.
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) {
            network_test::frame();
            step();
        }
    }
    void openBank() {
        // Events raised by opening are delivered first, then one step lets the widgets settle
        // before a test looks at them.
        bank->open();
        drain();
        step();
    }
    std::vector<core::Amf> sent(std::string const& name) const {
        // Returns what the peer has received under that name since sign-in. Nothing is consumed,
        // so tests compare running totals.
        return network_test::commandsNamed(peer, name);
    }
    std::vector<core::Amf> await(std::string const& name, std::size_t count = 1) {
        // `count` is a total and not a number of new commands: if one had arrived earlier, waiting
        // for 1 returns at once. A timeout fails the test but still returns the list, which may
        // then be shorter than `count`.
        EXPECT_TRUE(network_test::runUntil([&] { return sent(name).size() >= count; })) << name;
        return sent(name);
    }

    // Server time as the code under test sees it. It stands still until a test changes it.
    double clock = kNow;
    std::shared_ptr<UserPurse> purse = std::make_shared<UserPurse>();
    testing_support::TempDir dir;
    peers::HttpGamePeer peer;
    // Shared with ScreenPort, which TearDown empties; tests read the recorded alerts from here.
    std::shared_ptr<testing_support::RecordingScreen> screen =
        std::make_shared<testing_support::RecordingScreen>();
    // Taken from the GUI's slots in SetUp and released in TearDown. It is the same window through
    // the whole test, opened and closed as often as needed.
    std::shared_ptr<GUIBank> bank;
};

} // namespace banktest
