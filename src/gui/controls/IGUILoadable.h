// IGUILoadable: the mark of widgets whose content is built when they are
// loaded and torn down when they are unloaded (option items, list frames).
// Every hook does nothing by default. The interface owns nothing and is never
// deleted through: its destructor is protected and not virtual. GL thread only.
#pragma once

class IGUILoadable {
public:
    virtual void onUpdate() {}
    virtual void onLoad() {}
    virtual void onUnload() {}

protected:
    IGUILoadable() = default;
    IGUILoadable(IGUILoadable const&) = default;
    IGUILoadable& operator=(IGUILoadable const&) = default;
    ~IGUILoadable() = default;
};
