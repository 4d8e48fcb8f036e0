// The battle button's faces: the waiting blink, the sea journey's dice and
// ships, the hint plate, the queue texts, and the colours of its pictures.
#include "gui/main/MainScreenTestSupport.h"

#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/main/hud/GUIBattleButton.h"
#include "user/DockVO.h"
#include "user/ShipVO.h"
#include "user/UserVO.h"

#include <string>

namespace {

using Face = GUIBattleButton::Face;

// Each case makes its own button and drives it by direct calls. Blink time is whatever the case
// passes to clientUpdate, so the half-second steps are exact and do not depend on the real clock.
class BattleButtonTest : public maintest::MainScreenTest {
protected:
    void TearDown() override {
        // The dock hangs on the shared World, so ships put in sight by one case would still be
        // there when a later one enters a journey and expects dice.
        World::sharedInstance().user().getDock().setShipsInSight({});
        maintest::MainScreenTest::TearDown();
    }
    // The faces shown, as a string of the visible ones in Face order.
    static std::string shown(GUIBattleButton const& button) {
        // Indexed by the Face value, so the names must keep the enum's order and number FaceCount.
        // The trailing space belongs to each name and shows up in the expected strings.
        char const* names[] = {"battle ", "dice ", "wait ", "flash ", "dicewait ", "diceflash "};
        std::string out = button.getQueueFrame()->getIsVisible() ? "[queue] " : "";
        // The waiting faces live in the queue frame and show only with it.
        for (int face = 0; face < GUIBattleButton::FaceCount; ++face)
            if (button.getFace(Face(face))->getIsVisible() &&
                (face <= Face::Dice || button.getQueueFrame()->getIsVisible()))
                out += names[face];
        return out;
    }
    // Replaces whatever was in sight. The ids run from 1 to count without repeats, so the map ends
    // up with exactly count entries; 0 empties it.
    static void ships(int count) {
        std::map<int, ShipDetectedVO> seen;
        for (int id = 1; id <= count; ++id) seen.emplace(id, ShipDetectedVO(id, 1, 0));
        World::sharedInstance().user().getDock().setShipsInSight(seen);
    }
};

TEST_F(BattleButtonTest, AWaitBlinksOnceAFrameAndEveryHalfSecond) {
    auto button = GUIBattleButton::createBattleButton();
    button->setSeaJourneyMode(false);
    EXPECT_EQ(shown(*button), "battle ");
    button->showTimer();
    EXPECT_EQ(shown(*button), "[queue] wait ");
    // A long frame blinks once: the next blink, half a second on, shows the
    // flash picture (a second blink in that frame would have shown the plain).
    button->clientUpdate(1.0f);
    EXPECT_EQ(shown(*button), "[queue] wait ");
    // Only 0.4 s have passed since the long frame's blink. Had that frame carried its spare half
    // second over, this step would already have flipped the picture.
    button->clientUpdate(0.4f);
    EXPECT_EQ(shown(*button), "[queue] wait ");
    // 0.4 + 0.1 reaches the half second, and reaching it is enough for a blink; nothing has to go
    // beyond it.
    button->clientUpdate(0.1f);
    EXPECT_EQ(shown(*button), "[queue] flash ");
    button->clientUpdate(0.5f);
    EXPECT_EQ(shown(*button), "[queue] wait ");
    button->hideTimer();
    EXPECT_EQ(shown(*button), "battle ");
    button->clientUpdate(0.5f);
    EXPECT_EQ(shown(*button), "battle ") << "no blink without a wait";
}

TEST_F(BattleButtonTest, ASeaJourneyShowsDiceOrTheShipsToAttack) {
    auto button = GUIBattleButton::createBattleButton();
    button->setShipsCount(4);
    button->setSeaJourneyMode(false);
    EXPECT_EQ(button->getCaption(Face::Waiting)->getString(), "Ожидание")
        << "the count waits for a journey";

    // The 4 set above is not used on entry: the dock has no ships in sight, so the dice show. The
    // last part of this case fills the dock instead and gets its number.
    button->setSeaJourneyMode(true);
    EXPECT_EQ(shown(*button), "dice ");
    button->showTimer();
    EXPECT_EQ(shown(*button), "[queue] dicewait ");
    // Two steps are needed to see the flash: the first blink after the timer starts leaves the
    // plain picture up, the second one swaps it.
    button->clientUpdate(0.5f);
    button->clientUpdate(0.5f);
    EXPECT_EQ(shown(*button), "[queue] diceflash ");
    EXPECT_FALSE(button->getHintFrame()->getIsHidden());

    // Ships take over from the dice in the middle of a wait: the face changes from diceflash to
    // flash at once, without a clientUpdate, and the caption carries the count.
    button->setShipsCount(2);
    EXPECT_EQ(shown(*button), "[queue] flash ");
    EXPECT_EQ(button->getCaption(Face::WaitingFlash)->getString(), "Атаковать корабли 2");
    EXPECT_TRUE(button->getHintFrame()->getIsHidden()) << "no plate with ships in sight";
    // Ending the wait keeps the ships and stops the blink.
    button->hideTimer();
    // The timer is off although the queue frame is still up, because the ships alone keep that
    // frame visible. The next half second must therefore not swap the picture.
    EXPECT_FALSE(button->getTimerShown());
    button->clientUpdate(0.5f);
    EXPECT_EQ(shown(*button), "[queue] flash ");

    // Leaving the journey while waiting: the plain waiting face is back.
    button->showTimer();
    // The count is still 2 from above, yet outside a journey it affects neither the face nor the
    // captions. The frame stays because the wait is still on.
    button->setSeaJourneyMode(false);
    EXPECT_EQ(shown(*button), "[queue] wait ");
    EXPECT_EQ(button->getCaption(Face::Waiting)->getString(), "Ожидание");
    EXPECT_EQ(button->getCaption(Face::Battle)->getString(), "Сражения");
    EXPECT_FALSE(button->getHintFrame()->getIsHidden());
    // The plate needs both its own flag and no ships in sight; here the flag alone takes it away.
    button->setShowHint(false);
    EXPECT_TRUE(button->getHintFrame()->getIsHidden());

    // Ships already in sight when the journey starts.
    ships(3);
    // No setShipsCount call comes before this: entering the journey reads the 3 from the dock
    // itself.
    button->setSeaJourneyMode(true);
    EXPECT_EQ(shown(*button), "[queue] flash ");
    EXPECT_EQ(button->getCaption(Face::Waiting)->getString(), "Атаковать корабли 3");
}

// The button is as large as the face it shows: the faces not shown take no
// room in its column.
TEST_F(BattleButtonTest, TheButtonTakesTheSizeOfItsFace) {
    auto const atlas = engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png");
    struct Picture {
        char const* name;
        float width, height;
    } const pictures[] = {{"static/data/gui/toppanel/btn_top_fight_active.png", 30, 12},
                          {"static/data/gui/toppanel/btn_top_fight_flash.png", 30, 14},
                          {"static/data/gui/dice/button_dice_unactive.png", 20, 20},
                          {"static/data/gui/dice/button_dice_active.png", 20, 22}};
    // The frames are registered before the button is made. Their heights differ, 12 against 14 and
    // 20 against 22, so a button that kept the size of the plain face would not match its flash.
    for (Picture const& p : pictures)
        engine::SpriteFrameCache::shared().addSpriteFrame(
            engine::SpriteFrame::create(atlas, {0, 0, p.width, p.height}), p.name);
    auto button = GUIBattleButton::createBattleButton();
    // Compares with the face's own measurements and not with the table, so the check does not
    // depend on how a face arrives at its size.
    auto sizeIs = [&](Face face) {
        auto const& shown = button->getFace(face);
        EXPECT_EQ(button->getWidth(), shown->getWidth()) << face;
        EXPECT_EQ(button->getHeight(), shown->getHeight()) << face;
    };
    button->setSeaJourneyMode(false);
    sizeIs(Face::Battle);
    button->showTimer();
    sizeIs(Face::Waiting);
    button->clientUpdate(0.5f);
    button->clientUpdate(0.5f);
    sizeIs(Face::WaitingFlash);
    button->hideTimer();
    sizeIs(Face::Battle);
    button->setSeaJourneyMode(true);
    sizeIs(Face::Dice);
    button->showTimer();
    sizeIs(Face::DiceWaiting);
    button->hideTimer();
    button->setSeaJourneyMode(false);
    // The frame cache is shared, so pictures left in it would change the sizes of buttons made by
    // later cases.
    for (Picture const& p : pictures)
        engine::SpriteFrameCache::shared().removeSpriteFrameByName(p.name);
}

// The labels are emptied in turn, which shows that hiding one leaves the other alone and that a
// later text brings a hidden label back.
TEST_F(BattleButtonTest, AnEmptyTextHidesItsLabel) {
    auto button = GUIBattleButton::createBattleButton();
    button->setTimer("");
    button->setQueueLabel("ARENA");
    EXPECT_TRUE(button->getTimerLabel()->getIsHidden());
    EXPECT_FALSE(button->getQueueLabel()->getIsHidden());
    EXPECT_EQ(button->getQueueLabel()->getString(), "ARENA");
    button->setTimer("0:15");
    button->setQueueLabel("");
    EXPECT_FALSE(button->getTimerLabel()->getIsHidden());
    EXPECT_TRUE(button->getQueueLabel()->getIsHidden());
}

TEST_F(BattleButtonTest, TouchHoverAndDisabledTintEveryPicture) {
    engine::SpriteFrameCache::shared().addSpriteFrame(
        engine::SpriteFrame::create(
            engine::TextureCache::shared().textureForKey("static/data/atlas_gui.png"),
            {16, 16, 16, 16}),
        "static/data/gui/toppanel/btn_top_fight_active.png");
    auto button = GUIBattleButton::createBattleButton();
    button->setSeaJourneyMode(false);
    struct Case {
        bool enabled, touched, over;
        engine::Color3B own, expected;
    };
    engine::Color3B const white{255, 255, 255}, grey{128, 128, 128};
    // The rows fix the precedence. The last one is touched and hovered but disabled, and gets 128;
    // the third is touched and hovered, and gets the touch's 164, not the hover's 192. With no
    // state set, the own colour passes through unchanged.
    Case const cases[] = {
        {true, false, false, white, white},         {true, false, false, grey, grey},
        {true, true, true, white, {164, 164, 164}}, {true, false, true, white, {192, 192, 192}},
        {false, true, true, white, grey},
    };
    for (Case const& c : cases) {
        // One button goes through all the rows, so each round sets the colour and all three flags;
        // a flag left out would keep its value from the row before.
        button->setColor(c.own);
        button->setIsEnabled(c.enabled);
        button->setIsTouched(c.touched);
        button->setIsMouseOver(c.over);
        for (int face = 0; face < GUIBattleButton::FaceCount; ++face) {
            engine::Color3B const got = button->getPicture(Face(face))->getColor();
            EXPECT_TRUE(got.r == c.expected.r && got.g == c.expected.g && got.b == c.expected.b)
                << face << ": " << int(got.r);
        }
    }
    EXPECT_EQ(button->getColor().r, 255) << "the own colour stays";

    // Drawn: the disabled, touched button's picture is the atlas piece at half.
    scene->addChild(button);
    button->setPosition(0, 0, AnchorDefault);
    step();
    auto const& picture = button->getPicture(Face::Battle);
    // The picture is 16 × 16, so (8, 8) is its middle, well away from edges where neighbouring
    // pixels could blend in.
    engine::Point const p = picture->convertToWorldSpace({8, 8});
    auto const piece = guitest::pieceColor(5);
    // Whole-number arithmetic, as in 200 * 128 / 255 = 100. The tolerance of 2 below takes up the
    // rounding of the drawing.
    gltest::Rgba const half{piece[0] * 128 / 255, piece[1] * 128 / 255, piece[2] * 128 / 255, 255};
    EXPECT_TRUE(gltest::rgbIs(frame(), int(p.x), int(p.y), half, 2));
    scene->removeChild(button);
}

TEST_F(BattleButtonTest, ACaptionSitsRightOfTheFramesFirstEightyUnits) {
    auto frame = GUIFrame::frame(200, 40);
    auto label = addTextToFrame(frame, "GO", "static/data/font/normal_bold.fnt", {1, 2, 3});
    // The label is centred in what the two margins leave of the frame. With margins of 80 and 12,
    // x is 80 + (200 - 80 - 12) / 2 = 134.
    int const left = int(XY(80)), right = int(XY(12));
    EXPECT_EQ(label->getParent(), frame.get());
    EXPECT_TRUE(label->getIsPined());
    EXPECT_EQ(label->getColor().b, 3);
    EXPECT_EQ(label->getX(), left + (200 - left - right) / 2);
    EXPECT_EQ(label->getY(), 20);
}

} // namespace
