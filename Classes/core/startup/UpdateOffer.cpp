/*
 * Turns a byte count into readable text and builds the dialog that offers the download, with its
 * wording taken line by line from a text file. The accept button removes the dialog and then runs
 * the caller's callback, while the decline button ends the Director.
 */
#include "core/startup/UpdateOffer.h"

#include "core/util/StringUtil.h"
#include "data/SysConfig.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Menu.h"
#include "engine/ui/Theme.h"

namespace kx {
namespace {

/// The lines of "word.txt".
enum Line { kQuestion, kDecline, kAccept, kFailure, kLineCount };

constexpr float kTextSize = 30;
constexpr float kFailureSize = 22;

TextLabel* createLabel(std::string text, float size = kTextSize) {
    TextLabel* label = TextLabel::create(std::move(text), size);
    label->setFont(SysConfig::defaulFont);
    return label;
}

ui::MenuItem* createButton(std::string title, float x, std::function<void()> onTap) {
    auto* button = ui::MenuItem::create(Sprite::create("firstLoading/fistloading_bt001.png"),
                                        Sprite::create("firstLoading/fistloading_bt001_p.png"), std::move(onTap));
    button->addChildAt(createLabel(std::move(title)), button->size().at({0.5f, 0.5f}), 1);
    button->setPosition({x, -80});
    return button;
}

}  // namespace

std::string describeDownloadSize(int64_t bytes) {
    constexpr double kKilo = 1024;
    const double kilobytes = static_cast<double>(bytes) / kKilo;
    // The unit is chosen before rounding: 1536 bytes give "1.50KB" and 1048576 give "1.00MB", but
    // 1048575 are still just under 1024 kilobytes and give "1024.00KB".
    return kilobytes < kKilo ? fmt::format("{:.2f}KB", kilobytes) : fmt::format("{:.2f}MB", kilobytes / kKilo);
}

UpdateOffer::UpdateOffer(int64_t bytes, bool afterFailure, std::function<void()> onAccept) {
    auto lines = StringUtil::split(Files::read("firstLoading/word.txt").value_or(""), "\n");
    // A missing or short file is padded with empty strings, so that the indexes below stay valid;
    // lines beyond the known ones are dropped.
    lines.resize(kLineCount);

    const auto accept = [this, onAccept = std::move(onAccept)] {
        removeFromParent();
        onAccept();
    };
    addChild(Sprite::create("firstLoading/fistloading_bc.png"));
    // The question's line carries the word "size" where the formatted amount goes.
    addChildAt(createLabel(StringUtil::replace(lines[kQuestion], "size", describeDownloadSize(bytes))), {0, 110});
    if (afterFailure) {
        TextLabel* failure = addChildAt(createLabel(lines[kFailure], kFailureSize), {0, 72});
        failure->setColor(ui::palette::kGold);
    }
    addChild(ui::Menu::create({createButton(lines[kDecline], -150, [] { Director::instance().end(); }),
                               createButton(lines[kAccept], 150, accept)}));
}

}  // namespace kx
