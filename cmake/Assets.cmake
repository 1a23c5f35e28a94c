# The target "assets" gathers the pictures, scores and fonts in assets/ beside the programs, where they look for them.
set(copies "")

function(add_asset source name)
    set(copy "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets/${name}")
    add_custom_command(OUTPUT "${copy}" DEPENDS "${source}" COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${copy}"
                       COMMENT "Copying ${name}" VERBATIM)
    set(copies ${copies} "${copy}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE own_assets CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/Assets"
     "${PROJECT_SOURCE_DIR}/Assets/Art/*.svg" "${PROJECT_SOURCE_DIR}/Assets/Audio/*.score")
foreach(name IN LISTS own_assets)
    add_asset("${PROJECT_SOURCE_DIR}/Assets/${name}" "${name}")
endforeach()

foreach(font Lato-Medium Lato-Heavy Vollkorn-Bold)
    find_file(FONT_${font} ${font}.ttf REQUIRED
              PATHS /usr/share/fonts /usr/local/share/fonts "$ENV{HOME}/.local/share/fonts"
              PATH_SUFFIXES truetype/lato truetype/vollkorn truetype TTF lato vollkorn lato-fonts vollkorn-fonts)
    add_asset("${FONT_${font}}" "Fonts/${font}.ttf")
endforeach()

add_custom_target(assets DEPENDS ${copies})
