# The translations of both programs, written once; included by the top CMakeLists.txt, used by
# translations/CMakeLists.txt.
#
#   munchy_add_translations(LANGUAGES code...      the shipped languages: translations/munchy_CODE.ts each
#                           PSEUDO code            the pseudo-language made from the sources (en_XA)
#                           SOURCE_DIRS folder...) the folders whose .cpp and .h files lupdate reads
#
# What it makes:
#   bin/translations/munchy_CODE.qm   lrelease of each .ts at build time (target `translations`),
#                                     installed in share/munchy/translations/ (cmake/Install.cmake)
#   bin/translations/munchy_PSEUDO.qm lupdate over the sources, then tools/pseudo's munpseudo,
#                                     then lrelease: always the sources' strings; not installed
#   target update_translations        lupdate over the sources into every translations/*.ts, the
#                                     messages gone from the sources dropped, no line numbers
#                                     (so that a moved string changes nothing)
# and gives the library `translation` the list of languages (MUNCHY_LANGUAGES), and the install
# rules and tests what they need (the global properties MUNCHY_LANGUAGES, MUNCHY_TS_FILES,
# MUNCHY_QM_FILES, MUNCHY_LUPDATE_LIST and MUNCHY_LUPDATE_OPTIONS).

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

function(munchy_add_translations)
  cmake_parse_arguments(PARSE_ARGV 0 ARG "" "PSEUDO" "LANGUAGES;SOURCE_DIRS")
  if(ARG_UNPARSED_ARGUMENTS OR NOT ARG_LANGUAGES OR NOT ARG_PSEUDO OR NOT ARG_SOURCE_DIRS)
    message(FATAL_ERROR "munchy_add_translations: LANGUAGES, PSEUDO and SOURCE_DIRS, nothing else")
  endif()

  set(sources)
  foreach(dir IN LISTS ARG_SOURCE_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND sources ${found})
  endforeach()
  list(SORT sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/lupdate_sources.txt)
  list(JOIN sources "\n" lines)
  # Written again only when the list changes, so the pseudo-language is not made again for nothing.
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${lines}\n" @ONLY)
  set(lupdate_options -silent -no-obsolete -locations none -source-language en -I ${PROJECT_SOURCE_DIR})

  set(out_dir ${MUNCHY_RUN_DIR}/translations)
  set(ts_files)
  set(qm_files)
  foreach(code IN LISTS ARG_LANGUAGES)
    set(ts ${CMAKE_CURRENT_SOURCE_DIR}/munchy_${code}.ts)
    set(qm ${out_dir}/munchy_${code}.qm)
    add_custom_command(
      OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
      COMMAND Qt6::lrelease -silent -nounfinished ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Translations: ${code}"
      VERBATIM)
    list(APPEND ts_files ${ts})
    list(APPEND qm_files ${qm})
  endforeach()

  set(read ${CMAKE_CURRENT_BINARY_DIR}/munchy_sources.ts)
  set(pseudo_ts ${CMAKE_CURRENT_BINARY_DIR}/munchy_${ARG_PSEUDO}.ts)
  set(pseudo_qm ${out_dir}/munchy_${ARG_PSEUDO}.qm)
  add_custom_command(
    OUTPUT ${pseudo_ts} ${pseudo_qm}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${read}
    COMMAND Qt6::lupdate ${lupdate_options} @${list_file} -ts ${read}
    COMMAND munpseudo ${read} ${pseudo_ts} ${ARG_PSEUDO}
    COMMAND Qt6::lrelease -silent ${pseudo_ts} -qm ${pseudo_qm}
    DEPENDS ${sources} ${list_file} munpseudo
    COMMENT "Translations: the pseudo-language ${ARG_PSEUDO} from the sources"
    VERBATIM)
  add_custom_target(translations ALL DEPENDS ${qm_files} ${pseudo_qm})

  add_custom_target(update_translations
    COMMAND Qt6::lupdate ${lupdate_options} @${list_file} -ts ${ts_files}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "lupdate: the sources' strings into translations/*.ts"
    VERBATIM)

  list(JOIN ARG_LANGUAGES "," joined)
  target_compile_definitions(translation PRIVATE MUNCHY_LANGUAGES="${joined}")
  set_property(GLOBAL PROPERTY MUNCHY_TS_FILES ${ts_files})
  set_property(GLOBAL PROPERTY MUNCHY_QM_FILES ${qm_files})
  set_property(GLOBAL PROPERTY MUNCHY_LUPDATE_LIST ${list_file})
  set_property(GLOBAL PROPERTY MUNCHY_LUPDATE_OPTIONS ${lupdate_options})
  set_property(GLOBAL PROPERTY MUNCHY_LANGUAGES ${ARG_LANGUAGES})
endfunction()
