/*
 * Parses a JSON file with JsonCpp and keeps its text next to the values, because each value
 * records its place as an offset into that text. A syntax error is rethrown as a mistake at the
 * line the reader reports.
 */
#include "packer/core/Json.h"

#include <algorithm>
#include <cstdio>

#include "packer/core/Support.h"

namespace packer {

JsonFile::JsonFile(const std::filesystem::path& file) : file_(file), text_(readFile(file)) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["rejectDupKeys"] = true;
    builder["failIfExtra"] = true;
    std::string errors;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (reader->parse(text_.data(), text_.data() + text_.size(), &root_, &errors)) return;

    // The reader reports "* Line 3, Column 7", and the reason on the next line.
    Place place{file};
    std::sscanf(errors.c_str(), "* Line %d", &place.line);
    const std::vector<std::string> lines = split(errors, '\n');
    throw Mistake(place, "{}", trim(lines[lines.size() > 1 ? 1 : 0]));
}

Place JsonFile::placeOf(const Json::Value& value) const {
    return {file_, 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + value.getOffsetStart(), '\n'))};
}

std::string writeJson(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    builder["precision"] = 15;  // As many digits as survive a double: 0.1 stays 0.1.
    return Json::writeString(builder, value) + '\n';
}

}  // namespace packer
