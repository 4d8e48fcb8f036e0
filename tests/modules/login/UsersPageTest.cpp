// The characters page: groups by shard in nick order, rows in uid order,
// one group open at a time, the enter button only with a selected row, Evt
// 10 and the enter request, the rows' skins on screen, the page inside the
// screen at every size, and the read-only list of the merge page.
#include "login/LoginTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

using namespace login_test;
using Modules::Login::Page::Users::ItemFrame;
using Modules::Login::Page::Users::ShardItemOrUserItemsFrame;
using network_test::object;

// A fixture that puts a login frame on its users page, filled from one account of four characters
// whose shards point at the loopback peer. The tests act by sending push actions straight to the
// widgets, then read the outcome back from the page, its list and the groups in it. View scale,
// screen size, sprite cache and scene outlive a test, so a test that changes one of them puts it
// back at its end.
class UsersPageTest : public LoginTest {
protected:
    // The base comes first because the shard domain needs the peer's port. The shard list and the
    // account must both be in place before setToUsersPage(), which fills the page from them.
    void SetUp() override {
        LoginTest::SetUp();
        if (IsSkipped()) return;
        std::string const domain = "localhost:" + std::to_string(peer->port());
        auto shard = [&](char const* code, char const* nick) {
            return object({{"code", code}, {"game_domain", domain}, {"nick", nick}, {"langs", 3}});
        };
        account_test::installShardList(object(
            {{"shardForLang", object({{"*", "b"}})},
             {"shards",
              object({{"en", object({{"b", shard("b", "Beta")}, {"a", shard("a", "Alpha")}})}})}}));
        Morvik::Shard::Default::resetDescriptions();
        frame = makeFrame();
        AmfLongMap<Morvik::Login::User> users;
        // Uids come out of order, 7 before 3, so the row order cannot be taken from this list.
        // Beta gets two characters, Alpha one, and "gone" is in no shard list, so uid 9 should
        // have no group. The first element spells out std::pair because the type of the whole list
        // is deduced from it.
        for (auto [uid, code] : {std::pair{7, "b"}, {3, "b"}, {5, "a"}, {9, "gone"}})
            users.emplace(uid, Morvik::Login::User(object({{"uid", uid},
                                                           {"nick", "N" + std::to_string(uid)},
                                                           {"shard", code},
                                                           {"kind", 1},
                                                           {"level", 4}})));
        Morvik::Login::Account account("p@q.r", {}, users, boost::none);
        frame->setLoginAccount(account);
        frame->setToUsersPage();
        page = std::dynamic_pointer_cast<Modules::Login::Page::Users::Frame>(frame->getTopPage());
        // The cast gives null when another page is on top. A fatal failure in SetUp keeps the test
        // body from running, so the tests use page without checking it.
        ASSERT_TRUE(page);
    }
    // The page and the frame are let go before the base takes down what they were built on.
    // Resetting an empty pointer does nothing, so this also holds after a skipped SetUp.
    void TearDown() override {
        page.reset();
        frame.reset();
        LoginTest::TearDown();
    }
    // Null when the list has no item at the index or the item is of another type. The list keeps
    // the ownership, so ask again after setToUsersPage() instead of holding on to an old pointer.
    ShardItemOrUserItemsFrame* group(int index) {
        return dynamic_cast<ShardItemOrUserItemsFrame*>(
            page->getList()->listPanel()->getListItem(index).get());
    }
    // Calls the handler directly with the widget as its own sender. No touch position is involved,
    // so a widget outside the small test frame can be pushed too.
    void push(GUIWidget* widget) { widget->onWidgetAction(widget, 0, EvtWidgetPush, {}); }

    std::shared_ptr<Frame> frame;
    std::shared_ptr<Modules::Login::Page::Users::Frame> page;
};

TEST_F(UsersPageTest, GroupsFollowTheShardNicksAndTheEnterButtonTheSelection) {
    ASSERT_NE(group(0), nullptr);
    ASSERT_NE(group(1), nullptr);
    // Two groups for four characters: the one on the unlisted shard adds none.
    EXPECT_EQ(page->getList()->listPanel()->getListItem(2), nullptr);
    // The list stacks from the bottom: the last group added is child 0.
    auto* alpha = group(1);
    auto* beta = group(0);
    // The y axis points up, so the greater y is the group higher on the screen.
    EXPECT_GT(alpha->getPosition().y, beta->getPosition().y);
    ASSERT_EQ(alpha->getRows().size(), 1u);
    EXPECT_EQ(alpha->getRows()[0]->getUid(), 5);
    EXPECT_FALSE(page->getEnterButton()->getIsVisible());
    // Closed groups show their headers, with right parts equally wide.
    EXPECT_TRUE(alpha->getHeader()->getIsVisible());
    EXPECT_FALSE(beta->getRowsFrame()->getIsVisible());
    EXPECT_EQ(alpha->getLangWidgetWidth(), beta->getLangWidgetWidth());

    // Opening swaps the two parts of a group: the header hides and the rows frame, with its own
    // caption, takes its place.
    push(beta->getHeader().get());
    EXPECT_TRUE(beta->getRowsFrame()->getIsVisible());
    EXPECT_FALSE(beta->getHeader()->getIsVisible());
    // In the column: the caption on top, then uid 3, then uid 7.
    auto const& rows = beta->getRowsFrame()->getWidgets();
    // Children run from the bottom up here as well: index 0 is uid 7, index 1 is uid 3 and index 2
    // the caption.
    ASSERT_EQ(rows.size(), 3u);
    auto* three = dynamic_cast<ItemFrame*>(rows[1].get());
    auto* seven = dynamic_cast<ItemFrame*>(rows[0].get());
    ASSERT_TRUE(three && seven);
    EXPECT_EQ(three->getUid(), 3);
    EXPECT_EQ(seven->getUid(), 7);
    EXPECT_GT(three->getPosition().y, seven->getPosition().y);
    EXPECT_GT(rows[2]->getPosition().y, three->getPosition().y);

    push(three);
    EXPECT_TRUE(three->getIsSelected());
    EXPECT_TRUE(page->getEnterButton()->getIsVisible());
    // The answer is set before the event goes out, so the peer has it ready when the request
    // arrives.
    answerWith(object({{"status", false}}));
    // The event carries no data, so the uid 3 found in the form below has to come from the page's
    // selection.
    Model::sharedInstance()->dispatchEvent(static_cast<Evt>(10), {});
    // The gear must already be showing when dispatchEvent() returns. Otherwise this wait would end
    // at once and the request count below would still be 0.
    ASSERT_TRUE(stepUntil([&] { return !frame->getGear()->getIsVisible(); }));
    ASSERT_EQ(peer->requests().size(), 1u);
    EXPECT_EQ(peer->requests()[0].target, "/auth.php?action=enter&output=amf");
    auto const form = account_test::parseForm(peer->requests()[0].body);
    EXPECT_EQ(form.at("uid"), "3");

    // Opening the other group clears the selection.
    frame->setToUsersPage();
    // The groups are fetched anew after the page was set again. Beta is opened and uid 3, child 1
    // of its rows frame, is selected, so there is a selection to lose.
    push(group(0)->getHeader().get());
    push(dynamic_cast<ItemFrame*>(group(0)->getRowsFrame()->getWidgets()[1].get()));
    EXPECT_TRUE(page->getEnterButton()->getIsVisible());
    // One push on Alpha's header has three effects: Beta closes, its selected row is dropped, and
    // the enter button goes with the selection.
    push(group(1)->getHeader().get());
    EXPECT_FALSE(page->getEnterButton()->getIsVisible());
    EXPECT_FALSE(group(0)->getRowsFrame()->getIsVisible());
    EXPECT_EQ(page->getList()->getSelectedItemFrame(), nullptr);
}

// Endings put after the skin's prefix. The same array serves for adding the frames and for
// removing them, so none is left in the cache.
constexpr char const* kNinePieces[] = {"BL.png", "B.png",  "BR.png", "L.png", "C.png",
                                       "R.png",  "TL.png", "T.png",  "TR.png"};

// The login back window's pieces at the size the package draws them (the
// panel takes its width from its skin), on the fixture's atlas.
void addPackageBackWindow() {
    // The plist is searched as plain text, not parsed. If the file cannot be opened the text is
    // empty, and the first piece looked up fails with its name. A failed ASSERT leaves this helper
    // only, while the calling test runs on, marked as failed.
    std::ifstream in(std::string(MORVIK_GENERATED_PACKAGE) + "/assets/static/data/atlas_gui.plist");
    std::string const plist{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto atlas = engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png");
    ASSERT_TRUE(atlas);
    std::string const prefix = Gui::Default::Tileset::Login::backWindow();
    for (char const* piece : kNinePieces) {
        std::size_t const at = plist.find("<key>" + prefix + piece + "</key>");
        ASSERT_NE(at, std::string::npos) << piece;
        int x = 0, y = 0, w = 0, h = 0;
        // The first string after the key holds the frame. "{{10,20},{30,40}}" would give w = 30
        // and h = 40; all four numbers must be read for the count of 4, though x and y are not
        // used afterwards.
        ASSERT_EQ(std::sscanf(plist.c_str() + plist.find("<string>", at),
                              "<string>{{%d,%d},{%d,%d}}", &x, &y, &w, &h),
                  4)
            << piece;
        // Each frame is cut from the corner of the fixture's atlas with the real piece's size. The
        // picture is therefore not the real one, which is enough for a test that measures only
        // lengths.
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::SpriteFrame::create(atlas, {0, 0, float(w), float(h)}), prefix + piece);
    }
}

// Every shown widget under `widget` inside the screen, named when one is not.
void expectInside(GUIWidget& widget, int width, int height, std::string const& path) {
    // A hidden widget ends the walk for its whole subtree, so children that are visible by their
    // own flag but not on screen are not measured.
    if (!widget.getIsVisible()) return;
    engine::Point const low = widget.convertToWorldSpace({0, 0});
    // Both corners are converted to world space, so the offsets of all parents are counted in.
    engine::Point const high =
        widget.convertToWorldSpace({float(widget.getWidth()), float(widget.getHeight())});
    // The borders belong to the screen: at width 1136 a widget from x 1000 that is 136 wide ends
    // at 1136 and passes, one of 137 fails. EXPECT lets the walk go on, so one run reports every
    // widget that sticks out.
    EXPECT_TRUE(low.x >= 0 && low.y >= 0 && high.x <= width && high.y <= height)
        << path << " spans x " << low.x << ".." << high.x << ", y " << low.y << ".." << high.y;
    if (auto* frame = dynamic_cast<GUIFrame*>(&widget))
        for (auto const& child : frame->getWidgets())
            expectInside(*child, width, height,
                         path + "/" + testing_support::dynamicType(child).name());
}

TEST_F(UsersPageTest, ThePagesStandInsideTheScreenAtEverySize) {
    addPackageBackWindow();
    struct Case {
        int width, height;
    } const cases[] = {{1136, 640}, {2272, 1408}, {2000, 1000}, {720, 1280}};
    auto& view = engine::GLView::shared();
    for (Case const c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        view.setDesignSize({float(c.width), float(c.height)});
        // initViewScale() has to run between the two setDesignSize() calls: it works from the size
        // of the case, and the second call then gives the view its test frame back.
        MorvikPlatforms::initViewScale();
        view.setDesignSize({gltest::kFrame, gltest::kFrame});
        gui->setWidthAndHeight(c.width, c.height);
        // A new frame for each size, made after the scale and the gui size are set, since the
        // fixture's own frame was laid out for other values. Only its account is reused.
        auto screen = makeFrame();
        screen->setLoginAccount(frame->getLoginAccount());
        screen->setToUsersPage();
        auto users =
            std::dynamic_pointer_cast<Modules::Login::Page::Users::Frame>(screen->getTopPage());
        ASSERT_TRUE(users);
        auto* beta = dynamic_cast<ShardItemOrUserItemsFrame*>(
            users->getList()->listPanel()->getListItem(0).get());
        ASSERT_NE(beta, nullptr);
        // Beta is opened and a row selected so that the rows and the enter button are visible,
        // because expectInside() passes over what is hidden.
        push(beta->getHeader().get());
        push(beta->getRows()[0].get());
        ASSERT_TRUE(users->getEnterButton()->getIsVisible());
        for (auto const& child : screen->getWidgets())
            expectInside(*child, c.width, c.height, testing_support::dynamicType(child).name());
        // The other pages, each shown alone in the page area.
        users->setIsVisible(false);
        // A page hidden at the moment would be skipped, so each one is shown for its own
        // measurement and then put back. The users page is in this loop too and ends hidden again.
        for (auto const& page : users->getParentFrame()->getWidgets()) {
            bool const shown = page->getIsVisible();
            page->setIsVisible(true);
            expectInside(*page, c.width, c.height, testing_support::dynamicType(page).name());
            page->setIsVisible(shown);
        }
        // Taken off the gui so that the next size starts without this frame.
        gui->removeWidget(screen);
    }
    // The cache is shared, so the added pieces would change the skins of later tests.
    for (char const* piece : kNinePieces)
        engine::SpriteFrameCache::shared().removeSpriteFrameByName(
            std::string(Gui::Default::Tileset::Login::backWindow()) + piece);
    gui->setWidthAndHeight(gltest::kFrame, gltest::kFrame);
    setViewScale(0.5f);
}

// An account without characters and one whose characters have no listed shard both give an empty
// list, but only the first brings up the explanation.
TEST_F(UsersPageTest, NoCharactersExplainsAndOnlyUnlistedShardsShowNothing) {
    frame->setLoginAccount(Morvik::Login::Account("p@q.r", {}, {}, boost::none));
    frame->setToUsersPage();
    EXPECT_TRUE(page->getList()->getIsNoUsers());
    EXPECT_TRUE(page->getNoUsersFrame()->getIsVisible());
    EXPECT_FALSE(page->getList()->getIsVisible());
    EXPECT_FALSE(page->getEnterButton()->getIsVisible());

    AmfLongMap<Morvik::Login::User> lost;
    // One character exists, so getIsNoUsers() stays false although its shard is unknown and no
    // group can be made for it.
    lost.emplace(1, Morvik::Login::User(object({{"uid", 1}, {"shard", "gone"}})));
    frame->setLoginAccount(Morvik::Login::Account("p@q.r", {}, lost, boost::none));
    frame->setToUsersPage();
    EXPECT_FALSE(page->getList()->getIsNoUsers());
    EXPECT_FALSE(page->getNoUsersFrame()->getIsVisible());
    EXPECT_EQ(page->getList()->listPanel()->getListItem(0), nullptr);
}

TEST_F(UsersPageTest, OnScreenTheSelectedRowIsGreenAndTheOthersYellow) {
    // Flat colours let a single pixel tell which skin a row wears: yellow for the normal one,
    // green for the pressed one, which a selected row takes.
    addFlatSkins(ItemFrame::getNormalTilesetPatternName(),
                 ItemFrame::getPressedTilesetPatternName());
    // Small enough for both rows of Beta and its caption in the 64 × 64 frame.
    setViewScale(0.125f);
    auto list = Morvik::create<Modules::Login::Page::Users::ListPanel>(nullptr, gltest::kFrame,
                                                                       gltest::kFrame);
    list->updateUsers(frame->getLoginAccount().getUserAmfLongMap(), false);
    scene->addChild(list, 100);
    auto* beta = dynamic_cast<ShardItemOrUserItemsFrame*>(list->listPanel()->getListItem(0).get());
    ASSERT_NE(beta, nullptr);
    push(beta->getHeader().get());
    ASSERT_EQ(beta->getRows().size(), 2u);
    // getRows() runs from the bottom up like the child list, so uid 7 comes before uid 3.
    auto const seven = beta->getRows()[0], three = beta->getRows()[1];
    // Inside each row, in its left margin where no text is drawn.
    auto probe = [](ItemFrame const& row) {
        engine::Point const p = row.convertToWorldSpace({1, float(row.getHeight() / 2)});
        return std::pair{int(p.x), int(p.y)};
    };
    // The points are worked out once and used for both shots, as selecting a row does not move it.
    auto const [x3, y3] = probe(*three);
    auto const [x7, y7] = probe(*seven);
    // The shot before the selection shows both rows yellow, so the green in the second shot is the
    // work of selectItemFrame() alone.
    engine::FramePixels const before = gltest::GLTest::frame();
    EXPECT_TRUE(gltest::rgbIs(before, x3, y3, kYellow, 2));
    EXPECT_TRUE(gltest::rgbIs(before, x7, y7, kYellow, 2));
    list->selectItemFrame(three);
    engine::FramePixels const shot = gltest::GLTest::frame();
    EXPECT_TRUE(gltest::rgbIs(shot, x3, y3, kGreen, 2));
    EXPECT_TRUE(gltest::rgbIs(shot, x7, y7, kYellow, 2));
    // The list was added to the fixture's scene by hand and must be taken out by hand.
    scene->removeChild(list);
    setViewScale(0.5f);
}

// The count badge's digit sits on its picture by margins in layout lengths.
TEST_F(UsersPageTest, TheCountBadgeMarginsFollowTheViewScale) {
    // The scale is set before the list is built, because the badge gets its margins while it is
    // laid out.
    setViewScale(2);
    auto list = Morvik::create<Modules::Login::Page::Users::ListPanel>(nullptr, 500, 300);
    list->updateUsers(frame->getLoginAccount().getUserAmfLongMap(), false);
    auto* beta = dynamic_cast<ShardItemOrUserItemsFrame*>(list->listPanel()->getListItem(0).get());
    ASSERT_NE(beta, nullptr);
    // The badge is the frame that holds the count, "2" for Beta.
    std::function<GUIFrame*(GUIFrame&)> badgeIn = [&](GUIFrame& parent) -> GUIFrame* {
        for (auto const& child : parent.getWidgets()) {
            if (auto* text = dynamic_cast<GUILabel*>(child.get()); text && text->getString() == "2")
                return &parent;
            if (auto* inner = dynamic_cast<GUIFrame*>(child.get()))
                if (GUIFrame* found = badgeIn(*inner)) return found;
        }
        return nullptr;
    };
    GUIFrame* const badge = badgeIn(*beta->getHeader());
    // Put back before the assertion, so a badge that is not found does not leave scale 2 to the
    // following tests.
    setViewScale(0.5f);
    ASSERT_NE(badge, nullptr);
    // Still the value for scale 2 although the scale is 0.5 by now: -8 is a margin of -4 times 2.
    EXPECT_EQ(badge->getClientLeft(), -8);
    EXPECT_EQ(badge->getClientTop(), -8);
}

TEST_F(UsersPageTest, AReadOnlyListOpensEveryGroupWithDisabledRows) {
    auto list = Morvik::create<Modules::Login::Page::Users::ListPanel>(nullptr, 500, 300);
    // With true as the second argument no header has to be pushed, and the rule of one open group
    // does not hold: Beta and Alpha are both open.
    list->updateUsers(frame->getLoginAccount().getUserAmfLongMap(), true);
    for (int i = 0; i < 2; ++i) {
        auto* g = dynamic_cast<ShardItemOrUserItemsFrame*>(list->listPanel()->getListItem(i).get());
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->getHeader()->getIsVisible());
        EXPECT_TRUE(g->getRowsFrame()->getIsVisible());
        for (auto const& row : g->getRows()) EXPECT_FALSE(row->getIsEnabled());
    }
}

} // namespace
