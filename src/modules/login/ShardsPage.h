// Modules::Login::Page::Shards::Frame: the shard a new character is made on.
// A row per shard of the list in use, the one chosen so far on top and
// selected, the others in code order; "Далее" makes the selected row's shard
// the registration shard and goes back to a rebuilt character page. Rows
// are green while selected or touched. GL thread.
#pragma once

#include "gui/core/ButtonLayers.h"
#include "modules/login/PageBase.h"
#include "network/shards/Shards.h"

#include <memory>
#include <string>

class GUIListPanel;

namespace Modules::Login {
class Frame;
}

namespace Modules::Login::Page::Shards {

class ItemFrame : public Gui::Button::ActionAdapter::Widget<GUIFrame> {
public:
    ItemFrame(Morvik::Shard::Description const& description, int width);
    void init_construct() override;
    void setIsSelected(bool selected) override;
    void setIsTouched(bool touched) override;
    void updateSelection();
    std::string const& getShardCode() const { return shardCode_; }

private:
    void setupWidgets(Morvik::Shard::Description const& description, int width);

    Morvik::Shard::Description description_;
    int width_;
    std::string shardCode_;
};

class Frame : public PageBase {
public:
    static std::string getTitleText();
    explicit Frame(Modules::Login::Frame* controller);

    void updateWidgets();
    void selectItemFrame(std::shared_ptr<ItemFrame> const& row);
    // "Далее": nothing without a selected row.
    void okButtonAction();
    void onResize() override;

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }
    std::shared_ptr<ItemFrame> getSelectedItemFrame() const { return selected_.lock(); }

private:
    std::shared_ptr<GUIListPanel> list_;
    std::weak_ptr<ItemFrame> selected_;
};

} // namespace Modules::Login::Page::Shards
