// GUIRoundTime: the block of the fight controls that counts down the turn
// ("до конца хода" under minutes and seconds), shows the player's running
// statistics ("Урон", and "Убито" in fights between players) and the note
// "бой закрыт" for a fight closed to newcomers. The fight controls start,
// dim and stop the countdown; the statistics and the note follow the fight
// model's Evt 38 and 74. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>

class GUICustomRichTextView;
class GUILabel;
class GUITimer;

class GUIRoundTime : public GUIFrame {
public:
    static std::shared_ptr<GUIRoundTime> roundTime() { return Morvik::create<GUIRoundTime>(); }
    GUIRoundTime() = default;
    ~GUIRoundTime() override;
    void init_construct() override;

    // Counts down from roundEndTime (server seconds) at opacity alpha.
    void start(double roundEndTime, float alpha);
    // The countdown and the turn label at that opacity; the count goes on.
    void setAlpha(float alpha);
    // Both transparent and the count stopped.
    void stop();
    void checkFightClosed();
    void fullDamageChangeHandler();

    std::shared_ptr<GUITimer> const& getTimer() const { return timer_; }
    std::shared_ptr<GUILabel> const& getTurnLabel() const { return turnLabel_; }
    std::shared_ptr<GUIFrame> const& getClosedFrame() const { return closedFrame_; }
    std::shared_ptr<GUICustomRichTextView> const& getDamageText() const { return damageText_; }
    std::shared_ptr<GUICustomRichTextView> const& getKillsText() const { return killsText_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    std::shared_ptr<GUITimer> timer_;
    std::shared_ptr<GUILabel> turnLabel_;
    std::shared_ptr<GUILabel> closedLabel_;
    std::shared_ptr<GUIFrame> closedFrame_;
    std::shared_ptr<GUICustomRichTextView> damageText_;
    std::shared_ptr<GUICustomRichTextView> killsText_;
};
