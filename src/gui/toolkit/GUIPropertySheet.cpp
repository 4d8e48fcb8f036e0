// GUIPropertySheet. GL thread only.
#include "gui/toolkit/GUIPropertySheet.h"

#include "app/platform/XY.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUILazySprite.h"

namespace {

// Builds a tabbed container: a tab strip on top, an optional caption bar, and a page area that
// takes the remaining height. Each tab stores its page as user data, and the lookups between tabs
// and pages rest on that link. Pages all stay children of contentView_; switching unloads and
// closes one, then sizes, loads and opens the next. A picked tab reaches setCurrentPage through
// onWidgetAction, while code uses selectPage to move page and tab together. The widgets are
// created in init_construct, which must run before pages are added.
char const* const kTitleFont = "static/data/font/normal_bold.fnt";
engine::Color3B const kTitleColor{64, 32, 0};

// Gives null for a missing tab and for user data that is not a property page.
GUIPropertySheet::Page pageOf(std::shared_ptr<GUITab> const& tab) {
    return tab ? std::dynamic_pointer_cast<GUIPropertyPage>(tab->getTabUserData()) : nullptr;
}

} // namespace

std::shared_ptr<GUIPropertySheet> GUIPropertySheet::propertySheet(engine::Size const& size,
                                                                  bool withCaption, int leftOffset,
                                                                  int rightOffset, int captionWidth,
                                                                  int tabsWidth, bool) {
    return Morvik::create<GUIPropertySheet>(size, withCaption, leftOffset, rightOffset,
                                            captionWidth, tabsWidth);
}

GUIPropertySheet::GUIPropertySheet(engine::Size const& size, bool withCaption, int leftOffset,
                                   int rightOffset, int captionWidth, int tabsWidth)
    : GUIFrame(size), withCaption_(withCaption), leftOffset_(leftOffset), rightOffset_(rightOffset),
      captionWidth_(captionWidth), tabsWidth_(tabsWidth) {}

GUIPropertySheet::~GUIPropertySheet() = default;

void GUIPropertySheet::init_construct() {
    setLayout(LayoutColumn, 0);
    setLayoutAnchor(AnchorLeft | AnchorTop);
    // Counts down to what is left for the pages: 600 with a strip of 60 and a caption bar of 40
    // leaves 500.
    int height = getClientHeight();

    // A width of 0 stands for the full client width; the caption bar follows the same rule.
    tabPanel_ = GUITabPanel::tabPanelDefault(tabsWidth_ != 0 ? tabsWidth_ : getClientWidth());
    tabPanel_->setButtonOffset(leftOffset_, rightOffset_);
    tabPanel_->setDelegate(this, 0);
    addWidget(tabPanel_, 100, getWidgetCount());
    height -= tabPanel_->getHeight();

    if (withCaption_) {
        captionBar_ = GUITabPanel::tabPanelCaptionFrameDefault(
            captionWidth_ != 0 ? captionWidth_ : getClientWidth(), true);
        addWidget(captionBar_, 99, getWidgetCount());
        height -= captionBar_->getHeight();
    }

    auto area = GUIFrame::frame();
    area->setHeight(height);
    area->setIsAutoWidth(true);
    area->setLayout(LayoutRow, -2);
    area->setLayoutAnchor(AnchorLeft | AnchorCenterY);
    auto view = GUIFrame::frame();
    view->setWidthAndHeight(getClientWidth(), height);
    area->addWidget(view, 0, 0);
    addWidget(area, 1, getWidgetCount());
    if (captionWidth_ != 0) {
        // With a caption width of its own, the page area gets a negative margin and grows by the
        // same amount. A height of 500 with a lift of 12 becomes 512.
        int const lift = static_cast<int>(XY(12));
        area->setClientMargin(0, 0, 0, -lift);
        area->setHeight(height + lift);
        view->setHeight(height + lift);
    }
    pageArea_ = area;
    contentView_ = view;
}

// ---- Pages ----

void GUIPropertySheet::addPageWithoutLoading(Page const& page, int titleWidth,
                                             std::string const& hint, float delay) {
    if (!page) return;
    std::shared_ptr<GUIFrame> body;
    std::string const& icon = page->getIconName();
    std::string const& title = page->getTitle();
    if (icon.empty() && title.empty()) {
        // A page with neither icon nor title still gets a tab, with an empty body of fixed width.
        body = GUIFrame::frame(static_cast<int>(XY(64)), 0);
    } else {
        body = GUIFrame::frameAuto();
        body->setLayout(LayoutRow, static_cast<int>(XY(4)));
        body->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
        if (!icon.empty()) body->addWidget(GUILazySprite::lazySprite(icon, delay), 0, 0);
        if (!title.empty()) {
            auto label = GUILabel::labelWithString(title, kTitleFont, titleWidth, 1, false);
            label->setColor(kTitleColor);
            body->addWidget(label, 0, 0);
        }
    }
    auto tab = GUITab::tabWithBody(body);
    tab->setModuleName("tab_" + page->getModuleName());
    // This link is what tabByPage() and pageOf() search by; without it the page could not be
    // selected or removed.
    tab->setTabUserData(page);
    if (!hint.empty()) tab->setTextAlt(hint, true);
    tabPanel_->addTab(tab, 0, false, delay);
    // The page joins the content view here but is not loaded or opened; setCurrentPage() does
    // that.
    contentView_->addWidget(page, 0, 0);
}

void GUIPropertySheet::addPage(Page const& page, int titleWidth, std::string const& hint,
                               float delay) {
    addPageWithoutLoading(page, titleWidth, hint, delay);
    // The first page added becomes current. A null page falls through harmlessly, because it
    // equals the empty currentPage_.
    if (!currentPage_) setCurrentPage(page);
}

// The page has its final size before its onLoad runs.
void GUIPropertySheet::setCurrentPage(Page const& page) {
    if (page == currentPage_) return;
    if (currentPage_) {
        // The copy keeps the old page alive through unload() and close(), even if those calls lead
        // to changes in currentPage_.
        Page const old = currentPage_;
        old->unload();
        old->close();
        currentPage_.reset();
    }
    currentPage_ = page;
    if (!page) return;
    page->setWidthAndHeight(contentView_->getClientWidth(), contentView_->getClientHeight());
    page->load();
    page->open();
}

// A page without a tab here is ignored. The page is switched before the tab, so if the strip
// reports the selection back, setCurrentPage() finds nothing left to do.
void GUIPropertySheet::selectPage(Page const& page) {
    auto const tab = tabByPage(page);
    if (!tab) return;
    setCurrentPage(page);
    tabPanel_->selectTabById(tab->getId(), false);
}

void GUIPropertySheet::load() {
    if (!currentPage_) {
        // setCurrentPage() already loads and opens the page, so returning here avoids doing both
        // twice. With no pages the index gives null and nothing happens.
        setCurrentPage(getPageByIndex(0));
        return;
    }
    currentPage_->load();
    currentPage_->open();
}

// currentPage_ is kept, so a later load() brings the same page back.
void GUIPropertySheet::unload() {
    if (!currentPage_) return;
    currentPage_->unload();
    currentPage_->close();
}

// A removed shown page gets no onUnload: the window that removes it owns it.
void GUIPropertySheet::removePage(Page const& page) {
    auto const tab = tabByPage(page);
    if (!tab) return;
    contentView_->removeWidget(page, false);
    tabPanel_->removeTab(tab);
    if (page != currentPage_) return;
    // Emptied before the next page is chosen; otherwise setCurrentPage() would unload and close
    // the page just removed.
    currentPage_.reset();
    // The successor is the first child left in the content view, not the neighbour of the removed
    // tab. With no pages left the sheet stays without a current page.
    if (contentView_->getWidgetCount() > 0)
        selectPage(std::dynamic_pointer_cast<GUIPropertyPage>(contentView_->getWidget(0)));
}

// Drops tabs and pages together without calling unload() or close() on the shown page.
void GUIPropertySheet::removeAllPages() {
    tabPanel_->removeAllTabs();
    contentView_->removeAllWidgets(false);
    currentPage_.reset();
}

// Tab ids and page positions part after a removal in the middle, so pages
// are found through the tabs' user data in tab order.
GUIPropertySheet::Page GUIPropertySheet::getPageByIndex(int index) const {
    if (index < 0 || index >= getPagesCount()) return nullptr;
    return pageOf(tabPanel_->getTabs()[static_cast<std::size_t>(index)]);
}

int GUIPropertySheet::getPagesCount() const {
    return tabPanel_->getTabCount();
}

std::shared_ptr<GUITab> GUIPropertySheet::tabByPage(Page const& page) const {
    // Without this check a null page would match a tab that has no user data.
    if (!page) return nullptr;
    for (auto const& tab : tabPanel_->getTabs())
        if (tab->getTabUserData() == page) return tab;
    return nullptr;
}

engine::Size GUIPropertySheet::getContentViewSize() const {
    return {float(contentView_->getClientWidth()), float(contentView_->getClientHeight())};
}

// ---- Tab strip ----

void GUIPropertySheet::setTabPanelButtonOffset(int left, int right) {
    tabPanel_->setButtonOffset(left, right);
}

void GUIPropertySheet::setTabPointerToPage(Page const& page, bool mirrored) {
    if (auto const tab = tabByPage(page)) tabPanel_->showTabPointer(tab->getId(), mirrored);
}

void GUIPropertySheet::removeTabPointer() {
    tabPanel_->removeTabPointer();
}

void GUIPropertySheet::movePagesOnTop() {
    moveWidgetOnTop(pageArea_.get());
}

// ---- Resizing and actions ----

void GUIPropertySheet::setWidthAndHeight(int width, int height) {
    if (width == getWidth() && height == getHeight()) return;
    GUIFrame::setWidthAndHeight(width, height);
    // A resize can come before init_construct() has built the parts; then just the frame's own
    // size changes.
    if (!tabPanel_ || !pageArea_ || !contentView_) return;
    int const clientWidth = getClientWidth();
    tabPanel_->setWidth(clientWidth);
    int rest = getClientHeight() - tabPanel_->getHeight();
    if (captionBar_) {
        captionBar_->setWidth(clientWidth);
        rest -= captionBar_->getHeight();
    }
    pageArea_->setHeight(rest);
    contentView_->setWidthAndHeight(clientWidth, rest);
    // Resizes the hidden pages too, not just the current one, so they match the view as well.
    for (auto const& child : contentView_->getWidgets())
        child->setWidthAndHeight(contentView_->getClientWidth(), contentView_->getClientHeight());
}

void GUIPropertySheet::onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) {
    // A widget inside a page may send the same event, so only the sheet's own strip may switch
    // pages.
    if (evt == EvtWidgetOtherSelected && sender == tabPanel_.get()) {
        if (auto const& tab = tabPanel_->getSelectedTab()) setCurrentPage(pageOf(tab));
    }
    GUIFrame::onWidgetAction(sender, id, evt, param);
}
