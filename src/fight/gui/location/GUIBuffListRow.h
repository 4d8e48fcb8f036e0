// The rows of the buffs window. GUIBuffListRow shows one kind of buff: its
// icon cell (with the stack count when several buffs of one template share
// the row in a battle) beside its description. GUIBuffDescription is that
// description: the template's title, the time or rounds left (refreshed
// once a second) and the template's description in mark-up. GL thread.
#pragma once

#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIBuffData.h"

#include <memory>
#include <string>

class GUIBuffCell;
class GUILabel;

class GUIBuffDescription : public GUIFrame {
public:
    static std::shared_ptr<GUIBuffDescription> create(GUIBuffData const& buff, int width) {
        return Morvik::create<GUIBuffDescription>(buff, width);
    }
    GUIBuffDescription(GUIBuffData buff, int width);
    void init_construct() override;

    // Copies the data and refreshes the time left.
    void setBuffData(GUIBuffData const& buff);
    // "Осталось: …" to the expiry, else "Осталось, раундов: …" (never below
    // 0) while the owner fights, else the label keeps its text.
    void refreshTimeLeft();
    void clientUpdate(float dt) override;

    std::shared_ptr<GUILabel> const& getTimeLabel() const { return timeLabel_; }

private:
    GUIBuffData buff_;
    int width_;
    std::shared_ptr<GUILabel> timeLabel_;
    float seconds_ = 0;
};

class GUIBuffListRow : public GUIFrame {
public:
    static std::shared_ptr<GUIBuffListRow> create(GUIBuffData const& buff, int width,
                                                  bool fightMode) {
        return Morvik::create<GUIBuffListRow>(buff, width, fightMode);
    }
    // An empty row.
    static std::shared_ptr<GUIBuffListRow> create(std::string const& text, int width);

    GUIBuffListRow(GUIBuffData const& buff, int width, bool fightMode);
    GUIBuffListRow(std::string text, int width);
    void init_construct() override;

    // One more buff of the row's kind: the cell stacks it, the description
    // takes the newer data.
    void addToStock(GUIBuffData const& buff);

    bool getFightMode() const { return fightMode_; }
    std::shared_ptr<GUIBuffCell> const& getCell() const { return cell_; }
    std::shared_ptr<GUIBuffDescription> const& getDescription() const { return description_; }

private:
    GUIBuffData buff_;
    bool empty_ = false;
    int width_;
    bool fightMode_ = false;
    std::shared_ptr<GUIBuffCell> cell_;
    std::shared_ptr<GUIBuffDescription> description_;
};
