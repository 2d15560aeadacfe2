# The programs look for two folders beside bin/: the project's assets, and the fonts that the system's packages give.
file(RELATIVE_PATH assets ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

foreach(font Quicksand-Medium.ttf Quicksand-Bold.ttf wqy-microhei.ttc)
    find_file(FONT_${font} ${font} PATHS /usr/share/fonts /usr/share/fonts/truetype
              PATH_SUFFIXES quicksand wqy wenquanyi/wqy-microhei REQUIRED)
    configure_file(${FONT_${font}} ${PROJECT_BINARY_DIR}/system-assets/fonts/${font} COPYONLY)
endforeach()
