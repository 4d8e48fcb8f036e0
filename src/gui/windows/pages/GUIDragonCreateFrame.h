// GUIDragonCreateFrame: what the dragon page shows a player without a
// dragon: the dragons' description, the summoning item (marked while it is
// not in the bag), the kinds of the starting rank to pick from, the price of
// changing the choice later, and "Пробный бой" (a trial battle, free) and
// "Выбрать дракона" (the summoning, from the settings' "minUserLevel" on and
// with the item). It only sends the requests; the dragon page's refresh puts
// the new dragon's tabs in its place. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "templates/DragonTemplates.h"
#include "user/QuestTargets.h"

#include <memory>

class GUICustomRichTextView;
class GUIDragonsList;
class GUIFrameButton;
class GUIItemCell;
class GUILabel;
class GUISeparator;

class GUIDragonCreateFrame : public GUIFrame {
public:
    static std::shared_ptr<GUIDragonCreateFrame> dragonCreateFrame(int width, int height) {
        return Morvik::create<GUIDragonCreateFrame>(width, height);
    }
    GUIDragonCreateFrame(int width, int height);
    ~GUIDragonCreateFrame() override;
    void init_construct() override;

    // Marks the item cell by whether the summoning item is in the bag.
    void refresh();
    void onSelectDragonButtonClick();
    void onTestFightButtonClick();
    int getSelectedDragonId() const;
    void setGoalHilight(TargetObjectVO const& goal);
    void removeGoalHilight();

    std::shared_ptr<GUIItemCell> const& getItemCell() const { return itemCell_; }
    std::shared_ptr<GUIFrameButton> const& getTestFightButton() const { return testButton_; }
    std::shared_ptr<GUIFrameButton> const& getSelectButton() const { return selectButton_; }
    std::shared_ptr<GUIDragonsList> const& getDragonsList() const { return list_; }
    std::shared_ptr<GUICustomRichTextView> const& getPriceNotice() const { return notice_; }

    void onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) override;

private:
    // Whether the summoning item is in the bag with a non-zero count.
    bool haveItem_() const;

    std::shared_ptr<GUICustomRichTextView> description_;
    std::shared_ptr<GUIItemCell> itemCell_;
    std::shared_ptr<GUIFrameButton> testButton_;
    std::shared_ptr<GUIFrameButton> selectButton_;
    std::shared_ptr<GUISeparator> separator_;
    std::shared_ptr<GUIDragonsList> list_;
    std::shared_ptr<GUILabel> heading_;
    std::shared_ptr<GUICustomRichTextView> notice_;
    DragonRank rank_;
    TargetObjectVO goal_;
};
