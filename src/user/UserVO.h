// UserVO: the logged-in player's state. World owns one (World::user) and
// replaces it with a fresh one at every entry into the game, carrying the
// player's kind over. For now it holds only that kind; the model, its
// setters and its server-message handling grow here. GL thread only.
#pragma once

class UserVO {
public:
    UserVO();
    UserVO(UserVO const&) = delete;
    UserVO& operator=(UserVO const&) = delete;
    virtual ~UserVO();

    // The player's kind (the side of the world the character belongs to); 0
    // until it is known.
    virtual int getKind() const;
    virtual void setKind(int kind);

private:
    int kind_ = 0;
};
