# Windows tree: Corvane.exe, Kestrix.dll, the unit tests again and the end-to-end tests.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)

# Static runtime: the two files run on a clean Windows with nothing else installed.
set(STATIC_RUNTIME -static -static-libgcc -static-libstdc++)
# SSE2 (every processor Windows 8 and later runs on has it): the pixel loops vectorise, and
# floating point rounds as in the native build, so renderers give the same pixels on both.
add_compile_options(-msse2 -mfpmath=sse)
add_compile_definitions(WINVER=0x0601 _WIN32_WINNT=0x0601 _WIN32_IE=0x0800 NOMINMAX
                        WIN32_LEAN_AND_MEAN STRICT)

# ui/: our thin framework on raw Win32.
file(GLOB UI_SOURCES CONFIGURE_DEPENDS ui/*.cpp)
add_library(pixmoor_ui STATIC ${UI_SOURCES})
target_include_directories(pixmoor_ui PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(pixmoor_ui PUBLIC pixmoor_core comctl32 gdi32 user32 shell32 ole32 oleaut32
                      uuid windowscodecs msimg32 comdlg32 winmm shlwapi)

# The program: every Win32 source of the subsystems, compiled once for the program and for
# its test build below.
file(GLOB PROGRAM_SOURCES CONFIGURE_DEPENDS
     app/*.cpp capture/*.cpp effects/*.cpp output/*.cpp settings/*.cpp update/*.cpp
     hooklib/binding/*.cpp)
list(FILTER PROGRAM_SOURCES EXCLUDE REGEX "/app/test_probe\\.cpp$")
add_library(corvane_objects OBJECT ${PROGRAM_SOURCES})
target_link_libraries(corvane_objects PUBLIC pixmoor_ui)
add_executable(Corvane WIN32 $<TARGET_OBJECTS:corvane_objects> app/test_probe.cpp resources/corvane.rc)
set_target_properties(Corvane PROPERTIES OUTPUT_NAME Corvane)
target_link_libraries(Corvane PRIVATE pixmoor_ui urlmon wininet oleacc winspool)
target_link_options(Corvane PRIVATE ${STATIC_RUNTIME})
set_source_files_properties(resources/corvane.rc PROPERTIES
     OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/resources/corvane.manifest")
# The test build the end-to-end tests run: the same program, linked like it, which also
# publishes what the tests observe and a user cannot (app/test_probe.h). probe/Corvane.exe.
add_executable(CorvaneProbe WIN32 $<TARGET_OBJECTS:corvane_objects> app/test_probe.cpp resources/corvane.rc)
set_target_properties(CorvaneProbe PROPERTIES OUTPUT_NAME Corvane RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/probe)
target_compile_definitions(CorvaneProbe PRIVATE PIXMOOR_TEST_PROBE)
target_link_libraries(CorvaneProbe PRIVATE $<TARGET_PROPERTY:Corvane,LINK_LIBRARIES>)
target_link_options(CorvaneProbe PRIVATE ${STATIC_RUNTIME})

# The hook library links nothing of the program: its own sources and the hook decisions only.
file(GLOB HOOK_SOURCES CONFIGURE_DEPENDS hooklib/*.cpp hooklib/core/*.cpp)
add_library(Kestrix SHARED ${HOOK_SOURCES})
set_target_properties(Kestrix PROPERTIES PREFIX "" OUTPUT_NAME Kestrix)
target_include_directories(Kestrix PRIVATE ${CMAKE_SOURCE_DIR})
target_link_options(Kestrix PRIVATE ${STATIC_RUNTIME} -Wl,--kill-at)
target_link_libraries(Kestrix PRIVATE user32)

# Files that ship beside the program.
add_custom_command(TARGET Corvane POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/resources/Camera.wav
          $<TARGET_FILE_DIR:Corvane>/Camera.wav)

# Unit tests, cross-built and run under Wine.
add_executable(unit_tests ${UNIT_TEST_SOURCES})
target_link_libraries(unit_tests PRIVATE pixmoor_core gtest_main)
target_link_options(unit_tests PRIVATE ${STATIC_RUNTIME})
target_compile_definitions(unit_tests PRIVATE TEST_DATA_DIR="Z:${CMAKE_SOURCE_DIR}/tests/data")
add_test(NAME unit_tests_win COMMAND unit_tests)

# End-to-end bench: helpers shared by every end-to-end test executable.
file(GLOB E2E_BENCH_SOURCES CONFIGURE_DEPENDS tests/e2e/bench/*.cpp)
add_library(e2e_bench STATIC ${E2E_BENCH_SOURCES})
target_include_directories(e2e_bench PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/e2e)
target_link_libraries(e2e_bench PUBLIC pixmoor_core gtest user32 gdi32 shell32 ole32 oleaut32
                      uuid windowscodecs)
target_compile_definitions(e2e_bench PUBLIC
     PIXMOOR_BUILD_DIR="Z:${CMAKE_BINARY_DIR}" PIXMOOR_SOURCE_DIR="Z:${CMAKE_SOURCE_DIR}")

# Fixture programs: each tests/e2e/fixtures/NAME.cpp is one executable NAME.exe.
file(GLOB FIXTURE_SOURCES CONFIGURE_DEPENDS tests/e2e/fixtures/*.cpp)
set(FIXTURE_TARGETS "")
foreach(src ${FIXTURE_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} WIN32 ${src})
  target_link_libraries(${name} PRIVATE user32 gdi32 comctl32 ole32 oleaut32 uuid windowscodecs psapi)
  target_link_options(${name} PRIVATE ${STATIC_RUNTIME})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fixtures)
  list(APPEND FIXTURE_TARGETS ${name})
endforeach()
# The window framework's own fixture is made of it.
if(TARGET ui_fixture)
  target_link_libraries(ui_fixture PRIVATE pixmoor_ui)
endif()
# Fixture libraries: each tests/e2e/fixtures/dll/NAME.cpp (+ NAME.def) is one NAME.dll.
file(GLOB FIXTURE_DLL_SOURCES CONFIGURE_DEPENDS tests/e2e/fixtures/dll/*.cpp)
foreach(src ${FIXTURE_DLL_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  get_filename_component(dir ${src} DIRECTORY)
  set(def "")
  if(EXISTS ${dir}/${name}.def)
    set(def ${dir}/${name}.def)
  endif()
  add_library(${name}_dll SHARED ${src} ${def})
  set_target_properties(${name}_dll PROPERTIES PREFIX "" OUTPUT_NAME ${name}
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fixtures)
  target_link_libraries(${name}_dll PRIVATE user32 gdi32 ole32 oleaut32 uuid)
  target_link_options(${name}_dll PRIVATE ${STATIC_RUNTIME} -Wl,--kill-at)
  list(APPEND FIXTURE_TARGETS ${name}_dll)
endforeach()

# Each tests/e2e/*_test.cpp is one executable and one ctest entry (Wine start-up costs seconds).
file(GLOB E2E_TEST_SOURCES CONFIGURE_DEPENDS tests/e2e/*_test.cpp)
foreach(src ${E2E_TEST_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  set(exe e2e_${name})
  add_executable(${exe} ${src})
  target_link_libraries(${exe} PRIVATE e2e_bench)
  target_link_options(${exe} PRIVATE ${STATIC_RUNTIME})
  add_dependencies(${exe} Corvane CorvaneProbe Kestrix ${FIXTURE_TARGETS})
  add_test(NAME ${exe} COMMAND ${exe})
  set_tests_properties(${exe} PROPERTIES TIMEOUT 900 RUN_SERIAL TRUE)
endforeach()

# The output-action tests install a printer and its driver in the test prefix.
if(TARGET e2e_actions_test)
  target_link_libraries(e2e_actions_test PRIVATE winspool advapi32)
endif()

# Benchmark of the border renderer (scripts/bench_border.sh runs it).
add_executable(border_bench tests/bench/border_bench.cpp)
target_link_libraries(border_bench PRIVATE pixmoor_core)
target_link_options(border_bench PRIVATE ${STATIC_RUNTIME})

# The update-check tests serve the product page themselves.
if(TARGET e2e_update_test)
  target_link_libraries(e2e_update_test PRIVATE ws2_32)
endif()

# The watermark benchmark (scripts/bench_watermark.sh): the renderer with GDI text, optimised.
add_executable(watermark_bench tests/bench/watermark_bench.cpp effects/gdi_text_drawer.cpp)
target_link_libraries(watermark_bench PRIVATE pixmoor_ui)
target_link_options(watermark_bench PRIVATE ${STATIC_RUNTIME})
