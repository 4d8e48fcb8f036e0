// The upper part of the task window. GUITaskHeader is a translucent dark band
// with the task's NPC portrait and, beside it, a scrolling panel holding the
// GUIQuestText: the NPC's name and the task's story (its description, or its
// closing text once the task can be handed in). The task window builds both
// on every opening. GL thread only.
#pragma once

#include "gui/core/GUIFrame.h"

#include <memory>
#include <string>

class GUILabel;
class GUILazySprite;
class GUIListPanel;

class GUIQuestText : public GUIFrame {
public:
    static std::shared_ptr<GUIQuestText> questText(int width);
    explicit GUIQuestText(int width);
    ~GUIQuestText() override;
    void init_construct() override;

    virtual void clearContent();
    // Changes nothing for a task without a template.
    void setTask(int taskId);

    std::shared_ptr<GUILabel> const& getNpcLabel() const { return npcLabel_; }
    std::shared_ptr<GUILabel> const& getStoryLabel() const { return storyLabel_; }

private:
    int width_;
    std::shared_ptr<GUILabel> npcLabel_;
    std::shared_ptr<GUILabel> storyLabel_;
};

class GUITaskHeader : public GUIFrame {
public:
    static std::shared_ptr<GUITaskHeader> taskHeader(int width);
    explicit GUITaskHeader(int width);
    ~GUITaskHeader() override;
    void init_construct() override;

    virtual void clearContent();
    void setTask(int taskId);
    void refreshTask();
    void setNpcPicture(std::string const& name);
    void draw() override;
    // Its drawing reads more than it hands the change signal: a kept
    // picture of it is drawn again every frame.
    bool hashContent(engine::ContentHash&) const override { return false; }

    int getTaskId() const { return taskId_; }
    std::shared_ptr<GUIListPanel> const& getTextPanel() const { return textPanel_; }
    std::shared_ptr<GUIQuestText> const& getQuestText() const { return questText_; }
    std::shared_ptr<GUILazySprite> const& getPortrait() const { return portrait_; }

private:
    int width_;
    int taskId_ = 0;
    std::shared_ptr<GUIListPanel> textPanel_;
    std::shared_ptr<GUIQuestText> questText_;
    std::shared_ptr<GUILazySprite> portrait_;
};
