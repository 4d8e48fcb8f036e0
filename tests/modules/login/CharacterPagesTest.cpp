// A new character's pages: the faction and gender chosen at random and by
// a push, a guest created at once; the server list in its order with the
// chosen shard green; the character page built from the registration and
// its request as typed.
#include "login/LoginTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace login_test;
using network_test::object;
namespace Page = Modules::Login::Page;
using Modules::Login::Gender;
using Modules::Login::Kind;

class CharacterPagesTest : public LoginTest {
protected:
    void TearDown() override {
        frame.reset();
        std::srand(1);
        LoginTest::TearDown();
    }
    template <class P> std::shared_ptr<P> top() {
        return std::dynamic_pointer_cast<P>(frame->getTopPage());
    }
    // Shards b, a and c, every one on the account peer.
    void installThreeShards() {
        std::string const domain = "localhost:" + std::to_string(peer->port());
        auto shard = [&](char const* code, char const* nick) {
            return object({{"code", code},
                           {"game_domain", domain},
                           {"info_domain", domain},
                           {"nick", nick},
                           {"title", "t"},
                           {"description", "d"},
                           {"langs", 1}});
        };
        account_test::installShardList(
            object({{"shardForLang", object({{"*", "b"}})},
                    {"shards", object({{"en", object({{"b", shard("b", "Beta")},
                                                      {"a", shard("a", "Alpha")},
                                                      {"c", shard("c", "Gamma")}})}})}}));
        Morvik::Shard::Default::resetDescriptions();
    }
    std::shared_ptr<Frame> frame;
};

TEST_F(CharacterPagesTest, ARandomFactionAndGenderAreChosenAndAGuestIsCreatedAtOnce) {
    for (unsigned seed : {1u, 7u}) {
        std::srand(seed);
        int const gender = std::rand() % 2, kind = std::rand() % 2;
        std::srand(seed);
        frame = makeFrame();
        frame->setToGuestCreationPage();
        auto page = top<Page::KindSelect::Frame>();
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->getSelectedKindFrame() && page->getSelectedGenderFrame());
        EXPECT_EQ(page->getSelectedKindFrame()->getKind(), static_cast<Kind>(kind + 1));
        EXPECT_EQ(page->getSelectedGenderFrame()->getGender(), static_cast<Gender>(gender + 1));
        // Exactly the chosen frame of each row shows its selected picture.
        for (auto const& row : {page->getKindRow(), page->getGenderRow()}) {
            int selected = 0;
            for (auto const& child : row->getWidgets()) {
                auto* kindFrame = dynamic_cast<Page::KindSelect::KindFrame*>(child.get());
                auto* genderFrame = dynamic_cast<Page::KindSelect::GenderFrame*>(child.get());
                Page::KindSelect::SelectableFrame<Kind>* k = kindFrame;
                Page::KindSelect::SelectableFrame<Gender>* g = genderFrame;
                if (!k && !g) continue;
                bool const on = child->getIsSelected();
                selected += on;
                auto const& shown = k ? k->getSelectedSprite() : g->getSelectedSprite();
                auto const& hidden = k ? k->getUnselectedSprite() : g->getUnselectedSprite();
                EXPECT_EQ(shown->getIsVisible(), on);
                EXPECT_EQ(hidden->getIsVisible(), !on);
            }
            EXPECT_EQ(selected, 1);
        }
        gui->removeWidget(frame);
        frame.reset();
    }

    // A push on the other faction swaps the choice; the gender stays.
    frame = makeFrame();
    frame->setToGuestCreationPage();
    auto page = top<Page::KindSelect::Frame>();
    Gender const gender = page->getSelectedGenderFrame()->getGender();
    Kind const other =
        page->getSelectedKindFrame()->getKind() == Kind::Sadar ? Kind::Valor : Kind::Sadar;
    for (auto const& child : page->getKindRow()->getWidgets())
        if (auto* k = dynamic_cast<Page::KindSelect::KindFrame*>(child.get());
            k && k->getKind() == other)
            k->onWidgetAction(k, 0, EvtWidgetPush, {});
    EXPECT_EQ(page->getSelectedKindFrame()->getKind(), other);
    EXPECT_EQ(page->getSelectedGenderFrame()->getGender(), gender);

    answerWith(object({{"status", false}}));
    page->okButtonAction();
    ASSERT_TRUE(stepUntil([&] { return !frame->getGear()->getIsVisible(); }));
    ASSERT_EQ(peer->requests().size(), 1u);
    EXPECT_EQ(peer->requests()[0].target, "/auth.php?action=createGuest&output=amf");
    auto const form = account_test::parseForm(peer->requests()[0].body);
    EXPECT_EQ(form.at("kind"), std::to_string(static_cast<int>(other)));
    EXPECT_EQ(form.at("gender"), std::to_string(static_cast<int>(gender)));
    EXPECT_FALSE(top<Page::CreateUser::Frame>());
}

TEST_F(CharacterPagesTest, TheServerListPutsTheChosenShardFirstAndGreen) {
    installThreeShards();
    addFlatSkins("static/data/gui/tilesets/general/buttons/btn_light_yellow_shadow_h74_",
                 "static/data/gui/tilesets/general/buttons/btn_light_green_pressed_h74_");
    frame = makeFrame();
    struct Case {
        char const* current;
        std::vector<std::string> order;
        char const* selected;
    } const cases[] = {{"c", {"c", "a", "b"}, "c"}, {"x", {"a", "b", "c"}, nullptr}};
    for (Case const& c : cases) {
        frame->setRegistrationShardCode(c.current);
        frame->setToShardsPage();
        auto page = top<Page::Shards::Frame>();
        ASSERT_TRUE(page);
        // From the top of the screen down.
        std::vector<std::pair<float, Page::Shards::ItemFrame*>> rows;
        for (int i = 0; auto item = page->getList()->getListItem(i); ++i)
            rows.emplace_back(-item->convertToWorldSpace({0, 0}).y,
                              dynamic_cast<Page::Shards::ItemFrame*>(item.get()));
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> order;
        for (auto const& [y, row] : rows) order.push_back(row->getShardCode());
        EXPECT_EQ(order, c.order) << c.current;
        auto selected = page->getSelectedItemFrame();
        EXPECT_EQ(selected ? selected->getShardCode() : "-", c.selected ? c.selected : "-");
        for (auto const& [y, row] : rows) EXPECT_EQ(row->getIsSelected(), row == selected.get());
        if (!c.selected) {
            // Nothing chosen: "Далее" leaves everything as it is.
            page->okButtonAction();
            EXPECT_EQ(frame->getRegistrationShardCode(), "x");
            EXPECT_EQ(top<Page::Shards::Frame>(), page);
        }
        frame->setToPreviousPage();
    }

    // On screen: the selected row and a touched one green, the other yellow.
    setViewScale(0.125f);
    auto const& shards = Morvik::Shard::Default::getDescriptions().getDescriptions();
    std::vector<std::shared_ptr<Page::Shards::ItemFrame>> rows;
    for (char const* code : {"c", "a", "b"}) {
        auto row = Morvik::create<Page::Shards::ItemFrame>(shards.at(code), gltest::kFrame);
        row->setPosition(0, 10 + 16 * int(rows.size()), AnchorLeft | AnchorBottom);
        scene->addChild(row, 100);
        rows.push_back(row);
    }
    rows[0]->setIsSelected(true);
    rows[2]->setIsTouched(true);
    engine::FramePixels const shot = gltest::GLTest::frame();
    gltest::Rgba const expected[] = {kGreen, kYellow, kGreen};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::Point const p = rows[i]->convertToWorldSpace({1, 1});
        EXPECT_TRUE(gltest::rgbIs(shot, int(p.x), int(p.y), expected[i], 2)) << i;
        scene->removeChild(rows[i]);
    }
    setViewScale(0.5f);
}

TEST_F(CharacterPagesTest, AnotherShardRebuildsTheCharacterPageWhichSendsTheNameAsTyped) {
    installThreeShards();
    frame = makeFrame();
    frame->setRegistrationIsGuest(false);
    frame->setRegistrationShardCode("c");
    frame->setRegistrationKind(Kind::Valor);
    frame->setRegistrationGender(Gender::Female);
    frame->setToKindAndGenderPage();
    frame->setToCreateUserPage();
    auto page = top<Page::CreateUser::Frame>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->getShardNickText(), "Gamma");
    page->getNickTextEdit()->setString("lost");

    frame->setToShardsPage();
    auto shards = top<Page::Shards::Frame>();
    ASSERT_TRUE(shards);
    for (int i = 0; auto item = shards->getList()->getListItem(i); ++i)
        if (static_cast<Page::Shards::ItemFrame&>(*item).getShardCode() == "a")
            item->onWidgetAction(item.get(), 0, EvtWidgetPush, {});
    shards->okButtonAction();
    EXPECT_EQ(frame->getRegistrationShardCode(), "a");
    ASSERT_EQ(top<Page::CreateUser::Frame>(), page);
    EXPECT_EQ(page->getShardNickText(), "Alpha");
    EXPECT_EQ(page->getNickTextEdit()->getString(), "");
    // Under it, the faction page: back goes there.
    frame->setToPreviousPage();
    EXPECT_TRUE(top<Page::KindSelect::Frame>());
    frame->setToCreateUserPage();

    // A code no shard has: the caption stays, the name is empty.
    frame->setRegistrationShardCode("gone");
    frame->setToCreateUserPage();
    EXPECT_EQ(page->getShardNickText(), "");

    // A faction or gender of 0 reads as nothing, in the labels' default colour.
    frame->setRegistrationKind(static_cast<Kind>(0));
    frame->setRegistrationGender(static_cast<Gender>(0));
    auto const line = page->createKindAndGenderFrame(600);
    std::vector<GUILabel*> labels;
    for (auto const& child : line->getWidgets())
        if (auto* label = dynamic_cast<GUILabel*>(child.get())) labels.push_back(label);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0]->getString(), "Вы выбрали расу: ");
    EXPECT_EQ(labels[1]->getString(), "");
    EXPECT_EQ(labels[1]->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(labels[3]->getString(), "");
    frame->setRegistrationKind(Kind::Valor);
    frame->setRegistrationGender(Gender::Female);

    frame->setRegistrationShardCode("a");
    frame->setToCreateUserPage();
    answerWith(object({{"status", false}}));
    page->getNickTextEdit()->setString(" Bob ");
    page->okButtonAction();
    ASSERT_TRUE(stepUntil([&] { return !frame->getGear()->getIsVisible(); }));
    ASSERT_EQ(peer->requests().size(), 1u);
    EXPECT_EQ(peer->requests()[0].target, "/auth.php?action=createUser&output=amf");
    auto const form = account_test::parseForm(peer->requests()[0].body);
    EXPECT_EQ(form.at("nick"), " Bob ");
    EXPECT_EQ(form.at("kind"), "2");
    EXPECT_EQ(form.at("gender"), "2");
    EXPECT_EQ(frame->getRegistrationNick(), " Bob ");
}

} // namespace
