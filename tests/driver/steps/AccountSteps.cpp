// The password dialog, which the settings offer only to an account that signs in with a password: every account of
// the desktop and the journeys is signed in by the platform.
#include "tests/driver/client/Client.h"
#include "tests/driver/script/Vocabulary.h"
#include "ui/kit/UITools.h"
#include "ui/kit/settings/ModifyPasswordLayer.h"

namespace drive {
namespace {

using namespace kx;

const Step kOpenPasswordDialog("open password dialog", "", [](Words&) {
    showWindow(ModifyPasswordLayer::create());
    runFrame();
});

}  // namespace
}  // namespace drive
