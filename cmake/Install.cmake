# What `cmake --install` puts where, and the Debian package CPack makes of it. Included at the
# end of the top CMakeLists.txt, once every program and asset target exists.
#
#   bin/                                  Munchy, MunED
#   share/munchy/                         images/ (and in images/CODE/ the pictures with words of every
#                                         shipped language), levels/, audio/, the title's demo/, the
#                                         editor's tiles and its toolicons/
#   share/munchy/translations/            munchy_XX.qm of every shipped language (both programs')
#   share/applications/, share/metainfo/  desktop entries, the game's AppStream metainfo
#   share/icons/hicolor/                  the icons, at every size and scalable
#   share/man/man6/, share/man/man1/      the manual pages
#
# The programs find share/munchy/ as ../share/munchy/ from their own folder (platform/paths).

include(GNUInstallDirs)

set(MUNCHY_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/munchy)
if(NOT CMAKE_INSTALL_BINDIR STREQUAL "bin" OR NOT CMAKE_INSTALL_DATADIR STREQUAL "share")
  message(WARNING "The programs look for their data in ../share/munchy/ beside their folder; "
                  "with bin = ${CMAKE_INSTALL_BINDIR} and data = ${CMAKE_INSTALL_DATADIR} an installed program will not find it.")
endif()

# Manual pages, compressed as Debian installs them.
find_program(MUNCHY_GZIP gzip)
function(munchy_install_man page section)
  set(source ${PROJECT_SOURCE_DIR}/docs/${page})
  if(MUNCHY_GZIP)
    set(packed ${CMAKE_BINARY_DIR}/man/${page}.gz)
    add_custom_command(OUTPUT ${packed}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
                       COMMAND ${MUNCHY_GZIP} -9nc ${source} > ${packed}
                       DEPENDS ${source}
                       COMMENT "Compressing the manual page ${page}")
    add_custom_target(man_${section} ALL DEPENDS ${packed})
    install(FILES ${packed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  else()
    install(FILES ${source} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
  endif()
endfunction()

# Icons of one program: the generated PNG files at every size and the hand-drawn SVG.
function(munchy_install_icon name)
  install(DIRECTORY ${MUNCHY_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          FILES_MATCHING PATTERN "${name}.png")
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/${name}.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()

# The game.
install(TARGETS Munchy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# images/ with its folder of each shipped language (images/de/title.bmp...).
install(DIRECTORY ${MUNCHY_RUN_DIR}/images DESTINATION ${MUNCHY_DATA_DESTINATION}
        FILES_MATCHING PATTERN "*.bmp")
install(DIRECTORY ${MUNCHY_RUN_DIR}/levels DESTINATION ${MUNCHY_DATA_DESTINATION}
        FILES_MATCHING PATTERN "grid*.jpg" PATTERN "grid*.dat")
install(DIRECTORY ${MUNCHY_RUN_DIR}/audio DESTINATION ${MUNCHY_DATA_DESTINATION}
        FILES_MATCHING PATTERN "*.wav" PATTERN "*.mod")
# The demo replay, pinned to the levels installed beside it.
install(FILES ${MUNCHY_DEMO_REPLAY} DESTINATION ${MUNCHY_DATA_DESTINATION}/demo)
# The translations of both programs; the pseudo-language, for the tests, stays in the run tree.
get_property(MUNCHY_QM_FILES GLOBAL PROPERTY MUNCHY_QM_FILES)
install(FILES ${MUNCHY_QM_FILES} DESTINATION ${MUNCHY_DATA_DESTINATION}/translations)
install(FILES ${PROJECT_SOURCE_DIR}/game/gulpo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/game/gulpo.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        RENAME org.example.munchy.gulpo.metainfo.xml)
munchy_install_icon(gulpo)
munchy_install_man(munchy.6 6)

# The editor, once it is part of the build: its program, its tiles and tool icons beside the
# game's data.
if(TARGET MunED)
  install(TARGETS MunED RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(tiles start 0 1 2 3 4 5 6 7 8 9 A B C D E F)
  list(TRANSFORM tiles PREPEND ${MUNCHY_RUN_DIR}/)
  list(TRANSFORM tiles APPEND .bmp)
  install(FILES ${tiles} DESTINATION ${MUNCHY_DATA_DESTINATION})
  install(DIRECTORY ${MUNCHY_RUN_DIR}/toolicons DESTINATION ${MUNCHY_DATA_DESTINATION} FILES_MATCHING PATTERN "*.png")
  install(FILES ${PROJECT_SOURCE_DIR}/editor/muned.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  munchy_install_icon(muned)
  munchy_install_man(muned.1 1)
endif()

# The Debian package: cpack -G DEB in the build folder gives munchy_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME munchy)
set(CPACK_PACKAGE_VENDOR "Munchy developers")
set(CPACK_PACKAGE_CONTACT "Munchy developers <munchy@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Gulpo, a maze-chase arcade game, and MunED, its level editor")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer Gulpo through the mazes, eat every pill and keep away from the four ghosts.\nMunED lays out new mazes over their pictures; the game plays them at once.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Libraries come from the programs themselves (dpkg-shlibdeps); what they open at run time
# by name comes here: the fonts, the module and MIDI players and a General MIDI soundfont.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The game loads SDL2_mixer itself when it opens the audio device, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0, fonts-liberation, fonts-comfortaa | fonts-quicksand, libmodplug1, libfluidsynth3, timgm6mb-soundfont | sf3-soundfont-gm")
# Qt's own strings (OK, Cancel...) in the languages the programs speak; without them Qt's
# buttons stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_GENERATOR DEB)
include(CPack)
