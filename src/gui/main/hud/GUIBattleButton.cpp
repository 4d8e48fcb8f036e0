// GUIBattleButton. GL thread.
#include "gui/main/hud/GUIBattleButton.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/core/Defaults.h"
#include "user/DockVO.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace {

constexpr int kCentred = 1;
// Length of one blink phase in seconds; the plain and the flash picture each stay this long.
constexpr float kBlinkSeconds = 0.5f;
constexpr char const* kSmallFont = "static/data/font/small_gradient.fnt";

// What sets one face apart: its picture, its untranslated caption, whether its frame gets the dice
// margin, and whether its caption label is kept in captions_ for later text changes.
struct FaceLook {
    char const* picture;
    char const* caption;
    bool diceMargin;
    bool kept;
};
// Indexed by GUIBattleButton::Face, so the rows must stay in the order of that enum. The three
// dice rows keep no caption: getCaption gives null for them, and refreshLabels may write only to
// Battle, Waiting and WaitingFlash.
FaceLook const kFaces[] = {
    {"static/data/gui/toppanel/btn_top_fight_active.png", "Сражения", false, true},
    {"static/data/gui/dice/button_dice_unactive.png", "Кости", true, false},
    {"static/data/gui/toppanel/btn_top_fight_active.png", "Ожидание", false, true},
    {"static/data/gui/toppanel/btn_top_fight_flash.png", "Ожидание", false, true},
    {"static/data/gui/dice/button_dice_unactive.png", "Ожидание", true, false},
    {"static/data/gui/dice/button_dice_active.png", "Ожидание", true, false},
};

} // namespace

std::shared_ptr<GUIFrame> createFrame(std::shared_ptr<GUIWidget> const& widget) {
    auto frame = GUIFrame::frame();
    frame->setLayout(GUIFrame::LayoutColumn, 0);
    frame->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    frame->setIsAutoWidth(true);
    frame->setIsAutoHeight(true);
    frame->addWidget(widget);
    return frame;
}

// Measures the frame as it is now, so the picture must already be in it and the frame wider than
// both margins. If XY left 80 and 12 unchanged, a frame 200 wide would give a label 108 wide,
// centred at 80 + 54 = 134.
std::shared_ptr<GUILabel> addTextToFrame(std::shared_ptr<GUIFrame> const& frame,
                                         std::string const& text, std::string const& font,
                                         engine::Color3B const& color) {
    int const left = int(XY(80)), right = int(XY(12));
    int const width = frame->getWidth() - (left + right);
    auto label = GUILabel::labelWithString(text, font, width, kCentred, false);
    label->setIsPined(true);
    label->setLineSpace(-8);
    label->setColor(color);
    label->setPosition(left + width / 2, frame->getHeight() / 2, AnchorCenterX | AnchorCenterY);
    frame->addWidget(label);
    return label;
}

// Builds all six faces once; later calls only switch visibility and text. The four waiting faces
// go into queueFrame_ together with the hint, so hiding that one frame hides them all, whatever
// their own visibility says. Battle and Dice sit beside it in the button's own column.
void GUIBattleButton::init_construct() {
    GUIFrame::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    engine::Color3B const captionColour = Gui::Default::Color("lightYellow");
    for (int face = 0; face < FaceCount; ++face) {
        FaceLook const& look = kFaces[face];
        pictures_[face] = GUISprite::spriteWithName(look.picture, false);
        frames_[face] = createFrame(pictures_[face]);
        if (look.diceMargin) frames_[face]->setClientMargin(0, -int(XY(4)), 0, 0);
        auto caption = addTextToFrame(frames_[face], Morvik::translate(look.caption),
                                      Gui::Default::Font::normalBold(), captionColour);
        if (look.kept) captions_[face] = caption;
    }
    // Waiting is left on here: it stays out of sight through queueFrame_, which starts invisible.
    for (Face face : {WaitingFlash, DiceWaiting, DiceWaitingFlash}) show_(face, false);

    timerLabel_ = GUILabel::labelWithString("", kSmallFont, 0, 0, false);
    queueLabel_ = GUILabel::labelWithString("", kSmallFont, 0, 0, false);
    auto hintPicture = GUISprite::spriteWithName("static/data/gui/toppanel/hint_top_fight.png");
    hintPicture->setIsPined(true);
    // The hint frame has the fixed size of its picture, so changing the queue or timer text does
    // not resize it.
    hintFrame_ = GUIFrame::frame(hintPicture->getWidth(), hintPicture->getHeight());
    hintFrame_->setLayout(LayoutColumn, 0);
    hintFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    hintFrame_->setIsPined(true);
    hintFrame_->setPosition(int(XY(20)), int(XY(4)), AnchorLeft | AnchorTop);
    hintFrame_->addWidget(hintPicture);
    hintFrame_->addWidget(queueLabel_);
    hintFrame_->addWidget(timerLabel_);

    queueFrame_ = GUIFrame::frame();
    queueFrame_->setLayout(LayoutColumn, 0);
    queueFrame_->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    queueFrame_->setIsAutoWidth(true);
    queueFrame_->setIsAutoHeight(true);
    queueFrame_->setIsVisible(false);
    queueFrame_->addWidget(hintFrame_);
    for (Face face : {Waiting, WaitingFlash, DiceWaitingFlash, DiceWaiting})
        queueFrame_->addWidget(frames_[face]);

    addWidget(frames_[Battle]);
    addWidget(queueFrame_);
    addWidget(frames_[Dice]);
}

// Faces come and go through the node's visibility, which the columns read:
// the button takes the size of the face it shows.
void GUIBattleButton::show_(Face face, bool visible) {
    frames_[face]->setIsVisible(visible);
}

// The hint shows only if it is asked for and there are no ships to attack. With showHint_ true on
// a sea journey, 3 ships hide it and 0 ships bring it back. Call this after a change to any of the
// three values.
void GUIBattleButton::applyHint_() {
    hintFrame_->setIsHidden(!(showHint_ && (!seaJourney_ || shipsCount_ == 0)));
}

// Starts the waiting display on its plain picture; clientUpdate does the blinking from then on.
// The countdown and phase are not reset, so blinking goes on from where it last stopped.
void GUIBattleButton::showTimer() {
    timerShown_ = true;
    // False also on a sea journey with ships in sight, so the ordinary waiting faces, which then
    // carry the ships caption, are used.
    bool const dice = dice_();
    show_(DiceWaiting, dice);
    show_(Waiting, !dice);
    for (Face face : {WaitingFlash, DiceWaitingFlash, Battle, Dice}) show_(face, false);
    queueFrame_->setIsVisible(true);
    updateLayout();
}

void GUIBattleButton::hideTimer() {
    timerShown_ = false;
    // The ships face stays: the queue frame shows the ships.
    if (seaJourney_ && shipsCount_ > 0) return;
    // Turns one face on without turning the other off; when the mode changes, the refreshLabels
    // call at the end of setSeaJourneyMode hides the one left over.
    show_(seaJourney_ ? Dice : Battle, true);
    queueFrame_->setIsVisible(false);
    updateLayout();
}

// An empty text hides the label. Only the hint's layout is redone, as its size is fixed and the
// button around it need not move.
void GUIBattleButton::setTimer(std::string const& text) {
    timerLabel_->setString(text);
    timerLabel_->setIsHidden(text.empty());
    hintFrame_->updateLayout();
}

void GUIBattleButton::setQueueLabel(std::string const& text) {
    queueLabel_->setString(text);
    queueLabel_->setIsHidden(text.empty());
    hintFrame_->updateLayout();
}

void GUIBattleButton::setShowHint(bool visible) {
    showHint_ = visible;
    applyHint_();
}

void GUIBattleButton::clientUpdate(float dt) {
    // The countdown runs only while the timer is shown, so the ships face stands still without
    // one.
    if (timerShown_) {
        blinkCountdown_ -= dt;
        if (blinkCountdown_ <= 0) {
            bool const dice = dice_();
            // Exactly one of the four is on after this. The phase starts false, so the first
            // expiry, at 0.5 s, shows the plain picture again and the first flash comes with the
            // second expiry.
            show_(DiceWaiting, dice && !blinkPhase_);
            show_(DiceWaitingFlash, dice && blinkPhase_);
            show_(Waiting, !dice && !blinkPhase_);
            show_(WaitingFlash, !dice && blinkPhase_);
            // One blink a frame however long the frame was.
            blinkCountdown_ = kBlinkSeconds;
            blinkPhase_ = !blinkPhase_;
            updateLayout();
        }
    }
    GUIWidget::clientUpdate(dt);
}

// Enters or leaves the sea journey. Entering reads the number of ships in sight from the user's
// dock at that moment; later changes have to come through setShipsCount. Leaving sets the number
// to 0.
void GUIBattleButton::setSeaJourneyMode(bool on) {
    seaJourney_ = on;
    if (!on) {
        shipsCount_ = 0;
    } else {
        shipsCount_ = int(World::sharedInstance().user().getDock().getShipsInSight().size());
        refreshLabels();
    }
    // Ships in sight end the waiting state even if a timer was running: hideTimer clears
    // timerShown_ and returns early, leaving the face to the refresh below. With 0 ships a running
    // timer is shown again, now with the face of the new mode.
    if (!timerShown_ || (seaJourney_ && shipsCount_ > 0))
        hideTimer();
    else
        showTimer();
    // Must come last, since it hides the face of the mode just left: Battle at sea, Dice
    // otherwise.
    refreshLabels();
}

// Ignored outside a sea journey, where the count stays 0.
void GUIBattleButton::setShipsCount(int count) {
    if (!seaJourney_) return;
    shipsCount_ = count;
    refreshLabels();
}

// Brings captions and faces in line with the mode, the ship count and timerShown_. Outside a sea
// journey it only resets the texts and hides Dice; showing Battle or a waiting face is left to
// hideTimer and showTimer.
void GUIBattleButton::refreshLabels() {
    if (seaJourney_) {
        std::string const ships =
            Morvik::translate("Атаковать корабли") + " " + Utils::itoa(shipsCount_);
        // Both captions get the text, because a running timer blinks between these two faces.
        captions_[Waiting]->setString(ships);
        captions_[WaitingFlash]->setString(ships);
        if (shipsCount_ > 0) {
            for (Face face : {DiceWaiting, DiceWaitingFlash, Battle, Dice, Waiting})
                show_(face, false);
            // The ships face is WaitingFlash inside queueFrame_, so that frame has to be visible
            // even when no timer runs.
            queueFrame_->setIsVisible(true);
            show_(WaitingFlash, true);
        } else {
            show_(Battle, false);
            // With no ships left, the queue frame stays only for a running timer; otherwise the
            // dice take its place.
            queueFrame_->setIsVisible(timerShown_);
            if (!timerShown_) show_(Dice, true);
        }
    } else {
        captions_[Battle]->setString(Morvik::translate("Сражения"));
        captions_[Waiting]->setString(Morvik::translate("Ожидание"));
        captions_[WaitingFlash]->setString(Morvik::translate("Ожидание"));
        show_(Dice, false);
    }
    applyHint_();
    updateLayout();
}

// Mixes the pictures' colour from the button's state: disabled beats touched, touched beats mouse
// over, and the button's own colour is used when none applies. Captions keep their colour.
void GUIBattleButton::applyColor() {
    engine::Color3B colour = getColor();
    if (getIsTouched())
        colour = {164, 164, 164};
    else if (getIsMouseOver())
        colour = {192, 192, 192};
    if (!getIsEnabled()) colour = {128, 128, 128};
    for (auto const& picture : pictures_)
        if (picture) picture->setColor(colour);
}

void GUIBattleButton::setColor(engine::Color3B const& color) {
    // Only the button's own colour: the faces take the mixed one below.
    GUIWidget::setColor(color);
    applyColor();
}

void GUIBattleButton::setIsEnabled(bool enabled) {
    GUIWidget::setIsEnabled(enabled);
    applyColor();
}

void GUIBattleButton::setIsTouched(bool touched) {
    GUIWidget::setIsTouched(touched);
    applyColor();
}

void GUIBattleButton::setIsMouseOver(bool over) {
    GUIFrame::setIsMouseOver(over);
    applyColor();
}
