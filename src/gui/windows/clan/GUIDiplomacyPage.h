// The diplomacy page of the clan window ("Дипломатия"), for a member whose
// rank holds "diplom": on the left the three categories (GUIDiplomacyPage-
// Category: "Альянсы", "Клановые войны", "История клановых войн"), on the
// right the frame of the chosen one, built afresh each time it is chosen
// (GUIAlliancesFrame, GUIStateOfWarFrame, GUIBattleHistoryFrame). Without
// the access only the text saying so; without a clan nothing. The page
// asks the server for the war history when that category is chosen and
// hands the reply (Evt 194) to the history frame while it is shown. GL
// thread only.
#pragma once

#include "gui/controls/GUIPropertyPage.h"
#include "platform/engine/Geometry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GUILabel;
class GUIListPanel;
class GUIPropertySheet;

class GUIDiplomacyPageCategory : public GUIFrame {
public:
    static std::shared_ptr<GUIDiplomacyPageCategory> create(std::string const& title, int width,
                                                            std::function<void()> callback) {
        return Morvik::create<GUIDiplomacyPageCategory>(title, width, std::move(callback));
    }
    GUIDiplomacyPageCategory(std::string title, int width, std::function<void()> callback);
    ~GUIDiplomacyPageCategory() override;
    void init_construct() override;

    // The green skin while selected, the yellow one otherwise; the widget's
    // own selected flag stays as it is.
    void setIsSelected(bool selected) override;
    bool getIsShownSelected() const { return shownSelected_; }
    std::shared_ptr<GUIFrame> const& getInnerFrame() const { return inner_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return label_; }

    void onWidgetAction(GUIWidget* sender, int tag, int evt, WidgetParam param) override;

private:
    std::string title_;
    int width_;
    std::function<void()> callback_;
    std::shared_ptr<GUIFrame> inner_;
    std::shared_ptr<GUILabel> label_;
    bool shownSelected_ = false;
};

class GUIDiplomacyPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIDiplomacyPage>
    create(std::string const& icon, std::string const& title, engine::Size size,
           std::shared_ptr<GUIPropertySheet> const& sheet) {
        return Morvik::create<GUIDiplomacyPage>(icon, title, size, sheet);
    }
    GUIDiplomacyPage(std::string const& icon, std::string const& title, engine::Size size,
                     std::shared_ptr<GUIPropertySheet> const& sheet);
    ~GUIDiplomacyPage() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    std::shared_ptr<GUIWidget> const& getContentFrame() const { return content_; }
    std::vector<std::shared_ptr<GUIDiplomacyPageCategory>> const& getCategories() const {
        return categories_;
    }
    std::shared_ptr<GUIListPanel> const& getContentList() const { return contentList_; }
    std::shared_ptr<GUIListPanel> const& getCategoryList() const { return categoryList_; }
    bool getNoAccess() const { return noAccess_; }

private:
    void setupWidgets_();
    void clear_();
    void addCategory_(std::string const& title, std::function<void()> callback);
    void clearSelection_();
    void show_(int index);

    std::weak_ptr<GUIPropertySheet> sheet_;
    engine::Size size_;
    bool noAccess_ = false;
    std::shared_ptr<GUIWidget> content_;
    std::shared_ptr<GUIListPanel> contentList_;
    std::shared_ptr<GUIListPanel> categoryList_;
    std::vector<std::shared_ptr<GUIDiplomacyPageCategory>> categories_;
};
