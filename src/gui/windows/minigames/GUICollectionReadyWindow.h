// GUICollectionReadyWindow: the congratulation on an exchanged collection:
// "Вы собрали коллекцию" with the collection's title, a blue ribbon with the
// congratulation picture in the player's language, the items taken for it,
// and "Закрыть". The main GUI shows it on Evt 168 with the collection's id;
// a second call while open only changes the id for the next opening.
// GL thread only.
#pragma once

#include "gui/toolkit/GUIWindow2.h"

#include <memory>

class GUIFrame;

class GUICollectionReadyWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GUICollectionReadyWindow> createCollectionReadyWindow() {
        return Morvik::create<GUICollectionReadyWindow>();
    }
    GUICollectionReadyWindow();
    ~GUICollectionReadyWindow() override;
    void init_construct() override;

    void onCollectionReady(int collectionId);
    int getCollectionId() const { return collectionId_; }
    // Everything below the title; null while closed or for an unknown collection.
    std::shared_ptr<GUIFrame> const& getContent() const { return content_; }
    std::shared_ptr<GUIWidget> const& getCloseButton() const { return closeButton_; }

    void onOpen() override;
    void onClose() override;
    void onWidgetAction(GUIWidget* sender, int eventId, int evt, WidgetParam param) override;

private:
    void setupWidgets();
    void clear();

    int collectionId_ = 0;
    std::shared_ptr<GUIFrame> content_;
    std::shared_ptr<GUIWidget> closeButton_;
};
