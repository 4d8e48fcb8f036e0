// The dress room: the colour picker (palette, grid, drawn swatches), the
// looks list and its cells, the priced preview with "Купить"/"Сбросить",
// and the window's tabs, refusal and remembered page.
#include "gui/character/DressRoomTestSupport.h"

#include "app/bus/EventRead.h"
#include "gui/controls/GUIFrameButton.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIMoney.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Tileset.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/windows/character/DressRoomEvents.h"
#include "gui/windows/character/GUIColorPicker.h"
#include "gui/windows/character/GUIDressRoom.h"
#include "gui/windows/character/GUILookContainer.h"
#include "gui/windows/character/GUILooksList.h"
#include "gui/windows/character/GUIMiniFashionViewer.h"
#include "messages/records/ItemTplRecords.h"

#include <algorithm>

namespace {

using dressroomtest::DressRoomTest;

// Every payload of the events it listens to, in order.
struct Heard : EventListener {
    // The codes are copied because the array behind an initializer list ends with the declaration,
    // while the destructor needs the same codes again.
    explicit Heard(std::initializer_list<Evt> codes) : codes_(codes) {
        for (Evt code : codes_) Model::sharedInstance()->addEventListener(code, this);
    }
    // The model holds a bare pointer to this listener, so every registration must be undone before
    // the object leaves the test's scope.
    ~Heard() override {
        for (Evt code : codes_) Model::sharedInstance()->removeEventListener(code, this);
    }
    void onEvent(Evt evt, EventDispatcher*, EventData const& data) override {
        events.emplace_back(evt, data);
    }
    std::vector<Evt> codes_;
    std::vector<std::pair<Evt, EventData>> events;
};

// ---- colour picker ----

TEST_F(DressRoomTest, ColorMapAndTheDefaultPalette) {
    struct Case {
        int index, color;
    } const cases[] = {{0, 0x000000},  {1, 0x003300},   {5, 0x00FF00},   {6, 0x330000},
                       {18, 0x000033}, {108, 0x990000}, {215, 0xFFFFFF}, {216, 0}};
    // Index 1 is one step of green and 5 is full green; 6 is one step of red and 18 one step of
    // blue. Index 216 lies just past the end and gives 0.
    for (Case const& c : cases) EXPECT_EQ(colorMap(c.index), c.color) << c.index;
    std::vector<int> all;
    for (int i = 0; i < 216; ++i) all.push_back(colorMap(i));
    // Sorted first because unique only finds neighbours that are equal. Six levels for each of
    // three channels make 216 colours, so none may repeat.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::unique(all.begin(), all.end()), all.end()) << "216 different colours";

    auto const& palette = GUIColorPicker::defaultPalette();
    // Twelve leading entries and the 216 of the colour map make 228. From entry 12 on, entry i is
    // colour i - 12 of the map.
    ASSERT_EQ(palette.size(), 228u);
    EXPECT_EQ(palette[7], 0xD4D4D4);
    EXPECT_EQ(palette[8], 0xCCCCCC);
    EXPECT_EQ(palette[12], colorMap(0));
    EXPECT_EQ(palette.back(), 0xFFFFFF);
}

TEST_F(DressRoomTest, PickerRowsSwatchSizeAndPushes) {
    // Each length is converted and cut to an integer by itself, so that taking off the two margins
    // leaves exactly int(XY(400)) at any scale.
    int const width = int(XY(400)) + 2 * int(XY(16));
    auto picker = GUIColorPicker::colorPicker(width, 300, {{"eventId", EvtHairColorPicked}});
    EXPECT_EQ(picker->getItems().size(), 228u);
    // Twelve columns have eleven gaps between them. With one pixel to a unit this gives (400 - 88)
    // / 12 = 26.
    EXPECT_EQ(picker->getSwatchSize(), (int(XY(400)) - 11 * int(XY(8))) / 12);
    EXPECT_EQ(picker->getItems()[0]->getHeight(), picker->getSwatchSize());
    auto* list = dynamic_cast<GUIListPanel*>(picker->getWidgets().front().get());
    ASSERT_NE(list, nullptr);
    // 228 swatches in rows of twelve fill 19 rows.
    EXPECT_EQ(list->getListSize(), 19);

    auto few = GUIColorPicker::colorPicker(
        width, 300, {{"eventId", 254}, {"columns", 10}, {"colors", std::vector<int>(7, 0x123456)}});
    auto* fewList = dynamic_cast<GUIListPanel*>(few->getWidgets().front().get());
    ASSERT_NE(fewList, nullptr);
    // Seven colours in ten columns don't fill a row, but the row still counts.
    EXPECT_EQ(fewList->getListSize(), 1);

    Heard heard{EvtHairColorPicked, EvtSkinColorPicked};
    // Swatch 17 is colour 17 - 12 = 5 of the map, the full green expected below.
    auto const& swatch = picker->getItems()[17];
    // Pushing the same swatch twice raises two events: the picker doesn't hold back a colour that
    // is already picked. The later press is not a push and raises nothing, so three events are
    // heard in all.
    for (int i = 0; i < 2; ++i) picker->onWidgetAction(swatch.get(), 0, EvtWidgetPush, {});
    few->onWidgetAction(few->getItems()[0].get(), 0, EvtWidgetPush, {});
    picker->onWidgetAction(swatch.get(), 0, EvtWidgetPress, {});
    drain();
    ASSERT_EQ(heard.events.size(), 3u);
    EXPECT_EQ(heard.events[0].first, EvtHairColorPicked);
    EXPECT_EQ(getEventData<int>(heard.events[1].second, "color", 0), 0x00FF00);
    EXPECT_EQ(heard.events[2].first, EvtSkinColorPicked);
    EXPECT_EQ(getEventData<int>(heard.events[2].second, "color", 0), 0x123456);

    // Without an event code and with no columns: nothing raised, no size.
    auto silent = GUIColorPicker::colorPicker(width, 300, {{"columns", 0}});
    // With no columns there is nothing to divide the width by, so the size is 0, but the swatches
    // are still made and can be pushed.
    EXPECT_EQ(silent->getSwatchSize(), 0);
    silent->onWidgetAction(silent->getItems()[0].get(), 0, EvtWidgetPush, {});
    drain();
    EXPECT_EQ(heard.events.size(), 3u);
}

TEST_F(DressRoomTest, TheHairPageDrawsItsSwatches) {
    // Hidden so that the GUI can't draw over the pixels that are read back.
    gui->setIsVisible(false);
    setViewScale(0.125f); // XY(8) is one pixel: 12 swatches of 4 fit the frame
    auto picker = GUIColorPicker::colorPicker(gltest::kFrame, gltest::kFrame,
                                              {{"eventId", EvtHairColorPicked}});
    scene->addChild(picker);
    ASSERT_GE(picker->getSwatchSize(), 2);
    // Gives the middle of a swatch in world coordinates. Half the width serves for both axes
    // because the swatches are square.
    auto centre = [&](int index) {
        auto const& item = picker->getItems()[std::size_t(index)];
        float const half = float(item->getWidth()) / 2;
        return item->convertToWorldSpace({half, half});
    };
    // Runs a step with the picker in the scene before any position or pixel is read.
    step();
    auto probe = [&](engine::FramePixels const& f, int index) {
        auto const p = centre(index);
        return gltest::pixel(f, int(p.x), int(p.y));
    };
    auto const shot = frame();
    struct Case {
        int row, column;
        gltest::Rgba rgb;
    } const cases[] = {{0, 0, {0, 0, 0, 255}},
                       {0, 7, {0xD4, 0xD4, 0xD4, 255}},
                       {0, 11, {255, 255, 255, 255}},
                       {1, 5, {0, 255, 0, 255}}};
    for (Case const& c : cases) {
        auto const got = probe(shot, c.row * 12 + c.column);
        // Red, green and blue may be off by one from rounding; alpha is not compared.
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], c.rgb[i], 1) << c.row << "," << c.column;
    }
    picker->getItems()[17]->setIsTouched(true);
    // Needs a new frame, since the first was taken before the touch. Touching darkens the swatch
    // to three quarters: 255 * 0.75 is about 191.
    auto const touched = probe(frame(), 17);
    EXPECT_NEAR(touched[0], 0, 2);
    EXPECT_NEAR(touched[1], 191, 2);
    EXPECT_NEAR(touched[2], 0, 2);
    scene->removeChild(picker);
}

// ---- looks list ----

TEST_F(DressRoomTest, LooksPagesFilterSortAndPriceTheCells) {
    auto list = GUILooksList::looksList(int(XY(1000)), 600);
    EXPECT_EQ(list->getColumns(), 2);
    list->setData();
    // Group 4 has only a look without picture; 15 is of the other gender.
    EXPECT_EQ(list->getLookGroupIds(), (std::vector<int>{1, 2, 3, 9}));
    std::vector<int> ids;
    for (auto const& cell : list->getCells()) ids.push_back(cell->getId());
    // Six cells for four groups: three looks in group 1 and one in each of the others.
    EXPECT_EQ(ids, (std::vector<int>{11, 12, 10, 13, 14, 17})) << "by order, then id";
    // Each group's page carries the group's number as its widget id, which is also what the filter
    // goes by.
    auto* page = dynamic_cast<GUIListPanel*>(list->getWidgetById(1).get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getListSize(), 2) << "three looks in rows of two";
    auto const& first = list->getCells()[0];
    EXPECT_EQ(first->getWidth(), int(XY(1000)) / 2);

    auto text = [](GUIDressRoomCell const& cell) {
        std::vector<std::string> out;
        for (auto* label : charactertest::CharacterWindowsTest::all<GUILabel>(
                 const_cast<GUIDressRoomCell*>(&cell)))
            if (label->getIsVisible()) out.push_back(label->getString());
        return out;
    };
    auto const& free = *list->getCells()[2]; // 10, worn, cost 0
    EXPECT_NE(std::find(text(free).begin(), text(free).end(), "бесплатно"), text(free).end());
    EXPECT_TRUE(free.getCurrentLabel()->getIsVisible());
    EXPECT_FALSE(list->getCells()[0]->getCurrentLabel()->getIsVisible());
    // The second cell is look 12, which costs 7 in real money.
    auto const money =
        charactertest::CharacterWindowsTest::all<GUIMoney>(list->getCells()[1].get());
    ASSERT_EQ(money.size(), 1u);
    EXPECT_EQ(money[0]->getReal(), 7);

    // The negative ids belong to the fixed pages, -1 being the hair colours. One filter value
    // therefore leaves exactly one child visible, whether it is a group or a picker.
    list->setFilter(-1);
    for (auto const& child : list->getWidgets())
        EXPECT_EQ(child->getIsVisible(), child->getId() == -1) << child->getId();
    EXPECT_EQ(list->getSkinPicker()->getItems().size(), 2u);
    // The order matters here too: 0xFFE0C0 comes first although it is the larger number.
    EXPECT_EQ(GUILooksList::getSortedColors(), (std::vector<int>{0xFFE0C0, 0xC08060}));
}

TEST_F(DressRoomTest, PickingALookMarksItInItsGroupOnly) {
    // The temporary looks are set before the list is filled, because the marks are taken from them
    // and not from the saved looks.
    user().looksTemp.deserialize(object({{"looks", object({{"0", 10}, {"1", 13}})}}));
    auto list = GUILooksList::looksList(int(XY(1000)), 600);
    list->setData();
    auto cell = [&](int id) {
        for (auto const& c : list->getCells())
            if (c->getId() == id) return c;
        return std::shared_ptr<GUIDressRoomCell>();
    };
    EXPECT_TRUE(cell(10)->getCheck()->getIsVisible());
    // A cell may have no picture to ask; that counts as undimmed.
    EXPECT_EQ(cell(10)->getSkin() ? cell(10)->getSkin()->getOpacity() : 255, 255);
    EXPECT_TRUE(cell(13)->getCheck()->getIsVisible());
    EXPECT_FALSE(cell(14)->getCheck()->getIsVisible()) << "never marked";

    Heard heard{EvtLookPicked};
    // The list itself writes the pick into the temporary looks, as no preview exists in this test.
    // Look 12 takes the place of 10, which shares its group, while 13 stays, giving {12, 13}.
    list->onWidgetAction(cell(12).get(), -192, EvtWidgetPush, {});
    drain();
    EXPECT_EQ(heard.events.size(), 1u);
    EXPECT_TRUE(cell(12)->getCheck()->getIsVisible());
    EXPECT_FALSE(cell(10)->getCheck()->getIsVisible());
    if (auto skin = cell(10)->getSkin()) {
        // A look that lost its mark is dimmed to about half of 255.
        EXPECT_EQ(skin->getOpacity(), 128);
    }
    EXPECT_TRUE(cell(13)->getCheck()->getIsVisible()) << "another group keeps its mark";
    EXPECT_EQ(World::sharedInstance().user().getLooksTemp().getLooks(), (std::list<int>{12, 13}));

    // A reset (Evt 252) marks the temporary looks again; the server's
    // update (Evt 251) moves "текущий".
    user().looksTemp.deserialize(user().looks.getData());
    Model::sharedInstance()->scheduleEvent(EvtLooksReset, {});
    // The temporary looks keep 10 while the saved ones now say 12. Both events are delivered after
    // both changes, so the check mark on 10 and "текущий" on 12 show that the two signs have
    // separate sources.
    user().looks.deserialize(object({{"looks", object({{"0", 12}})}}));
    Model::sharedInstance()->scheduleEvent(EvtLooksChanged, {});
    drain();
    EXPECT_TRUE(cell(10)->getCheck()->getIsVisible());
    EXPECT_FALSE(cell(12)->getCheck()->getIsVisible());
    EXPECT_TRUE(cell(12)->getCurrentLabel()->getIsVisible());
    EXPECT_FALSE(cell(10)->getCurrentLabel()->getIsVisible());
}

// ---- the priced preview ----

class LookContainerTest : public DressRoomTest {
protected:
    void SetUp() override {
        DressRoomTest::SetUp();
        if (IsSkipped()) return;
        // The preview prices the difference between temporary and saved looks. Starting them equal
        // means nothing to pay and both buttons off.
        user().looksTemp.deserialize(user().looks.getData());
        container = GUILookContainer::lookContainer(600);
        container->setData();
    }
    void TearDown() override {
        // The data is cleared while the world and GUI still stand. The container is null when
        // SetUp was skipped.
        if (container) container->clearData();
        container.reset();
        DressRoomTest::TearDown();
    }
    void push(std::shared_ptr<GUIFrameButton> const& button) {
        container->onWidgetAction(button.get(), 0, EvtWidgetPush, {});
    }
    // Opacity and the enabled state must change together: 255 goes with enabled, and 128 with
    // disabled.
    void expectButtons(int opacity) {
        for (auto const& button : {container->getApplyButton(), container->getCancelButton()}) {
            EXPECT_EQ(button->getButtonOpacity(), opacity);
            EXPECT_EQ(button->getIsEnabled(), opacity == 255);
        }
    }
    std::shared_ptr<GUILookContainer> container;
};

TEST_F(LookContainerTest, AHairColourIsPricedBoughtAndReset) {
    expectButtons(128);
    markCommands();
    // The colour travels only in the event. The container puts it into the temporary looks itself
    // and then works out the price.
    Model::sharedInstance()->scheduleEvent(EvtHairColorPicked, {{"color", 0x00FF00}});
    drain();
    EXPECT_EQ(container->getGameMoney()->getMoney(), 30);
    EXPECT_EQ(container->getRealMoney()->getReal(), 0);
    expectButtons(255);

    push(container->getApplyButton());
    auto const sent = commandsAfterEnter(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::string>(sent[0]["cmd"]), "setLook");
    EXPECT_EQ(static_cast<int>(sent[0]["hairColor"]), 0x00FF00);
    // Only what differs from the saved looks is sent, so looks and skin tint are absent from the
    // command.
    EXPECT_FALSE(sent[0].isset("looks"));
    EXPECT_FALSE(sent[0].isset("skinTint"));

    Heard heard{EvtLooksReset};
    // The reset puts the temporary looks back to the saved ones and raises its event so that the
    // looks list can follow.
    push(container->getCancelButton());
    drain();
    EXPECT_EQ(heard.events.size(), 1u);
    EXPECT_EQ(container->getGameMoney()->getMoney(), 0);
    expectButtons(128);
    EXPECT_EQ(World::sharedInstance().user().getLooksTemp().getHairColor(), 0x333333);
}

TEST_F(LookContainerTest, PricesOfLooksAndTintsAndWhoCanPay) {
    World& world = World::sharedInstance();
    // A free look still enables the buttons; picking the saved look again,
    // or a colour without a tint, changes nothing.
    struct Case {
        char const* what;
        std::function<void()> change;
        int game, real;
        bool changed;
    } const cases[] = {
        {"free look", [&] { user().looksTemp.addLook(world.getLookById(13)); }, 0, 0, true},
        {"saved look", [&] { user().looksTemp.addLook(world.getLookById(10)); }, 0, 0, false},
        {"unknown tint", [&] { user().looksTemp.changeSkinTint(0x010203); }, 0, 0, false},
        {"tint", [&] { user().looksTemp.changeSkinTint(0xC08060); }, 40, 0, true},
        {"real look", [&] { user().looksTemp.addLook(world.getLookById(12)); }, 0, 7, true},
        {"game look", [&] { user().looksTemp.addLook(world.getLookById(11)); }, 50, 0, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from the saved looks, otherwise the prices would add up. The last one
        // leaves look 11 picked at 50 game money, and the payment checks after the loop rely on
        // that.
        user().looksTemp.deserialize(user().looks.getData());
        c.change();
        // The case changes the temporary looks directly, so the container has to be told to price
        // them again.
        Model::sharedInstance()->scheduleEvent(EvtLookPicked, {});
        drain();
        EXPECT_EQ(container->getGameMoney()->getMoney(), c.game);
        EXPECT_EQ(container->getRealMoney()->getReal(), c.real);
        // The buttons follow whether anything changed, not whether it costs anything: the free
        // look enables them at a price of 0.
        expectButtons(c.changed ? 255 : 128);
    }

    // 50 game money: exactly enough, then one short.
    user().money = 50;
    markCommands();
    push(container->getApplyButton());
    EXPECT_EQ(commandsAfterEnter(1).size(), 1u);
    // No event follows this change, so the balance must be read at the moment of the push.
    user().money = 49;
    markCommands();
    push(container->getApplyButton());
    ASSERT_FALSE(screen->alerts.empty());
    EXPECT_EQ(screen->alerts.back().title, "Цирюльня");
    EXPECT_EQ(screen->alerts.back().text, "Недостаточно денег для смены образа. Воспользуйтесь "
                                          "банком для пополнения своего счета.");
    // The money is still one short, yet the transformation is the reason given, so that check
    // comes before the one for money.
    user().botTplId = 7;
    push(container->getApplyButton());
    EXPECT_EQ(screen->alerts.back().text, "В перевоплощенном состоянии изменить образ невозможно");
    // Covers both refusals, as the mark was set before the first of them.
    EXPECT_TRUE(commandsAfterAWhile().empty());
}

TEST_F(LookContainerTest, TheFigureWearsNeitherHelmetNorWeapons) {
    World& world = World::sharedInstance();
    // The templates are shared by the whole World, so they are copied here and put back at the
    // end. The check between uses EXPECT, which lets the restoring lines run even if it fails.
    AmfLongMap<ItemTpl> savedTpls = world.getItemTpls();
    core::Amf tpls = object({});
    for (auto const& [id, weapon] : std::vector<std::pair<int, int>>{{100, 0}, {101, 2}, {102, 0}})
        tpls[std::to_string(id)] = object({{"id", id}, {"weaponType", weapon}});
    world.setItemTpls(AmfLongMap<ItemTpl>(tpls));
    // 100 a helmet, 101 a sword, 102 armour, 103 without a template.
    user().parts = {{100, 8}, {101, 1}, {102, 4}, {103, 4}};
    EXPECT_EQ(GUILookContainer::getShownParts(), (AmfLongMap<int>{{102, 4}}));
    user().parts.clear();
    world.setItemTpls(std::move(savedTpls));
}

// ---- the window ----

class DressRoomWindowTest : public DressRoomTest {
protected:
    GUIDressRoom& room() { return *gui->getSlots().dressRoom; }
    std::vector<int> tabIds() {
        std::vector<int> out;
        for (auto const& tab : room().getTabPanel()->getTabs()) out.push_back(tab->getId());
        return out;
    }
};

TEST_F(DressRoomWindowTest, ATransformedPlayerIsRefused) {
    user().botTplId = 3;
    gui->openModule("dressroom", {});
    EXPECT_FALSE(room().isOpen());
    // The refusal comes before any of the window's contents are built.
    EXPECT_FALSE(room().getTabPanel());
    ASSERT_EQ(screen->alerts.size(), 1u);
    EXPECT_EQ(screen->alerts[0].title, "Цирюльня");
    EXPECT_EQ(screen->alerts[0].text, "В перевоплощенном состоянии, цирюльня не доступна");
    EXPECT_TRUE(screen->alerts[0].buttons.empty());
}

TEST_F(DressRoomWindowTest, TabsByGroupOrderAndTheRememberedPage) {
    ASSERT_TRUE(gui->openModule("dressroom", {}));
    ASSERT_TRUE(room().isOpen());
    // Group 9 has looks but no record: no tab.
    EXPECT_EQ(tabIds(), (std::vector<int>{3, 1, 2, -1, -2, -3}));
    // With no page remembered yet, the first tab of the strip is chosen.
    EXPECT_EQ(room().getCurrentTab(), 3);
    EXPECT_EQ(room().getCaptionLabel()->getString(), "Шрамы");
    // Opening fills the temporary looks from the saved ones, so the preview starts with what the
    // player wears.
    EXPECT_EQ(World::sharedInstance().user().getLooksTemp().getLooks(), (std::list<int>{10}));
    // Heights grow upwards here, so the larger bottom is the higher one.
    EXPECT_GT(room().getTabPanel()->getBottom(), room().getContentRow()->getBottom())
        << "the tab strip above the pages";

    // Sent as the tab panel would send it, with the chosen tab's id as the third number. Page -3
    // has its own viewer, so the preview label and the row of looks make way for it.
    room().onWidgetAction(room().getTabPanel().get(), 0, 326, {0, 0, -3.0f});
    EXPECT_EQ(room().getCaptionLabel()->getString(), "Образы");
    EXPECT_FALSE(room().getPreviewLabel()->getIsVisible());
    EXPECT_FALSE(room().getContentRow()->getIsVisible());
    EXPECT_TRUE(room().getFashionViewer()->getIsVisible());

    room().close();
    // Closing throws away unbought choices and the widgets, but the number of the chosen page
    // outlives them for the next opening.
    EXPECT_TRUE(World::sharedInstance().user().getLooksTemp().getLooks().empty());
    EXPECT_FALSE(room().getLooksList());
    ASSERT_TRUE(gui->openModule("dressroom", {}));
    EXPECT_EQ(room().getCurrentTab(), -3);
    EXPECT_EQ(room().getCaptionLabel()->getString(), "Образы");
    EXPECT_TRUE(room().getFashionViewer()->getIsVisible());

    // Leaving the outfits page has to bring back the preview that it had hidden.
    room().selectTab(-1);
    EXPECT_EQ(room().getCaptionLabel()->getString(), "Цвет волос");
    EXPECT_TRUE(room().getPreviewLabel()->getIsVisible());
    EXPECT_TRUE(room().getLooksList()->getHairPicker()->getIsVisible());
}

TEST_F(DressRoomWindowTest, LookGroupOrderIsStrictAndMissingGroupsHaveNoTab) {
    // Group 3 goes before 1. Groups 1 and 2 answer false both ways, which marks them as equal, and
    // so do 1 and 9, the group without a record.
    EXPECT_TRUE(lookGroupSortFunc(3, 1));
    EXPECT_FALSE(lookGroupSortFunc(1, 2));
    EXPECT_FALSE(lookGroupSortFunc(2, 1));
    EXPECT_FALSE(lookGroupSortFunc(9, 1));
    EXPECT_FALSE(lookGroupSortFunc(1, 9));

    // No look of the player's gender: only the fixed tabs and no page
    // chosen yet.
    user().gender = 3;
    ASSERT_TRUE(gui->openModule("dressroom", {}));
    EXPECT_EQ(tabIds(), (std::vector<int>{-1, -2, -3}));
    // 0 stands for no page: neither a look group nor one of the negative fixed pages. The fixed
    // tabs are not chosen on their own, so the caption stays empty.
    EXPECT_EQ(room().getCurrentTab(), 0);
    EXPECT_EQ(room().getCaptionLabel()->getString(), "");
}

} // namespace
