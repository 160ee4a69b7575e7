# The Debian package, made by CPack's DEB generator from the install rules:
# `bash scripts/package.sh` writes 742_<version>_<architecture>.deb. The
# libraries the programs link give the dependencies (dpkg-shlibdeps); what
# the board opens or reads at run time by name is added by hand.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME 742)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ルミトラ運賃表示器シミュレータ開発係")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fare display board simulator of a Japanese one-man bus")
set(CPACK_PACKAGE_DESCRIPTION
    "The fare board that hangs at the front of a Japanese one-man bus: 72 fare\n\
cells under their ticket numbers, a dot-matrix stop-name strip and the\n\
operator's control panel, with a demo route, sample ticket plug-ins, sounds,\n\
the fare table tool hy3 (which also imports GTFS-JP open data) and the\n\
ticket plug-in tool 4sp.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "ルミトラ運賃表示器シミュレータ開発係 <fareboard@example.invalid>")
# A simulator to look at and learn from, not a game: no section fits it more
# closely than misc.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The programs go into the package without their symbols.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(FB_DEBIAN_DEPENDS
    # SDL2 and SDL2_mixer are opened at the first sound (platform/SdlLibrary.h),
    # not linked, so dpkg-shlibdeps cannot see them; these versions have every
    # function the board takes from them (Mix_PlayChannel since SDL_mixer 2.6).
    "libsdl2-2.0-0 (>= 2.0.12)" "libsdl2-mixer-2.0-0 (>= 2.6.0)"
    # espeak-ng and MeCab likewise, opened when the tape first speaks
    # (platform/SpeechLibraries.h).
    "libespeak-ng1 (>= 1.49)" libmecab2
    # libzip and zint likewise, opened at the first zip feed and the first
    # barcode (tools/hy3/ZipLibrary.h, companion/plugin/ZintLibrary.h), with
    # the versions their symbol files give for the functions called.
    "libzip4 (>= 1.0)" "libzint2.11 (>= 2.7.0)"
    # The Gothic and Mincho faces are read by face name.
    fonts-ipafont-gothic fonts-ipafont-mincho)
list(JOIN FB_DEBIAN_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Qt's Japanese texts, the MIDI soundfont, the reading dictionary that the
# tape's speech needs for kanji and the strip's 16-dot faces (an X font
# package, which Debian lets a package recommend but not depend on; without
# them the strip draws the IPA outlines unsmoothed) and xdg-utils, through
# which the options' open-folder buttons reach the file manager, are
# wanted, but the board runs without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, timgm6mb-soundfont, mecab-ipadic-utf8, xfonts-shinonome, xdg-utils")
include(CPack)
