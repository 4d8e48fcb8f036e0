#include "user/UserVO.h"

UserVO::UserVO() = default;

UserVO::~UserVO() = default;

int UserVO::getKind() const {
    return kind_;
}

void UserVO::setKind(int kind) {
    kind_ = kind;
}
