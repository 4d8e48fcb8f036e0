// GUIClanChestPage. GL thread only.
#include "gui/windows/treasury/GUIClanChestPage.h"

#include "app/platform/XY.h"
#include "gui/controls/GUISpriteButton.h"

GUIClanChestPage::GUIClanChestPage(std::string const& icon, std::string const& title,
                                   engine::Size size,
                                   std::shared_ptr<GUIPropertySheet> const& sheet)
    : StandInPage(icon, title, size, sheet, "Бухгалтерия", "window_clan_money") {}

void GUIClanChestPage::init_construct() {
    StandInPage::init_construct();
    gearHolder_ = GUIFrame::frameAuto();
    gearHolder_->setLayout(LayoutColumn, 0);
    gearHolder_->setLayoutAnchor(AnchorCenterX | AnchorTop);
    gearHolder_->setClientMargin(0, int(XY(4)), 0, 0);
    // The gear reports its pushes to this page under tag 0. The holder is not added to the page
    // here; it is only kept for its getters.
    auto gear = GUISpriteButton::buttonWithName("static/data/gui/icons/gear_normal.png");
    gear->setDelegate(this, 0);
    gearHolder_->addWidget(gear);
}
