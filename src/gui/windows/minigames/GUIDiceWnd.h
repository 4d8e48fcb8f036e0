// GUIDiceWnd ("diceWindow"): the dice game's window: the table movie with its
// six dice, the players with their scores (GUIDiceScoreFrame lines, the
// highest on top), the prize fund, the time until the end, the roll button
// ("Ваш ход") and the defeat text. The main GUI makes it once, keeps it
// closed and hands it every "diceInfo"; its DiceController opens and closes
// it. There is no close button. GL thread.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "gui/windows/minigames/dice/DiceController.h"

#include <memory>
#include <string>

class DiceInfo;
class GUICustomRichTextView;
class GUILabel;
class Tileset;

// One line of the score list: the name and the score; a highlight pulses
// behind them for eleven frames when the player's turn starts.
class GUIDiceScoreFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIDiceScoreFrame> diceScoreFrame(int width) {
        return Morvik::create<GUIDiceScoreFrame>(width);
    }
    explicit GUIDiceScoreFrame(int width);
    void init_construct() override;

    void setPlayerName(std::string const& name);
    void setScore(int score);
    void initVisualEffect();
    void clientUpdate(float dt) override;

    std::shared_ptr<GUILabel> const& getNameLabel() const { return name_; }
    std::shared_ptr<GUILabel> const& getScoreLabel() const { return score_; }
    std::shared_ptr<Tileset> const& getHighlight() const { return highlight_; }
    bool isHighlighted() const { return highlighted_; }
    int getHighlightStep() const { return step_; }

private:
    int width_;
    std::shared_ptr<GUILabel> name_;
    std::shared_ptr<GUILabel> score_;
    std::shared_ptr<Tileset> highlight_;
    bool highlighted_ = false;
    int step_ = 0;
};

class GUIDiceWnd : public GUIWindow2 {
public:
    static std::shared_ptr<GUIDiceWnd> diceWnd() { return Morvik::create<GUIDiceWnd>(); }
    GUIDiceWnd();
    ~GUIDiceWnd() override;
    void init_construct() override;

    // A dice frame: the dark translucent panel, a centred column.
    static std::shared_ptr<GUIFrame> createDiceFrame();

    void updateDice(DiceInfo const& info);
    void updateGui();
    void setRollButtonFrameVisible(bool visible);
    void addPlayerScore(std::shared_ptr<GUIDiceScoreFrame> const& line);
    void reorderScoreList(DiceScoreList const& lines);
    void setFund(int fund);
    void setLooser();
    void updateTimeUntilEnd(int seconds);
    void onOpen() override;
    void onClose() override;

    std::shared_ptr<DiceController> const& getController() const { return controller_; }
    std::shared_ptr<GUIFrame> const& getRollFrame() const { return rollFrame_; }
    std::shared_ptr<GUIWidget> const& getRollButton() const { return rollButton_; }
    std::shared_ptr<GUIFrame> const& getScoreList() const { return scoreList_; }
    std::shared_ptr<GUIFrame> const& getFundFrame() const { return fundFrame_; }
    std::shared_ptr<GUICustomRichTextView> const& getFundAmount() const { return fundAmount_; }
    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }
    std::shared_ptr<GUILabel> const& getDefeatLabel() const { return defeatLabel_; }

private:
    std::shared_ptr<DiceController> controller_;
    std::shared_ptr<GUIFrame> rollFrame_;
    std::shared_ptr<GUIWidget> rollButton_;
    std::shared_ptr<GUIFrame> scoreList_;
    std::shared_ptr<GUIFrame> fundFrame_;
    std::shared_ptr<GUICustomRichTextView> fundAmount_;
    std::shared_ptr<GUILabel> timeLabel_;
    std::shared_ptr<GUILabel> defeatLabel_;
};
