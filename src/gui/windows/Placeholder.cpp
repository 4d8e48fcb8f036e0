#include "gui/windows/Placeholder.h"

#include "app/platform/XY.h"
#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"

namespace Gui::Windows {

PlaceholderWindow::PlaceholderWindow(std::string const& moduleName, std::string title, Type type)
    : GUIWindow2(moduleName, type), title_(std::move(title)) {}

void PlaceholderWindow::init_construct() {
    GUIWindow2::init_construct();
    setWidthAndHeight(int(XY(600)), int(XY(300)));
    setTitle(Morvik::translate(title_));
}

PlaceholderPanel::PlaceholderPanel(std::string const& moduleName, std::string title)
    : title_(std::move(title)) {
    setModuleName(moduleName);
}

PlaceholderPanel::PlaceholderPanel(std::string const& moduleName, std::string title, int width,
                                   int height)
    : GUIFrame(width, height), title_(std::move(title)), autoSize_(false) {
    setModuleName(moduleName);
}

void PlaceholderPanel::init_construct() {
    GUIFrame::init_construct();
    setIsAutoWidth(autoSize_);
    setIsAutoHeight(autoSize_);
    addWidget(GUILabel::labelWithString(Morvik::translate(title_), "static/data/font/normal.fnt", 0,
                                        1, false));
}

} // namespace Gui::Windows
