// ChatTabData: the settings of one channel tab of the chat panel: its id and
// title, the bits of the chat channels it shows (mask), the system message
// names it hides and shows, its virtual mode and whether it counts unread
// messages. The chat panel keeps one per tab; the chat model reads the mask
// and the hidden names to route messages. A plain value; GL thread.
//
// readSavedChatTabs turns the player's stored "chat" custom data back into
// records: it is outside input (the server keeps what an older or another
// client wrote), so every field is read with its default and entries that
// are not objects are skipped.
#pragma once

#include "amf/Amf.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

class ChatTabData final {
public:
    ChatTabData() = default;
    ChatTabData(std::string id, std::string title, int mask, std::vector<std::string> sysOff,
                std::vector<std::string> sysOn, bool vitualMode, bool showUnreadMessages)
        : id_(std::move(id)), title_(std::move(title)), mask_(mask), sysOff_(std::move(sysOff)),
          sysOn_(std::move(sysOn)), virtualMode_(vitualMode), showUnread_(showUnreadMessages) {}

    virtual std::string const& getId() const { return id_; }
    virtual void setId(std::string const& id) { id_ = id; }

    virtual std::string const& getTitle() const { return title_; }
    virtual void setTitle(std::string const& title) { title_ = title; }

    virtual int getMask() const { return mask_; }
    virtual void setMask(int mask) { mask_ = mask; }

    virtual std::vector<std::string> const& getSysOff() const { return sysOff_; }
    virtual void setSysOff(std::vector<std::string> const& names) {
        if (&names != &sysOff_) sysOff_ = names;
    }

    virtual std::vector<std::string> const& getSysOn() const { return sysOn_; }
    virtual void setSysOn(std::vector<std::string> const& names) {
        if (&names != &sysOn_) sysOn_ = names;
    }

    virtual bool getVitualMode() const { return virtualMode_; }
    virtual void setVitualMode(bool on) { virtualMode_ = on; }

    virtual bool getShowUnreadMessages() const { return showUnread_; }
    virtual void setShowUnreadMessages(bool on) { showUnread_ = on; }

private:
    std::string id_;
    std::string title_;
    int mask_ = 0;
    std::vector<std::string> sysOff_;
    std::vector<std::string> sysOn_;
    bool virtualMode_ = false;
    bool showUnread_ = false;
};

// One saved tab and its place in the strip ("order").
struct SavedChatTab {
    ChatTabData data;
    int order = 0;
};

// The tabs of a saved {"tabs": {id: {...}}} value (or of the inner "tabs"
// object itself), by ascending "order"; of entries with the same "order" the
// last in key order. An entry without an "id" takes its key. Anything else
// gives no tabs. With `keep`, only the entries it keeps take part, before
// the places are shared out (a dropped entry frees its place).
std::vector<SavedChatTab>
readSavedChatTabs(core::Amf const& saved, std::function<bool(ChatTabData const&)> const& keep = {});
