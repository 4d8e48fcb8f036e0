// ChatTabData: the settings of one channel tab of the chat panel: its id and
// title, the bits of the chat channels it shows (mask), the system message
// names it hides and shows, its virtual mode and whether it counts unread
// messages. The chat panel keeps one per tab; the chat model reads the mask
// and the hidden names to route messages. A plain value; GL thread.
#pragma once

#include <string>
#include <vector>

class ChatTabData {
public:
    virtual std::string getId() const { return id_; }
    virtual void setId(std::string const& id) { id_ = id; }

    virtual std::string getTitle() const { return title_; }
    virtual void setTitle(std::string const& title) { title_ = title; }

    virtual int getMask() const { return mask_; }
    virtual void setMask(int mask) { mask_ = mask; }

    virtual std::vector<std::string> getSysOff() const { return sysOff_; }
    virtual void setSysOff(std::vector<std::string> const& names) { sysOff_ = names; }

    virtual std::vector<std::string> getSysOn() const { return sysOn_; }
    virtual void setSysOn(std::vector<std::string> const& names) { sysOn_ = names; }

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
