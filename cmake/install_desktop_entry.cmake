# Run by `cmake --install`: writes the desktop entry with Exec naming the installed program
# under the prefix of this install (DESTDIR, a staging root, is not part of it).
set(exec "${CMAKE_INSTALL_PREFIX}/${verusora_desktop_bin}/verusora")
# The desktop-entry quoting: a path with a space or a reserved character is quoted, with `"`,
# `` ` ``, `$` and `\` escaped; then the value's own escape doubles each backslash. A `%` is a
# field code unless doubled.
if(NOT exec MATCHES "^[A-Za-z0-9/._+-]+$")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REPLACE "\"" "\\\"" exec "${exec}")
  string(REPLACE "`" "\\`" exec "${exec}")
  string(REPLACE "$" "\\$" exec "${exec}")
  set(exec "\"${exec}\"")
  string(REPLACE "\\" "\\\\" exec "${exec}")
endif()
string(REPLACE "%" "%%" desktop_exec "${exec}")
# Written straight into place: a copy in the build folder would belong to whoever installed
# last (root after a sudo install) and stop the next install.
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications/verusora.desktop")
message(STATUS "Installing: ${entry}")
configure_file(${verusora_desktop_in} ${entry} @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
