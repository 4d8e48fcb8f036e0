// GUICurseUserDialog: the window in which the player puts a curse on another
// player ("Заклятия порчи") or sends a mechanoid against him ("Машинойды").
// It shows, five to a row, the bag's curse items of the chosen mode, sorted
// by the curse's order and then by expiry; a tap on one sends "curse" with
// that item and the target's nick and closes the window. The chat's user
// menu opens it through the main GUI, which makes it once, closed, and
// refreshes it while it is open. GL thread.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "messages/BaseUser.h"

#include <memory>

class GUICurseUserDialog : public GUIWindow2 {
public:
    static constexpr char const* kCellBackground = "static/data/gui/userInfo/cellBig.png";

    static std::shared_ptr<GUICurseUserDialog> curseUser() {
        return Morvik::create<GUICurseUserDialog>();
    }
    GUICurseUserDialog();
    ~GUICurseUserDialog() override;
    void init_construct() override;

    // Copies the target, keeps the mode and opens; the contents are built
    // on opening.
    void openWithData(BaseUser const* user, bool mechanoids);
    void refresh() { showCurses(); }
    void showCurses();
    void removeAll();

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIFrame> const& getRowsColumn() const { return rowsColumn_; }
    std::shared_ptr<GUIFrame> const& getHeaderColumn() const { return headerColumn_; }
    bool getMechanoidMode() const { return mechanoids_; }

private:
    BaseUser target_;
    std::shared_ptr<GUIFrame> rowsColumn_, headerColumn_;
    bool mechanoids_ = false;
};
