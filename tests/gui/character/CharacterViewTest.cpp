// The paper doll base and its slot cells: the view's size for a given
// space, the filling of the cells (the later item of a slot wins, a
// two-handed item takes the two-hand cell), the comparison with the other
// side (verdict text and colour, equal sums, no counterpart after one), what
// a tap hands to the item information, and the empty-slot description.
#include "gui/character/CharacterTestSupport.h"

#include "animation/MagicEmitter.h"
#include "animation/skeleton/BattleSprite.h"
#include "gui/controls/GUILazySprite.h"
#include "gui/controls/GUISmallFrames.h"
#include "gui/core/Defaults.h"
#include "gui/core/GUIRoot.h"
#include "gui/toolkit/GUIPopup.h"
#include "gui/windows/character/CharacterViewBase.h"
#include "gui/windows/character/GUICharacterInfoPage.h"
#include "gui/windows/character/StatsViewBase.h"
#include "messages/records/ItemTplRecords.h"
#include "messages/records/SocialReplies.h"

namespace {

using namespace charactertest;

// A doll with the three hand cells and a neck cell.
class TestDoll : public CharacterViewBase {
public:
    // A doll without the game's layout; `other` and `compare` go straight to the base, so a test
    // picks whose items are shown and whether they are compared.
    TestDoll(int width, int height, bool other, bool compare)
        : CharacterViewBase("slots", width, height, other, compare) {}
    // The base construction runs first, then the cells are added, and only then the row frame is
    // filled from getCells(), so a cell added after that loop would be missing from the row.
    void init_construct() override {
        CharacterViewBase::init_construct();
        leftHandCell_ = addSlotStatic("slotMask", "leftHand", "hand.png", HeroSlotCell::CellSmall);
        rightHandCell_ = addSlotStatic("slotMask", "rightHand", "", HeroSlotCell::CellSmall);
        // "dualHand" is not among the slotMask names the fixture sets, yet the cell is expected to
        // answer with mask 7 and the slot name "leftHand".
        twoHandCell_ = addSlotStatic("slotMask", "dualHand", "", HeroSlotCell::CellLong);
        neck = addSlotStatic("slotMask", "neck", "", HeroSlotCell::CellBig);
        slotsFrame_ = layoutFrame(LayoutRow, AnchorCenterX | AnchorCenterY, 4.7f);
        for (auto const& cell : getCells()) slotsFrame_->addWidget(cell);
        addWidget(slotsFrame_, 5);
    }
    HeroSlotCell& left() { return *leftHandCell_; }
    HeroSlotCell& right() { return *rightHandCell_; }
    HeroSlotCell& twoHand() { return *twoHandCell_; }
    std::shared_ptr<HeroSlotCell> neck;
};

// An item lying in a slot: `slot` is compared with the cells' masks (1 left hand, 4 neck, 7
// two-handed), and the "slots" key in `place` marks it as worn, where a bag item has "bag"
// instead.
core::Amf worn(char const* id, int tpl, int slot) {
    return object(
        {{"id", id}, {"itemTplId", tpl}, {"slot", slot}, {"place", object({{"slots", 1}})}});
}

class CharacterViewTest : public CharacterTest {
protected:
    // The skip test is repeated because a skip in the base SetUp only leaves that function;
    // without the return, the code below would run on a fixture that was not set up.
    void SetUp() override {
        CharacterTest::SetUp();
        if (IsSkipped()) return;
        makeGui(400, 400);
        World& world = World::sharedInstance();
        world.setSlots(AmfLongMap<Slot>(object({
            {"1", object({{"id", 1}, {"mask", 1}, {"emptyDescr", "Левая рука"}})},
            {"4", object({{"id", 4}, {"mask", 4}, {"emptyDescr", "Шея"}})},
        })));
        // Kind 9 is the healer's; template 9 below has that kind, which is what keeps it out of
        // comparisons.
        world.setSettings(Settings(object({{"healerItemKindId", 9}})));
        // The skill sums decide the verdicts: template 1 has 5, template 2 has 3 + 2 = 5, template
        // 3 has 1. So 1 beats 3 and ties with 2, while template 7 has no skills and serves as the
        // two-handed item.
        setTemplates(
            {object({{"id", 1},
                     {"slotId", 1},
                     {"picture", inventorytest::kIcon},
                     {"skills", object({{"str", 5.0}})}}),
             object({{"id", 2},
                     {"slotId", 1},
                     {"picture", inventorytest::kIcon},
                     {"skills", object({{"str", 3.0}, {"agi", 2.0}})}}),
             object({{"id", 3},
                     {"slotId", 1},
                     {"picture", inventorytest::kIcon},
                     {"skills", object({{"str", 1.0}})}}),
             object({{"id", 7}, {"slotId", 1}, {"picture", inventorytest::kIcon}}),
             object({{"id", 9}, {"slotId", 1}, {"kindId", 9}, {"picture", inventorytest::kIcon}})});
    }
    // Delivers the other player's items the way a server reply does, through onMessage, keyed by
    // item id. Two items with one id would leave only the later; an empty list sends an empty
    // table, which the tests use to take the counterpart away.
    static void setOtherItems(std::vector<core::Amf> const& items) {
        core::Amf table = object({});
        for (auto const& item : items) table[static_cast<std::string>(item["id"])] = item;
        World::sharedInstance().user().onMessage(
            std::make_shared<UserFullPubDataReply>(object({{"items", table}})));
    }
    // 410 by 402 is the size at which the doll's scale is 1, so cells and positions are unscaled
    // in the tests that use it.
    static std::shared_ptr<TestDoll> doll(bool other = false, bool compare = false) {
        return Morvik::create<TestDoll>(410, 402, other, compare);
    }
};

TEST_F(CharacterViewTest, TheViewKeepsItsProportionInTheSpaceGiven) {
    struct Case {
        int width, height;
        float scale;
        int shownWidth, shownHeight;
    };
    // The scale is the smaller of width / 410 and height / 402. For 205 by 804 that is min(0.5, 2)
    // = 0.5, which gives 205 by 201; for 820 by 402 the height limits it to 1 and the spare width
    // is not used.
    for (Case const c : {Case{820, 804, 2, 820, 804}, Case{820, 402, 1, 410, 402},
                         Case{205, 804, 0.5f, 205, 201}}) {
        SCOPED_TRACE(c.width);
        auto view = Morvik::create<TestDoll>(c.width, c.height, false, false);
        EXPECT_FLOAT_EQ(view->getScale(), c.scale);
        EXPECT_EQ(view->getWidth(), c.shownWidth);
        EXPECT_EQ(view->getHeight(), c.shownHeight);
    }
}

TEST_F(CharacterViewTest, CellsTakeTheirItemsAndTheTwoHandCellTakesATwoHandedOne) {
    auto view = doll();
    EXPECT_EQ(view->twoHand().getMask(), 7);
    EXPECT_EQ(view->twoHand().getSlot(), "leftHand");
    EXPECT_EQ(view->neck->getMask(), 4);
    // Two items of slot 1: the later id wins; slot 99 has no cell.
    setBag(
        {worn("a1", 1, 1), worn("a2", 3, 1), worn("a3", 1, 99),
         object({{"id", "a4"}, {"itemTplId", 1}, {"slot", 4}, {"place", object({{"bag", 1}})}})});
    // Both a1 and a2 claim slot 1, and a2 is left in the cell; a3 must be passed over without
    // disturbing the others.
    view->updateSlots();
    EXPECT_EQ(view->left().getItemData().getId(), "a2");
    EXPECT_TRUE(view->neck->isEmptyCell()) << "lying in the bag, not worn";
    EXPECT_FALSE(view->twoHand().getIsVisible());

    setBag({worn("t1", 7, 7)});
    view->updateSlots();
    // Slot 7 equals the two-hand cell's mask, so that cell replaces both single-hand cells on the
    // doll.
    EXPECT_TRUE(view->twoHand().getIsVisible());
    EXPECT_FALSE(view->left().getIsVisible());
    EXPECT_FALSE(view->right().getIsVisible());
    EXPECT_EQ(view->twoHand().getItemData().getId(), "t1");
    // The two-handed item must sit in one cell only; the hidden left cell has to be emptied of a2
    // from the filling before.
    EXPECT_TRUE(view->left().isEmptyCell());

    // Emptying the bag has to bring the single-hand cells back, as visibility is carried over from
    // the previous filling.
    setBag({});
    view->updateSlots();
    EXPECT_FALSE(view->twoHand().getIsVisible());
    EXPECT_TRUE(view->left().getIsVisible());
    EXPECT_TRUE(view->right().getIsVisible());
    EXPECT_TRUE(view->twoHand().isEmptyCell());
}

// The text speaks of the shown doll's item, but the colour is the looker's: a better item on the
// other player's doll is bad news and therefore red.
TEST_F(CharacterViewTest, CompareTellsTheVerdictFromTheLookersSide) {
    engine::Color3B const green = Gui::Default::Color("green");
    engine::Color3B const red = Gui::Default::Color("red");
    struct Case {
        bool other;
        int ownTpl, otherTpl;
        char const* text;
        engine::Color3B colour;
        int icon;
    };
    // ownTpl is the template on the doll being shown, not necessarily the player's own. In the
    // third row the other player wears template 1 (sum 5) against the player's template 3 (sum 1):
    // "better", in red.
    Case const cases[] = {
        {false, 1, 3, "Экипированный предмет лучше, чем у сравниваемого персонажа", green, 1},
        {false, 3, 1, "Экипированный предмет хуже, чем у сравниваемого персонажа", red, -1},
        {true, 1, 3, "Экипированный предмет лучше, чем у вас", red, 1},
        {true, 3, 1, "Экипированный предмет хуже, чем у вас", green, -1},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.text);
        // The doll shows the bag, or the other player's items when `other`.
        setBag({worn("own", c.other ? c.otherTpl : c.ownTpl, 1)});
        setOtherItems({worn("his", c.other ? c.ownTpl : c.otherTpl, 1)});
        auto view = doll(c.other, true);
        view->updateSlots();
        HeroSlotCell& cell = view->left();
        EXPECT_EQ(cell.getCompareText(), c.text);
        EXPECT_EQ(cell.getCompareTextColor().g, c.colour.g);
        // The compare item comes from the side that is not shown, so it is the player's "own" on
        // the other player's doll.
        EXPECT_EQ(cell.getCompareItem().getId(), c.other ? "own" : "his");
        EXPECT_EQ(cell.getCompareIcon() != nullptr && cell.getCompareIcon()->getIsVisible(), true);
        EXPECT_EQ(getEventData<std::string>(cell.getAltData(), "compareText", ""), c.text);
        // The default of -1 lies outside a colour channel's range, so a missing key cannot pass
        // for a match.
        EXPECT_EQ(getEventData<int>(cell.getAltData(), "compareTextColorG", -1), c.colour.g);
    }
}

TEST_F(CharacterViewTest, EqualSumsKeepTheCounterpartAndNoStaleTextRemains) {
    setBag({worn("own", 1, 1)});
    setOtherItems({worn("his", 3, 1)});
    auto view = doll(false, true);
    view->updateSlots();
    // A verdict has to exist first; otherwise the empty text checked below would prove nothing
    // about clearing it.
    ASSERT_FALSE(view->left().getCompareText().empty());

    // 5 against 3 + 2: no verdict, the counterpart stays the compare item.
    setOtherItems({worn("his2", 2, 1)});
    view->updateSlots();
    EXPECT_EQ(view->left().getCompareText(), "");
    EXPECT_EQ(view->left().getCompareItem().getId(), "his2");

    // Nothing to compare with: no verdict from an earlier fill either.
    setOtherItems({worn("his", 3, 1)});
    // This filling, 5 against 1, restores a verdict so that the next one has something stale to
    // remove.
    view->updateSlots();
    setOtherItems({});
    view->updateSlots();
    EXPECT_EQ(view->left().getCompareText(), "");
    EXPECT_TRUE(view->left().getCompareItem().isEmpty());

    // A healer's item is never compared.
    setBag({worn("heal", 9, 1)});
    setOtherItems({worn("his", 3, 1)});
    // The counterpart is in the same slot, so only the healer kind of template 9 can be the reason
    // that both the text and the compare item stay empty.
    view->updateSlots();
    EXPECT_EQ(view->left().getCompareText(), "");
    EXPECT_TRUE(view->left().getCompareItem().isEmpty());
}

TEST_F(CharacterViewTest, ATapHandsTheVerdictToTheItemInformation) {
    setBag({worn("own", 1, 1)});
    setOtherItems({worn("his", 3, 1)});
    auto view = doll(false, true);
    view->updateSlots();
    auto root = std::make_shared<RecordingRoot>();
    // The recording root stands in just for the two calls, and the real GUI is put back before the
    // first ASSERT, which would leave the test early and keep the recording root installed.
    GUIRoot::install(root);
    view->left().defaultAction();
    // The neck cell is empty, so showItemInfo is called directly; a tap on an empty cell goes to
    // the slot description instead.
    view->neck->showItemInfo();
    GUIRoot::install(gui);
    ASSERT_EQ(root->payloads.size(), 2u);
    EventData const& tap = root->payloads[0];
    EXPECT_EQ(getEventData<std::string>(tap, "msgText", ""),
              "Экипированный предмет лучше, чем у сравниваемого персонажа");
    EXPECT_EQ(getEventData<engine::Color3B>(tap, "msgColor", {}).g, Gui::Default::Color("green").g);
    EXPECT_EQ(getEventData<ItemData>(tap, "compareItem", {}).getId(), "his");
    EXPECT_EQ(getEventData<int>(tap, "itemTplId", 0), 1);
    // An absent key is required here, not an empty item under the key, so the receiver can tell by
    // count() that there is nothing to compare.
    EXPECT_EQ(root->payloads[1].count("compareItem"), 0u) << "no compare item, no key";
}

TEST_F(CharacterViewTest, AnEmptySlotOpensAndClosesItsDescription) {
    gui->setState(MainGUI::StateNormal);
    auto view = doll();
    gui->addWidget(view);
    view->updateSlots();
    auto const& popups = gui->getPopupManager();
    ASSERT_TRUE(view->neck->getQuestionSprite());
    EXPECT_TRUE(view->neck->getQuestionSprite()->getIsVisible());
    view->neck->defaultAction();
    EXPECT_FALSE(view->neck->getQuestionSprite()->getIsVisible()) << "the slot is seen";
    // Opening the description also clears the mark in the user's data under the enum and slot
    // name, not just the sprite on this doll.
    EXPECT_FALSE(World::sharedInstance().user().isSlotWithQuestionMark("slotMask", "neck"));
    EXPECT_TRUE(popups->hasOpenPopups());
    view->neck->defaultAction();
    EXPECT_FALSE(popups->hasOpenPopups()) << "a second tap closes it";

    // Another player's doll and the survival mode leave an empty slot alone,
    // and show no question marks.
    auto other = doll(true);
    gui->addWidget(other);
    other->neck->defaultAction();
    EXPECT_FALSE(popups->hasOpenPopups());
    EXPECT_FALSE(other->left().getQuestionSprite());
    // The survival setting is in place before the doll is constructed, because the question sprite
    // is checked right after construction, with no updateSlots in between.
    World::sharedInstance().setSettings(Settings(object({{"survival", 1.0}})));
    auto survival = doll();
    gui->addWidget(survival);
    EXPECT_FALSE(survival->left().getQuestionSprite());
    survival->neck->defaultAction();
    EXPECT_FALSE(popups->hasOpenPopups());
}

TEST_F(CharacterViewTest, LoadUsesTheHallOrTheMountBackgroundAndMakesOneModel) {
    auto view = doll();
    view->load();
    EXPECT_EQ(view->getBackground()->getImageName(), "static/data/gui/userInfo/userInfoHall.jpg");
    EXPECT_EQ(view->getEmitter()->getName(), "userinfo_bg");
    auto const model = view->getModel();
    ASSERT_TRUE(model);
    // The model stands at half the doll's width, 205 for this doll, and at a fixed height of 60.
    EXPECT_FLOAT_EQ(model->getPosition().x, view->getWidth() / 2.0f);
    EXPECT_FLOAT_EQ(model->getPosition().y, 60);
    view->unload();
    view->load();
    EXPECT_EQ(view->getModel(), model) << "made once";
    // The gear is hidden by hand so that its being visible afterwards can only come from
    // clientUpdate.
    view->getGear()->setIsVisible(false);
    view->clientUpdate(1.0f / 30);
    EXPECT_TRUE(view->getGear()->getIsVisible()) << "the model is still loading";
    // A slots name with a suffix, such as "mount_12", must choose the mount background just as
    // plain "mount" does.
    for (char const* place : {"mount", "mount_12"}) {
        view->setSlotsName(place);
        view->load();
        EXPECT_EQ(view->getBackground()->getImageName(), "static/data/gui/userInfo/mountBg.jpg");
    }
}

// A statistics list that counts its refreshes.
class CountingStats : public StatsViewBase {
public:
    // Notes each size instead of building a list, so a test can check both how often the page
    // refreshes and with what space.
    void refresh(int width, int height) override { sizes.push_back({width, height}); }
    std::vector<std::pair<int, int>> sizes;
};

TEST_F(CharacterViewTest, InfoPagesLoadTheirDollAndRefreshTheirListEachTime) {
    auto view = doll();
    auto page = Morvik::create<GUICharacterInfoPage>(view, "userinfo");
    // Creating the page already makes the doll its child, before any load.
    EXPECT_EQ(view->getParentFrame(), page.get());
    page->load();
    auto const model = view->getModel();
    ASSERT_TRUE(model);
    page->unload();
    // Unloading ends the background emitter but keeps the model, which the next load takes up
    // again.
    EXPECT_EQ(view->getEmitter()->getState(), MagicEmitter::Finished);
    page->load();
    EXPECT_EQ(view->getModel(), model) << "the model is made the first time only";

    auto stats = Morvik::create<CountingStats>();
    auto statsPage = Morvik::create<GUICharacterInfoStatsPage>(stats);
    // The size is set before loading, since load passes the page's current size on to refresh.
    statsPage->setWidthAndHeight(300, 200);
    statsPage->load();
    statsPage->load();
    using Size = std::pair<int, int>;
    // Two loads give two refreshes, each with the full width and a height shortened by XY(20); if
    // XY(20) is 20, that is 300 by 180.
    EXPECT_EQ(stats->sizes,
              (std::vector<Size>{{300, 200 - int(XY(20))}, {300, 200 - int(XY(20))}}));
    // The second load must not add the statistics to the list panel again.
    EXPECT_EQ(statsPage->getListPanel()->getListSize(), 1);
}

} // namespace
