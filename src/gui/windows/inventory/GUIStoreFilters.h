// The NPC store's small controls:
// - GUIStoreFilter: a two-skin text button (the class filters and the
//   "Показать доступные" toggle), its look following its selection;
// - GUIStoreItemSubType: one tab of the store's tab list, for an item
//   sub-type or a special tab (negative id); module name "store_tab_<id>";
// - GUIQualityFilterAll: "Любое качество", the quality popup's clear button.
// GL thread only.
#pragma once

#include "gui/controls/GUILabel.h"
#include "gui/core/GUIFrame.h"
#include "messages/records/ItemTplRecords.h"

#include <memory>
#include <string>

class GUILazySprite;

class GUIStoreFilter : public GUIWidget {
public:
    static std::shared_ptr<GUIStoreFilter> storeFilter(std::string const& text, GUIWidget* delegate,
                                                       int tag, int id) {
        auto filter = Morvik::create<GUIStoreFilter>(text);
        filter->setId(id);
        filter->setDelegate(delegate, tag);
        return filter;
    }
    explicit GUIStoreFilter(std::string const& text);
    ~GUIStoreFilter() override;

    void setString(std::string const& text);
    void setIsSelected(bool selected) override;
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }

private:
    std::shared_ptr<GUILabel> label_;
};

class GUIStoreItemSubType : public GUIFrame {
public:
    static std::shared_ptr<GUIStoreItemSubType> storeItemSubType(ItemSubType const& subType,
                                                                 int width) {
        return Morvik::create<GUIStoreItemSubType>(subType, width);
    }
    GUIStoreItemSubType(ItemSubType const& subType, int width);
    ~GUIStoreItemSubType() override;

    ItemSubType const& getSubType() const { return subType_; }
    std::shared_ptr<GUILabel> const& getLabel() const { return label_; }
    void setIsSelected(bool selected) override;
    void setIsTouched(bool touched) override;

private:
    ItemSubType subType_;
    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUILabel> label_;
};

class GUIQualityFilterAll : public GUIFrame {
public:
    static std::shared_ptr<GUIQualityFilterAll> qualityFilterAll() {
        return Morvik::create<GUIQualityFilterAll>();
    }
    GUIQualityFilterAll();
    ~GUIQualityFilterAll() override;

    void setIsTouched(bool touched) override;
};
