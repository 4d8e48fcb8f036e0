// Gui::Professions::Farm::Frame: the reputations frame of the farm page.
// The active gathering profession stands in a group of its own above the
// others; only its group opens a ladder of ranks, any other opens empty
// and shows the panel that makes it active. Info: the frame's info panel,
// switching between the active-profession and the other-profession
// panels. GL thread only.
#pragma once

#include "gui/windows/professions/FarmInfo.h"
#include "gui/windows/professions/ReputationsFrame.h"

#include <functional>
#include <memory>
#include <string>

namespace Gui::Professions::Farm {

// Whether the reputation is that of the player's active farm profession now.
bool currentIsActive(int reputationId);

class Info : public Gui::Reputations::InfoBase {
public:
    Info(std::shared_ptr<ActiveProfessionInfo> activeInfo,
         std::shared_ptr<OtherProfessionInfo> otherInfo);
    ~Info() override;

    void setupWidgets();
    Reputation const* getReputation() const override;
    int getReputationRankId() const override;
    void setParameters(Gui::Reputations::ReputationParameters const& parameters, int rankId,
                       bool flag, int rightButtonsWidth) override;
    int getListPanelScrollPosition() const override;
    void setListPanelScrollPosition(int position) override;
    bool currentIsActive(int reputationId) const { return Farm::currentIsActive(reputationId); }

    std::shared_ptr<ActiveProfessionInfo> const& getActiveInfo() const { return activeInfo_; }
    std::shared_ptr<OtherProfessionInfo> const& getOtherInfo() const { return otherInfo_; }
    bool getIsActiveShown() const { return isActiveShown_; }

private:
    std::shared_ptr<ActiveProfessionInfo> activeInfo_;
    std::shared_ptr<OtherProfessionInfo> otherInfo_;
    bool isActiveShown_ = false;
};

class Frame : public Gui::Reputations::Frame {
public:
    using DescriptionProvider = Gui::Reputations::Info::DescriptionProvider;
    using ButtonsProvider = Gui::Reputations::Info::ButtonsProvider;

    Frame(ProfPtrs const& farmProfs, std::function<void()> onHeader,
          DescriptionProvider descriptionProvider, ButtonsProvider buttonsProvider, int width,
          int height);
    ~Frame() override;

    void updateWidgets() override;
    void onExpandGroupItemFrameSetIsExpanded(
        std::shared_ptr<Gui::Expand::GroupItem::Frame> group) override;
    std::vector<ReputationGroupPack> getFarmProfessionsReputationGroupPacks() const;
    int getActiveFarmProfId() const { return activeFarmProfId_; }

private:
    int activeFarmProfId_ = 0;
};

} // namespace Gui::Professions::Farm
