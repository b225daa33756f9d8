// What journeys can say. Any file below tests/driver/ adds to it by defining a constant of one of these types:
//
//     const Step kOpenShop("open shop", "[TAB]", [](Words& words) { ... });
#pragma once

#include <functional>
#include <map>

#include "tests/driver/script/Words.h"

namespace kx {
class Scene;
}

namespace drive {

class Stage;

/// A named action; `Kind` keeps the registers apart.
template <class Kind, class Signature>
class Phrase {
public:
    Phrase(const std::string& name, std::string parameters, std::function<Signature> action)
        : action(std::move(action)), parameters(std::move(parameters)) {
        if (!all().emplace(name, this).second) throw Fatal("\"" + name + "\" is defined twice");
    }

    /// Takes the longest name with which the words begin; null when there is none.
    static const Phrase* take(Words& words) {
        for (auto entry = all().rbegin(); entry != all().rend(); ++entry) {
            if (words.accept(entry->first)) return entry->second;
        }
        return nullptr;
    }

    static std::map<std::string, const Phrase*>& all() {
        static std::map<std::string, const Phrase*> phrases;
        return phrases;
    }

    std::function<Signature> action;
    std::string parameters;
};

/// Runs in the current client's process, between frames, with the whole game within reach (client/Client.h).
using Step = Phrase<struct StepKind, void(Words&)>;
/// Follows "expect" or "wait until". Runs in the client's process, once a frame until it no longer calls `fail`.
using Expectation = Phrase<struct ExpectationKind, void(Words&)>;
/// Runs in the driver's own process, where the server is (stage/Stage.h).
using StageStep = Phrase<struct StageKind, void(Stage&, Words&)>;
/// What "scene NAME" shows in place of the game.
using TestScene = Phrase<struct SceneKind, kx::Scene*()>;

}  // namespace drive
