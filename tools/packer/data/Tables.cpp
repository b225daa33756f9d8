/*
 * Joins the tables that share a name across features into one file each. `planSome` gathers the
 * sources by output path, and a `Table` takes them in one at a time: it names the cells, expands
 * the groups, checks the keys and merges the outcome. All this happens while planning, so a
 * mistake in a table stops the packer before the table's job is even added.
 */
#include "packer/data/Tables.h"

#include <utility>

#include "packer/core/Json.h"
#include "packer/data/RowGroups.h"

namespace packer {
namespace {

class Table {
public:
    void add(const JsonFile& file) {
        Json::Value part = file.root();
        if (part.isObject() && part.isMember("columns")) part = withNamedCells(file);
        part = expandRowGroups(std::move(part), file);
        // Runs on expanded rows, so two variants that yield the same key clash as well. The const
        // view makes a missing "data" read as null, where a plain lookup would add the member.
        if (part.isObject()) checkKeys(std::as_const(part)["data"], file);
        merge(root_, part, file);
    }

    const Json::Value& root() const { return root_; }

private:
    /// Turns the short form, rows as arrays under "columns" and "defaults", into rows as objects.
    static Json::Value withNamedCells(const JsonFile& file) {
        Json::Value table = file.root();
        Json::Value columns;
        Json::Value defaults(Json::objectValue);
        table.removeMember("columns", &columns);
        table.removeMember("defaults", &defaults);
        if (!columns.isArray() || !std::all_of(columns.begin(), columns.end(), std::mem_fn(&Json::Value::isString))) {
            throw Mistake(file.placeOf(columns), "\"columns\" must be a list of names");
        }
        if (!defaults.isObject()) throw Mistake(file.placeOf(defaults), "\"defaults\" must be an object");
        // Treats every array in the table as rows, whatever its name; other members stay as they
        // are.
        for (Json::Value& rows : table) {
            if (!rows.isArray()) continue;
            for (Json::Value& row : rows) row = namedRow(row, columns, defaults, file);
        }
        return table;
    }

    // `named` comes in as a copy of the defaults, and cells and then extras go over it. With
    // columns [id, hp] and defaults {"hp": 10}, the row [7, null, {"boss": true}] becomes id 7, hp
    // 10 and boss true. A row that is an object counts as nothing but extras.
    static Json::Value namedRow(const Json::Value& row, const Json::Value& columns, Json::Value named,
                                const JsonFile& file) {
        Json::Value extras = row;
        if (!row.isObject()) {
            extras = row.isArray() && row.size() == columns.size() + 1 ? row[columns.size()] : Json::Value();
            if (!row.isArray() || (row.size() != columns.size() && !extras.isObject())) {
                throw Mistake(file.placeOf(row), "this row has {} cells for {} columns", row.size(), columns.size());
            }
            for (Json::ArrayIndex i = 0; i < columns.size(); ++i) {
                if (!row[i].isNull()) named[columns[i].asString()] = row[i];
            }
        }
        for (const std::string& name : extras.getMemberNames()) named[name] = extras[name];
        // Gives the new object the row's own position in the source in place of the defaults'.
        named.setOffsetStart(row.getOffsetStart());
        return named;
    }

    /// Of two settings with one key, one would silently lose.
    void checkKeys(const Json::Value& rows, const JsonFile& file) {
        for (const Json::Value& row : rows) {
            // Only rows with a text "key" and a "value" count as settings; others may repeat.
            // `keys_` lasts as long as the table, so clashes between features are found too.
            if (!row.isObject() || !row["key"].isString() || !row.isMember("value")) continue;
            const auto [earlier, isNew] = keys_.emplace(row["key"].asString(), file.placeOf(row));
            if (!isNew) {
                throw Mistake(file.placeOf(row), "{} is already set at {}", earlier->first, earlier->second.text());
            }
        }
    }

    // Arrays are appended in the order the files are added, and objects are joined member by
    // member: {"data": [a]} and {"data": [b]} give {"data": [a, b]}. Other values must be equal in
    // all parts.
    static void merge(Json::Value& whole, const Json::Value& part, const JsonFile& file) {
        if (whole.isNull()) {
            whole = part;
        } else if (whole.isArray() && part.isArray()) {
            for (const Json::Value& row : part) whole.append(row);
        } else if (whole.isObject() && part.isObject()) {
            // `whole[name]` creates a missing member as null, which the first branch then fills.
            for (const std::string& name : part.getMemberNames()) merge(whole[name], part[name], file);
        } else if (whole != part) {
            throw Mistake(file.placeOf(part), "this does not agree with the same table in another feature");
        }
    }

    Json::Value root_;
    std::map<std::string, Place> keys_;
};

constexpr std::string_view kServerPrefix = "server";

void planSome(const Content& content, Plan& plan, bool server) {
    std::map<std::string, std::vector<std::filesystem::path>> sources;
    for (const auto& [file, name] : content.filesIn("tables")) {
        // Each name matches for exactly one value of `server`, so no table is planned by both
        // public functions.
        if (name.starts_with(kServerPrefix) == server) sources[(server ? "" : "desc/") + name].push_back(file);
    }
    for (const auto& [path, files] : sources) {
        Table table;
        for (const std::filesystem::path& file : files) table.add(JsonFile(file));
        plan.addFile({files.front()}, path, writeJson(table.root()));
    }
}

}  // namespace

void planTables(const Content& content, Plan& plan) {
    planSome(content, plan, false);
}

void planServerTables(const Content& content, Plan& plan) {
    planSome(content, plan, true);
}

}  // namespace packer
