#pragma once
// How texts appear in the driver's output: on one line, carriage returns and line feeds shown
// as \r and \n.

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace verusora::script {

// For the event lines (message:, ask:, box:): only the line breaks are escaped.
std::string printable(std::string_view text);
// For failure reports: a quoted text as a script would write it.
std::string quote_text(std::string_view text);

// While it lives, what goes to the stream reaches it with every control byte but the line
// feed and the tab (and UTF-8's C1 controls, U+0080..U+009F) written as \xNN: a script or a
// recording cannot drive the terminal the output goes to.
class EscapedOutput : private std::streambuf {
  public:
    explicit EscapedOutput(std::ostream& stream);
    ~EscapedOutput() override;
    EscapedOutput(const EscapedOutput&) = delete;
    EscapedOutput& operator=(const EscapedOutput&) = delete;

  private:
    int_type overflow(int_type c) override;
    int sync() override;
    void put_escaped(unsigned char c);

    std::ostream& stream_;
    std::streambuf* inner_;
    bool after_c2_ = false; // the lead byte of U+0080..U+00BF, held back
};

} // namespace verusora::script
