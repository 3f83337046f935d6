#pragma once
// How the model's strings reach the screen: UTF-8 to QString, the carriage return as a line
// break, and the escape of a cut two-byte character shown as nothing.

#include <QString>

#include <string>

namespace verusora {

QString display_text(const std::string& utf8);

} // namespace verusora
