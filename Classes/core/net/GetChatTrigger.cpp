#include "core/net/GetChatTrigger.h"

#include "core/net/KAAction.h"
#include "engine/base/Singleton.h"

namespace kx {

GetChatTrigger& GetChatTrigger::getInstance() {
    return singleton<GetChatTrigger>();
}

void GetChatTrigger::init() {
    poll_.every(kIntervalSeconds, [](float) { GetMessageLoop(); });
}

void GetChatTrigger::GetMessageLoop() {
    KAAction::SendGetChatMessage();
}

}  // namespace kx
