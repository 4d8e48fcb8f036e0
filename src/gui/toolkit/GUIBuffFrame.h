// GUIBuffFrame: the buffs of one owner (the player, the dragon, a ship, a
// fighter) as a row or a block of buff icons. It keeps the buffs by id and,
// after any change, rebuilds all its cells on its next frame update, in
// ascending id order; a stacking frame shows the buffs of one item template
// in one cell. A buff whose template is unknown or has no picture is not
// kept. Every frame follows Evt 154 on Model and drops the buff whose time
// ran out. The top panel, the dragon, hero and ship views, the battle's top
// controls and the healer windows own one. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIBuffCell.h"
#include "gui/toolkit/GUIBuffData.h"

#include <map>
#include <memory>
#include <string>

class GUIBuffFrame : public GUIFrame {
public:
    // Cells placed by the frame itself, `columns` a row (fewer than 1 counts
    // as 1), the frame sized to them; the cells show neither time nor rounds.
    static std::shared_ptr<GUIBuffFrame> buffFrameBlock(int columns, int spacing, int cellWidth,
                                                        int cellHeight, bool stack);
    // A row layout whose size follows the cells, anchored at the bottom
    // centre; the cells show neither time nor rounds.
    static std::shared_ptr<GUIBuffFrame> buffFrameRow(int spacing, int cellWidth, int cellHeight,
                                                      bool stack);
    // A stacking row whose cells show their time or rounds over the
    // background picture, the cell size taken from the picture.
    static std::shared_ptr<GUIBuffFrame> buffFrameRow(std::string const& backgroundName,
                                                      int spacing);

    // `layout` LayoutNone places the cells in a block of `columns`;
    // LayoutRow lets the row layout place them.
    GUIBuffFrame(int layout, int columns, int spacing, int cellWidth, int cellHeight, bool stack,
                 std::string backgroundName);

    // A new id is kept when its template has a picture; a known id takes the
    // round, expiry and template that are set in `data`, and a denial (a
    // denial once stored stays).
    void setBuff(GUIBuffData const& data);
    void removeBuff(int id);
    // Empties the frame at once, cells included.
    void clearBuffs();
    // Buffs kept, not cells.
    int getBuffsCount() const { return static_cast<int>(buffs_.size()); }
    std::map<int, GUIBuffData> const& getBuffs() const { return buffs_; }
    // Makes the cells afresh now.
    void refresh();
    // The rounds left of every cell, after a rebuild when one is due.
    void refreshRound();
    // The first cell showing that template; null when none.
    std::shared_ptr<GUIBuffCell> getCellByTplId(int itemTplId) const;
    bool getIsDirty() const { return dirty_; }
    int getCellHeight() const { return cellHeight_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;

private:
    std::shared_ptr<GUIBuffCell> makeCell_(GUIBuffData const& buff) const;

    std::map<int, GUIBuffData> buffs_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    std::string backgroundName_;
    int columns_ = 0;
    bool stack_ = false;
    bool dirty_ = true;
};
