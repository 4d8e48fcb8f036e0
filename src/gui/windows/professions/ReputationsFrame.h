// Gui::Reputations::Frame: a list of reputations on the left (one group row
// per reputation, opening into its ladder of ranks; one group open at a
// time) and, behind a separator, the info panel of the reputation or rank
// the player picked. It builds the rank ladders once, builds a group's rank
// rows on its first opening after each rebuild, and remembers the selection
// (reputation, rank, the panel's scroll position) so a rebuilt or reopened
// frame shows it again. The reputations window uses it as it is; the farm
// page's frame changes the grouping, the panel and the group handling
// through the virtual operations. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/toolkit/Expand.h"
#include "gui/windows/professions/ReputationParameters.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class GUIWindow2;
class Reputation;
class ReputationRank;

namespace Gui::Reputations {

class InfoBase;

class Frame : public GUIFrame, public Gui::Expand::List::Observer {
public:
    struct SelectParameters {
        int reputationId = 0;
        std::optional<int> reputationRankId;
        int listPanelScrollPosition = 0;
    };
    struct ReputationGroupPack {
        std::string title;
        std::vector<Reputation const*> reputations;
    };
    using ReputationPtrs = std::vector<Reputation const*>;
    using InfoFactory = std::function<std::shared_ptr<InfoBase>(int, int)>;
    using GroupPacksProvider = std::function<std::vector<ReputationGroupPack>()>;

    // The reputations window's form, with the standard info panel.
    Frame(GUIWindow2* window, ReputationPtrs reputations, int width, int height,
          std::optional<SelectParameters> select, bool isShowTitle = true);
    Frame(GUIWindow2* window, ReputationPtrs reputations, int width, int height, bool isShowTitle,
          InfoFactory infoFactory, std::function<void()> onInfoReset,
          GroupPacksProvider groupPacksProvider, std::optional<SelectParameters> select);
    ~Frame() override;
    void init_construct() override;

    void clearWidgets();
    virtual void updateWidgets();
    void onSomething() { updateWidgets(); }
    // rebuild: the widgets are made again and the frame's own selection
    // reopened; of select only the scroll position counts. Else select (when
    // given) becomes the selection and is opened.
    void updateWidgetsAndSelect(std::optional<SelectParameters> const& select, bool rebuild);
    void getReputationParameters(ReputationParameters& out, Reputation const* reputation) const;
    void resetReputationInfo(ReputationParameters const& parameters, int rankId, bool flag);
    void openOnReputationAndReputationRank(int reputationId, std::optional<int> rankId);
    void openOnCurrentReputationRank(int reputationId);
    void openFirstReputation();
    std::optional<SelectParameters> getSelectParametersOptional() const;
    Reputation const* getReputation() const;

    ReputationPtrs const& getReputationPtrs() const { return reputationPtrs_; }
    void setReputationPtrs(ReputationPtrs list) { reputationPtrs_ = std::move(list); }
    void setItemFilterFunc(std::function<bool(int)> filter) { itemFilterFunc_ = std::move(filter); }
    void setReputationRankFilterFunc(std::function<bool(ReputationRank const*)> filter) {
        reputationRankFilterFunc_ = std::move(filter);
    }
    void setReputationFilterFunc(std::function<bool(Reputation const*)> filter) {
        reputationFilterFunc_ = std::move(filter);
    }
    bool checkReputationRankFilter(ReputationRank const* rank) const;
    bool checkReputationFilter(Reputation const* reputation) const;

    void onExpandGroupItemFrameSetIsExpanded(
        std::shared_ptr<Gui::Expand::GroupItem::Frame> group) override;
    void onExpandItemFrameSetIsSelected(std::shared_ptr<Gui::Expand::Item::Frame> item) override;

    std::shared_ptr<Gui::Expand::List::Frame> const& getReputationsListFrame() const {
        return reputationsListFrame_;
    }
    std::shared_ptr<InfoBase> const& getReputationInfo() const { return reputationInfo_; }
    // The ladder of a reputation, ascending "attrValue"; empty for none.
    ReputationRankPtrs const& getRanks(int reputationId) const;

private:
    void initialize_(int width, int height, std::optional<SelectParameters> const& select);
    void setupWidgets_(int width, int height, std::optional<SelectParameters> const& select);
    std::shared_ptr<GUIFrame> getReputationsTitle_(GUIFrame const& parent) const;
    std::shared_ptr<Gui::Expand::List::Frame> getReputationsListFrame_(int width, int height);
    void addGroupRows_(Gui::Expand::List::Frame& list, ReputationPtrs const& reputations);
    void fillRankRows_(Gui::Expand::GroupItem::Frame& group,
                       ReputationParameters const& parameters);

    struct Selection {
        int reputationId = 0;
        std::optional<int> rankId;
    };

    GUIWindow2* window_;
    ReputationPtrs reputationPtrs_;
    bool isShowTitle_;
    InfoFactory infoFactory_;
    std::function<void()> onInfoReset_;
    GroupPacksProvider groupPacksProvider_;
    std::optional<SelectParameters> initialSelect_;
    int initialWidth_, initialHeight_;
    std::shared_ptr<Gui::Expand::List::Frame> reputationsListFrame_;
    std::shared_ptr<GUIFrame> rightFrame_;
    std::shared_ptr<InfoBase> reputationInfo_;
    std::optional<Selection> selection_;
    std::unordered_map<int, ReputationRankPtrs> ranksByReputationId_;
    std::unordered_set<int> reputationIdsWithoutItems_;
    std::function<bool(ReputationRank const*)> reputationRankFilterFunc_;
    std::function<bool(Reputation const*)> reputationFilterFunc_;
    std::function<bool(int)> itemFilterFunc_;
};

} // namespace Gui::Reputations
