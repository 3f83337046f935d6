# The rendered music into the site's music/: when the native build has none, the site is
# silent and its pieces.json says so (no laps).
file(MAKE_DIRECTORY ${TO})
if(EXISTS ${FROM}/pieces.json)
  file(GLOB pieces ${FROM}/*.mp3)
  file(COPY ${pieces} ${FROM}/pieces.json DESTINATION ${TO})
else()
  message(WARNING "No rendered music in ${FROM}: the site plays no music")
  file(WRITE ${TO}/pieces.json "{\"rate\": 44100, \"laps\": {}}\n")
endif()
