// The upgrade page: its rows in "order" for the player (administrators'
// rows hidden), a row short of an ingredient dimmed with a red price box
// until the bag changes, the verdict texts, and the push that checks the
// money, sends "upgradeItem" and closes the enchant window.
#include "gui/improvement/ImprovementTestSupport.h"

#include "app/text/Translate.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/improvement/GUIUpgradePage.h"
#include "support/HeardEvents.h"
#include "templates/ShopTemplates.h"
#include "world/World.h"

#include <functional>

namespace {

using namespace improvementtest;

constexpr char const* kGreenBox = "static/data/gui/userInfo/cellBgGreen.png";
constexpr char const* kRedBox = "static/data/gui/userInfo/cellBgRed.png";

// Fixture around one sword, template 1, that can become template 2 by four upgrades, each standing
// for one case: 10 is free, 11 costs 7 and needs ore, 12 carries a condition that refuses, 13 is
// marked for administrators. SetUp leaves the page closed, so a test can change the bag or the
// money before it calls openPage().
class UpgradePageTest : public ImprovementTest {
protected:
    void SetUp() override {
        ImprovementTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // rest would run on a game that was not started.
        if (IsSkipped()) return;
        startGame();
        auto& frames = engine::SpriteFrameCache::shared();
        // Two pictures of the price box that a probe tells apart.
        frames.addSpriteFrame(frames.spriteFrameByName("skinC.png"), kGreenBox);
        // Each name gets a different atlas frame, because showsPicture tells pictures apart by
        // their place in the texture.
        frames.addSpriteFrame(frames.spriteFrameByName("skinBL.png"), kRedBox);
        setTemplates({
            object({{"id", 1}, {"kindId", 1}, {"title", "Меч"}, {"icon", inventorytest::kIcon}}),
            object({{"id", 2}, {"kindId", 1}, {"title", "Меч+"}, {"icon", inventorytest::kIcon}}),
            object({{"id", 5}, {"kindId", 2}, {"title", "Руда"}, {"icon", inventorytest::kIcon}}),
        });
        World& world = World::sharedInstance();
        // Money type 2 is the "real" one. The upgrades below are priced in type 1, so their price
        // is in the other kind.
        world.setEnums(AmfMap<AmfMap<int>>(object({{"moneyType", object({{"real", 2}})}})));
        // A condition as a tree of calls: the first argument is a constant 0, the second the text
        // the row has to show. The tag inside the text is there to prove that the verdict escapes
        // it.
        core::Amf refused = object({{"func", "cond.err"},
                                    {"a.0", object({{"func", "value.const"}, {"a.0", 0}})},
                                    {"a.1", "Нужен <b>клан"}});
        world.setItemUpgrades(AmfLongMap<ItemUpgrade>(object({
            {"10", upgrade(10, 2, 0)},
            {"11", upgrade(11, 0, 7)},
            {"12", [&] {
                 // Free and without ingredients, so the condition is the sole reason for this row
                 // to be refused.
                 core::Amf u = upgrade(12, 1, 0);
                 u["condCraft"] = refused;
                 return u;
             }()},
            {"13", [] {
                 // It shares "order" 0 with upgrade 11, so if it were let through it would show up
                 // near the top of the list.
                 core::Amf u = upgrade(13, 0, 0);
                 u["admin"] = true;
                 return u;
             }()},
        })));
        // Upgrade 11 needs two pieces of template 5. The bag below starts with one, which leaves
        // the row one short.
        world.setItemUpgradeIngredients(AmfLongMap<ItemUpgradeIngredient>(object({
            {"1", object({{"id", 1}, {"itemUpgradeId", 11}, {"order", 0}, {"itemTplId", 5},
                          {"amount", 2}})},
        })));
        setBag({object({{"id", "sw"}, {"itemTplId", 1}, {"place", object({{"bag", 1}})}}),
                object({{"id", "ore"}, {"itemTplId", 5}, {"place", object({{"bag", 1}})}})});
        sheet = GUIPropertySheet::propertySheet({1200, 800}, true, 0, 0, 0, 0, false);
        gui->addWidget(sheet);
    }
    void TearDown() override {
        // The page is released before the sheet it was created in, and both before the base
        // fixture takes down the GUI.
        page.reset();
        sheet.reset();
        ImprovementTest::TearDown();
    }
    // Builds an upgrade of template 1 into template 2, paid in money type 1. The caller adds
    // "condCraft" or "admin" to the returned record where a case needs it.
    static core::Amf upgrade(int id, int order, int price) {
        return object({{"id", id}, {"itemTplId", 1}, {"order", order}, {"toItemTplId", 2},
                       {"price", price}, {"moneyType", 1}});
    }
    // The item is dereferenced straight from the bag, so "sw" has to be there when this is called.
    void openPage() {
        page = GUIUpgradePage::create("static/data/gui/enchants/upgrade.png", sheet,
                                      *World::sharedInstance().user().getBag().getItem("sw"));
    }
    // The rows from the top.
    UpgradePageItem& row(int fromTop) const {
        // List indexes run from the bottom up: with three rows, row(0) reads index 2 and row(2)
        // reads index 0. The cast to a reference throws if the entry is of another type, so a
        // wrong row cannot pass unnoticed.
        auto const& list = *page->getList();
        return dynamic_cast<UpgradePageItem&>(
            *list.getListItem(list.getListSize() - 1 - fromTop));
    }
    // Makes a fresh sprite by name and compares where both lie in the texture. The origin is
    // enough, as the two price box pictures are different pieces of the atlas.
    static bool showsPicture(GUIWidget const& widget, char const* name) {
        auto const& shown = dynamic_cast<GUISprite const&>(widget).getSprite()->getTextureRect();
        auto const probe = GUISprite::spriteWithName(name)->getSprite()->getTextureRect();
        return shown.origin.x == probe.origin.x && shown.origin.y == probe.origin.y;
    }
    // The mark-up of the row's verdict (its views but the button's label).
    static std::string verdictOf(UpgradePageItem const& row) {
        std::string out;
        // A std::function, because the lambda has to call itself for the children of a frame.
        std::function<void(GUIWidget const&)> walk = [&](GUIWidget const& w) {
            // The button's whole subtree is left out, so its label cannot mix with the verdict.
            if (&w == row.getButton().get()) return;
            if (auto const* view = dynamic_cast<GUICustomRichTextView const*>(&w)) {
                // Texts are joined in widget order with nothing between them. An empty result
                // therefore means that the row shows no verdict at all.
                out += view->getText();
                return;
            }
            if (auto const* frame = dynamic_cast<GUIFrame const*>(&w))
                for (auto const& child : frame->getWidgets()) walk(*child);
        };
        walk(row);
        return out;
    }

    std::shared_ptr<GUIPropertySheet> sheet;
    std::shared_ptr<GUIUpgradePage> page;
};

TEST_F(UpgradePageTest, RowsFollowTheirOrderAndHideTheAdministratorsOnes) {
    // The "order" values 0, 1 and 2 belong to 11, 12 and 10, so a list sorted by id would fail
    // here.
    EXPECT_EQ(GUIUpgradePage::upgradesOf(1), (std::vector<int>{11, 12, 10}));
    EXPECT_TRUE(World::sharedInstance().canUpgradeItemByTplId(1));
    openPage();
    ASSERT_EQ(page->getList()->getListSize(), 3);
    EXPECT_EQ(row(0).getUpgradeId(), 11);
    EXPECT_EQ(row(1).getUpgradeId(), 12);
    EXPECT_EQ(row(2).getUpgradeId(), 10);
    // Template 2 is just the target of upgrades; none starts from it.
    EXPECT_TRUE(GUIUpgradePage::upgradesOf(2).empty());
}

TEST_F(UpgradePageTest, AMissingIngredientDimsTheRowUntilTheBagHasEnough) {
    openPage();
    // The reference is kept across the bag event below, so the later checks need the row to be
    // redrawn in place and not replaced by a new one.
    UpgradePageItem& short_ = row(0);
    // About half of the full 255.
    EXPECT_EQ(short_.getButton()->getOpacity(), 127);
    EXPECT_FALSE(short_.getButton()->getIsEnabled());
    ASSERT_TRUE(short_.getPriceBackground());
    EXPECT_TRUE(showsPicture(*short_.getPriceBackground(), kRedBox));
    EXPECT_EQ(verdictOf(short_), Morvik::translate("Улучшение невозможно") + ": " +
                                     Morvik::translate("Недостаточно ресурсов"));
    // The condition alone: its escaped text, no "; ".
    EXPECT_EQ(verdictOf(row(1)), Morvik::translate("Улучшение невозможно") + ": " +
                                     RichText::escape("Нужен <b>клан"));
    EXPECT_FALSE(row(1).getButton()->getIsEnabled());
    // No price: no price box; nothing missing: the button works.
    EXPECT_FALSE(row(2).getPriceBackground());
    EXPECT_TRUE(row(2).getButton()->getIsEnabled());
    EXPECT_EQ(row(2).getButton()->getOpacity(), 255);
    EXPECT_EQ(verdictOf(row(2)), "");

    // The second ore comes: the row redraws at the bag event.
    World::sharedInstance().user().getBag().getItem("ore")->setPlaceCount("bag", 2);
    // The event is sent by hand after the count was changed, and names the item that changed.
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(144),
                                           {{"itemId", std::string("ore")}});
    // Two pieces held against two needed: an exact match is enough.
    EXPECT_TRUE(short_.getButton()->getIsEnabled());
    EXPECT_EQ(short_.getButton()->getOpacity(), 255);
    EXPECT_TRUE(showsPicture(*short_.getPriceBackground(), kGreenBox));
    EXPECT_EQ(verdictOf(short_), "");
}

TEST_F(UpgradePageTest, ThePushChecksTheMoneyThenSendsAndClosesTheWindow) {
    // With the ore complete before the page opens, money is the one thing left that can stop the
    // push.
    World::sharedInstance().user().getBag().getItem("ore")->setPlaceCount("bag", 2);
    // One short of the price of 7. The key "1" is the money type that upgrade() uses.
    World::sharedInstance().user().setMoney(Money(object({{"1", 6}})));
    openPage();
    markCommands();
    UpgradePageItem& priced = row(0);
    // The action goes straight to the row, with its button as the sender, in place of a real
    // touch.
    priced.onWidgetAction(priced.getButton().get(), 0, EvtWidgetPush, {});
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, Morvik::translate("Улучшение предмета"));
    EXPECT_EQ(screen->button(Morvik::translate("Банк")).getTag(), -63);
    EXPECT_EQ(screen->button(Morvik::translate("Закрыть")).getTag(), -255);
    // A push that cannot be paid for must end at the alert and send nothing.
    EXPECT_TRUE(commandsAfterAWhile().empty());

    // Exactly the price, the lowest sum that must pass.
    World::sharedInstance().user().setMoney(Money(object({{"1", 7}})));
    // The listener has to exist before the push, or the closing event could go by unheard.
    testing_support::HeardEvents heard({317});
    priced.onWidgetAction(priced.getButton().get(), 0, EvtWidgetPush, {});
    auto const sent = commandsAfterEnter(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["cmd"]), "upgradeItem");
    EXPECT_EQ(static_cast<std::string>(sent[0]["id"]), "sw");
    // The command carries the id of the upgrade, not its place in the list, which is 0 for this
    // row.
    EXPECT_EQ(static_cast<int>(sent[0]["itemUpgradeId"]), 11);
    // Waiting for the command may have drained the model already.
    if (!heard.payloadOf(317)) heard.drain();
    ASSERT_NE(heard.payloadOf(317), nullptr);
    EXPECT_EQ(boost::any_cast<std::string>(heard.payloadOf(317)->at("module")), "enchants");

    // A row whose upgrade left the tables does nothing at the push.
    World::sharedInstance().setItemUpgrades({});
    markCommands();
    // The row object is still the one from above, but its id 11 can no longer be found in the
    // emptied table.
    priced.onWidgetAction(priced.getButton().get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(commandsAfterAWhile().empty());
}

} // namespace
