# The browser build's tests: the engine, kit and game tests compiled for
# WebAssembly and run under node, one process per executable (a process per
# test would compile the module again for each). Left out, by rule:
# - tests that need a process of their own: every source that runs the game's
#   binary (support/GameBinary.h), and the single tests named in web_skipped
#   below, which fork, start programs or take over the process's stderr;
# - tests that need a window (desktop/) or that are source checks (layers/),
#   which say nothing of the wasm build;
# - app/, whose tests all run the binary or a window.
set(web_skipped
  # forks a child and kills it in the middle of saves
  SqliteStoreCrash.*
  # starts the system's link opener through fork and exec
  FakeSystemOpener.*
  # reads what the game wrote to standard error by redirecting its file
  # descriptor, which node's output does not pass through
  SaveRefusals.ThePlayerIsToldOnceAndEveryRefusedSaveIsRetried
  # the best fighter's clear of every level on Medium: a balance check that the
  # native runs make; the browser's maths library rounds a little differently,
  # the long fights of the last levels diverge from the native ones, and today's
  # margins there are thin (the fight is being retuned)
  Levels/BotClearsEachLevel.*)
list(JOIN web_skipped ":" web_filter)

function(bladekeep_web_tests name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  foreach(src IN LISTS srcs)
    file(STRINGS ${src} runs_binary REGEX "support/GameBinary.h")
    if(runs_binary)
      list(REMOVE_ITEM srcs ${src})
    endif()
  endforeach()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  bladekeep_precompile(${name} <gtest/gtest.h>)
  target_compile_definitions(${name} PRIVATE BLADEKEEP_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    BLADEKEEP_SOURCE_DIR="${CMAKE_SOURCE_DIR}" BLADEKEEP_BINARY="" BLADEKEEP_DEV_BINARY="")
  # The real file system (temporary profiles, the level files), node's own.
  target_link_options(${name} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
  add_test(NAME ${name} COMMAND node --no-experimental-fetch $<TARGET_FILE:${name}> --gtest_filter=-${web_filter})
  set_tests_properties(${name} PROPERTIES TIMEOUT 1200)
endfunction()

bladekeep_web_tests(engine_tests engine bk_engine PkgConfig::SQLITE3 PkgConfig::BULLET)
bladekeep_web_tests(kit_tests kit bk_kit)
bladekeep_web_tests(game_tests game bk_app bk_bench_scenes)
