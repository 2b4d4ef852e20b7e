# The shipped translations hold every string of the sources, translated: the .ts files are
# copied, lupdate reads the sources into the copies as the update_translations target would,
# and ts_check looks at the copies. A string put in tr() and not yet in the .ts files comes out
# unfinished, one gone from the sources would have been dropped (so the copy differs only in
# that), and the run names each.
#
#   cmake -DLUPDATE=... -DOPTIONS="its options" -DLIST=lupdate_sources.txt -DTS_DIR=translations/
#         -DWORK=folder -DCHECK=ts_check -DLANGUAGES="de;fr;..." -P sources_current.cmake
foreach(var LUPDATE OPTIONS LIST TS_DIR WORK CHECK LANGUAGES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "sources_current.cmake: -D${var}=... missing")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(copies)
foreach(code IN LISTS LANGUAGES)
  file(COPY ${TS_DIR}/munchy_${code}.ts DESTINATION ${WORK})
  list(APPEND copies ${WORK}/munchy_${code}.ts)
endforeach()
# The options of update_translations (cmake/Translations.cmake).
execute_process(COMMAND ${LUPDATE} ${OPTIONS} @${LIST} -ts ${copies}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}): ${out}")
endif()
execute_process(COMMAND ${CHECK} ${WORK} ${LANGUAGES} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${out}The sources hold strings the translations lack or no longer need: build the target "
                      "update_translations, translate what it marks unfinished (docs/translating.md).")
endif()
message(STATUS "every string of the sources is translated into ${LANGUAGES}")
