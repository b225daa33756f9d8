// Scrolling the longest chat history that the chat window shows, and a full friend list; each frame drawn and finished.
#include <benchmark/benchmark.h>
#include <json/value.h>

#include "bench/TextureBytes.h"
#include "core/net/ResponseData.h"
#include "core/player/RoleProfile.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/BattleRig.h"
#include "tests/support/GlWindow.h"
#include "ui/kit/GameTheme.h"
#include "ui/kit/UserControl.h"
#include "ui/social/chat/ChatLayer.h"
#include "ui/social/friends/UIFriend.h"

namespace kx {
namespace {

constexpr int kChatLines = 100;  // All that the chat window keeps on show.
constexpr int kFriends = 50;     // The most that the highest VIP level allows.
constexpr float kStepPerFrame = 9;

/// Lines of one and of several rows, Latin and Chinese, on every channel.
void fillChatHistory() {
    std::vector<ObjChatMessage>& history = currentRole().chatMessages;
    history.clear();
    for (int line = 0; line < kChatLines; ++line) {
        std::string text =
            line % 3 == 0 ? "集合！今晚八点在城门口打首领，带上药水。" : "Who wants to clear the seal trial?";
        if (line % 4 == 0) text += " Bring potions and a healer, the second boss hits hard.";
        history.push_back({.channel = line % 4,
                           .pid = std::to_string(line),
                           .text = text,
                           .senderName = "Walker" + std::to_string(line)});
    }
}

Json::Value fullFriendList() {
    Json::Value reply;
    Json::Value& friends = reply["friendArray"];
    for (int id = 1; id <= kFriends; ++id) {
        Json::Value& entry = friends.append(Json::objectValue);
        entry["n"] = "Friend" + std::to_string(id);
        entry["l"] = 1 + id % 30;
        entry["rtp"] = 1 + id % 3;
        entry["r"] = 100 + id;
        entry["f"] = id % 2;
        entry["ol"] = id % 3 == 0 ? 1 : 0;
    }
    return reply;
}

/// A window on a scene of its own, whose list goes from one end to the other and back.
class ScrollingWindow {
public:
    /// `open` runs once the tables are loaded.
    ScrollingWindow(const std::function<Node*()>& open, std::string_view list) {
        const AutoreleasePool pool;
        applyTheme();
        UserControl::ShareUserControl().initialize();
        scene_ = Scene::create();
        Director::instance().showScene(scene_);
        Node* window = scene_->addChild(open());
        window->stopAllActions();
        window->setScale(1);
        frame();
        list_ = dynamic_cast<ui::ScrollView*>(window->nodeNamed(list));
    }
    ~ScrollingWindow() { scene_->removeAllChildren(); }

    ScrollingWindow(const ScrollingWindow&) = delete;
    ScrollingWindow& operator=(const ScrollingWindow&) = delete;

    void scroll(benchmark::State& state) {
        if (!list_) return state.SkipWithError("the window has no list to scroll");
        const float length = list_->innerSize().height - list_->height();
        if (length <= 0) return state.SkipWithError("the list fits its window");
        float distance = 0;
        float step = kStepPerFrame;
        for (auto _ : state) {
            const AutoreleasePool pool;
            if (distance + step < 0 || distance + step > length) step = -step;
            list_->scrollTo(distance += step);
            frame();
        }
        state.counters["rows"] = static_cast<double>(list_->content()->children().size());
        bench::countTextureBytes(state);
    }

private:
    void frame() const {
        Director::instance().frame(1.0f / 60);
        support::GlWindow::finish();
    }

    support::GlWindow window_;
    support::BattleRig tables_;
    Ref<Scene> scene_;
    ui::ScrollView* list_ = nullptr;
};

void scrollChat(benchmark::State& state) {
    ScrollingWindow window(
        [] {
            fillChatHistory();
            return ChatLayer::create();
        },
        "chatUIListViewEx");
    window.scroll(state);
}

void scrollFriends(benchmark::State& state) {
    ScrollingWindow window(UIFriend::create, "Scrollview");
    postNotification("GetFriendsInfo", ResponseData::create(ResultCode::kSuccess, "GetFriendsInfo", fullFriendList()));
    window.scroll(state);
}

BENCHMARK(scrollChat)->Name("Chat/scroll_100")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(scrollFriends)->Name("Friends/scroll_50")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kx
