// GUIMoney: the money display and entry. Game money (one int of bronze
// units) shows as gold (10000), silver (100) and bronze numbers beside their
// coins; premium money (hundredths) shows as one decimal number. When
// editable, a tap on a number opens the main GUI's number pad for it
// (caller "money" or "real") and a wheel turn steps it; the owner reads the
// amount back with getMoney or getReal. Price frames, store buttons and
// every window that asks for an amount use it. GL thread only.
#pragma once

#include "gui/controls/GUIInputNumber.h"
#include "gui/controls/GUILabel.h"
#include "gui/controls/GUISprite.h"
#include "gui/controls/TextDecoration.h"
#include "gui/core/GUIFrame.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

class GUIMoney : public GUIFrame {
public:
    enum Part { Gold = 0, Silver = 1, Bronze = 2, Real = 3 };

    static std::shared_ptr<GUIMoney> createMoneyWithSize(bool big, bool editable,
                                                         std::function<void()> onChange);
    static std::shared_ptr<GUIMoney> createMoneyWithDecoration(bool big,
                                                               TextDecoration const& decoration);

    GUIMoney(bool big, bool editable, TextDecoration decoration, std::function<void()> onChange);
    ~GUIMoney() override;
    void init_construct() override;

    // Game money; compact hides the zero parts (bronze stays when all are 0).
    void setMoney(int amount, bool compact);
    // Premium money in hundredths, capped by the player's own or the maximum.
    void setReal(int amount);
    int getMoney() const;
    int getReal() const;
    bool getIsReal() const { return isReal_; }
    void minimizeWidth();
    void setIsAutosize(bool on);
    bool getIsAutosize() const { return autosize_; }
    void setMaxHeroMoney(bool on) { maxHeroMoney_ = on; }
    void setMaxAmount(int amount) { maxAmount_ = amount; }
    void setNumpadOffset(engine::Point const& offset) { numpadOffset_ = offset; }

    bool hideBronze = false;

    // The number a part shows; empty when the part or the display is hidden.
    std::string getPartText(Part part) const;
    std::shared_ptr<GUIInputNumber> const& getField(Part part) const { return fields_[part]; }
    std::shared_ptr<GUISprite> const& getIcon(Part part) const { return icons_[part]; }
    std::shared_ptr<GUILabel> const& getSpacer(int index) const { return spacers_[index]; }
    // The pad limit of a part (0: none).
    int getLimit(Part part) const;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;
    void layoutRow(int space) override;

private:
    class HeldLayout;

    int partOf_(GUIWidget const* widget) const;
    void stopListening_();

    bool big_;
    bool editable_;
    TextDecoration decoration_;
    std::function<void()> onChange_;
    std::array<std::shared_ptr<GUIInputNumber>, 4> fields_;
    std::array<std::shared_ptr<GUISprite>, 4> icons_;
    std::array<std::shared_ptr<GUILabel>, 2> spacers_;
    GUIInputNumber* edited_ = nullptr;
    bool isReal_ = false;
    bool autosize_ = false;
    bool maxHeroMoney_ = false;
    int maxAmount_ = 0;
    engine::Point numpadOffset_{0, 0};
    // While set, the row's layout waits: a batch of changes to the parts
    // (each value and visibility asks for one) ends in a single layout.
    bool layoutHeld_ = false;
};
