# The text-data build step, run as the build runs it, twice on one game folder: the first run
# places the new-game record, the rebuild rewrites the tables but leaves the player's save
# byte for byte.   -DDAT_BUILD= -DSOURCE= -DWORK=
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/dat)
set(record ${WORK}/new_game/10.wav)

function(dat_build)
  execute_process(COMMAND ${DAT_BUILD} ${SOURCE} ${WORK}/dat ${record} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dat_build failed: ${status}")
  endif()
endfunction()

dat_build()
file(READ ${record} shipped HEX)
file(READ ${WORK}/dat/10.wav placed HEX)
if(NOT placed STREQUAL shipped OR shipped STREQUAL "")
  message(FATAL_ERROR "an empty game folder did not get the new-game record")
endif()

file(WRITE ${WORK}/dat/10.wav "a player's save\r\n")
file(READ ${WORK}/dat/10.wav played HEX)
file(REMOVE ${WORK}/dat/name.dat ${record})
dat_build()
file(READ ${WORK}/dat/10.wav kept HEX)
if(NOT kept STREQUAL played)
  message(FATAL_ERROR "the rebuild replaced the player's save")
endif()
if(NOT EXISTS ${WORK}/dat/name.dat OR NOT EXISTS ${record})
  message(FATAL_ERROR "the rebuild did not write the tables and the record")
endif()
