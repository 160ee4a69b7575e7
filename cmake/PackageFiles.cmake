# What the package carries beside the programs and the data, made at build
# time from one source each: the manual pages from docs/man/*.md (pandoc),
# the hicolor PNG icons from data/desktop/742.svg (rsvg-convert), the
# AppStream metainfo with this version filled in, and the changelog and
# copyright file of packaging/ in the places Debian looks for them.
find_program(FB_PANDOC pandoc REQUIRED)
find_program(FB_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(FB_GZIP gzip REQUIRED)

# Where the metainfo's links and screenshot point: the project's published tree.
set(FB_HOMEPAGE "https://fareboard.example.invalid" CACHE STRING "Web address of the project, for the metainfo")
set(FB_APPSTREAM_ID org.example.fareboard.Board742)
set(FB_ICON_SIZES 16 22 24 32 48 64 128 256)
set(FB_PACKAGE_FILES ${CMAKE_BINARY_DIR}/package-files)

# gzip -n: no name or time stamp inside, so the same source gives the same bytes.
set(fb_generated)
foreach(page 742 hy3 4sp tape)
  set(source ${CMAKE_SOURCE_DIR}/docs/man/${page}.1.md)
  set(page_file ${FB_PACKAGE_FILES}/man/${page}.1)
  add_custom_command(OUTPUT ${page_file}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FB_PACKAGE_FILES}/man
    COMMAND ${FB_PANDOC} --standalone --to man --metadata "footer=742 ${PROJECT_VERSION}" --output ${page_file} ${source}
    COMMAND ${FB_GZIP} -9nf ${page_file}
    DEPENDS ${source} COMMENT "Writing the manual page ${page}(1)" VERBATIM)
  list(APPEND fb_generated ${page_file}.gz)
  install(FILES ${page_file}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

foreach(size IN LISTS FB_ICON_SIZES)
  set(icon ${FB_PACKAGE_FILES}/icons/${size}x${size}/742.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FB_PACKAGE_FILES}/icons/${size}x${size}
    COMMAND ${FB_RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${CMAKE_SOURCE_DIR}/data/desktop/742.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/data/desktop/742.svg COMMENT "Drawing the ${size}x${size} icon" VERBATIM)
  list(APPEND fb_generated ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(changelog ${FB_PACKAGE_FILES}/changelog.gz)
add_custom_command(OUTPUT ${changelog}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/packaging/changelog ${FB_PACKAGE_FILES}/changelog
  COMMAND ${FB_GZIP} -9nf ${FB_PACKAGE_FILES}/changelog
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog COMMENT "Compressing the changelog" VERBATIM)
list(APPEND fb_generated ${changelog})
add_custom_target(package_files ALL DEPENDS ${fb_generated})

configure_file(${CMAKE_SOURCE_DIR}/packaging/742.metainfo.xml.in
               ${FB_PACKAGE_FILES}/${FB_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${FB_PACKAGE_FILES}/${FB_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${changelog} ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${FB_DOC_DESTINATION})
