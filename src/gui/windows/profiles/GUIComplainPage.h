// GUIComplainPage: "Жалобы", the first page of the moderators' window: the
// complaints the server forwarded to this moderator (UserVO::getComplaints),
// newest first, each with who complained and when, the message with its
// sender and recipients, and "Копировать". Rebuilt on every change the
// player state reports (213) while shown. Every text of a complaint is
// outside input and is escaped before it enters the mark-up; a forum post's
// address is a link only on a game host. GL thread only.
#pragma once

#include "amf/AmfLongMap.h"
#include "gui/controls/GUIPropertyPage.h"

#include <memory>
#include <string>
#include <unordered_map>

class ComplaintData;
class GUIListPanel;

class GUIComplainPage : public GUIPropertyPage {
public:
    static std::shared_ptr<GUIComplainPage> complainPage();
    GUIComplainPage();
    ~GUIComplainPage() override;
    void init_construct() override;

    void onLoad() override;
    void onUnload() override;
    void updateList();
    std::shared_ptr<GUIFrame> createComplaintItem(ComplaintData const& complaint, int width,
                                                  bool odd) const;
    // " >> " and the recipients in key order, ", " between; "" for none.
    std::string createRecipientsList(AmfLongMap<std::string> const& recipients) const;
    // The entry's text as its view gets it, and what "Копировать" copies.
    static std::string complaintText(ComplaintData const& complaint);
    static std::string copiedText(ComplaintData const& complaint);
    static bool complaintSortFunc(ComplaintData const& a, ComplaintData const& b);

    void onEvent(Evt evt, EventDispatcher* sender, EventData const& data) override;
    void onWidgetAction(GUIWidget*, int, int, WidgetParam) override {}

    std::shared_ptr<GUIListPanel> const& getList() const { return list_; }

private:
    // The rows of the last fill by what they show (their texts, width and
    // stripe): a refill that finds a complaint unchanged takes its row back
    // rather than laying its text out again.
    std::unordered_multimap<std::string, std::shared_ptr<GUIFrame>> rows_;
    std::shared_ptr<GUIListPanel> list_;
};
