// The farm page's least form. GL thread only.
#include "gui/windows/professions/FarmPage.h"

#include "app/text/Translate.h"
#include "templates/PresentationTemplates.h"
#include "world/World.h"

namespace Gui::Professions::Farm {

Page::Page(WindowBase* window, std::vector<Prof const*> farmProfs, int width, int height)
    : GUIPropertyPage("static/data/gui/icons/tabFarmProfs.png", ""), window_(window),
      farmProfPtrs_(std::move(farmProfs)), width_(width), height_(height) {}

Page::~Page() = default;

void Page::init_construct() {
    GUIPropertyPage::init_construct();
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    setIsAutoWidth(true);
    setIsAutoHeight(true);
}

void Page::onLoad() {
    updateHeader();
    if (getIsNeedUpdate()) updateData();
    setIsLoaded(true);
}

void Page::updateHeader() {
    if (!window_) return;
    Url const* url = World::sharedInstance().getUrlByName("profs");
    // A missing "profs" record leaves the details button off.
    window_->setPropertySheetHeader(Morvik::translate("Добывающие профессии"),
                                    url ? url->get<"url">() : std::string(), 0);
}

} // namespace Gui::Professions::Farm
