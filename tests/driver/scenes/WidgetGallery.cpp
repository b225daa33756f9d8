// The scene of widgets.journey: one of every widget, each of which reports to the label "status".
#include <fmt/format.h>

#include "BuildPaths.h"
#include "engine/ui/Armature.h"
#include "engine/ui/Menu.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Widgets.h"
#include "tests/driver/script/Vocabulary.h"

namespace drive {
namespace {

using namespace kx;
using namespace kx::ui;

// The touch priority that the table, the edit box and the control button share.
constexpr int kAboveTheLayer = -1;
constexpr int kListRows = 12;
// Far more than can be seen at once: 310 of height over rows of 56 shows about five and a half.
constexpr int kTableRows = 500;

// Everything hangs on one layout: `init` loads it first, and the helpers then look up its widgets
// by name or add more to it. The callbacks capture `this` and write to the status label through
// `report`.
class WidgetGallery : public Scene {
public:
    bool init() override {
        theme().pictureFolders = {"pics/UI/"};
        addChild(ColorLayer::create(palette::kInk));
        layout_ = loadLayout(KELVORAXE_JOURNEYS_DIR "/gallery/Gallery.json");
        // The helpers and `report` use the layout without a check, so nothing may be wired when it
        // failed to load.
        if (!layout_) return false;
        // Centres the layout across the scene: a width of 1000 with a layout of 800 puts it at
        // 100.
        addChild(WidgetLayer::create())->addChildAt(layout_, {(width() - layout_->width()) / 2, 0});
        wireControls();
        fillList();
        addTable();
        addLooseControls();
        return true;
    }

private:
    void report(std::string text) { layout_->setText("status", std::move(text)); }

    void wireControls() {
        for (const char* tab : {"tab0", "tab1"}) {
            // Both tabs are set at each tap, so one is focused at a time: a tap on tab1 unfocuses
            // tab0 and focuses tab1.
            layout_->onTap(tab, [this](Widget* chosen) {
                for (const char* other : {"tab0", "tab1"}) layout_->focus(other, chosen->name() == other);
            });
        }
        // The tap itself reports nothing; "Risen" appears only once `play` calls back.
        layout_->onTap("buy", [this] { layout_->play("rise", [this] { report("Risen"); }); });
        layout_->find<Slider>("slider")->onChange([this](int percent) { layout_->setPercent("bar", percent); });
        layout_->find<TextField>("password")->onEnd([this](const std::string& text) { report("Secret " + text); });
        layout_->find<PageView>("pages")->onPage([this](int page) { report(fmt::format("Turned to {}", page)); });
    }

    void fillList() {
        for (int index = 0; index < kListRows; ++index) {
            // Each row is a copy with a name of its own, while its inner widgets keep the
            // template's names and are therefore looked up through the row. Visibility is set
            // here, so the template itself can stay hidden.
            Widget* row = layout_->find("rowTemplate")->clone();
            row->setName(fmt::format("row{}", index));
            row->setVisible(true);
            row->setText("name", fmt::format("Reward {}", index));
            // The index is captured by value, since the loop's variable is gone by the time of a
            // tap; row 3 reports "Took 3".
            row->onTap("take", [this, index] { report(fmt::format("Took {}", index)); });
            layout_->find<ListView>("list")->addChild(row);
        }
    }

    void addTable() {
        const auto fill = [](TableCell* cell, int index) {
            cell->setPicture("row.png");
            cell->addChildAt(Label::create(fmt::format("Letter {}", index)), cell->size().centre());
        };
        auto* table = TableView::create({280, 310}, {{280, 56}, [] { return kTableRows; }, fill});
        table->setName("table");
        table->setTouchPriority(kAboveTheLayer);
        // The unlit picture is the same one that `fill` gives a cell, so a cell looks as before
        // once the highlight ends.
        table->onHighlight([](TableCell* cell, bool lit) { cell->setPicture(lit ? "row_s.png" : "row.png"); });
        table->onCellTapped([this](TableCell* cell) { report(fmt::format("Opened {}", cell->index())); });
        layout_->addChildAt(table, {640, 250});
    }

    /// Those that need no widget layer.
    void addLooseControls() {
        auto* box = layout_->addChildAt(EditBox::create({280, 48}, "field.png", kAboveTheLayer), {178, 266});
        box->setName("editBox");
        box->setPlaceholder("Your name");
        box->setMaxLength(7);
        box->onEnd([this](const std::string& text) { report("Hello " + text); });

        // The page is read at each press, so the turn starts from wherever the pages stand by
        // then.
        auto* item = MenuItem::create(ImageView::create("right.png"), ImageView::create("right_p.png"), [this] {
            auto* pages = layout_->find<PageView>("pages");
            pages->turnTo(pages->currentPage() + 1);
        });
        item->setName("menuItem");
        layout_->addChildAt(Menu::create({item}), {670, 212});

        auto* figure = layout_->find<Armature>("figure");
        figure->onComplete([this] { report("Bloomed"); });
        // The press only starts the animation; the status changes when the figure calls
        // `onComplete`.
        auto* control = ControlButton::create("button_red.png", kAboveTheLayer, [figure] { figure->play("bloom"); });
        control->setName("controlButton");
        control->setText("Bloom");
        control->setSize({284, 44});
        layout_->addChildAt(control, {178, 213});
    }

    // Null until `init` has loaded the layout.
    Layout* layout_ = nullptr;
};

// Built before main runs, which enters "widgets" in the register of test scenes; each call of the
// function makes a new gallery.
const TestScene kGallery("widgets", "", [] { return make<WidgetGallery>(); });

}  // namespace
}  // namespace drive
