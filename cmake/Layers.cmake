# add_layer(<target> <folder> [<layer or library that it may use>...])
#
# A static library of the sources under <folder>. Includes are written from the project's root, yet the root is on
# no include path: each layer offers just its own folder, through a link. So an include that points the wrong way
# doesn't compile.
function(add_layer target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC ${ARGN})
    offer_folder(${target} ${folder})
endfunction()

function(offer_folder target folder)
    set(includes "${PROJECT_BINARY_DIR}/layers/${target}")
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY "${includes}/${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${includes}/${folder}" SYMBOLIC)
    target_include_directories(${target} PUBLIC "${includes}")
endfunction()
