// GUISelectClass: the window in which the player chooses a character class.
// Every class of the templates stands side by side in ascending "order" as
// a tall panel (GUISelectClassItem): the player's own figure in the class's
// sample equipment over the hall, the class logo and name, a short and a
// long description, the magic schools it gives (GUITrendMagic, the main one
// marked "основная") and "Выбрать", which buys the class's NPC item once and
// closes the window; the server then changes the class. The main GUI makes
// it once and opens it as the module "selectclass" (an area link names it).
// The panels exist only while it is open, and every opening lays them out
// from the window's own spacing again. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"
#include "templates/ProgressionTemplates.h"

#include <memory>

class BattleSprite;
class GUIFrameButton;
class GUILazySprite;

// The class order: a's "order" below b's.
bool trendSortFunc(Trend const& a, Trend const& b);

class GUISelectClass : public GUIWindow2 {
public:
    static std::shared_ptr<GUISelectClass> selectClass() {
        return Morvik::create<GUISelectClass>();
    }
    GUISelectClass();
    ~GUISelectClass() override;
    void init_construct() override;

    void setData();
    void clearData();
    std::shared_ptr<GUIFrame> const& getItemsFrame() const { return items_; }

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    std::shared_ptr<GUIFrame> items_;
};

// One class's panel; its figure idles once loaded.
class GUISelectClassItem : public GUIFrame {
public:
    static std::shared_ptr<GUISelectClassItem> selectClassItem(Trend const& trend, int width,
                                                               int height) {
        return Morvik::create<GUISelectClassItem>(trend, width, height);
    }
    GUISelectClassItem(Trend const& trend, int width, int height);
    ~GUISelectClassItem() override;
    void init_construct() override;

    Trend const& getTrend() const { return trend_; }
    std::shared_ptr<BattleSprite> const& getFigure() const { return figure_; }
    std::shared_ptr<GUIWidget> const& getGear() const { return gear_; }
    std::shared_ptr<GUIFrameButton> const& getButton() const { return button_; }
    std::shared_ptr<GUIFrame> const& getMagicRow() const { return magicRow_; }

    // Buys the class's NPC item once and closes the window; nothing for an
    // unknown item.
    void onSelectButton();
    void clientUpdate(float dt) override;

private:
    void addCharacterFrame();
    void addTitleFrame();
    void addDescriptionFrame();
    void addMagicFrame();
    void addButton();
    void addSeparator_();

    Trend trend_;
    std::shared_ptr<BattleSprite> figure_;
    std::shared_ptr<GUIWidget> gear_;
    std::shared_ptr<GUILazySprite> hall_;
    std::shared_ptr<GUIFrameButton> button_;
    std::shared_ptr<GUIFrame> magicRow_;
};

// One magic school as a small column: icon, name and, for the class's main
// school, "основная". An unknown school leaves the column empty.
class GUITrendMagic : public GUIFrame {
public:
    static std::shared_ptr<GUITrendMagic> trendMagic(int schoolId, int width, bool main) {
        return Morvik::create<GUITrendMagic>(schoolId, width, main);
    }
    GUITrendMagic(int schoolId, int width, bool main);
    ~GUITrendMagic() override;
    void init_construct() override;

    int getSchoolId() const { return schoolId_; }
    bool getIsMain() const { return main_; }

private:
    int schoolId_;
    bool main_;
};
