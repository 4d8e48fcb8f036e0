// GUIPageSwitcher: shows one GUIPropertyPage at a time in a fixed area,
// without a tab strip of its own. An option group attached as its page
// selector gets one item per page (title and icon) and switches the page when
// the player picks an item; code switching the page can keep the selector's
// selection in step. The switcher holds the selector weakly: a destroyed
// selector simply stops being used. Windows and pages that switch pages
// without tabs build one. GL thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIOptions.h"

#include <memory>
#include <vector>

class GUIPageSwitcher : public GUIFrame {
public:
    using Page = std::shared_ptr<GUIPropertyPage>;

    static std::shared_ptr<GUIPageSwitcher>
    create(int width, int height, std::shared_ptr<GUIOptions> const& selector, bool lightItems) {
        return Morvik::create<GUIPageSwitcher>(width, height, selector, lightItems);
    }

    GUIPageSwitcher(int width, int height, std::shared_ptr<GUIOptions> const& selector,
                    bool lightItems);
    ~GUIPageSwitcher() override;

    void attachPageSelector(std::shared_ptr<GUIOptions> const& selector);
    void addPage(Page const& page);
    void setCurrentPage(Page const& page, bool sync);
    void removePage(Page const& page);
    void removeAllPages();
    void afterPageRemove();
    Page getPageByIndex(unsigned index) const;
    int getPagesCount() const { return static_cast<int>(pages_.size()); }
    Page const& getCurrentPage() const { return currentPage_; }
    void load();
    void unload();
    GUIOptions::Item findOptionByPage(Page const& page) const;
    void setPagePointerToPage(Page const& page, bool flag);
    void removePagePointer();

    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;

private:
    Page currentPage_;
    std::vector<Page> pages_;
    bool lightItems_;
    std::weak_ptr<GUIOptions> selector_;
};
