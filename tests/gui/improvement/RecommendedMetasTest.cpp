// The recommended metas window: one slot without metas, several slots with
// one empty, the meta order, the required level, a refused meta's mark and
// red overlay, the row buttons and what a row's actions open.
#include "gui/improvement/ImprovementTestSupport.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUIListPanel.h"
#include "gui/controls/GUISprite.h"
#include "gui/richtext/GUICustomRichTextView.h"
#include "gui/windows/improvement/GUIRecommendedEnchantsWindow.h"
#include "gui/windows/inventory/GUIItemCell.h"
#include "gui/windows/inventory/GUIItemInfo.h"
#include "messages/records/NpcStoreRecords.h"
#include "templates/Settings.h"
#include "templates/ShopTemplates.h"
#include "world/World.h"

namespace {

using namespace improvementtest;
using Window = GUIRecommendedEnchantsWindow;

// SetUp builds three meta slots, metas for two of them and a store offer the player is refused,
// and registers both the metas window and the item information. The helpers below turn the
// window's list into plain strings and ids, counted from the top.
class RecommendedMetasTest : public ImprovementTest {
protected:
    void SetUp() override {
        ImprovementTest::SetUp();
        if (IsSkipped()) return;
        makeGui(1400, 1000);
        World& world = World::sharedInstance();
        // The window is asked for slots by these codes. "empty" is a real slot that no meta
        // template names, unlike "unknown" in the second test, which is not in the table at all.
        world.setEnchantSlots(AmfMap<EnchantSlot>(object({
            {"empty", object({{"id", 1}, {"code", "empty"}, {"title", "Пусто"}})},
            {"gem", object({{"id", 2}, {"code", "gem"}, {"title", "Камень"}})},
            {"rune", object({{"id", 3}, {"code", "rune"}, {"title", "Руна"}})},
        })));
        // These metas need no store offer to be listed, as they are tradable. Their level 10 is
        // well under the player's 44, so they show no required level.
        auto tradable = [](int id, char const* title, int quality, char const* slot) {
            core::Amf tpl = meta(id, title, slot, object({}));
            tpl["level"] = 10;
            tpl["quality"] = quality;
            tpl["tradable"] = true;
            return tpl;
        };
        // This one is not marked tradable, so it relies on the store offer below. Level 45 is one
        // above the player's.
        core::Amf sold = meta(71, "Алмаз", "gem", object({}));
        sold["level"] = 45;
        setTemplates({
            object({{"id", 1}, {"kindId", 1}, {"title", "Меч"}, {"level", 50}}),
            tradable(61, "a", 1, "rune"),
            tradable(62, "ab", 1, "rune"),
            tradable(63, "c", 2, "rune"),
            sold,
        });
        // The global store offers 71 under a condition the player fails.
        world.setSettings(Settings(object({{"globalStoreNpc", 9}})));
        // The condition is a constant 0, so it fails whatever the player has. The reason holds an
        // opening tag without its end, which must come out as text and not as markup.
        core::Amf refused = object({{"func", "cond.err"},
                                    {"a.0", object({{"func", "value.const"}, {"a.0", 0}})},
                                    {"a.1", "Нужен <b>клан"}});
        // npcId 9 equals globalStoreNpc in the settings, which makes this an offer of the global
        // store. Its record id 1 is what the last test reads back from the item information.
        world.setNpcItems(AmfLongMap<NpcItem>(object({{"1", object({{"id", 1},
                                                                    {"npcId", 9},
                                                                    {"itemTplId", 71},
                                                                    {"moneyType", 1},
                                                                    {"condBuy", refused}})}})));
        world.setNpcItemData();
        world.user().setLevel(44);

        itemInfo = GUIItemInfo::itemInfo();
        gui->addWidget(itemInfo);
        // The row action opens the information window registered here, so the last test can watch
        // it through the fixture's own pointer.
        slots().itemInfo = itemInfo;
        window = Window::createRecommendedEnchantsWindow();
        gui->addWidget(window);
        slots().recommendedEnchantsWindow = window;
    }
    void TearDown() override {
        window.reset();
        itemInfo.reset();
        World::sharedInstance().restoreFirstState();
        ImprovementTest::TearDown();
    }
    // Each list item from the top: a label's text, or "row T" for a meta row.
    std::vector<std::string> listed() const {
        std::vector<std::string> out;
        auto const& list = *window->getList();
        for (int i = 0; i < list.getListSize(); ++i) {
            auto item = fromTop(i);
            // The pointer cast gives null for a meta row, which is how titles and rows are told
            // apart. A row whose information frame has another action prints as "row 0", so a
            // wrong action shows up in the comparison.
            if (auto const* label = dynamic_cast<GUILabel const*>(item.get()))
                out.push_back(label->getString());
            else
                out.push_back("row " + std::to_string(infoOf(i)->getEvent() == Window::kRowInfoAction
                                                          ? cellIn(i)->getItemTplId()
                                                          : 0));
        }
        return out;
    }
    // The list's item `index` from the top: a vertical list puts each new
    // item under the others, at index 0.
    std::shared_ptr<GUIWidget> fromTop(int index) const {
        // With eight items, index 0 from the top is list item 7 and index 7 is list item 0.
        auto const& list = *window->getList();
        return list.getListItem(list.getListSize() - 1 - index);
    }
    // Null when the item is a label. The helpers below dereference the result unchecked, so they
    // may only be given the index of a meta row.
    GUIFrame* rowAt(int index) const { return dynamic_cast<GUIFrame*>(fromTop(index).get()); }
    GUIFrame* infoOf(int index) const {
        return dynamic_cast<GUIFrame*>(rowAt(index)->getWidgets().at(1).get());
    }
    // The path is row, child 1 for the information frame, then child 0 for the cell. The row's
    // child 0 is the frame with the buttons.
    GUIItemCell* cellIn(int index) const {
        return dynamic_cast<GUIItemCell*>(infoOf(index)->getWidgets().at(0).get());
    }
    // The row's buttons left to right by their action ids.
    std::vector<int> buttonsOf(int index) const {
        // The button frame is there even in a row that offers no button, so such a row gives an
        // empty vector and not an exception.
        std::vector<int> out;
        for (auto const& b :
             dynamic_cast<GUIFrame*>(rowAt(index)->getWidgets().at(0).get())->getWidgets())
            out.push_back(b->getEvent());
        return out;
    }
    // Every label text under a widget.
    static std::vector<std::string> texts(GUIWidget const& widget) {
        return textsUnder<GUILabel>(widget, &GUILabel::getString);
    }
    // Compares whole label texts; a label that merely includes the text does not count.
    static bool contains(std::vector<std::string> const& all, std::string const& text) {
        return std::find(all.begin(), all.end(), text) != all.end();
    }

    std::shared_ptr<Window> window;
    std::shared_ptr<GUIItemInfo> itemInfo;
};

TEST_F(RecommendedMetasTest, OneSlotWithoutMetasShowsOnlyTheEmptyLabel) {
    gui->openRecommendedEnchantsWindow({"empty"}, 1);
    EXPECT_TRUE(window->isOpen());
    EXPECT_EQ(window->getTitle(), "ЛУЧШИЕ МЕТЫ В СЛОТ") << "the window writes its title in capitals";
    EXPECT_FALSE(window->getList()->getIsVisible());
    EXPECT_FALSE(window->getHeaderLabel()->getIsVisible());
    EXPECT_TRUE(window->getEmptyLabel()->getIsVisible());
    EXPECT_TRUE(window->getContinueButton()->getIsVisible());

    // One slot with metas: its title in the header, three rows.
    gui->openRecommendedEnchantsWindow({"rune"}, 1);
    EXPECT_TRUE(window->getList()->getIsVisible());
    EXPECT_TRUE(window->getHeaderLabel()->getIsVisible());
    EXPECT_EQ(window->getHeaderLabel()->getString(), "Руна");
    EXPECT_FALSE(window->getEmptyLabel()->getIsVisible());
    // Quality 2 puts 63 first. The other two tie on level and quality, and the one titled "ab"
    // comes before "a".
    EXPECT_EQ(listed(), (std::vector<std::string>{"row 63", "row 62", "row 61"}));
    // Fewer rows than three: the list takes its content's height.
    EXPECT_EQ(window->getList()->getHeight(), window->getList()->getContentHeight());
}

TEST_F(RecommendedMetasTest, SeveralSlotsListTheirMetasInOrderUnderTheirTitles) {
    // The sections do not follow the order asked for: they come as empty, gem, rune, and the
    // unknown code adds nothing. From the top, index 0 is the first title, 1 its empty text, 2 and
    // 3 the gem title and row 71, 4 the rune title, 5 to 7 its rows.
    gui->openRecommendedEnchantsWindow({"rune", "gem", "empty", "unknown"}, 1);
    EXPECT_EQ(window->getTitle(), "ЛУЧШИЕ МЕТЫ В СЛОТЫ ПРЕДМЕТА");
    EXPECT_FALSE(window->getHeaderLabel()->getIsVisible());
    std::string const none = Morvik::translate("Для этого слота нет доступных мет");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Пусто", none, "Камень", "row 71", "Руна",
                                                  "row 63", "row 62", "row 61"}));
    auto const* empty = dynamic_cast<GUILabel*>(fromTop(1).get());
    // A label with the same text and font is measured for comparison, so the check is about the
    // 100 units added to the height and not about the font's own line height.
    auto const plain = GUILabel::labelWithString(none, "static/data/font/normal_bold.fnt", 0, 0,
                                                 false);
    EXPECT_EQ(empty->getHeight(), plain->getHeight() + int(XY(100)));

    // Level 45 above the player's 44: the required level, in red.
    auto const metaTexts = texts(*rowAt(3));
    EXPECT_TRUE(contains(metaTexts, Morvik::translate("Требуемый уровень") + ": 45"));
    EXPECT_FALSE(contains(texts(*rowAt(5)), Morvik::translate("Требуемый уровень") + ": 10"));

    // Tradable metas: no mark, "Поиск" only.
    EXPECT_EQ(buttonsOf(5), std::vector<int>{Window::kSearchAction});
    // A cell without an overlay and one with a hidden overlay both count as unmarked.
    EXPECT_FALSE(cellIn(5)->getOverlay() && cellIn(5)->getOverlay()->getIsVisible());

    // The refused offer: the mark with its escaped reason, the red overlay
    // and no "Купить".
    GUICell const& refused = *cellIn(3);
    // Fatal on failure, as the checks after it dereference the overlay.
    ASSERT_TRUE(refused.getOverlay());
    EXPECT_TRUE(refused.getOverlay()->getIsVisible());
    EXPECT_EQ(refused.getOverlay()->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_TRUE(buttonsOf(3).empty());
    // Child 1 of the information frame holds the texts, and its first child is the restriction: a
    // sprite followed by the reason. The count is asserted before the two are taken by index.
    auto const* text = dynamic_cast<GUIFrame*>(infoOf(3)->getWidgets().at(1).get());
    auto const* restriction = dynamic_cast<GUIFrame*>(text->getWidgets().at(0).get());
    ASSERT_EQ(restriction->getWidgetCount(), 2);
    EXPECT_NE(dynamic_cast<GUISprite*>(restriction->getWidgets()[0].get()), nullptr);
    auto const* reason = dynamic_cast<GUICustomRichTextView*>(restriction->getWidgets()[1].get());
    ASSERT_NE(reason, nullptr);
    // The rich text lays the reason out as separate labels, so the second word is looked for on
    // its own, with its tag still readable.
    EXPECT_TRUE(contains(texts(*reason), "<b>клан")) << testing::PrintToString(texts(*reason));

    // Opening again replaces the rows and forgets the old cells.
    gui->openRecommendedEnchantsWindow({"empty"}, 1);
    // Row 63 was listed by the opening before this one, so a cell found here would be left over
    // from the replaced rows.
    EXPECT_EQ(window->getCell(63), nullptr);
}

TEST_F(RecommendedMetasTest, RowActionsOpenTheMetasInformation) {
    gui->openRecommendedEnchantsWindow({"gem", "rune"}, 1);
    // Index 0 is the gem slot's title, so index 1 is the row of meta 71. The sender is the
    // information frame and the action id tells the window what was pushed.
    window->onWidgetAction(infoOf(1), Window::kRowInfoAction, EvtWidgetPush, {});
    EXPECT_TRUE(itemInfo->isOpen());
    EXPECT_EQ(itemInfo->getItemTplId(), 71);
    EXPECT_EQ(itemInfo->getPlace(), "bestAmunit");
    // The row hands over its store offer too, not just the template: this is the record set up for
    // npc 9.
    EXPECT_EQ(itemInfo->getNpcItem().get<"id">(), 1);
    EXPECT_EQ(itemInfo->getState(), GUIItemInfoState::Info);
    EXPECT_TRUE(window->isOpen()) << "a row action keeps the window";

    window->onWidgetAction(window->getContinueButton().get(), 0, EvtWidgetPush, {});
    EXPECT_FALSE(window->isOpen());
}

} // namespace
