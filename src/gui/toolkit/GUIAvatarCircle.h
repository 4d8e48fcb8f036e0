// GUIAvatarCircle: the round portrait of the own panel, the opponent panel
// and a player's profile page. It shows a ready-made picture (a bot, a
// fashion image, a dragon form, an invisible player: setBotAvatar) or a
// portrait composed from a player's looks (setUserAvatar): a base picture by
// gender, faction kind and age, plus one small part per worn look, cut out of
// the look's downloaded atlas (a look pack, event 292 on Model) and coloured
// with the hair colour or the skin tint. A reborn ring, the level and the
// rank icon complete it. Everything loads in the background; the portrait
// shows when all of it has arrived, a file that fails only being left out.
// GL thread.
#pragma once

#include "app/bus/EventDispatcher.h"
#include "gui/core/GUIFrame.h"
#include "gui/core/GUIWidget.h"
#include "messages/UserLooks.h"
#include "platform/base/FileUtils.h"

#include <list>
#include <memory>
#include <set>
#include <string>

class GUILabel;
class GUILazySprite;
class GUISprite;

class GUIAvatarCircle : public GUIWidget {
public:
    // 0: no level, no rank; 1: level top right, rank on the right edge;
    // 2: level top left, rank on the left edge, picture and parts mirrored.
    enum Style : int { Plain = 0, Right = 1, Mirrored = 2 };

    static std::shared_ptr<GUIAvatarCircle> avatarCircle(std::shared_ptr<GUISprite> background,
                                                         Style style) {
        return Morvik::create<GUIAvatarCircle>(std::move(background), style);
    }
    GUIAvatarCircle(std::shared_ptr<GUISprite> background, Style style);
    ~GUIAvatarCircle() override;
    void init_construct() override;

    void setBotAvatar(std::string const& picture, int level, int rank, int ringIndex,
                      bool unscaled);
    void setUserAvatar(UserLooks const& looks, int level, int rank, int gender, int kind);
    // The circle drawn into one texture (cached); null when no render
    // texture can be made.
    std::shared_ptr<engine::Texture> getContentTexture();

    void refreshLevelAndRank(int level, int rank);
    void paintSprite(std::shared_ptr<GUISprite> const& part);
    void refreshPaintedSprites();
    void refreshColors();
    std::shared_ptr<GUISprite> getSpriteWithId(int id) const;
    void rebuildPictContent();
    void removeUnusedLookParts();
    int getLookIdByFile(std::string const& file) const;
    void clearSprites();
    void checkDone();
    // A look pack arrived (data) or failed (null).
    void onReceivePart(std::string const& file, std::shared_ptr<engine::Data> const& data);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void setIsTouched(bool touched) override;
    void setIsMouseOver(bool over) override;

    // Read by the panels and the tests.
    bool isDone() const { return done_; }
    std::string const& getPictureName() const { return pictureName_; }
    std::set<std::string> const& getPendingFiles() const { return pendingFiles_; }
    std::list<std::shared_ptr<GUISprite>> const& getLookParts() const { return lookParts_; }
    std::shared_ptr<GUILazySprite> const& getPicture() const { return picture_; }
    std::shared_ptr<GUIFrame> const& getCompositionFrame() const { return composition_; }
    std::shared_ptr<GUILabel> const& getLevelLabel() const { return levelLabel_; }
    std::shared_ptr<GUILazySprite> const& getRankIcon() const { return rankIcon_; }
    engine::Color3B const& getHairColor() const { return hairColor_; }

private:
    void showRing_();
    void onPictureLoaded_();

    Style style_;
    std::shared_ptr<GUISprite> background_;
    int shownLevel_ = 0, shownRank_ = 0;
    int gender_ = 0, kind_ = 0;
    int ringIndex_ = 0;
    std::shared_ptr<GUILabel> levelLabel_;
    std::shared_ptr<GUILazySprite> rankIcon_;
    std::shared_ptr<GUILazySprite> picture_;
    std::shared_ptr<GUISprite> ring_;
    std::shared_ptr<GUIFrame> composition_;
    std::list<std::shared_ptr<GUISprite>> lookParts_;
    std::string pictureName_;
    bool pictureReady_ = false;
    std::set<std::string> pendingFiles_;
    engine::Color3B hairColor_{0, 0, 0};
    engine::Color3B skinTint_{255, 255, 255};
    UserLooks looks_;
    engine::Point sourceOffset_;
    engine::Point placement_;
    std::shared_ptr<engine::RenderTexture> contentCache_;
    bool userAvatar_ = false, done_ = false, unscaled_ = false;
};
