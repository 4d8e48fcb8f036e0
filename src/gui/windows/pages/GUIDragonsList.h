// The dragon kinds a player can summon first: GUIDragonItem is one kind, a
// strip with its female and male avatars and the kind's name; GUIDragonsList
// puts every kind of the starting rank two to a row and, while a goal asks
// the player to choose and until the first choice, walks a highlight over
// the avatars every half second (female, then male, rows from the last added
// to the first). Items report pushes to the list's delegate with tag −112.
// GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"
#include "templates/BotTpl.h"
#include "templates/DragonTemplates.h"

#include <map>
#include <memory>

class GUIDragonAvatar;
class Tileset;

class GUIDragonItem : public GUIFrame {
public:
    // The tag items report their pushes with.
    static constexpr int kPushTag = -112;

    static std::shared_ptr<GUIDragonItem> dragonItem(std::map<int, BotTpl> const& byGender,
                                                     int width, GUIWidget* delegate) {
        return Morvik::create<GUIDragonItem>(byGender, width, delegate);
    }
    GUIDragonItem(std::map<int, BotTpl> byGender, int width, GUIWidget* delegate);
    ~GUIDragonItem() override;
    void init_construct() override;

    void hilightAvatars(bool female, bool male);
    bool isHilightedMale() const;
    bool isHilightedFemale() const;
    // The male avatar's template id when it is selected, else the female's;
    // 0 when neither is.
    int getSelectedDragonId() const;
    std::shared_ptr<GUIDragonAvatar> const& getMale() const { return male_; }
    std::shared_ptr<GUIDragonAvatar> const& getFemale() const { return female_; }

    void setIsSelected(bool selected) override;
    void setIsTouched(bool touched) override;
    void onWidgetAction(GUIWidget* widget, int tag, int evt, WidgetParam param) override;

private:
    std::map<int, BotTpl> byGender_;
    GUIWidget* delegate_;
    std::shared_ptr<Tileset> background_;
    std::shared_ptr<GUIDragonAvatar> male_;
    std::shared_ptr<GUIDragonAvatar> female_;
};

class GUIDragonsList : public GUIFrame {
public:
    static constexpr float kHilightStep = 0.5f;

    static std::shared_ptr<GUIDragonsList> dragonsList(DragonRank const& rank, int width,
                                                       GUIWidget* delegate) {
        return Morvik::create<GUIDragonsList>(rank, width, delegate);
    }
    GUIDragonsList(DragonRank rank, int width, GUIWidget* delegate);
    ~GUIDragonsList() override;
    void init_construct() override;

    // Nothing for a missing row or column.
    void hilightDragon(int row, int column, bool male);
    void hilightNextDragon();
    void enableHilight(bool on);
    // Stops the walk for good and makes that kind the selected item of its
    // row (none in the others).
    void selectDragonPair(int kind);
    int getSelectedDragonId() const;
    int getCurrentRow() const { return row_; }
    int getCurrentColumn() const { return column_; }
    bool getIsAutoHilight() const { return autoHilight_; }
    bool getIsHilightEnabled() const { return hilightEnabled_; }
    // Rows in the order added; items in each in order.
    std::vector<std::vector<std::shared_ptr<GUIDragonItem>>> const& getRows() const {
        return rows_;
    }

    void clientUpdate(float dt) override;

private:
    GUIDragonItem* itemAt_(int row, int column) const;

    DragonRank rank_;
    int width_;
    GUIWidget* delegate_;
    bool autoHilight_ = true;
    bool hilightEnabled_ = false;
    float timer_ = kHilightStep;
    int row_ = 0;
    int column_ = 0;
    std::vector<std::shared_ptr<GUIFrame>> rowFrames_;
    std::vector<std::vector<std::shared_ptr<GUIDragonItem>>> rows_;
};
