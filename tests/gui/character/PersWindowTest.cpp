// The character window: its halves folded and unfolded by Evt 345 with the
// edge kept and the choice stored in the global settings (and sent as the
// custom data "globalSettings"), the presets mode in place of the bag, and
// the opening announced as Evt 344.
#include "gui/character/CharacterTestSupport.h"

#include "gui/windows/character/GUIPresets.h"
#include "gui/windows/inventory/GUIBag.h"
#include "gui/windows/profiles/GUIPersWindow.h"
#include "gui/windows/profiles/GUIUserInfo.h"
#include "messages/records/MountRecords.h"
#include "user/UserVOImpl.h"

namespace {

using namespace charactertest;

// Hears Evt 344 for as long as it lives. The model keeps a plain pointer to it, so the destructor
// has to take it off again; otherwise a later event would reach a dead object.
class OpenCounter : public EventListener {
public:
    OpenCounter() { Model::sharedInstance()->addEventListener(Evt(344), this); }
    ~OpenCounter() override { Model::sharedInstance()->removeEventListener(Evt(344), this); }
    void onEvent(Evt, EventDispatcher*, EventData const& data) override {
        opens.push_back(getEventData<bool>(data, "open", false));
    }
    // One entry for each announcement, in order: true for opened, false for closed. A repeated
    // announcement would show as an extra entry.
    std::vector<bool> opens;
};

// Works on the character window the GUI itself made, after the game is entered. The pointer is
// borrowed from the GUI, so it must not be used once the base has torn that down.
class PersWindowTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        if (IsSkipped()) return;
        makeGui(1200, 800);
        enterGame();
        gui->setState(MainGUI::StateNormal);
        window = gui->getPersWindow().get();
        ASSERT_TRUE(window);
        ASSERT_EQ(window, slots().persWindow.get());
    }
    void TearDown() override {
        // The last test puts mounts and their templates into the World singleton, which outlives
        // the fixture. They are taken out here for the tests that follow.
        World& world = World::sharedInstance();
        world.setMountTpls(AmfLongMap<MountTpl>());
        world.user().getImpl().mounts.clear();
        CharacterTest::TearDown();
    }
    void toggle(char const* which) {
        // The event is scheduled, not dispatched, so the window has not folded anything until
        // drain() delivers it.
        Model::sharedInstance()->scheduleEvent(Evt(345), {{"switch", std::string(which)}});
        drain();
    }
    // A key that was not stored reads as false, the same as a stored false. A true result is
    // therefore the stronger check of the two.
    static bool setting(char const* key) {
        core::Amf const* value = World::sharedInstance().user().getGlobalSettings().find(key);
        return value && static_cast<bool>(*value);
    }
    GUIPersWindow* window = nullptr;
};

TEST_F(PersWindowTest, OpeningShowsBothHalvesAndIsAnnounced) {
    // Made before the window opens, or the first announcement would be missed.
    OpenCounter counter;
    EXPECT_EQ(window->getModuleName(), "bag");
    EXPECT_TRUE(window->isStayAlone());
    gui->openModule("bag", {});
    drain();
    ASSERT_TRUE(window->isOpen());
    EXPECT_TRUE(window->getBagWindow()->isOpen());
    EXPECT_FALSE(window->getBagWindow()->getIsHidden()) << "the bag is drawn and takes touches";
    EXPECT_TRUE(window->getUserInfoWindow()->isOpen());
    EXPECT_FALSE(window->getPresets()->isOpen());
    window->close();
    drain();
    // Exactly one event for the opening and one for the closing, though both halves of the window
    // open and close with it.
    EXPECT_EQ(counter.opens, (std::vector<bool>{true, false}));
}

TEST_F(PersWindowTest, FoldingKeepsTheEdgeAndStoresTheChoice) {
    window->open();
    drain();
    // Marked once the window is open, so that the commands counted further down are those of the
    // toggles.
    markCommands();
    // With the bag folded the window gets narrower, and the left edge has to stay where it was.
    // Folding the information half keeps the right edge instead, which is why that one is read
    // anew before the second toggle.
    int const left = window->getLeft();
    toggle("bag");
    EXPECT_FALSE(window->getBagWindow()->isOpen());
    EXPECT_TRUE(window->getUserInfoWindow()->isOpen());
    EXPECT_EQ(window->getLeft(), left);
    EXPECT_FALSE(setting("bagOpen"));
    EXPECT_TRUE(setting("persOpen"));

    int const right = window->getRight();
    // The bag is already folded, so folding the information half would leave nothing. The window
    // unfolds the bag in the same step, and the stored settings swap: bagOpen becomes true,
    // persOpen false.
    toggle("pers");
    EXPECT_TRUE(window->getBagWindow()->isOpen()) << "one half always stays";
    EXPECT_FALSE(window->getUserInfoWindow()->isOpen());
    EXPECT_EQ(window->getRight(), right);
    EXPECT_TRUE(setting("bagOpen"));
    EXPECT_FALSE(setting("persOpen"));

    // A name that is neither half changes nothing and stores nothing: three toggles, but two
    // commands.
    toggle("other");
    EXPECT_TRUE(window->getBagWindow()->isOpen());
    auto const commands = commandsAfterEnter(2);
    ASSERT_EQ(commands.size(), 2u);
    for (auto const& command : commands) {
        EXPECT_EQ(static_cast<std::string>(command["cmd"]), "storeCustomData");
        EXPECT_EQ(static_cast<std::string>(command["key"]), "globalSettings");
    }

    // The next opening reads the stored choice; without keys both halves open.
    window->close();
    // Called by hand to make the closed window read the settings. They hold bagOpen true and
    // persOpen false from the second toggle, so the information half stays shut.
    window->onGlobalSettings();
    window->open();
    EXPECT_FALSE(window->getUserInfoWindow()->isOpen());
    window->close();
    // Resetting the player drops the stored keys. A missing key has to count as open here,
    // although the setting() helper reads it as false.
    World::sharedInstance().user().reset("");
    window->onGlobalSettings();
    window->open();
    EXPECT_TRUE(window->getUserInfoWindow()->isOpen());
    EXPECT_TRUE(window->getBagWindow()->isOpen());
}

TEST_F(PersWindowTest, PresetsModeHidesTheBagUntilTheListCloses) {
    // Stored as open, so that the bag's absence below is due to the presets mode and not to an
    // earlier choice.
    World::sharedInstance().user().setGlobalSetting("bagOpen", true);
    window->open();
    // The place is handed on to the presets list, which shows the sets of that place. The list
    // takes the bag's half while the information half stays.
    window->setPresetsMode(true, "dragon");
    EXPECT_FALSE(window->getBagWindow()->isOpen());
    EXPECT_TRUE(window->getPresets()->isOpen());
    EXPECT_EQ(window->getPresets()->getPlace(), "dragon");
    EXPECT_TRUE(window->getUserInfoWindow()->isOpen());

    // "Закрыть" of the presets list: the information half leaves the mode.
    Model::sharedInstance()->scheduleEvent(Evt(359), {});
    drain();
    EXPECT_FALSE(window->getPresetsMode());
    EXPECT_TRUE(window->getBagWindow()->isOpen());
    EXPECT_FALSE(window->getPresets()->isOpen());

    // Closing the window must end the mode as well. If it lasted, the next opening would show the
    // presets list where the player expects the bag.
    window->setPresetsMode(true, "slots");
    window->close();
    EXPECT_FALSE(window->getPresetsMode()) << "closing ends presets mode";
    window->open();
    EXPECT_TRUE(window->getBagWindow()->isOpen());
}

TEST_F(PersWindowTest, TheInformationHalfKeepsThePageToShow) {
    // The dragon page shown reports its own mode: without a dragon, 3.
    window->setUserInfoMode(2);
    EXPECT_EQ(window->getUserInfoWindow()->getMode(), 3);
    EXPECT_EQ(window->getUserInfoWindow()->getHeader().getNick(), "Дракон");
    // The mounts page takes only a mount the player owns and a template knows.
    World& world = World::sharedInstance();
    // The mount needs both its template and an entry in the owned map before it is selected;
    // either alone is not enough. The window is not opened in this test, so the choice is held by
    // the information half for later.
    world.setMountTpls(AmfLongMap<MountTpl>(object({{"3", object({{"id", 3}, {"quality", 1}})}})));
    world.user().getImpl().mounts = {{3, 1}};
    window->selectMount(3);
    EXPECT_EQ(window->getUserInfoWindow()->getSelectedMountId(), 3);
}

} // namespace
