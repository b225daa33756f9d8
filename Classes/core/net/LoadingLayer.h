// The busy overlay: blocks every touch while a request is out, and shows a spinner when that takes a while.
#pragma once

#include <string_view>

#include "engine/base/Scheduler.h"
#include "engine/base/StringMap.h"
#include "engine/scene/Layer.h"

namespace kx {

namespace ui {
class Layout;
}

class LoadingLayer : public Layer {
public:
    /// A reply quicker than this never shows the spinner.
    static constexpr float kSpinnerDelaySeconds = 0.2f;

    LoadingLayer();
    static LoadingLayer& Instance();

    /// Holds the overlay on the running scene until `name` is posted; twice entered, it must be posted twice.
    /// Work that is no request may use a name of its own.
    void enterLoading(std::string_view name);
    /// How many posts it is waiting for.
    int total() const { return total_; }
    bool isSpinnerShown() const;

private:
    void dataHandler(const std::string& name);
    void showSpinner();

    StringMap<int> counts_;
    int total_ = 0;
    Ref<ui::Layout> widget_;
    ScheduledCall spinnerDelay_;
};

}  // namespace kx
