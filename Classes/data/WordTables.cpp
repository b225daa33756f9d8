/*
 * Loads a list of words to mask and a list of name parts into static vectors, then masks texts
 * with the first and draws random rows from the second. Before initialize() has run, texts pass
 * unchanged and a draw gives null.
 */
#include "data/WordTables.h"

#include "core/util/RandomManager.h"
#include "core/util/StringUtil.h"
#include "data/Table.h"

namespace kx {

decltype(BlaskWordLib::BlaskWordDescs) BlaskWordLib::BlaskWordDescs;

void BlaskWordLib::initialize() {
    using Row = BlaskWordDesc;
    const Columns<Row> columns{{"words", &Row::words}};
    loadTable(BlaskWordDescs, {"desc/blackWord.json", "BlaskWordDesc init begin", "BlaskWordDesc init complete"},
              columns);
}

std::string BlaskWordLib::ReplaceBlackWord(std::string text) {
    // Words are masked in file order on the text as it stands: with "ab" listed before "abc", the
    // text "abc" becomes "**c" and the longer word no longer matches.
    for (const auto& [word] : BlaskWordDescs) {
        if (text.find(word) != std::string::npos) text = StringUtil::replace(text, word, std::string(word.size(), '*'));
    }
    return text;
}

decltype(NameRandomDescLib::NameRandomDescs) NameRandomDescLib::NameRandomDescs;

void NameRandomDescLib::initialize() {
    using Row = NameRandomDesc;
    const Columns<Row> columns{
        {"firstName", &Row::firstName}, {"lastNameMen", &Row::lastNameMen}, {"lastNameWomen", &Row::lastNameWomen}};
    loadTable(NameRandomDescs, {"desc/nameRandom.json", "NameRandomDesc init begin", "NameRandomDesc init complete"},
              columns);
}

const NameRandomDesc* NameRandomDescLib::RandomNameRandomDesc() {
    if (NameRandomDescs.empty()) return nullptr;
    return &NameRandomDescs[RandomManager::getInstance()->getRandomInt(0, static_cast<int>(NameRandomDescs.size()))];
}

}  // namespace kx
