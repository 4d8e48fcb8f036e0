// The professions window's farm page in a main GUI against a game server
// peer on loopback: the groups of gathering professions, the active one's
// ladder and items under the farms' captions, the header following the
// profession shown, and the panel that makes another profession active,
// free or for money.
#include "gui/professions/CraftTestSupport.h"

#include "gui/controls/GUIListPanel.h"
#include "gui/toolkit/GUIAlert.h"
#include "gui/windows/professions/FarmFrame.h"
#include "gui/windows/professions/FarmPage.h"
#include "gui/windows/professions/ReputationsList.h"
#include "templates/Settings.h"

namespace {

using namespace crafttest;
// The farm page's widgets, not the farm record at global scope.
namespace Farm = Gui::Professions::Farm;
namespace Rep = Gui::Reputations;

// The craft fixture with a second farm profession 4 "Рыбак" (reputation 4,
// one rank of quality 3, farm 5) beside 1 "Травник" (reputation 1, farm 1,
// the player's active one at first). Farm 1 lists item 50 as a tool and as
// a resource and item 61 as a "meat" resource, all of quality 3.
class FarmPageTest : public CraftTest {
protected:
    void SetUp() override {
        CraftTest::SetUp();
        if (IsSkipped()) return;
        World& world = World::sharedInstance();
        world.setProfs(table<Prof>({
            {1, object({{"id", 1},
                        {"title", "Травник"},
                        {"type", "farm"},
                        {"reputationId", 1},
                        {"activeDescription", "ACTIVE"},
                        {"link", "https://game.example/herbs"},
                        {"collectionId", 12}})},
            {4, object({{"id", 4},
                        {"title", "Рыбак"},
                        {"type", "farm"},
                        {"order", 1},
                        {"reputationId", 4},
                        {"description", "FISH"}})},
        }));
        world.setReputations(
            table<Reputation>({{1, object({{"id", 1}, {"title", "Травы"}, {"attr", "herbRep"}})},
                               {4, object({{"id", 4}, {"title", "Рыбы"}, {"attr", "fishRep"}})}}));
        world.setReputationRanks(ReputationRanks(object({
            {"1", object({{"id", 1}, {"reputationId", 1}, {"quality", 3}, {"attrValue", 20}})},
            {"41", object({{"id", 41}, {"reputationId", 4}, {"quality", 3}, {"attrValue", 0}})},
        })));
        world.setFarms(table<::Farm>({
            {1, farm(1, {{"toolsCaption", "Инструменты"},
                         {"resourcesCaption", "Ресурсы"},
                         {"onlyMeatCaption", "Мясо"}})},
            {5, farm(5, {{"profId", 4}})},
        }));
        world.setFarmTools(table<FarmTool>(
            {{1, object({{"id", 1}, {"farmId", 1}, {"itemTplId", 50}, {"quality", 3}})}}));
        world.setFarmResources(table<FarmResource>({
            {1, object({{"id", 1}, {"farmId", 1}, {"itemTplId", 50}, {"quality", 3}})},
            {2, object({{"id", 2},
                        {"farmId", 1},
                        {"itemTplId", 61},
                        {"quality", 3},
                        {"farmResourceTypeId", "meat"}})},
            {3, object({{"id", 3}, {"farmId", 99}, {"itemTplId", 62}, {"quality", 3}})},
        }));
    }

    void openFarm() {
        openWindow();
        ASSERT_EQ(sheet().getCurrentPage(), sheet().getPageByIndex(0));
    }
    Farm::Page& page() { return dynamic_cast<Farm::Page&>(*sheet().getPageByIndex(0)); }
    Farm::Frame& frame() { return *page().getFrame(); }
    Gui::Expand::List::Frame& list() { return *frame().getReputationsListFrame(); }
    Farm::Info& info() { return dynamic_cast<Farm::Info&>(*frame().getReputationInfo()); }
    // The list top to bottom: a title row as "#", a group as its reputation id.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int i = list().getGroupItemFrameRange() - 1; i >= 0; --i) {
            auto group = list().getGroupItem(i);
            auto row = group ? std::dynamic_pointer_cast<Rep::List::GroupItem>(
                                   group->getExpandButtonFrameInnerWidget())
                             : nullptr;
            out.push_back(row ? std::to_string(row->getReputationId()) : "#");
        }
        return out;
    }
    std::shared_ptr<Gui::Expand::GroupItem::Frame> group(int reputationId) {
        for (int i = 0; i < list().getGroupItemFrameRange(); ++i)
            if (auto g = list().getGroupItem(i))
                if (auto row = std::dynamic_pointer_cast<Rep::List::GroupItem>(
                        g->getExpandButtonFrameInnerWidget()))
                    if (row->getReputationId() == reputationId) return g;
        return nullptr;
    }
    // The caption labels of the active panel's list, top to bottom.
    std::vector<std::string> captions() {
        std::vector<std::string> out;
        auto const& panel = *info().getActiveInfo()->getListPanel();
        for (int i = panel.getListSize() - 1; i >= 0; --i)
            if (auto label = std::dynamic_pointer_cast<GUILabel>(panel.getListItem(i)))
                out.push_back(label->getString());
        return out;
    }
    static void settings(int freeChanges, double price) {
        World::sharedInstance().setSettings(
            Settings(object({{"freeProfChangeCnt", freeChanges}, {"profChangePrice", price}})));
    }
    std::shared_ptr<GUILabel> costLabel() {
        for (auto const& child : info().getOtherInfo()->getCostFrame()->getWidgets())
            if (auto label = std::dynamic_pointer_cast<GUILabel>(child)) return label;
        return nullptr;
    }
    std::string costText() { return costLabel() ? costLabel()->getString() : "(none)"; }
    GUIWidget& activateButton() {
        return *info().getOtherInfo()->getActivateButtonFrame()->getWidget(0);
    }
};

TEST_F(FarmPageTest, WithoutAnActiveProfessionOnePackAndEveryGroupOpensEmpty) {
    World::sharedInstance().user().getImpl().activeFarmProf = 0;
    openFarm();
    EXPECT_EQ(rows(), (std::vector<std::string>{"#", "1", "4"}));
    list().expand(group(1));
    EXPECT_EQ(group(1)->getExpandableItemsCount(), 0);
    EXPECT_FALSE(info().getIsActiveShown());
    EXPECT_EQ(info().getReputation(), World::sharedInstance().getReputationById(1));
    EXPECT_EQ(info().getListPanelScrollPosition(), 0);
}

TEST_F(FarmPageTest, TheActiveProfessionStandsApartWithItsLadderItemsAndHeader) {
    openFarm();
    EXPECT_EQ(rows(), (std::vector<std::string>{"#", "1", "#", "4"}));
    auto collection = professions->getWindowButtonByIndex(professions->getCollectionButtonIndex());
    EXPECT_EQ(collection->getOpacity(), 127) << "the generic header first";

    list().expand(group(1));
    EXPECT_EQ(group(1)->getExpandableItemsCount(), 1) << "its ladder, built once";
    ASSERT_TRUE(info().getIsActiveShown());
    EXPECT_EQ(info().getActiveInfo()->getDescriptionView()->getText(), "ACTIVE");
    EXPECT_EQ(collection->getOpacity(), 255) << "the profession's collection";
    // Item 50 is a tool and a resource: the later caption wins; the meat
    // resource 61 is listed again under the meat caption; item 62's farm
    // is missing.
    EXPECT_EQ(captions(), (std::vector<std::string>{"Ресурсы:", "Мясо:"}));

    // The filter narrows the items by title.
    professions->setFilter("ром");
    frames();
    list().expand(group(1));
    EXPECT_EQ(captions(), (std::vector<std::string>{"Ресурсы:"})) << "only Ромашка";
    professions->setFilter("нет такого");
    frames();
    list().expand(group(1));
    EXPECT_TRUE(captions().empty());
    professions->setFilter("");
    frames();

    // Collapsing brings the generic header back; a reopened page expands nothing.
    list().expand(group(1));
    group(1)->switchExpand();
    EXPECT_EQ(collection->getOpacity(), 127);
    list().expand(group(1));
    professions->close();
    openWindow();
    EXPECT_FALSE(group(1)->getIsExpanded());
    EXPECT_EQ(info().getReputation(), nullptr);
}

TEST_F(FarmPageTest, AnotherProfessionIsMadeActiveFreeOrForMoney) {
    settings(3, 500);
    World::sharedInstance().user().getImpl().profChangeCnt = 1;
    openFarm();
    list().expand(group(4));
    EXPECT_EQ(group(4)->getExpandableItemsCount(), 0) << "no ladder for another profession";
    ASSERT_FALSE(info().getIsActiveShown());
    EXPECT_EQ(info().getOtherInfo()->getDescriptionView()->getText(), "FISH");
    EXPECT_EQ(costText(), "Количество бесплатных смен профессий: 2");
    EXPECT_EQ(info().getOtherInfo()->getCollectionButtonFrame()->getWidgetCount(), 0)
        << "no collection, no button";
    push(activateButton());
    auto const sent = await("changeActiveFarmProf");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<int>(sent[0]["id"]), 4);

    // No free change left and one unit of money short.
    settings(1, 500);
    World::sharedInstance().user().getImpl().money = 499;
    list().expand(group(1));
    list().expand(group(4));
    EXPECT_EQ(costText(), "Стоимость смены профессии: ");
    EXPECT_EQ(costLabel()->getColor(), Gui::Default::Color("brown"));
    push(activateButton());
    auto const& alert = gui->getAlert();
    ASSERT_TRUE(alert && alert->isOpen());
    EXPECT_TRUE(find(*alert->getButtonsFrame(), [](GUIWidget& w) {
        auto* text = dynamic_cast<GUICustomRichTextView*>(&w);
        return text && text->getText() == "Банк";
    }));
    frames(3);
    EXPECT_EQ(commands("changeActiveFarmProf").size(), 1u) << "nothing more sent";

    // Money enough: the price reads in the cost colour and the push sends.
    World::sharedInstance().user().getImpl().money = 500;
    list().expand(group(1));
    list().expand(group(4));
    EXPECT_EQ(costLabel()->getColor(), (engine::Color3B{112, 78, 39}));
    push(activateButton());
    EXPECT_EQ(await("changeActiveFarmProf", 2).size(), 2u);
}

} // namespace
