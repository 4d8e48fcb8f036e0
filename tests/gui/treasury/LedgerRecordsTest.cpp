// The clan ledger's records: the filtering spread over frames (50 records a
// step, the report then one onDone), the day rows and the rows' fills and
// lines, the nick, date and kind filters, the sentences of the rows and the
// copy into the chat input.
#include "gui/treasury/LedgerTestSupport.h"

#include "app/text/Markup.h"
#include "app/text/Translate.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/chat/GUIChatPanel.h"

#include "app/text/FormatDate.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace treasurytest {
namespace {

using Provider = ClanChestProvider;
using Records = std::vector<std::unique_ptr<ClanLedgerRecord>>;

// Counts the resets the list hears and the onDone calls, in order.
struct Heard : CollectionChangesListener<int> {
    // The provider's onDone callback writes "done" into this same list, so one comparison checks
    // both the number of calls and their order.
    std::vector<std::string> calls;
    void onCollectionChanged(ChangeType type, std::vector<int> const&) override {
        // Any change other than a reset is logged as "other", so a row-by-row notification would
        // break the exact comparisons below.
        calls.push_back(type == ChangeReset ? "reset" : "other");
    }
};

// Each test gets a fresh provider that shows nothing until a test calls processRecord, because no
// frame loop drives the filtering here.
class LedgerRecordsTest : public LedgerTest {
protected:
    void SetUp() override {
        LedgerTest::SetUp();
        // A skip or fatal failure in the parent's SetUp only returns from that function, so it has
        // to be checked again before building on its state.
        if (IsSkipped() || HasFatalFailure()) return;
        provider = std::make_shared<Provider>(1000, [this] { heard.calls.push_back("done"); });
        provider->setListener(&heard);
    }
    // Filters to the end and gives the captions of the rows, records as
    // "hh:mm nick".
    std::vector<std::string> shown(Provider::Filter const& filter) {
        provider->filterRecords(filter);
        // Ten steps cover up to 500 records, far more than the tests here add. The steps after the
        // last record must leave the rows as they are.
        for (int i = 0; i < 10; ++i) provider->processRecord();
        std::vector<std::string> out;
        for (int i = 0; i < provider->getCount(); ++i) {
            auto const info = provider->info(i);
            // Day rows are dropped, so equal clock times in an expected list can belong to
            // different days.
            if (!info.isDayHeader) out.push_back(info.caption);
        }
        return out;
    }

    // Declared before the provider, so it is destroyed after it: the provider holds a plain
    // pointer to this listener and its callback writes here.
    Heard heard;
    std::shared_ptr<Provider> provider;
};

TEST_F(LedgerRecordsTest, RecordsAreExaminedFiftyAFrameThenReportedOnce) {
    Records list;
    // Noon keeps all 120 records, one second apart and newest first, within one day (12:00:00 back
    // to 11:58:01), so exactly one day row is expected.
    double const day = civilSeconds(2024, 3, 1, 12);
    for (int i = 0; i < 120; ++i) list.push_back(record(day - i, "Вася", kMoneyTo));
    provider->addRecords(std::move(list), {});
    EXPECT_TRUE(list.empty()) << "the records are taken over";
    EXPECT_EQ(provider->getCount(), 0) << "a new filter shows nothing by itself";

    std::vector<int> examined, rows;
    // The fourth frame has nothing left to examine. It is there to show that the report and onDone
    // are not repeated once the end was reached.
    for (int frame = 0; frame < 4; ++frame) {
        provider->processRecord();
        examined.push_back(provider->getNextRecord());
        rows.push_back(provider->getCount());
        // The first two frames stop at 50 and 100 of 120 records, so nothing may be reported yet.
        // The third reaches the end and reports.
        if (frame < 2) {
            EXPECT_TRUE(heard.calls.empty()) << "frame " << frame;
        }
    }
    EXPECT_EQ(examined, (std::vector<int>{50, 100, 120, 120}));
    // The day row counts as a row but not as an examined record: 50 records give 51 rows, 100 give
    // 101 and 120 give 121.
    EXPECT_EQ(rows, (std::vector<int>{51, 101, 121, 121})) << "one day row";
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"reset", "done"}));

    heard.calls.clear();
    // The records stay in the provider between filterings, so the same 120 are examined again from
    // index 0 and the first step gives 50 records plus the day row.
    provider->filterRecords({});
    provider->processRecord();
    EXPECT_EQ(provider->getCount(), 51) << "a new filtering starts again at the first record";

    provider->onClear();
    provider->clearRecords();
    // Forgets whatever the two clearing calls reported, so that the check below concerns only the
    // filtering of an empty list.
    heard.calls.clear();
    provider->filterRecords({});
    for (int i = 0; i < 3; ++i) provider->processRecord();
    EXPECT_EQ(provider->getCount(), 0);
    EXPECT_TRUE(heard.calls.empty()) << "no records: no report and no onDone";
    // With no rows, index 0 is already past the end; both it and a negative index must give a null
    // widget.
    EXPECT_FALSE(provider->get(0));
    EXPECT_FALSE(provider->get(-1));
}

TEST_F(LedgerRecordsTest, DaysGetTheirRowsAndTheRowsAlternateTheirFills) {
    Records list;
    list.push_back(record(civilSeconds(2024, 3, 2, 18, 5), "A", kMoneyTo));
    list.push_back(record(civilSeconds(2024, 3, 2, 9, 0), "B", kMoneyTo));
    // The day changes between this record and the one before it. Together with the 00:00 record
    // below, it checks that both edges of 1 March fall under the same day row.
    list.push_back(record(civilSeconds(2024, 3, 1, 23, 59), "C", kMoneyTo));
    list.push_back(record(civilSeconds(2024, 3, 1, 12, 30), "D", kMoneyTo));
    list.push_back(record(civilSeconds(2024, 3, 1, 0, 0), "E", kMoneyTo));
    provider->addRecords(std::move(list), {});
    provider->processRecord();
    // Five records on two days make seven rows: a day row at 0 and at 3, each followed by its
    // records.
    ASSERT_EQ(provider->getCount(), 7);

    struct Row {
        bool day, first;
        std::string caption;
    };
    Row const expected[] = {{true, false, "02.03.2024"}, {false, true, "18:05"},
                            {false, false, "09:00"},     {true, false, "01.03.2024"},
                            {false, true, "23:59"},      {false, false, "12:30"},
                            {false, false, "00:00"}};
    for (int i = 0; i < 7; ++i) {
        auto const info = provider->info(i);
        EXPECT_EQ(info.isDayHeader, expected[i].day) << i;
        EXPECT_EQ(info.firstOfDay, expected[i].first) << i;
        EXPECT_EQ(info.caption, expected[i].caption) << i;
        // Only record rows carry a sentence; a day row has just its caption.
        EXPECT_EQ(info.text.empty(), expected[i].day) << i;

        auto const widget = provider->get(i);
        ASSERT_TRUE(widget) << i;
        auto const* row = dynamic_cast<Gui::Treasury::LedgerRecordRow*>(widget.get());
        EXPECT_EQ(row == nullptr, expected[i].day) << i << ": day rows have no fill";
        if (!row) continue;
        Gui::Rect::FillColor const fill = row->getFillColor();
        // The fill follows the index in the whole list, day rows included, and does not restart
        // with a day. Rows 2 and 4, on either side of the day row 3, therefore share the even
        // fill.
        bool const odd = i % 2 == 1;
        EXPECT_FLOAT_EQ(fill.r, odd ? 1.0f : 0.98f) << i;
        EXPECT_FLOAT_EQ(fill.g, odd ? 0.89f : 0.82f) << i;
        EXPECT_FLOAT_EQ(fill.b, odd ? 0.62f : 0.54f) << i;
        // The first record under a day row draws one top line and the others none, so this must
        // agree with firstOfDay.
        EXPECT_EQ(row->getTopLines(), expected[i].first ? 1 : 0) << i;
        EXPECT_EQ(row->getText(), info.text);
    }
}

TEST_F(LedgerRecordsTest, FiltersByServerDayWholeNickAndKind) {
    struct Case {
        char const* what;
        Provider::Filter filter;
        std::vector<std::string> rows;
    };
    // Starts from a default filter, with empty nick and dates and every kind off, and lets the
    // case switch on just the kind it tests.
    auto kinds = [](auto set) {
        Provider::Filter filter;
        set(filter);
        return filter;
    };
    // The braces of a filter fill the nick, the first day and the last day in that order. An empty
    // string sets no limit, and the rows are expected newest first.
    Case const cases[] = {
        {"one server day, both ends", {"", "05.03.2024", "05.03.2024"}, {"23:59", "00:00"}},
        {"from only", {"", "05.03.2024", ""}, {"00:00", "23:59", "00:00"}},
        {"to only",
         {"", "", "04.03.2024"},
         {"23:59", "23:59", "12:00", "11:00", "10:00", "09:00", "08:00", "07:30", "07:00",
          "06:00"}},
        {"lower-case Cyrillic nick", {"вася", "", ""}, {"00:00", "23:59", "23:59"}},
        {"mixed case", {"ВаСя", "", ""}, {"00:00", "23:59", "23:59"}},
        {"a nick is matched whole", {"вас", "", ""}, {}},
        {"Latin", {"bob", "", ""}, {"23:59"}},
        {"money in: the war's plus, not its minus nor real",
         kinds([](auto& f) { f.moneyIn = true; }),
         {"00:00", "23:59", "00:00", "23:59", "23:59", "12:00"}},
        {"money out: the war's minus", kinds([](auto& f) { f.moneyOut = true; }), {"10:00"}},
        {"real in", kinds([](auto& f) { f.realIn = true; }), {"09:00"}},
        {"sidian points skip template 0", kinds([](auto& f) { f.sidianPoints = true; }), {"08:00"}},
        {"ships", kinds([](auto& f) { f.ships = true; }), {"07:00"}},
    };
    auto fill = [&] {
        Records list;
        list.push_back(record(civilSeconds(2024, 3, 6, 0, 0), "Вася", kMoneyTo));
        list.push_back(record(civilSeconds(2024, 3, 5, 23, 59), "ВАСЯ", kMoneyTo));
        // This nick begins with "вася", so a prefix match would wrongly add its 00:00 row to the
        // nick cases.
        list.push_back(record(civilSeconds(2024, 3, 5, 0, 0), "васяпупкин", kMoneyTo));
        // One second before 5 March, thus 23:59:59 on 4 March: it must fall outside a filter from
        // 05.03.2024 and inside one up to 04.03.2024.
        list.push_back(record(civilSeconds(2024, 3, 5, 0, 0) - 1, "вася", kMoneyTo));
        list.push_back(record(civilSeconds(2024, 3, 4, 23, 59), "Bob", kMoneyTo));
        list.push_back(record(civilSeconds(2024, 3, 4, 12), "X", kWar, 100));
        // A war contribution in real money belongs to no kind, so it shows only while all the
        // kinds are off.
        list.push_back(record(civilSeconds(2024, 3, 4, 11), "X", kWar, 100, kReal));
        list.push_back(record(civilSeconds(2024, 3, 4, 10), "X", kWar, -100));
        list.push_back(record(civilSeconds(2024, 3, 4, 9), "X", kMoneyTo, 100, kReal));
        list.push_back(record(civilSeconds(2024, 3, 4, 8), "X", kFarm, 1, kGame, kSidianTpl));
        list.push_back(record(civilSeconds(2024, 3, 4, 7, 30), "X", kFarm, 1, kGame, 0));
        list.push_back(record(civilSeconds(2024, 3, 4, 7), "X", kBuildShip));
        list.push_back(record(civilSeconds(2024, 3, 4, 6), "X", kNoName));
        return list;
    };
    // The records are handed over once, and each case filters the same stored set again. A case
    // that changed the stored records would upset the ones after it.
    provider->addRecords(fill(), {});
    for (auto const& c : cases) EXPECT_EQ(shown(c.filter), c.rows) << c.what;

    EXPECT_EQ(shown({}).size(), 13u) << "all kinds off: everything";
    Provider::Filter all;
    all.moneyOut = all.moneyIn = all.realOut = all.realIn = all.itemsOut = all.itemsIn =
        all.sidianPoints = all.clanWarPoints = all.ships = true;
    // Of the 13 records, those at 11:00, 07:30 and 06:00 match no kind, which leaves 10.
    EXPECT_EQ(shown(all).size(), 10u) << "all kinds on hides the real war contribution, the farm "
                                         "of template 0 and the unnamed code";

    // Copied into a string because the text behind the returned pointer may be overwritten by the
    // next setlocale call.
    std::string const before = std::setlocale(LC_ALL, nullptr);
    // In the "C" locale the standard library's case functions change only ASCII letters, so
    // lowering Cyrillic through them would fail here.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(shown({"вася", "", ""}), (std::vector<std::string>{"00:00", "23:59", "23:59"}))
        << "the nick's case does not depend on the locale";
    // The locale belongs to the whole process, so it is put back for later tests. The check above
    // is an EXPECT, which lets a failure still reach this line.
    std::setlocale(LC_ALL, before.c_str());
}

TEST_F(LedgerRecordsTest, SentencesSayWhoDidWhatWithWhichMoneyItemOrPlace) {
    std::string const player = Morvik::translate("Игрок");
    // The record builder takes no house or area, so these are set afterwards by field index: 10
    // for the house, 9 for the area. The record is passed through so that the call fits inside the
    // table.
    auto with = [](std::unique_ptr<ClanLedgerRecord> r, int houseId, int areaId) {
        r->set<10>(houseId);
        r->set<9>(areaId);
        return r;
    };
    double const t = civilSeconds(2024, 3, 1);
    struct Case {
        char const* what;
        std::unique_ptr<ClanLedgerRecord> record;
        std::string sentence;
    };
    // Amounts are written without their sign: -2 items read as 2 and -300 real as 300. INT_MIN
    // must read as 2147483648, which does not fit an int, so it has to be widened before the sign
    // is dropped. An amount of 0 leaves out the money tag but keeps the colon and the space.
    Case cases[] = {
        {"2 items of 1234 taken", record(t, "Вася", kItemFrom, -2, kGame, 1234),
         player + " {userinfo Вася} взял предмет: {item 1234} -><font color=" + hexOf("brown") +
             ">2</font> "},
        {"500 money paid in", record(t, "Вася", kMoneyTo, 500),
         player + " {userinfo Вася} <font color=" + hexOf("green") +
             ">внёс в казну</font>: {money 500} "},
        {"real money, the code's own colour, no text", record(t, "Вася", kWar, -300, kReal),
         player + " {userinfo Вася} <font color=#123456>Вклад в войну</font>: {real 300} "},
        {"no amount", record(t, "Вася", kMoneyFrom, 0),
         player + " {userinfo Вася} <font color=" + hexOf("brown") + ">снял из казны</font>: "},
        {"a house fills %s, the area follows", with(record(t, "Вася", kItemTo, 1, kGame, 7), 9, 70),
         player + " {userinfo Вася} положил в Казна: {item 7} -><font color=" + hexOf("green") +
             ">1</font> <b>" + Morvik::translate("Локация") + "</b>: Порт"},
        {"no house: the bag; an unknown area: no place",
         with(record(t, "Вася", kItemTo, 1, kGame, 7), 99, 71),
         player + " {userinfo Вася} положил в " + Morvik::translate("Рюкзак") +
             ": {item 7} -><font color=" + hexOf("green") + ">1</font> "},
        {"the nick cannot open a tag", record(t, "a} {money 9", kMoneyTo, 1),
         player + " {userinfo " + Utils::escapeMarkup("a} {money 9") +
             "} <font color=" + hexOf("green") + ">внёс в казну</font>: {money 1} "},
        {"the end of the int range", record(t, "Вася", kMoneyFrom, INT_MIN),
         player + " {userinfo Вася} <font color=" + hexOf("brown") +
             ">снял из казны</font>: {money 2147483648} "},
        {"no action code", record(t, "Вася", kNoName, 5), ""},
    };
    // The sentence is made from the record and the world's tables alone, so the provider needs no
    // records and no filtering here.
    for (auto const& c : cases) EXPECT_EQ(Provider::sentence(*c.record), c.sentence) << c.what;
}

TEST_F(LedgerRecordsTest, TimesPast2038AndBeforeTheEpochRead) {
    Records list;
    list.push_back(record(civilSeconds(2100, 1, 1, 1, 1), "A", kMoneyTo));
    // Server time 0 is stored as -10800, three hours before the epoch, and must still come out as
    // 00:00 once the offset is added back.
    list.push_back(record(0, "B", kMoneyTo));
    provider->addRecords(std::move(list), {});
    provider->processRecord();
    // Two records on two days give four rows, so the records stand at 1 and 3.
    ASSERT_EQ(provider->getCount(), 4);
    EXPECT_EQ(provider->info(0).caption, "01.01.2100");
    EXPECT_EQ(provider->info(1).caption, "01:01");
    EXPECT_EQ(provider->info(3).caption, "00:00");

    // These take in fractions, negative times, both sides of a midnight, the last second of the
    // year 9999 and the one after it, and values that are no date at all.
    double const times[] = {0,
                            -1,
                            -86400.5,
                            1709596800,
                            1709683199.9,
                            4102448461,
                            951782400,
                            -17987443200,
                            -17987443201,
                            253402300799,
                            253402300800,
                            1e300,
                            std::nan(""),
                            -std::numeric_limits<double>::infinity()};
    for (double t : times) {
        // The expected text comes from the general formatter, so this demands agreement with it
        // for each time, even NaN and infinity, rather than one fixed wording.
        EXPECT_EQ(Gui::Treasury::ledgerDayKey(t), Morvik::FormatDate::toString("%Y-%m-%d", t)) << t;
        EXPECT_EQ(Gui::Treasury::ledgerDayCaption(t), Morvik::FormatDate::toString("%d.%m.%Y", t))
            << t;
    }
}

TEST_F(LedgerRecordsTest, TheCopyButtonAsksThenReplacesTheChatInput) {
    auto chat = gui->getChatPanel();
    ASSERT_TRUE(chat);
    Records list;
    list.push_back(record(civilSeconds(2024, 3, 1), "Вася", kMoneyTo, 500));
    provider->addRecords(std::move(list), {});
    provider->processRecord();
    // Row 0 is the day row, so the only record is row 1. The widget is held here because the row
    // below is a plain pointer into it.
    auto const widget = provider->get(1);
    auto* row = dynamic_cast<Gui::Treasury::LedgerRecordRow*>(widget.get());
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getTextView()->getText(), row->getText());

    // The refusal comes first, then the consent, both on the same row, so the button must also
    // work a second time.
    for (bool yes : {false, true}) {
        // Known text in the input tells the outcomes apart: after a refusal it must remain, after
        // consent it must be replaced and not appended to.
        chat->setEditString("typed");
        screen->alerts.clear();
        // The push goes straight to the row's handler with the copy button as its sender, so no
        // layout or mouse position is involved.
        row->onWidgetAction(row->getCopyButton().get(), 0, EvtWidgetPush, {});
        ASSERT_EQ(screen->alerts.size(), 1u);
        auto const& alert = screen->alerts.back();
        EXPECT_EQ(alert.title, Morvik::translate("Внимание"));
        EXPECT_EQ(alert.text, Morvik::translate(
                                  "Вы действительно хотите скопировать запись в поле ввода чата?"));
        ASSERT_EQ(alert.buttons.size(), 2u);
        // The confirming button is the first and the refusing one the last; the colour check below
        // guards that order.
        auto const& pressed = yes ? alert.buttons.front() : alert.buttons.back();
        EXPECT_EQ(pressed.getColor(), yes ? "Green" : "Red");
        // A button may have no handler, in which case pressing it does nothing, and the input must
        // still hold the expected text.
        if (pressed.getOnPress()) pressed.getOnPress()();
        EXPECT_EQ(chat->getChatEdit()->getString(), yes ? row->getText() : "typed");
    }
}

} // namespace
} // namespace treasurytest
