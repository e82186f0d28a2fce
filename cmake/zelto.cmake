# One static library per layer; its sources are every .cpp below its folder.
function(zelto_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# One test executable per folder of *_test.cpp files under tests/.
function(zelto_test_dir dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name ${dir})
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE zelto_test_support ${ARGN} GTest::gtest GTest::gmock)
  add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT 300
    ENVIRONMENT "ZELTO_CONTENT_DIR=${CMAKE_SOURCE_DIR}/content")
endfunction()
