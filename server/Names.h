// Whether a name that players choose reads as what it is: no marks that show nothing, turn the text around, or pad it.
#pragma once

#include <string_view>

namespace server {

/// UTF-8 with something visible in it, no blank at either end, no mark that sits on nothing at its start, and no
/// control, format or invisible character anywhere, so that two names that look alike are alike. Says nothing of the
/// length or of markup.
bool isPlainName(std::string_view name);

}  // namespace server
