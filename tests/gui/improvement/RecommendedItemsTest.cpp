// The recommended equipment window and the empty slot's panel: the chosen
// group with the one above it in the equipment order, the ribbon and the
// banner above the window, the panel's button from the level cap, and its
// push opening the window and closing the popups.
#include "gui/improvement/ImprovementTestSupport.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/richtext/GUIRichTextView.h"
#include "gui/windows/improvement/GUIEmptySlotDescrWindow.h"
#include "gui/windows/improvement/GUIRecommendedItemsWindow.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "support/HeardEvents.h"
#include "templates/Settings.h"
#include "world/BestItems.h"
#include "world/World.h"

namespace recitemstest {

using namespace improvementtest;
using Window = GUIRecommendedItemsWindow;

// Both ids repeat the string keys "5" and "6" of the slot table in SetUp, so a number changed here
// must be changed in that table as well.
constexpr int kBodySlot = 5;
constexpr int kShipSlot = 6;

// SetUp fills the tables of the shared World, then registers one window with the gui. The tests
// open it through the gui or through the empty slot's panel and read the result back from the
// widget tree.
class RecommendedItemsTest : public ImprovementTest {
protected:
    void SetUp() override {
        ImprovementTest::SetUp();
        // A skip raised in the base SetUp only ends that function. Without this check the rest
        // would run on a fixture that was never prepared.
        if (IsSkipped()) return;
        makeGui(1400, 1000);
        World& world = World::sharedInstance();
        world.setSlots(AmfLongMap<Slot>(object({
            {"5", object({{"id", kBodySlot},
                          {"mask", 1},
                          {"title", "Доспех"},
                          {"emptyDescr", "Сюда надевают доспех"}})},
            {"6", object({{"id", kShipSlot}, {"shipMask", 1}, {"title", "Парус"}})},
        })));
        // Groups 20, 25 and 30; only 125 can be had (tradable, nowhere
        // recommended); the recommended ones nobody sells cannot.
        auto item = [](int id, int level, int strength, int quality, bool tradable) {
            // Kind and slot are the same for all the items, so they can only be told apart by
            // level, strength, quality and being tradable.
            return object({{"id", id},
                           {"kindId", 1},
                           {"title", "Вещь " + std::to_string(id)},
                           {"slotId", kBodySlot},
                           {"level", level},
                           {"quality", quality},
                           {"tradable", tradable},
                           {"skills", object({{"str", strength}})}});
        };
        // The last two digits of an id follow the level: 120 is level 20, 125 and 126 are level
        // 25, 130 and 131 are level 30. Within level 25 the strength ties at 5, so only quality
        // can order that pair.
        setTemplates({item(120, 20, 1, 1, false), item(125, 25, 5, 1, true),
                      item(126, 25, 5, 2, false), item(130, 30, 8, 1, false),
                      item(131, 30, 9, 1, false)});
        world.setRecomendedItems(AmfLongMap<RecomendedItem>(object({
            {"1", object({{"id", 1}, {"itemTplId", 120}})},
            {"2", object({{"id", 2}, {"itemTplId", 126}})},
            {"3", object({{"id", 3}, {"itemTplId", 130}})},
            {"4", object({{"id", 4}, {"itemTplId", 131}})},
        })));
        world.setSettings(Settings(object({{"recomendedItemsLevelCap", 30}})));
        // The player stands exactly on the level cap of 30, so the panel's button is offered by
        // default; the last test goes one level down to lose it.
        world.user().setLevel(30);
        window = Window::createRecommendedWindow();
        gui->addWidget(window);
        // The gui opens the window it finds in this slot, so the fixture's pointer and the gui's
        // must be the same object for the tests to see the opening.
        slots().recommendedItemsWindow = window;
    }
    void TearDown() override {
        window.reset();
        World::sharedInstance().restoreFirstState();
        ImprovementTest::TearDown();
    }
    // The pointers come from the World's current slot table, so the list is made afresh for each
    // panel and not kept across a setSlots call.
    static std::vector<Slot const*> body() {
        return {World::sharedInstance().getSlotById(kBodySlot)};
    }
    // The rows' item templates from the top: a vertical list puts each new
    // item at index 0.
    std::vector<int> listed() const {
        std::vector<int> out;
        auto const& list = *window->getList();
        for (int i = list.getListSize() - 1; i >= 0; --i) {
            auto const& row = dynamic_cast<GUIFrame&>(*list.getListItem(i));
            // A row's child 1 is its information frame, whose child 0 is the item cell. The casts
            // are to references, so a changed row layout throws std::bad_cast and does not quietly
            // yield a wrong id.
            auto const& info = dynamic_cast<GUIFrame&>(*row.getWidgets().at(1));
            out.push_back(dynamic_cast<GUIItemCell&>(*info.getWidgets().at(0)).getItemTplId());
        }
        return out;
    }

    std::shared_ptr<Window> window;
};

// Strength 9 puts 131 over 130 with 8. The next two tie at strength 5, where quality 2 puts 126
// over 125 with 1.
TEST_F(RecommendedItemsTest, TheChosenGroupComesAfterTheOneAboveInTheEquipmentOrder) {
    // The table has no slot 999. The window must still open and take its header from slot 5, so an
    // unknown id in the request does no harm.
    gui->openRecommendedItemsWindow({kBodySlot, 999});
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getHeaderLabel()->getString(), "Доспех");
    // 131 before 130 by skills; 126 before 125 by quality; no group 20.
    EXPECT_EQ(listed(), (std::vector<int>{131, 130, 126, 125}));
    // Fatal on failure, because the next check dereferences the cell found by this template id.
    ASSERT_TRUE(window->getCell(125));
    EXPECT_EQ(window->getCell(125)->getPlace(), "bestAmunit");

    // The ribbon and, 30 lower, the banner stick out above the client area.
    auto top = [](GUIWidget const& w) { return w.getY() + w.getHeight(); };
    int const client = window->getClientHeight();
    EXPECT_EQ(top(*window->getRibbon()), client + int(XY(120)));
    EXPECT_EQ(top(*window->getBanner()), client + int(XY(90)));
    EXPECT_GT(top(*window->getBanner()), window->getClientBottom() + client)
        << "above the client area";
    // Both halves are integer divisions, so the ribbon's centre is compared with the window's
    // centre in whole pixels.
    EXPECT_EQ(window->getRibbon()->getX() + window->getRibbon()->getWidth() / 2,
              window->getClientWidth() / 2);

    // Fewer rows than 496 units: the list shrinks to them.
    EXPECT_EQ(window->getList()->getHeight(), window->getList()->getContentHeight());
    // The handler is called directly with the button as the sender, which stands in for a real
    // touch.
    window->onWidgetAction(window->getContinueButton().get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(window->isOpen());
}

TEST_F(RecommendedItemsTest, TheEquipmentOrderKeysInTurn) {
    struct Row {
        char const* name;
        core::Amf a, b; // a comes first
    };
    // Both templates of a row share strength 1. A field left out of both is equal for both, so a
    // row tests only the keys it names.
    auto tpl = [](int id, std::initializer_list<std::pair<char const*, int>> fields) {
        core::Amf out = object({{"id", id}, {"skills", object({{"str", 1}})}});
        for (auto const& [key, value] : fields) out[key] = value;
        return out;
    };
    // The real price row sets the two prices against each other: template 1 has 2 and 1, template
    // 2 has 1 and 9. Comparing price first would put template 2 on top and fail the row.
    std::vector<Row> const rows = {
        {"lower level", tpl(1, {{"level", 10}}), tpl(2, {{"level", 11}})},
        {"higher slot", tpl(1, {{"slotId", 4}}), tpl(2, {{"slotId", 3}})},
        {"higher trend", tpl(1, {{"trend", 2}}), tpl(2, {{"trend", 1}})},
        {"real price over price", tpl(1, {{"realPrice", 2}, {"price", 1}}),
         tpl(2, {{"realPrice", 1}, {"price", 9}})},
        {"price last", tpl(1, {{"price", 2}}), tpl(2, {{"price", 1}})},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        setTemplates({row.a, row.b});
        std::vector<ItemButtonsData> items(2);
        // The items go in as 2, 1 while 1 is expected first, so a sort that moves nothing fails.
        // They carry only ids; the keys come from the templates set just before.
        items[0].itemTplId = 2;
        items[1].itemTplId = 1;
        Window::sortItems(items);
        EXPECT_EQ(items[0].itemTplId, 1);
    }
    // Equal on every key: the selection's order stays.
    setTemplates({tpl(1, {}), tpl(2, {})});
    // Again given as 2, 1, but now 2 must stay first. That rules out the id as a hidden last key
    // and needs a stable sort.
    std::vector<ItemButtonsData> equal(2);
    equal[0].itemTplId = 2;
    equal[1].itemTplId = 1;
    Window::sortItems(equal);
    EXPECT_EQ(equal[0].itemTplId, 2);
}

TEST_F(RecommendedItemsTest, TheEmptySlotOffersTheBestFromTheLevelCap) {
    auto panel = GUIEmptySlotDescrWindow::createEmptySlotWindow(body());
    EXPECT_EQ(panel->getText()->getText(), "Сюда надевают доспех");
    ASSERT_TRUE(panel->getButton());
    EXPECT_EQ(textsUnder<GUIRichTextView>(*panel->getButton(), &GUIRichTextView::getText),
              (std::vector<std::string>{Morvik::translate("Лучшая амуниция")}));

    // The tables reloaded while the popup is up: the push looks the slots up again.
    testing_support::HeardEvents heard({315, 373});
    World::sharedInstance().setSlots(AmfLongMap<Slot>(object({
        {"5", object({{"id", kBodySlot}, {"mask", 1}, {"title", "Доспех 2"}})},
    })));
    panel->onWidgetAction(panel->getButton().get(), 0, EvtWidgetPush, {});
    EXPECT_TRUE(window->isOpen());
    // The new title differs from the one the panel was created with, which shows that the header
    // comes from the reloaded table.
    EXPECT_EQ(window->getHeaderLabel()->getString(), "Доспех 2");
    // The heard codes and payloads are read only after draining. They run in parallel: payload 0
    // belongs to code 315 and payload 1 to 373.
    heard.drain();
    ASSERT_EQ(heard.codes, (std::vector<int>{315, 373}));
    // any_cast needs the exact stored type, so a module sent as a plain character pointer would
    // throw here and not compare equal.
    EXPECT_EQ(boost::any_cast<std::string>(heard.payloads[0].at("module")), "recItemsWindow");
    EXPECT_EQ(boost::any_cast<int>(heard.payloads[1].at("type")), 1);

    World::sharedInstance().user().setLevel(29);
    EXPECT_FALSE(GUIEmptySlotDescrWindow::createEmptySlotWindow(body())->getButton())
        << "one level below the cap";
    // Back on the cap before the templates are emptied, so that the absent button can only be due
    // to having nothing to recommend.
    World::sharedInstance().user().setLevel(30);
    World::sharedInstance().setItemTpls({});
    EXPECT_FALSE(GUIEmptySlotDescrWindow::createEmptySlotWindow(body())->getButton())
        << "nothing to recommend";
}

} // namespace recitemstest
