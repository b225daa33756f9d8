/*
 * Checks which widget gets a touch, when a touch counts as a tap, and what a handler may do
 * meanwhile. Several tests stack widgets on one point, so the names that come back show who won
 * and in which order. Where a finger has to stay down, or a second one joins, the test calls the
 * dispatcher's began, moved and ended itself instead of tap.
 */
#include "engine/ui/Menu.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/WidgetStage.h"

namespace kx::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using WidgetTouchTest = WidgetStage;

TEST_F(WidgetTouchTest, TheTopmostReachableWidgetTakesTheTouch) {
    Layout* layout = show(R"({"styles": {"b": {"button": "", "at": [100, 100], "size": [80, 80]}}, "children": [
        {"like": "b", "name": "raised", "z": 5, "opacity": 0}, {"like": "b", "name": "first"},
        {"like": "b", "name": "last"}, {"like": "b", "name": "untouchable", "z": 9, "touch": false},
        {"z": 9, "hidden": true, "children": [{"like": "b", "name": "hidden"}]},
        {"z": 9, "size": [70, 70], "clip": true, "children": [{"like": "b", "name": "clipped"}]}]})");
    layout->find("raised")->setBright(false);

    // Each button covers 60 to 140 both ways. The clipping panel ends at 70, so its button can be
    // hit at 65 but not at 100.
    EXPECT_EQ(layer_->widgetAt({65, 65})->name(), "clipped");
    // Neither an opacity of 0 nor setBright(false) keeps "raised" from being hit. At equal z the
    // later sibling is on top, and removing each hit uncovers the next.
    for (const char* expected : {"raised", "last", "first"}) {
        Widget* hit = layer_->widgetAt({100, 100});
        ASSERT_EQ(hit->name(), expected);
        hit->removeFromParent();
    }
    touches().began(0, {100, 100});
    EXPECT_THAT(touches().claimersOf(0), IsEmpty());
}

TEST_F(WidgetTouchTest, OnlyALiftInsideIsATap) {
    Layout* layout = show(R"({"children": [
        {"button": "a", "at": [100, 100], "pic": "small.png", "pressed": "large.png"},
        {"button": "b", "at": [300, 100], "pic": "small.png"}]})");
    Widget* a = layout->find("a");
    std::vector<TouchPhase> phases;
    a->onTouch([&](Widget*, TouchPhase phase) { phases.push_back(phase); });
    for (const char* name : {"a", "b"}) layout->onTap(name, noteTap());

    touches().began(0, {100, 100});
    EXPECT_EQ(a->displayedPicture(), "ui/large.png");
    touches().moved(0, {200, 100});
    EXPECT_EQ(a->displayedPicture(), "ui/small.png");
    touches().ended(0, {200, 100});
    EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Cancelled));

    touches().began(0, {100, 100});
    a->setEnabled(false);
    touches().ended(0, {100, 100});
    a->setEnabled(true);
    EXPECT_THAT(taps_, IsEmpty());

    touches().began(0, {100, 100});
    // The press on b takes over from the one on a, so only b is tapped although both fingers lift
    // inside.
    touches().began(1, {300, 100});
    touches().ended(0, {100, 100});
    touches().ended(1, {300, 100});
    EXPECT_THAT(taps_, ElementsAre("b"));
}

TEST_F(WidgetTouchTest, AHandlerMayRemoveItsWholeScreen) {
    const WeakRef<Layout> layout = show(R"({"children": [{"list": "", "size": [200, 200], "children": [
        {"button": "close", "size": [200, 200]}]}]})");
    runFor(0.02f);
    layout->onTap("close", [this](Widget* sender) {
        layer_->removeAllChildren();
        // Drops the very handler that is running. The next line still uses the sender and the
        // captured this, so both widget and handler have to outlive their removal until the call
        // returns.
        sender->onTap(nullptr);
        taps_.push_back(sender->name());
    });
    tap({100, 100});
    runFor(0.1f);
    EXPECT_THAT(taps_, ElementsAre("close"));
    EXPECT_EQ(layout.get(), nullptr);
}

TEST_F(WidgetTouchTest, MenusAndControlButtonsGoByTheirOwnPriority) {
    const auto look = [] { return ImageView::create("large.png"); };
    Node* disabled = look();
    MenuItem* item = MenuItem::create(look(), look(), disabled, noteTap());
    item->setName("item");
    layer_->addChildAt(Menu::create({item}), {100, 100});
    auto* control = layer_->addChildAt(ControlButton::create("large.png", -100, noteTap()), {100, 100});
    control->setName("control");

    tap({100, 100});
    // At -100 the menu's item took the tap, although the control was added later on the same spot;
    // at -200 the control comes first, since lower priorities are asked earlier.
    control->setTouchPriority(-200);
    tap({100, 100});
    control->setVisible(false);
    item->setEnabled(false);
    tap({100, 100});
    EXPECT_THAT(taps_, ElementsAre("item", "control"));
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_EQ(disabled->worldBounds(), item->worldBounds());
}

TEST_F(WidgetTouchTest, ASliderFollowsTheFingerBeyondItsEnds) {
    auto* slider = show(R"({"children": [{"slider": "s", "at": [300, 100], "size": [200, 20]}]})")->find<Slider>("s");
    std::vector<int> heard;
    slider->onChange([&](int percent) { heard.push_back(percent); });
    slider->setPercent(10);

    // The slider spans x 200 to 400, so 250 is 25 percent. The setPercent above was not heard, and
    // -50 stays at 0 and is not heard again.
    touches().began(0, {250, 100});
    for (const int x : {0, -50, 900}) touches().moved(0, {x, 300});
    EXPECT_THAT(heard, ElementsAre(25, 0, 100));
}

TEST_F(WidgetTouchTest, AnEditCountsCharactersAndEndsBeforeTheNextTapIsHandled) {
    show(R"({"children": [{"button": "send", "at": [500, 100], "size": [80, 40]}]})")->onTap("send", noteTap());
    auto* box = layer_->addChildAt(EditBox::create({200, 40}, "small.png", -1000), {200, 100});
    box->setMaxLength(4);
    box->onEnd([this](const std::string& text) { taps_.push_back(text); });

    tap({200, 100});
    // The line break is dropped, and the limit of 4 keeps the letter and three Chinese characters;
    // the deletion takes one of those. Three characters remain, shown as three stars, though they
    // are 7 bytes of UTF-8.
    TextInput::instance().insertText("a\n龙骑士王");
    TextInput::instance().deleteBackward();
    box->setPassword(true);
    EXPECT_EQ(box->displayedText(), "***");
    tap({500, 100});
    EXPECT_THAT(taps_, ElementsAre("a龙骑", "send"));

    tap({200, 100});
    box->removeFromParent();
    EXPECT_EQ(TextInput::instance().receiver(), nullptr);
}

}  // namespace
}  // namespace kx::ui
