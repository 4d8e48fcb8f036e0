// The login module's small parts: faction and gender texts, the stored
// account's conversions, the page kit's button row and the loading frames'
// taps.
#include "login/LoginTestSupport.h"

#include "modules/login/AuthenticationFile.h"
#include "modules/login/LoadFrame.h"
#include "modules/login/LoadingPage.h"
#include "modules/login/LoginKind.h"
#include "modules/login/PageKit.h"
#include "resources/loading/LoadController.h"

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

namespace {

using namespace Modules::Login;
using Morvik::Network::Http::Cookie;

// The kind cast from 7 has no enumerator behind it, and its text is still "7": the stream form is
// the plain number and not a lookup of known names.
TEST(LoginKindTest, FactionsAndGendersReadAsTheirNumbersTextsAndColours) {
    EXPECT_EQ(boost::lexical_cast<std::string>(Kind::Valor), "2");
    EXPECT_EQ(boost::lexical_cast<std::string>(Gender::Male), "1");
    EXPECT_EQ(boost::lexical_cast<std::string>(static_cast<Kind>(7)), "7");
    EXPECT_EQ(genderText(Gender::Female, ""), "женский");
    EXPECT_EQ(genderText2(Gender::Male), "мужчина");
    EXPECT_EQ(kindShortText(Kind::Sadar), "Садар");
    EXPECT_EQ(kindColor(Kind::Sadar), (engine::Color3B{164, 0, 1}));
    EXPECT_EQ(kindColor(Kind::Valor), (engine::Color3B{56, 93, 131}));
}

TEST(AuthenticationFileTest, WritesOnlyTheKeysItHasAndReadsWhatItFinds) {
    // This account has cookies but neither shards nor a guest code, and the flag passed is false,
    // so the optional keys must be left out rather than written empty. The key list is compared in
    // iteration order.
    Morvik::Login::Account account("a@b.c", {Cookie("sid", "1")}, {}, boost::none);
    core::Amf const plain = Modules::Login::Detail::writeAuthenticationFile(account, false);
    std::vector<std::string> keys;
    for (auto const& [key, value] : plain) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"data", "version"}));

    // The guest code is set only after the first write, so the second write, with the flag true,
    // has both optional values to carry through the round trip.
    account.setGuestShardCodeOptional(std::string("g1"));
    auto const stored = Modules::Login::Detail::readAuthenticationFile(
        Modules::Login::Detail::writeAuthenticationFile(account, true));
    EXPECT_EQ(stored.version, 2);
    EXPECT_EQ(stored.email, "a@b.c");
    ASSERT_EQ(stored.cookies.size(), 1u);
    EXPECT_EQ(stored.cookies.begin()->value, "1");
    EXPECT_TRUE(stored.guestShardCode && *stored.guestShardCode == "g1");
    // Presence and value are checked apart because the field is an optional: a file without the
    // flag and a file with a false flag are different results.
    EXPECT_TRUE(stored.isShardTest && *stored.isShardTest);

    // Mistyped values give defaults; a string version reads its number.
    core::Amf const odd(core::Amf::Map{
        {"version", core::Amf("2x")}, {"data", core::Amf(5)}, {"isShardTest", core::Amf(0)}});
    // "2x" gives 2 from its leading digits. The data value 5 is not a map, so the email and the
    // cookies come back empty instead of failing the read. The number 0 counts as a flag that is
    // there and false.
    auto const read = Modules::Login::Detail::readAuthenticationFile(odd);
    EXPECT_EQ(read.version, 2);
    EXPECT_TRUE(read.email.empty());
    EXPECT_TRUE(read.cookies.empty());
    EXPECT_TRUE(read.isShardTest && !*read.isShardTest);
    // When the root itself is not a map the read still returns, with version 0.
    EXPECT_EQ(Modules::Login::Detail::readAuthenticationFile(core::Amf(3)).version, 0);

    // A file of a hundred thousand cookies is read as the set's cap.
    core::Amf::Map many;
    // The names c0 to c99999 all differ, so the smaller count read back comes from the cap and not
    // from duplicates falling together.
    for (int i = 0; i < 100000; ++i) many.emplace("c" + std::to_string(i), core::Amf("v"));
    core::Amf const flooded(core::Amf::Map{
        {"version", core::Amf(2)},
        {"data", core::Amf(core::Amf::Map{{"cookies", core::Amf(many)}})}});
    EXPECT_EQ(Modules::Login::Detail::readAuthenticationFile(flooded).cookies.size(),
              Morvik::Network::Http::kMaxCookies);
}

class LoginPartsTest : public login_test::LoginTest {};

TEST_F(LoginPartsTest, AnEmptyAccountLeavesTheStoredFileAlone) {
    // The controller has been given no account, and the fixture's writable folder is private to
    // the test, so a file at this path could only come from the save below.
    auto frame = makeFrame();
    frame->saveAuthenticationFile();
    EXPECT_FALSE(std::filesystem::exists(getAuthenticationFilePath()));
}

TEST_F(LoginPartsTest, AButtonRowPutsItsButtonsAgainstTheirEdges) {
    using Page::Detail::createButtonsFrame;
    // Wide enough for two buttons with 40 pixels over, so a button at the wrong edge would have a
    // visibly different position.
    int const width = 2 * Page::Detail::buttonWidth() + 40;
    auto [row, left, right] = createButtonsFrame(width, std::nullopt,
                                                 std::make_tuple(
                                                     "OK", [] {}, true),
                                                 false);
    // A side given as nullopt has no button at all, and its place in the returned tuple is null.
    // Callers must check before using it.
    EXPECT_EQ(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(row->getWidth(), width);
    EXPECT_EQ(right->getWidth(), Page::Detail::buttonWidth());
    // The button's left edge plus its width must meet the row's client width, which puts it flush
    // right. The left button is flush when its x is 0.
    EXPECT_EQ(int(right->getPosition().x) + right->getWidth(), row->getClientWidth());
    int pushed = 0;
    auto [row2, left2, right2] = createButtonsFrame(width,
                                                    std::make_tuple(
                                                        "A", [&] { ++pushed; }, false),
                                                    std::nullopt, false);
    ASSERT_NE(left2, nullptr);
    EXPECT_EQ(int(left2->getPosition().x), 0);
    // The press is handed straight to the button's handler. The callback holds the counter by
    // reference, so the counter has to outlive the row.
    left2->onWidgetAction(left2.get(), 0, EvtWidgetPush, {});
    EXPECT_EQ(pushed, 1);
}

TEST_F(LoginPartsTest, LoadFramesFillTheMainGuiAndComeWithTheirStates) {
    // The size is changed before the frame is made and differs from the fixture's square one, so
    // 300 by 200 can only have been taken from the main GUI at creation.
    gui->setWidthAndHeight(300, 200);
    auto logo = Morvik::create<LoadFrame>(true);
    EXPECT_EQ(logo->getWidth(), 300);
    EXPECT_EQ(logo->getHeight(), 200);
    gui->setGuiState(1);
    EXPECT_NE(dynamic_cast<LoadFrame*>(gui->getLoadFrame().get()), nullptr);
    EXPECT_EQ(gui->getLoadFrame()->getParentFrame(), gui.get());
    gui->setGuiState(2);
    EXPECT_EQ(gui->getLoadFrame(), nullptr);
    ASSERT_NE(gui->getLoginFrameIntrusivePtr(), nullptr);
    // The displayer is held weakly: it is good for as long as the login frame behind it lives, so
    // users must check it before each use.
    EXPECT_FALSE(gui->getLoginFrameProgressDisplayer().expired());
    // This reference lets the next state be compared by identity. State 3 keeps the same login
    // frame but takes it off its parent, while state 0 lets go of it.
    auto const first = gui->getLoginFrameIntrusivePtr();
    gui->setGuiState(3);
    EXPECT_EQ(gui->getLoginFrameIntrusivePtr(), first);
    EXPECT_EQ(first->getFrame()->getParentFrame(), nullptr);
    gui->setGuiState(0);
    EXPECT_EQ(gui->getLoginFrameIntrusivePtr(), nullptr);
}

TEST(LoadingPageTest, ProgressReadsInFilesOrInTheUnitOfEachSize) {
    using Page::Loading::Frame;
    // The total's size decides the form. Without it the text counts files, even with 100 bytes
    // received: "3/17". With it, missing received bytes read as 0.00 b, and each side picks its
    // own unit: 5000000 / 1048576 is 4.77 mb, 1024 becomes 1.00 kb while 1023 stays in bytes.
    struct Case {
        std::uint64_t received, total;
        std::optional<std::uint64_t> receivedBytes, totalBytes;
        char const* text;
    } const cases[] = {
        {0, 17, std::nullopt, std::nullopt, "0/17"},        {3, 17, 100, std::nullopt, "3/17"},
        {0, 1, std::nullopt, 5000000, "0.00 b/4.77 mb"},    {0, 1, 1024, 1023, "1.00 kb/1023.00 b"},
        {0, 1, 1u << 30, 3221225472ull, "1.00 gb/3.00 gb"},
    };
    for (Case const& c : cases)
        EXPECT_EQ(Frame::getProgressLabelText(c.received, c.total, c.receivedBytes, c.totalBytes),
                  c.text);
}

// An item of numbered files, each of the given size (none: counted in files).
class FilesItem : public LoadItemInterface {
public:
    FilesItem(std::string text, int files, std::optional<std::uint64_t> size, bool canSkip)
        : LoadItemInterface(std::move(text), canSkip), files_(files), size_(size) {}
    // Files are named by the item's text and an index from 0, such as DATA0 to DATA16. The answers
    // sent later must use the same names to be matched. The total is updated with each file added.
    void initLoad() override {
        for (int i = 0; i < files_; ++i)
            addFileInfo(
                LoadFileInfo(getLoadText() + std::to_string(i), ResourcesNeedData::No{}, size_),
                false, CalculateTotalCount::Update);
    }

private:
    int files_;
    std::optional<std::uint64_t> size_;
};

// The event is only queued here, and the frame that follows delivers it, so the progress has
// already moved when this returns.
void answer(std::string const& url) {
    Model::sharedInstance()->scheduleEvent(EvtResourceRead, {{"url", url}, {"success", true}});
    network_test::frame();
}

TEST_F(LoginPartsTest, TheLoadingPageFollowsALoadControllerAndSkipsOnce) {
    auto frame = makeFrame();
    auto page = frame->getLoadingPage();
    ASSERT_TRUE(page);
    std::shared_ptr<LoadViewInterface> view = frame->getProgressDisplayer();
    // The page is cast to the interface before comparing, since the interface part of an object
    // with several bases may lie at another address.
    EXPECT_EQ(view.get(), static_cast<LoadViewInterface*>(page.get()));
    // Progress before any item has no line to go to.
    view->setLoadProgress(1, std::nullopt);
    EXPECT_EQ(page->getItemList()->getListItem(0), nullptr);

    std::vector<std::string> asked;
    // The request function only records names and loads nothing, so files finish just when the
    // test answers for them.
    LoadController controller(
        [&](std::string const& name, ResourcesNeedData const&) { asked.push_back(name); });
    controller.startLoad(view, {std::make_shared<FilesItem>("DATA", 17, std::nullopt, false),
                                std::make_shared<FilesItem>("MORE", 1, 5000000, true)});
    // Only the first item's 17 files are asked for: the second item waits until the first is done.
    EXPECT_EQ(asked.size(), 17u);
    EXPECT_EQ(page->getCurrentProgressLabel()->getString(), "0/17");
    for (int i = 0; i < 3; ++i) answer("DATA" + std::to_string(i));
    EXPECT_EQ(page->getCurrentProgressLabel()->getString(), "3/17");
    // Kept because the current label moves on to the next item's line, and the finished line's
    // colour is checked afterwards.
    auto const firstProgress = page->getCurrentProgressLabel();
    EXPECT_FALSE(page->getOfferFrame()->getIsVisible());

    for (int i = 3; i < 17; ++i) answer("DATA" + std::to_string(i));
    EXPECT_EQ(firstProgress->getColor(), Gui::Default::Color("oliveDrab"));
    EXPECT_EQ(page->getCurrentProgressLabel()->getColor(), Gui::Default::Color("darkOrange"));
    EXPECT_EQ(page->getCurrentProgressLabel()->getString(), "0.00 b/4.77 mb");
    // The offer shows now because the item being loaded can be skipped. The first item could not
    // be, so it stayed hidden until here.
    ASSERT_TRUE(page->getOfferFrame()->getIsVisible());

    network_test::Recorder skips(*Model::sharedInstance(), {EvtSkipLoadItem});
    auto button = std::dynamic_pointer_cast<GUIWidget>(page->getOfferFrame()->getWidget(0));
    ASSERT_TRUE(button);
    button->onWidgetAction(button.get(), 0, EvtWidgetPush, {});
    // The offer goes away in the press itself, before the skip event is delivered, which leaves no
    // button for a second press.
    EXPECT_FALSE(page->getOfferFrame()->getIsVisible());
    network_test::frame();
    // The second frame gives a repeated skip the time to turn up. The file of the second item is
    // never answered, so the controller can finish only through the skip.
    network_test::frame();
    EXPECT_EQ(skips.of(EvtSkipLoadItem).size(), 1u);
    EXPECT_TRUE(controller.isFinish());
}

} // namespace
