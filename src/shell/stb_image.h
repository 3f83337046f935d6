#pragma once
// The BMP reader from Debian's stb package, declarations only.
#include <stb/stb_image.h>
