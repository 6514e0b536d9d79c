/*
 * Writes deal files to the temporary directory and reads them back, for both the catalogue and the
 * daily format, and checks that a malformed catalogue throws. Each test removes its files at the
 * end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "DealFiles.h"

namespace dealgen {
namespace {

std::string TempPath(const char* name) {
    return ::testing::TempDir() + name;
}

TEST(DealFilesTest, CatalogueAndDailyFilesReadBackAsWritten) {
    // The higher id comes first, so a reader that sorted by id would fail the order check below.
    const std::vector<CatalogueEntry> entries = {{5822, 1.1, solver::RandomDeal(1).tableau},
                                                 {3, 0, solver::RandomDeal(2).tableau}};
    const std::string catalogue = TempPath("levels.json");
    WriteCatalogue(catalogue, entries);
    const auto read = ReadCatalogue(catalogue);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].id, 5822);  // file order kept
    EXPECT_EQ(read[0].band, 1.1);
    EXPECT_EQ(read[1].tableau, entries[1].tableau);

    const std::string daily = TempPath("sd");
    WriteDaily(daily, {entries[0].tableau, entries[1].tableau});
    EXPECT_EQ(ReadDaily(daily), (std::vector<solver::Tableau>{entries[0].tableau, entries[1].tableau}));
    std::remove(catalogue.c_str());
    std::remove(daily.c_str());
}

TEST(DealFilesTest, RefusesEntriesThatAreNotStandardTableaux) {
    const std::string path = TempPath("bad.json");
    // The temporary stream closes at the end of this statement, so the text is on disk before it
    // is read. The entry has two columns where a standard tableau has seven.
    std::ofstream(path) << R"({"1": {"id": 1, "data": "0-1 |0-2", "lv": 0}})";
    EXPECT_THROW(ReadCatalogue(path), std::runtime_error);
    std::remove(path.c_str());
}

}  // namespace
}  // namespace dealgen
