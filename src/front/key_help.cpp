/*
 * Returns fixed key lists; the one-line form leaves out Space, F12 and the Ctrl size keys.
 */
#include "front/key_help.h"

namespace verusora {

std::string keyboard_help_line() {
    return "Tab・矢印 えらぶ　Enter 押す　Esc もどる　Z すすむ　X さがる　"
           "A・S・D 戦闘　1～9 技　Shift・F 早送り　F10 設定・ほか";
}

std::string keyboard_help_text() {
    return "キー：Tab・矢印 えらぶ　Enter・Space 押す　Esc もどる　Z すすむ　"
           "X さがる　A・S・D 戦闘　1～9 技　Shift・F 早送り　F10 設定　"
           "F12 撮影　Ctrl＋＝・－・0 大きさ";
}

} // namespace verusora
