// Gui::Levelup::Window: the modal window that greets the player on a new
// level, over a dimmed screen. Under a red ribbon with the localized title:
// "Теперь Вам доступны предметы N уровня!" with "Подробнее" (the levels
// page), the item packs the level opens and the faction NPC's portrait;
// below a separator, the band of awards (the level's money and one tappable
// block per piece of the level's news, scrolling from three on) and
// "Продолжить", which closes the module through the bus. MainGUI opens it
// as the module "levelUp" on Evt 106 with "levelUp" true; during a fight
// the opening waits for the normal state and builds for the level the
// player has then. Without a "levels" record for that level it opens and
// closes at once. Closing asks the main GUI for the daily bonus check.
// GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/toolkit/GUIWindow2.h"

#include <memory>
#include <vector>

class GUIFrameButton;
class GUIListPanel;
class Level;
class LevelInfo;

namespace Gui::Levelup {

// The height of the scrolling award band: XY(40) + 3 × XY(90).
int infoTableListPanelHeight();

class Window : public GUIWindow2 {
public:
    Window();
    ~Window() override;
    void init_construct() override;

    void clear();
    void setupWidgets();
    void setupItems(std::shared_ptr<GUIListPanel>& list, GUIFrame& frame,
                    AmfLongMap<int> const& items);
    void setupInfoTable(std::shared_ptr<GUIFrame>& table, GUIFrame& mainFrame, Level const& level,
                        std::vector<LevelInfo const*> const& infos);
    void setupMoneyBlock(std::shared_ptr<GUIFrame>& block, engine::Size& iconSize,
                         GUIFrame& blocksFrame, Level const& level);
    void setupInfoBlock(std::shared_ptr<GUIFrame>& block, GUIFrame& blocksFrame,
                        LevelInfo const& info, engine::Size const& iconSize);
    void setupContinueButton(GUIFrame& frame);
    void setupDecor(GUIFrame& mainFrame, int z);

    std::shared_ptr<GUIFrame> const& getMainFrame() const { return mainFrame_; }
    // "Продолжить" of the current contents.
    std::shared_ptr<GUIFrameButton> const& getContinueButton() const { return continueButton_; }

    void visit() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }
    void onOpen() override;
    void onClose() override;

private:
    std::shared_ptr<GUIFrame> mainFrame_;
    std::shared_ptr<GUIFrameButton> continueButton_;
};

} // namespace Gui::Levelup
