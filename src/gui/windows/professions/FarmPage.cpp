// The farm page: its frame, the kept selection, the header and the item
// filter. GL thread only.
#include "gui/windows/professions/FarmPage.h"

#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "gui/windows/professions/FarmFrame.h"
#include "messages/records/FarmRecords.h"
#include "messages/records/ItemTplRecords.h"
#include "templates/PresentationTemplates.h"
#include "templates/ProfessionTemplates.h"
#include "world/World.h"

namespace Gui::Professions::Farm {

// The lookup is built from the member farmProfPtrs_, since the parameter has been moved from by
// then. This relies on farmProfPtrs_ being declared before profByReputationId_ in the class.
Page::Page(WindowBase* window, std::vector<Prof const*> farmProfs, int width, int height)
    : GUIPropertyPage("static/data/gui/icons/tabFarmProfs.png", ""), window_(window),
      farmProfPtrs_(std::move(farmProfs)), width_(width), height_(height),
      profByReputationId_(profsByReputationId(farmProfPtrs_)) {}

Page::~Page() = default;

void Page::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
}

void Page::onLoad() {
    // Also makes the frame on the first load, because updateHeader reaches it through
    // getMutableFrame.
    updateHeader();
    if (getIsNeedUpdate()) updateData();
    setIsLoaded(true);
}

Prof const* Page::profOf_(int reputationId) const {
    auto it = profByReputationId_.find(reputationId);
    return it == profByReputationId_.end() ? nullptr : it->second;
}

// Returns a reference to the member itself, which clearWidgets resets; a caller that needs the
// frame beyond that has to copy the pointer. The callbacks capture this page, and the first one
// comes back here through updateHeader, so it counts on frame_ being set already when it runs.
std::shared_ptr<Frame> const& Page::getMutableFrame() {
    if (frame_) return frame_;
    frame_ = Morvik::create<Frame>(
        farmProfPtrs_, [this] { updateHeader(); },
        [this](Reputation const* reputation) {
            Prof const* prof = reputation ? profOf_(reputation->get<"id">()) : nullptr;
            return prof ? prof->get<"activeDescription">() : std::string();
        },
        [this](int reputationId) {
            std::vector<std::shared_ptr<GUIFrame>> out;
            // A reputation without a collection button gives an empty list, not a list holding a
            // null.
            if (auto button = Detail::collectionButton(profOf_(reputationId)))
                out.push_back(button);
            return out;
        },
        width_, height_);
    frame_->setItemFilterFunc([this](int id) { return checkItemFilter(id); });
    addWidget(frame_);
    return frame_;
}

void Page::updateData() {
    auto const& frame = getMutableFrame();
    // The saved selection serves one update only: it is restored and then dropped, so later
    // updates take the other branch.
    if (savedSelection_) {
        frame->updateWidgetsAndSelect(savedSelection_, true);
        savedSelection_.reset();
    } else {
        frame->onSomething();
    }
    setIsNeedUpdate(false);
}

void Page::clearWidgets() {
    if (!frame_) return;
    // The selection has to be read before the frame goes. With no frame the method returns
    // earlier, so a second close keeps the selection saved by the first.
    savedSelection_ = frame_->getSelectParametersOptional();
    removeWidget(frame_);
    frame_.reset();
}

void Page::updateHeader() {
    Reputation const* reputation = getMutableFrame()->getReputation();
    if (!window_) return;
    if (reputation) {
        // A reputation without a known profession still gives its title, with an empty link and
        // collection 0.
        Prof const* prof = profOf_(reputation->get<"id">());
        window_->setPropertySheetHeader(reputation->get<"title">(),
                                        prof ? prof->get<"link">() : std::string(),
                                        prof ? prof->get<"collectionId">() : 0);
        return;
    }
    Url const* url = World::sharedInstance().getUrlByName("profs");
    // A missing "profs" record leaves the details button off.
    window_->setPropertySheetHeader(Morvik::translate("Добывающие профессии"),
                                    url ? url->get<"url">() : std::string(), 0);
}

// Only the title is put in upper case, so the window's filter must come in upper case already:
// "ORE" finds "Iron ore", "ore" does not. An empty filter passes even an id without a template,
// while any other filter rejects it. Without a window nothing passes.
bool Page::checkItemFilter(int itemTplId) const {
    if (!window_) return false;
    std::string const& filter = window_->getFilter();
    if (filter.empty()) return true;
    ItemTpl const* tpl = World::sharedInstance().getItemTplById(itemTplId);
    return tpl && Utils::to_upper_copy(tpl->get<"title">()).find(filter) != std::string::npos;
}

} // namespace Gui::Professions::Farm
