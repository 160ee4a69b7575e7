# What `cmake --install` puts in place: the programs in bin/, the demo
# route, the sample plug-ins, the sample GTFS feed and the sounds in
# share/742/, the manual and the plug-in format with their pictures in
# share/doc/742/, a desktop entry and the icon, and what
# cmake/PackageFiles.cmake makes (manual pages, PNG icons, metainfo, the
# changelog and copyright file). The desktop entry starts the board in the installed demo
# folder: with the options' fare folder left empty, the fare tables are
# looked up in the working folder, so a board started from the menu opens
# on the demo route until the user sets folders of their own.
include(GNUInstallDirs)

set(FB_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/742)
set(FB_DOC_DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/742)

install(TARGETS 742 hy3 tape RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET 4sp)
  install(TARGETS 4sp RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/demo DESTINATION ${FB_DATA_DESTINATION}
        PATTERN ".git*" EXCLUDE)
foreach(folder plugins gtfs-sample sounds)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/data/${folder})
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/${folder} DESTINATION ${FB_DATA_DESTINATION}
            PATTERN ".git*" EXCLUDE)
  endif()
endforeach()

# docs/man holds the sources of the manual pages, installed as pages.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION ${FB_DOC_DESTINATION} PATTERN man EXCLUDE)

# The entry names the installed program and demo folder, so it is written
# when installing: `cmake --install --prefix` may choose another prefix
# than the one configured.
set(FB_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/742.desktop)
install(CODE "
  file(READ \"${CMAKE_SOURCE_DIR}/data/desktop/742.desktop.in\" entry)
  string(REPLACE \"@BOARD_PROGRAM@\" \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/742\" entry \"\${entry}\")
  string(REPLACE \"@DEMO_FOLDER@\" \"\${CMAKE_INSTALL_PREFIX}/${FB_DATA_DESTINATION}/demo\" entry \"\${entry}\")
  file(WRITE \"${FB_DESKTOP_ENTRY}\" \"\${entry}\")
")
install(FILES ${FB_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/742.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

include(${CMAKE_CURRENT_LIST_DIR}/PackageFiles.cmake)
