// GUIPageSwitcher. GL thread only.
#include "gui/toolkit/GUIPageSwitcher.h"

#include <algorithm>

// Shows a single page in a frame and lets an option group drive the choice. Pages are listed in
// pages_, and the selector's items carry their page as data, which is how picks, highlights and
// removals find their way between the two. A pick arrives through onWidgetAction and ends in
// setCurrentPage, which swaps the child widget. Attach the selector before adding pages, since
// addPage is what creates the items.
GUIPageSwitcher::GUIPageSwitcher(int width, int height, std::shared_ptr<GUIOptions> const& selector,
                                 bool lightItems)
    : GUIFrame(width, height), lightItems_(lightItems) {
    if (selector) attachPageSelector(selector);
}

GUIPageSwitcher::~GUIPageSwitcher() = default;

void GUIPageSwitcher::attachPageSelector(std::shared_ptr<GUIOptions> const& selector) {
    selector_ = selector;
    if (selector) selector->setDelegate(this, 0);
}

void GUIPageSwitcher::addPage(Page const& page) {
    // Null pages and pages already listed are ignored, so a page gets one item at most.
    if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
    pages_.push_back(page);
    if (auto selector = selector_.lock())
        if (auto item = selector->addItem(page->getTitle(), page->getIconName(), lightItems_))
            item->setData(page);
    if (!currentPage_) setCurrentPage(page, false);
}

// A null page just takes the shown one away. With sync set, the matching selector item is selected
// as well.
void GUIPageSwitcher::setCurrentPage(Page const& page, bool sync) {
    if (page == currentPage_) return;
    if (currentPage_) {
        Page const old = currentPage_;
        old->unload();
        removeWidget(old, false);
    }
    currentPage_ = page;
    if (page) {
        // The size is set before load() so that the page loads at its final dimensions.
        page->setWidthAndHeight(getWidth(), getHeight());
        addWidget(page, 0, 0);
        page->load();
    }
    if (!sync) return;
    auto selector = selector_.lock();
    if (!selector) return;
    for (int i = 0; i < selector->itemsCount(); ++i) {
        auto item = selector->getItemById(i);
        if (item && item->getData() == page) {
            // If the selection is reported back to onWidgetAction, the equality check at the top
            // ends the round trip.
            selector->selectItem(item, true);
            break;
        }
    }
}

void GUIPageSwitcher::removePage(Page const& page) {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it == pages_.end()) return;
    pages_.erase(it);
    if (auto selector = selector_.lock())
        if (auto item = findOptionByPage(page)) selector->removeItem(item);
}

void GUIPageSwitcher::removeAllPages() {
    pages_.clear();
    // pages_ is already empty here, which afterPageRemove() requires before it takes the shown
    // page away.
    if (auto selector = selector_.lock()) selector->removeAllItems();
    afterPageRemove();
}

// The last shown page leaves without onUnload, as its removal did not ask
// for one.
void GUIPageSwitcher::afterPageRemove() {
    if (!pages_.empty() || !currentPage_) return;
    removeWidget(currentPage_, false);
    currentPage_.reset();
}

GUIPageSwitcher::Page GUIPageSwitcher::getPageByIndex(unsigned index) const {
    return index < pages_.size() ? pages_[index] : nullptr;
}

void GUIPageSwitcher::load() {
    if (currentPage_) currentPage_->load();
}

void GUIPageSwitcher::unload() {
    if (currentPage_) currentPage_->unload();
}

GUIOptions::Item GUIPageSwitcher::findOptionByPage(Page const& page) const {
    auto selector = selector_.lock();
    if (!selector) return nullptr;
    for (int i = 0; i < selector->itemsCount(); ++i) {
        auto item = selector->getItemById(i);
        if (item && item->getData() == page) return item;
    }
    return nullptr;
}

void GUIPageSwitcher::setPagePointerToPage(Page const& page, bool) {
    if (auto selector = selector_.lock()) selector->hilightItem(findOptionByPage(page));
}

void GUIPageSwitcher::removePagePointer() {
    if (auto selector = selector_.lock()) selector->removeItemHilight();
}

void GUIPageSwitcher::onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) {
    if (evt == EvtWidgetOtherSelected) {
        auto selector = selector_.lock();
        // Other widgets may send the same event, so the sender has to be the selector itself. No
        // sync is needed, as the item is already selected.
        if (selector && sender == selector.get())
            if (auto item = selector->getSelectedItem()) setCurrentPage(item->getData(), false);
    }
    GUIFrame::onWidgetAction(sender, id, evt, param);
}
