# Runs one scenario twice on fresh copies of the game folder, once plainly and once with the
# desktop's fast-forward held throughout, with a `dump` of the whole state added at the end:
# every message, sound, box, the final state and the exit status must be the same.
#   -DDRIVER= -DGAME_DIR= -DWORK_DIR= -DSCRIPT=
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(READ ${SCRIPT} text)
file(WRITE ${WORK_DIR}/script.vs "${text}\ndump\n")
# Both runs use the same folder, so file names in the messages agree.
foreach(run plain fast)
  file(REMOVE_RECURSE ${WORK_DIR}/game)
  file(MAKE_DIRECTORY ${WORK_DIR}/game)
  file(COPY ${GAME_DIR}/dat ${GAME_DIR}/cg DESTINATION ${WORK_DIR}/game)
  set(flag)
  if(run STREQUAL "fast")
    set(flag --fast)
  endif()
  execute_process(
    COMMAND ${DRIVER} --game-dir ${WORK_DIR}/game ${flag} ${WORK_DIR}/script.vs
    RESULT_VARIABLE status_${run}
    OUTPUT_VARIABLE out_${run}
    ERROR_VARIABLE err_${run})
endforeach()
if(err_fast MATCHES "Sanitizer|runtime error:")
  message(FATAL_ERROR "the driver hit a sanitizer report:\n${err_fast}")
endif()
if(NOT status_plain STREQUAL status_fast)
  message(FATAL_ERROR "exit status ${status_fast} with fast-forward, ${status_plain} without")
endif()
if(NOT out_plain STREQUAL out_fast)
  message(FATAL_ERROR "output differs with fast-forward:\n${out_fast}\nwithout:\n${out_plain}")
endif()
if(NOT err_plain STREQUAL err_fast)
  message(FATAL_ERROR "state differs with fast-forward:\n${err_fast}\nwithout:\n${err_plain}")
endif()
