// The rows of a reputations list. GroupItem: one reputation: its icon, its
// title, a bar toward the next rank and "points/next (rank)". Item: one
// rank of the ladder with whether the player has it ("Получено", "Не
// получено" or "Прогресс: N%"). Rows show the state of the moment they were
// built or last given parameters. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/windows/professions/ReputationParameters.h"

#include <memory>
#include <optional>

class GUILabel;
class GUILazySprite;
class GUIProgressBar;
class Reputation;
class ReputationRank;

namespace Gui::Reputations::List {

class GroupItem : public GUIFrame {
public:
    GroupItem(int width, int height, ReputationParameters const& parameters);
    ~GroupItem() override;
    void init_construct() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    // Lays the title out again in the room the icon leaves.
    void updateWidgetSizes();
    int getReputationId() const;
    Reputation const* getReputation() const { return reputation_; }
    std::optional<int> getCurrentReputationRankIdOptional() const { return currentRankId_; }
    void setReputationParameters(ReputationParameters const& parameters);
    static void setProgressData(GUIProgressBar& bar, GUILabel& label,
                                ReputationParameters const& parameters);
    engine::Color3B getTitleFieldColor() const;

    std::shared_ptr<GUIProgressBar> const& getProgressBar() const { return progressBar_; }
    std::shared_ptr<GUILabel> const& getProgressLabel() const { return progressLabel_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }

private:
    void buildButtonFrame_(ReputationParameters const& parameters);

    Reputation const* reputation_;
    std::optional<int> currentRankId_;
    ReputationParameters initial_;
    std::shared_ptr<GUILazySprite> icon_;
    std::shared_ptr<GUIFrame> titleFrame_;
    std::shared_ptr<GUILabel> titleLabel_;
    std::shared_ptr<GUIFrame> buttonFrame_;
    std::shared_ptr<GUIProgressBar> progressBar_;
    std::shared_ptr<GUILabel> progressLabel_;
};

class Item : public GUIFrame {
public:
    Item(ReputationRank const* rank, int width, int height, int progress);
    ~Item() override;
    void init_construct() override;

    static void setReputationRankButtonProgressWidgets(std::shared_ptr<GUILabel> const& label,
                                                       GUIFrame& frame, int progress);
    ReputationRank const* getReputationRank() const { return rank_; }
    int getProgress() const { return progress_; }
    std::shared_ptr<GUILabel> const& getStatusLabel() const { return statusLabel_; }
    std::shared_ptr<GUIFrame> const& getStatusFrame() const { return statusFrame_; }

private:
    ReputationRank const* rank_;
    int progress_;
    std::shared_ptr<GUIFrame> statusFrame_;
    std::shared_ptr<GUILabel> statusLabel_;
};

} // namespace Gui::Reputations::List
