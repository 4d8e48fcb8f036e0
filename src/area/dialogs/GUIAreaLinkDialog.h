// GUIAreaLinkDialog: the yes/no question before an area link that carries a
// confirmation text. "Да" sends the link to the server, "Нет" only closes;
// both unselect the location's objects. The main GUI makes one and reopens it
// for each link (the location view asks for it). GL thread.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUICustomRichTextView;

class GUIAreaLinkDialog : public GUIWindow2 {
public:
    static std::shared_ptr<GUIAreaLinkDialog> areaLinkDialog() {
        return Morvik::create<GUIAreaLinkDialog>();
    }
    GUIAreaLinkDialog();
    ~GUIAreaLinkDialog() override;
    void init_construct() override;

    // Without the link's template nothing changes.
    void openWithAreaLinkId(int id);
    void onWindowResized();

    int getLinkId() const { return linkId_; }
    std::shared_ptr<GUIFrame> const& getYesButton() const { return yes_; }
    std::shared_ptr<GUIFrame> const& getNoButton() const { return no_; }
    std::shared_ptr<GUICustomRichTextView> const& getTextView() const { return text_; }

    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIFrame> yes_;
    std::shared_ptr<GUIFrame> no_;
    std::shared_ptr<GUICustomRichTextView> text_;
    int linkId_ = 0;
};
