/*
 * Checks how plist XML becomes dictionaries, how these convert to the engine's PropertyDict, how
 * XML attributes are read, and how parsing runs in the background. A dictionary maps each key to a
 * boost::any holding either a std::string or another DictionaryPtr, which the helpers text and
 * nested unpack. Background results come back as EvtPlistParsed events on Model, so a test has to
 * keep updating both BackgroundTasks and Model until they arrive.
 */
#include "app/bus/Model.h"
#include "app/files/FileTasks.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

namespace {

// The bytes carry no closing zero, so the parser has to go by their size.
std::shared_ptr<engine::Data> bytesOf(std::string const& text) {
    return std::make_shared<engine::Data>(std::vector<char>(text.begin(), text.end()));
}

std::string plist(std::string const& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">)" +
           body + "</plist>";
}

// The pointer form of any_cast gives null for a wrong type where the other form would throw. This
// lets a failed expectation tell an absent key from one that holds a dictionary.
std::string text(Utils::DictionaryPtr const& dict, std::string const& key) {
    auto it = dict->find(key);
    if (it == dict->end()) return "(absent)";
    auto const* value = boost::any_cast<std::string>(&it->second);
    return value ? *value : "(not a text)";
}

// Gives null both for an absent key and for a value that is a text. The dictionary passed in must
// not be null itself.
Utils::DictionaryPtr nested(Utils::DictionaryPtr const& dict, std::string const& key) {
    auto it = dict->find(key);
    if (it == dict->end()) return nullptr;
    auto const* value = boost::any_cast<Utils::DictionaryPtr>(&it->second);
    return value ? *value : nullptr;
}

// A value belongs to the key right before it and uses that key up, so a string ahead of any key
// and the second string after "b" are dropped. Numbers keep their spelling, as in "0.50", and
// booleans become "1" or "0".
TEST(PlistTest, ValuesAreTextsAndTheFirstOfAKeyStays) {
    auto dict = Utils::dictionaryWithData(bytesOf(plist(R"(
<dict>
  <string>before any key</string>
  <key>name</key><string>Ember &amp; Holt</string>
  <key>count</key><integer>42</integer>
  <key>ratio</key><real>0.50</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>empty</key><string/>
  <key>a</key><string>1</string>
  <key>a</key><string>2</string>
  <key>b</key><string>first</string><string>second without a key</string>
  <key>list</key><array><string>x</string></array>
  <key>when</key><date>2024-01-01T00:00:00Z</date>
</dict>
<dict><key>second</key><string>dict</string></dict>)")));
    ASSERT_TRUE(dict);
    EXPECT_EQ(text(dict, "name"), "Ember & Holt");
    EXPECT_EQ(text(dict, "count"), "42");
    EXPECT_EQ(text(dict, "ratio"), "0.50");
    EXPECT_EQ(text(dict, "on"), "1");
    EXPECT_EQ(text(dict, "off"), "0");
    EXPECT_EQ(text(dict, "empty"), "");
    EXPECT_EQ(text(dict, "a"), "1");
    EXPECT_EQ(text(dict, "b"), "first");
    EXPECT_EQ(text(dict, "list"), "(absent)");
    EXPECT_EQ(text(dict, "when"), "(absent)");
    EXPECT_EQ(text(dict, "second"), "(absent)"); // only the first dict is read
    // The eight are name, count, ratio, on, off, empty, a and b. Arrays and dates leave no entry
    // at all, not even an empty one.
    EXPECT_EQ(dict->size(), 8u);
}

TEST(PlistTest, NestedDictsAreDictionariesOfTheirOwn) {
    auto dict = Utils::dictionaryWithData(bytesOf(plist(R"(
<dict>
  <key>frames</key>
  <dict>
    <key>hero.png</key>
    <dict><key>frame</key><string>{{0,0},{64,64}}</string><key>rotated</key><false/></dict>
  </dict>
  <key>frames</key><dict><key>ignored</key><string>x</string></dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer></dict>
</dict>)")));
    auto frames = nested(dict, "frames");
    ASSERT_TRUE(frames);
    // The second "frames" dictionary is neither merged into the first nor put in its place.
    EXPECT_EQ(frames->size(), 1u);
    auto hero = nested(frames, "hero.png");
    ASSERT_TRUE(hero);
    EXPECT_EQ(text(hero, "frame"), "{{0,0},{64,64}}");
    EXPECT_EQ(text(hero, "rotated"), "0");
    ASSERT_TRUE(nested(dict, "metadata"));
    EXPECT_EQ(text(nested(dict, "metadata"), "format"), "2");

    // The same in the engine's plain form, as the frame cache takes it.
    engine::PropertyDict plain = Utils::propertyDictOf(dict);
    ASSERT_TRUE(plain.dict("frames") && plain.dict("frames")->dict("hero.png"));
    EXPECT_EQ(*plain.dict("frames")->dict("hero.png")->text("frame"), "{{0,0},{64,64}}");
    EXPECT_EQ(*plain.dict("metadata")->text("format"), "2");
    // The plain form keeps texts and dictionaries apart, so a key that holds a dictionary is not
    // found among the texts.
    EXPECT_FALSE(plain.text("frames"));
    EXPECT_TRUE(Utils::propertyDictOf(nullptr).texts.empty());
}

TEST(PlistTest, DataThatIsNoPlistGivesAnEmptyDictionary) {
    // Null or empty data gives a null pointer, while data that is present but unreadable gives an
    // empty dictionary. Callers can tell the two apart and must check for null first.
    EXPECT_FALSE(Utils::dictionaryWithData(nullptr));
    EXPECT_FALSE(Utils::dictionaryWithData(bytesOf("")));
    // The cut plist already had a key and part of a value when it broke off, and none of that is
    // kept. The last case needs its explicit length because it starts with zero bytes.
    for (std::string bad :
         {std::string("not xml at all"), std::string("<root><dict/></root>"), plist("<array/>"),
          plist("<dict><key>a</key><string>cut"), std::string("\0\0\0\xff", 4)}) {
        auto dict = Utils::dictionaryWithData(bytesOf(bad));
        ASSERT_TRUE(dict) << bad;
        EXPECT_TRUE(dict->empty()) << bad;
    }
}

TEST(PlistTest, EntitiesAreNeverLoadedAndDepthIsBounded) {
    auto dict = Utils::dictionaryWithData(bytesOf(R"(<?xml version="1.0"?>
<!DOCTYPE plist [ <!ENTITY xxe SYSTEM "file:///etc/passwd"> <!ENTITY big "aaaaaaaaaa"> ]>
<plist><dict><key>k</key><string>&xxe;&big;</string></dict></plist>)"));
    ASSERT_TRUE(dict);
    // What "k" holds is left open. The test only requires that neither the content of the file nor
    // the text of the inner entity shows up in it.
    EXPECT_EQ(text(dict, "k").find("root:"), std::string::npos);
    EXPECT_EQ(text(dict, "k").find("aaaaaaaaaa"), std::string::npos);

    // Builds 100000 dictionaries inside each other. A parser that recursed once for each level
    // without a bound could run out of stack.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<key>k</key><dict>";
    for (int i = 0; i < 100000; ++i) deep += "</dict>";
    auto deepDict = Utils::dictionaryWithData(bytesOf(plist("<dict>" + deep + "</dict>")));
    ASSERT_TRUE(deepDict);
    int levels = 0;
    // Counts the outer dictionary as 1 and follows "k" down to where nesting was cut off. The
    // limits are wide, so the exact depth may change without breaking the test.
    for (auto d = deepDict; d; d = nested(d, "k")) ++levels;
    EXPECT_GT(levels, 10);
    EXPECT_LT(levels, 1000);
}

TEST(PlistTest, AttributesReadWithTheirDefaults) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(
        R"(<n i="12" neg="-7x" big="99999999999" f="2.5" huge="1e300" s="text" e=""/>)"));
    auto n = doc.child("n");
    EXPECT_EQ(Utils::readInt(n, "i", 0), 12);
    EXPECT_EQ(Utils::readInt(n, "neg", 0), -7);
    // Values beyond the int range stop at its end, and reading stops at the first character that
    // is no digit, so "-7x" gives -7.
    EXPECT_EQ(Utils::readInt(n, "big", 0), 2147483647);
    // The default is for a missing attribute only: one that is there without being a number gives
    // 0, not 5.
    EXPECT_EQ(Utils::readInt(n, "s", 5), 0);
    EXPECT_EQ(Utils::readInt(n, "missing", 5), 5);
    EXPECT_FLOAT_EQ(Utils::readFloat(n, "f", 0), 2.5f);
    // 1e300 is a valid double but too large for a float, so it becomes infinite.
    EXPECT_TRUE(std::isinf(Utils::readFloat(n, "huge", 0)));
    EXPECT_FLOAT_EQ(Utils::readFloat(n, "missing", 1.5f), 1.5f);
    EXPECT_EQ(Utils::readString(n, "s", "d"), "text");
    EXPECT_EQ(Utils::readString(n, "e", "d"), "");
    EXPECT_EQ(Utils::readString(n, "missing", "d"), "d");
    EXPECT_EQ(Utils::readInt(Utils::XMLNode(), "i", 3), 3);
}

// Keeps a copy of each event's data, in order of arrival, so that it can be examined after the
// dispatch is over.
struct Received : EventListener {
    std::vector<EventData> events;
    void onEvent(Evt, EventDispatcher*, EventData const& data) override { events.push_back(data); }
};

TEST(PlistTest, ParsedOnTheWorkerAndAnnouncedOnModel) {
    Received received;
    Model::sharedInstance()->addEventListener(EvtPlistParsed, &received);
    Utils::dictionaryWithDataAsync("none", nullptr); // no data: no job, no event
    Utils::dictionaryWithDataAsync("a.plist",
                                   bytesOf(plist("<dict><key>k</key><string>v</string></dict>")));
    Utils::dictionaryWithDataAsync("b.plist", bytesOf("garbage"));
    // The sleep gives the worker time between turns. The cap of 5000 turns makes a lost event end
    // in the failed count below and not in an endless loop.
    for (int frame = 0; frame < 5000 && received.events.size() < 2; ++frame) {
        BackgroundTasks::sharedInstance()->update(0);
        Model::sharedInstance()->update(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(received.events.size(), 2u);
    auto dict = [](EventData const& e) {
        return boost::any_cast<Utils::DictionaryPtr>(e.at("dict"));
    };
    EXPECT_EQ(boost::any_cast<std::string>(received.events[0].at("url")), "a.plist");
    EXPECT_EQ(text(dict(received.events[0]), "k"), "v");
    EXPECT_EQ(boost::any_cast<std::string>(received.events[1].at("url")), "b.plist");
    // Unreadable data is still announced, with an empty dictionary, so whoever waits for "b.plist"
    // gets an answer.
    ASSERT_TRUE(dict(received.events[1]));
    EXPECT_TRUE(dict(received.events[1])->empty());
    // Drops the shared instance used here so that it does not carry over into later tests.
    BackgroundTasks::resetSharedInstance();
}

} // namespace
