#pragma once
// How the model's strings reach the screen: UTF-8 to QString, the carriage return as a line
// break, and the escape of a cut two-byte character shown as nothing.

#include <QString>

#include <string>

namespace verusora {

QString display_text(const std::string& utf8);
// The same for a text that wraps: joined where a Japanese line may not break, so that the
// layout breaks only where it may ("料金：|１０００円", never "１|０００円").
QString wrapped_text(const std::string& utf8);

} // namespace verusora
