/*
 * Builds a frame around one label with its title; the constructor used decides, through autoSize_,
 * whether the frame fits the label or keeps the given size.
 */
#include "gui/windows/Placeholder.h"

#include "app/text/Translate.h"
#include "gui/controls/GUILabel.h"

namespace Gui::Windows {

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
    // Only the label gets the translation; title_ stays as passed in.
    addWidget(GUILabel::labelWithString(Morvik::translate(title_), "static/data/font/normal.fnt", 0,
                                        1, false));
}

} // namespace Gui::Windows
