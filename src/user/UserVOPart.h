// UserVOPart: the base of one concern of the player model. UserVO derives
// from one part per concern (quests, farm points, belts...); each part's
// header declares that concern's operations, the concern's own file defines
// them, and they reach the player's state through self() and impl(). A new
// operation of a concern goes into its part's header, so UserVO.h keeps only
// what belongs to no single concern. The two accessors are defined after
// UserVO, in UserVO.h. GL thread only, like UserVO.
#pragma once

class UserVO;

namespace Detail {
struct UserVOImpl;

template <class Part> class UserVOPart {
protected:
    UserVOPart() = default;
    ~UserVOPart() = default;

    // The player model this part belongs to, and its hidden state.
    UserVO& self();
    UserVO const& self() const;
    UserVOImpl& impl();
    UserVOImpl const& impl() const;
};

} // namespace Detail
