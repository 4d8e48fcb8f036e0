// The strip of mounts at the top of the mounts page: GUIMountListPanel holds
// one GUIMountListItem per mount the shown player owns, best quality first
// (mountsSortFunc, which also picks the page's default mount). A tile shows
// the mount's picture, a yellow frame while selected, a green check on the
// summoned mount and the mount's hint; a push reaches the page with tag
// −113. Tiles of the player's own mounts move the check as mounts are
// summoned. Gui::Mount answers which mounts the shown player has. GL thread
// only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <vector>

class GUIListPanel;
class GUILazySprite;
class GUISprite;
class Tileset;

namespace Gui::Mount {
// The mounts the player (or, with ext, the viewed player) owns, ascending.
std::vector<int> ownedMountIds(bool ext);
// The mount that player has summoned; 0 when none.
int activeMountId(bool ext);
// The ids in the list's order: a stable sort by mountsSortFunc.
std::vector<int> sortedMountIds(std::vector<int> ids);
} // namespace Gui::Mount

// Higher template quality first. An id without a template goes after every
// id with one, so the order stays a strict weak one.
bool mountsSortFunc(int a, int b);

class GUIMountListItem : public GUIFrame {
public:
    static constexpr int kPushTag = -113;

    static std::shared_ptr<GUIMountListItem> mountListItem(int id, bool ext) {
        return Morvik::create<GUIMountListItem>(id, ext);
    }
    GUIMountListItem(int id, bool ext);
    ~GUIMountListItem() override;
    void init_construct() override;

    std::shared_ptr<GUILazySprite> const& getPicture() const { return picture_; }
    std::shared_ptr<GUISprite> const& getCheckMark() const { return check_; }
    std::shared_ptr<Tileset> const& getFrameSkin() const { return skin_; }

    void setIsSelected(bool selected) override;
    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

private:
    void tintPicture_();

    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUISprite> check_;
    std::shared_ptr<Tileset> skin_;
    bool ext_;
};

class GUIMountListPanel : public GUIFrame {
public:
    static std::shared_ptr<GUIMountListPanel> mountListPanel(int width, bool ext, bool compare) {
        return Morvik::create<GUIMountListPanel>(width, ext, compare);
    }
    // `compare` changes nothing of the strip.
    GUIMountListPanel(int width, bool ext, bool compare);
    ~GUIMountListPanel() override;
    void init_construct() override;

    void clearData();
    // One tile per id, in the list's order, each reporting to `delegate`;
    // then selects and scrolls to `selectedId`.
    void setData(std::vector<int> const& ids, int selectedId, GUIWidget* delegate);
    // Selects the tile of that id (none when there is none); unless
    // `noScroll`, scrolls it into view.
    void selectMount(int id, bool noScroll);

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

    // The list re-laid out: the selected tile is scrolled into view again.
    void onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIListPanel> list_;
    bool ext_;
};
