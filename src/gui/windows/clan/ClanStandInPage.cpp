// Gui::Clan::StandInPage. GL thread only.
#include "gui/windows/clan/ClanStandInPage.h"

#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/clan/ClanKit.h"

namespace Gui::Clan {

// The page holds the sheet weakly, so it does not keep the sheet alive. The page title and help
// key are stored here and reach the window only when onLoad runs.
StandInPage::StandInPage(std::string const& icon, std::string const& title, engine::Size size,
                         std::shared_ptr<GUIPropertySheet> const& sheet, std::string pageTitle,
                         std::string helpKey)
    : GUIPropertyPage(icon, title), size_(size), sheet_(sheet), pageTitle_(std::move(pageTitle)),
      helpKey_(std::move(helpKey)) {}

StandInPage::~StandInPage() = default;

void StandInPage::init_construct() {
    GUIPropertyPage::init_construct();
    setWidthAndHeight(int(size_.width), int(size_.height));
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    auto label = GUILabel::labelWithString(Morvik::translate(pageTitle_),
                                           "static/data/font/large_bold.fnt", 0, 1, false);
    label->setColor(Gui::Default::Color("standart"));
    addWidget(label);
}

void StandInPage::onLoad() {
    record_("onLoad");
    // putPageTitle takes the weak pointer and leaves the caption strip alone once the sheet is
    // gone. captionExtra_ is asked again at each load, so a derived page can supply a widget that
    // fits its current state.
    putPageTitle(sheet_, pageTitle_, captionExtra_());
    setClanHelpStep(helpKey_);
}

void StandInPage::onUnload() {
    record_("onUnload");
}

} // namespace Gui::Clan
