# Included by the top-level list once the test program exists: the test
# program gets the run files' code, and every scripted run of a level
# (assets/levels/*.run) becomes a test of its own that plays it headless
# twice, so a level whose run fails, or plays differently the second time,
# fails the suite.
target_sources(velmora_tests PRIVATE ${CMAKE_SOURCE_DIR}/tools/levelrun/headless_run.cpp)
target_link_libraries(velmora_tests PRIVATE velmora_levelrun_lib)

file(GLOB VELMORA_LEVEL_RUNS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/levels/*.run)
foreach(run ${VELMORA_LEVEL_RUNS})
  get_filename_component(stem ${run} NAME_WE)
  add_test(NAME level_run.${stem} COMMAND velmora_levelrun --check ${run})
  set_tests_properties(level_run.${stem} PROPERTIES LABELS level_runs)
endforeach()
