// The dialog that covers whatever is running when the session is lost, until the role has logged in again.
#pragma once

#include "engine/scene/Layer.h"

namespace kx {

struct ResponseData;

class AgainLoginAlert : public Layer {
public:
    /// Does nothing during the start-up and the login, which have no session to lose.
    static void show();
    static AgainLoginAlert* create() { return make<AgainLoginAlert>(); }

    bool init() override;
    void onEnter() override;

private:
    void onBtnClick();
    void postHandler(const ResponseData& reply);

    /// The busy overlay cannot hold off a second tap: it lies beneath this dialog.
    bool isWaiting_ = false;
};

}  // namespace kx
