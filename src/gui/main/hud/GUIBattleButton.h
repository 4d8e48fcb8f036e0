// GUIBattleButton: the big button of the top panel's wing that leads to the
// battles. A display only (the top panel is its delegate and decides what a
// push opens); it shows one face at a time: the battle picture, the waiting
// face with the queue text and countdown over a blinking picture, the dice
// on a sea journey (blinking while waiting), or the ships in sight to
// attack. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUILabel;
class GUISprite;

// A column frame of auto size holding the widget, centred.
std::shared_ptr<GUIFrame> createFrame(std::shared_ptr<GUIWidget> const& widget);
// A caption over the frame's picture, right of its first XY(80) units.
std::shared_ptr<GUILabel> addTextToFrame(std::shared_ptr<GUIFrame> const& frame,
                                         std::string const& text, std::string const& font,
                                         engine::Color3B const& color);

class GUIBattleButton : public GUIFrame {
public:
    static std::shared_ptr<GUIBattleButton> createBattleButton() {
        return Morvik::create<GUIBattleButton>();
    }
    static std::shared_ptr<GUIBattleButton> battleButton() { return createBattleButton(); }
    void init_construct() override;

    void showTimer();
    void hideTimer();
    void setTimer(std::string const& text);
    void setQueueLabel(std::string const& text);
    void setShowHint(bool visible);
    void setSeaJourneyMode(bool on);
    bool getSeaJourneyMode() const { return seaJourney_; }
    void setShipsCount(int count);
    void refreshLabels();
    void applyColor();

    void setColor(engine::Color3B const& color) override;
    void setIsEnabled(bool enabled) override;
    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;
    void clientUpdate(float dt) override;

    // The faces, read by the tests.
    enum Face { Battle, Dice, Waiting, WaitingFlash, DiceWaiting, DiceWaitingFlash, FaceCount };
    std::shared_ptr<GUIFrame> const& getFace(Face face) const { return frames_[face]; }
    std::shared_ptr<GUISprite> const& getPicture(Face face) const { return pictures_[face]; }
    std::shared_ptr<GUIFrame> const& getQueueFrame() const { return queueFrame_; }
    std::shared_ptr<GUIFrame> const& getHintFrame() const { return hintFrame_; }
    std::shared_ptr<GUILabel> const& getTimerLabel() const { return timerLabel_; }
    std::shared_ptr<GUILabel> const& getQueueLabel() const { return queueLabel_; }
    std::shared_ptr<GUILabel> const& getCaption(Face face) const { return captions_[face]; }
    bool getTimerShown() const { return timerShown_; }

private:
    void show_(Face face, bool visible);
    void applyHint_();
    bool dice_() const { return seaJourney_ && shipsCount_ == 0; }

    std::shared_ptr<GUIFrame> frames_[FaceCount];
    std::shared_ptr<GUISprite> pictures_[FaceCount];
    std::shared_ptr<GUILabel> captions_[FaceCount];
    std::shared_ptr<GUIFrame> queueFrame_, hintFrame_;
    std::shared_ptr<GUILabel> timerLabel_, queueLabel_;
    bool timerShown_ = false;
    float blinkCountdown_ = 0.5f;
    bool blinkPhase_ = false;
    int shipsCount_ = 0;
    bool seaJourney_ = false;
    bool showHint_ = true;
};
