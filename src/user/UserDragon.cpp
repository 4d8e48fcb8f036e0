// The player model's dragon: the accessors and the expression answer.
#include "user/UserVO.h"

#include "user/UserVOImpl.h"

DragonVO* UserVO::getDragonVO() {
    return &impl_->dragon;
}

DragonVO const* UserVO::getDragonVO() const {
    return &impl_->dragon;
}

int UserVO::getDragon() const {
    return impl_->dragon.getArticle() != nullptr ? 1 : 0;
}
