// Modules::Upgrade::WindowBase: the modal window that announces a step of
// the player's progress other than a level (an honour rank, a title, a
// reputation step) over a dimmed screen. From the top: a red ribbon with the
// subclass's picture standing above the window, a title row (an optional
// icon, the step's name, "Подробнее" when the step has a page), the item
// packs the step opens (or a line saying it opens none) and "Продолжить",
// which closes it. The subclass hands the texts, the icon, the link and the
// items to resetWidgets and then opens the window; during a fight the
// opening waits for the normal state. All three subclasses share the module
// name "upgradeWindow". GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/toolkit/DefaultButtons.h"
#include "gui/toolkit/GUIWindow2.h"

#include <functional>
#include <memory>
#include <string>

class GUIBatchSprite;
class GUIListPanel;
class GUISprite;

namespace Modules::Upgrade {

// The brown of the steps' names and lines.
inline constexpr engine::Color3B kStepTextColor{55, 37, 24};

class WindowBase : public GUIWindow2 {
public:
    using ResumeButton = Gui::Default::Button::Detail::SkinnedButton;
    using LinkButton = Gui::Default::Button::Detail::ButtonWithTextImplFrame;
    // Given the width the title may take, returns the widget that names the
    // step; sets `autoWidth` when that widget is sized to itself.
    using ContentFactory = std::function<std::shared_ptr<GUIWidget>(bool& autoWidth, int width)>;
    // The title row's icon, or none.
    using IconFactory = std::function<std::shared_ptr<GUIWidget>()>;

    explicit WindowBase(std::string pictureName);
    ~WindowBase() override;
    void init_construct() override;

    // Replaces the contents (never adding a second set); does not open.
    void resetWidgets(std::string const& linkTitle, std::string const& linkUrl,
                      ContentFactory const& contentFactory, IconFactory const& iconFactory,
                      std::string const& noItemsText, AmfLongMap<int> const& items);

    // "Подробнее", shown only with an address: the web window titled
    // `title` on `url`, with cookies.
    static std::shared_ptr<LinkButton> createLinkButton(std::string const& title,
                                                        std::string const& url);

    std::shared_ptr<GUIFrame> const& getMainFrame() const { return mainFrame_; }
    std::shared_ptr<GUIBatchSprite> const& getRibbon() const { return ribbon_; }
    std::shared_ptr<GUISprite> const& getPicture() const { return picture_; }
    std::shared_ptr<ResumeButton> const& getResumeButton() const { return resumeButton_; }
    std::shared_ptr<GUIListPanel> const& getItemList() const { return itemList_; }
    std::shared_ptr<GUIFrame> const& getTitleFrame() const { return titleFrame_; }
    std::shared_ptr<LinkButton> const& getLinkButton() const { return linkButton_; }
    std::shared_ptr<GUIWidget> const& getAccessLabel() const { return accessLabel_; }
    std::shared_ptr<GUIFrame> const& getNoItemsFrame() const { return noItemsFrame_; }

    void visit() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }

protected:
    void resetMainFrame();
    void setupMainFrame();
    void setupResumeButtonFrame();
    void createAccessLabel();
    void createTitleFrame(int width);
    void setupItemCellsFrame();
    void createNoItemsFrame(std::string const& text);
    void setupItems(AmfLongMap<int> const& items);
    void setupRibbons();

private:
    std::string pictureName_;
    std::shared_ptr<GUIFrame> mainFrame_;
    std::shared_ptr<GUIBatchSprite> ribbon_;
    std::shared_ptr<GUISprite> picture_;
    std::shared_ptr<ResumeButton> resumeButton_;
    std::shared_ptr<GUIListPanel> itemList_;
    // Parts of the current contents, kept for their owners' checks.
    std::shared_ptr<GUIWidget> accessLabel_;
    std::shared_ptr<GUIFrame> titleFrame_;
    std::shared_ptr<LinkButton> linkButton_;
    std::shared_ptr<GUIFrame> noItemsFrame_;
};

// The packs of the items' groups that have a record, in the groups' order,
// each titled with its group's "title"; shared with the level-up window.
void addItemPacks(GUIListPanel* list, AmfLongMap<int> const& items);

} // namespace Modules::Upgrade
