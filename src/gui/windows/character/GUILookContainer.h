// The dress room's right side: the character's figure wearing the temporary
// looks (looks, hair colour, skin tone being tried on) over a background
// picture, the total price of the change in game and real money, and the
// buttons "Купить" (sends the change) and "Сбросить" (back to the saved
// looks). It follows the looks list and the pickers over Model (Evt 250,
// 251, 253, 254) and raises Evt 252 after a reset. GL thread.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/core/GUIFrame.h"

#include <memory>

class BattleSprite;
class GUIFrameButton;
class GUILazySprite;
class GUIMoney;
class GUISeparator;
class GUISimpleGear;

class GUILookContainer : public GUIFrame {
public:
    static std::shared_ptr<GUILookContainer> lookContainer(int height) {
        return Morvik::create<GUILookContainer>(height);
    }
    explicit GUILookContainer(int height);
    ~GUILookContainer() override;
    void init_construct() override;

    void setData();
    void clearData();
    // Rebuilds the figure and the prices.
    void refreshData();
    // Enabled at full opacity when the temporary looks differ from the saved.
    void updateButtons();
    void onHairColorSelected(EventData const& payload);
    void onSkinColorSelected(EventData const& payload);
    void onApplyButton();
    void onCancelButton();
    void onBgLoading();
    // The worn parts the figure shows: no helmet, no weapon, none without a
    // template.
    static AmfLongMap<int> getShownParts();

    std::shared_ptr<GUIMoney> const& getGameMoney() const { return gameMoney_; }
    std::shared_ptr<GUIMoney> const& getRealMoney() const { return realMoney_; }
    std::shared_ptr<GUIFrameButton> const& getApplyButton() const { return apply_; }
    std::shared_ptr<GUIFrameButton> const& getCancelButton() const { return cancel_; }
    std::shared_ptr<BattleSprite> const& getFigure() const { return figure_; }
    std::shared_ptr<GUILazySprite> const& getBackground() const { return background_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void clientUpdate(float dt) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void listen_(bool on);

    float scale_ = 1.0f;
    std::shared_ptr<GUILazySprite> background_;
    std::shared_ptr<BattleSprite> figure_;
    std::shared_ptr<GUISimpleGear> gear_;
    std::shared_ptr<GUISeparator> separator_;
    std::shared_ptr<GUIMoney> gameMoney_;
    std::shared_ptr<GUIMoney> realMoney_;
    std::shared_ptr<GUIFrameButton> apply_;
    std::shared_ptr<GUIFrameButton> cancel_;
    bool listening_ = false;
};
