// Gui::Professions::WindowBase: the professions window as its pages see it:
// the title-bar buttons "К коллекции" and "Подробнее", the filter text (kept
// upper-cased) and the header the current page fills. PageBase: the pages as
// the window drives them, with the loaded and need-update flags and the
// refresh rule every page shares; every page is a GUIPropertyPage first and
// a PageBase second. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <string>

class GUIFrame;

namespace Gui::Professions {

class WindowBase : public GUIWindow2 {
public:
    WindowBase(std::string const& moduleName, Type type);
    ~WindowBase() override;
    void init_construct() override;

    void setupButtons();
    std::string const& getFilter() const { return filter_; }
    virtual void setFilter(std::string const& text);
    // Puts the content into the header frame and arms the two title-bar
    // buttons: the collection one for a collection id other than 0 (opened
    // in the next frame), the details one for a non-empty link.
    void setPropertySheetHeader(std::shared_ptr<GUIWidget> const& content, std::string const& link,
                                int collectionId);
    void setPropertySheetHeader(std::string const& title, std::string const& link,
                                int collectionId);
    virtual std::shared_ptr<GUIFrame> getPropertySheetHeaderFrame() = 0;

    int getCollectionButtonIndex() const { return collectionButtonIndex_; }
    int getDetailsButtonIndex() const { return detailsButtonIndex_; }

private:
    int collectionButtonIndex_ = -1;
    int detailsButtonIndex_ = -1;
    std::string filter_;
};

class PageBase {
public:
    virtual ~PageBase() = default;
    // A player-state change or a filter change: refresh now when loaded,
    // else at the next load.
    virtual void onSomeEvent();
    virtual void updateWidgets();
    // Only marks the page for its next load.
    virtual void setStatusToNeedUpdate() { isNeedUpdate_ = true; }
    virtual void onWindowBaseClose() = 0;
    virtual void onWindowBaseOpen() = 0;
    // Rebuilds what the page shows and clears the pending update.
    virtual void updateData() = 0;

    bool getIsLoaded() const { return isLoaded_; }
    void setIsLoaded(bool on) { isLoaded_ = on; }
    bool getIsNeedUpdate() const { return isNeedUpdate_; }
    void setIsNeedUpdate(bool on) { isNeedUpdate_ = on; }

private:
    bool isLoaded_ = false;
    bool isNeedUpdate_ = true;
};

} // namespace Gui::Professions
