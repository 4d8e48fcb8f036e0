// GUILootDistribution: where the party leader chooses how many pieces of a
// party-bag item a member receives (opened from the loot recipient popup for
// a stack). It sends one "dropToPartyMember" and closes; the party bag then
// changes through the server's party events. GL thread.
#pragma once

#include "gui/controls/GUIFrameButton.h"
#include "gui/toolkit/GUIWindow2.h"
#include "messages/records/PartyRecords.h"

#include <memory>
#include <string>

class GUIItemCount;

class GUILootDistribution : public GUIWindow2 {
public:
    static std::shared_ptr<GUILootDistribution> createLootDistribution() {
        return Morvik::create<GUILootDistribution>();
    }
    GUILootDistribution();
    ~GUILootDistribution() override;
    void init_construct() override;

    // Fills and opens the dialog for giving pieces of `item` (`count` of
    // them) to the member `nick`.
    void openWithData(std::string const& nick, PartyItem const& item, int count);
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

    std::shared_ptr<GUIItemCount> const& getItemCount() const { return itemCount_; }
    std::shared_ptr<GUIFrameButton> const& getDistributeButton() const { return distribute_; }
    std::shared_ptr<GUIFrameButton> const& getAllButton() const { return all_; }
    std::shared_ptr<GUIFrameButton> const& getCancelButton() const { return cancel_; }
    std::shared_ptr<GUIFrame> const& getContent() const { return content_; }

private:
    void clear_();

    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIItemCount> itemCount_;
    std::shared_ptr<GUIFrameButton> distribute_, all_, cancel_;
    std::string nick_;
    std::string itemId_;
};
