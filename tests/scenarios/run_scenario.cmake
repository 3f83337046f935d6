# Runs one scenario script on a fresh copy of the built game folder and checks the driver's
# exit status and, when given, what it printed.
#   -DDRIVER= -DGAME_DIR= -DNEW_GAME_SAVE= -DWORK_DIR= -DSCRIPT=
#   [-DEXIT=0] [-DSTDOUT_MATCH=regex] [-DSTDERR_MATCH=regex] [-DREMOVE=relative path]
#   [-DSHOTS=ON: pictures go to shots/ in the work folder]
if(NOT DEFINED EXIT OR EXIT STREQUAL "")
  set(EXIT 0)
endif()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${GAME_DIR}/dat ${GAME_DIR}/cg DESTINATION ${WORK_DIR})
# The game folder's dat/10.wav may be someone's portable save: start from the shipped record.
file(COPY_FILE ${NEW_GAME_SAVE} ${WORK_DIR}/dat/10.wav)
if(REMOVE)
  file(REMOVE ${WORK_DIR}/${REMOVE})
endif()

set(shots)
if(SHOTS)
  set(shots --shots ${WORK_DIR}/shots)
endif()
execute_process(
  COMMAND ${DRIVER} --game-dir ${WORK_DIR} ${shots} ${SCRIPT}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)
message("${out}")
if(err)
  message("stderr:\n${err}")
endif()

# A sanitizer report also ends the driver with status 1: never mistake it for a failed line.
if(err MATCHES "Sanitizer|runtime error:")
  message(FATAL_ERROR "the driver hit a sanitizer report")
endif()
if(NOT status STREQUAL "${EXIT}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXIT}")
endif()
if(DEFINED STDOUT_MATCH AND NOT out MATCHES "${STDOUT_MATCH}")
  message(FATAL_ERROR "standard output does not match: ${STDOUT_MATCH}")
endif()
if(DEFINED STDERR_MATCH AND NOT err MATCHES "${STDERR_MATCH}")
  message(FATAL_ERROR "standard error does not match: ${STDERR_MATCH}")
endif()

# Every `shot NAME` of a script that ran through left a picture NAME.png.
if(SHOTS AND status STREQUAL "0")
  file(STRINGS ${SCRIPT} shot_lines REGEX "^shot ")
  foreach(line IN LISTS shot_lines)
    string(REGEX REPLACE "^shot +([^ #]+).*" "\\1" name "${line}")
    set(png ${WORK_DIR}/shots/${name}.png)
    file(SIZE ${png} size)
    if(NOT EXISTS ${png} OR size LESS 1000)
      message(FATAL_ERROR "shot ${name} wrote no picture")
    endif()
  endforeach()
endif()
