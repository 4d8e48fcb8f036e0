// The farm page's frame: its groups, its group handling and the info
// switch. GL thread only.
#include "gui/windows/professions/FarmFrame.h"

#include "app/text/Translate.h"
#include "gui/windows/professions/ReputationsList.h"
#include "messages/records/FarmRecords.h"
#include "templates/ProfessionTemplates.h"
#include "user/UserVO.h"
#include "world/World.h"

namespace Gui::Professions::Farm {

namespace {

// Keeps the order of the professions. A null profession, or one whose reputation has no record, is
// left out. Nothing removes duplicates: two professions with the same "reputationId" put that
// reputation in the list twice.
std::vector<Reputation const*> reputationsOf(ProfPtrs const& profs) {
    std::vector<Reputation const*> out;
    World& world = World::sharedInstance();
    for (Prof const* prof : profs)
        if (Reputation const* reputation =
                prof ? world.getReputationById(prof->get<"reputationId">()) : nullptr)
            out.push_back(reputation);
    return out;
}

} // namespace

// Reads the user on each call, so the answer can differ from one based on Frame's
// activeFarmProfId_, which is a copy taken at construction and at updateWidgets. With no record
// for the active profession it is false for every reputation.
bool currentIsActive(int reputationId) {
    World& world = World::sharedInstance();
    Prof const* prof = world.getProfById(world.user().getActiveFarmProf());
    return prof && prof->get<"reputationId">() == reputationId;
}

// ---- Info --------------------------------------------------------------------

Info::Info(std::shared_ptr<ActiveProfessionInfo> activeInfo,
           std::shared_ptr<OtherProfessionInfo> otherInfo)
    : activeInfo_(std::move(activeInfo)), otherInfo_(std::move(otherInfo)) {}

Info::~Info() = default;

// Places only the active panel. The other one waits in otherInfo_ until setParameters swaps it in.
void Info::setupWidgets() {
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
    if (activeInfo_) addWidget(activeInfo_);
}

// Answers from the panel that setParameters chose last, so isActiveShown_ must change together
// with the added widget.
Reputation const* Info::getReputation() const {
    if (isActiveShown_) return activeInfo_ ? activeInfo_->getReputation() : nullptr;
    return otherInfo_ ? otherInfo_->getReputation() : nullptr;
}

// The other panel has no ranks, so this asks the active panel whichever of the two is shown.
int Info::getReputationRankId() const {
    return activeInfo_ ? activeInfo_->getReputationRankId() : 0;
}

void Info::setParameters(Gui::Reputations::ReputationParameters const& parameters, int rankId,
                         bool flag, int rightButtonsWidth) {
    // Taking the panels out does not destroy them: activeInfo_ and otherInfo_ still own them, and
    // one is added back below.
    removeAllWidgets(false);
    // Parameters that are not initialized also go to the active panel, since that is the one built
    // with the text asking to choose a profession.
    if (!parameters.getIsInitialized() || currentIsActive(parameters.getReputationId())) {
        // The filter is set on this wrapper, while the list is filled by the inner panel, so it is
        // handed on before setParameters does the filling.
        activeInfo_->setItemFilterFunc(getItemFilterFunc());
        activeInfo_->setParameters(parameters, rankId, flag, rightButtonsWidth);
        addWidget(activeInfo_);
        isActiveShown_ = true;
    } else {
        // Only the reputation matters here. The rank, the flag and the buttons' width have no use
        // on a panel without a ladder.
        otherInfo_->setReputation(parameters.getReputation());
        addWidget(otherInfo_);
        isActiveShown_ = false;
    }
}

// Only the active panel has a position to report. While the other is shown this gives 0 and the
// setter below does nothing.
int Info::getListPanelScrollPosition() const {
    return isActiveShown_ && activeInfo_ ? activeInfo_->getListPanelScrollPosition() : 0;
}

void Info::setListPanelScrollPosition(int position) {
    if (isActiveShown_ && activeInfo_) activeInfo_->setListPanelScrollPosition(position);
}

// ---- Frame -------------------------------------------------------------------

Frame::Frame(ProfPtrs const& farmProfs, std::function<void()> onHeader,
             DescriptionProvider descriptionProvider, ButtonsProvider buttonsProvider, int width,
             int height)
    : Gui::Reputations::Frame(
          nullptr, reputationsOf(farmProfs), width, height, false,
          [farmProfs, descriptionProvider, buttonsProvider](
              int w, int h) -> std::shared_ptr<Gui::Reputations::InfoBase> {
              // The factory holds copies of the professions and both providers, so it does not
              // depend on the constructor's arguments staying alive.
              auto active = Morvik::create<ActiveProfessionInfo>(
                  farmProfs, w, h, false,
                  Morvik::translate(
                      "Выберите нужную вам профессию из списка профессий в левом меню."),
                  descriptionProvider, buttonsProvider);
              auto other = Morvik::create<OtherProfessionInfo>(farmProfs, w, h);
              auto info = Morvik::create<Info>(active, other);
              info->setupWidgets();
              return info;
          },
          std::move(onHeader), [this] { return getFarmProfessionsReputationGroupPacks(); },
          std::nullopt),
      activeFarmProfId_(World::sharedInstance().user().getActiveFarmProf()) {}

Frame::~Frame() = default;

void Frame::updateWidgets() {
    // Must come before the base update: the group function given to the base reads this id, and an
    // old value would put the previous profession in the active group.
    activeFarmProfId_ = World::sharedInstance().user().getActiveFarmProf();
    Gui::Reputations::Frame::updateWidgets();
}

std::vector<Frame::ReputationGroupPack> Frame::getFarmProfessionsReputationGroupPacks() const {
    Prof const* active = World::sharedInstance().getProfById(activeFarmProfId_);
    // Without an active profession all reputations share one group, so no empty active group is
    // shown.
    if (!active)
        return {{Morvik::translate("Список добывающих профессий"), getReputationPtrs()}};
    int const r = active->get<"reputationId">();
    ReputationGroupPack first{Morvik::translate("Активная добывающая профессия"), {}};
    ReputationGroupPack others{Morvik::translate("Другие добывающие профессии"), {}};
    for (Reputation const* reputation : getReputationPtrs()) {
        // Example: with r = 7 and reputations 4, 7, 7, 9 the first group gets one 7 and the others
        // get 4 and 9. The second 7 matches neither branch and is dropped, so a shared reputation
        // shows once.
        if (reputation->get<"id">() != r)
            others.reputations.push_back(reputation);
        else if (first.reputations.empty())
            first.reputations.push_back(reputation);
    }
    return {first, others};
}

void Frame::onExpandGroupItemFrameSetIsExpanded(
    std::shared_ptr<Gui::Expand::GroupItem::Frame> group) {
    if (!group) return;
    // The reputation is known only through the header's inner widget. A group whose header is not
    // a reputation row is ignored.
    auto row = std::dynamic_pointer_cast<Gui::Reputations::List::GroupItem>(
        group->getExpandButtonFrameInnerWidget());
    if (!row) return;
    int const reputationId = row->getReputationId();
    Prof const* active = World::sharedInstance().getProfById(activeFarmProfId_);
    if (activeFarmProfId_ != 0 && active && active->get<"reputationId">() == reputationId)
        Gui::Reputations::Frame::onExpandGroupItemFrameSetIsExpanded(group);
    if (!group->getIsExpanded() || currentIsActive(reputationId)) {
        Gui::Reputations::Frame::onExpandGroupItemFrameSetIsExpanded(group);
        return;
    }
    // Another profession opens without its ladder, on the panel that makes
    // it active.
    Gui::Reputations::ReputationParameters const parameters(
        World::sharedInstance().getReputationById(reputationId),
        Gui::Reputations::ReputationParameters::getDefaultReputationRankPtrsConstIterator(),
        Gui::Reputations::ReputationParameters::getDefaultReputationRankPtrsConstIterator(),
        Gui::Reputations::ReputationParameters::getDefaultReputationRankPtrsConstIterator());
    // Reached only for an open group whose reputation is not the active one at this moment. The
    // rank id is 0 because no rank is chosen.
    resetReputationInfo(parameters, 0, false);
}

} // namespace Gui::Professions::Farm
