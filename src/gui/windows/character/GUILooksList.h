// The dress room's left side: a stack of pages, one visible at a time. A
// page per look group lists the group's looks for the player's gender as
// cells (GUIDressRoomCell: picture, price, a green check on the look chosen
// in its group, the red "текущий" on a look the player wears); the hair
// colour page (-1) and the skin tone page (-2) are colour pickers. Pushing a
// cell puts its look into the temporary looks and raises Evt 250. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "messages/Look.h"

#include <memory>
#include <vector>

class GUIColorPicker;
class GUILabel;
class GUISprite;
class SkinTint;
class Tileset;

bool lookItemSortFunc(Look const& a, Look const& b);
bool skinTintSortFun(SkinTint const& a, SkinTint const& b);

class GUIDressRoomCell : public GUIFrame {
public:
    static std::shared_ptr<GUIDressRoomCell> dressRoomCell(int width, Look const& look) {
        return Morvik::create<GUIDressRoomCell>(width, look);
    }
    GUIDressRoomCell(int width, Look const& look);
    ~GUIDressRoomCell() override;
    void init_construct() override;

    Look const& getLook() const { return look_; }
    std::shared_ptr<GUISprite> const& getCheck() const { return check_; }
    std::shared_ptr<GUILabel> const& getCurrentLabel() const { return current_; }
    std::shared_ptr<Tileset> const& getSkin() const { return skin_; }

    void setIsSelected(bool selected) override;
    void setIsTouched(bool touched) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    void refreshCurrent_();

    Look look_;
    std::shared_ptr<Tileset> skin_;
    std::shared_ptr<GUISprite> check_;
    std::shared_ptr<GUILabel> current_;
};

class GUILooksList : public GUIFrame {
public:
    static std::shared_ptr<GUILooksList> looksList(int width, int height) {
        return Morvik::create<GUILooksList>(width, height);
    }
    GUILooksList(int width, int height);
    ~GUILooksList() override;

    void setData();
    void clearData();
    // Shows only the page with that node id.
    void setFilter(int id);
    // Marks that look as chosen in its group; other groups keep their marks.
    void selectLook(int id);
    void refreshSelection();
    // The skin tone colours in display order.
    static std::vector<int> getSortedColors();

    std::vector<int> const& getLookGroupIds() const { return groupIds_; }
    std::vector<std::shared_ptr<GUIDressRoomCell>> const& getCells() const { return cells_; }
    std::shared_ptr<GUIColorPicker> const& getHairPicker() const { return hairPicker_; }
    std::shared_ptr<GUIColorPicker> const& getSkinPicker() const { return skinPicker_; }
    int getColumns() const { return columns_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::vector<int> groupIds_;
    std::vector<std::shared_ptr<GUIDressRoomCell>> cells_;
    std::shared_ptr<GUIColorPicker> hairPicker_;
    std::shared_ptr<GUIColorPicker> skinPicker_;
    int columns_ = 0;
    bool listening_ = false;
};
