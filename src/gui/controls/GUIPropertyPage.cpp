// GUIPropertyPage. GL thread only.
#include "gui/controls/GUIPropertyPage.h"

// Moves its arguments into the page's fields, then ends construction with close(), so a new page
// starts closed.
GUIPropertyPage::GUIPropertyPage(std::string iconName, std::string title,
                                 std::shared_ptr<GUISprite> iconSprite)
    : iconName_(std::move(iconName)), title_(std::move(title)), iconSprite_(std::move(iconSprite)) {
    close();
}

GUIPropertyPage::~GUIPropertyPage() = default;
