// The professions window's base: title-bar buttons, filter and header.
// GL thread only.
#include "gui/windows/professions/ProfessionsWindowBase.h"

#include "app/text/Translate.h"
#include "app/text/Utils.h"
#include "app/thread/Dispatcher.h"
#include "gui/controls/GUILabel.h"
#include "gui/core/Defaults.h"
#include "gui/windows/WindowsScreenPort.h"

namespace Gui::Professions {

// Carries what the professions window shares with its pages: two title-bar buttons, the
// upper-cased filter text, the header row and the pages' refresh rule. init_construct adds the
// buttons, and setPropertySheetHeader later finds them by their stored indices and arms or dims
// each one anew at every call. A page event runs through onSomeEvent into updateWidgets, which
// rebuilds a loaded page at once and leaves an unloaded one marked.
WindowBase::WindowBase(std::string const& moduleName, Type type)
    : GUIWindow2(moduleName, type, 0) {}

WindowBase::~WindowBase() = default;

void WindowBase::init_construct() {
    GUIWindow2::init_construct();
    setupButtons();
}

void WindowBase::setupButtons() {
    // Both start with an empty action; the first setPropertySheetHeader call decides whether they
    // can be clicked.
    collectionButtonIndex_ = addWindowButton(Morvik::translate("К коллекции"), {});
    detailsButtonIndex_ = addWindowButton(Morvik::translate("Подробнее"), {});
}

void WindowBase::setFilter(std::string const& text) {
    filter_ = Utils::to_upper_copy(text);
}

void WindowBase::setPropertySheetHeader(std::shared_ptr<GUIWidget> const& content,
                                        std::string const& link, int collectionId) {
    if (auto frame = getPropertySheetHeaderFrame()) {
        // The previous page's content leaves first; a null content therefore leaves the row empty.
        frame->removeAllWidgets();
        frame->setLayout(LayoutRow, 0);
        frame->setLayoutAnchor(AnchorLeft | AnchorCenterY);
        frame->setClientMargin(20, 20, 20, 20);
        if (content) frame->addWidget(content, 0, 0);
    }
    if (auto button = getWindowButtonByIndex(collectionButtonIndex_)) {
        if (collectionId != 0) {
            button->setOpacity(255);
            button->setIsEnabled(true);
            button->setAction([collectionId] {
                // The id is captured by value, since the task runs after the click handler has
                // returned.
                Morvik::Thread::Dispatcher::getInstance().postTaskFromMainThread([collectionId] {
                    WindowsScreenPort::currentOrNone()->showCollectionWindowUsingCollectionId(
                        collectionId);
                });
            });
        } else {
            // The button outlives the header of a single page, so the action for an earlier
            // collection is dropped as well.
            button->setAction({});
            button->setOpacity(127);
            button->setIsEnabled(false);
        }
    }
    if (auto button = getWindowButtonByIndex(detailsButtonIndex_)) {
        if (!link.empty()) {
            button->setOpacity(255);
            button->setIsEnabled(true);
            // The web window opens only a game host's https pages.
            button->setAction([link] {
                WindowsScreenPort::currentOrNone()->showWebWindow(Morvik::translate("Профессия"),
                                                                  link, true, true);
            });
        } else {
            button->setAction({});
            button->setOpacity(127);
            button->setIsEnabled(false);
        }
    }
    if (content) Gui::Layout::setWidgetWidthToMax(content.get());
}

void WindowBase::setPropertySheetHeader(std::string const& title, std::string const& link,
                                        int collectionId) {
    auto content = GUIFrame::frame();
    content->setLayout(LayoutColumn, 0);
    content->setLayoutAnchor(AnchorCenterX | AnchorCenterY);
    content->setIsAutoHeight(true);
    auto label = GUILabel::labelWithString(title, Gui::Default::Font::largeBold(), 0, 0, true);
    label->setColor(Gui::Default::Color("standart"));
    content->addWidget(label, 0, 0);
    setPropertySheetHeader(content, link, collectionId);
}

void PageBase::onSomeEvent() {
    // Raised for a loaded page too: updateWidgets sets the flag only on its unloaded path, and
    // updateData is what clears it.
    isNeedUpdate_ = true;
    updateWidgets();
}

void PageBase::updateWidgets() {
    if (isLoaded_)
        updateData();
    else
        isNeedUpdate_ = true;
}

} // namespace Gui::Professions
