// The pop-up that shows one fate of either bag, with what can be done to it.
#pragma once

#include "ui/kit/UITools.h"

namespace kx {

struct FateDesc;

enum class LifeSqSrc { FateBag, TemporaryBag };

class LifeSqBoard : public ui::WidgetLayer {
public:
    struct Options {
        int socket = 0;        ///< The one that is inlaid or fed.
        bool preview = false;  ///< The set bonus counts the fate as worn in that socket.
        bool allowConsume = false;
        bool hideButtons = false;
    };

    static LifeSqBoard* create() { return make<LifeSqBoard>(); }
    /// Shows the first such fate of the fate bag, without buttons, above a tip. Nothing when the bag has none.
    static void preview(Node* parent, const std::string& id);
    bool init() override;

    void SetInfor(LifeSqSrc source, int index, Options options);
    /// These two act on a board of the temporary bag only.
    void SetSellBtnVisible(bool visible);
    void SetPickUpVisible(bool visible);
    void SetSellBtnCallBack(ui::TapHandler handler);
    void SetPickUpBtnCallBack(ui::TapHandler handler);
    void Close();

private:
    void offer(std::string_view button, bool offered);
    void placeSellButton();
    void showLock();
    void showFate(const FateDesc& fate, int experience);
    void showSet(const FateDesc& fate);

    void toggleLock();
    void consume();
    void inlay();

    Ref<ui::Layout> root_;
    LifeSqSrc source_ = LifeSqSrc::FateBag;
    int index_ = -1;
    Options options_;
    bool locked_ = false;
};

}  // namespace kx
