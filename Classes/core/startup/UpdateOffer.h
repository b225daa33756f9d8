// The question whether to download an update. It needs neither the text catalogue nor any sheet.
#pragma once

#include "engine/scene/Node.h"

namespace kx {

/// "12.50KB", or from a megabyte on "1.00MB".
std::string describeDownloadSize(int64_t bytes);

/// A point at the middle of the dialog. Declining quits the game; accepting removes the dialog. After a failed download
/// it says so.
class UpdateOffer : public Node {
public:
    static UpdateOffer* create(int64_t bytes, bool afterFailure, std::function<void()> onAccept) {
        return make<UpdateOffer>(bytes, afterFailure, std::move(onAccept));
    }
    UpdateOffer(int64_t bytes, bool afterFailure, std::function<void()> onAccept);
};

}  // namespace kx
