# Runs the layer check on the planted tree: it must fail and name exactly the six bad lines.
#   -DCHECK=check_layers.sh -DTREE=planted folder
execute_process(COMMAND ${CHECK} ${TREE}/src ${TREE}/layers.txt
  RESULT_VARIABLE status OUTPUT_VARIABLE out)
message("${out}")
set(expected
"shell/form/sdl_in.h:2:   # include <SDL2/SDL.h>  <- the core includes no Qt or SDL header
shell/qt_in.cpp:3: #include <QWidget>  <- the core includes no Qt or SDL header
battle/up.cpp:2: #include \"world/walking.h\"  <- battle may include only: battle dungeon shell
town/view.cpp:1: #include \"qt/shot.h\"  <- the core includes nothing of the Qt front end
front/keys_in.cpp:1: #include \"battle/turns.h\"  <- front may include only: front shell
front/keys_in.cpp:2: #include <QKeyEvent>  <- the core includes no Qt or SDL header
")
if(NOT status EQUAL 1)
  message(FATAL_ERROR "the check exited with ${status}, not 1")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "expected:\n${expected}")
endif()
