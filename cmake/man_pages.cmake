# The manual pages, section 6, made by help2man from the programs' own --help and --version
# (so the two never disagree) with the sections of packaging/man/*.h2m, then gzipped for
# share/man/man6.
find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)
set(man_dir ${CMAKE_BINARY_DIR}/man)
file(MAKE_DIRECTORY ${man_dir})
set(man_pages)
foreach(program verusora verusora-script)
  if(program STREQUAL "verusora")
    set(summary "a Japanese role-playing game of dungeons, battles and figures")
  else()
    set(summary "play scenario scripts and recorded games of verusora without a window")
  endif()
  set(include ${CMAKE_SOURCE_DIR}/packaging/man/${program}.h2m)
  add_custom_command(
    OUTPUT ${man_dir}/${program}.6 ${man_dir}/${program}.6.gz
    # The page's date is the release's, not the build's.
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${VERUSORA_RELEASE_EPOCH} QT_QPA_PLATFORM=
            ${HELP2MAN} --no-info --section=6 --name=${summary} --include=${include}
            --output=${man_dir}/${program}.6 $<TARGET_FILE:${program}>
    COMMAND ${GZIP} -9nf -k ${man_dir}/${program}.6
    DEPENDS ${program} ${include}
    COMMENT "Writing the manual page ${program}(6)"
    VERBATIM)
  list(APPEND man_pages ${man_dir}/${program}.6.gz)
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_pages})
