/*
 * Drags, swipes and taps lists, pages and tables with a simulated finger, then checks where their
 * content lies and which widgets were tapped. Content keeps moving after the finger lifts, so a
 * check of a resting place first runs some frames. The y axis points up: a vertical list starts at
 * its upper edge, and an upward drag brings later rows into view.
 */
#include "engine/ui/TableView.h"
#include "tests/engine/ui/WidgetStage.h"

namespace kx::ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ScrollingTest = WidgetStage;

TEST_F(ScrollingTest, ADragScrollsAListInsteadOfTappingItsRow) {
    auto* list = show(R"({"children": [{"list": "list", "size": [200, 300], "children": [
        {"button": "row{i}", "size": [200, 100], "repeat": 10}]}]})")
                     ->find<ListView>("list");
    for (Node* row : list->items()) list->onTap(row->name(), noteTap());

    // Four units of movement still make a tap, the "row0" expected below; the drag of 200 makes
    // none.
    drag({100, 250}, {0, 4});
    drag({100, 50}, {0, 200});
    runFor(1);
    // Two rows of 100 have passed, so the tap at 250 finds row2; 350 is above the list, which ends
    // at 300.
    EXPECT_EQ(list->scrolled(), 200);
    tap({100, 250});
    tap({100, 350});
    EXPECT_THAT(taps_, ElementsAre("row0", "row2"));

    drag({100, 50}, {0, 100}, true);
    runFor(2);
    // The drag alone would end at 200 + 100 = 300; the rest is momentum.
    EXPECT_GT(list->scrolled(), 350);
}

TEST_F(ScrollingTest, ContentComesToRestWithinItsEnds) {
    auto* list = layer_->addChild(ListView::create({200, 300}));
    const Node* first = list->addChild(Panel::create({200, 100}));
    drag({100, 100}, {0, 100});
    EXPECT_GT(first->worldBounds().top(), 300);
    runFor(1);
    EXPECT_EQ(first->worldBounds().top(), 300);

    list->setBounce(false);
    drag({100, 200}, {0, -100});
    EXPECT_EQ(first->worldBounds().top(), 300);

    // Eight rows are 800 tall: the first keeps its place while the others join below it, and the
    // end is 800 - 300 = 500 away.
    for (int row = 0; row < 7; ++row) list->addChild(Panel::create({200, 100}));
    EXPECT_EQ(first->worldBounds().top(), 300);
    list->scrollToEnd(0.5f);
    runFor(1);
    EXPECT_EQ(list->items().back()->worldBounds().y, 0);
    list->removeAllChildren();
    EXPECT_EQ(list->scrolled(), 0);
}

TEST_F(ScrollingTest, PagesTurnBySwipeAndByCode) {
    auto* pages = layer_->addChild(PageView::create({400, 200}));
    for (int page = 0; page < 3; ++page) pages->addPage();
    std::vector<int> restedOn;
    pages->onPage([&](int page) {
        restedOn.push_back(page);
        EXPECT_EQ(pages->page(page)->worldBounds(), pages->worldBounds());
    });

    // A swipe of 30 is too short and reports page 0 again; the third one of -150 has no page to go
    // to and repeats 2.
    for (const int way : {-30, -150, -150, -150, 150}) {
        drag({200, 100}, {way, 0});
        runFor(1);
    }
    pages->turnTo(-1);
    runFor(0.1f);
    tap({200, 100});
    runFor(1);
    pages->setTouchable(false);
    drag({200, 100}, {-150, 0});
    runFor(1);
    EXPECT_THAT(restedOn, ElementsAre(0, 1, 2, 2, 1, 0));
}

TEST_F(ScrollingTest, ATableReusesItsCellsAndKeepsItsPlaceOnReload) {
    for (const Axis axis : {Axis::Vertical, Axis::Horizontal}) {
        int rows = 500;
        int built = 0;
        const Size cell = axis == Axis::Vertical ? Size{300, 100} : Size{100, 300};
        const auto fill = [](TableCell* row, int index) { row->setNumber("number", index); };
        const auto build = [&](TableCell* row) {
            row->addChild(Label::create())->setName("number");
            ++built;
        };
        auto* table = layer_->addChild(TableView::create({300, 300}, {cell, [&] { return rows; }, fill, build}, axis));
        const auto tappedAtStart = [&] {
            std::string text;
            table->onCellTapped([&](TableCell* row) { text = row->find("number")->displayedText(); });
            // This point is in the first cell in view on either axis: the top row at y 200 to 300,
            // or the left column at x 0 to 100.
            tap({50, 250});
            return text;
        };

        EXPECT_EQ(tappedAtStart(), "0");
        table->scrollToCell(400, 0.5f);
        runFor(1);
        rows = 450;
        table->reload();
        EXPECT_EQ(tappedAtStart(), "400");
        // Three cells fill the 300 units, and a fourth shows while the outer ones are cut by the
        // edges.
        EXPECT_LE(built, 4);
        rows = 2;
        table->reload();
        EXPECT_EQ(tappedAtStart(), "0");
        rows = 0;
        table->reload();
        EXPECT_EQ(tappedAtStart(), "");
        table->removeFromParent();
    }
}

TEST_F(ScrollingTest, DraggingATableTapsNeitherItsCellNorTheButtonInIt) {
    const auto fill = [this](TableCell* cell, int index) {
        auto* button = cell->addChildAt(Button::create("large.png"), {100, 50});
        button->setName("button" + std::to_string(index));
        button->onTap(noteTap());
    };
    auto* table = layer_->addChild(TableView::create({200, 250}, {{200, 100}, [] { return 9; }, fill}));
    table->setTouchPriority(-1);
    table->onCellTapped(noteTap());
    int lit = 0;
    table->onHighlight([&](TableCell*, bool on) { lit += on ? 1 : -1; });

    drag({100, 100}, {0, 100});
    runFor(1);
    // After the drag of 100, cell1 fills y 150 to 250 and cell0 lies above the table's edge, where
    // a tap must not reach it.
    tap({100, 260});
    EXPECT_THAT(taps_, IsEmpty());
    tap({100, 200});
    EXPECT_THAT(taps_, ElementsAre("cell1", "button1"));
    EXPECT_EQ(lit, 0);
}

}  // namespace
}  // namespace kx::ui
