# Packs resources/, with the pinned fonts and pictures, into bin/pavira.rcc. The app maps that file when it
# starts, so a changed picture or text needs no compiler.
file(GLOB_RECURSE resource_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/resources/*)
set(resource_pack ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/pavira.rcc)
set(resource_staging ${PROJECT_BINARY_DIR}/resources)

add_custom_command(
    OUTPUT ${resource_pack}
    COMMAND node ${PROJECT_SOURCE_DIR}/tools/list-resources.mjs ${resource_staging}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
    COMMAND Qt6::rcc --binary ${resource_staging}/pavira.qrc -o ${resource_pack}.new
    COMMAND ${CMAKE_COMMAND} -E rename ${resource_pack}.new ${resource_pack}
    DEPENDS ${resource_files} ${PROJECT_SOURCE_DIR}/tools/list-resources.mjs ${PROJECT_SOURCE_DIR}/package-lock.json
    COMMENT "Packing resources")
add_custom_target(resources ALL DEPENDS ${resource_pack})
