// The clan war state of the diplomacy page ("Клановые войны"), read from the
// player's clan model as the clan events move it:
// - GUIStateOfWarFrame: without a war the title, the clan settings'
//   explanation and the war wish button ("Воевать" puts the wish to the
//   server, "Отказаться" withdraws it); with a declared or running war a
//   GUIWarInfoFrame;
// - GUIWarInfoFrame: the two clans ("против" between them), the two-sided
//   bar of the scores (running wars only) and the status with its countdown
//   to the start or the end of the war;
// - GUIWarProgressBar: the own score's fill from the left end, the
//   opponent's from the right, each half the bar at the win score, with the
//   numbers under it.
// GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <cstdint>
#include <memory>
#include <string>

class GUIClanChatData;
class GUIFrameButton;
class GUILabel;
class GUISprite;

class GUIWarProgressBar : public GUIFrame {
public:
    // A faction name is "Valor" or "Sadar".
    static std::shared_ptr<GUIWarProgressBar> create(int width, std::string const& left,
                                                     std::string const& right) {
        return Morvik::create<GUIWarProgressBar>(width, left, right);
    }
    GUIWarProgressBar(int width, std::string left, std::string right);
    ~GUIWarProgressBar() override;
    void init_construct() override;

    // Shown as given; the stored values are kept between 0 and the maximum.
    void setMaxValue(int value);
    void setLeftValue(int value);
    void setRightValue(int value);
    void updateProgress();

    std::shared_ptr<GUIWidget> const& getLeftFill() const { return leftFill_; }
    std::shared_ptr<GUIWidget> const& getRightFill() const { return rightFill_; }
    std::shared_ptr<GUISprite> const& getLeftMark() const { return leftMark_; }
    std::shared_ptr<GUISprite> const& getRightMark() const { return rightMark_; }
    std::shared_ptr<GUILabel> const& getLeftNumber() const { return leftNumber_; }
    std::shared_ptr<GUILabel> const& getRightNumber() const { return rightNumber_; }
    std::shared_ptr<GUILabel> const& getWinNumber() const { return winNumber_; }

private:
    int width_;
    std::string leftName_;
    std::string rightName_;
    std::shared_ptr<GUIWidget> leftFill_;
    std::shared_ptr<GUIWidget> rightFill_;
    std::shared_ptr<GUISprite> leftMark_;
    std::shared_ptr<GUISprite> rightMark_;
    std::shared_ptr<GUISprite> centreMark_;
    std::shared_ptr<GUILabel> leftNumber_;
    std::shared_ptr<GUILabel> rightNumber_;
    std::shared_ptr<GUILabel> winNumber_;
    std::int32_t left_ = 0;
    std::int32_t right_ = 0;
    std::int32_t maximum_ = 0;
};

class GUIWarInfoFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIWarInfoFrame> create(int width) {
        return Morvik::create<GUIWarInfoFrame>(width);
    }
    explicit GUIWarInfoFrame(int width);
    ~GUIWarInfoFrame() override;
    void init_construct() override;

    void updateStatus();
    void updateScores();
    // Sets the countdown when its whole seconds changed, or when forced.
    void updateTimers(bool force);
    // "warWinScore" of the higher of the two clans' levels; 0 without one.
    int getWinScore() const;

    std::shared_ptr<GUIWarProgressBar> const& getProgressBar() const { return bar_; }
    std::shared_ptr<GUILabel> const& getStatusLabel() const { return status_; }
    std::shared_ptr<GUILabel> const& getCountdownLabel() const { return countdown_; }
    std::shared_ptr<GUIClanChatData> const& getOpponentLabel() const { return opponent_; }
    int getCountdownUpdates() const { return countdownUpdates_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    int width_;
    std::shared_ptr<GUIFrame> clanRow_;
    std::shared_ptr<GUIFrame> timerRow_;
    std::shared_ptr<GUIClanChatData> own_;
    std::shared_ptr<GUIClanChatData> opponent_;
    std::shared_ptr<GUILabel> versus_;
    std::shared_ptr<GUIWarProgressBar> bar_;
    std::shared_ptr<GUILabel> status_;
    std::shared_ptr<GUILabel> countdown_;
    // Whole seconds last shown; none before the first update.
    long long lastShown_ = 0;
    bool shown_ = false;
    int countdownUpdates_ = 0;
};

class GUIStateOfWarFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIStateOfWarFrame> create(int width) {
        return Morvik::create<GUIStateOfWarFrame>(width);
    }
    explicit GUIStateOfWarFrame(int width);
    ~GUIStateOfWarFrame() override;
    void init_construct() override;

    void refresh();
    void clear();

    std::shared_ptr<GUIWarInfoFrame> const& getInfoFrame() const { return info_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return title_; }
    std::shared_ptr<GUILabel> const& getExplanationLabel() const { return explanation_; }
    std::shared_ptr<GUIFrameButton> const& getWishButton() const { return wish_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    int width_;
    std::shared_ptr<GUIWarInfoFrame> info_;
    std::shared_ptr<GUILabel> title_;
    std::shared_ptr<GUILabel> explanation_;
    std::shared_ptr<GUIFrameButton> wish_;
};
