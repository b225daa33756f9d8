/*
 * Keeps the settings as one JSON object in memory, read from disk on first use and written back
 * only by flush. Every access takes the store's mutex, including the disk work of loading and
 * flushing, so other threads wait meanwhile.
 */
#include "engine/io/Settings.h"

#include <json/json.h>

#include <mutex>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/Singleton.h"
#include "engine/io/Files.h"

namespace kx::Settings {
namespace {

struct Store {
    std::mutex mutex;
    // Empty until the first access, and again after a reload.
    std::optional<Json::Value> values;
    std::string path;
    bool changed = false;

    // The caller holds the mutex. The path is fixed here, so the writable folder must be set
    // before the first access; a later change counts only after a reload.
    Json::Value& loaded() {
        if (!values) {
            path = Files::writablePath() + "settings.json";
            values = readFile();
        }
        return *values;
    }

    Json::Value readFile() const {
        const auto text = Files::read(path);
        // A missing file is normal, as on a first start, and is not logged.
        if (!text) return Json::objectValue;
        try {
            Json::Value parsed;
            if (Json::Reader().parse(*text, parsed) && parsed.isObject()) return parsed;
        } catch (const Json::Exception&) {
            // Nested too deeply: as unreadable as any other damage.
        }
        logLine("Settings file %s is damaged; using the defaults", path.c_str());
        return Json::objectValue;
    }
};

Json::Value get(std::string_view key) {
    auto& store = singleton<Store>();
    const std::scoped_lock lock(store.mutex);
    // Returns a copy, which stays valid after the lock is released; an absent key gives null.
    return store.loaded().get(std::string(key), Json::nullValue);
}

void set(std::string_view key, const Json::Value& value) {
    auto& store = singleton<Store>();
    const std::scoped_lock lock(store.mutex);
    // A new key starts as null, which differs from any number, flag or text, so even storing 0 or
    // false counts as a change.
    Json::Value& slot = store.loaded()[std::string(key)];
    // Combined with the old flag: storing an equal value must not hide an earlier change that is
    // still unsaved.
    store.changed |= slot != value;
    slot = value;
}

}  // namespace

int getInt(std::string_view key, int fallback) {
    const Json::Value value = get(key);
    // A value of another type, such as the text "5", gives the fallback and is not converted.
    return value.isInt() ? value.asInt() : fallback;
}

bool getBool(std::string_view key, bool fallback) {
    const Json::Value value = get(key);
    return value.isBool() ? value.asBool() : fallback;
}

std::string getText(std::string_view key, std::string_view fallback) {
    const Json::Value value = get(key);
    return value.isString() ? value.asString() : std::string(fallback);
}

void setInt(std::string_view key, int value) {
    set(key, value);
}

void setBool(std::string_view key, bool value) {
    set(key, value);
}

void setText(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

std::string describe(std::string_view key) {
    const Json::Value value = get(key);
    // Numbers and flags become text here; objects, arrays and absent keys give an empty one.
    return value.isConvertibleTo(Json::stringValue) ? value.asString() : std::string();
}

bool flush() {
    auto& store = singleton<Store>();
    const std::scoped_lock lock(store.mutex);
    // A failed write is tried again with the next change, not in every frame.
    if (!std::exchange(store.changed, false)) return true;
    Json::StreamWriterBuilder style;
    style["emitUTF8"] = true;
    // The flag is raised only after loading, so values and path are both set when this line is
    // reached.
    if (Files::writeAtomically(store.path, Json::writeString(style, *store.values) + '\n')) return true;
    logLine("Cannot write the settings file %s", store.path.c_str());
    return false;
}

void reload() {
    auto& store = singleton<Store>();
    const std::scoped_lock lock(store.mutex);
    // Unsaved changes are dropped; the next access reads the file again.
    store.values.reset();
    store.changed = false;
}

}  // namespace kx::Settings
