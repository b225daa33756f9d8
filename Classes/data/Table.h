// The pattern that every description table follows: a file of rows, a list of columns, a map of records.
// For the tables' own source files.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>

#include "data/JsonUtil.h"
#include "data/PropertyStruct.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"

namespace kx {

/// The parsed file. One that is missing, is not JSON or has no rows where they belong is logged and gives none.
/// `rowsMember` names the array in the root object; empty means that the root is the array.
Json::Value readRows(const std::string& path, std::string_view rowsMember = "data");

/// A table's file and the two lines logged around its loading; a null line is left out.
struct TableFile {
    const char* path;
    const char* beginLog;
    const char* endLog;
    std::string_view rowsMember = "data";
};

/// Hands every row to `read`, in file order.
void forEachRow(const TableFile& file, const std::function<void(const Json::Value& row)>& read);

/// Logs a cell that reads as 0 or empty for being of the wrong type, as a missing resource is logged: "Missing
/// number: desc/area.json row 3 "coin"", with the file and row that forEachRow() is reading on this thread.
void logMisfit(const char* expected, std::string_view key);

/// Converts the cell into the target, and logs it when it is of the wrong type.
template <class T>
void assignCell(T& target, const Json::Value& cell, std::string_view key) {
    if (const char* expected = JsonUtil::misfit<T>(cell)) logMisfit(expected, key);
    JsonUtil::assign(target, cell);
}

/// Fills one member of a record from a row. A cell that is absent leaves the member at its default.
template <class Record>
class Column {
public:
    /// A cell that is converted to the member's type.
    template <class T, class Owner>
    requires(!std::is_same_v<T, PropertyStruct>) Column(std::string_view key, T Owner::*member)
        : Column(key,
                 [member, key](Record& record, const Json::Value& cell) { assignCell(record.*member, cell, key); }) {}

    /// The eleven stats, from the cells whose keys end in the suffix.
    template <class Owner>
    Column(std::string_view suffix, PropertyStruct Owner::*member)
        : key_(suffix),
          read_([suffix, member](Record& record, const Json::Value& row) {
              record.*member = PropertyStruct::fromJson(row, suffix);
          }),
          takesRow_(true) {}

    /// A cell with a reader of its own.
    Column(std::string_view key, std::function<void(Record&, const Json::Value& cell)> read)
        : key_(key), read_(std::move(read)) {}

    void read(Record& record, const Json::Value& row) const {
        if (const Json::Value* cell = takesRow_ ? &row : JsonUtil::find(row, key_)) read_(record, *cell);
    }

private:
    std::string_view key_;
    std::function<void(Record&, const Json::Value&)> read_;
    bool takesRow_ = false;
};

/// Read in this order, so a column's own reader may use the members before it.
template <class Record>
using Columns = std::vector<Column<Record>>;

/// The suffix of a row's only set of stats.
constexpr std::string_view kPlainStats;

template <class Record>
void fillRecord(Record& record, const Columns<Record>& columns, const Json::Value& row) {
    for (const Column<Record>& column : columns) column.read(record, row);
}

template <class Record>
Record readRecord(const Columns<Record>& columns, const Json::Value& row) {
    Record record;
    fillRecord(record, columns, row);
    return record;
}

/// A column whose cell is a list of rows of another kind. `columns` must outlive it.
template <class Record, class Nested>
Column<Record> nestedRows(std::string_view key, std::vector<Nested> Record::*member, const Columns<Nested>& columns) {
    return {key, [member, &columns](Record& record, const Json::Value& cell) {
                for (const Json::Value& row : JsonUtil::elements(cell))
                    (record.*member).push_back(readRecord(columns, row));
            }};
}

/// Loads a table that is kept in file order.
template <class Record>
void loadTable(std::vector<Record>& table, const TableFile& file,
               const std::type_identity_t<Columns<Record>>& columns) {
    table.clear();
    forEachRow(file, [&](const Json::Value& row) { fillRecord(table.emplace_back(), columns, row); });
}

/// Loads a table that is keyed by one member; a later row replaces an earlier one with its key.
/// `keys` receives the key of every row, repeats included.
template <class Key, class Record, class Owner>
void loadTable(OrderedMap<Key, Record>& table, Key Owner::*key, const TableFile& file,
               const std::type_identity_t<Columns<Record>>& columns, std::vector<Key>* keys = nullptr) {
    table.clear();
    if (keys) keys->clear();
    forEachRow(file, [&](const Json::Value& row) {
        Record record = readRecord(columns, row);
        Key rowKey = record.*key;
        if (keys) keys->push_back(rowKey);
        table.set(std::move(rowKey), std::move(record));
    });
}

/// The record under the key, made empty if there is none: for tables in which several rows build one record.
template <class Record>
Record& findOrAdd(OrderedMap<int, Record>& table, int key) {
    Record* record = table.find(key);
    return record ? *record : table.set(key, {});
}

/// The record, or null after logging the miss; `missFormat` takes the key.
template <class Record>
const Record* findOrLog(const OrderedMap<int, Record>& table, int key, const char* missFormat) {
    const Record* record = table.find(key);
    if (!record) logLine(missFormat, key);
    return record;
}

template <class Record>
const Record* findOrLog(const OrderedMap<std::string, Record>& table, const std::string& key, const char* missFormat) {
    const Record* record = table.find(key);
    if (!record) logLine(missFormat, key.c_str());
    return record;
}

/// The first record in file order that matches, or null.
template <class Key, class Record, class Test>
const Record* findFirst(const OrderedMap<Key, Record>& table, Test matches) {
    for (const auto& [key, record] : table) {
        if (matches(record)) return &record;
    }
    return nullptr;
}

/// The first record in file order whose member has this value, or null.
template <class Record, class Owner>
const Record* findFirst(const std::vector<Record>& table, int Owner::*member, int value) {
    const auto found = std::ranges::find(table, value, member);
    return found == table.end() ? nullptr : &*found;
}

template <class Record>
std::vector<int> keysOf(const OrderedMap<int, Record>& table) {
    std::vector<int> keys;
    for (const auto& [key, record] : table) keys.push_back(key);
    return keys;
}

}  // namespace kx
