// The popup that lists who has watered the role's tree, and when.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

struct ResponseData;

class FrindMsgLookout : public Layer {
public:
    /// From a "FriendGetRecord" reply. Null when the layout cannot be read.
    static FrindMsgLookout* create(const ResponseData& reply);
};

}  // namespace kx
