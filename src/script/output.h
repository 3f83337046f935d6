#pragma once
// How texts appear in the driver's output: on one line, carriage returns and line feeds shown
// as \r and \n.

#include <string>
#include <string_view>

namespace verusora::script {

// For the event lines (message:, ask:, box:): only the line breaks are escaped.
std::string printable(std::string_view text);
// For failure reports: a quoted text as a script would write it.
std::string quote_text(std::string_view text);

} // namespace verusora::script
