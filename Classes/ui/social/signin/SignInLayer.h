// The month's sign-in calendar with its rewards, and the guess at tomorrow's lucky number.
#pragma once

#include <ctime>

#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"

namespace kx {

struct ResponseData;

/// 0 is Sunday.
int weekdayOfFirst(const std::tm& today);

class SignInLayer : public Layer {
public:
    static SignInLayer* create() { return make<SignInLayer>(); }
    bool init() override;
    void onEnter() override;

private:
    void buildForecast();
    void buildRewards();
    void addRewardIcon(std::string_view placeName, const std::string& code, std::function<void()> onTap);

    void refreshSignIn();
    void refreshReward();
    void refreshRedPoint();
    void chooseDigit(int digit);
    void lockForecast();

    void makeUp();
    void onSigned(const ResponseData& reply);

    Ref<ui::Layout> root_;
    int chosenDigit_ = 0;
};

}  // namespace kx
