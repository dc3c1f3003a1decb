# Desktop integration: the program's version and window icon, the
# installation into a prefix (program, guides, samples, desktop entry, icons,
# AppStream metainfo), the Debian package, and the tests that check them.
# The program finds its files from its own place: <prefix>/bin/pelbrook
# reads <prefix>/share/pelbrook and loads <prefix>/lib/pelbrook's chart
# module, so the folders below are fixed.

target_compile_definitions(pelbrook_ui_objects PRIVATE PELBROOK_VERSION="${PROJECT_VERSION}")

set(PELBROOK_APP_ID org.pelbrook.Pelbrook)
set(PELBROOK_ICON_SIZES 16 24 32 48 64 128 256)
set(PELBROOK_ICON_PNGS "")
foreach(s ${PELBROOK_ICON_SIZES})
  list(APPEND PELBROOK_ICON_PNGS dist/icons/${s}x${s}/${PELBROOK_APP_ID}.png)
endforeach()
qt_add_resources(pelbrook_ui_objects pelbrook_icons PREFIX /icons BASE dist/icons FILES ${PELBROOK_ICON_PNGS})

install(TARGETS pelbrook-app RUNTIME DESTINATION bin)
# The chart module, loaded by the program on the first chart: <prefix>/lib/pelbrook.
install(TARGETS pelbrook_charts LIBRARY DESTINATION lib/pelbrook)
install(FILES ${PELBROOK_DATA} DESTINATION share/pelbrook)
foreach(lang ${PELBROOK_GUIDE_FOLDERS})
  file(GLOB guides LIST_DIRECTORIES false ${CMAKE_SOURCE_DIR}/data/${lang}/*)
  install(FILES ${guides} DESTINATION share/pelbrook/${lang})
endforeach()
install(FILES ${PELBROOK_QM_FILES} DESTINATION share/pelbrook/translations)
install(FILES dist/${PELBROOK_APP_ID}.desktop DESTINATION share/applications)
install(FILES dist/${PELBROOK_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES dist/${PELBROOK_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(s ${PELBROOK_ICON_SIZES})
  install(FILES dist/icons/${s}x${s}/${PELBROOK_APP_ID}.png DESTINATION share/icons/hicolor/${s}x${s}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pelbrook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Pelbrook")
set(CPACK_PACKAGE_CONTACT "Pelbrook developers <pelbrook@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal finance planner for the desktop")
# The long description alone, one list item a line, an empty item between
# paragraphs: CPack puts the summary above it and writes each line after a
# blank and each empty line as " .", as Debian's control file wants. Keep the
# lines under 79 characters.
set(PELBROOK_DEB_DESCRIPTION
    "Pelbrook Ver95 plans personal finances from one main menu. Its calculators"
    "work out savings growth and savings comparisons, the yearly amount needed"
    "for a capital goal, the annual compound rate of an investment, retirement"
    "income, a 401(k) projection, and mortgage and loan payments with the full"
    "amortisation table."
    ""
    "An investment manager keeps a book of funds with their transactions,"
    "current prices and values, and a net worth statement lists assets and"
    "liabilities. Every result is shown in a table that can be charted,"
    "printed and exported as CSV.")
list(JOIN PELBROOK_DEB_DESCRIPTION "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries the program links come from dpkg-shlibdeps; Qt's platform
# plugins (the X11 and Wayland windows) are loaded at run time, so they are
# named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's translations show Qt's own dialogs (the print set-up) in the
# user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, xdg-utils, qt6-translations-l10n")
include(CPack)

# Tests of the command line, the installation and the package: they run the
# built program, `cmake --install` and `cpack`.
if(TARGET tst_commandline)
  add_dependencies(tst_commandline pelbrook-app)
  target_compile_definitions(tst_commandline PRIVATE PELBROOK_PROGRAM="$<TARGET_FILE:pelbrook-app>")
endif()
foreach(t tst_install tst_package)
  if(TARGET ${t})
    add_dependencies(${t} pelbrook-app)
    target_compile_definitions(${t} PRIVATE PELBROOK_BUILD_DIR="${CMAKE_BINARY_DIR}"
                               PELBROOK_CMAKE="${CMAKE_COMMAND}" PELBROOK_CPACK="${CMAKE_CPACK_COMMAND}"
                               PELBROOK_APP_ID="${PELBROOK_APP_ID}")
  endif()
endforeach()
