// GUIDressRoom: the barber ("Цирюльня"), opened as the module "dressroom".
// It hosts the pages and switches them by tab: one looks page per look group
// and the hair colour (-1) and skin tone (-2) pages (GUILooksList) beside the
// priced preview (GUILookContainer), and the portrait page "Образы" (-3,
// GUIMiniFashionViewer). Each opening copies the saved looks into the
// temporary looks and builds everything afresh; each closing drops it. A
// transformed player is refused with an alert and the window stays closed.
// The page shown last is shown again on the next opening. GL thread.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUILabel;
class GUILookContainer;
class GUILooksList;
class GUIMiniFashionViewer;
class GUITabPanel;

// The order of the looks tabs: by the groups' "order". False both ways when
// either group is missing; such ids are dropped before sorting.
bool lookGroupSortFunc(int a, int b);

class GUIDressRoom : public GUIWindow2 {
public:
    static constexpr int kHairTab = -1;
    static constexpr int kSkinTab = -2;
    static constexpr int kFashionTab = -3;

    static std::shared_ptr<GUIDressRoom> dressRoom() { return Morvik::create<GUIDressRoom>(); }
    GUIDressRoom();
    ~GUIDressRoom() override;
    void init_construct() override;

    void setupWidgets();
    void addTab(int id);
    void selectTab(int id);
    void clear();

    int getCurrentTab() const { return currentTab_; }
    std::shared_ptr<GUITabPanel> const& getTabPanel() const { return tabPanel_; }
    std::shared_ptr<GUILabel> const& getCaptionLabel() const { return caption_; }
    std::shared_ptr<GUILabel> const& getPreviewLabel() const { return preview_; }
    std::shared_ptr<GUIFrame> const& getContentRow() const { return contentRow_; }
    std::shared_ptr<GUILooksList> const& getLooksList() const { return looksList_; }
    std::shared_ptr<GUILookContainer> const& getLookContainer() const { return lookContainer_; }
    std::shared_ptr<GUIMiniFashionViewer> const& getFashionViewer() const { return fashion_; }

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void centreCaption_(bool overList);

    std::shared_ptr<GUITabPanel> tabPanel_;
    std::shared_ptr<GUIFrame> captionFrame_;
    std::shared_ptr<GUILabel> caption_;
    std::shared_ptr<GUILabel> preview_;
    std::shared_ptr<GUIFrame> contentRow_;
    std::shared_ptr<GUILooksList> looksList_;
    std::shared_ptr<GUILookContainer> lookContainer_;
    std::shared_ptr<GUIMiniFashionViewer> fashion_;
    int currentTab_ = 0;
};
