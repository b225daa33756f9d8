/*
 * Builds widgets from JSON layouts and checks their places, texts, pictures, animations and
 * complaints. Each test shows a layout on the stage, finds widgets by name and moves time on with
 * runFor(). Mistakes are reported through the log, so tests that should have none also check that
 * it stayed empty.
 */
#include "engine/ui/Armature.h"
#include "engine/ui/TextField.h"
#include "tests/engine/ui/WidgetStage.h"

namespace kx::ui {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using LayoutTest = WidgetStage;

TEST_F(LayoutTest, PanelsPlaceChildrenFromTheirCornerAndOtherWidgetsFromTheirAnchor) {
    Layout* layout = show(R"({"children": [
        {"panel": "box", "at": [200, 100], "size": [100, 50], "anchor": "centre", "children": [{"image": "inBox"}]},
        {"image": "frame", "pic": "large.png", "at": ["50%", "100%-40"], "children": [
            {"image": "centred"}, {"image": "corner", "at": ["100%", "0%"]}]}]})");

    // The panel's centre is at 200,100, so its lower left corner, where children count from, is 50
    // and 25 less: 150,75.
    EXPECT_EQ(layout->find("inBox")->worldPosition(), Vec2(150, 75));
    // An image's children count from its anchor, here the centre at 480,600. The percentages of
    // "corner" are of the 90 by 60 picture and lead to its lower right, 45 right and 30 down.
    EXPECT_EQ(layout->find("centred")->worldPosition(), Vec2(480, 600));
    EXPECT_EQ(layout->find("corner")->worldPosition(), Vec2(525, 570));
    EXPECT_EQ(layout->find("frame")->rendererNode()->toWorld({}), Vec2(435, 570));
    // The node that draws the picture does not come between a widget and its children.
    EXPECT_EQ(layout->find("centred")->parent()->parent(), layout);
    EXPECT_THAT(log_.lines(), IsEmpty());
}

TEST_F(LayoutTest, StylesVariablesAndRepeatsExpand) {
    theme().translate = [](const std::string& key) { return "<" + key + ">"; };
    // Written before the layout is shown, so that the layout can use the style "gold".
    write("Styles.json", R"({"styles": {"gold": {"color": "gold", "font": 30}}})");
    Layout* layout = show(R"({
        "styles": {"row": {"image": "row{i}", "with": {"pic": "small"}, "pic": "{pic}.png", "children": [
            {"label": "name{i}", "like": "gold", "font": 18, "text": "{i}: ${i}"}]}},
        "children": [
            {"like": "row", "at": [10, 500], "repeat": 3, "from": 1, "columns": 2, "step": [100, -50]},
            {"like": "row", "with": {"i": "X", "pic": "large"}, "children": [{"label": "extra"}]},
            {"label": "{n}", "each": [{"n": "a", "t": 7}, {"n": "b", "t": 8}], "tag": "{t}", "key": "tab.{n}"}]})");

    // Counting from 1 in two columns, row1 and row2 share a line and row3 starts the next, one
    // step of -50 lower.
    EXPECT_EQ(layout->find("row2")->position(), Vec2(110, 500));
    EXPECT_EQ(layout->find("row3")->position(), Vec2(10, 450));
    EXPECT_EQ(layout->find("row3")->displayedPicture(), "ui/small.png");
    // The values given where a style is used replace the style's own, so "pic" is "large" here.
    EXPECT_EQ(layout->find("rowX")->displayedPicture(), "ui/large.png");
    // The widget's own child is added to the style's label and does not replace it.
    EXPECT_EQ(layout->find("rowX")->children().size(), 2u);
    const Label* name = layout->find<Label>("name2");
    // A brace after a dollar sign is left as it stands, so only the first {i} is filled in.
    EXPECT_EQ(name->text(), "2: ${i}");
    EXPECT_EQ(name->color(), palette::kGold);
    // The size written on the label wins over the 30 of "gold", while the colour still comes from
    // there.
    EXPECT_EQ(name->style().fontSize, 18);
    EXPECT_EQ(layout->findByTag<Label>(8)->text(), "<tab.b>");
    EXPECT_THAT(log_.lines(), IsEmpty());
}

TEST_F(LayoutTest, EveryMistakeIsOneLogLineAndNoCrash) {
    // Where the structure cannot be read, nothing loads. A wrong key, colour, style or picture
    // costs a line in the log, but the layout still appears.
    const struct {
        const char* json;
        const char* complaint;
        bool loads;
    } kMistakes[] = {
        {R"({"children": [)", "Line 1", false},
        {R"([1])", "Test.json", false},
        {R"({"children": [3]})", "Test.json", false},
        {R"({"children": [{"at": "here"}]})", "Test.json", false},
        {R"({"children": [{"at": ["half", 0]}]})", "half", false},
        {R"({"children": [{"repeat": 1000000}]})", "too many", false},
        {R"({"styles": {"a": {"children": [{"like": "a"}]}}, "like": "a"})", "contains itself", false},
        {R"({"children": [{"label": "x", "colour": "gold"}]})", "key 'colour' in label 'x'", true},
        {R"({"children": [{"label": "x", "color": "beige"}]})", "beige", true},
        {R"({"children": [{"like": "nothing"}]})", "style 'nothing'", true},
        {R"({"children": [{"pic": "absent.png"}]})", "absent.png", true},
        {R"({"children": [{"armature": "", "file": "Test.json"}]})", "contains itself", true},
    };
    for (const auto& mistake : kMistakes) {
        SCOPED_TRACE(mistake.json);
        // A capture of its own for each case, so that its one line is not left in log_ for the
        // check at the end.
        const support::LogCapture log;
        EXPECT_EQ(show(mistake.json) != nullptr, mistake.loads);
        EXPECT_THAT(log.lines(), ElementsAre(HasSubstr(mistake.complaint)));
    }
    EXPECT_EQ(loadLayout("ui/Absent.json"), nullptr);
    layer_->setText("nobody", "hello");
    EXPECT_THAT(log_.lines(), ElementsAre(HasSubstr("ui/Absent.json"), HasSubstr("nobody")));
}

TEST_F(LayoutTest, TextsAndPicturesKeepToTheRoomTheyAreGiven) {
    Layout* layout = show(R"({"children": [
        {"label": "line", "width": 80}, {"label": "box", "size": [120, 0]},
        {"image": "free", "pic": "small.png"}, {"image": "fixed", "pic": "small.png", "fit": [40, 20]}]})");
    for (const char* name : {"line", "box"}) layout->setText(name, "A rather long sentence for so small a place");
    for (const char* name : {"free", "fixed"}) layout->setPicture(name, "large.png");

    // With only a width the text is fitted into it. With a size of zero height it wraps at 120 and
    // grows as tall as it needs, more than three lines here.
    EXPECT_FLOAT_EQ(layout->find("line")->width(), 80);
    EXPECT_EQ(layout->find("box")->width(), 120);
    EXPECT_GT(layout->find("box")->height(), 3 * kDefaultFontSize);
    // Without a fit the widget takes the size of its new picture; with one it keeps the 40 by 20
    // it was given.
    EXPECT_EQ(layout->find("free")->size(), Size(90, 60));
    EXPECT_EQ(layout->find("fixed")->size(), Size(40, 20));
}

// Walks both trees together and compares each pair of nodes. The traces pile up on the way down,
// so a failure names the path to the node.
void expectAlike(const Node& copy, const Node& original) {
    SCOPED_TRACE(original.name());
    // Through references to nodes, typeid gives the actual class, so a clone that lost its kind is
    // noticed.
    EXPECT_EQ(typeid(copy), typeid(original));
    EXPECT_EQ(copy.name(), original.name());
    EXPECT_EQ(copy.bounds(), original.bounds());
    EXPECT_EQ(copy.displayedText(), original.displayedText());
    EXPECT_EQ(copy.displayedPicture(), original.displayedPicture());
    // An assertion, because the loop indexes both lists by the length of one.
    ASSERT_EQ(copy.children().size(), original.children().size());
    for (size_t i = 0; i < copy.children().size(); ++i) expectAlike(*copy.children()[i], *original.children()[i]);
}

TEST_F(LayoutTest, ACloneOfEveryKindIsAlikeAndIndependent) {
    Layout* layout = show(R"({"children": [{"panel": "row", "flow": "row", "gap": 4, "children": [
        {"label": "label", "text": "Hello there", "width": 50, "align": "left"},
        {"button": "button", "pic": "small.png", "disabled": "large.png", "enabled": false, "text": "Buy"},
        {"bar": "bar", "pic": "small.png", "size": [200, 10], "percent": 30},
        {"slider": "slider", "pic": "small.png", "percent": 70, "scale": 2},
        {"field": "field", "size": [100, 30], "password": true, "text": "abc"},
        {"scroll": "scroll", "size": [50, 50], "inner": [50, 300], "children": [{"pic": "small.png"}]},
        {"list": "list", "size": [50, 50], "gap": 5, "children": [{"pic": "large.png", "repeat": 3}]},
        {"pages": "pages", "size": [50, 50], "children": [{"repeat": 2}]}]}]})");
    Widget* original = layout->find("row");
    Widget* copy = original->clone();

    expectAlike(*copy, *original);
    // Changes the copy only; a label shared by both would change the original's text as well.
    copy->setText("button", "Sell");
    EXPECT_EQ(original->find("button")->displayedText(), "Buy");
    // The disabled state has to be cloned too, not just the look.
    EXPECT_FALSE(copy->find("button")->isTouchable());
    EXPECT_THAT(log_.lines(), IsEmpty());
}

TEST_F(LayoutTest, ActionsPlayStopAndSeek) {
    Layout* layout = show(R"({"children": [{"image": "icon"}], "actions": {
        "fold": {"tracks": {"icon": [{"t": 0, "by": [0, 0]}, {"t": 0.2, "hidden": true}, {"t": 0.4, "by": [100, 0]}]}}}})");
    Widget* icon = layout->find("icon");
    icon->setPosition({10, 5});

    // A quarter of the way to 0.4 is 25 of the 100 points, counted from the icon's own x = 10. The
    // key at 0.2 names no position and so does not disturb the movement.
    layout->seek("fold", 0.1f);
    EXPECT_EQ(icon->position(), Vec2(35, 5));
    EXPECT_TRUE(icon->isVisible());
    layout->play("fold");
    runFor(0.2f);
    layout->stop("fold");
    runFor(1);
    // Halfway is x = 60, with room for the length of a frame. The further second must not move the
    // stopped icon.
    EXPECT_NEAR(icon->x(), 60, 6);

    int finished = 0;
    layout->play("fold", [&] { ++finished; });
    runFor(1);
    // Still 10 + 100, though the icon had been left near 60: offsets count from where it was
    // placed, not from where the last run stopped.
    EXPECT_EQ(icon->position(), Vec2(110, 5));
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(finished, 1);
}

TEST_F(LayoutTest, AnArmatureReportsItsMovementsAndStartsEachFromTheRestPose) {
    Armature* tree = layer_->addChild(Armature::create(write("tree.json", R"({
        "children": [{"image": "trunk", "pic": "small.png"}],
        "movements": {
            "grow": {"tracks": {"trunk": [{"t": 0, "scale": 0}, {"t": 0.5, "scale": 3, "pic": "large.png"}]}},
            "sway": {"loop": true, "tracks": {"trunk": [{"t": 0, "rotate": 0}, {"t": 1, "rotate": 10}]}}}})")));
    const Node* trunk = tree->nodeNamed("trunk");
    int rounds = 0;
    tree->onComplete([&] {
        // The last key's picture is 90 by 60, three times as large at scale 3. The handler starts
        // the next movement while the finished one is still reporting.
        EXPECT_EQ(trunk->bounds().size(), Size(270, 180));
        tree->play("sway");
    });
    tree->onLoop([&] { ++rounds; });

    tree->play("grow");
    tree->pause();
    runFor(1);
    // The first key applies as soon as the movement is played, and the pause holds it there for
    // the whole second.
    EXPECT_EQ(trunk->scaleX(), 0);
    tree->resume();
    runFor(3);
    // Half a second of growing leaves 2.5 for swaying, which is two full rounds of one second.
    EXPECT_EQ(rounds, 2);
    // "sway" sets neither scale nor picture, so both must be back at the rest pose and not at the
    // end of "grow".
    EXPECT_EQ(trunk->size() * trunk->scaleX(), Size(40, 20));

    const WeakRef<Armature> watched = tree;
    // The handler removes the armature that is calling it, which has to survive until the call
    // returns and be gone after the frames that follow.
    tree->onLoop([&] { tree->removeFromParent(); });
    runFor(1);
    EXPECT_EQ(watched.get(), nullptr);
}

}  // namespace
}  // namespace kx::ui
