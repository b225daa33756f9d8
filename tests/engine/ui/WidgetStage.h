// A running scene with one widget layer, a folder of resources and a finger.
#pragma once

#include <gmock/gmock.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/Document.h"
#include "engine/ui/Widgets.h"
#include "tests/support/EmptyStage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

namespace kx::ui {

// Gives a test a scene that is already showing and helpers that act as the finger. Time passes
// only in runFor, which drag calls and tap does not, so a test decides how many frames lie between
// a touch and its check.
class WidgetStage : public testing::Test {
protected:
    WidgetStage() {
        Files::setSearchPaths({folder_.path() + "/"});
        std::filesystem::create_directory(folder_.path() + "/fonts");
        std::filesystem::create_symlink("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
                                        folder_.path() + "/fonts/DroidSansFallback.ttf");
        std::filesystem::create_directory(folder_.path() + "/ui");
        // The pixel counts are width times height, 40 x 20 = 800 and 90 x 60 = 5400; tests rely on
        // these sizes to know what a point hits.
        Image{40, 20, std::vector<Color>(800)}.savePng(folder_.path() + "/ui/small.png");
        Image{90, 60, std::vector<Color>(5400)}.savePng(folder_.path() + "/ui/large.png");
        theme().pictureFolders = {"ui/"};

        Scene* scene = Scene::create();
        layer_ = scene->addChild(WidgetLayer::create());
        Director::instance().showScene(scene);
        runFor(0.02f);
    }
    ~WidgetStage() override {
        support::emptyStage();
        // Its pictures are of its own folder, which goes with it.
        layer_ = nullptr;
        // Objects in the pool may still hold pictures, so it drains before the caches are purged.
        AutoreleasePool::current().drain();
        Director::instance().purgeCaches();
    }

    std::string write(const std::string& name, std::string_view text) {
        Files::writeAtomically(folder_.path() + "/ui/" + name, text);
        // Every show writes the same Test.json, so a copy read earlier has to be dropped or the
        // old layout could come back.
        Document::forget("ui/" + name);
        return "ui/" + name;
    }
    Layout* show(std::string_view json) { return layer_->addChild(loadLayout(write("Test.json", json))); }

    static void runFor(float seconds) {
        // Rounds to whole frames of 0.02 seconds: 0.3 gives 15, and less than 0.01 gives none.
        for (int frame = 0; frame < std::lround(seconds * 50); ++frame) {
            Director::instance().frame(0.02f, Painting::WithoutRasterising);
        }
    }
    static TouchDispatcher& touches() { return TouchDispatcher::instance(); }
    static void tap(Vec2 point) {
        touches().began(0, point);
        touches().ended(0, point);
    }
    /// The finger rests before it lifts, unless it flings.
    static void drag(Vec2 from, Vec2 by, bool flings = false) {
        constexpr int kSteps = 10;
        touches().began(0, from);
        for (int step = 1; step <= kSteps; ++step) {
            // One step per frame: a drag of 200 moves 20 at a time and takes 0.2 seconds.
            touches().moved(0, from + by * static_cast<float>(step) / kSteps);
            runFor(0.02f);
        }
        if (!flings) runFor(0.3f);
        touches().ended(0, from + by);
    }

    /// Records the names of the widgets that are tapped.
    TapHandler noteTap() {
        return [this](Widget* sender) { taps_.push_back(sender->name()); };
    }

    // Declared first and so destroyed last, after the other members.
    support::TemporaryFolder folder_;
    support::LogCapture log_;
    Ref<WidgetLayer> layer_;
    std::vector<std::string> taps_;
};

}  // namespace kx::ui
