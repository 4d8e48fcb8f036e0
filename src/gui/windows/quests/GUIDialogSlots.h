// The entries of the NPC dialog (GUINpcDialog): GUIAnswerSlot, one answer the
// player can give (a conversation subpoint, or the leave answer);
// GUIDialogSlot, one quest of the NPC's list with its status picture and
// title; GUIConversationSlot, one line of the conversation, the NPC's from
// the right or the player's from the left, with the speaker's picture and
// name. Each is a frame of the width the dialog gives, filled once; its
// pushes reach the dialog through the delegate and tag the dialog sets. The
// texts are dark brown; NPC and answer texts are the server's mark-up, the
// speaker's name a plain label. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUICustomRichTextView;
class GUILabel;
class GUISprite;
class QuestDescription;
class Tileset;

class GUIAnswerSlot : public GUIFrame {
public:
    static std::shared_ptr<GUIAnswerSlot> createAnswerSlot(int width) {
        return Morvik::create<GUIAnswerSlot>(width);
    }
    explicit GUIAnswerSlot(int width);
    ~GUIAnswerSlot() override;
    void init_construct() override;

    // The text may carry rich-text mark-up.
    void setData(std::string const& text, int subpointId);
    std::string const& getText() const { return text_; }
    int getSubpointId() const { return subpointId_; }
    std::shared_ptr<Tileset> const& getSkin() const { return skin_; }
    std::shared_ptr<GUICustomRichTextView> const& getTextView() const { return textView_; }

    // The skin is opaque while held, else at 178.
    void setIsTouched(bool touched) override;

private:
    int width_;
    std::shared_ptr<Tileset> skin_;
    std::shared_ptr<GUICustomRichTextView> textView_;
    int subpointId_ = 0;
    std::string text_;
};

class GUIDialogSlot : public GUIFrame {
public:
    static std::shared_ptr<GUIDialogSlot> dialogSlot(int width) {
        return Morvik::create<GUIDialogSlot>(width);
    }
    explicit GUIDialogSlot(int width);
    ~GUIDialogSlot() override;
    void init_construct() override;

    // Status picture and title; a quest not yet available ("availableSoon")
    // disables the entry.
    void setData(QuestDescription const& quest);
    std::shared_ptr<GUISprite> const& getPicture() const { return picture_; }
    std::shared_ptr<GUIFrame> const& getTextPanel() const { return textPanel_; }
    std::shared_ptr<GUILabel> const& getTitleLabel() const { return titleLabel_; }

    // The text panel's skin is opaque while held, else at 178.
    void setIsTouched(bool touched) override;

private:
    int width_;
    std::shared_ptr<GUISprite> picture_;
    std::shared_ptr<GUIFrame> textPanel_;
    std::shared_ptr<GUILabel> titleLabel_;
};

class GUIConversationSlot : public GUIFrame {
public:
    static std::shared_ptr<GUIConversationSlot> conversationSlot(int width) {
        return Morvik::create<GUIConversationSlot>(width);
    }
    explicit GUIConversationSlot(int width);
    ~GUIConversationSlot() override;
    void init_construct() override;

    // The line's text (mark-up), side, speaker's name and picture (may be
    // null: the line has no picture).
    void setData(std::string const& text, bool isPlayer, std::string const& speakerName,
                 std::shared_ptr<GUISprite> const& picture);
    void setNpcIcon(std::shared_ptr<GUISprite> const& picture, bool isPlayer);

    bool getIsPlayer() const { return isPlayer_; }
    std::shared_ptr<GUISprite> const& getPicture() const { return picture_; }
    std::shared_ptr<GUIFrame> const& getTextFrame() const { return textFrame_; }
    std::shared_ptr<GUIFrame> const& getNameFrame() const { return nameFrame_; }
    std::shared_ptr<GUICustomRichTextView> const& getTextView() const { return textView_; }
    std::shared_ptr<GUILabel> const& getNameLabel() const { return nameLabel_; }

private:
    int width_;
    std::shared_ptr<GUISprite> picture_;
    std::shared_ptr<GUIFrame> textFrame_;
    std::shared_ptr<GUIFrame> nameFrame_;
    bool isPlayer_ = false;
    std::shared_ptr<GUICustomRichTextView> textView_;
    std::shared_ptr<GUILabel> nameLabel_;
};
