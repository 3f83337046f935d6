#pragma once
// The roles of the main window's controls, set by their registered names.

#include "shell/form/control.h"

namespace verusora {

// Gives each control of the main window its role (technique, target, way back, ...).
void assign_roles(Window& form);

} // namespace verusora
