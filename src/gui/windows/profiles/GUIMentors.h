// GUIMentors: the keepers' window ("mentors", "Хранители мудрости"), the
// work place of the players who answer other players' questions: a sheet of
// the questions, the answer form, the keepers and, for the group's leader,
// the invitation. "Ответить" on a question (Evt 137) turns to the answer
// page on that question. "Свернуть" shrinks it into the screen's top right
// corner and "Развернуть" grows it back; either rebuilds it on the next
// frame. Opening marks the questions read. GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUIMentorsAnswersPage;
class GUIPropertySheet;

class GUIMentors : public GUIWindow2 {
public:
    static std::shared_ptr<GUIMentors> createMentorsWindow() {
        return Morvik::create<GUIMentors>();
    }
    GUIMentors();
    ~GUIMentors() override;
    void init_construct() override;

    void setupWidgets();
    void clearWidgets();
    void onAnswer(int ticketId);

    void onOpen() override;
    void onClose() override;
    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    bool getIsCompact() const { return compact_; }
    std::shared_ptr<GUIPropertySheet> const& getSheet() const { return sheet_; }
    std::shared_ptr<GUIMentorsAnswersPage> const& getAnswersPage() const { return answersPage_; }

private:
    void toggleCompact_(bool compact);

    std::shared_ptr<GUIPropertySheet> sheet_;
    std::shared_ptr<GUIMentorsAnswersPage> answersPage_;
    bool compact_ = false;
};
