/*
 * Expands groups of table rows into plain rows. `rowsOf` names the cells, lays them over the
 * defaults and repeats the result for each variant, working through nested groups from the inside
 * out. `finished` then solves formulas, fills placeholders and drops helper members, so these see
 * the values after all variants are applied. Rows outside a group pass through unchanged.
 */
#include "packer/data/RowGroups.h"

#include <cmath>

#include "packer/art/Expression.h"

namespace packer {
namespace {

bool isGroup(const Json::Value& row) {
    return row.isObject() && row.isMember("rows");
}

// Replaces whole members; objects inside them are not joined.
void overlay(Json::Value& row, const Json::Value& members) {
    for (const std::string& name : members.getMemberNames()) row[name] = members[name];
}

Json::Value named(const Json::Value& cells, const Json::Value& columns, const JsonFile& file) {
    if (cells.isObject()) return cells;
    // One cell more than there are columns may be an object of further members: with columns [id,
    // hp], the row [7, 50, {"boss": true}] gets all three members.
    const bool hasExtras = cells.isArray() && cells.size() == columns.size() + 1 && cells[columns.size()].isObject();
    if (!cells.isArray() || (cells.size() != columns.size() && !hasExtras)) {
        throw Mistake(file.placeOf(cells), "this row has {} cells for {} columns", cells.size(), columns.size());
    }
    Json::Value row(Json::objectValue);
    for (Json::ArrayIndex i = 0; i < columns.size(); ++i) {
        // A null cell leaves its member out, so that the group's default shows through.
        if (!cells[i].isNull()) row[columns[i].asString()] = cells[i];
    }
    if (hasExtras) overlay(row, cells[columns.size()]);
    return row;
}

/// Calls `visit(name, value)` for every member of every object in `value`, outer ones first.
template <class Visit>
void visitMembers(Json::Value& value, const Visit& visit) {
    for (auto child = value.begin(); child != value.end(); ++child) {
        // Visits before descending, so the walk goes on into whatever `visit` put there. Elements
        // of an array have no name and are only descended into.
        if (value.isObject()) visit(child.name(), *child);
        visitMembers(*child, visit);
    }
}

Json::Value varied(Json::Value row, Json::Value variant) {
    Json::Value times, plus;
    // Taken out first, or the overlay would turn them into members of the row.
    variant.removeMember("times", &times);
    variant.removeMember("plus", &plus);
    overlay(row, variant);
    visitMembers(row, [&](const std::string& name, Json::Value& value) {
        if (!value.isNumeric() || (!times.isMember(name) && !plus.isMember(name))) return;
        // With hp 50, times 1.5 and plus 10 this gives 85. A missing factor counts as 1 and a
        // missing addend as 0. Integers are rounded and stay integers; reals stay reals.
        const double result = value.asDouble() * times.get(name, 1).asDouble() + plus.get(name, 0).asDouble();
        value = value.type() == Json::realValue ? Json::Value(result) : Json::Value(Json::Int64{std::llround(result)});
    });
    return row;
}

/// A group's "range", [name, first, last], as the variants it stands for.
Json::Value variantsOfRange(const Json::Value& range, const JsonFile& file) {
    if (!range.isArray() || !range[0].isString() || !range[1].isInt() || !range[2].isInt()) {
        throw Mistake(file.placeOf(range), "a range is [name, first, last]");
    }
    Json::Value variants(Json::arrayValue);
    // ["level", 1, 3] gives three variants, with level 1, 2 and 3. A first number above the last
    // gives none, and so a group without rows.
    for (int number = range[1].asInt(); number <= range[2].asInt(); ++number) {
        variants.append(Json::objectValue)[range[0].asString()] = number;
    }
    return variants;
}

std::vector<Json::Value> rowsOf(const Json::Value& group, const Json::Value& outerLists, const JsonFile& file) {
    // A group's own "lists" replaces the outer one as a whole; without it, the outer one carries
    // on inwards.
    const Json::Value lists = group.get("lists", outerLists);
    std::vector<Json::Value> rows;
    for (const Json::Value& item : group["rows"]) {
        for (const Json::Value& own :
             isGroup(item) ? rowsOf(item, lists, file) : std::vector{named(item, group["columns"], file)}) {
            // Starts from the defaults, so that the row's own members win. Rows of an inner group
            // arrive with their variants applied and override the outer defaults likewise.
            Json::Value& row = rows.emplace_back(group["defaults"]);
            overlay(row, own);
            visitMembers(row, [&](const std::string& name, Json::Value& list) {
                if (!lists.isMember(name)) return;
                // Cells that an inner group has named are objects by now, and `named` returns them
                // as they are.
                for (Json::Value& cells : list) cells = named(cells, lists[name], file);
            });
        }
    }
    if (!group.isMember("variants") && !group.isMember("range")) return rows;
    std::vector<Json::Value> repeated;
    for (const Json::Value& variant :
         group.isMember("range") ? variantsOfRange(group["range"], file) : group["variants"]) {
        // Two rows and three variants give six rows, all rows of the first variant first.
        for (const Json::Value& row : rows) repeated.push_back(varied(row, variant));
    }
    return repeated;
}

// An empty string starts with its terminator, so it is no formula.
bool isFormula(const Json::Value& value) {
    return value.isString() && value.asCString()[0] == '=';
}

/// `depth` counts the formulas that are waiting for this one.
Value solve(const Json::Value& cell, const Json::Value& row, Json::ArrayIndex depth = 0) {
    if (!isFormula(cell)) return cell.isNumeric() ? Value(cell.asDouble()) : Value(cell.asString());
    // In a row of 3 members, a chain without repeats waits at most 3 deep, so a depth of 4 means
    // that some member came up twice.
    if (depth > row.size()) throw BadExpression("a formula depends on itself");
    const auto member = [&](std::string_view name) {
        const Json::Value& value = row[std::string(name)];
        if (!value.isNumeric() && !value.isString()) throw BadExpression(fmt::format("the row has no number {}", name));
        return solve(value, row, depth + 1);
    };
    const auto noFunctions = [](std::string_view name, std::span<const Value>) -> Value {
        throw BadExpression(fmt::format("a table cannot call {}", name));
    };
    return evaluate(cell.asCString() + 1, {member, noFunctions});
}

// `row` must be a separate, unsolved copy. Formulas that name other formulas then use their
// unrounded values whatever the order: a result of 4.5 is stored as 5 but counts as 4.5 elsewhere.
void solveFormulas(Json::Value& value, const Json::Value& row, const Place& place) {
    for (Json::Value& child : value) solveFormulas(child, row, place);
    try {
        if (isFormula(value)) value = Json::Int64{std::llround(solve(value, row).number())};
    } catch (const BadExpression& problem) {
        throw Mistake(place, "{}", problem.what());
    }
}

void fillPlaceholders(Json::Value& value, const Json::Value& row, const Place& place) {
    for (Json::Value& child : value) fillPlaceholders(child, row, place);
    if (!value.isString()) return;
    std::string text = value.asString();
    for (size_t at = 0; (at = text.find("${", at)) != text.npos;) {
        const std::string name = text.substr(at + 2, text.find('}', at) - at - 2);
        if (!row.isMember(name)) throw Mistake(place, "a row of this group has no member {}", name);
        const std::string member = row[name].asString();
        // The 3 extra characters are the dollar sign and the two braces. The search goes on behind
        // the inserted text, so placeholders within it wait for the next pass.
        text.replace(at, name.size() + 3, member);
        at += member.size();
    }
    value = text;
}

Json::Value finished(const Json::Value& row, const Place& place) {
    Json::Value result = row;
    // Must precede the placeholders, so that a text receives a formula's result and not its
    // source.
    solveFormulas(result, row, place);
    // Twice, so that a text may name a member that has placeholders itself.
    for (int pass = 0; pass < 2; ++pass) fillPlaceholders(result, Json::Value(result), place);
    // Members whose names start with "_" serve formulas and placeholders, and leave once both are
    // done. Only the row's outermost members are dropped.
    for (const std::string& name : row.getMemberNames()) {
        if (name.starts_with('_')) result.removeMember(name);
    }
    return result;
}

}  // namespace

Json::Value expandRowGroups(Json::Value table, const JsonFile& file) {
    Json::Value& rows = table.isObject() && table.isMember("data") ? table["data"] : table;
    if (!rows.isArray()) return table;
    Json::Value expanded(Json::arrayValue);
    for (const Json::Value& item : rows) {
        if (!isGroup(item)) {
            expanded.append(item);
            continue;
        }
        for (const Json::Value& row : rowsOf(item, {}, file)) expanded.append(finished(row, file.placeOf(item)));
    }
    // `rows` refers into `table`, so this changes the table that is returned.
    rows = expanded;
    return table;
}

}  // namespace packer
