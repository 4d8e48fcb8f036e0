// GUIUserAddModule. GL thread only.
#include "gui/windows/profiles/GUIUserAddModule.h"

#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/toolkit/GUIPropertySheet.h"
#include "gui/windows/pages/GUIGiftsPage.h"
#include "gui/windows/profiles/GUIUserAddPage.h"
#include "gui/windows/profiles/GUIUserCollectionsPage.h"

#include <algorithm>

GUIUserAddModule::GUIUserAddModule(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {}

GUIUserAddModule::~GUIUserAddModule() = default;

void GUIUserAddModule::init_construct() {
    GUIFrame::init_construct();
    setWidthAndHeight(width_, height_);
    // The sheet gets the client area, held at 0 or more: a width of 500 with client offsets of 10
    // on both sides leaves 480, and a width of 10 leaves 0 instead of -10.
    sheet_ = GUIPropertySheet::propertySheet(
        engine::Size{float(std::max(0, width_ - getClientLeft() - getClientRight())),
                     float(std::max(0, getClientHeight()))},
        true, 0, 0, 0, 0, false);
    sheet_->setPosition(getClientLeft(), getClientBottom(), AnchorLeft | AnchorBottom);
    addWidget(sheet_);
    // The label must exist before the pages are made, because each receives the pointer in its
    // constructor. Without a caption bar titleLabel_ stays null and the pages are given null.
    if (std::shared_ptr<GUIFrame> const& bar = sheet_->getCaptionBar()) {
        bar->setLayout(LayoutRow, 0);
        bar->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        titleLabel_ = GUILabel::labelWithString("", Gui::Default::Font::normalBold(), 0, 0, false);
        titleLabel_->setColor(Gui::Default::Color("title"));
        bar->addWidget(titleLabel_);
    }
    // The pages are only registered here, so building the module does not need a viewed player
    // yet; refreshUser starts the loading. The order matters, as the first page is the default
    // one.
    sheet_->addPageWithoutLoading(GUIUserAddPage::userAddPage(titleLabel_), 0, "", 0);
    sheet_->addPageWithoutLoading(GUIUserCollectionsPage::userCollectionsPage(titleLabel_), 0, "",
                                  0);
    sheet_->addPageWithoutLoading(GUIGiftsPage::giftsPage(titleLabel_, true), 0, "", 0);
}

void GUIUserAddModule::refreshUser() {
    sheet_->load();
}

void GUIUserAddModule::clear() {
    sheet_->unload();
}
