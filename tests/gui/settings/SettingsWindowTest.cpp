// The settings window on the main screen, against a game peer on loopback:
// the main page's merge with the player's global settings record, sound,
// the screen scale and the chat languages; the network page's transport,
// background download and progress; the push page's filter; and the window
// taking the record when the player's data comes without one.
#include "gui/chat/ChatUserTestSupport.h"

#include "app/audio/MusicPlayer.h"
#include "app/bus/Model.h"
#include "app/text/Utils.h"
#include "gui/controls/GUIActionPointsBar.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/windows/settings/GUIGlobalSettings.h"
#include "gui/windows/settings/GUIMainSettingsPage.h"
#include "gui/windows/settings/GUINetworkSettingsPage.h"
#include "gui/windows/settings/GUIPushNotificationsPage.h"
#include "messages/records/UserInfoParts.h"
#include "messages/records/UserInfoRecords.h"
#include "platform/engine/SoundEngine.h"
#include "world/loading/BackgroundDownloader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::object;

// Stands in for the windows screen: getServerLanguage() answers with whatever the test put in
// `server`, and each area music request is appended to `music`, so order and number can both be
// compared.
class SettingsScreen : public chatusertest::RecordingWindowsScreen {
public:
    using RecordingWindowsScreen::RecordingWindowsScreen;
    std::optional<std::string> getServerLanguage() const override { return server; }
    void setAreaMusicLoaded(bool loaded) override { music.push_back(loaded); }
    void checkTopPadsVisible(bool) override { ++padChecks; }
    std::optional<std::string> server;
    std::vector<bool> music;
    int padChecks = 0;
};

class SettingsWindowTest : public chatusertest::ChatUserTest {
protected:
    void SetUp() override {
        chatusertest::ChatUserTest::SetUp();
        // A skip in the base SetUp() only returns from that function, so without this check the
        // rest would run on a fixture that was not prepared.
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        // The language and push source values are single bits, so they combine in masks: langs 3
        // is ru 1 and en 2, pushFilter 31 is the first five sources together.
        world.setEnums(AmfMap<AmfMap<int>>(object(
            {{"chatChannel", object({{"area", chattest::kArea}, {"user", chattest::kUser}})},
             {"langs", object({{"ru", 1}, {"en", 2}, {"de", 4}})},
             {"mobilePushSources", object({{"global", 1},
                                           {"queues", 2},
                                           {"events", 4},
                                           {"auction", 8},
                                           {"farmPoints", 16},
                                           {"moderation", 32},
                                           {"clans", 64}})}})));
        languages({"ru", "en"});
        settings = std::make_shared<SettingsScreen>(slots().chatPanel);
        WindowsScreenPort::install(settings);
        engine::SoundEngine::shared().reset();
        // The downloader is a singleton that outlives the test, and a finished download disables
        // it, so its flag is kept here for TearDown() to put back.
        downloaderWasDisabled_ = Morvik::Network::BackgroundDownloader::getInstance().getIsDisabled();
        // Every test is signed in: nothing it sends waits for a later session.
        goOnline();
    }
    // World, the music player and the sound engine are shared across tests, so a mode, volume or
    // config left behind would change what the next window starts from.
    void TearDown() override {
        World::sharedInstance().setConfig(core::Amf());
        World::sharedInstance().user().getImpl().globalSettings = core::Amf();
        World::sharedInstance().user().getImpl().mode = Mode();
        MusicPlayer::sharedInstance().setEffectsVolume(1);
        MusicPlayer::sharedInstance().setMusicVolume(1);
        engine::SoundEngine::shared().reset();
        Morvik::Network::BackgroundDownloader::getInstance().setDisabled(downloaderWasDisabled_);
        chatusertest::ChatUserTest::TearDown();
    }
    // Replaces the whole config with one that holds only settings.langs, each key mapped to
    // itself. The page lays out its languages when it is built, so call this before window().
    static void languages(std::vector<std::string> const& keys) {
        core::Amf langs(core::Amf::TypeArray);
        for (auto const& key : keys) langs[key] = key;
        World::sharedInstance().setConfig(object({{"settings", object({{"langs", langs}})}}));
    }
    std::shared_ptr<GUIGlobalSettings> window() {
        auto made = GUIGlobalSettings::createGlobalSettings();
        drain();
        return made;
    }
    static void push(GUIWidget& page, GUIWidget& sender) {
        page.onWidgetAction(&sender, 0, EvtWidgetPush, {});
    }
    // The "setMode" commands the peer took, once there are `count` of them.
    std::vector<core::Amf> modes(std::size_t count) {
        // `count` is the total so far, not the number of new commands. Waiting for at least that
        // many lets surplus ones show up in the caller's comparison; a timeout is a non-fatal
        // failure and returns what came.
        EXPECT_TRUE(network_test::runUntil(
            [&] { return network_test::commandsNamed(peer, "setMode").size() >= count; }));
        return network_test::commandsNamed(peer, "setMode");
    }
    // Writes a command as mode=toggle. The type is tested first because a toggle may be a boolean
    // or a number: false gives noHelmet=false, the mask 31 gives pushFilter=31.
    static std::string modeText(core::Amf const& command) {
        return static_cast<std::string>(command["mode"]) + "=" +
               (command["toggle"].type() == core::Amf::TypeTrue    ? std::string("true")
                : command["toggle"].type() == core::Amf::TypeFalse ? std::string("false")
                : std::to_string(static_cast<int>(command["toggle"])));
    }
    std::vector<std::string> modeTexts(std::size_t count) {
        std::vector<std::string> out;
        for (auto const& command : modes(count)) out.push_back(modeText(command));
        return out;
    }

    std::shared_ptr<SettingsScreen> settings;

private:
    bool downloaderWasDisabled_ = false;
};

// Applies two records in turn to one page. The mode options missing from the first are sent to the
// server with the page's own values; the second has both, so it sends nothing and sets the boxes
// instead.
TEST_F(SettingsWindowTest, TheRecordWinsWhereItHasAKeyAndThePageFillsTheRest) {
    auto const made = window();
    GUIMainSettingsPage& page = *made->getMainPage();
    struct Case {
        core::Amf record;
        std::vector<std::string> modes;
    };
    std::vector<Case> const cases = {
        // Neither mode option stored: the page's values go to the server.
        {object({{"hideQuestNote", true}, {"soundVolume", 0}}),
         {"noHelmet=false", "noAutoObsDragon=true"}},
        {object({{"noHelmet", true}, {"noAutoObsDragon", false}}), {}},
    };
    // Counts the commands already accounted for, because the peer's list keeps growing. The first
    // case waits for 0 + 2 and compares both; the second waits for 2 + 0 and compares the empty
    // tail.
    std::size_t sent = 0;
    for (auto const& c : cases) {
        World::sharedInstance().user().getImpl().globalSettings = c.record;
        page.setGlobalSettings(false);
        auto const texts = modeTexts(sent + c.modes.size());
        EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<long>(sent), texts.end()),
                  c.modes);
        sent = texts.size();
    }
    EXPECT_TRUE(page.getOptionBox("noHelmet")->getIsChecked());
    EXPECT_FALSE(page.getOptionBox("noAutoObsDragon")->getIsChecked());
    // The record now holds every option, written by the page.
    core::Amf const& record = World::sharedInstance().user().getGlobalSettings();
    for (auto const& option : GUIMainSettingsPage::options())
        EXPECT_NE(record.find(option.key), nullptr) << option.key;
    // Filling in missing keys changes the record in memory; setGlobalSettings(false) does not
    // store it on the server.
    EXPECT_TRUE(network_test::commandsNamed(peer, "storeCustomData").empty());
}

// The stored option says hide while the box says show, so true in the record means an unchecked
// box.
TEST_F(SettingsWindowTest, StoredQuestNotesHiddenUncheckTheirBoxAndVolumeZeroStopsTheEffects) {
    auto const made = window();
    GUIMainSettingsPage& page = *made->getMainPage();
    // An effect has to be playing beforehand, or the check that volume 0 stops it would have
    // nothing to stop.
    unsigned const effect = engine::SoundEngine::shared().playEffect("hit.ogg");
    World::sharedInstance().user().getImpl().globalSettings =
        object({{"hideQuestNote", true}, {"soundEnabled", true}, {"soundVolume", 0},
                {"musicVolume", 0}});
    page.setGlobalSettings(false);
    EXPECT_FALSE(page.getOptionBox("hideQuestNote")->getIsChecked());
    EXPECT_FALSE(engine::SoundEngine::shared().isEffectPlaying(effect));
    EXPECT_EQ(MusicPlayer::sharedInstance().getEffectsVolume(), 0.0f);
    EXPECT_EQ(settings->music, std::vector<bool>{false});

    // Sound off dims the bar and locks its buttons; on again, the kept volume.
    push(page, *page.getSoundStepper().box);
    EXPECT_EQ(page.getSoundStepper().bar->getOpacity(), 127);
    EXPECT_FALSE(page.getSoundStepper().plus->getIsEnabled());
    push(page, *page.getSoundStepper().box);
    // The volume kept while the sound was off is 0, so one step up gives 0.1. A volume reset to 1
    // by the off and on would fail here.
    push(page, *page.getSoundStepper().plus);
    EXPECT_FLOAT_EQ(MusicPlayer::sharedInstance().getEffectsVolume(), 0.1f);
    // Music volume 1 loads the location's music again.
    push(page, *page.getMusicStepper().plus);
    EXPECT_EQ(settings->music, (std::vector<bool>{false, true}));
}

TEST_F(SettingsWindowTest, TheScaleStepsWithinItsRangeAndIsWrittenOnlyWhenItChanges) {
    MorvikPlatforms::setScreenScale(100);
    auto const made = window();
    GUIMainSettingsPage& page = *made->getMainPage();
    auto const& scale = page.getScaleStepper();
    EXPECT_EQ(scale.value, 10);
    push(page, *scale.plus);
    EXPECT_EQ(scale.value, 10);
    EXPECT_EQ(MorvikPlatforms::getScreenScale(), 100);
    push(page, *scale.minus);
    // One step down takes 5 points off: 100 becomes 95, and the bar's label shows the same figure.
    EXPECT_EQ(MorvikPlatforms::getScreenScale(), 95);
    EXPECT_EQ(scale.bar->getTextLabel()->getString(), "95%");
}

TEST_F(SettingsWindowTest, UncheckingTheChatsLanguageSwitchesTheChatToTheServersOne) {
    settings->server = "ru";
    World::sharedInstance().user().getImpl().mode = Mode(object({{"langs", 3}}));
    auto const made = window();
    GUIMainSettingsPage& page = *made->getMainPage();
    page.onUserMode();
    auto const ru = page.getLanguageBox("ru");
    auto const en = page.getLanguageBox("en");
    ASSERT_TRUE(ru && en);
    EXPECT_TRUE(ru->getIsChecked());
    EXPECT_FALSE(ru->getIsEnabled());
    EXPECT_TRUE(en->getIsChecked());
    EXPECT_TRUE(en->getIsEnabled());

    // The chat is put on English, bit 2, before that language is unchecked. The mask 3 loses bit 2
    // and goes out as langs=1, and the chat moves to bit 1, the server's language, whose box is
    // locked.
    panel().setCurLangBit(2);
    push(page, *en);
    EXPECT_EQ(modeTexts(1), std::vector<std::string>{"langs=1"});
    EXPECT_EQ(panel().getCurLangBit(), 1);
}

TEST_F(SettingsWindowTest, OneLanguageShowsNeitherItsHeaderNorItsFlags) {
    std::size_t const two = static_cast<std::size_t>(window()->getMainPage()->getList()->getListSize());
    languages({"ru"});
    // A new window is needed because the rows are laid out on construction. It has two rows fewer,
    // the language header and the flags.
    auto const made = window();
    EXPECT_EQ(static_cast<std::size_t>(made->getMainPage()->getList()->getListSize()), two - 2);
    EXPECT_EQ(made->getMainPage()->getLanguageBox("ru"), nullptr);
}

TEST_F(SettingsWindowTest, TheDownloadProgressShowsItsShareAndHidesWhenDone) {
    auto const made = window();
    GUINetworkSettingsPage& page = *made->getNetworkPage();
    GUIProgressBar& bar = *page.getProgressBar();
    // The parameters are std::uint64_t so that the payload holds the type the page reads; plain
    // integer literals count as malformed, which a check below relies on.
    auto progress = [&](std::uint64_t total, std::uint64_t complete, std::uint64_t speed) {
        page.onEvent(EvtBackgroundDownload, nullptr,
                     {{"total", total}, {"complete", complete}, {"speed", speed}});
    };
    progress(6, 6, 0);
    EXPECT_FALSE(bar.getIsVisible());
    // In units of 1048576 bytes this is 3 of 6, hence 50 %, at 524288 / 1048576 = 0.5 a second.
    // The blank that ends the text belongs to the format.
    progress(6291456, 3145728, 524288);
    EXPECT_TRUE(bar.getIsVisible());
    EXPECT_EQ(bar.getProgress(), 50);
    EXPECT_EQ(bar.getTextLabel()->getString(), "3.0 MB / 6.0 MB (50.0 % - 0.500 MB/s) ");
    // Nothing counted yet but bytes done: no share, not an undefined one.
    progress(0, 5, 0);
    EXPECT_EQ(bar.getProgress(), 0);
    // A malformed payload changes nothing.
    page.onEvent(EvtBackgroundDownload, nullptr, {{"total", 10}, {"complete", 1}, {"speed", 1}});
    // The literals in the event above are int, not std::uint64_t, so it is ignored and the bar
    // stays as the last good one left it.
    EXPECT_TRUE(bar.getIsVisible());
    progress(6, 6, 0);
    EXPECT_FALSE(bar.getIsVisible());
    EXPECT_TRUE(Morvik::Network::BackgroundDownloader::getInstance().getIsDisabled());
}

TEST_F(SettingsWindowTest, TheTransportAndDownloadBoxesWriteTheDeviceSettings) {
    auto const made = window();
    GUINetworkSettingsPage& page = *made->getNetworkPage();
    auto const http = page.getHttpBox();
    ASSERT_TRUE(http->getIsChecked());
    http->onWidgetAction(http.get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(MorvikPlatforms::getUseHttp());
    // Changing the transport ends the current session, and the screen is told once, with tag -66.
    // The size is asserted first because element 0 is read next.
    EXPECT_EQ(MorvikServer::shared()->getSession(), nullptr);
    ASSERT_EQ(screen->actions.size(), 1u);
    EXPECT_EQ(screen->actions[0], std::make_pair(-66, EvtWidgetAction));

    auto const download = page.getDownloadBox();
    auto const mobile = page.getMobileBox();
    MorvikPlatforms::setForceBackgroundDownloadOn3g(true);
    mobile->setIsChecked(true);
    // This test does not set the device setting the box starts from. The box is switched on first
    // if need be, so the next push is certainly the one that switches it off.
    if (!download->getIsChecked()) download->onWidgetAction(download.get(), 0, EvtWidgetPush, {});
    download->onWidgetAction(download.get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(MorvikPlatforms::getUseBackgroundDownloader());
    EXPECT_FALSE(mobile->getIsChecked());
    EXPECT_FALSE(mobile->getIsEnabled());
    EXPECT_FALSE(MorvikPlatforms::getForceBackgroundDownloadOn3g());
    // Switching the download on again unlocks the mobile box but leaves it unchecked, so mobile
    // traffic must be allowed anew.
    download->onWidgetAction(download.get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(mobile->getIsEnabled());
    EXPECT_FALSE(mobile->getIsChecked());
}

TEST_F(SettingsWindowTest, ThePushFilterKeepsTheServersOtherBits) {
    auto const page = GUIPushNotificationsPage::pushNotificationsPage(
        "", "push", nullptr, {600, 400});
    // This test has set no filter in the mode yet, so the page sends its default: 1 + 2 + 4 + 8 +
    // 16 = 31, without moderation 32 and clans 64.
    page->onUserMode(true);
    EXPECT_EQ(modeTexts(1), std::vector<std::string>{"pushFilter=31"});

    // Bit 128 names no group: kept, shown nowhere.
    World::sharedInstance().user().getImpl().mode = Mode(object({{"pushFilter", 1 | 128}}));
    page->onUserMode(false);
    EXPECT_TRUE(page->getGroupBox("global")->getIsChecked());
    EXPECT_FALSE(page->getGroupBox("queues")->getIsChecked());
    // The filter is 1 + 128 = 129 and checking moderation adds 32, giving 161. A mask built from
    // the boxes alone would be 33 and lose bit 128.
    push(*page, *page->getGroupBox("moderation"));
    EXPECT_EQ(modeTexts(2).back(), "pushFilter=161");
}

TEST_F(SettingsWindowTest, TheTitleCarriesTheVersionAndPlayerDataWithoutARecordFillsIt) {
    auto const& slot = slots().globalSettings;
    ASSERT_TRUE(slot);
    std::string title;
    for (auto const& child : slot->getSuperTitleFrame()->getWidgets())
        if (auto label = std::dynamic_pointer_cast<GUILabel>(child)) title = label->getString();
    std::string const tail = Utils::to_upper_copy(" (" + MorvikPlatforms::getBundleVersion() + " 64b)");
    // Guards the subtraction below: the sizes are unsigned, so a title shorter than the tail would
    // wrap round to a huge position.
    ASSERT_GE(title.size(), tail.size());
    EXPECT_EQ(title.substr(title.size() - tail.size()), tail);

    World::sharedInstance().user().getImpl().globalSettings = core::Amf();
    // The data goes straight to the user's handler, not through the peer. Its customData has only
    // "chat", so the empty record is filled by the page, which sends its two mode options and
    // writes keys such as showLowHpAlert.
    World::sharedInstance().user().onServerMessageEventUserInfo(std::make_shared<UserInfo>(
        object({{"evt", "userInfo"}, {"customData", object({{"chat", ""}})}})));
    EXPECT_EQ(modeTexts(2), (std::vector<std::string>{"noHelmet=false", "noAutoObsDragon=true"}));
    EXPECT_NE(World::sharedInstance().user().getGlobalSettings().find("showLowHpAlert"), nullptr);
}

} // namespace
