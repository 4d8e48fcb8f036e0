// The sea dock's windows: the ship information (window and hint block), the
// building frame and its items, the ship journal and the dock window itself,
// on the player's clan dock against a game server peer on loopback.
#include "gui/ships/SeaDockTestSupport.h"

#include "app/text/Markup.h"
#include "app/text/Utils.h"
#include "gl/GLTestSupport.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUIProgressBar.h"
#include "gui/controls/GUISpriteButton.h"
#include "gui/controls/GUITextEdit.h"
#include "gui/controls/GUIVirtualizedListPanel.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/toolkit/GUITabPanel.h"
#include "gui/toolkit/hints/HintBlocks.h"
#include "gui/windows/chat/GUIChatPanel.h"
#include "gui/windows/improvement/GUISkillsFrame.h"
#include "gui/windows/ships/GUISelectShipList.h"
#include "gui/windows/ships/GUIShipInfo.h"
#include "gui/windows/ships/GUIShipPages.h"
#include "gui/windows/ships/GUIShipRenameWindow.h"
#include "gui/windows/ships/GUIUpgradeShipPage.h"
#include "gui/windows/ships/SeadDockMode.h"
#include "messages/BaseUser.h"
#include "messages/records/OtherReplies.h"
#include "support/HeardEvents.h"
#include "templates/AreaTemplates.h"

#include <gtest/gtest.h>

namespace seadock_test {

// The first widget of that type in the tree, depth first.
template <class T> T* findWidget(GUIWidget& widget) {
    if (auto* found = dynamic_cast<T*>(&widget)) return found;
    if (auto* frame = dynamic_cast<GUIFrame*>(&widget))
        for (auto const& child : frame->getWidgets())
            if (T* found = findWidget<T>(*child)) return found;
    return nullptr;
}

std::vector<std::string> labelTexts(GUIWidget const& widget) {
    std::vector<std::string> out;
    collectLabelTexts(widget, out);
    return out;
}

bool hasText(std::vector<std::string> const& texts, std::string const& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Template 6, "Бриг", of kind 1, "Фрегат" (2 places), for clan level 3,
// with 120 durability; the berth is a known area.
class ShipInfoTest : public SeaDockPanelsTest {
protected:
    void SetUp() override {
        SeaDockPanelsTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setShipTpls(AmfLongMap<ShipTpl>(
            object({{"6", object({{"id", 6},
                                  {"title", "Бриг"},
                                  {"kind", 1},
                                  {"minClanLevel", 3},
                                  {"picture", "brig.png"},
                                  {"skills", object({{"maxDurability", 120.0}})}})}})));
        world.setShipKinds(AmfLongMap<ShipKind>(
            object({{"1", object({{"id", 1}, {"title", "Фрегат"}, {"sectionsCnt", 2}})}})));
        world.setAreas(
            AmfLongMap<Area>(object({{"500", object({{"id", 500}, {"title", "Причал"}})}})));
        window = slots().shipInfo.get();
        ASSERT_TRUE(window);
    }
    void TearDown() override {
        World::sharedInstance().setAreas(AmfLongMap<Area>());
        SeaDockPanelsTest::TearDown();
    }
    GUIShipInfo* window = nullptr;
};

TEST_F(ShipInfoTest, ATemplateAloneShowsItsRowsAndSkills) {
    gui->showShipInfo(6, "");
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getModuleName(), "shipInfoWindow");
    EXPECT_EQ(window->getTitle(), "БРИГ");
    auto const texts = labelTexts(*window->getInfoBlock());
    for (char const* row : {"Требуемый уровень клана", "3", "Класс корабля", "Фрегат",
                            "Занимает места на причале", "2"})
        EXPECT_TRUE(hasText(texts, row)) << row;
    for (char const* row : {"Капитан", "Статус", "Локация", "Состояние корабля"})
        EXPECT_FALSE(hasText(texts, row)) << row;
    EXPECT_TRUE(findWidget<GUISkillsFrame>(*window->getInfoBlock()));
    EXPECT_FALSE(findWidget<GUIProgressBar>(*window->getInfoBlock()));
    window->close();
    EXPECT_EQ(window->getShipTplId(), 0);
    EXPECT_EQ(window->getInfoBlock()->getWidgetCount(), 0);
}

TEST_F(ShipInfoTest, AShipShowsItsFactsAndFollowsItsOwnEvents) {
    addShip("s", 6, object({{"title", "Ласточка"}, {"durability", 37}, {"captain", "Рон"}}));
    addShip("t", 6);
    gui->showShipInfo(6, "s");
    ASSERT_TRUE(window->isOpen());
    EXPECT_EQ(window->getTitle(), Utils::to_upper_copy("Бриг \"Ласточка\""));
    auto texts = labelTexts(*window->getInfoBlock());
    for (char const* row : {"Капитан", "Рон", "Статус", "Локация", "Причал", "Прочность: 37/120"})
        EXPECT_TRUE(hasText(texts, row)) << row;
    auto* gauge = findWidget<GUIProgressBar>(*window->getInfoBlock());
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->getProgress(), 30) << "37 × 100 / 120 in whole per cent";
    EXPECT_FALSE(findWidget<GUISkillsFrame>(*window->getInfoBlock()));

    // Its own ship's change refreshes; another ship's does not.
    addShip("s", 6, object({{"title", "Ласточка"}, {"durability", 60}, {"areaTplId", 999}}));
    dispatch(234, {{"shipId", std::string("t")}});
    EXPECT_TRUE(hasText(labelTexts(*window->getInfoBlock()), "Прочность: 37/120"));
    dispatch(234, {{"shipId", std::string("s")}});
    texts = labelTexts(*window->getInfoBlock());
    EXPECT_TRUE(hasText(texts, "Прочность: 60/120"));
    EXPECT_FALSE(hasText(texts, "Капитан")) << "an empty captain has no row";
    EXPECT_FALSE(hasText(texts, "Локация")) << "an unknown area has no row";

    dispatch(363, {{"shipId", std::string("s")}});
    EXPECT_TRUE(window->isOpen()) << "its own ship selected";
    dispatch(363, {});
    EXPECT_FALSE(window->isOpen()) << "a selection without an id is another ship";
}

TEST_F(ShipInfoTest, TheHintBlockStartsWithTheTitleLine) {
    addShip("s", 6, object({{"title", "Ласточка"}}));
    auto blocks = HintBlocks::current();
    ASSERT_TRUE(blocks);
    auto block = blocks->shipInfoBlock(600);
    ASSERT_TRUE(block);
    blocks->setShipData(*block, 6, "s");
    EXPECT_EQ(labelTexts(*block).back(), "Бриг \"Ласточка\"");
    blocks->setShipData(*block, 6, "");
    EXPECT_EQ(labelTexts(*block).back(), "Бриг");
    blocks->setShipData(*block, 99, "s");
    EXPECT_TRUE(labelTexts(*block).empty()) << "an unknown template leaves it empty";
}

} // namespace seadock_test
