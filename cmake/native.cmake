# Native build: the table code under GoogleTest, with the test platform operations.
find_package(GTest REQUIRED)
include(GoogleTest)

add_executable(testy_tabeli
    tests/operacje_testowe.cpp
    tests/pomocnicze.cpp
    tests/test_komenda.cpp
    tests/test_tabela.cpp)
target_include_directories(testy_tabeli PRIVATE tests)
target_link_libraries(testy_tabeli PRIVATE tabela GTest::gtest_main)
gtest_discover_tests(testy_tabeli DISCOVERY_TIMEOUT 60)
