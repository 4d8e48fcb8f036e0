// AvailableItemFrame: one effect row of the special effects window: the
// effect's item with the count the bag holds, its title in its quality's
// colour, the time left while the effect runs, and one button chosen by the
// player's situation: use it from the bag, buy it from the global store, or
// look for it at the auction. Its arrow points at the button while a quest
// goal asks for the effect. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class ActionPointer;
class GUIItemCell;
class GUILabel;
class NpcItem;

class AvailableItemFrame : public GUIFrame {
public:
    static std::shared_ptr<AvailableItemFrame> createAvailableItemFrame(int articleId,
                                                                        int buffTplId, int width) {
        return Morvik::create<AvailableItemFrame>(articleId, buffTplId, width);
    }
    // The store offer of the article that the player may buy, or null: the
    // global store's, visible to the player, not used up.
    static NpcItem const* storeOfferFor(int articleId);

    AvailableItemFrame(int articleId, int buffTplId, int width);
    ~AvailableItemFrame() override;
    void init_construct() override;

    // Rebuilds the cell, the button, the price and the expiry line.
    void refreshButtons();
    void updateExpireTimeLabel();
    void clientUpdate(float dt) override;
    void setHilight(std::string const& icon);
    void refreshPointer();
    void refreshWidth(int width);

    int getArticleId() const { return articleId_; }
    int getBuffTplId() const { return buffTplId_; }
    std::shared_ptr<GUIItemCell> const& getCell() const { return cell_; }
    std::shared_ptr<GUIFrame> const& getRightColumn() const { return right_; }
    std::shared_ptr<GUILabel> const& getExpiryLabel() const { return expiry_; }
    std::shared_ptr<ActionPointer> const& getPointer() const { return pointer_; }
    // The action button; null when none applies.
    std::shared_ptr<GUIWidget> getButton() const;

private:
    void use_();
    void buy_();

    int articleId_;
    int buffTplId_;
    int width_;
    std::shared_ptr<GUIItemCell> cell_;
    std::shared_ptr<GUIFrame> middle_;
    std::shared_ptr<GUIFrame> right_;
    std::shared_ptr<GUILabel> expiry_;
    std::shared_ptr<GUIFrame> spacer_;
    std::shared_ptr<ActionPointer> pointer_;
    bool expiring_ = false;
    double expireTime_ = 0;
    float gathered_ = 0;
    std::string pointerIcon_;
};
