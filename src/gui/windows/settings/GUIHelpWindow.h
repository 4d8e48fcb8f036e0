// GUIHelpWindow ("helpInfo", "Справочник"): the in-game reference book. The
// left half lists the help parts ("helpParts") as buttons, each unfolding
// into its chapters ("helpChapters") on a small tree of connectors; the
// right half shows the chosen chapter: title, caption, picture and its
// rich-text description. The chosen chapter travels as Evt 378 {"chapterId",
// "partId"}: every row and the chapter panel follow it for their whole life,
// and the window remembers it, so reopening shows the chapter last read.
// Sends no requests. GL thread only.
#pragma once

#include "gui/controls/GUIListPanel.h"
#include "gui/core/GUIFrame.h"
#include "gui/toolkit/GUIWindow2.h"
#include "templates/TutorialTemplates.h"

#include <list>
#include <memory>

class GUIAuctionButton;
class GUISeparator;
class GUISprite;

// Ascending "order", then ascending "id".
bool partsSortFunc(HelpPart const& a, HelpPart const& b);
bool chaptersSortFunc(HelpChapter const& a, HelpChapter const& b);

// A chapter row: its connector and its button.
class GUIHelpSubgroupItem : public GUIFrame {
public:
    static std::shared_ptr<GUIHelpSubgroupItem> helpSubgroupItem(int width,
                                                                 HelpChapter const& chapter);
    GUIHelpSubgroupItem(int width, HelpChapter const& chapter);
    void init_construct() override;

    void setIsLast(bool last);
    void setIsPressed(bool pressed);
    bool getIsPressed() const;
    int getChapterId() const { return chapter_.get<"id">(); }
    std::shared_ptr<GUIAuctionButton> const& getButton() const { return button_; }
    bool getIsLast() const;

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;

private:
    HelpChapter chapter_;
    std::shared_ptr<GUISprite> endConnector_;
    std::shared_ptr<GUISprite> connector_;
    std::shared_ptr<GUIAuctionButton> button_;
};

// A part row: its button above the frame of its chapters.
class GUIHelpGroupItem : public GUIFrame {
public:
    static std::shared_ptr<GUIHelpGroupItem> helpGroupItem(int width, HelpPart const& part);
    GUIHelpGroupItem(int width, HelpPart const& part);
    void init_construct() override;

    std::shared_ptr<GUIHelpSubgroupItem> addChapterButton(HelpChapter const& chapter);
    void setIsOpened(bool open);
    bool getIsOpened() const { return opened_; }
    int getPartId() const { return part_.get<"id">(); }
    std::shared_ptr<GUIAuctionButton> const& getButton() const { return button_; }
    std::shared_ptr<GUIFrame> const& getChaptersFrame() const { return chapters_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int id, int evt, WidgetParam param) override;

private:
    HelpPart part_;
    bool opened_ = false;
    std::shared_ptr<GUIAuctionButton> button_;
    std::shared_ptr<GUIFrame> chapters_;
};

class GUIHelpList : public GUIListPanel {
public:
    static std::shared_ptr<GUIHelpList> helpList(int width, int height);
    GUIHelpList(int width, int height);
    void init_construct() override;
    // One row per part, top to bottom in the given order.
    void setData(std::list<HelpPart> const& parts);
};

// The chosen chapter.
class GUIHelpInfo : public GUIFrame {
public:
    static std::shared_ptr<GUIHelpInfo> helpInfo();
    void init_construct() override;
    // Nothing for the chapter shown; an unknown id leaves the panel empty.
    void setData(int chapterId);
    void clearData();
    int getChapterId() const { return chapterId_; }

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget*, int, int, WidgetParam) override {}

private:
    int chapterId_ = 0;
};

class GUIHelpWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUIHelpWindow> helpWindow();
    GUIHelpWindow();
    ~GUIHelpWindow() override;

    void init_construct() override;
    void setupWidgets();
    void onOpen() override;
    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;

    int getChapterId() const { return chapterId_; }
    int getPartId() const { return partId_; }
    std::shared_ptr<GUIHelpList> const& getList() const { return list_; }
    std::shared_ptr<GUIHelpInfo> const& getInfo() const { return info_; }

private:
    std::shared_ptr<GUIHelpList> list_;
    std::shared_ptr<GUISeparator> separator_;
    std::shared_ptr<GUIHelpInfo> info_;
    int chapterId_ = 0;
    int partId_ = 0;
};
