# Native tree: the portable code and its unit tests, with address and UB sanitizers.
find_package(GTest REQUIRED)
set(SANITIZE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
target_compile_options(pixmoor_core PRIVATE ${SANITIZE})

add_executable(unit_tests ${UNIT_TEST_SOURCES})
target_compile_options(unit_tests PRIVATE ${SANITIZE})
target_link_options(unit_tests PRIVATE ${SANITIZE})
target_link_libraries(unit_tests PRIVATE pixmoor_core GTest::gtest_main)
target_compile_definitions(unit_tests PRIVATE TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
add_test(NAME unit_tests COMMAND unit_tests)

# Benchmarks of portable code: programs, not tests (scripts/ runs them and prints medians).
# Built without sanitizers so their times mean something.
add_library(pixmoor_core_fast STATIC ${PORTABLE_SOURCES})
target_include_directories(pixmoor_core_fast PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(pixmoor_core_fast PRIVATE -O2)
target_link_libraries(pixmoor_core_fast PUBLIC ZLIB::ZLIB Threads::Threads)
add_executable(png_encode_bench EXCLUDE_FROM_ALL tests/bench/png_encode_bench.cpp)
target_compile_options(png_encode_bench PRIVATE -O2)
target_link_libraries(png_encode_bench PRIVATE pixmoor_core_fast)
find_library(LIBDEFLATE deflate)
if(LIBDEFLATE)
  target_compile_definitions(png_encode_bench PRIVATE HAVE_LIBDEFLATE)
  target_link_libraries(png_encode_bench PRIVATE ${LIBDEFLATE})
endif()
