# Where `cmake --install` puts the game, as a Linux desktop looks for it: the program in bin/, its
# assets in share/solitaire/, and in share/ the desktop entry, the icons and the AppStream metadata.
# The program finds its installed assets relative to its own folder, so a prefix can be moved or
# given at install time (`cmake --install build --prefix DIR`). The program itself is installed by
# src/app. A build without the desktop (the web build) installs nothing of this.
include(GNUInstallDirs)

set(SOLITAIRE_APP_ID com.vantorgame.solitaire)
set(SOLITAIRE_INSTALL_ASSETS_DIR ${CMAKE_INSTALL_DATADIR}/solitaire)
# The assets folder as seen from the installed program's folder, e.g. "../share/solitaire".
file(RELATIVE_PATH SOLITAIRE_ASSETS_FROM_BINDIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/solitaire)

if(NOT EMSCRIPTEN)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${SOLITAIRE_INSTALL_ASSETS_DIR})
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/${SOLITAIRE_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/${SOLITAIRE_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  # artgen --icons names each picture by its size: 48.png goes to hicolor/48x48.
  file(GLOB icons ${PROJECT_SOURCE_DIR}/desktop/icons/*.png)
  foreach(icon IN LISTS icons)
    get_filename_component(size ${icon} NAME_WE)
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${SOLITAIRE_APP_ID}.png)
  endforeach()
endif()
