// The translations on the world of a real package: the saved table active at
// construction, a login's table pending until the game starts, the language
// a login may remember it under, and the localized paths.
#include "WorldScenario.h"

#include "amf/AmfMap.h"
#include "app/digest/Algorithm.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "resources/io/ResourceManager.h"
#include "world/Locale.h"

#include <gtest/gtest.h>

namespace {

using world_test::object;

// Translation tables are keyed by the digest of the source text, not by the text itself, so test
// entries must go through this helper to be found.
std::string md5(std::string const& text) {
    return Morvik::Algorithm::getMd5(text);
}

AmfMap<std::string> table(std::string const& hello) {
    return AmfMap<std::string>(object({{md5("Привет"), hello}}));
}

// Runs on a world whose package holds one saved table. The base SetUp calls addPackageFiles()
// before it restores the world, so the table is already on disk when the world reads its folders.
class WorldTranslations : public world_test::WorldScenario {
protected:
    // The packaged translation of "en", the device's language.
    void addPackageFiles() override {
        root_.write("package/assets/precache/shared/mob/en/translation.amf",
                    testing_support::encoded(object(
                        {{md5("Привет"), "Hello"}, {md5("сек."), "s."}, {md5(""), "never"}})));
    }
};

// Follows one login from the saved table through a pending one to the active one. The session's
// language is "de" while the device stays "en", which shows which of the two each result depends
// on.
TEST_F(WorldTranslations, TheSavedTableIsActiveAndALoginsTableWaitsForTheGame) {
    EXPECT_EQ(Morvik::translate("Привет"), "Hello");
    EXPECT_EQ(Morvik::translate(std::string("Пока")), "Пока") << "untranslated: unchanged";
    EXPECT_EQ(Morvik::translate(""), "") << "even with an entry for the empty text's digest";
    // The unit comes from the packaged entry for "сек.", so this also covers text that a helper
    // translates by itself.
    EXPECT_EQ(Utils::secondsToStr(5, false, 2), "5 s. ");

    publish("");
    login("de");
    // Two tables arrive before the start: the second replaces the first as the pending one, and
    // its path replaces the first path under "de".
    world().setTranslations(table("Hallo"), "/amf/translation.amf?ux=3");
    world().setTranslations(table("Servus"), "/amf/translation.amf?ux=4");
    EXPECT_EQ(Morvik::translate("Привет"), "Hello") << "pending until the game starts";
    ASSERT_NE(world().getPendingTranslations(), nullptr);
    // The path is remembered at once, while the table itself still waits for startGame().
    EXPECT_EQ(ResourceManager::sharedInstance().getSavedLanguageToTranslationPathMap().at("de"),
              "/amf/translation.amf?ux=4");
    // Logging in with "de" doesn't move the localized folder yet; that changes together with the
    // table at startGame().
    EXPECT_EQ(world().localizedResource("x.png"), "static/data/locale_en/x.png");

    world().startGame();
    EXPECT_EQ(Morvik::translate("Привет"), "Servus") << "the later table wins";
    EXPECT_EQ(world().getPendingTranslations(), nullptr);
    EXPECT_EQ(world().localizedResource("x.png"), "static/data/locale_de/x.png");
}

// The way back that lets the scenarios share one process: nothing of a
// session stays, and the folders are read again as at construction.
TEST_F(WorldTranslations, ARestoredWorldIsTheFirstOne) {
    publish("");
    login("de");
    // The world is given a scene, an active table and then a pending one, so the checks after the
    // restore have session state to find if any of it survives.
    world().initWithScene(scene);
    world().setTranslations(table("Hallo"), "/amf/translation.amf?ux=3");
    world().startGame();
    ASSERT_EQ(Morvik::translate("Привет"), "Hallo");
    world().setTranslations(table("Servus"), "/amf/translation.amf?ux=4");
    world().user();

    world().restoreFirstState();
    // "Hello" exists only in the package file. "Hallo" here would mean the active table survived,
    // "Servus" that the pending one was applied.
    EXPECT_EQ(Morvik::translate("Привет"), "Hello") << "the saved table, read again";
    EXPECT_EQ(world().getPendingTranslations(), nullptr);
    EXPECT_EQ(world().getVideoState(), 0);
    EXPECT_EQ(world().gui(), nullptr);
    EXPECT_EQ(world().getMainLayer(), nullptr);
    EXPECT_EQ(world().getStartupLoadController(), nullptr);
    EXPECT_EQ(world().localizedResource("x.png"), "static/data/locale_en/x.png");
}

// The session's language is a relative path rather than a language code. It must not become a key
// of the saved map or part of a resource path, yet the table that came with it is still used.
TEST_F(WorldTranslations, AForeignLanguageIsNeitherRememberedNorAPath) {
    publish("");
    login("../../cache/x");
    world().setTranslations(table("Hallo"), "/amf/translation.amf?ux=3");
    EXPECT_TRUE(ResourceManager::sharedInstance().getSavedLanguageToTranslationPathMap().empty());
    world().startGame();
    EXPECT_EQ(Morvik::translate("Привет"), "Hallo");
    EXPECT_EQ(world().localizedResource("x.png"), "static/data/locale_en/x.png");

    // A table read from an array is keyed "0", "1", ...: it translates nothing.
    world().setTranslations(AmfMap<std::string>(testing_support::dense({"Hallo"})), "");
    // The game has already started, so this table is active without another startGame(). It
    // replaces the earlier one whole: "Hallo" is gone and the source text comes back.
    EXPECT_EQ(Morvik::translate("Привет"), "Привет");
    EXPECT_EQ(world().getTranslations().count("0"), 1u);
}

TEST(Locale, ResourcesTakeTheDeviceLanguageOnlyFromTheFixedList) {
    // Vector equality compares the order too, so reordering the list fails here.
    EXPECT_EQ(Morvik::Locale::getAvailableLocalizedResourceLanguages(),
              (std::vector<std::string>{"en", "de", "ru", "ja", "ko"}));
    // "DE" falling back to "en" shows that the match is case-sensitive.
    for (auto const& [device, resources] : std::vector<std::pair<std::string, std::string>>{
             {"fr", "en"}, {"ja", "ja"}, {"DE", "en"}, {"", "en"}}) {
        // The language is process-wide and stays at the last value; the world scenarios set "en"
        // again in their SetUp.
        engine::setCurrentLanguage(device);
        EXPECT_EQ(Morvik::Locale::getLocalizedResourceLanguage(), resources) << device;
    }
}

} // namespace
