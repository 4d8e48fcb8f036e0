/*
 * Sets up a page's column and copies the controller's page area into its size, at construction and
 * again on each resize; without a controller the layout is still set but the size is left alone.
 */
#include "modules/login/PageBase.h"

#include <utility>

namespace Modules::Login::Page {

PageBase::PageBase(Modules::Login::Detail::FrameBase* frameBase, std::string title)
    : frameBase_(frameBase), title_(std::move(title)) {
    setupWidgets();
}

void PageBase::setupWidgets() {
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorTop | AnchorLeft);
    if (!frameBase_) return;
    engine::Size const size = frameBase_->getMainPageFrameClientSize();
    // The casts drop the fraction: 719.6 becomes 719.
    setWidthAndHeight(int(size.width), int(size.height));
}

void PageBase::onResize() {
    if (!frameBase_) return;
    engine::Size const size = frameBase_->getMainPageFrameClientSize();
    setWidthAndHeight(int(size.width), int(size.height));
}

} // namespace Modules::Login::Page
