#pragma once
// Drawing on a picture control that may hold no bitmap yet: like a canvas of the toolkit, it
// then gets a white bitmap of the control's size first.

#include "shell/form/control.h"

namespace verusora {

PictureEdit canvas(Control& c);

} // namespace verusora
