// The money display's tables, the number pad's keys and events, its keyboard
// bridge on the keyboard stand-in, MainGUI::showNumpad's placement and the
// money entry's round trip through the pad (caps by the player's purse,
// premium results, the wheel).
#include "gui/controls/ControlsTestSupport.h"
#include "gui/controls/GUIInputNumber.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUINumpad.h"
#include "gui/controls/PlayerPurse.h"
#include "gui/main/MainGUI.h"
#include "gui/richtext/GUIMoneyLabel.h"

#include "app/bus/EventRead.h"
#include "app/bus/Model.h"
#include "gui/core/GUIRoot.h"
#include "platform/text/SoftKeyboard.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// What Model delivered, in order: the code and the "name" of the payload.
struct Recorder : EventListener {
    // A "-" marks a payload without a string "name", which keeps it apart from an empty name such
    // as the one in the first EvtNumpadEnd below.
    std::vector<std::pair<int, std::string>> seen;
    // Filled in step with seen, so payloads[i] belongs to seen[i]. A test that uses both by index
    // has to clear both.
    std::vector<EventData> payloads;
    // Model gets a plain pointer to this object, so the destructor has to remove the same codes
    // again; codes_ keeps the list for that.
    explicit Recorder(std::initializer_list<Evt> codes) : codes_(codes) {
        for (Evt evt : codes_) Model::sharedInstance()->addEventListener(evt, this);
    }
    ~Recorder() override {
        for (Evt evt : codes_) Model::sharedInstance()->removeEventListener(evt, this);
    }
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        seen.emplace_back(evt, getEventData<std::string>(data, "name", "-"));
        payloads.push_back(data);
    }
    std::vector<Evt> codes_;
};

// A purse whose amounts a test changes directly, even after it is installed, because the fixture
// holds the same object. Badge counts are 0 for whatever id is asked, hence the zeros in the badge
// texts of the label test.
struct FixedPurse : PlayerPurse {
    int money = 0, real = 0;
    int getMoney() const override { return money; }
    int getReal() const override { return real; }
    int getBadges(int) const override { return 0; }
};

// Gives a test a main GUI of 1000 by 600, installed as the GUI root, and a FixedPurse as the
// player's purse. Scheduled events wait in Model until drain() is called, so a test can tell what
// was sent at once from what was queued.
class MoneyNumpadTest : public guitest::ControlsTest {
protected:
    // The base fixture may skip the test, and then nothing here is built. Model is cleared before
    // the GUI exists, so the new widgets start with nothing left over.
    void SetUp() override {
        ControlsTest::SetUp();
        if (IsSkipped()) return;
        Model::sharedInstance()->clear();
        gui = MainGUI::create();
        gui->setWidthAndHeight(1000, 600);
        // The dialogs exist in play.
        gui->setState(MainGUI::StateNormal);
        GUIRoot::install(gui);
        scene->addChild(gui);
        purse = std::make_shared<FixedPurse>();
        PlayerPurse::install(purse);
    }
    // GoogleTest calls this after a skipped SetUp() too, when gui is still null. The GUI goes
    // before Model is cleared, so events queued while it is taken down don't last into the next
    // test.
    void TearDown() override {
        PlayerPurse::install({});
        if (gui) scene->removeChild(gui);
        gui.reset();
        Model::sharedInstance()->clear();
        ControlsTest::TearDown();
    }
    static void drain() { Model::sharedInstance()->update(0); }
    GUINumpad& pad() { return *gui->getNumpad(); }
    std::string shown() { return pad().getDisplay()->getValue(); }

    std::shared_ptr<MainGUI> gui;
    std::shared_ptr<FixedPurse> purse;
};

static std::vector<std::string> parts(GUIMoney const& money) {
    return {money.getPartText(GUIMoney::Gold), money.getPartText(GUIMoney::Silver),
            money.getPartText(GUIMoney::Bronze), money.getPartText(GUIMoney::Real)};
}

TEST_F(MoneyNumpadTest, MoneyTables) {
    auto money = GUIMoney::createMoneyWithSize(false, false, {});
    struct Case {
        int amount;
        bool compact;
        std::vector<std::string> shown;
        bool goldSpacer, silverSpacer;
    };
    // An amount counts bronze, with 100 bronze to a silver and 100 silver to a gold: 1234567 is
    // 123, 45 and 67. Compact mode drops empty parts, so 10003 shows 1 and 3, but 0 keeps a bronze
    // 0. Spacer 0 goes with the silver text and spacer 1 with the bronze text: for 500 the first
    // is visible though there is no gold before it.
    Case const cases[] = {
        {1234567, false, {"123", "45", "67", ""}, true, true},
        {1234567, true, {"123", "45", "67", ""}, true, true},
        {500, true, {"", "5", "", ""}, true, false},
        {10003, true, {"1", "", "3", ""}, false, true},
        {50000, true, {"5", "", "", ""}, false, false},
        {0, true, {"", "", "0", ""}, false, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << (c.compact ? " compact" : ""));
        money->setMoney(c.amount, c.compact);
        EXPECT_EQ(parts(*money), c.shown);
        // The enumerator also serves as the index into shown, so Gold, Silver and Bronze have to
        // keep the values 0, 1 and 2.
        for (auto part : {GUIMoney::Gold, GUIMoney::Silver, GUIMoney::Bronze})
            EXPECT_EQ(money->getIcon(part)->getIsVisible(), !c.shown[part].empty());
        EXPECT_EQ(money->getSpacer(0)->getIsVisible(), c.goldSpacer);
        EXPECT_EQ(money->getSpacer(1)->getIsVisible(), c.silverSpacer);
        EXPECT_FALSE(money->getIcon(GUIMoney::Real)->getIsVisible());
        EXPECT_EQ(money->getMoney(), c.amount);
    }

    struct RealCase {
        int amount;
        std::string text;
        int back;
    };
    // Premium amounts are in hundredths. Zeros at the end go, so 1250 gives 12.5 and 1200 gives
    // 12, while the inner zero of 12.05 stays. A negative amount becomes 0, in the text and in
    // getReal().
    RealCase const reals[] = {{1200, "12", 1200},    {1205, "12.05", 1205}, {1250, "12.5", 1250},
                              {1234, "12.34", 1234}, {-5, "0", 0},          {553, "5.53", 553}};
    for (RealCase const& c : reals) {
        SCOPED_TRACE(c.amount);
        money->setReal(c.amount);
        EXPECT_EQ(parts(*money), (std::vector<std::string>{"", "", "", c.text}));
        EXPECT_EQ(money->getReal(), c.back);
        EXPECT_TRUE(money->getIcon(GUIMoney::Real)->getIsVisible());
        EXPECT_FALSE(money->getSpacer(0)->getIsVisible());
    }
    money->minimizeWidth();
    EXPECT_EQ(money->getSpacer(0)->getString(), " ") << "premium mode is left alone";

    money->setMoney(1234567, false);
    money->minimizeWidth();
    EXPECT_EQ(money->getSpacer(0)->getString(), ".");
    EXPECT_EQ(money->getSpacer(1)->getString(), ".");
    EXPECT_TRUE(money->getIcon(GUIMoney::Gold)->getIsVisible());
    EXPECT_FALSE(money->getIcon(GUIMoney::Silver)->getIsVisible());
    EXPECT_FALSE(money->getIcon(GUIMoney::Bronze)->getIsVisible());
    money->setMoney(1234567, false);
    EXPECT_EQ(money->getSpacer(0)->getString(), " ") << "setMoney restores the spacers";

    money->hideBronze = true;
    money->setMoney(1234567, false);
    EXPECT_EQ(parts(*money), (std::vector<std::string>{"123", "45", "", ""}));
    EXPECT_FALSE(money->getSpacer(1)->getIsVisible());

    money->setMaxAmount(1000);
    money->setReal(5000);
    EXPECT_EQ(money->getPartText(GUIMoney::Real), "10");
    purse->real = 2500;
    // The purse's 2500 now takes the place of the fixed cap: 10000 is cut to 25 whole units and
    // not to the 10 of the earlier limit.
    money->setMaxHeroMoney(true);
    money->setReal(10000);
    EXPECT_EQ(money->getPartText(GUIMoney::Real), "25");
}

TEST_F(MoneyNumpadTest, TheSpacersBetweenThePartsAreABlankWide) {
    // A font of its own, in which every character moves the pen 6 pixels.
    std::string const font = "static/data/font/money_spacers.fnt";
    std::string fnt = "info face=\"Spacers\" size=10\ncommon lineHeight=10 base=8 scaleW=32 "
                      "scaleH=8 pages=1 packed=0\npage id=0 file=\"font.png\"\n";
    // The blank has no picture, width 0, but the same advance of 6 as the digits and the dot, so
    // its width has to come from the advance.
    for (char c : std::string("0123456789. "))
        fnt += "char id=" + std::to_string(int(c)) + " x=0 y=0 width=" + (c == ' ' ? "0" : "6") +
               " height=8 xoffset=0 yoffset=0 xadvance=6 page=0 chnl=15\n";
    std::filesystem::path const file =
        std::filesystem::path(engine::FileUtils::shared().getPackagePath()) / "assets" / font;
    std::ofstream(file) << fnt;
    // Deletes the font file when the test ends, also when ASSERT_GT below returns early.
    struct Removed {
        std::filesystem::path file;
        ~Removed() { std::filesystem::remove(file); }
    } const removed{file};
    TextDecoration decoration;
    decoration.setFontFace(font);
    auto money = GUIMoney::createMoneyWithDecoration(false, decoration);
    // The width of a one-digit label serves as the measure in place of the number 6, so the check
    // holds at whatever scale labels are drawn.
    int const glyph = GUILabel::labelWithString("0", font, 0, 0, false)->getWidth();
    ASSERT_GT(glyph, 0);

    money->setMoney(1234567, false);
    EXPECT_EQ(money->getSpacer(0)->getWidth(), glyph);
    EXPECT_EQ(money->getSpacer(1)->getWidth(), glyph);
    money->minimizeWidth();
    EXPECT_EQ(money->getSpacer(0)->getWidth(), glyph) << "the dot in its place";
    money->setMoney(1234567, false);
    EXPECT_EQ(money->getSpacer(1)->getWidth(), glyph) << "and the blank back";
}

TEST_F(MoneyNumpadTest, PadKeysAndTheEventsOfOneUse) {
    Recorder recorder{EvtNumpadResult, EvtNumpadEnd, EvtWindowClosed, EvtWindowOpened};
    gui->showNumpad("money", "Amount", "", 250, 99, {500, 300});
    EXPECT_TRUE(pad().isOpen());
    EXPECT_EQ(recorder.seen, (decltype(recorder.seen){{EvtNumpadEnd, ""}}))
        << "the previous (empty) caller's use ends at once";
    EXPECT_EQ(pad().getValue(), 99) << "the start is clamped to the maximum";
    EXPECT_EQ(pad().getDisplay()->getFontOpacity(), 128);
    // The first digit replaces the dimmed start value and later ones are appended: 1, then 12. The
    // 3 is dropped, so 12 stays.
    for (int key : {1, 2, 3}) pad().onKeyCode(key);
    EXPECT_EQ(shown(), "12") << "123 is over the maximum";
    EXPECT_EQ(pad().getDisplay()->getFontOpacity(), 255);
    // Delivers what opening the pad queued before the lists are emptied; otherwise those events
    // would mix with the ones from OK.
    drain();
    recorder.seen.clear();
    recorder.payloads.clear();
    pad().onKeyCode(GUINumpad::KeyOk);
    drain();
    // The value has to come before the end of use, because a caller such as GUIMoney stops
    // listening at EvtNumpadEnd and would miss a later result.
    ASSERT_EQ(recorder.seen,
              (decltype(recorder.seen){
                  {EvtNumpadResult, "money"}, {EvtWindowClosed, "-"}, {EvtNumpadEnd, "money"}}));
    EXPECT_EQ(getEventData<int>(recorder.payloads[0], "value", -1), 12);
    EXPECT_EQ(getEventData<std::string>(recorder.payloads[1], "module", ""), "numpad");
    EXPECT_FALSE(pad().isOpen());

    // OK at once reports the clamped start.
    recorder.seen.clear();
    recorder.payloads.clear();
    gui->showNumpad("money", "Amount", "", 250, 99, {500, 300});
    pad().onKeyCode(GUINumpad::KeyOk);
    drain();
    ASSERT_FALSE(recorder.payloads.empty());
    int const* value = nullptr;
    // Nothing was drained between opening and OK, so the result need not be the first payload; the
    // loop stops at the first one with an int "value". p is a reference because the pointer found
    // is used after the loop.
    for (auto const& p : recorder.payloads)
        if ((value = findEventData<int>(p, "value"))) break;
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, 99);

    // A second caller takes the pad over: the first hears 367 before the
    // call returns.
    gui->showNumpad("first", "Amount", "", 5, 0, {500, 300});
    drain();
    recorder.seen.clear();
    gui->showNumpad("second", "Amount", "", 5, 0, {500, 300});
    EXPECT_EQ(recorder.seen, (decltype(recorder.seen){{EvtNumpadEnd, "first"}}));

    struct Case {
        int start, maximum;
        std::vector<int> keys;
        std::string display;
        int value;
    };
    // With maximum 0 the limit is 1000000. Passing it sets the display to that limit instead of
    // dropping the digit: six nines give 999999 and the seventh gives 1000000. A 0 typed first
    // neither replaces the start nor begins a number, so 250 stays 250, and delete, 0, 5 gives 5.
    // Delete clears an untouched start as a whole, and an empty display counts as 0.
    Case const cases[] = {
        {250, 0, {7}, "7", 7},
        {250, 0, {7, 7}, "77", 77},
        {250, 0, {GUINumpad::KeyDelete}, "", 0},
        {250, 0, {0}, "250", 250},
        {250, 0, {GUINumpad::KeyDelete, 0, 5}, "5", 5},
        {250, 0, {4, GUINumpad::KeyDelete}, "", 0},
        {999999, 0, {GUINumpad::KeyDelete, 9, 9, 9, 9, 9, 9, 9}, "1000000", 1000000},
        {1, 0, {1, 0, 0, 0, 0, 0, 0, 5}, "1000000", 1000000},
        {0, 5000000, {}, "0", 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " max " << c.maximum);
        pad().initWith("T", "", c.start, c.maximum, "table");
        for (int key : c.keys) pad().onKeyCode(key);
        EXPECT_EQ(shown(), c.display);
        EXPECT_EQ(pad().getValue(), c.value);
    }
    pad().initWith("T", "", 0, 5000000, "table");
    EXPECT_EQ(pad().getMaximum(), 1000000);

    // Key events: a missing or mistyped "code" changes nothing.
    pad().initWith("T", "", 3, 0, "table");
    pad().onEvent(EvtNumpadKey, nullptr, {});
    pad().onEvent(EvtNumpadKey, nullptr, {{"code", std::string("4")}});
    EXPECT_EQ(shown(), "3");
    pad().onEvent(EvtNumpadKey, nullptr, {{"code", 4}});
    EXPECT_EQ(shown(), "4");
}

// A fixed-size field has its size before its skin is added: the skin spans
// the width at its own height and follows a resize; unframed, the node has
// the size given.
TEST_F(MoneyNumpadTest, AFixedSizeFieldsSkinSpansItsWidthAndFollowsAResize) {
    auto& frames = engine::SpriteFrameCache::shared();
    for (char const* s :
         {"BL.png", "B.png", "BR.png", "L.png", "C.png", "R.png", "TL.png", "T.png", "TR.png"})
        frames.addSpriteFrame(frames.spriteFrameByName(std::string("skin") + s),
                              std::string("static/data/gui/tilesets/general/edit_fields/"
                                          "edit_small_normal_") +
                                  s);
    for (bool framed : {true, false}) {
        SCOPED_TRACE(framed ? "framed" : "unframed");
        auto field = GUIInputNumber::inputNumber(
            engine::Size{120.7f, 40}, "static/data/font/normal.fnt", {255, 255, 255}, framed);
        auto const skin = field->getTileset(0);
        ASSERT_EQ(bool(skin), framed);
        int const height = skin ? skin->getTilesetHeight() : 40;
        ASSERT_GT(height, 0);
        // The fraction of 120.7 is cut off, not rounded. In height the framed field takes the
        // skin's own height in place of the 40 asked for.
        EXPECT_EQ(field->getWidth(), 120);
        EXPECT_EQ(field->getHeight(), height);
        EXPECT_EQ(field->getContentSize().width, 120);
        EXPECT_EQ(field->getContentSize().height, float(height));
        if (skin) {
            EXPECT_EQ(skin->getContentSize().width, 120);
            EXPECT_EQ(skin->getContentSize().height, float(height));
        }
        field->setWidth(200);
        EXPECT_EQ(field->getContentSize().width, 200);
        if (skin) {
            EXPECT_EQ(skin->getContentSize().width, 200);
            EXPECT_EQ(skin->getContentSize().height, float(height));
        }
    }
}

TEST_F(MoneyNumpadTest, KeyboardBridgeTypesIntoThePad) {
    // The pad takes ownership of the bridge. It is set before showNumpad() because opening the pad
    // is what brings up the keyboard.
    pad().setKeyboardBridge(std::make_unique<GUINumpadIMEDelegate>());
    Recorder recorder{EvtNumpadResult};
    gui->showNumpad("count", "How many", "", 1, 0, {500, 300});
    ASSERT_TRUE(engine::SoftKeyboard::isShown());
    EXPECT_EQ(engine::SoftKeyboard::getShownText(), "");
    engine::SoftKeyboard::type("4");
    // Not a digit, so it is dropped. The 4 has already replaced the start value 1, which is why
    // the display reads 42 and not 142.
    engine::SoftKeyboard::type("x");
    engine::SoftKeyboard::type("2");
    EXPECT_EQ(shown(), "42");
    engine::SoftKeyboard::backspace();
    EXPECT_EQ(shown(), "4");
    engine::SoftKeyboard::pressReturn();
    drain();
    ASSERT_EQ(recorder.payloads.size(), 1u);
    EXPECT_EQ(getEventData<int>(recorder.payloads[0], "value", -1), 4);
    EXPECT_FALSE(engine::SoftKeyboard::isShown()) << "closing detaches the bridge";
}

TEST_F(MoneyNumpadTest, ShowNumpadPlacesThePadByThePoint) {
    int const w = pad().getWidth(), h = pad().getHeight();
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);
    struct Case {
        engine::Point point;
        int left, bottom;
    };
    int const m = int(XY(4)), g = int(XY(40));
    // In the upper half the pad hangs from its top row, XY(40) under the
    // point and no lower than XY(4) over the bottom edge.
    auto hanging = [&](int y) { return std::max(y - g, m + h) - h + 1; };
    // The GUI is 600 high, so the points at 320, 550 and 580 lie in the upper half and those at
    // 100 and 10 in the lower, where the pad's bottom goes g above the point. Sideways it is
    // centred on the point, then kept m inside the edges: x 0 gives left m, x 1000 gives 1000 - m
    // - w.
    Case const cases[] = {
        {{500, 100}, 500 - w / 2, 100 + g},
        {{500, 550}, 500 - w / 2, hanging(550)},
        {{0, 100}, m, 100 + g},
        {{1000, 580}, 1000 - m - w, hanging(580)},
        {{500, 10}, 500 - w / 2, 10 + g},
        {{500, 320}, 500 - w / 2, hanging(320)},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
        gui->showNumpad("p", "", "", 0, 0, c.point);
        EXPECT_EQ(pad().getLeft(), c.left);
        EXPECT_EQ(pad().getBottom(), c.bottom);
    }
}

// Runs a GUIMoney and the pad together: a push on a field opens the pad, and OK sends the result
// back through Model. changes counts the calls of the change callback.
TEST_F(MoneyNumpadTest, MoneyEntryThroughThePad) {
    int changes = 0;
    auto money = GUIMoney::createMoneyWithSize(false, true, [&] { ++changes; });
    gui->addWidget(money);
    money->setMoney(0, false);
    purse->money = 1234567;
    money->setMaxHeroMoney(true);

    money->onWidgetAction(money->getField(GUIMoney::Gold).get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(pad().isOpen());
    EXPECT_EQ(pad().getCallerName(), "money");
    // The cap is in whole gold: 1234567 / 10000 is 123. The pad works in units of the pushed
    // field, so the 5 typed below comes back as 5 * 10000 = 50000.
    EXPECT_EQ(pad().getMaximum(), 123);
    pad().onKeyCode(5);
    pad().onKeyCode(GUINumpad::KeyOk);
    drain();
    EXPECT_EQ(money->getMoney(), 50000);
    EXPECT_EQ(changes, 1);
    // After 367 the widget no longer follows the pad.
    Model::sharedInstance()->scheduleEvent(EvtNumpadResult, {{"name", "money"}, {"value", 9}});
    drain();
    EXPECT_EQ(money->getMoney(), 50000);

    // Premium: a pad result of 7 is whole units.
    money->setMaxHeroMoney(false);
    money->setReal(0);
    money->onWidgetAction(money->getField(GUIMoney::Real).get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(pad().getCallerName(), "real");
    EXPECT_EQ(pad().getMaximum(), 200000);
    // A result without "value" is dropped.
    Model::sharedInstance()->scheduleEvent(EvtNumpadResult, {{"name", "real"}});
    drain();
    EXPECT_EQ(money->getReal(), 0);
    pad().onKeyCode(7);
    pad().onKeyCode(GUINumpad::KeyOk);
    drain();
    EXPECT_EQ(money->getReal(), 700);

    // The wheel: limits hold at both ends, the callback runs each time.
    money->setMoney(99, false);
    changes = 0;
    auto* bronze = money->getField(GUIMoney::Bronze).get();
    // The last member gives the turn, 1 up and -1 down. Bronze ends at 99, so a step up leaves it
    // there.
    money->onWidgetAction(bronze, 0, EvtWidgetWheel, {0, 0, 1});
    EXPECT_EQ(bronze->getValue(), "99");
    money->setMoney(0, false);
    money->onWidgetAction(bronze, 0, EvtWidgetWheel, {0, 0, -1});
    EXPECT_EQ(bronze->getValue(), "0");
    money->onWidgetAction(bronze, 0, EvtWidgetWheel, {0, 0, 1});
    EXPECT_EQ(bronze->getValue(), "1");
    // Three wheel turns make three calls, though the first two leave the field at its limit. The
    // setMoney(0) between them adds none.
    EXPECT_EQ(changes, 3);

    // A cap computed as 0 allows only 0: no step up, no pad.
    purse->money = 9999;
    money->setMaxHeroMoney(true);
    pad().close();
    auto* gold = money->getField(GUIMoney::Gold).get();
    money->onWidgetAction(gold, 0, EvtWidgetWheel, {0, 0, 1});
    EXPECT_EQ(gold->getValue(), "0");
    money->onWidgetAction(gold, 0, EvtWidgetPush, {});
    EXPECT_FALSE(pad().isOpen());

    // A read-only display ignores its fields.
    auto readOnly = GUIMoney::createMoneyWithSize(true, false, {});
    readOnly->onWidgetAction(readOnly->getField(GUIMoney::Gold).get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(pad().isOpen());
}

} // namespace

namespace {

// The label builds a markup text from the purse and rereads the purse on EvtUserChanged while it
// is open.
TEST_F(MoneyNumpadTest, MoneyLabelShowsThePlayersPartsAndFollowsChanges) {
    purse->money = 1234567;
    purse->real = 250;
    auto label = GUIMoneyLabel::create(true, true);
    EXPECT_EQ(label->getView()->getText(), "{money 1234567}   {real 250}");
    // The ids are given as 5, 2 but shown in rising order.
    label->showBadges({5, 2});
    EXPECT_EQ(label->getView()->getText(),
              "{money 1234567}   {real 250}   {badge 2, 0}   {badge 5, 0}");
    label->hideBadges();
    gui->addWidget(label);
    // Closing and opening again has to leave the label following changes, which the new amount 7
    // below shows.
    label->close();
    label->open();
    purse->money = 7;
    Model::sharedInstance()->scheduleEvent(EvtUserChanged, {});
    drain();
    EXPECT_EQ(label->getView()->getText(), "{money 7}   {real 250}");
    label->close();
    purse->money = 8;
    Model::sharedInstance()->scheduleEvent(EvtUserChanged, {});
    drain();
    EXPECT_EQ(label->getView()->getText(), "{money 7}   {real 250}") << "closed: not followed";
    PlayerPurse::install({});
    auto without = GUIMoneyLabel::create(true, false);
    EXPECT_EQ(without->getView()->getText(), "") << "no player, no text";
}

} // namespace
