#include "engine/ui/ScrollView.h"

namespace kx::ui {
namespace {

constexpr float kPageTurnSeconds = 0.3f;
constexpr float kPageTurnWay = 60;  // A shorter swipe springs back.

}  // namespace

class ScrollView::Content : public Panel {
public:
    explicit Content(ScrollView* view) : view_(view) {}

    void arrange() override {
        if (view_) view_->fitContent();
    }
    using Panel::naturalSize;

private:
    WeakRef<ScrollView> view_;
};

ScrollView::ScrollView()
    : content_(make<Content>(this)), motion_(this, [this] { content_->setPosition(motion_.offset()); }) {
    setClipsChildren(true);
    setTouchable(true);
}

bool ScrollView::init() {
    Panel::addChild(content_);
    return Panel::init();
}

void ScrollView::setInnerSize(Size size) {
    wantedInnerSize_ = size;
    fitContent();
}

void ScrollView::fitContent() {
    const Size wanted =
        content_->flow() == Flow::Free ? wantedInnerSize_ : static_cast<Content&>(*content_).naturalSize();
    content_->setSize({std::max(wanted.width, width()), std::max(wanted.height, height())});
    content_->Panel::arrange();
    motion_.setSizes(size(), content_->size());
}

void ScrollView::onSizeChanged() {
    Panel::onSizeChanged();
    fitContent();
}

void ScrollView::scrollTo(float distance, float seconds) {
    motion_.scrollTo(motion_.start() + (axis() == Axis::Vertical ? distance : -distance), seconds);
}

bool ScrollView::scrollWith(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began) {
        motion_.grab(toLocal(touch.location));
    } else if (phase == TouchPhase::Moved) {
        motion_.follow(toLocal(touch.location));
    } else {
        motion_.release();
    }
    return motion_.hasDragged();
}

Widget* ScrollView::copyScrollingTo(ScrollView* copy) const {
    copy->setAxis(axis());
    copy->setBounce(motion_.bounces());
    copy->wantedInnerSize_ = wantedInnerSize_;
    copy->content_->setFlow(content_->flow(), content_->gap());
    return copyLookTo(copy);
}

bool ListView::init() {
    setAxis(Axis::Vertical);
    return ScrollView::init();
}

void ListView::setAxis(Axis axis) {
    content()->setFlow(axis == Axis::Vertical ? Flow::Column : Flow::Row, content()->gap());
    ScrollView::setAxis(axis);
}

bool PageView::init() {
    setAxis(Axis::Horizontal);
    return ScrollView::init();
}

Widget* PageView::page(int index) const {
    return index >= 0 && index < pageCount() ? dynamic_cast<Widget*>(items()[index]) : nullptr;
}

float PageView::choose(int index) {
    current_ = index;
    current_ = currentPage();
    return -width() * static_cast<float>(current_);
}

void PageView::turnTo(int index) {
    motion().scrollTo(choose(index), kPageTurnSeconds, [this] {
        if (const auto handler = turned_) handler(currentPage());
    });
}

void PageView::jumpTo(int index) {
    motion().scrollTo(choose(index));
}

void PageView::fitContent() {
    for (Node* page : items()) page->setSize(size());
    ListView::fitContent();
}

bool PageView::scrollWith(TouchPhase phase, const Touch& touch) {
    const bool dragged = ListView::scrollWith(phase, touch);
    if (phase != TouchPhase::Ended) return dragged;
    const float way = dragged ? toLocal(touch.location).x - toLocal(touch.start).x : 0;
    const int turn = std::abs(way) < std::min(kPageTurnWay, width() / 2) ? 0 : way < 0 ? 1 : -1;
    const bool wasTurning = motion().offset().x != choose(current_);
    if (dragged || wasTurning) turnTo(currentPage() + turn);
    return dragged;
}

}  // namespace kx::ui
